#pragma once

#include "core/stream/file/SharedFileStream.h"

namespace velmora {

/// Rows of raw 8-byte doubles, each ended by the byte 0x0A; no header, description or text.
/// Every row is on the disk as soon as it is written.
class BinaryFileStream final : public SharedFileStream {
public:
    static constexpr int classTag = 7;

    BinaryFileStream() : SharedFileStream(classTag, "BinaryFileStream") {}
    explicit BinaryFileStream(std::string_view fileName, OpenMode openMode = OpenMode::Overwrite);
    ~BinaryFileStream() override;

    int setFloatField(FloatField) override { return 0; }
    int setOrder(const ID& order) override;
    using SharedFileStream::write;
    VLM_Stream& write(const double* values, int count) override;

private:
    int writeRow(const Vector& row) override;
    void writeNumber(double value) override;
    void writeText(std::string_view text) override;
};

/// Writes the rows of a binary file as lines of numbers of six digits. Like `textToBinary` it gives
/// 0 or -1, and leaves the output file alone when the input is unfit.
int binaryToText(std::string_view inputName, std::string_view outputName);

/// Writes each line of numbers, separated by white space or commas, as a binary row.
int textToBinary(std::string_view inputName, std::string_view outputName);

} // namespace velmora
