/*
 * Turns the basic forces and basic stiffness that a subclass supplies into the global stiffness,
 * resisting force, mass and printed records of a two-node member. connect() has to succeed first,
 * because it sets the length L and prepares the transformation that the other methods call. Member
 * loads enter through addLoad(), which sums them into fixedEndForces and loadReactions and keeps
 * them in carriedLoads for the sensitivities; zeroLoad() empties the three together.
 * getResistingForce() hands basic forces and reactions to crdTransf, while localForcesOf()
 * combines the same two along the member's own axes.
 */
#include "element/frame/BasicSystemFrame.h"

#include "core/Error.h"
#include "core/Information.h"
#include "domain/Node.h"
#include "domain/loads/ElementalLoad.h"
#include "element/frame/LocalMatrix.h"
#include "element/frame/MemberLoad.h"

namespace velmora {

BasicSystemFrame::BasicSystemFrame(int tag, const Kind& kind, const Member& member)
    : FrameElement(tag, kind, member), fixedEndForces(layout.numBasic),
      loadReactions(layout.numReactions) {}

int BasicSystemFrame::connect() {
    if (FrameElement::connect() < 0)
        return -1;
    // The base class has just initialized the transformation with the nodes, so its state can now
    // be brought up to their present displacements.
    crdTransf->update();
    return 0;
}

void BasicSystemFrame::beginDefectReport() const {
    report(getClassType(), "::setDomain -- ");
}

// The two defects that belong to no end are sorted out first, so endWith() is asked just about a
// wrong DOF count. Its result counts from 0, the message from 1.
void BasicSystemFrame::reportDefect(Defect defect) const {
    beginDefectReport();
    if (defect == Defect::Transformation)
        report("Error initializing coordinate transformation\n");
    else if (defect == Defect::ZeroLength)
        report("Element has zero length\n");
    else
        report("Node ", endWith(defect) + 1, ": ", externalNodes(endWith(defect)),
               " has incorrect number of DOF\n");
}

int BasicSystemFrame::commitState() {
    const int result = Element::commitState();
    if (result != 0)
        report(getClassType(), "::commitState () - failed in base class");
    // The transformation commits even if the base class failed, and the sum carries both results
    // to the caller.
    return result + crdTransf->commitState();
}

const Matrix& BasicSystemFrame::getTangentStiff() const {
    // The transformation takes the forces along with the stiffness, because a geometrically
    // nonlinear one adds terms that depend on them.
    const BasicVector q = basicForces();
    return crdTransf->getGlobalStiffMatrix(basicStiffness(), q);
}

bool BasicSystemFrame::multiplyStiffnessExactly(std::span<const long double> displacements,
                                                std::span<long double> forces) const {
    // An empty vector stands in where the transformation has no use for the forces, which saves
    // computing them.
    const BasicVector q = crdTransf->multipliesWithBasicForces() ? basicForces() : BasicVector(0);
    return crdTransf->multiplyStiffnessExactly(basicStiffness(), q, displacements, forces);
}

const Matrix& BasicSystemFrame::getInitialStiff() const {
    return crdTransf->getInitialGlobalStiffMatrix(initialBasicStiffness());
}

const Vector& BasicSystemFrame::getResistingForce() const {
    return crdTransf->getGlobalResistingForce(basicForces(), loadReactions);
}

const Matrix& BasicSystemFrame::getMass() const {
    return massAt(rho);
}

const Matrix& BasicSystemFrame::massAt(double density) const {
    const double total = density * L;
    // The lumped matrix needs no rotation to global axes: its mass is the same in each translation
    // direction and it has none on the rotations.
    if (cMass == 0 || total == 0)
        return lumpedMass(total);

    Matrix& local = workMatrix();
    addLinearInertia(local, FrameLayout::axial, total);
    if (layout.inSpace())
        addLinearInertia(local, FrameLayout::twist, total * polarInertiaPerMass());
    // These are the cubic beam's consistent terms. The translation entries add up to the whole
    // mass: (156 + 54 + 54 + 156) / 420 = 1. The rotation terms carry L or L * L, so L must be the
    // length that `total` was formed with.
    for (const BendingPlane& plane : layout.planes)
        addBendingTerms(local, plane, total / 420,
                        {156, 54, 22 * L, -13 * L, 4 * L * L, -3 * L * L});
    return crdTransf->getGlobalMatrixFromLocal(local);
}

// The sums and the list describe the same loads, so they must be cleared together; otherwise
// sensitivities would be taken of loads that no longer act.
void BasicSystemFrame::zeroLoad() {
    FrameElement::zeroLoad();
    fixedEndForces.Zero();
    loadReactions.Zero();
    carriedLoads.clear();
}

int BasicSystemFrame::addLoad(ElementalLoad& load, double loadFactor) {
    const auto applied = MemberLoad::read(load, loadFactor, layout);
    // Partial loads are refused before anything is added, so a failed call leaves the sums as they
    // were.
    if (!applied || applied->shape == MemberLoad::Shape::Partial) {
        reportUnknownLoad();
        return -1;
    }
    // Loads accumulate until zeroLoad(). One that is not on the member is accepted with 0 but
    // changes nothing here.
    if (applied->isOnMember()) {
        applied->addReactions(layout, L, loadReactions);
        applied->addFixedEndForces(layout, L, fixedEndForces);
        carriedLoads.push_back({*applied, loadFactor, &load});
    }
    return 0;
}

BasicSystemFrame::LoadSensitivity BasicSystemFrame::memberLoadSensitivity(int gradIndex) const {
    LoadSensitivity d{BasicVector(layout.numBasic), BasicVector(layout.numReactions)};
    const double dL = crdTransf->getdLdh();
    for (const AppliedLoad& load : carriedLoads) {
        // A removed load has no source to read derivatives from and adds nothing.
        if (!load.source)
            continue;
        const auto dLoad =
            MemberLoad::readSensitivity(*load.source, load.factor, layout, gradIndex);
        if (!dLoad)
            continue;
        // Both the change of the load's values and the change dL of the length enter, since
        // reactions and fixed-end forces depend on the two.
        load.values.addReactionSensitivity(layout, L, *dLoad, dL, d.reactions);
        load.values.addFixedEndForceSensitivity(layout, L, *dLoad, dL, d.fixedEndForces);
    }
    return d;
}

void BasicSystemFrame::readLoadSensitivities(std::span<const AppliedLoad> loads, int gradIndex,
                                             std::vector<MemberLoad>& dLoads) const {
    dLoads.clear();
    for (const AppliedLoad& load : loads) {
        std::optional<MemberLoad> dLoad;
        if (load.source)
            dLoad = MemberLoad::readSensitivity(*load.source, load.factor, layout, gradIndex);
        // An entry is pushed even without a derivative, so dLoads[i] belongs to loads[i]. With
        // three loads of which the second was removed, the result has three entries and the middle
        // one is a default MemberLoad.
        dLoads.push_back(dLoad.value_or(MemberLoad()));
    }
}

void BasicSystemFrame::reportUnknownLoad() const {
    report(getClassType(), "::addLoad() -- load type unknown for element with tag: ", getTag(),
           "\n");
}

EndVector BasicSystemFrame::localForcesOf(const Vector& q) const {
    EndVector forces(getNumDOF());
    // Before connection there is no length to divide by, so the vector is returned as constructed.
    if (!isConnected())
        return forces;
    const int j = layout.numNodeDOF;
    forces(FrameLayout::axial) = loadReactions(FrameLayout::axial) - q(FrameLayout::axial);
    forces(j + FrameLayout::axial) = q(FrameLayout::axial);
    for (const BendingPlane& plane : layout.planes) {
        const double shear = plane.sign * (q(plane.momentI) + q(plane.momentJ)) / L;
        forces(plane.translation) = loadReactions(plane.reactionI) + shear;
        forces(j + plane.translation) = loadReactions(plane.reactionJ) - shear;
        forces(plane.rotation) = q(plane.momentI);
        forces(j + plane.rotation) = q(plane.momentJ);
    }
    if (layout.inSpace()) {
        forces(FrameLayout::twist) = -q(FrameLayout::torque);
        forces(j + FrameLayout::twist) = q(FrameLayout::torque);
    }
    return forces;
}

EndVector BasicSystemFrame::localForces() const {
    // The test in localForcesOf() would come too late here, because its argument basicForces() is
    // evaluated before the call.
    return isConnected() ? localForcesOf(basicForces()) : EndVector(getNumDOF());
}

int BasicSystemFrame::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case FrameResponse::BasicForce: return info.setVector(basicForces());
    case FrameResponse::BasicStiffness: return info.setMatrix(basicStiffness());
    // Deformations come straight from the transformation, so they are those of its last update.
    case FrameResponse::BasicDeformation: return info.setVector(crdTransf->getBasicTrialDisp());
    default: return FrameElement::getResponse(responseID, info);
    }
}

void BasicSystemFrame::printValues(VLM_Stream& out, std::span<const double> values) {
    for (double value : values)
        out << " " << value;
}

void BasicSystemFrame::printConnectivity(VLM_Stream& out, int firstSectionTag,
                                         int lastSectionTag) const {
    out << "EL_BEAM\t" << getTag() << "\t" << firstSectionTag << "\t" << lastSectionTag << "\t"
        << externalNodes(0) << "\t" << externalNodes(1) << "\t0\t0.0000000\n";
}

void BasicSystemFrame::printForceRecords(VLM_Stream& out, int flag, const Vector& forces) const {
    const auto printBothEnds = [&](const char* name, int firstDOF) {
        for (int end : {0, 1}) {
            // Three consecutive components are read from `first`, which needs the six DOFs per
            // node of a space member.
            const int first = end * layout.numNodeDOF + firstDOF;
            const char* separator = end == 0 ? "\t" : " ";
            // The third column turns the negative flag into a count from 1: flag -2 prints 1, flag
            // -3 prints 2.
            out << name << "\t" << getTag() << "\t" << -(flag + 1) << "\t" << end << "\t"
                << forces(first) << separator << forces(first + 1) << separator << forces(first + 2)
                << "\n";
        }
    };
    printBothEnds("FORCE", FrameLayout::axial);
    printBothEnds("MOMENT", FrameLayout::twist);
}

void BasicSystemFrame::printPostProcessorBlock(VLM_Stream& out, const char* title,
                                               const Vector& forces) const {
    out << title << "\n";
    if (layout.inSpace()) {
        Vector axes[] = {Vector(3), Vector(3), Vector(3)};
        crdTransf->getLocalAxes(axes[0], axes[1], axes[2]);
        out << "#LocalAxis";
        for (const Vector& axis : axes)
            printValues(out, axis);
        out << "\n";
    }
    for (const Node* end : getNodePtrs()) {
        out << "#NODE";
        // Only as many coordinates as the layout has dimensions are printed, whereas the
        // displacements appear in full.
        printValues(out, std::span(end->getCrds()).first(layout.dimension));
        printValues(out, end->getDisp());
        out << "\n";
    }
    for (int first : {0, layout.numNodeDOF}) {
        out << "#END_FORCES";
        printValues(out, std::span(forces).subspan(first, layout.numNodeDOF));
        out << "\n";
    }
}

void BasicSystemFrame::printTransformationAndMass(VLM_Stream& out) const {
    // Tag 0 is printed when the element holds no transformation, so printing works before one is
    // set.
    out << "\tCoordTransf: " << (crdTransf ? crdTransf->getTag() : 0) << "\n";
    out << "\tmass density:  " << rho << ", cMass: " << cMass << "\n";
}

void BasicSystemFrame::printEndForces(VLM_Stream& out, const Vector& forces,
                                      const char* spaceLabels) const {
    for (int end : {0, 1}) {
        const auto own = std::span(forces).subspan(end * layout.numNodeDOF, layout.numNodeDOF);
        out << "\tEnd " << end + 1 << " Forces (" << (layout.inSpace() ? spaceLabels : "P V M")
            << "):";
        // The values are reordered to match the default labels P Mz Vy My Vz T. Other
        // `spaceLabels` change the heading, not this order, so they must name the same sequence.
        if (layout.inSpace())
            printValues(out, std::array{own[0], own[5], own[1], own[4], own[2], own[3]});
        else
            printValues(out, own);
        out << "\n";
    }
}

} // namespace velmora
