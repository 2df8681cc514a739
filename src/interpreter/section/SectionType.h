#pragma once

#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "material/section/SectionForceDeformation.h"

namespace velmora {

class UniaxialMaterial;

/// A row of a section family's table. Its routine finds the cursor on the tag, and registers the
/// section; for a creation routine, that is `define<routine>`.
using SectionType = TypeRow<void (*)(Arguments&)>;
using SectionPtr = std::unique_ptr<SectionForceDeformation>;

/// No section has more fibers than this.
inline constexpr int maxFibers = 1'000'000;

/// Fails when there is no section, or when its tag is taken.
void registerSection(const Arguments& args, SectionPtr section);

template <SectionPtr (*create)(Arguments&)>
void define(Arguments& args) {
    SectionPtr section = create(args);
    while (section && args.more())
        args.skipUnknown();
    registerSection(args, std::move(section));
}

/// Unless `count` words remain, fails with "Want: section " + `usage`.
void requireSectionWords(const Arguments& args, int count, std::string_view usage);

/// Reads the tag, or fails with "WARNING invalid " + `name` + " tag". `label` and the tag then
/// follow every later failure.
int readSectionTag(Arguments& args, std::string_view name, std::string_view label);

/// A value with a message of its own, "WARNING invalid " + `name`.
struct SectionValue {
    const char* name;
    double& value;
};

void readSectionValues(Arguments& args, std::initializer_list<SectionValue> values);

/// Reads one of "P", "Mz", "Vy", "My", "Vz" and "T"; nothing for another word.
std::optional<int> readSectionCode(Arguments& args);

/// The material with this tag; `label` introduces the tag in the message when there is none.
const UniaxialMaterial& findSectionMaterial(const Arguments& args, int tag, const char* label);

} // namespace velmora
