/*
 * Extends the force-based beam-column with warping by adding rows for the bimoment and the warping
 * shear to the section interpolation. The shape of those rows depends on a decay taken from each
 * section's initial tangent, so the interpolation and its sensitivity depend on the sections as
 * well as on their places. End forces are recovered with the decay of the two outermost sections.
 * The base class keeps the state, and the overrides here adjust what it asks for.
 */
#include "element/frame/sectioned/ForceBeamColumnWarping2d.h"

#include "core/Error.h"
#include "element/frame/sectioned/WarpingShape.h"

#include <algorithm>

namespace velmora {

ForceBeamColumnWarping2d::ForceBeamColumnWarping2d(int tag, const Member& member,
                                                   const Parts& parts, const Iteration& iteration)
    : ForceBeamColumn2d(tag, kind, ownLimits, member, parts, iteration) {
    // The base constructor has already filled `sections` with its own copies, so the test covers
    // the sections that the element will use.
    if (!warping::anyCarries(sections))
        fatalError("ForceBeamColumnWarping2d::ForceBeamColumnWarping2d -- no section carries ",
                   "the warping forces (codes 7 and 8)\n");
}

// The tangent is read anew on each call, while the stored interpolations keep the decay they were
// formed with until `reinterpolate` runs.
double ForceBeamColumnWarping2d::decayOf(int section) const {
    return warping::decayOf(*sections[section], sections[section]->getInitialTangent());
}

SectionInterpolation::Coefficients ForceBeamColumnWarping2d::coefficientsOf(int section) const {
    SectionInterpolation::Coefficients coefficients = coefficientsAt(locations[section]);
    warping::addRows(coefficients, decayOf(section), locations[section], L);
    return coefficients;
}

SectionInterpolation::Coefficients
ForceBeamColumnWarping2d::coefficientSensitivity(const Gradient& d, int section) const {
    SectionInterpolation::Coefficients coefficients =
        ForceBeamColumn2d::coefficientSensitivity(d, section);
    SectionForceDeformation& law = *sections[section];
    // The two matrices may share a section's work space.
    const Matrix tangent = law.getInitialTangent();
    // The decay depends on the parameter through the tangent, so its derivative needs both the
    // tangent and the tangent's sensitivity.
    const double dKappa =
        warping::decaySensitivity(law, tangent, law.getInitialTangentSensitivity(d.index));
    // Value and derivative go in pairs for the decay, the location and the length, because the
    // parameter can act through each of the three.
    warping::addRowSensitivities(coefficients, decayOf(section), dKappa, locations[section],
                                 d.locations[section], L, d.L);
    return coefficients;
}

bool ForceBeamColumnWarping2d::formsForceSensitivityThrough(const MovableObject&,
                                                            int parameterID) const {
    // One section that cannot differentiate its tangent is enough for a refusal, since its term
    // would be absent from the gradient.
    return std::ranges::all_of(sections, [&](const auto& section) {
        return section->differentiatesInitialTangent(parameterID);
    });
}

int ForceBeamColumnWarping2d::addLoad(ElementalLoad& load, double loadFactor) {
    // The shape is examined before the base class sees the load, so a refused load leaves nothing
    // behind in the element.
    const auto applied = MemberLoad::read(load, loadFactor, layout);
    if (applied && applied->shape == MemberLoad::Shape::Partial) {
        reportUnknownLoad();
        return -1;
    }
    return ForceBeamColumn2d::addLoad(load, loadFactor);
}

void ForceBeamColumnWarping2d::partChanged() {
    // The base update alone is not enough: `locateSections` skips the interpolation while the
    // locations stay the same, and a new tangent does not move a section.
    ForceBeamColumn2d::partChanged();
    // The decay follows the sections' initial tangents.
    reinterpolate();
}

EndVector ForceBeamColumnWarping2d::localForcesOf(const Vector& q) const {
    if (!isConnected())
        return EndVector(10);
    return warping::localForces(q, loadReactions, L, decayOf(0), decayOf(numSections() - 1));
}

EndVector ForceBeamColumnWarping2d::localForces() const {
    return localForcesOf(current().q);
}

void ForceBeamColumnWarping2d::reportUnknownLoad() const {
    report("ForceBeamColumnWarping2d::addLoad -- load type unknown for element with tag: ",
           getTag(), "\n");
}

std::span<const FrameResponse> ForceBeamColumnWarping2d::responses() const {
    // The table is built on the first call and shared by the elements of this class; being static,
    // it outlives the returned span.
    static const std::vector<FrameResponse> rows = warping::responses({
        {FrameResponse::TangentDrift, {"tangentDrift"}},
        {FrameResponse::Unanswered, {"dvpdh", "dqdh"}},
        {FrameResponse::IntegrationPoints, {"integrationPoints"}},
        {FrameResponse::IntegrationWeights, {"integrationWeights"}},
        {FrameResponse::RayleighForce, {"RayleighForces", "rayleighForces"}},
    });
    return rows;
}

void ForceBeamColumnWarping2d::Print(VLM_Stream& out, int flag) {
    const EndVector forces = localForcesOf(committed.q);
    if (flag == 2 && isConnected()) {
        BasicVector plastic = crdTransf->getBasicTrialDisp();
        // Subtracts the elastic part, initial flexibility times basic forces, from the total
        // deformation: a total of 0.010 with an elastic 0.004 leaves 0.006.
        plastic.addMatrixVector(1.0, getInitialFlexibility(), trial.q, -1.0);
        warping::printHingeBlock(out, "#ForceBeamColumnWarping2d", getNodePtrs(), forces, plastic,
                                 L);
        return;
    }
    printHeading(out, flag);
    warping::printEndForces(out, forces);
    if (flag == 1)
        printSections(out, "\nSection ");
}

} // namespace velmora
