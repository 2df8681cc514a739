/*
 * Stores rows of doubles as raw bytes, each closed by a newline byte, and converts between that
 * form and delimited text. The stream part hands bytes to put and lets the row end trigger the
 * flush. A row's length is not stored, so binaryToText recovers it from the spacing of the row
 * ends. Both converters examine the whole input and try the output before they create the output
 * stream, because its first opening truncates the file.
 */
#include "core/stream/file/BinaryFileStream.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/stream/file/DataFileStream.h"

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

constexpr char rowEnd = '\n';
constexpr std::streamoff valueSize = sizeof(double);
constexpr const char* converterWarning = "WARNING - BinaryFileStream - binaryToText() - ";

int cannotOpen(std::string_view fileName) {
    return fail(-1, converterWarning, "could not open file ", fileName, "\n");
}

/// The converters read their input twice, and truncate their output in between.
int openInput(std::ifstream& input, std::string_view inputName, std::string_view outputName) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(inputName, ignored))
        input.open(std::string(inputName), std::ios::binary);
    if (!input.is_open())
        return cannotOpen(inputName);
    // An output that does not exist yet makes this call set the error code and give false, so a
    // new file passes.
    if (std::filesystem::equivalent(inputName, outputName, ignored))
        return fail(-1, converterWarning, "input and output are the same file ", inputName, "\n");
    return 0;
}

// Opening for appending keeps the contents of an existing file; one that is absent is created
// empty.
bool canWrite(std::string_view fileName) {
    return std::ofstream(std::string(fileName), std::ios::app).is_open();
}

// The length includes the row end: with 17, two values of 8 bytes are skipped and byte 16, then
// byte 33, must be a newline.
bool hasRowsOfLength(std::ifstream& input, std::streamoff fileSize, std::streamoff length) {
    if (fileSize % length != 0)
        return false;
    input.seekg(0);
    for (std::streamoff done = 0; done < fileSize; done += length)
        if (input.ignore(length - 1).get() != rowEnd)
            return false;
    return true;
}

/// The smallest row size that puts a row end in every place where one belongs; 0 when none does.
int valuesPerRow(std::ifstream& input, std::streamoff fileSize) {
    // For 34 bytes, one value gives length 9, which does not divide 34; two give 17, so the file
    // may hold two rows. An empty file never enters the loop and gives 0.
    for (int count = 1; count * valueSize < fileSize && count <= ColumnMerge::limit; ++count)
        if (hasRowsOfLength(input, fileSize, count * valueSize + 1))
            return count;
    return 0;
}

/// Calls `use` with the numbers of each line that has some; -1 at a word that is no number.
template <class Use>
int forEachTextRow(std::ifstream& input, std::string_view inputName, Use use) {
    // Counting the carriage return as a separator lets lines that end in CR LF be read too.
    constexpr const char* separators = " \t\r\v\f,";
    // An earlier pass ends with the fail bit set, and seekg does not move a stream in that state.
    input.clear();
    input.seekg(0);
    std::string line;
    std::vector<double> row;
    for (long lineNumber = 1; std::getline(input, line); ++lineNumber) {
        row.clear();
        for (std::size_t start = line.find_first_not_of(separators); start != std::string::npos;) {
            // The last word has no separator after it; the minimum turns npos into the end of the
            // line.
            const std::size_t end = std::min(line.find_first_of(separators, start), line.size());
            const std::string_view word(&line[start], end - start);
            const std::optional<double> value = toDouble(word);
            if (!value)
                return fail(-1, "WARNING - BinaryFileStream - textToBinary() - ", word,
                            " is not a number, in line ", lineNumber, " of ", inputName, "\n");
            row.push_back(*value);
            start = line.find_first_not_of(separators, end);
        }
        if (!row.empty())
            use(row);
    }
    return 0;
}

} // namespace

BinaryFileStream::BinaryFileStream(std::string_view fileName, OpenMode openMode)
    : BinaryFileStream() {
    setFile(fileName, openMode);
}

// The primary closes the file before it sends its tokens, so a copy that waits here goes on after
// the merged file is complete.
BinaryFileStream::~BinaryFileStream() {
    close();
    synchronize();
}

int BinaryFileStream::setOrder(const ID& order) {
    if (SharedFileStream::setOrder(order) < 0)
        return -1;
    if (role == Role::Primary)
        report("\n", columns->mapping(), "\n");
    return 0;
}

VLM_Stream& BinaryFileStream::write(const double* values, int count) {
    // The values go out as one block, and the newline inserted next makes writeText flush them.
    put({reinterpret_cast<const char*>(values), count * sizeof(double)});
    return *this << rowEnd;
}

int BinaryFileStream::writeRow(const Vector& row) {
    write(row.data(), row.Size());
    return status();
}

void BinaryFileStream::writeNumber(double value) {
    put({reinterpret_cast<const char*>(&value), sizeof value});
}

// Drops any text but a lone newline, even one that merely ends in a newline, since other bytes
// would upset the row spacing. The empty text still reaches put, which opens the file.
void BinaryFileStream::writeText(std::string_view text) {
    FileOutputStream::writeText(text == "\n" ? text : "");
}

int binaryToText(std::string_view inputName, std::string_view outputName) {
    std::ifstream input;
    if (openInput(input, inputName, outputName) < 0)
        return -1;
    const std::streamoff fileSize = input.seekg(0, std::ios::end).tellg();
    Vector row(valuesPerRow(input, fileSize));
    // An empty file has no row size either, but it is accepted and gives an empty output.
    if (fileSize > 0 && row.Size() == 0)
        return fail(-1, converterWarning, inputName, " does not hold whole rows of one size\n");
    if (!canWrite(outputName))
        return cannotOpen(outputName);

    DataFileStream output(outputName);
    // The result is kept because close returns 0 when no file is open, which would hide a failed
    // opening.
    const int opening = output.open();
    input.seekg(0);
    // Past the last row the read fails and get returns end of file, which differs from the row end
    // and stops the loop.
    while (input.read(reinterpret_cast<char*>(row.data()), row.Size() * valueSize).get() == rowEnd)
        output.write(row);
    return std::min(opening, output.close());
}

int textToBinary(std::string_view inputName, std::string_view outputName) {
    std::ifstream input;
    // The first pass has a callback that does nothing: it finds a bad word while the output is
    // still untouched.
    if (openInput(input, inputName, outputName) < 0 ||
        forEachTextRow(input, inputName, [](const std::vector<double>&) {}) < 0)
        return -1;
    if (!canWrite(outputName))
        return cannotOpen(outputName);

    BinaryFileStream output(outputName);
    const int opening = output.open();
    forEachTextRow(input, inputName, [&](const std::vector<double>& row) {
        output.write(row.data(), static_cast<int>(row.size()));
    });
    return std::min(opening, output.close());
}

} // namespace velmora
