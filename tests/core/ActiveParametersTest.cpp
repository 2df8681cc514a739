#include "core/ActiveParameters.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

std::vector<int> idsOf(const ActiveParameters& active) {
    return {active.begin(), active.end()};
}

// Every law, section and element holds one, and most never see a parameter: a model of 200,000
// bars grew by 12 MiB when each held a vector.
TEST(ActiveParametersTest, CostsAPointerUntilActivated) {
    EXPECT_EQ(sizeof(ActiveParameters), sizeof(void*));
}

TEST(ActiveParametersTest, ActivationsGatherUntilZeroAndCopiesAreApart) {
    ActiveParameters active;
    EXPECT_TRUE(active.empty());
    EXPECT_FALSE(active.contains(0));
    for (const int id : {3, 5, 3})
        active.activate(id);
    EXPECT_EQ(idsOf(active), (std::vector<int>{3, 5}));
    EXPECT_EQ(active.derivative(5), 1.0);
    EXPECT_EQ(active.derivative(4), 0.0);

    ActiveParameters copy = active;
    copy.activate(7);
    ActiveParameters assigned;
    assigned = copy;
    copy.activate(0);
    EXPECT_EQ(idsOf(active), (std::vector<int>{3, 5}));
    EXPECT_EQ(idsOf(assigned), (std::vector<int>{3, 5, 7}));
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(copy, ActiveParameters());
    EXPECT_EQ(copy.derivative(3), 0.0);
}

// What a holder derives from the ids is formed again after each change, and only then.
TEST(ActiveParametersTest, TellsEachChangeOnce) {
    ActiveParameters active, other;
    other.activate(6);
    const struct {
        const char* change;
        void (*apply)(ActiveParameters&, const ActiveParameters&);
        bool changed;
    } rows[] = {
        {"none", [](ActiveParameters&, const ActiveParameters&) {}, false},
        {"an id", [](ActiveParameters& a, const ActiveParameters&) { a.activate(4); }, true},
        {"the same id", [](ActiveParameters& a, const ActiveParameters&) { a.activate(4); }, false},
        {"another id", [](ActiveParameters& a, const ActiveParameters&) { a.activate(2); }, true},
        {"a clear", [](ActiveParameters& a, const ActiveParameters&) { a.clear(); }, true},
        {"a clear of none", [](ActiveParameters& a, const ActiveParameters&) { a.activate(0); },
         false},
        {"an assignment", [](ActiveParameters& a, const ActiveParameters& o) { a = o; }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        row.apply(active, other);
        EXPECT_EQ(active.changedSinceAsked(), row.changed);
        EXPECT_FALSE(active.changedSinceAsked());
    }
    // A copy has changed where its original had.
    other.activate(8);
    const ActiveParameters copy = other;
    EXPECT_TRUE(copy.changedSinceAsked());
    EXPECT_TRUE(other.changedSinceAsked());
}

} // namespace
} // namespace velmora
