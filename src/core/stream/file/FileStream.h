#pragma once

#include "core/stream/file/FileOutputStream.h"

namespace velmora {

/// An indented text file: an element is a line with its name, an attribute a line "name = value".
class FileStream final : public FileOutputStream {
public:
    static constexpr int classTag = 1;

    explicit FileStream(int indentWidth = 2);

    using VLM_Stream::attr;
    using VLM_Stream::write;
    int tag(std::string_view element, std::string_view value) override;
    int tag(std::string_view element) override;
    int endTag() override;
    int attr(std::string_view attribute, std::string_view value) override;
    /// The row is followed by an empty line.
    int write(const Vector& row) override;

    /// Each process writes a file of its own: the sender's name ends in ".1", the receiver's in
    /// the commit tag.
    int transfer(Transfer& io) override;

private:
    VLM_Stream& indent(int levels);

    std::string indentText;
    int level = -1;
};

} // namespace velmora
