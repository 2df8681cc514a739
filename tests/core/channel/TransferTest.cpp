#include "core/channel/Transfer.h"
#include "core/stream/DummyStream.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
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

TEST(Transfer, RefusesARecordThatItsFieldsCannotHold) {
    ErrorCapture errors;
    Sample sent, received;
    sent.values = {3, 4};
    MemoryChannel channel;
    ASSERT_EQ(sent.sendSelf(7, channel), 0);
    received.state = {0.25, true, Sample::Side::Right};

    // A flag of 2, a side of a half, a side beyond an int.
    for (const Vector& record :
         {Vector{0.5, 2, 1, 0, 0, 9, 3, 4}, Vector{0.5, 1, 0.5, 0, 0, 9, 3, 4},
          Vector{0.5, 1, 1e10, 0, 0, 9, 3, 4}}) {
        channel.sendVector(0, 7, record);
        EXPECT_LT(received.recvSelf(7, channel, theBroker()), 0);
        EXPECT_EQ(received.state.fields(), std::tuple(0.25, true, Sample::Side::Right));
    }
    EXPECT_TRUE(
        errors.contains("holds a value that its fields cannot take; the record is damaged"));
}

/// Two members whose keys may lead to one record.
struct Pair final : MovableObject {
    Pair() : MovableObject(1) {}

    int transfer(Transfer& io) override {
        if (io.id(getDbTag(), firstKey, secondKey) < 0)
            return -1;
        return io.vector(firstKey, first) < 0 || io.at(io.commitTag).vector(secondKey, second) < 0
                   ? -1
                   : 0;
    }

    int firstKey = 1, secondKey = 2;
    double first = 0, second = 0;
};

TEST(Transfer, RefusesARecordFromADatastoreThatItHasReceived) {
    ErrorCapture errors;
    Pair sent, received;
    sent.first = 3;
    sent.second = 4;
    MemoryChannel channel;
    ASSERT_EQ(sent.sendSelf(7, channel), 0);
    ASSERT_EQ(received.recvSelf(7, channel, theBroker()), 0);
    EXPECT_EQ(std::tie(received.first, received.second), std::tuple(3.0, 4.0));

    // A damaged key, which leads the second member to the first one's record.
    channel.sendID(0, 7, ID{1, 1});
    EXPECT_LT(received.recvSelf(7, channel, theBroker()), 0);
    EXPECT_TRUE(errors.contains("Transfer - the record of 1 numbers under the database tag 1 and "
                                "the commit tag 7 is asked for twice; the store is damaged\n"));
}

} // namespace
} // namespace velmora
