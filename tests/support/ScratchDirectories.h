#pragma once

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {

/// Runs every test in an empty working directory of its own, made under the system's temporary
/// directory and removed after the test. What a test writes thus lands neither in the sources nor
/// where the program was started, and two programs that run at once never share a file.
class ScratchDirectories final : public testing::EmptyTestEventListener {
public:
    /// Gives the listener to the program's tests.
    static void install();

private:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

    std::filesystem::path start, scratch;
};

} // namespace velmora
