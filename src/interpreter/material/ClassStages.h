#pragma once

#include "interpreter/CommandState.h"

namespace velmora {

/// The stages and switches that a law keeps for its whole class rather than for each material.
/// A material command or a received record may change them, so `wipe` puts them back where a
/// new process starts them, whether or not a material command has run.
struct ClassStages final : CommandState {
    void wipe() override;
};

} // namespace velmora
