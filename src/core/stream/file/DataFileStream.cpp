/*
 * Writes each row as a line of delimited text, using the number format that opened() restores from
 * fileFormat at each opening. The summing variant differs in the overlap rule that it hands to the
 * column merge.
 */
#include "core/stream/file/DataFileStream.h"

#include <algorithm>

namespace velmora {

DataFileStream::DataFileStream(std::string_view fileName, OpenMode openMode,
                               const DataFileFormat& fileFormat)
    : DataFileStream(classTag, "DataFileStream", fileFormat) {
    setFile(fileName, openMode);
}

void DataFileStream::opened() {
    precision = fileFormat.precision;
    if (fileFormat.scientific)
        floatField = FloatField::Scientific;
}

int DataFileStream::setPrecision(int digits) {
    // Opening afterwards would let opened() replace the new precision with the format's.
    open();
    return VLM_Stream::setPrecision(digits);
}

VLM_Stream& DataFileStream::write(const double* values, int count) {
    // A negative count becomes an empty row, for which putRow writes nothing.
    putRow({values, static_cast<std::size_t>(std::max(count, 0))},
           fileFormat.commaSeparated ? "," : " ", "\n");
    return *this;
}

int DataFileStream::writeRow(const Vector& row) {
    if (open() < 0)
        return -1;
    // A merged row ends in a blank, and a summed one is never comma-separated.
    if (columns && (overlap == ColumnMerge::Overlap::Sum || !fileFormat.commaSeparated))
        putLine(row);
    else
        write(row.data(), row.Size());
    // The next row reopens the file, and open has by then switched the mode to appending.
    return fileFormat.closeAfterRow ? close() : status();
}

DataFileStreamAdd::DataFileStreamAdd(const DataFileFormat& format)
    : DataFileStream(classTag, "DataFileStreamAdd", format) {
    overlap = ColumnMerge::Overlap::Sum;
}

DataFileStreamAdd::DataFileStreamAdd(std::string_view fileName, OpenMode openMode,
                                     const DataFileFormat& format)
    : DataFileStreamAdd(format) {
    setFile(fileName, openMode);
}

} // namespace velmora
