#pragma once

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <initializer_list>
#include <utility>

namespace velmora {

/// A range test of a bearing axial spring's parameters.
struct RangeTest {
    bool outOfRange;
    const char* name;
    const char* condition; ///< the line that states the range
};

/// The three lines of each failed test; the spring is built all the same.
inline void warnOutOfRange(const char* material, int tag, std::initializer_list<RangeTest> tests) {
    for (const auto& [outOfRange, name, condition] : tests)
        if (outOfRange)
            report("WARNING invalid ", name, "\n", condition, "uniaxialMaterial ", material, ": ",
                   tag, "\n");
}

/// "<material> : <tag>", then a line per parameter.
inline void printParameters(VLM_Stream& stream, const char* material, int tag,
                            std::initializer_list<std::pair<const char*, double>> values) {
    stream << material << " : " << tag << "\n";
    for (const auto& [label, value] : values)
        stream << "    " << label << " : " << value << "\n";
}

} // namespace velmora
