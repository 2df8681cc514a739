#pragma once

#include "core/Error.h"
#include "core/Information.h"

#include <cmath>
#include <string>
#include <string_view>

namespace velmora {

/// Refuses an update of a constant to a value that the object's command would not take, naming
/// the constant, its rule and the value that it keeps. Gives the refused update's result, -1.
inline int refuseUpdate(std::string_view type, int tag, std::string_view meaning,
                        std::string_view name, std::string_view rule, double value, double kept) {
    report("WARNING ", type, " ", tag, ": ", meaning, " ", name, " must be ", rule, ", not ", value,
           "; it stays ", kept, "\n");
    return -1;
}

/// The number that an update hands over, a whole one where it is given as one.
inline double updateValue(const Information& info) {
    return info.type == Information::Type::Int ? info.intValue : info.doubleValue;
}

/// Whether `value`, truncated toward zero as a law reads a choice such as its stage, is one of the
/// whole numbers `first` to `last`.
inline bool isChoice(double value, int first, int last) {
    const double whole = std::trunc(value);
    return whole >= first && whole <= last;
}

/// The rule of the whole numbers `first` to `last` in a refusal: "0 or 1", "0, 1 or 2", or "a
/// whole number from 0 to 255".
std::string wholeNumbersRule(int first, int last);

/// Whether an update of a choice of a law, such as its stage, to `value` names one of the whole
/// numbers `first` to `last` that the law has; where not, it is refused by name and `kept` stays.
/// The law takes the choice as `static_cast<int>(value)`.
inline bool admitsChoice(std::string_view type, int tag, std::string_view meaning,
                         std::string_view name, double value, int first, int last, double kept) {
    if (isChoice(value, first, last))
        return true;
    refuseUpdate(type, tag, meaning, name, wholeNumbersRule(first, last), value, kept);
    return false;
}

} // namespace velmora
