#pragma once

// What the contracts of all families share.

#include "interpreter/Interpreter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace velmora {

/// An interpreter in which a contract makes its specimens. While it exists, rate-dependent laws see
/// a time step of `timeStep`.
class Workbench {
public:
    static constexpr double timeStep = 0.01;

    Workbench();
    ~Workbench();

    /// Throws the script's messages when it fails.
    void run(const std::string& script);
    /// Runs `command` with each line of `definitions` as its words.
    void runEach(const std::string& command, const std::string& definitions);

protected:
    Interpreter interpreter;
};

/// Each definition of the cases, given to `attempt`, fails with a message containing the case's
/// text.
template <class Attempt, class Cases>
void expectEachFails(Attempt attempt, const Cases& cases) {
    for (const auto& [definition, message] : cases) {
        try {
            attempt(definition);
            ADD_FAILURE() << definition;
        } catch (const std::runtime_error& failure) {
            EXPECT_NE(std::string(failure.what()).find(message), std::string::npos)
                << definition << "\n"
                << failure.what();
        }
    }
}

/// Names the tests of a row after it, as the last argument of `INSTANTIATE_TEST_SUITE_P`.
inline constexpr auto nameOfRow = [](const auto& info) { return std::string(info.param.name); };

} // namespace velmora
