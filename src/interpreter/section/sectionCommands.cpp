/*
 * Dispatches the section command: the word after it is looked up in one table, gathered from the
 * families of section types, and the routine found there reads the rest.
 */
#include "interpreter/section/SectionType.h"

namespace velmora {

// The table is built at the first call, so it does not depend on the order in which the static
// objects of different source files are initialized.
static const TypeTable<SectionType>& sectionTypes() {
    static const TypeTable<SectionType> table{
        // One family a line.
        VELMORA_TABLE(SectionType, elasticSectionTypes),
        VELMORA_TABLE(SectionType, compositeSectionTypes),
        VELMORA_TABLE(SectionType, layoutSectionTypes),
        VELMORA_TABLE(SectionType, fiberBlockTypes),
        VELMORA_TABLE(SectionType, fiberFileTypes),
        VELMORA_TABLE(SectionType, shellSectionTypes),
        VELMORA_TABLE(SectionType, nonlinearSectionTypes),
        VELMORA_TABLE(SectionType, yieldSurfaceSectionTypes),
    };
    return table;
}

static void TclSectionCommand(Arguments& args) {
    requireSectionWords(args, 1, "type? tag? <specific section args>");
    const std::string_view word = args.word();
    args.check(!isOneOf(word, "GenericND", "GenericNd"),
               "section GenericND is no longer available\n");
    // The type word is already consumed here, so the routine's next word is the section's tag.
    args.found(sectionTypes().find(word), "WARNING could not create section ", word, "\n")
        .routine(args);
}

Commands sectionCommands() {
    static const Command commands[] = {
        {"section", TclSectionCommand, [] { return sectionTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
