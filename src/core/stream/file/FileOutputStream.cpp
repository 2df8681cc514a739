/*
 * Owns one C file handle that is opened by the first operation needing it; setFile just records
 * the name and mode. Text, numbers and rows all reach the file through put, which ignores the
 * result of the write. Errors are found afterwards by status, which reads the handle's error flag
 * and therefore has to run before the handle is released.
 */
#include "core/stream/file/FileOutputStream.h"

#include "core/channel/Transfer.h"

#include <climits>
#include <filesystem>
#include <utility>

namespace velmora {

FileOutputStream::FileOutputStream(int classTag, const char* className, const char* opener)
    : RowStream(classTag), className(className), opener(opener) {}

FileOutputStream::~FileOutputStream() {
    closeFile();
}

template <class... Parts>
int FileOutputStream::failOnce(const Parts&... message) {
    // The first failure prints and sets the flag; later ones return -1 silently until setFile
    // clears it.
    return std::exchange(failureReported, true) ? -1 : fail(-1, message...);
}

int FileOutputStream::setFile(std::string_view fileName, OpenMode openMode) {
    if (fileName.empty())
        return fail(-1, className, "::setFile() - no name passed\n");
    closeFile();
    name = fileName;
    std::error_code ignored;
    absoluteName = std::filesystem::absolute(fileName, ignored);
    mode = openMode;
    failureReported = false;
    return 0;
}

int FileOutputStream::open() {
    if (file)
        return 0;
    if (name.empty())
        return failOnce(className, "::open(void) - no file name has been set\n");
    path.assign(absoluteName).append(suffix);
    // The e flag keeps the handle from being inherited by a program started with exec.
    file.reset(std::fopen(path.c_str(), mode == OpenMode::Append ? "abe" : "wbe"));
    if (!file)
        return failOnce("WARNING - ", className, "::", opener, "() - could not open file ", name,
                        suffix, "\n");
    // A file closed between rows must keep its earlier rows when it is opened again.
    mode = OpenMode::Append;
    opened();
    return 0;
}

int FileOutputStream::close() {
    return closeFile();
}

int FileOutputStream::closeFile() {
    // The error flag is lost with the handle, so the result is taken before the reset.
    const int result = flushRows();
    file.reset();
    return result;
}

int FileOutputStream::flushRows() {
    if (!file)
        return 0;
    flush();
    return status();
}

void FileOutputStream::flushAll() {
    std::fflush(nullptr);
}

int FileOutputStream::setFloatField(FloatField field) {
    // opened() may set the notation, so it has to run before the caller's choice is stored.
    open();
    return VLM_Stream::setFloatField(field);
}

void FileOutputStream::writeText(std::string_view text) {
    put(text);
    if (text.find('\n') != std::string_view::npos)
        flush();
}

// Failure is not returned here; callers learn of it from status.
void FileOutputStream::put(std::string_view bytes) {
    if (open() == 0 && !bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
}

void FileOutputStream::putNumber(double value) {
    // Opening may set the number format.
    if (open() < 0)
        return;
    NumberBuffer buffer;
    put(format(value, buffer));
}

void FileOutputStream::putLine(std::span<const double> values) {
    // putRow writes nothing for no values, but an empty line is still a line.
    if (values.empty())
        put("\n");
    else
        putRow(values, " ", " \n");
}

void FileOutputStream::putRow(std::span<const double> values, std::string_view separator,
                              std::string_view end) {
    // Opening may set the number format.
    if (open() < 0)
        return;
    row.clear();
    NumberBuffer buffer;
    for (std::size_t i = 0; i < values.size(); ++i) {
        row += format(values[i], buffer);
        // Two values a and b with separator "," and end "\n" give "a,b\n"; putLine's arguments
        // give "a b \n".
        row += i + 1 < values.size() ? separator : end;
    }
    put(row);
}

void FileOutputStream::flush() {
    if (file)
        std::fflush(file.get());
}

int FileOutputStream::status() {
    // A closed file counts as a failure here, whereas flushRows treats it as nothing to do.
    if (!file)
        return -1;
    if (std::ferror(file.get()))
        return failOnce("WARNING - ", className, "::write() - could not write to file ", name,
                        suffix, "\n");
    return 0;
}

int FileOutputStream::transferName(Transfer& io, std::span<int> extraFields) {
    const char* operation =
        io.pick("::sendSelf() - failed to send", "::recvSelf() - failed to recv");
    int length = static_cast<int>(name.size());
    bool append = mode == OpenMode::Append;
    // The length is checked before the buffer is resized to it, since on the receiving side it
    // comes from another process.
    if (io.id(0, length, append, extraFields) < 0 || length < 0 || length > PATH_MAX)
        return fail(-1, className, operation, " id data\n");
    std::string fileName = name;
    fileName.resize(length);
    if (io.text(0, fileName) < 0)
        return fail(-1, className, operation, " message\n");
    // An empty name is not passed on, because setFile rejects it; the receiver then keeps its own
    // name and mode.
    if (io.receiving() && length > 0)
        return setFile(fileName, append ? OpenMode::Append : OpenMode::Overwrite);
    return 0;
}

} // namespace velmora
