#pragma once

#include "core/Error.h"

#include <set>
#include <string>

namespace velmora {

/// Prints the line that introduces a type, the first time in the process that it is asked to.
inline void printBanner(const std::string& line) {
    static std::set<std::string> printed;
    if (printed.insert(line).second)
        report(line, "\n");
}

} // namespace velmora
