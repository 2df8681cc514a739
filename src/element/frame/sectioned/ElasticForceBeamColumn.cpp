/*
 * Computes a beam-column whose basic stiffness kb is the inverse of a flexibility integrated from
 * the sections' initial flexibilities. Connecting the element or changing a part forms kb and v0,
 * the deformations due to member loads; addLoad then adds to v0 and zeroLoad clears it. The basic
 * forces kb·(v - v0) follow directly, without iteration, and update() hands the sections the
 * matching deformations. The load list and v0 must change together, since v0 is rebuilt from that
 * list.
 */
#include "element/frame/sectioned/ElasticForceBeamColumn.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/loads/ElementalLoad.h"

namespace velmora {

// Only the nodes and the density of the member are passed on, so a request for a consistent mass
// is dropped here.
ElasticForceBeamColumn::ElasticForceBeamColumn(int tag, const Kind& kind, const Member& member,
                                               const Parts& parts)
    : SectionedFrame(tag, kind, {member.nodes, member.rho}, parts), kb(layout.numBasic),
      v0(layout.numBasic) {
    if (numSections() > maxNumSections)
        fatalError("Error: ", getClassType(), "::", getClassType(), ": numSections ", numSections(),
                   " exceeds max allowed, ", maxNumSections, "\n");
    copyTransformation(parts.transformation,
                       "Error: ", ": could not create copy of coordinate transformation object\n");
}

SectionInterpolation::Coefficients ElasticForceBeamColumn::coefficientsAt(double xi) const {
    return {.uniform = 1, .atI = xi - 1, .atJ = xi, .shear = 1 / L};
}

int ElasticForceBeamColumn::connect() {
    if (SectionedFrame::connect() < 0)
        return -1;
    // This must follow the base class's connection, because the integration uses the member length
    // L.
    formStiffness();
    return 0;
}

void ElasticForceBeamColumn::partChanged() {
    // The sections are located first, since the flexibility and v0 are integrated at those places.
    locateSections();
    formStiffness();
}

void ElasticForceBeamColumn::formStiffness() {
    // A flexibility that cannot be inverted leaves kb at zero, so the basic forces are zero too,
    // and update() fails until a later call forms kb successfully.
    singular = flexibility().Invert(kb) < 0;
    if (singular)
        kb.Zero();
    // addLoadDeformations only adds, so v0 starts from zero here; otherwise the loads already
    // applied would count twice after a change of part.
    v0.Zero();
    for (const AppliedLoad& load : memberLoads)
        addLoadDeformations(load);
}

/// v0 = Σ length·bᵀ·fs_init·s_p, and what the rule adds between its sections.
void ElasticForceBeamColumn::addLoadDeformations(const AppliedLoad& load) {
    if (load.source)
        addRuleLoadDeformations(*load.source, load.factor, v0);
    for (int i = 0; i < numSections(); ++i) {
        const SectionInterpolation& b = interpolations[i];
        SectionVector forces(b.order());
        // Each entry is the force that matches the section's own code at k, so sections with
        // different sets or orders of forces can share one member.
        for (int k = 0; k < b.order(); ++k)
            forces(k) = load.values.sectionForce(layout, L, b.code(k), locations[i]);
        SectionVector elastic(b.order());
        elastic.addMatrixVector(0.0, sections[i]->getInitialFlexibility(), forces, 1.0);
        b.integrate(elastic, lengthOf(i), v0);
    }
}

BasicVector ElasticForceBeamColumn::basicForces() const {
    // v0 is taken from a copy of the trial deformations. A member held at v = 0 thus has q =
    // -kb·v0, its fixed-end forces.
    BasicVector v = crdTransf->getBasicTrialDisp();
    v -= v0;
    BasicVector q(layout.numBasic);
    q.addMatrixVector(0.0, kb, v, 1.0);
    return q;
}

int ElasticForceBeamColumn::update() {
    // The transformation goes first, because basicForces() reads its trial deformations.
    if (const int result = crdTransf->update(); result < 0)
        return result;
    if (singular)
        return fail(-1, getClassType(), "::update() -- could not invert flexibility\n");
    const BasicVector q = basicForces();
    int sum = 0;
    for (int i = 0; i < numSections(); ++i) {
        // Statics gives the section forces: the end forces interpolated to the section, plus those
        // of the member loads there. The initial flexibility turns them into deformations. A
        // section that reports a failure does not stop the rest from being set, as the results are
        // summed.
        SectionVector forces = interpolations[i].times(q);
        if (!memberLoads.empty())
            forces += memberLoadForces(memberLoads, i);
        SectionVector deformations(forces.Size());
        deformations.addMatrixVector(0.0, sections[i]->getInitialFlexibility(), forces, 1.0);
        sum += sections[i]->setTrialSectionDeformation(deformations);
    }
    return sum;
}

int ElasticForceBeamColumn::plasticDeformations(Vector& plastic) const {
    // On entry the vector must hold the total deformations v. The elastic part f·q and v0 are then
    // taken off: with v = 0.010 and v0 = 0.002, f·q is 0.008 and the remainder is zero, as
    // expected of a linear member.
    plastic.addMatrixVector(1.0, flexibility(), basicForces(), -1.0);
    plastic -= v0;
    return 0;
}

void ElasticForceBeamColumn::zeroLoad() {
    SectionedFrame::zeroLoad();
    // The list and v0 are emptied together; kb stays, as it does not depend on loads.
    memberLoads.clear();
    v0.Zero();
}

int ElasticForceBeamColumn::addLoad(ElementalLoad& load, double loadFactor) {
    const auto applied = MemberLoad::read(load, loadFactor, layout);
    // Partial loads are refused along with unreadable ones, before anything is stored.
    if (!applied || applied->shape == MemberLoad::Shape::Partial) {
        report(getClassType(), "::addLoad -- load type unknown for element with tag: ", getTag(),
               "\n");
        return -1;
    }
    if (!applied->isOnMember())
        return 0;
    // The entry keeps the load's address, not a copy of the load, so the load must outlive it.
    // Adding the same load twice counts it twice.
    memberLoads.push_back({*applied, loadFactor, &load});
    applied->addReactions(layout, L, loadReactions);
    addLoadDeformations(memberLoads.back());
    return 0;
}

/// v0 = Σ length·bᵀ·fs·sp, sp the sections' forces of the member loads, so that at fixed v
/// dq = -kb·dv0, dv0 = Σ length·bᵀ·fs·dsp.
const Vector& ElasticForceBeamColumn::getResistingForceSensitivity(int gradIndex) {
    Vector& sensitivity = workVector();
    if (!isConnected() || singular || memberLoads.empty())
        return sensitivity;
    readLoadSensitivities(memberLoads, gradIndex, loadSensitivities);
    BasicVector dp0(layout.numReactions);
    // Entry n of the sensitivities belongs to entry n of the member loads, so the two lists must
    // keep the same order.
    for (std::size_t n = 0; n < memberLoads.size(); ++n)
        memberLoads[n].values.addReactionSensitivity(layout, L, loadSensitivities[n], 0.0, dp0);
    BasicVector dv0(layout.numBasic);
    for (int i = 0; i < numSections(); ++i) {
        const SectionVector dsp =
            memberLoadForceSensitivity(memberLoads, loadSensitivities, i, 0.0, 0.0);
        SectionVector de(dsp.Size());
        de.addMatrixVector(0.0, sections[i]->getInitialFlexibility(), dsp, 1.0);
        interpolations[i].integrate(de, lengthOf(i), dv0);
    }
    // The minus sign comes from q = kb·(v - v0) at fixed v: in one component, kb = 200 and dv0 =
    // 0.01 give dq = -2. The reactions' change dp0 joins it in the turn to global axes.
    BasicVector dq(layout.numBasic);
    dq.addMatrixVector(0.0, kb, dv0, -1.0);
    sensitivity += crdTransf->getGlobalResistingForce(dq, dp0);
    return sensitivity;
}

int ElasticForceBeamColumn::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    return drawUntaggedAxis(renderer, displayMode, fact);
}

int ElasticForceBeamColumn::transfer(Transfer& io) {
    // Sending and receiving both fail with -1; the direction only selects the method name in the
    // message.
    return fail(-1, getClassType(), io.pick("::sendSelf()", "::recvSelf()"),
                " - an elastic force-based beam-column has no record\n");
}

void ElasticForceBeamColumn::printHingeBlock(VLM_Stream& out, const char* title) const {
    // The vector starts as the total trial deformations, which plasticDeformations() expects and
    // reduces in place.
    BasicVector plastic = crdTransf->getBasicTrialDisp();
    plasticDeformations(plastic);
    printHingeRotations(out, title, localForces(), plastic);
}

// In the plane

std::span<const FrameResponse> ElasticForceBeamColumn2d::responses() const {
    static const std::vector<FrameResponse> rows = FrameResponse::forceBasedInPlane({
        {FrameResponse::IntegrationPoints, {"integrationPoints"}},
        {FrameResponse::IntegrationWeights, {"integrationWeights"}},
        {FrameResponse::BasicStiffness, {"basicStiffness"}},
    });
    return rows;
}

void ElasticForceBeamColumn2d::Print(VLM_Stream& out, int flag) {
    // The hinge block needs trial deformations, so an unconnected element asked for flag 2 gets
    // the ordinary heading and end forces.
    if (flag == 2 && isConnected()) {
        printHingeBlock(out, "#ElasticForceBeamColumn2D");
        return;
    }
    printHeading(out, flag);
    if (crdTransf)
        crdTransf->Print(out, flag);
    printEndForces(out, localForces());
    if (flag == 1)
        printSections(out, "\numSections ");
}

// In space

ElasticForceBeamColumn3d::ElasticForceBeamColumn3d(int tag, const Member& member,
                                                   const Parts& parts)
    : ElasticForceBeamColumn(tag, kind, member, parts) {
    // One section with a torsion code is enough. The flag must be settled before connect(), where
    // it enters the flexibility that is inverted into kb.
    hasTorsion = std::any_of(sections.begin(), sections.end(), [](const auto& section) {
        return section->getType().getLocation(SectionCode::T) >= 0;
    });
    if (!hasTorsion)
        report("ElasticForceBeamColumn3d::ElasticForceBeamColumn3d -- no torsion detected in ",
               "sections, continuing with element torsional stiffness GJ/L = ",
               defaultTorsionalStiffness);
}

std::span<const FrameResponse> ElasticForceBeamColumn3d::responses() const {
    static const FrameResponse rows[] = {
        FrameResponse::globalForce(spaceFrame),
        FrameResponse::localForce(spaceFrame),
        FrameResponse::basicForce({"N", "Mz_1", "Mz_2", "My_1", "My_2", "T"}),
        FrameResponse::basicDeformation(
            {"eps", "thetaZ_1", "thetaZ_2", "thetaY_1", "thetaY_2", "thetaX"}),
        FrameResponse::plasticDeformation(
            {"epsP", "thetaZP_1", "thetaZP_2", "thetaYP_1", "thetaYP_2", "thetaXP"}),
        {FrameResponse::InflectionPoint, {"inflectionPoint"}},
        {FrameResponse::TangentDrift, {"tangentDrift"}},
        {FrameResponse::IntegrationPoints, {"integrationPoints"}},
        {FrameResponse::IntegrationWeights, {"integrationWeights"}},
    };
    return rows;
}

/// Either word is found anywhere in the first.
std::optional<SectionedFrame::SectionChoice>
ElasticForceBeamColumn3d::sectionChoiceOf(std::string_view word) const {
    // The longer word is tested first, because "sectionX" also contains "section" and would
    // otherwise be taken as a choice by number.
    if (mentions(word, "sectionX"))
        return SectionChoice::ByPlace;
    if (mentions(word, "section"))
        return SectionChoice::ByNumber;
    return std::nullopt;
}

void ElasticForceBeamColumn3d::Print(VLM_Stream& out, int flag) {
    // The hinge block is passed as a callable, so its plastic deformations are computed only if
    // printInSpace() calls for it, while the local forces are computed at each print.
    printInSpace(out, flag, localForces(), [&] { printHingeBlock(out, "#ForceBeamColumn3D"); });
}

} // namespace velmora
