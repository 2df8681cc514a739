/*
 * Gives each section a decay read from its current tangent and lets it shape the rows that lead
 * from basic forces to section forces. The decays stand in one vector beside the sections;
 * connecting, a changed part and each update read them before the base class goes on, and
 * coefficientsOf takes them from there. The first and last decay also enter the end forces that
 * Print shows.
 */
#include "element/frame/sectioned/ElasticForceBeamColumnWarping2d.h"

#include "core/Error.h"
#include "element/frame/sectioned/WarpingShape.h"

namespace velmora {

ElasticForceBeamColumnWarping2d::ElasticForceBeamColumnWarping2d(int tag, const Member& member,
                                                                 const Parts& parts)
    : ElasticForceBeamColumn(tag, kind, member, parts) {
    if (!warping::anyCarries(sections))
        fatalError("ElasticForceBeamColumnWarping2d::ElasticForceBeamColumnWarping2d -- no ",
                   "section carries the warping forces (codes 7 and 8)\n");
}

bool ElasticForceBeamColumnWarping2d::readDecays() {
    // Compared before the resize, which would hide a new number of sections: the first call, with
    // decays still empty, returns true.
    bool changed = decays.size() != sections.size();
    decays.resize(sections.size());
    for (int i = 0; i < numSections(); ++i) {
        const double decay = warping::decayOf(*sections[i], sections[i]->getSectionTangent());
        // The loop runs on after a change is found, because every decay must still be stored.
        changed = changed || decay != decays[i];
        decays[i] = decay;
    }
    return changed;
}

SectionInterpolation::Coefficients
ElasticForceBeamColumnWarping2d::coefficientsOf(int section) const {
    SectionInterpolation::Coefficients coefficients = coefficientsAt(locations[section]);
    warping::addRows(coefficients, decays[section], locations[section], L);
    return coefficients;
}

int ElasticForceBeamColumnWarping2d::connect() {
    readDecays();
    return ElasticForceBeamColumn::connect();
}

void ElasticForceBeamColumnWarping2d::partChanged() {
    readDecays();
    // Done whatever readDecays returned, since a new part may alter the interpolation while the
    // decays agree.
    reinterpolate();
    ElasticForceBeamColumn::partChanged();
}

int ElasticForceBeamColumnWarping2d::update() {
    // The sections' tangents are those of the deformations that the last update gave them.
    if (readDecays()) {
        reinterpolate();
        // The base version is called by name: the override here would read the decays and
        // interpolate a second time.
        ElasticForceBeamColumn::partChanged();
    }
    return ElasticForceBeamColumn::update();
}

int ElasticForceBeamColumnWarping2d::commitState() {
    for (const auto& section : sections)
        section->commitState();
    return ElasticForceBeamColumn::commitState();
}

EndVector ElasticForceBeamColumnWarping2d::localForces() const {
    // Print asks for the forces before it tests the connection, so this answers without touching
    // decays, which may still be empty.
    if (!isConnected())
        return EndVector(10);
    return warping::localForces(basicForces(), loadReactions, L, decays.front(), decays.back());
}

std::span<const FrameResponse> ElasticForceBeamColumnWarping2d::responses() const {
    static const std::vector<FrameResponse> rows = warping::responses({
        {FrameResponse::Unanswered, {"tangentDrift"}},
        {FrameResponse::IntegrationPoints, {"integrationPoints"}},
        {FrameResponse::IntegrationWeights, {"integrationWeights"}},
    });
    return rows;
}

void ElasticForceBeamColumnWarping2d::Print(VLM_Stream& out, int flag) {
    const EndVector forces = localForces();
    if (flag == 2 && isConnected()) {
        BasicVector plastic = crdTransf->getBasicTrialDisp();
        plasticDeformations(plastic);
        warping::printHingeBlock(out, "#ElasticForceBeamColumnWarping2d", getNodePtrs(), forces,
                                 plastic, L);
        return;
    }
    printHeading(out, flag);
    if (crdTransf)
        crdTransf->Print(out, flag);
    warping::printEndForces(out, forces);
    if (flag == 1)
        printSections(out, "\numSections ");
}

} // namespace velmora
