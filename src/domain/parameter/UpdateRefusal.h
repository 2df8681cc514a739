#pragma once

#include "core/Error.h"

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

} // namespace velmora
