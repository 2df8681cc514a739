#pragma once

#include "core/stream/file/SharedFileStream.h"

namespace velmora {

/// How a delimited file is written. The number format is applied at every opening.
struct DataFileFormat {
    bool commaSeparated = false;
    /// Has every row on the disk as soon as it is written, and holds no file open in between.
    bool closeAfterRow = false;
    int precision = 6;
    bool scientific = false;
};

/// A line of text for each row, its values separated by a blank or a comma; no description.
class DataFileStream : public SharedFileStream {
public:
    static constexpr int classTag = 4;

    DataFileStream() : DataFileStream(classTag, "DataFileStream", {}) {}
    explicit DataFileStream(std::string_view fileName, OpenMode openMode = OpenMode::Overwrite,
                            const DataFileFormat& fileFormat = {});

    /// Opens the file, and lasts until it is next opened.
    int setPrecision(int digits) override;
    using SharedFileStream::write;
    VLM_Stream& write(const double* values, int count) override;

protected:
    DataFileStream(int ownClassTag, const char* ownName, const DataFileFormat& fileFormat)
        : SharedFileStream(ownClassTag, ownName), fileFormat(fileFormat) {}

private:
    void opened() override;
    int writeRow(const Vector& row) override;

    DataFileFormat fileFormat;
};

/// A delimited file that sums the columns which several processes supply.
class DataFileStreamAdd final : public DataFileStream {
public:
    static constexpr int classTag = 11;

    explicit DataFileStreamAdd(const DataFileFormat& format = {});
    explicit DataFileStreamAdd(std::string_view fileName, OpenMode openMode = OpenMode::Overwrite,
                               const DataFileFormat& format = {});
};

} // namespace velmora
