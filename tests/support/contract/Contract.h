#pragma once

// What the contracts of all families share.

#include "interpreter/Interpreter.h"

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

/// Names the tests of a row after it, as the last argument of `INSTANTIATE_TEST_SUITE_P`.
inline constexpr auto nameOfRow = [](const auto& info) { return std::string(info.param.name); };

} // namespace velmora
