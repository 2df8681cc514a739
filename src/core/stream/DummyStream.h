#pragma once

#include "core/stream/VLM_Stream.h"

namespace velmora {

/// Discards everything, for an operation that needs a stream whose output nobody wants.
class DummyStream final : public VLM_Stream {
public:
    static constexpr int classTag = 6;

    DummyStream() : VLM_Stream(classTag) {}

    using VLM_Stream::attr;
    using VLM_Stream::write;
    int tag(std::string_view, std::string_view) override { return 0; }
    int tag(std::string_view) override { return 0; }
    int endTag() override { return 0; }
    int attr(std::string_view, std::string_view) override { return 0; }
    int write(const Vector&) override { return 0; }
    int transfer(Transfer&) override { return 0; }

private:
    void writeText(std::string_view) override {}
};

} // namespace velmora
