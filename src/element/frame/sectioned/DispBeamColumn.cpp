#include "element/frame/sectioned/DispBeamColumn.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"

namespace velmora {

DispBeamColumn::DispBeamColumn(int tag, const Kind& kind, const Member& member, const Parts& parts)
    : SectionedFrame(tag, kind, member, parts) {
    if (numSections() > maxNumSections)
        fatalError(getClassType(), "::", getClassType(), " -- max number of sections exceeded\n");
    copyTransformation(parts.transformation, "", " - failed to copy coordinate transformation\n");
}

SectionInterpolation::Coefficients DispBeamColumn::coefficientsAt(double xi) const {
    return {.uniform = 1 / L, .atI = (6 * xi - 4) / L, .atJ = (6 * xi - 2) / L};
}

int DispBeamColumn::connect() {
    initialBasic.reset();
    if (SectionedFrame::connect() < 0)
        return -1;
    update();
    return 0;
}

int DispBeamColumn::update() {
    if (const int result = crdTransf->update(); result < 0)
        return result;
    locateSections();
    const BasicVector v = crdTransf->getBasicTrialDisp();
    int sum = 0;
    for (int i = 0; i < numSections(); ++i)
        sum += deformSection(i, interpolations[i].times(v));
    if (sum != 0)
        report(getClassType(), "::update() - failed setTrialSectionDeformations()\n");
    return sum;
}

BasicVector DispBeamColumn::integratedForces() const {
    BasicVector q(layout.numBasic);
    for (int i = 0; i < numSections(); ++i)
        interpolations[i].integrate(sections[i]->getStressResultant(), lengthOf(i), q);
    return q;
}

BasicVector DispBeamColumn::basicForces() const {
    BasicVector q = integratedForces();
    q += fixedEndForces;
    return q;
}

BasicMatrix DispBeamColumn::basicStiffness() const {
    return integrate(&SectionForceDeformation::getSectionTangent);
}

const Matrix& DispBeamColumn::getInitialStiff() const {
    if (!initialBasic)
        initialBasic = initialBasicStiffness();
    return crdTransf->getInitialGlobalStiffMatrix(*initialBasic);
}

BasicMatrix DispBeamColumn::initialBasicStiffness() const {
    return integrate(&SectionForceDeformation::getInitialTangent);
}

int DispBeamColumn::plasticDeformations(Vector& plastic) const {
    BasicMatrix stiffness = initialBasicStiffness();
    // What the sections do not resist at all, as often the twist, has no force and no elastic part.
    for (int k = 0; k < layout.numBasic; ++k)
        if (stiffness(k, k) == 0)
            stiffness(k, k) = 1;
    BasicVector elastic(layout.numBasic);
    if (stiffness.Solve(integratedForces(), elastic) < 0)
        return -1;
    plastic -= elastic;
    return 0;
}

const Vector& DispBeamColumn::getResistingForceSensitivity(int gradIndex) {
    BasicVector dq(layout.numBasic);
    for (int i = 0; i < numSections(); ++i)
        interpolations[i].integrate(sections[i]->getStressResultantSensitivity(gradIndex, true),
                                    lengthOf(i), dq);

    const BasicVector noLoads(layout.numReactions);
    Vector& sensitivity = workVector();
    if (crdTransf->isShapeSensitivity()) {
        // The section deformations go with v / L.
        BasicVector dv = crdTransf->getBasicTrialDispShapeSensitivity();
        dv.addVector(1.0, crdTransf->getBasicTrialDisp(), -crdTransf->getdLdh() / L);
        dq.addMatrixVector(1.0, basicStiffness(), dv, 1.0);
        sensitivity += crdTransf->getGlobalResistingForceShapeSensitivity(integratedForces(),
                                                                          noLoads, gradIndex);
    }
    sensitivity += crdTransf->getGlobalResistingForce(dq, noLoads);
    return sensitivity;
}

int DispBeamColumn::activateParameter(int parameterID) {
    activeParameterId = parameterID;
    return 0;
}

const Matrix& DispBeamColumn::getMassSensitivity(int gradIndex) {
    if (!isConnected())
        return Element::getMassSensitivity(gradIndex);
    const bool byDensity = activeParameterId == MassDensity;
    if (cMass == 0)
        return lumpedMass((byDensity ? L : 0) + rho * crdTransf->getdLdh());
    // The consistent mass is linear in its density; its change with the length is left out.
    return byDensity ? massAt(1.0) : Element::getMassSensitivity(gradIndex);
}

int DispBeamColumn::setTaggedSectionParameter(Words words, Parameter& parameter) {
    const int sectionTag = leadingInteger(wordAt(words, 0));
    int result = -1;
    for (const auto& section : sections)
        if (section->getTag() == sectionTag)
            result = std::max(result, section->setParameter(wordsAfter(words, 1), parameter));
    return result;
}

int DispBeamColumn::commitSensitivity(int gradIndex, int numGrads) {
    BasicVector dv = crdTransf->getBasicDisplTotalSensitivity(gradIndex);
    dv.addVector(1.0, crdTransf->getBasicTrialDisp(), L * crdTransf->getd1overLdh());
    for (int i = 0; i < numSections(); ++i)
        sections[i]->commitSensitivity(interpolations[i].times(dv), gradIndex, numGrads);
    return 0;
}

int DispBeamColumn::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case FrameResponse::CurvatureSensitivity: return info.setVector(Vector(numSections()));
    // Of the first parameter.
    case FrameResponse::BasicDeformationSensitivity:
        return info.setVector(crdTransf->getBasicDisplTotalSensitivity(1));
    default: return SectionedFrame::getResponse(responseID, info);
    }
}

void DispBeamColumn::Print(VLM_Stream& out, int) {
    out << "\n" << getClassType() << ", element id:  " << getTag() << "\n";
    out << "\tConnected external nodes:  " << externalNodes;
    printTransformationAndMass(out);
    printEndForces(out, localForces());
}

void DispBeamColumn::printWithParts(VLM_Stream& out, int flag) {
    out << "\n" << getClassType() << ", element id:  " << getTag() << "\n";
    out << "\tConnected external nodes:  " << externalNodes;
    out << "\tCoordTransf: " << (crdTransf ? crdTransf->getTag() : 0) << "\n";
    out << "\tmass density:  " << rho << "\n";
    printEndForces(out, localForces());
    if (rule)
        rule->Print(out, flag);
    for (const auto& section : sections)
        section->Print(out, flag);
}

int DispBeamColumn::transfer(Transfer& io) {
    MemberKey transformationKey = io.keyOf(crdTransf);
    MemberKey ruleKey = io.keyOf(rule);
    int count = numSections();
    if (io.vector(getDbTag(), tagField(), externalNodes, count, transformationKey, ruleKey, rho,
                  cMass, rayleigh, ownState()) < 0 ||
        count > maxNumSections)
        return failedRecord(io, "data Vector");
    const int result =
        transferParts(io, transformationKey, ruleKey, count, {"crdTranf", "beamInt"});
    return result < 0 ? result : reconnect(io);
}

} // namespace velmora
