#pragma once

#include "core/stream/VLM_Stream.h"

namespace velmora {

/// A stream that ignores text and the description of its columns, unless it overrides that.
class RowStream : public VLM_Stream {
public:
    using VLM_Stream::VLM_Stream;

    using VLM_Stream::attr;
    int tag(std::string_view, std::string_view) override { return 0; }
    int tag(std::string_view) override { return 0; }
    int endTag() override { return 0; }
    int attr(std::string_view, std::string_view) override { return 0; }

protected:
    void writeText(std::string_view) override {}
};

} // namespace velmora
