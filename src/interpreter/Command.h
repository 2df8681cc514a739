#pragma once

#include "core/Table.h"

#include <span>
#include <string_view>
#include <vector>

namespace velmora {

class Arguments;

/// A row of a command table. The handler finds the cursor on word 1; it succeeds by returning
/// and fails through `Arguments` or `fatalError`.
struct Command {
    const char* name;
    void (*handler)(Arguments&);
    /// For a dispatcher, lists the type words that it knows, each with its other spellings after
    /// it.
    std::vector<std::vector<std::string_view>> (*typeWords)() = nullptr;
};

using Commands = std::span<const Command>;

/// The topics that every interpreter has from the start.
std::vector<Commands> startUpTopics();

/// The topics that exist while there is a model builder.
std::vector<Commands> modelTopics();

/// The handler of commands that are accepted and do nothing.
void noOpCommand(Arguments& args);

} // namespace velmora
