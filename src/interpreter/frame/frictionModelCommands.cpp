// The `frictionModel` command: defines the friction laws of sliding bearings.

#include "element/friction/FrictionModel.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"

namespace velmora {

namespace {

/// A routine finds the cursor on the tag.
using FrictionType = CreationRow<FrictionModel>;

const TypeTable<FrictionType>& frictionTypes() {
    static const TypeTable<FrictionType> table(
        std::initializer_list<std::span<const FrictionType>>{});
    return table;
}

void frictionModelCommand(Arguments& args) {
    args.require(2, "WARNING insufficient number of friction model arguments\n"
                    "Want: frictionModel type tag <specific friction model args>\n");
    const std::string_view word = args.word();
    const FrictionType& type = args.found(frictionTypes().find(word),
                                          "WARNING could not create friction model ", word, "\n");
    std::unique_ptr<FrictionModel> model = type.routine(args);
    if (!addFrictionModel(std::move(model))) {
        theErrorStream << "WARNING could not add friction model to the domain\n" << *model;
        fatalError("\n");
    }
}

} // namespace

Commands frictionModelCommands() {
    static const Command commands[] = {
        {"frictionModel", frictionModelCommand, [] { return frictionTypes().words(); }},
    };
    return commands;
}

} // namespace velmora
