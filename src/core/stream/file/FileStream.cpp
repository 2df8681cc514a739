/*
 * Writes nested elements as indented lines of plain text. The level starts at -1, so the outermost
 * element and its attributes both stand at the left margin.
 */
#include "core/stream/file/FileStream.h"

#include "core/Vector.h"
#include "core/channel/Transfer.h"

namespace velmora {

FileStream::FileStream(int indentWidth)
    : FileOutputStream(classTag, "FileStream"), indentText(std::max(indentWidth, 1), ' ') {}

int FileStream::tag(std::string_view element, std::string_view value) {
    indent(level + 1) << element << " = " << value << "\n";
    return 0;
}

int FileStream::tag(std::string_view element) {
    // The name uses the level before the increment and its attributes the level after: from level
    // 1, one step and two steps.
    indent(level++) << element << "\n";
    return 0;
}

int FileStream::endTag() {
    --level;
    return 0;
}

int FileStream::attr(std::string_view attribute, std::string_view value) {
    indent(level) << attribute << " = " << value << "\n";
    return 0;
}

int FileStream::write(const Vector& row) {
    indent(level) << row << "\n";
    return status();
}

int FileStream::transfer(Transfer& io) {
    if (transferName(io, {}) < 0)
        return -1;
    // The suffix takes effect at the next opening; a receiver with commit tag 3 then writes
    // name.3.
    suffix = "." + std::to_string(io.sending() ? 1 : io.commitTag);
    return 0;
}

VLM_Stream& FileStream::indent(int levels) {
    for (int i = 0; i < levels; ++i)
        put(indentText);
    return *this;
}

} // namespace velmora
