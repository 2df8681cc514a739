#pragma once

#include "interpreter/Arguments.h"
#include "interpreter/CommandState.h"
#include "interpreter/Interpreter.h"
#include "reliability/ReliabilityCommandSet.h"

#include <memory>
#include <string_view>

namespace velmora {

/// The reliability command set, from `reliability` to `wipeReliability`. The `wipe` command
/// leaves it.
struct ReliabilityState : CommandState {
    std::unique_ptr<ReliabilityCommandSet> commands;

    /// Null without a command set.
    ReliabilityDomain* domain() const {
        return commands ? &commands->getReliabilityDomain() : nullptr;
    }
};

/// Fails the command, naming the change, while a reliability analysis runs over the model and
/// the random variables: `change` is what was asked, as "wipe", `removes` what would go.
inline void refuseWhileAnalysing(const Arguments& args, std::string_view change,
                                 std::string_view removes) {
    if (ReliabilityDomain* domain = args.interpreter().state<ReliabilityState>().domain()) {
        const std::string message = domain->getUse().refusal(change, removes);
        if (!message.empty()) {
            args.setResult(message.substr(0, message.size() - 1));
            args.fail(message);
        }
    }
}

} // namespace velmora
