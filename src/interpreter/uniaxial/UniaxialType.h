#pragma once

#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "material/ParameterLimits.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <initializer_list>

namespace velmora {

/// A row of a uniaxial family's table. Its routine finds the cursor on the tag.
struct UniaxialType {
    enum class Kind {
        Ordinary,
        /// After a failure the packages are tried, and the command's own message follows.
        Grouped,
    };

    std::vector<std::string_view> words;
    std::unique_ptr<UniaxialMaterial> (*create)(Arguments&);
    Kind kind = Kind::Ordinary;
};

inline constexpr const char* insufficientArguments = "WARNING insufficient arguments\n";
inline constexpr const char* invalidNumberOfArguments = "WARNING invalid number of arguments\n";

/// Unless the number of words suits, fails with `complaint`, the echo of the command and
/// "Want: uniaxialMaterial " + `usage`.
void checkUsage(const Arguments& args, bool suits, const char* usage,
                const char* complaint = insufficientArguments);

/// Whether the number of words not yet read is one of `counts`.
bool remainingIsOneOf(const Arguments& args, std::initializer_list<int> counts);

/// Reads the tag, or fails with "WARNING invalid uniaxialMaterial " + `type` + " tag".
int readMaterialTag(Arguments& args, std::string_view type);

/// The same, and makes `label` and the tag follow every later failure.
int readMaterialTag(Arguments& args, std::string_view type, std::string_view label);

/// Fails naming the constant `name` of the law `type` and the rule it breaks.
inline void failBrokenConstant(Arguments& args, std::string_view type, int tag,
                               std::string_view name, std::string_view meaning,
                               std::string_view rule) {
    args.setContext();
    args.fail("WARNING invalid ", name, " for uniaxialMaterial ", type, " material with tag: ", tag,
              " - ", meaning, " must be ", rule, "\n");
}

/// Fails where a constant of the law `type` breaks one of its `limits`, naming the first, as
/// "WARNING invalid fy for uniaxialMaterial Steel01 material with tag: 1 - the yield stress must
/// be above 0".
template <class Parameters>
void checkLimits(Arguments& args, std::string_view type, int tag, LimitTable<Parameters> limits,
                 const Parameters& values) {
    if (const auto* broken = brokenLimit(limits, values))
        failBrokenConstant(args, type, tag, broken->name, broken->meaning, signRule(broken->sign));
}

/// The same for the rules that tie its constants together, as "WARNING invalid Ec for
/// uniaxialMaterial SmoothPSConcrete material with tag: 1 - the initial modulus must be above
/// fc/eps0".
template <class Parameters>
void checkRules(Arguments& args, std::string_view type, int tag, RuleTable<Parameters> rules,
                const Parameters& values) {
    if (const auto* broken = brokenRule(rules, values))
        failBrokenConstant(args, type, tag, broken->name, broken->meaning, broken->rule);
}

/// A value with a message of its own, "WARNING invalid " + `name`.
struct NamedValue {
    const char* name;
    double& value;
};

/// Reads the values in order, for as long as there are words; the rest keep their defaults.
void readNamed(Arguments& args, std::initializer_list<NamedValue> values);

/// The same for values that share a message.
template <class... Parts>
void readAvailable(Arguments& args, std::initializer_list<double*> values,
                   const Parts&... message) {
    for (double* value : values)
        *value = args.optionalReal(*value, message...);
}

} // namespace velmora
