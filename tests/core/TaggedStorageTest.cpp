#include "core/ArrayOfTaggedObjects.h"
#include "core/MapOfTaggedObjects.h"
#include "core/TaggedObject.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"

namespace velmora {
namespace {

struct Item : TaggedObject {
    using TaggedObject::TaggedObject;
    void Print(VLM_Stream&, int) override {}
};
struct SpecialItem : Item {
    using Item::Item;
};

template <class Store>
struct TaggedStorage : testing::Test {
    Store store;
};
using Stores = testing::Types<MapOfTaggedObjects<Item>, ArrayOfTaggedObjects<Item>>;
TYPED_TEST_SUITE(TaggedStorage, Stores);

TYPED_TEST(TaggedStorage, FindsScatteredTagsAndLeavesARefusedObjectWithTheCaller) {
    for (int i = -100; i < 100; ++i)
        ASSERT_TRUE(this->store.addComponent(std::make_unique<Item>(i * 7)));
    for (int tag = -700; tag < 700; ++tag)
        ASSERT_EQ(this->store.contains(tag), tag % 7 == 0);

    ErrorCapture errors;
    auto twin = std::make_unique<SpecialItem>(14);
    EXPECT_FALSE(this->store.addComponent(std::move(twin)));
    EXPECT_TRUE(twin);
    EXPECT_EQ(this->store.removeComponent(693)->getTag(), 693);
    EXPECT_FALSE(this->store.getComponentPtr(693));
    EXPECT_EQ(this->store.getNumComponents(), 199);
}

TYPED_TEST(TaggedStorage, FindsEachTagWhereverItLiesAndWhateverCameBefore) {
    // Tags far ahead of the others, or negative, before a run of small ones that reaches them.
    for (int tag : {1500, 100000, -5})
        ASSERT_TRUE(this->store.addComponent(std::make_unique<Item>(tag)));
    for (int tag = 0; tag < 1000; ++tag)
        ASSERT_TRUE(this->store.addComponent(std::make_unique<Item>(tag)));
    for (int tag : {1500, 100000, -5, 0, 500, 999}) {
        ASSERT_TRUE(this->store.getComponentPtr(tag)) << tag;
        EXPECT_EQ(this->store.getComponentPtr(tag)->getTag(), tag);
    }
    for (int tag : {1000, 1499, 1501, 99999, -4})
        EXPECT_FALSE(this->store.contains(tag));

    this->store.removeComponent(1500);
    EXPECT_FALSE(this->store.contains(1500));
    this->store.addComponent(std::make_unique<Item>(1500));
    EXPECT_TRUE(this->store.contains(1500));

    this->store.clearAll();
    EXPECT_FALSE(this->store.contains(500));
    this->store.addComponent(std::make_unique<Item>(500));
    ASSERT_TRUE(this->store.getComponentPtr(500));
    EXPECT_EQ(this->store.getNumComponents(), 1);
}

TYPED_TEST(TaggedStorage, AWalkAscendsAndSurvivesRemovals) {
    for (int tag : {12, 3, 7, 9})
        this->store.addComponent(std::make_unique<Item>(tag));
    ID visited;
    for (Item& item : this->store) {
        visited.append(item.getTag());
        this->store.removeComponent(7);
        this->store.removeComponent(3);
    }
    EXPECT_EQ(visited, (ID{3, 9, 12}));
}

TEST(MapOfTaggedObjects, AWalkTakesWhatIsAddedAheadOfItAndNotWhatIsAddedBehind) {
    // A tag far ahead, which the index by tag does not hold, makes the walk go through the map
    // from 21 up to its removal at 30.
    MapOfTaggedObjects<Item> store;
    for (int tag : {10, 20, 30})
        store.addComponent(std::make_unique<Item>(tag));
    ID visited;
    for (Item& item : store) {
        const int tag = item.getTag();
        visited.append(tag);
        store.addComponent(std::make_unique<Item>(tag - 5));
        if (tag % 10 == 0)
            store.addComponent(std::make_unique<Item>(tag + 1));
        if (tag == 21)
            store.addComponent(std::make_unique<Item>(1000000));
        if (tag == 30)
            store.removeComponent(1000000);
    }
    EXPECT_EQ(visited, (ID{10, 11, 20, 21, 30, 31}));
    EXPECT_EQ(store.getNumComponents(), 12);
}

} // namespace
} // namespace velmora
