#include "core/Notice.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(NoticeTest, OnceForEachObjectInEachRun) {
    NoticeRun::begin();
    ErrorCapture errors;
    const Notice first, second;
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(first.fail(-1, "first ", step, "\n"), -1);
        second.report("second\n");
    }
    EXPECT_EQ(errors.take(), "first 0\nsecond\n");
    // A copy has been given in this run as its original has.
    const Notice copy = first;
    copy.report("copy\n");
    EXPECT_EQ(errors.take(), "");
    NoticeRun::begin();
    for (int step = 0; step < 2; ++step)
        first.report("first ", step, "\n");
    EXPECT_EQ(errors.take(), "first 0\n");
}

} // namespace
} // namespace velmora
