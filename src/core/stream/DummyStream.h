#pragma once

#include "core/stream/RowStream.h"

namespace velmora {

/// Discards everything, for an operation that needs a stream whose output nobody wants.
class DummyStream final : public RowStream {
public:
    static constexpr int classTag = 6;

    DummyStream() : RowStream(classTag) {}

    using VLM_Stream::write;
    int write(const Vector&) override { return 0; }
    int transfer(Transfer&) override { return 0; }
};

} // namespace velmora
