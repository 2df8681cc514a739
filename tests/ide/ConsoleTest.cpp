/*
 * Enters one expression in the console and expects its result as text.
 */
#include "ide/support/IdeTest.h"

namespace velmora {
namespace {

using Console = IdeTest;

TEST_F(Console, EvaluatesCommands) {
    EXPECT_EQ(enter("expr 6*7"), "42");
}

} // namespace
} // namespace velmora
