#include "persistence/FEM_ObjectBrokerAllClasses.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora {
namespace {

TEST(Broker, EveryRowHasATagOfItsOwnAndMakesThatClass) {
    std::set<std::pair<ClassFamily, int>> seen;
    for (ClassTable table : classTables()) {
        for (const BlankClass& row : table) {
            const auto blank = theBroker().getNewObject(row.family, row.classTag);
            ASSERT_TRUE(blank);
            EXPECT_EQ(blank->getClassTag(), row.classTag) << blank->getClassType();
            EXPECT_TRUE(seen.emplace(row.family, row.classTag).second) << blank->getClassType();
        }
    }
}

TEST(Broker, ReportsAnUnknownClassTag) {
    ErrorCapture errors;
    EXPECT_FALSE(theBroker().getNewObject(ClassFamily::Element, -4));
    EXPECT_EQ(errors.text(), "FEM_ObjectBrokerAllClasses::getNewElement -  - no Element type "
                             "exists for class tag -4\n");
}

} // namespace
} // namespace velmora
