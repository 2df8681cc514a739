/*
 * Forms the forces, stiffnesses and parameter sensitivities of a displacement-based beam-column by
 * summing over its sections. update() takes the nodes' displacements through the transformation to
 * basic deformations v, and interpolations[i] turns these into the deformations of section i. On
 * the way back the same interpolations integrate section forces and tangents over lengthOf(i) into
 * basic ones, so update() has to locate and deform the sections before the sums are taken. The
 * sensitivities apply the product rule to these sums, with ruleSensitivity() telling how locations
 * and weights change.
 */
#include "element/frame/sectioned/DispBeamColumn.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"

#include <utility>

namespace velmora {

DispBeamColumn::DispBeamColumn(int tag, const Kind& kind, const Member& member, const Parts& parts)
    : SectionedFrame(tag, kind, member, parts) {
    // ruleSensitivity() keeps its results in arrays of maxNumSections entries and takes the first
    // numSections() of them, so a larger count would run past their end.
    if (numSections() > maxNumSections)
        fatalError(getClassType(), "::", getClassType(), " -- max number of sections exceeded\n");
    copyTransformation(parts.transformation, "", " - failed to copy coordinate transformation\n");
}

SectionInterpolation::Coefficients DispBeamColumn::coefficientsAt(double xi) const {
    // For L = 2 the pair atI, atJ is -2, -1 at xi = 0, then -0.5, 0.5 at the middle and 1, 2 at xi
    // = 1. A change here needs the matching change in interpolationRate(), which holds the
    // derivatives by xi.
    return {.uniform = 1 / L, .atI = (6 * xi - 4) / L, .atJ = (6 * xi - 2) / L};
}

int DispBeamColumn::connect() {
    // The kept stiffness belongs to the former length and axes, so it is dropped before the nodes
    // are taken up again.
    initialStiffness = Matrix();
    if (SectionedFrame::connect() < 0)
        return -1;
    // The flag is read and cleared in one step, so one connection after a receipt goes without the
    // update and the next one makes it again.
    if (!std::exchange(received, false))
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
        report(getClassType(),
               "::update() - failed setTrialSectionDeformations() for element: ", getTag(), "\n");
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
    // An empty matrix stands for not yet formed; connect() and partChanged() bring it back to that
    // state.
    if (initialStiffness.noRows() == 0)
        initialStiffness = SectionedFrame::getInitialStiff();
    return initialStiffness;
}

BasicMatrix DispBeamColumn::initialBasicStiffness() const {
    return integrate(&SectionForceDeformation::getInitialTangent);
}

// Subtracts the elastic part from what `plastic` holds on entry, so the caller has to put the
// total deformations there. With an initial stiffness of 200, an integrated force of 50 and a
// total of 0.4, the elastic part is 0.25 and 0.15 remains. If the solve fails, `plastic` is left
// as it came.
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

DispBeamColumn::RuleSensitivity DispBeamColumn::ruleSensitivity() const {
    RuleSensitivity d;
    const auto count = static_cast<std::size_t>(numSections());
    // The length's own change is the transformation's, below.
    rule->getSectionLocationsSensitivity(L, 0, std::span(d.locations).first(count));
    rule->getSectionWeightsSensitivity(L, 0, std::span(d.weights).first(count));
    return d;
}

const SectionInterpolation& DispBeamColumn::interpolationRate(int section) {
    interpolationRates.resize(sections.size());
    // d b / d xi of the coefficients of `coefficientsAt`.
    const SectionInterpolation::Coefficients rate{.atI = 6 / L, .atJ = 6 / L};
    SectionInterpolation& b = interpolationRates[section];
    if (!b.isSetFor(*sections[section], rate))
        b.set(layout, *sections[section], rate);
    return b;
}

SectionVector DispBeamColumn::sectionDeformationSensitivity(int section, const Vector& dv,
                                                            const RuleSensitivity& d) {
    SectionVector de = interpolations[section].times(dv);
    if (d.locations[section] != 0)
        de.addVector(1.0, interpolationRate(section).times(crdTransf->getBasicTrialDisp()),
                     d.locations[section]);
    return de;
}

const Vector& DispBeamColumn::getResistingForceSensitivity(int gradIndex) {
    // With the nodes held, a section that moves is deformed by db/dxi·v·dxi, and its force is
    // integrated with the new interpolation and weight.
    const RuleSensitivity d = ruleSensitivity();
    const BasicVector v = crdTransf->getBasicTrialDisp();
    BasicVector dq(layout.numBasic);
    for (int i = 0; i < numSections(); ++i) {
        SectionVector ds = sections[i]->getStressResultantSensitivity(gradIndex, true);
        if (d.locations[i] != 0) {
            const SectionInterpolation& rate = interpolationRate(i);
            SectionVector de = rate.times(v);
            de *= d.locations[i];
            // The tangent turns the deformation that the move causes into a change of section
            // force, so ds now holds both the section's own change and that of the move.
            ds.addMatrixVector(1.0, sections[i]->getSectionTangent(), de, 1.0);
            rate.integrate(sections[i]->getStressResultant(), lengthOf(i) * d.locations[i], dq);
        }
        // Weights are fractions of the length, so the length a section stands for changes by
        // d.weights[i] * L; a weight change of 0.01 on L = 5 gives 0.05.
        if (d.weights[i] != 0)
            interpolations[i].integrate(sections[i]->getStressResultant(), d.weights[i] * L, dq);
        interpolations[i].integrate(ds, lengthOf(i), dq);
    }

    const LoadSensitivity loads = memberLoadSensitivity(gradIndex);
    dq += loads.fixedEndForces;
    Vector& sensitivity = workVector();
    if (crdTransf->isShapeSensitivity()) {
        // The section deformations go with v / L.
        BasicVector dv = crdTransf->getBasicTrialDispShapeSensitivity();
        // Written out, L d(v / L) = dv - v dL / L: with v = 0.02, L = 10, dL = 1 and dv = 0 this
        // is -0.002. The tangent stiffness then takes it to basic forces.
        dv.addVector(1.0, crdTransf->getBasicTrialDisp(), -crdTransf->getdLdh() / L);
        dq.addMatrixVector(1.0, basicStiffness(), dv, 1.0);
        // This term holds the basic forces fixed and lets the geometry change; the one below holds
        // the geometry and lets the forces change.
        sensitivity += crdTransf->getGlobalResistingForceShapeSensitivity(basicForces(),
                                                                          loadReactions, gradIndex);
    }
    sensitivity += crdTransf->getGlobalResistingForce(dq, loads.reactions);
    if (groundLoadSensitivity.Size() == sensitivity.Size())
        sensitivity -= groundLoadSensitivity;
    return sensitivity;
}

const Matrix& DispBeamColumn::getInitialStiffSensitivity(int gradIndex) {
    // With the nodes held, a section that moves changes b by its rate times the move, and its
    // weight changes the length that it stands for.
    const RuleSensitivity d = ruleSensitivity();
    BasicMatrix dk(layout.numBasic);
    for (int i = 0; i < numSections(); ++i) {
        const Matrix& ks = sections[i]->getInitialTangent();
        if (d.locations[i] != 0)
            addInterpolationRateTerms(i, ks, lengthOf(i) * d.locations[i], dk);
        if (d.weights[i] != 0)
            interpolations[i].integrate(ks, d.weights[i] * L, dk);
        const Matrix& dks = sections[i]->getInitialTangentSensitivity(gradIndex);
        // A section without the sensitivity answers a single zero.
        if (dks.noRows() == interpolations[i].order())
            interpolations[i].integrate(dks, lengthOf(i), dk);
    }
    return crdTransf->getInitialGlobalStiffMatrix(dk);
}

void DispBeamColumn::addInterpolationRateTerms(int section, const Matrix& ks, double weight,
                                               Matrix& dk) {
    // dk += weight (bᵀ ks r + rᵀ ks b), r the rate of b, column by column
    const SectionInterpolation& b = interpolations[section];
    const SectionInterpolation& r = interpolationRate(section);
    BasicVector unit(layout.numBasic), column(layout.numBasic);
    SectionVector s(b.order());
    // Each pass applies both products to the unit vector j, which yields column j of the sum
    // without forming b or r as matrices.
    for (int j = 0; j < layout.numBasic; ++j) {
        unit.Zero();
        unit(j) = 1;
        column.Zero();
        s.addMatrixVector(0.0, ks, r.times(unit), 1.0);
        b.integrate(s, weight, column);
        s.addMatrixVector(0.0, ks, b.times(unit), 1.0);
        r.integrate(s, weight, column);
        for (int k = 0; k < layout.numBasic; ++k)
            dk(k, j) += column(k);
    }
}

int DispBeamColumn::activateParameter(int parameterID) {
    activeParameterId.activate(parameterID);
    return 0;
}

const Matrix& DispBeamColumn::getMassSensitivity(int gradIndex) {
    // The length and the transformation's dL/dh are needed below, so an unconnected element falls
    // back on Element's answer.
    if (!isConnected())
        return Element::getMassSensitivity(gradIndex);
    const bool byDensity = activeParameterId.contains(MassDensity);
    // The total mass is rho L, whose change is L drho + rho dL. For L = 4 and rho = 3, an active
    // density alone gives 4, and a coordinate with dL/dh = 0.5 gives 1.5.
    if (cMass == 0)
        return lumpedMass((byDensity ? L : 0) + rho * crdTransf->getdLdh());
    // The consistent mass is linear in its density; its change with the length is left out.
    return byDensity ? massAt(1.0) : Element::getMassSensitivity(gradIndex);
}

int DispBeamColumn::setTaggedSectionParameter(Words words, Parameter& parameter) {
    // Without a number there the optional is empty and equals no section's tag, so the answer
    // stays -1. Sections may share a tag; each match is offered the words, and the largest result
    // is returned.
    const std::optional<int> sectionTag = toInt(wordAt(words, 0));
    int result = -1;
    for (const auto& section : sections)
        if (section->getTag() == sectionTag)
            result = std::max(result, section->setParameter(wordsAfter(words, 1), parameter));
    return result;
}

BasicVector DispBeamColumn::scaledDeformationSensitivity(int gradIndex) const {
    BasicVector dv = crdTransf->getBasicTrialDisp();
    // v is scaled before the total sensitivity is added, since the factor applies to v alone. With
    // L = 10 and dL/dh = 1, the factor L d(1/L)/dh is -0.1.
    dv *= L * crdTransf->getd1overLdh();
    dv += crdTransf->getBasicDisplTotalSensitivity(gradIndex);
    return dv;
}

int DispBeamColumn::commitSensitivity(int gradIndex, int numGrads) {
    // getResistingForceSensitivity() subtracts this term, so it is cleared here before the terms
    // of another parameter are gathered.
    groundLoadSensitivity.Zero();
    const BasicVector dv = scaledDeformationSensitivity(gradIndex);
    const RuleSensitivity d = ruleSensitivity();
    for (int i = 0; i < numSections(); ++i)
        sections[i]->commitSensitivity(sectionDeformationSensitivity(i, dv, d), gradIndex,
                                       numGrads);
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

SectionVector DispBeamColumn::sectionForceSensitivity(int section, int gradIndex) {
    SectionVector ds = sections[section]->getStressResultantSensitivity(gradIndex, true);
    const SectionVector de = sectionDeformationSensitivity(
        section, scaledDeformationSensitivity(gradIndex), ruleSensitivity());
    ds.addMatrixVector(1.0, sections[section]->getSectionTangent(), de, 1.0);
    return ds;
}

int DispBeamColumn::getResponseSensitivity(int responseID, int gradIndex, Information& info) {
    if (responseID != FrameResponse::SectionForceSensitivity)
        return -1;
    const std::optional<int> section = sectionOf(info);
    return section ? info.setVector(sectionForceSensitivity(*section, gradIndex)) : -1;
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
    // On receiving, this call fills count and the keys, so count is checked before transferParts()
    // uses it.
    if (io.vector(getDbTag(), tagField(), externalNodes, count, transformationKey, ruleKey, rho,
                  cMass, rayleigh, ownState()) < 0 ||
        count > maxNumSections)
        return failedRecord(io, "data Vector");
    const int result =
        transferParts(io, transformationKey, ruleKey, count, {"crdTranf", "beamInt"});
    if (result < 0)
        return result;
    received = io.receiving();
    return reconnect(io);
}

} // namespace velmora
