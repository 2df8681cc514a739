/*
 * Carries the two coupled shears of an elastomeric bearing in space. updateLaw() evaluates both in
 * one call, since they share one yield condition, and spreads the resulting forces and 2 by 2
 * tangent over rows 1 and 2 of qb and kb. The plastic deformation is measured from the committed
 * state, which is also the one that transfer() records.
 */
#include "element/bearing/ElastomericBearingPlasticity3d.h"

#include "core/Information.h"
#include "domain/response/ElementOutput.h"

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "ElastomericBearingPlasticity3d",
                                      .dimension = 3};

} // namespace

ElastomericBearingPlasticity3d::ElastomericBearingPlasticity3d() : BearingFrame(classTag, frame) {}

ElastomericBearingPlasticity3d::ElastomericBearingPlasticity3d(
    int tag, const ShearStrength::Parameters& parameters, Geometry geometry,
    std::span<const UniaxialMaterial* const> materials)
    : BearingFrame(tag, classTag, frame, std::move(geometry), materials),
      law(ShearStrength::from(parameters)) {
    start();
}

void ElastomericBearingPlasticity3d::setInitialLawStiffness(Matrix& stiffness) const {
    // Both shears start with the same stiffness, and the terms between them are not set here;
    // coupling enters through the tangent in updateLaw().
    stiffness(1, 1) = stiffness(2, 2) = law.k0 + law.k2;
}

int ElastomericBearingPlasticity3d::updateLaw() {
    const auto shear = PlasticShear<2>::evaluate(law, {ub(1), ub(2)}, committed.plasticDeformation);
    trial.plasticDeformation = shear.plasticDeformation;
    // The offset of 1 skips the axial entry. The terms off the diagonal must be copied too,
    // because once the shears yield together a change in one alters the force in the other.
    for (int i = 0; i < 2; ++i) {
        qb(1 + i) = shear.force[i];
        for (int j = 0; j < 2; ++j)
            kb(1 + i, 1 + j) = shear.tangent[i][j];
    }
    return 0;
}

std::unique_ptr<Response>
ElastomericBearingPlasticity3d::setLawResponse(std::string_view word, ElementOutput& description) {
    if (isOneOf(word, "kb", "basicStiff", "basicStiffness"))
        return description.columns({"kb22", "kb23", "kb32", "kb33"}).vector(BasicStiffness);
    return nullptr;
}

int ElastomericBearingPlasticity3d::getLawResponse(int responseID, Information& info) {
    if (responseID != BasicStiffness)
        return -1;
    // The order is row by row and must match the labels in setLawResponse(), where kb23 stands for
    // kb(1, 2).
    return info.setVector({kb(1, 1), kb(1, 2), kb(2, 1), kb(2, 2)});
}

void ElastomericBearingPlasticity3d::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    printHead(out);
    out << "  k0: " << law.k0 << "  qYield: " << law.qYield << "  k2: " << law.k2 << "\n";
    out << "  k3: " << law.k3 << "  mu: " << law.mu << "\n";
    printMaterials(out);
    printGeometry(out);
    printForce(out);
}

int ElastomericBearingPlasticity3d::transfer(Transfer& io) {
    if (const int result = transferBearing(io, law.fields(), std::tuple<>{},
                                           std::tie(committed.plasticDeformation));
        result < 0)
        return result;
    // Without this copy a received bearing would keep its old trial deformation until the next
    // commit or revert.
    if (io.receiving())
        trial = committed;
    return 0;
}

} // namespace velmora
