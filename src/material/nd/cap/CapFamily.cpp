/*
 * Splits the committed plastic strain into deviator and trace to build an elastic trial in
 * compression-positive signs, and turns the stress and tangent of a finished return back into the
 * element's form.
 */
#include "material/nd/cap/CapAlgebra.h"

namespace velmora {

using namespace voigt;

CapTrial capTrial(const SolidComponents& strain, const SolidComponents& committedPlasticStrain,
                  double K, double G) {
    const Vector6 internal = cap::internalStrain(strain);
    const Vector6 plastic = view<6>(committedPlasticStrain);
    CapTrial t;
    t.trp = trace(plastic);
    view<6>(t.ep) = deviator(plastic);
    view<6>(t.sTr) = 2 * G * (deviator(internal) - view<6>(t.ep));
    // I1 is three times the mean stress: K = 100 and an elastic volumetric strain of 0.01 give 3.
    t.I1Tr = 3 * K * (trace(internal) - t.trp);
    t.normSTr = norm(view<6>(t.sTr));
    return t;
}

void storeCapReturn(CapState& state, const CapTrial& t, const SolidComponents& s, double I1,
                    const SolidComponents& dep, double deltaVolumetric,
                    const SolidStiffness& tangent) {
    state.stressI1 = I1;
    state.stressDev = s;
    state.deltaPlasticVolumetricStrain = deltaVolumetric;
    view<6>(state.startPlasticStrain) = view<6>(t.ep) + t.trp / 3 * unit();
    view<6>(state.plasticStrain) =
        (view<6>(t.ep) + view<6>(dep)) + (t.trp + deltaVolumetric) / 3 * unit();
    // The sign flips here, so an internal I1 of 3 without deviator is stored as -1 on each normal
    // component.
    view<6>(state.stress) = -(view<6>(s) + I1 / 3 * unit());
    view<6, 6>(state.tangent) = cap::onEngineeringShear(view<6, 6>(tangent));
}

SolidStiffness capElasticTangent(double K, double G) {
    SolidStiffness tangent;
    view<6, 6>(tangent) = cap::onEngineeringShear(cap::elasticStiffness(K, G));
    return tangent;
}

SolidComponents capInternalStrain(const SolidComponents& strain) {
    SolidComponents internal;
    view<6>(internal) = cap::internalStrain(strain);
    return internal;
}

} // namespace velmora
