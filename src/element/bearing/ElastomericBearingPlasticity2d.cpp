/*
 * Carries the single shear of an elastomeric bearing in the plane. updateLaw() turns the
 * deformation ub(1) into the force qb(1) and the tangent kb(1, 1), measuring plastic flow from the
 * last committed state. Responses, printing and transfer read the same law constants and basic
 * quantities.
 */
#include "element/bearing/ElastomericBearingPlasticity2d.h"

#include "core/Information.h"
#include "domain/response/ElementOutput.h"

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "ElastomericBearingPlasticity2d",
                                      .dimension = 2};

} // namespace

ElastomericBearingPlasticity2d::ElastomericBearingPlasticity2d() : BearingFrame(classTag, frame) {}

ElastomericBearingPlasticity2d::ElastomericBearingPlasticity2d(
    int tag, const ShearStrength::Parameters& parameters, Geometry geometry,
    std::span<const UniaxialMaterial* const> materials)
    : BearingFrame(tag, classTag, frame, std::move(geometry), materials),
      law(ShearStrength::from(parameters)) {
    // The base is built before law, so start() waits for the body, where law already holds the
    // constants that setInitialLawStiffness() reads.
    start();
}

void ElastomericBearingPlasticity2d::setInitialLawStiffness(Matrix& stiffness) const {
    // Elastic and linear hardening parts act side by side, so their stiffnesses add: 900 and 100
    // give 1000.
    stiffness(1, 1) = law.k0 + law.k2;
}

int ElastomericBearingPlasticity2d::updateLaw() {
    // The trial value is written but never read here, so calling this twice with the same ub(1)
    // gives the same result.
    const auto shear = PlasticShear<1>::evaluate(law, {ub(1)}, committed.plasticDeformation);
    trial.plasticDeformation = shear.plasticDeformation;
    qb(1) = shear.force[0];
    kb(1, 1) = shear.tangent[0][0];
    return 0;
}

std::unique_ptr<Response>
ElastomericBearingPlasticity2d::setLawResponse(std::string_view word, ElementOutput& description) {
    // The label counts from 1 while the matrix counts from 0, so kb22 is kb(1, 1).
    if (isOneOf(word, "kb", "basicStiff", "basicStiffness"))
        return description.column("kb22").scalar(BasicStiffness);
    return nullptr;
}

int ElastomericBearingPlasticity2d::getLawResponse(int responseID, Information& info) {
    if (responseID != BasicStiffness)
        return -1;
    return info.setDouble(kb(1, 1));
}

void ElastomericBearingPlasticity2d::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    printHead(out);
    out << "  k0: " << law.k0 << "  qYield: " << law.qYield << "  k2: " << law.k2 << "\n";
    out << "  k3: " << law.k3 << "  mu: " << law.mu << "\n";
    printMaterials(out);
    printGeometry(out);
    printForce(out);
}

int ElastomericBearingPlasticity2d::transfer(Transfer& io) {
    // A negative result returns before the trial state is touched.
    if (const int result = transferBearing(io, law.fields(), std::tuple<>{},
                                           std::tie(committed.plasticDeformation));
        result < 0)
        return result;
    if (io.receiving())
        trial = committed;
    return 0;
}

} // namespace velmora
