#pragma once

#include "interpreter/Command.h"
#include "interpreter/CommandState.h"

#include <functional>
#include <map>
#include <string>

namespace velmora {

class Interpreter;

/// The commands that widgets add to the interpreter for as long as they live, each with the line
/// that `help` shows for it.
class ConsoleCommandsManager final : public CommandState {
public:
    using Handler = std::function<void(Arguments&)>;

    /// Replaces a command of the same name. One without a help text is not listed.
    void registerCommand(Interpreter& interpreter, const std::string& name, std::string helpText,
                         Handler handler);
    void unregisterCommand(Interpreter& interpreter, const std::string& name);

    /// Registers `help`.
    void registerOwnCommands(Interpreter& interpreter);

private:
    struct Entry {
        Command row;
        std::string helpText;
        Handler handler;
    };

    static void dispatch(Arguments& args);
    std::string listing() const;

    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace velmora
