/*
 * Holds the steps that the section commands share: reading tags, values and codes from the
 * argument cursor, looking up materials, and registering the finished section. The readers advance
 * the cursor in the order of the command's words, so callers have to call them in that order.
 */
#include "interpreter/section/SectionType.h"

#include "domain/parameter/HistoryOmissions.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace velmora {

void registerSection(const Arguments& args, SectionPtr section) {
    if (!section)
        fatalError("WARNING could not create section ", args[1], "\n");
    // Uses the section's dynamic type and class tag, so it has to come before the pointer is moved
    // from.
    HistoryOmissions::nameType(HistoryOmissions::Family::Section, typeid(*section),
                               section->getClassTag(), args[1]);
    if (addSectionForceDeformation(std::move(section)))
        return;
    report("WARNING could not add section to the domain\n");
    section->Print(theErrorStream, 0);
    fatalError("\n");
}

void requireSectionWords(const Arguments& args, int count, std::string_view usage) {
    if (args.remaining() < count)
        fatalError("WARNING insufficient arguments\nWant: section ", usage, "\n");
}

int readSectionTag(Arguments& args, std::string_view name, std::string_view label) {
    const int tag = args.integer("WARNING invalid ", name, " tag\n");
    args.setContext(label, ": ", tag, "\n");
    return tag;
}

// Each `value` is a reference to the caller's variable, so the list's order is the order of the
// words. When one is invalid, those before it have already been written.
void readSectionValues(Arguments& args, std::initializer_list<SectionValue> values) {
    for (const auto& [name, value] : values)
        value = args.real("WARNING invalid ", name, "\n");
}

// A word that matches no row stays unread, which lets the caller choose its own message.
std::optional<int> readSectionCode(Arguments& args) {
    constexpr std::pair<std::string_view, int> codes[] = {
        {"Mz", SectionCode::Mz}, {"P", SectionCode::P},   {"Vy", SectionCode::Vy},
        {"My", SectionCode::My}, {"Vz", SectionCode::Vz}, {"T", SectionCode::T},
    };
    for (const auto& [word, code] : codes)
        if (args.accept(word))
            return code;
    return std::nullopt;
}

const UniaxialMaterial& findSectionMaterial(const Arguments& args, int tag, const char* label) {
    return args.found(getUniaxialMaterial(tag), "WARNING uniaxial material does not exist\n", label,
                      ": ", tag, "\n");
}

} // namespace velmora
