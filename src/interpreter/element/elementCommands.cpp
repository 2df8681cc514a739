// The `element` command: finds the routine for a type word, built in or from a package.

#include "interpreter/element/ElementType.h"
#include "interpreter/package/Packages.h"

namespace velmora {

// The table is a function-local static, built on the first call and shared by later ones. Word
// lookup and the list of spellings given for the command both read it, so a family added here
// reaches both.
static const TypeTable<ElementType>& elementTypes() {
    // clang-format off
    static const TypeTable<ElementType> table{
        // One family a line.
        VELMORA_TABLE(ElementType, externalTypes),
        VELMORA_TABLE(ElementType, trussTypes),
        VELMORA_TABLE(ElementType, elasticBeamTypes),
        VELMORA_TABLE(ElementType, beamColumnTypes),
        VELMORA_TABLE(ElementType, hingedBeamTypes),
        VELMORA_TABLE(ElementType, pileTypes),
        VELMORA_TABLE(ElementType, contactTypes),
        VELMORA_TABLE(ElementType, continuumTypes),
        VELMORA_TABLE(ElementType, sspTypes),
        VELMORA_TABLE(ElementType, surfaceTypes),
        VELMORA_TABLE(ElementType, overlayTypes),
        VELMORA_TABLE(ElementType, shellTypes),
        VELMORA_TABLE(ElementType, wallTypes),
        VELMORA_TABLE(ElementType, springTypes),
        VELMORA_TABLE(ElementType, bearingTypes),
        VELMORA_TABLE(ElementType, jointTypes),
        VELMORA_TABLE(ElementType, lumpedPlasticityTypes),
        VELMORA_TABLE(ElementType, experimentalTypes),
        VELMORA_TABLE(ElementType, pfemTypes),
    };
    // clang-format on
    return table;
}

namespace {

const ElementType* findElementType(std::string_view word) {
    // An exact spelling wins. The looser match below is tried only when the table does not have
    // the word itself.
    if (const ElementType* type = elementTypes().find(word))
        return type;
    // This one type is also known by every word that contains its name.
    constexpr std::string_view hinged = "beamWithHinges";
    // For example, "beamWithHinges7", if not listed itself, resolves to the entry for
    // "beamWithHinges". Null tells the caller to look in the packages.
    return mentions(word, hinged) ? elementTypes().find(hinged) : nullptr;
}

// Tag and class name are read before the move, because ownership of the element is given up there
// and the failure message still needs both.
void addCreatedElement(Arguments& args, std::unique_ptr<Element> element) {
    const int tag = element->getTag();
    const std::string className = element->getClassType();
    addElement(args, std::move(element), "WARNING could not add element of with tag: ", tag,
               " and of type: ", className, " to the Domain\n");
}

/// The routine reads a cursor of its own, so that its context ends with it.
std::unique_ptr<Element> create(Arguments args, const ElementType& type) {
    try {
        if (auto element = type.create(args)) {
            // Words the routine left unread are passed over one by one, so extra arguments do not
            // stop a finished element from being returned.
            while (args.more())
                args.skipUnknown();
            return element;
        }
    } catch (const CommandAbandoned&) {
        // The routine has given its reason; the line below names the type.
    }
    // Reached both when the routine returns null and when it abandons the command.
    fatalError(type.failureText, args[1], "\n");
}

void addPackageElement(Arguments& args, std::string_view word) {
    report("element ", word, " is not built in - looking for a package\n");
    const std::string routineName = "VLM_" + std::string(word);
    // A routine that is not loaded yet gives the wrapper elements the first chance. Only if they
    // decline is a package searched for the name, so "foo" is sought as "VLM_foo".
    if (!isPackageRoutineLoaded(word, routineName)) {
        if (Tcl_addWrapperElement(args))
            return;
        // The search result is kept until the routine name has been reported, so that line appears
        // whether or not the check then fails.
        const bool exists = findPackageRoutine(word, routineName) != nullptr;
        report("TclFuncName: ", routineName, "\n");
        args.check(exists, "ERROR -- element of type ", word, " not known\n");
    }
    auto element = createFromPackage<Element>(args);
    // This has to come before addCreatedElement, which dereferences the pointer at once.
    args.check(element != nullptr);
    addCreatedElement(args, std::move(element));
}

void TclElementCommand(Arguments& args) {
    const std::string_view word =
        args.word("WARNING need to specify an element type\n",
                  "Want: element eleType <specific element args> .. see manual for valid "
                  "eleTypes & arguments\n");
    // A type with `build` adds its element to the domain itself, while one without it only returns
    // the element, which is added here.
    const ElementType* type = findElementType(word);
    if (type == nullptr)
        addPackageElement(args, word);
    else if (type->build != nullptr)
        type->build(args);
    else
        addCreatedElement(args, create(args, *type));
}

} // namespace

Commands elementCommands() {
    // The spellings are supplied as a function, so listing the commands does not by itself build
    // the type table. The two PFEM words are accepted and run a command that does nothing.
    static const Command commands[] = {
        {"element", TclElementCommand, [] { return elementTypes().spellings(); }},
        {"PFEM2D", noOpCommand},
        {"PFEM3D", noOpCommand},
    };
    return commands;
}

} // namespace velmora
