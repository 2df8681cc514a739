#pragma once

#include "interpreter/CommandState.h"
#include "reliability/ReliabilityCommandSet.h"

#include <memory>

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

} // namespace velmora
