/*
 * Differentiates the state of the plane force-based element by a parameter and commits the
 * gradients found. The derivatives of the geometry, the interpolations and the loads are gathered
 * first; from them follow the gradients of section forces, then of section deformations, and by
 * compatibility those of the basic forces. A memo carries the section answers and the basic result
 * from getResistingForceSensitivity to commitSensitivity, as long as neither the gradient nor
 * sectionRevision changes. Printing, parameters, the table of responses and the transfer of the
 * record are here too.
 */
#include "element/frame/sectioned/ForceBeamColumn2d.h"

#include "core/channel/Transfer.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/parameter/Parameter.h"

namespace velmora {

void ForceBeamColumn2d::zeroLoad() {
    ForceBeamColumn::zeroLoad();
    // The inertia terms gathered by addInertiaLoadSensitivityToUnbalance belong to the loads and
    // go with them.
    loadSensitivity.Zero();
}

void ForceBeamColumn2d::reportUnknownLoad() const {
    report("ForceBeamColumn2d::addLoad -- load type unknown for element with tag: ", getTag(),
           "\n");
}

std::span<const FrameResponse> ForceBeamColumn2d::responses() const {
    // Built on the first call and shared by all elements of the class, so the returned span stays
    // valid.
    static const FrameResponse rows[] = {
        FrameResponse::globalForce(planeFrame),
        FrameResponse::localForce(planeFrame),
        FrameResponse::basicForce({"N", "M_1", "M_2"}),
        {FrameResponse::BasicStiffness, {"basicStiffness"}, {"N", "M1", "M2"}},
        FrameResponse::basicDeformation({"eps", "theta_1", "theta_2"}),
        FrameResponse::plasticDeformation({"epsP", "thetaP_1", "thetaP_2"}),
        {FrameResponse::InflectionPoint, {"inflectionPoint"}, {"inflectionPoint"}},
        {FrameResponse::TangentDrift, {"tangentDrift"}},
        {FrameResponse::Unanswered, {"dvpdh", "dqdh"}},
        {FrameResponse::IntegrationPoints, {"integrationPoints"}},
        {FrameResponse::IntegrationWeights, {"integrationWeights"}},
        {FrameResponse::RayleighForce,
         {"RayleighForces", "rayleighForces", "dampingForces"},
         FrameResponse::globalForce(planeFrame).labels},
    };
    return rows;
}

int ForceBeamColumn2d::setParameter(Words words, Parameter& parameter) {
    if (wordAt(words, 0) == "rho")
        return parameter.addObject(MassDensity, *this, rho);
    return ForceBeamColumn::setParameter(words, parameter);
}

int ForceBeamColumn2d::activateParameter(int parameterID) {
    // Only remembered here; totalMassSensitivity later asks whether the mass density is the active
    // parameter.
    activeParameterId.activate(parameterID);
    return 0;
}

double ForceBeamColumn2d::totalMassSensitivity() const {
    if (!hasMass())
        return 0;
    // The product rule on rho * L. With rho = 2 and L = 5, an active density and a fixed length
    // give 5; another parameter that changes the length at a rate of 0.1 gives 0.2.
    return (activeParameterId.contains(MassDensity) ? L : 0) + rho * crdTransf->getdLdh();
}

const Matrix& ForceBeamColumn2d::getMassSensitivity(int) {
    return lumpedMass(totalMassSensitivity());
}

int ForceBeamColumn2d::addInertiaLoadSensitivityToUnbalance(const Vector& accel, bool useMass) {
    // The two choices are the two terms of the product rule for mass times acceleration: the mass
    // itself, or its gradient. Repeated calls add up in loadSensitivity.
    if (hasMass())
        subtractInertiaLoad(loadSensitivity, lumpedMass(useMass ? rho * L : totalMassSensitivity()),
                            accel);
    return 0;
}

const ForceBeamColumn2d::Gradient& ForceBeamColumn2d::gradient(int gradIndex) const {
    // Filled in place, so that its vectors keep their room from one gradient to the next.
    Gradient& d = gradientWork;
    d.index = gradIndex;
    d.L = crdTransf->getdLdh();
    d.inverseL = crdTransf->getd1overLdh();
    d.locations.assign(sections.size(), 0.0);
    d.lengths.assign(sections.size(), 0.0);
    d.interpolations.resize(sections.size());
    rule->getSectionLocationsSensitivity(L, d.L, d.locations);
    rule->getSectionWeightsSensitivity(L, d.L, d.lengths);
    for (int i = 0; i < numSections(); ++i) {
        // The rule gives the gradient of the weight, a fraction of L; this turns it into that of
        // the length. With a weight of 0.5 changing by 0.02, and L = 4 changing by 0.1, it is 0.08
        // + 0.05 = 0.13.
        d.lengths[i] = d.lengths[i] * L + weights[i] * d.L;
    }
    for (int i = 0; i < numSections(); ++i) {
        const SectionInterpolation::Coefficients coefficients = coefficientSensitivity(d, i);
        // An interpolation that already fits the section and the coefficients is kept, which
        // spares forming it for every call.
        if (!d.interpolations[i].isSetFor(*sections[i], coefficients))
            d.interpolations[i].set(layout, *sections[i], coefficients);
    }
    readLoadSensitivities(memberLoads, gradIndex, d.loads);
    return d;
}

SectionInterpolation::Coefficients ForceBeamColumn2d::coefficientSensitivity(const Gradient& d,
                                                                             int section) const {
    // Both xi - 1 and xi change at the rate of xi, hence the same value twice. The uniform
    // coefficient is constant and is left out.
    return {.atI = d.locations[section], .atJ = d.locations[section], .shear = d.inverseL};
}

SectionVector ForceBeamColumn2d::sectionForceSensitivity(const Gradient& d, int section,
                                                         const Vector& dq) {
    const SectionInterpolation& b = interpolations[section];
    // The section forces are the interpolation times the basic forces plus the share of the member
    // loads. This is the term with the changed basic forces; the next two add the changed
    // interpolation and the changed loads.
    SectionVector ds = b.times(dq);
    if (!d.interpolations[section].isZero())
        ds += d.interpolations[section].times(current().q);
    if (!memberLoads.empty())
        ds += memberLoadForceSensitivity(memberLoads, d.loads, section, d.L, d.locations[section]);
    return ds;
}

ForceBeamColumn2d::GradientMemo& ForceBeamColumn2d::memoFor(int gradIndex) {
    // Room for one gradient only: another index, or sections that may have moved, discards
    // everything held.
    if (memo.gradIndex != gradIndex || memo.revision != sectionRevision) {
        memo.gradIndex = gradIndex;
        memo.revision = sectionRevision;
        memo.fixedDeformationForces.assign(sections.size(), std::nullopt);
        memo.basic.reset();
    }
    return memo;
}

SectionVector ForceBeamColumn2d::sectionDeformationSensitivity(const Gradient& d, int section,
                                                               const Vector& dq) {
    SectionVector ds = sectionForceSensitivity(d, section, dq);
    std::optional<SectionVector>& fixed = memoFor(d.index).fixedDeformationForces[section];
    // The answer of the section does not depend on dq, so it is asked once and serves both the
    // basic forces and the commit.
    if (!fixed)
        fixed.emplace(sections[section]->getStressResultantSensitivity(d.index, true));
    // What the section would resist at fixed deformations is no cause of deformation; only the
    // rest goes through the flexibility.
    ds -= *fixed;
    // The state holds the flexibility of the section at its deformations.
    const int order = ds.Size();
    const double* flexibility = current().fs.data() + offsets[section].matrix;
    SectionVector de(order);
    for (int k = 0; k < order; ++k)
        for (int j = 0; j < order; ++j)
            de(j) += flexibility[k * order + j] * ds(k);
    return de;
}

/// The compatibility v = Σ length·bᵀ·e is differentiated with the basic forces held fixed; what
/// that leaves of `dv`, the basic forces must give.
BasicVector ForceBeamColumn2d::computeBasicForceSensitivity(const Gradient& d, const Vector& dv) {
    const State& state = current();
    // Stays zero throughout the loop, which is how the basic forces are held fixed, and is filled
    // only at the end.
    BasicVector dq(layout.numBasic);
    BasicVector rest = dv;
    for (int i = 0; i < numSections(); ++i) {
        interpolations[i].integrate(sectionDeformationSensitivity(d, i, dq), -lengthOf(i), rest);
        // Where the parameter moves the section or changes its length.
        if (d.lengths[i] == 0 && d.interpolations[i].isZero())
            continue;
        const std::span<const double> deformations = deformationsOf(state, i);
        SectionVector e(static_cast<int>(deformations.size()));
        std::copy(deformations.begin(), deformations.end(), e.begin());
        // The deformations themselves are unchanged in these two terms: the first takes the change
        // of the length, the second that of the interpolation.
        interpolations[i].integrate(e, -d.lengths[i], rest);
        d.interpolations[i].integrate(e, -lengthOf(i), rest);
    }
    BasicMatrix dInterior(layout.numBasic);
    if (rule->addInteriorFlexibilitySensitivity(L, dInterior, d.L) < 0)
        rest.addMatrixVector(1.0, dInterior, state.q, -1.0);
    // The basic stiffness turns the remaining deformation into forces: for a single entry, a
    // stiffness of 200 and a rest of 0.001 give 0.2.
    dq.addMatrixVector(0.0, state.kb, rest, 1.0);
    return dq;
}

/// Through the sections' flexibilities alone.
BasicMatrix ForceBeamColumn2d::getInitialFlexibilitySensitivity(const Gradient& d) {
    BasicMatrix dfe(layout.numBasic);
    rule->addInteriorFlexibilitySensitivity(L, dfe, d.L);
    for (int i = 0; i < numSections(); ++i)
        interpolations[i].integrate(sections[i]->getInitialFlexibilitySensitivity(d.index),
                                    lengthOf(i), dfe);
    return dfe;
}

const Vector& ForceBeamColumn2d::getResistingForceSensitivity(int gradIndex) {
    const Gradient& d = gradient(gradIndex);
    BasicVector dp0(layout.numReactions);
    // The gradients in d.loads are matched to the member loads by position.
    for (std::size_t n = 0; n < memberLoads.size(); ++n)
        memberLoads[n].values.addReactionSensitivity(layout, L, d.loads[n], d.L, dp0);

    // The nodal displacements are held fixed here, so the basic deformations change only if the
    // parameter moves the shape of the element; otherwise this stays zero.
    BasicVector dv(layout.numBasic);
    Vector& sensitivity = workVector();
    if (crdTransf->isShapeSensitivity()) {
        dv = crdTransf->getBasicTrialDispShapeSensitivity();
        sensitivity += crdTransf->getGlobalResistingForceShapeSensitivity(current().q,
                                                                          loadReactions, gradIndex);
    }
    const BasicVector dq = computeBasicForceSensitivity(d, dv);
    // Kept as a pair, because commitSensitivity needs to know for which basic deformations these
    // forces were formed.
    memoFor(gradIndex).basic.emplace(dv, dq);
    sensitivity += crdTransf->getGlobalResistingForce(dq, dp0);
    sensitivity -= loadSensitivity;
    return sensitivity;
}

const ForceBeamColumn2d::CommittedGradient*
ForceBeamColumn2d::committedGradient(int gradIndex) const {
    // Null stands for an index that is out of range or was never committed. A pointer that is
    // returned refers into the vector, and a later commit of a higher index may move it.
    if (gradIndex < 0 || gradIndex >= static_cast<int>(committedGradients.size()) ||
        !committedGradients[gradIndex])
        return nullptr;
    return &*committedGradients[gradIndex];
}

int ForceBeamColumn2d::getResponseSensitivity(int responseID, int gradIndex, Information& info) {
    const Gradient& d = gradient(gradIndex);
    const BasicVector dv = crdTransf->getBasicDisplTotalSensitivity(gradIndex);
    const CommittedGradient* formed = committedGradient(gradIndex);
    // A committed gradient comes first, because its commit changed what the sections answer, and
    // forming it again would start from those new answers.
    const BasicVector dq = formed ? formed->basicForces : computeBasicForceSensitivity(d, dv);
    switch (responseID) {
    case FrameResponse::BasicDeformation: return info.setVector(dv);
    case FrameResponse::BasicForce: return info.setVector(dq);
    case FrameResponse::PlasticDeformation:
        // The product rule on v - f * q, with f the initial flexibility. For single entries dv =
        // 0.01, f = 0.002, dq = 3, df = 0.0001 and q = 10, this is 0.01 - 0.006 - 0.001 = 0.003.
        return info.setVector(dv - getInitialFlexibility() * dq -
                              getInitialFlexibilitySensitivity(d) * current().q);
    case FrameResponse::SectionForceSensitivity: {
        const std::optional<int> section = sectionOf(info);
        if (!section)
            return -1;
        return info.setVector(formed ? formed->sectionForces[*section]
                                     : sectionForceSensitivity(d, *section, dq));
    }
    default: return -1;
    }
}

int ForceBeamColumn2d::commitSensitivity(int gradIndex, int numGrads) {
    loadSensitivity.Zero();
    const Gradient& d = gradient(gradIndex);
    const BasicVector dv = crdTransf->getBasicDisplTotalSensitivity(gradIndex);
    BasicVector dq(layout.numBasic);
    // The memo counts only if getResistingForceSensitivity filled it for this gradient and the
    // sections have not moved since; otherwise the forces are formed from the start.
    if (const GradientMemo& formed = memoFor(gradIndex); formed.basic) {
        // The basic forces follow the basic deformations through the tangent.
        const auto& [formedDv, formedDq] = *formed.basic;
        BasicVector change = dv;
        change -= formedDv;
        dq = formedDq;
        // Corrects the kept forces for the displacement gradient found since. With 3 formed at dv
        // = 0, a stiffness of 100 and dv = 0.002, the result is 3.2.
        dq.addMatrixVector(1.0, current().kb, change, 1.0);
    } else {
        dq = computeBasicForceSensitivity(d, dv);
    }
    // Statics gives the section forces from the basic forces, before the sections move on.
    CommittedGradient found{dq, {}};
    found.sectionForces.reserve(sections.size());
    // A loop of its own, so that the section forces are complete before any section commits.
    for (int i = 0; i < numSections(); ++i)
        found.sectionForces.push_back(sectionForceSensitivity(d, i, dq));
    int sum = 0;
    for (int i = 0; i < numSections(); ++i)
        sum += sections[i]->commitSensitivity(sectionDeformationSensitivity(d, i, dq), gradIndex,
                                              numGrads);
    // With a negative index the sections still commit, but nothing is kept for later responses.
    if (gradIndex >= 0) {
        if (gradIndex >= static_cast<int>(committedGradients.size()))
            committedGradients.resize(gradIndex + 1);
        committedGradients[gradIndex] = std::move(found);
    }
    // The committed gradient changes what the sections answer for it.
    memo.gradIndex = -1;
    return sum;
}

int ForceBeamColumn2d::revertToStart() {
    // The gradients describe a history that the return to the start erases, and
    // getResponseSensitivity would otherwise still prefer them.
    committedGradients.clear();
    return ForceBeamColumn::revertToStart();
}

void ForceBeamColumn2d::Print(VLM_Stream& out, int flag) {
    printAs(out, flag, "#ForceBeamColumn2D", "\nElement: ");
}

void ForceBeamColumn2d::printAs(VLM_Stream& out, int flag, const char* hingeTitle,
                                const char* opening) {
    // Flag 2 replaces the whole listing, but only for a connected element; an unconnected one
    // falls through to the ordinary print.
    if (flag == 2 && isConnected()) {
        printHingeBlock(out, hingeTitle);
        return;
    }
    printHeading(out, flag, opening);
    printEndForces(out, localForcesOf(committed.q));
    if (flag == 1)
        printSections(out, "\nSection ");
}

int ForceBeamColumn2d::transfer(Transfer& io) {
    MemberKey transformationKey = io.keyOf(crdTransf);
    MemberKey ruleKey = io.keyOf(rule);
    int count = numSections();
    // A copy travels in place of the status itself: what a receiver ends up with depends also on
    // the stiffness, which arrives later.
    int recordedStatus = static_cast<int>(status);
    // One call serves both directions: when receiving, it fills these variables, and the order of
    // its arguments is the layout of the record.
    if (io.id(getDbTag(), tagField(), externalNodes, count, iteration.maxIters, recordedStatus,
              transformationKey, ruleKey, Unused{}) < 0)
        return failedRecord(io, "ID data");
    return transferPartsAndState(io, transformationKey, ruleKey, count, recordedStatus,
                                 {"crdTrans", "beamIntegr", "recvSelf"});
}

} // namespace velmora
