/*
 * Runs penalty contact between two nodes across a plane or a cylinder, with an initial gap and an
 * impact law in one variant. At each trial update() takes frame and gap from the subclass's
 * checkContact() and the normal force from normalTrial(), and hands them to addContact(), which
 * stores what the base class turns into forces and stiffness. Histories are read from the
 * committed state and written to the trial state, so repeated trials of one step do not add up.
 */
#include "element/contact/NodeContact.h"

#include "core/Information.h"
#include "core/channel/RefusedTransfer.h"
#include "core/channel/Transfer.h"
#include "domain/response/ElementOutput.h"
#include "element/NodePair.h"
#include "element/RecordFailure.h"

namespace velmora {

int NodeContact::connect() {
    const NodePair ends{node(0), node(1)};
    if (!ends.haveEqualDOF())
        return fail(-1, "WARNING ", name(), "::setDomain(): nodes ", externalNodes(0), " and ",
                    externalNodes(1), "have differing dof at ends for ", name(), " ", getTag(),
                    "\n");
    if (ends.areApart())
        report("WARNING ", name(), "::setDomain(): Element ", getTag(),
               " has L= ", ends.chord().norm(), ", which is greater than the tolerance\n");
    if (nodesHaveDOF(dimension))
        return 0;

    const int count = node(0).getNumberDOF();
    report("WARNING ", name(), "::setDomain cannot handle ", count);
    return dimension == 2 ? fail(-1, "dofs at nodes in ", count, " d problem\n")
                          : fail(-1, "dofs at nodes, can only handle 3\n");
}

NodeContact::Surface NodeContact::plane(const Vec3& outward, const std::array<Vec3, 2>& tangents,
                                        const Vec3& separation) {
    // The gap grows as the first node moves against `outward`, hence the reversed normal. With
    // outward (0, 1, 0) and separation (0, -0.01, 0) the gap is 0.01, a penetration.
    return {{-1 * outward, tangents}, 0 - outward.dot(separation)};
}

int NodeContact::update() {
    // Cleared before the surface is sought, so that a failed update leaves no forces of the
    // previous trial behind.
    clearContacts();
    const Vec3 displacement =
        Vec3::leading(node(0).getTrialDisp()) - Vec3::leading(node(1).getTrialDisp());
    const auto surface = checkContact(displacement - NodePair{node(0), node(1)}.chord());
    if (!surface)
        return fail(-1, "WARNING ", name(), "::update() - node ", externalNodes(1), " of element ",
                    getTag(), " lies on the axis of the contact surface\n");

    const auto& [frame, gap] = *surface;
    const Vec3 tangentialDisp{frame.tangents[0].dot(displacement),
                              frame.tangents[1].dot(displacement)};
    ContactPoint point(dimension);
    point.addNode(0, 1);
    // The second node's DOFs start at `dimension`, since connect() admits only nodes with that
    // many. The opposite sign makes the forces on the pair balance.
    point.addNode(dimension, -1);
    const NormalResponse normal = normalTrial(gap);
    trial = gap >= 0 ? addContact(point, frame, gap, normal, tangentialDisp, committed.stickPoint)
                     : openState(gap, tangentialDisp);
    return 0;
}

int NodeContact::commitState() {
    committed = trial;
    return 0;
}

int NodeContact::revertToLastCommit() {
    trial = committed;
    return 0;
}

int NodeContact::revertToStart() {
    trial = committed = {};
    return 0;
}

void NodeContact::Print(VLM_Stream& out, int flag) {
    if (flag == 0)
        out << "Element: " << getTag() << " type: " << name() << "  iNode: " << externalNodes(0)
            << " jNode: " << externalNodes(1) << "\n";
    else if (flag == 1)
        out << getTag() << (dimension == 2 ? "  " : "\n");
}

template <class... Fields>
int NodeContact::transferRecords(Transfer& io, Fields&&... fields) {
    const RecordFailure failure{io, name(), getTag()};
    // The fields are passed by reference and one call serves both directions, so their order is
    // the layout of the record and must be the same for sender and receiver.
    if (io.vector(getDbTag(), tagField(), fields...) < 0)
        return failure.vector();
    return io.id(getDbTag(), externalNodes) < 0 ? failure.beforeTag("ID") : 0;
}

ZeroLengthContact2D::ZeroLengthContact2D(int tag, std::array<int, 2> nodes,
                                         const Friction& friction, const Vec3& outward)
    : NodeContact(tag, classTag, 2, nodes, friction), normal(outward / outward.norm()) {
    // std::isnormal turns away zero, subnormal, infinite and NaN lengths; the division in the
    // initializer list has already run by then.
    if (!std::isnormal(outward.norm()))
        fatalError("WARNING ZeroLengthContact2D: element ", tag, " has an invalid normal\n");
}

std::optional<NodeContact::Surface>
ZeroLengthContact2D::checkContact(const Vec3& separation) const {
    // The tangent is the normal turned clockwise: (0, 1) gives (1, 0). The zero second tangent
    // keeps the second component of the stick point at zero, so transfer() records just the first.
    return plane(normal, {Vec3{normal[1], -normal[0]}, Vec3{}}, separation);
}

int ZeroLengthContact2D::transfer(Transfer& io) {
    return transferRecords(io, friction.Kn, friction.Kt, friction.fs, normal[0], normal[1],
                           committed.stickPoint[0]);
}

ZeroLengthContact3D::ZeroLengthContact3D(int tag, std::array<int, 2> nodes,
                                         const Friction& friction, int direction,
                                         const Vec3& origin)
    : NodeContact(tag, classTag, 3, nodes, friction), direction(direction), origin(origin) {
    if (!hasValidDirection())
        fatalError("WARNING ZeroLengthContact3D:incorrect direction\n");
}

std::optional<NodeContact::Surface>
ZeroLengthContact3D::checkContact(const Vec3& separation) const {
    if (direction == Cylinder)
        return cylinder(separation);
    const auto axis = [&](int offset) {
        Vec3 unit;
        // Counts cyclically from the normal's axis: for Y, which is 2, the offsets 0, 1 and 2 give
        // the indices 1, 2 and 0, that is y, z and x.
        unit[(direction - X + offset) % 3] = 1;
        return unit;
    };
    return plane(axis(0), {axis(1), axis(2)}, separation);
}

std::optional<NodeContact::Surface> ZeroLengthContact3D::cylinder(const Vec3& separation) const {
    const Vec3 master =
        Vec3::leading(node(1).getCrds(), 2) + Vec3::leading(node(1).getTrialDisp(), 2) - origin;
    const double radius = master.norm();
    if (radius == 0)
        return std::nullopt;
    const Vec3 across{separation[0], separation[1]};
    // The gap is the slave's radius less the master's, so contact is made from the inside. Master
    // (3, 0) and across (0.5, 0) give 0.5 * 6.5 / (3.5 + 3) = 0.5.
    const Vec3 slave = master + across;
    // r1 - r2 = (r1² - r2²) / (r1 + r2), which keeps its digits under a stiff penalty.
    const double gap = across.dot(slave + master) / (slave.norm() + radius);
    const Vec3 radial = master / radius;
    return Surface{{radial, {Vec3{0, 0, 1}, Vec3{-radial[1], radial[0]}}}, gap};
}

int ZeroLengthContact3D::transfer(Transfer& io) {
    if (transferRecords(io, direction, friction.Kn, friction.Kt, friction.fs, friction.c,
                        committed.contactState, committed.gap, origin[0], origin[1],
                        committed.stickPoint[0], committed.stickPoint[1]) < 0)
        return -1;
    if (hasValidDirection())
        return 0;
    // A received value outside 0 to 3 must not reach checkContact(): -1 would give the index (-1 -
    // 1) % 3 = -2.
    direction = Cylinder;
    return fail(-1, "ERROR!!!! ZeroLengthContact3D::ZeroLengthContact3D - the only available "
                    "contact directions are 0,1,2,3\n");
}

ZeroLengthImpact3D::ZeroLengthImpact3D(int tag, const Parameters& p)
    : ZeroLengthContact3D(tag, p.nodes, {p.Knormal, p.Ktangent, p.frictionRatio, p.cohesion},
                          p.direction, Vec3{}),
      initialGap(p.initialGap), Knormal(p.Knormal), Kn2(p.Kn2), Delta_y(p.Delta_y) {
    revertToStart();
}

std::optional<NodeContact::Surface> ZeroLengthImpact3D::checkContact(const Vec3& separation) const {
    auto surface = ZeroLengthContact3D::checkContact(separation);
    // A penetration of 0.03 with an initial gap of 0.02 leaves 0.01 for the impact law; one below
    // 0.02 counts as open.
    if (surface)
        surface->gap -= initialGap;
    return surface;
}

// Steps elastically from the committed state, then holds the force between two lines of slope Kn2.
// With Knormal 100, Kn2 10 and Delta_y 0.1, loading from rest to 0.3 gives 30, cut to the envelope
// 100 * 0.1 + 10 * 0.2 = 12 with stiffness 10. Once that is committed, unloading to 0.25 gives 12
// - 5 = 7 with stiffness 100.
NodeContact::NormalResponse ZeroLengthImpact3D::normalTrial(double a) {
    // Apart, the law rests: the next impact starts from no force.
    if (a <= 0) {
        impactTrial = {};
        return {0, 0};
    }
    const ImpactState& last = impactCommitted;
    const double change = a - last.gap;
    ImpactState next{a, last.force + Knormal * change, Knormal};
    if (change > 0) {
        const double envelope = Knormal * Delta_y + Kn2 * (a - Delta_y);
        if (next.force > envelope)
            next = {a, envelope, Kn2};
    } else if (change < 0) {
        // The lower line passes through the origin: from the same 12, unloading to 0.15 would give
        // -3, and is raised to 1.5.
        if (next.force < Kn2 * a)
            next = {a, Kn2 * a, Kn2};
    } else {
        next = last;
    }
    impactTrial = next;
    return {next.force, next.stiffness};
}

int ZeroLengthImpact3D::commitState() {
    // Both histories have to advance together: update() reads the stick point from one, and the
    // impact law starts from the other.
    impactCommitted = impactTrial;
    return NodeContact::commitState();
}

int ZeroLengthImpact3D::revertToLastCommit() {
    impactTrial = impactCommitted;
    return NodeContact::revertToLastCommit();
}

int ZeroLengthImpact3D::revertToStart() {
    impactTrial = impactCommitted = {0, 0, Knormal};
    return NodeContact::revertToStart();
}

std::unique_ptr<Response> ZeroLengthImpact3D::setResponse(Words words, VLM_Stream& output) {
    if (isOneOf(wordAt(words, 0), "force", "forces"))
        return ElementOutput(*this, output).numberedColumns("P", getNumDOF()).vector(Force);
    return ZeroLengthContact3D::setResponse(words, output);
}

int ZeroLengthImpact3D::getResponse(int responseID, Information& info) {
    if (responseID == Force)
        return info.setVector(getResistingForce());
    return ZeroLengthContact3D::getResponse(responseID, info);
}

int ZeroLengthImpact3D::transfer(Transfer& io) {
    return refuseTransfer(io, getClassType());
}

} // namespace velmora
