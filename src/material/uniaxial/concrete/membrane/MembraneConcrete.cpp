/*
 * Holds the parts of `MembraneConcrete` that do not depend on its `Law`: printing a state and
 * reading the wall variables that the membrane sends.
 */
#include "material/uniaxial/concrete/membrane/MembraneConcrete.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

// D comes separately because it belongs to the wall variables, not to the state.
void printMembraneConcrete(VLM_Stream& stream, const char* name, int tag,
                           const MembraneConcreteState& state, double D) {
    stream << name << ", tag: " << tag << "\n";
    stream << " strain: " << state.strain << "\n";
    stream << " stress: " << state.stress << "\n";
    stream << " tangent: " << state.tangent << "\n";
    stream << " zeta: " << state.zeta << "\n";
    stream << " D: " << D << "\n";
    stream << " TloadingState: " << state.loadingState << "\n";
    stream << " reverseFromFourStrain: " << state.reverseFromFourStrain << "\n";
}

int readWallVariables(MembraneWallVariables& wall, const Information& info) {
    const Vector& values = info.vectorValue;
    // Checked before the first write, so a short vector leaves `wall` as it was; entries past the
    // fifth are ignored.
    if (values.Size() < 5)
        return -1;
    wall.descendingExponent = values(0);
    wall.zetaFactor = values(1);
    wall.D = values(2);
    wall.softeningVariable = values(3);
    wall.perpendicularStrain = values(4);
    return 0;
}

} // namespace velmora
