#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {
namespace {

// The two tests run in this order, and the second must not find what the first left behind.

TEST(ScratchDirectories, GiveATestAnEmptyTemporaryDirectory) {
    const auto here = std::filesystem::current_path();
    EXPECT_TRUE(
        std::filesystem::equivalent(here.parent_path(), std::filesystem::temp_directory_path()));
    EXPECT_TRUE(std::filesystem::is_empty(here));
    writeFile("left.txt", "left");
}

TEST(ScratchDirectories, GiveTheNextTestAnotherOne) {
    EXPECT_FALSE(std::filesystem::exists("left.txt"));
}

} // namespace
} // namespace velmora
