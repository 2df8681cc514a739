#pragma once

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/device/BranchLines.h"

#include <array>
#include <initializer_list>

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

/// A parameter of a bearing axial spring, with the name its command, its print and its messages
/// give it.
template <class Parameters>
struct AxialSpringField {
    const char* label;
    double Parameters::*value;
};

/// "<material> : <tag>", then a line per parameter.
template <class Parameters>
void printParameters(VLM_Stream& stream, const char* material, int tag, const Parameters& p) {
    stream << material << " : " << tag << "\n";
    for (const auto& [label, value] : Parameters::fields())
        stream << "    " << label << " : " << p.*value << "\n";
}

/// The stiffnesses and strains that every bearing axial spring derives alike from its compressive
/// stiffness, its yield forces, its stiffness ratios and its target force.
struct AxialSpringLines {
    double ke = 0, kty = 0, kcy = 0;  ///< the tensile elastic, tensile and compressive yield slopes
    double uty = 0, ucy = 0, ucr = 0; ///< the yield strains and the strain of the target point

    template <class Parameters>
    void deriveLines(const Parameters& p) {
        ke = p.sce * p.bte;
        kty = p.sce * p.bty;
        kcy = p.sce * p.bcy;
        uty = meetingStrain(p.fty, ke, 1);
        ucy = p.fcy / p.sce;
        ucr = p.fcr / p.sce;
    }
};

} // namespace velmora
