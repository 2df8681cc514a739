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
    bool changed = decays.size() != sections.size();
    decays.resize(sections.size());
    for (int i = 0; i < numSections(); ++i) {
        const double decay = warping::decayOf(*sections[i], sections[i]->getSectionTangent());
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
    reinterpolate();
    ElasticForceBeamColumn::partChanged();
}

int ElasticForceBeamColumnWarping2d::update() {
    // The sections' tangents are those of the deformations that the last update gave them.
    if (readDecays()) {
        reinterpolate();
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
    if (!isConnected())
        return EndVector(10);
    return warping::localForces(basicForces(), loadReactions, L, decays.front(), decays.back());
}

std::span<const FrameResponse> ElasticForceBeamColumnWarping2d::responses() const {
    static const FrameResponse rows[] = {
        {FrameResponse::GlobalForce,
         {"forces", "force", "globalForce", "globalForces"},
         {"Px_1", "Py_1", "Mz_1", "Q_1", "Px_2", "Py_2", "Mz_2", "Q_2"}},
        FrameResponse::localForce(
            {"N_1", "V_1", "R_1", "M_1", "Q_1", "N_2", "V_2", "R_2", "M_2", "Q_2"}),
        FrameResponse::basicForce({"N", "M_1", "Q_1", "M_2", "Q_2"}),
        FrameResponse::basicDeformation({"eps", "theta_1", "phi_1", "theta_2", "phi_2"}),
        FrameResponse::plasticDeformation({"epsP", "thetaP_1", "phiP_1", "thetaP_2", "phiP_2"}),
        {FrameResponse::InflectionPoint, {"inflectionPoint"}, {"inflectionPoint"}},
        {FrameResponse::Unanswered, {"tangentDrift"}},
        {FrameResponse::IntegrationPoints, {"integrationPoints"}},
        {FrameResponse::IntegrationWeights, {"integrationWeights"}},
    };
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
    for (int end : {0, 1}) {
        out << "\tEnd " << end + 1 << " Forces (P V M R Q):";
        warping::printEnd(out, forces, end);
        out << "\n";
    }
    if (flag == 1)
        printSections(out, "\numSections ");
}

} // namespace velmora
