/*
 * Small helpers for reading uniaxial material commands: they check the word count, read the tag
 * and fill in named values.
 */
#include "interpreter/uniaxial/UniaxialType.h"

#include <algorithm>

namespace velmora {

void checkUsage(const Arguments& args, bool suits, const char* usage, const char* complaint) {
    args.check(suits, complaint, args.echo(), "Want: uniaxialMaterial ", usage, "\n");
}

bool remainingIsOneOf(const Arguments& args, std::initializer_list<int> counts) {
    return std::find(counts.begin(), counts.end(), args.remaining()) != counts.end();
}

int readMaterialTag(Arguments& args, std::string_view type) {
    return args.integer("WARNING invalid uniaxialMaterial ", type, " tag\n");
}

int readMaterialTag(Arguments& args, std::string_view type, std::string_view label) {
    const int tag = readMaterialTag(args, type);
    // The context needs the tag, so a failure to read the tag itself is reported without it.
    args.setContext(label, tag, "\n");
    return tag;
}

void readNamed(Arguments& args, std::initializer_list<NamedValue> values) {
    // The assignment goes through to the caller's variable, whose present value is the default, so
    // it must be set beforehand. With defaults 1 and 2 and a single word "5" left, the variables
    // end as 5 and 2.
    for (const auto& [name, value] : values)
        value = args.optionalReal(value, "WARNING invalid ", name, "\n");
}

} // namespace velmora
