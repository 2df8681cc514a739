#include "core/channel/Transfer.h"
#include "core/stream/DummyStream.h"
#include "support/Compare.h"
#include "support/MemoryChannel.h"

namespace velmora {
namespace {

struct Sample final : MovableObject {
    enum class Side { Left, Right };
    struct State {
        double strain = 0;
        bool open = false;
        Side side = Side::Left;
        auto fields() { return std::tie(strain, open, side); }
    };

    Sample() : MovableObject(1) {}

    int transfer(Transfer& io) override {
        int count = values.Size();
        MemberKey key = io.keyOf(stream);
        if (io.id(getDbTag(), count, key) < 0 || !io.resize(count, values) ||
            io.vector(getDbTag(), state, Unused{2}, 9, values) < 0)
            return -1;
        return io.optionalMember(stream, key);
    }

    State state;
    Vector values;
    std::unique_ptr<VLM_Stream> stream;
};

TEST(Transfer, OneListOfFieldsServesBothDirectionsInRecordOrder) {
    Sample sent, received;
    sent.state = {0.5, true, Sample::Side::Right};
    sent.values = {3, 4};
    sent.stream = std::make_unique<DummyStream>();
    MemoryChannel channel;
    ASSERT_EQ(sent.sendSelf(7, channel), 0);

    Vector record(8);
    ASSERT_EQ(channel.recvVector(0, 7, record), 0);
    EXPECT_EQ(record, (Vector{0.5, 1, 1, 0, 0, 9, 3, 4}));

    EXPECT_LT(received.recvSelf(8, channel, theBroker()), 0);
    ASSERT_EQ(received.recvSelf(7, channel, theBroker()), 0);
    EXPECT_EQ(received.state.fields(), sent.state.fields());
    EXPECT_EQ(received.values, sent.values);
    EXPECT_EQ(received.stream->getDbTag(), sent.stream->getDbTag());
    EXPECT_EQ(DummyStream(static_cast<DummyStream&>(*sent.stream)).getDbTag(), 0);

    channel.sendID(0, 7, ID{2147483647, 6, 1});
    EXPECT_LT(received.recvSelf(7, channel, theBroker()), 0);
}

} // namespace
} // namespace velmora
