#pragma once

#include "interpreter/CommandState.h"
#include "persistence/FE_Datastore.h"

#include <memory>

namespace velmora {

/// The current datastore. A recorder that writes tables to it shares it, and so keeps it alive
/// after the next `database` command.
struct DatabaseState : CommandState {
    std::shared_ptr<FE_Datastore> theDatabase;
    /// Whether `save` and `restore` exist; the first `database` command adds them.
    bool commandsAdded = false;

    void wipe() override { theDatabase.reset(); }
};

} // namespace velmora
