#include "ide/console/ConsoleCommandsManager.h"

#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"

namespace velmora {

void ConsoleCommandsManager::registerCommand(Interpreter& interpreter, const std::string& name,
                                             std::string helpText, Handler handler) {
    auto& [key, entry] = *entries.try_emplace(name).first;
    entry = {{key.c_str(), dispatch}, std::move(helpText), std::move(handler)};
    interpreter.addCommands({&entry.row, 1});
}

void ConsoleCommandsManager::unregisterCommand(Interpreter& interpreter, const std::string& name) {
    const auto found = entries.find(name);
    if (found == entries.end())
        return;
    // The row stays, for Tcl still points at it if a script has renamed the command.
    Entry& entry = found->second;
    interpreter.removeCommands({&entry.row, 1});
    entry.helpText.clear();
    entry.handler = nullptr;
}

void ConsoleCommandsManager::registerOwnCommands(Interpreter& interpreter) {
    registerCommand(interpreter, "help", "displays this help message", [this](Arguments& args) {
        if (args.more())
            args.failWithResult("Usage: help\n");
        args.setResult(listing());
    });
}

void ConsoleCommandsManager::dispatch(Arguments& args) {
    const auto& entries = args.interpreter().state<ConsoleCommandsManager>().entries;
    const std::string_view name = args[0].starts_with("::") ? args[0].substr(2) : args[0];
    const auto found = entries.find(name);
    args.check(found != entries.end() && found->second.handler, "WARNING ", name,
               " - a console command cannot be called by another name\n");
    found->second.handler(args);
}

std::string ConsoleCommandsManager::listing() const {
    std::size_t width = 0;
    for (const auto& [name, entry] : entries)
        if (!entry.helpText.empty())
            width = std::max(width, name.size());
    std::string text = "Commands :\n==========\n";
    for (const auto& [name, entry] : entries)
        if (!entry.helpText.empty())
            text += name + ":" + std::string(width - name.size() + 1, ' ') + entry.helpText + "\n";
    return text;
}

} // namespace velmora
