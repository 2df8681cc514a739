/*
 * Carries the shear of an elastomeric bearing, in the plane or in space, through one template on
 * the dimension. updateLaw() reads the shear deformations from ub, lets PlasticShear return them
 * from the committed plastic deformation, and hands force and tangent to showShear(). The trial
 * state replaces the committed one only in commitLaw(), so a step can be tried again from the same
 * start. The explicit instantiations at the end supply the code for both dimensions.
 */
#include "element/bearing/ElastomericBearingPlasticity.h"

#include "core/Information.h"
#include "domain/response/ElementOutput.h"

namespace velmora {

namespace {

template <int Dimension>
constexpr BearingFrame::Variant frame{.className = Dimension == 3
                                                       ? "ElastomericBearingPlasticity3d"
                                                       : "ElastomericBearingPlasticity2d",
                                      .dimension = Dimension};

} // namespace

// Leaves law at its defaults and does not call start(); transfer() can fill the constants
// afterwards.
template <int Dimension>
ElastomericBearingPlasticity<Dimension>::ElastomericBearingPlasticity()
    : BearingFrame(classTag, frame<Dimension>) {}

template <int Dimension>
ElastomericBearingPlasticity<Dimension>::ElastomericBearingPlasticity(
    int tag, const ShearStrength::Parameters& parameters, Geometry geometry,
    std::span<const UniaxialMaterial* const> materials)
    : BearingFrame(tag, classTag, frame<Dimension>, std::move(geometry), materials),
      law(ShearStrength::from(parameters)) {
    // This runs in the body, once law is set: virtual calls made during the base constructor would
    // not reach this class's overrides, and setInitialLawStiffness() reads law.
    start();
}

template <int Dimension>
void ElastomericBearingPlasticity<Dimension>::setInitialLawStiffness(Matrix& stiffness) const {
    // Index 0 is the axial direction, so the shears start at 1. With k0 = 900 and k2 = 100 the
    // diagonal gets 1000; the k3 term is left out.
    for (int i = 1; i < Dimension; ++i)
        stiffness(i, i) = law.k0 + law.k2;
}

template <int Dimension>
int ElastomericBearingPlasticity<Dimension>::updateLaw() {
    std::array<double, shears> u{};
    for (std::size_t i = 0; i < shears; ++i)
        u[i] = ub(1 + static_cast<int>(i));
    // Starting from the committed and not the trial deformation keeps repeated iterations within a
    // step from adding up plastic flow.
    const auto shear = PlasticShear<shears>::evaluate(law, u, committed.plasticDeformation);
    trial.plasticDeformation = shear.plasticDeformation;
    showShear(shear.force, shear.tangent);
    return 0;
}

template <int Dimension>
std::unique_ptr<Response>
ElastomericBearingPlasticity<Dimension>::setLawResponse(std::string_view word,
                                                        ElementOutput& description) {
    if (isOneOf(word, "kb", "basicStiff", "basicStiffness"))
        return shearStiffnessResponse(description, BasicStiffness);
    return nullptr;
}

template <int Dimension>
int ElastomericBearingPlasticity<Dimension>::getLawResponse(int responseID, Information& info) {
    if (responseID != BasicStiffness)
        return -1;
    return getShearStiffness(info);
}

template <int Dimension>
void ElastomericBearingPlasticity<Dimension>::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    printHead(out);
    law.print(out);
    printMaterials(out);
    printGeometry(out);
    printForce(out);
}

template <int Dimension>
int ElastomericBearingPlasticity<Dimension>::transfer(Transfer& io) {
    if (const int result = transferBearing(io, law.fields(), std::tuple<>{},
                                           std::tie(committed.plasticDeformation));
        result < 0)
        return result;
    // The record holds the committed deformation alone, so the trial state must be set from it
    // after receiving.
    if (io.receiving())
        trial = committed;
    return 0;
}

// The header declares these two as extern templates, so their member code has to be instantiated
// here. Another dimension would need a line in both places.
template class ElastomericBearingPlasticity<2>;
template class ElastomericBearingPlasticity<3>;

} // namespace velmora
