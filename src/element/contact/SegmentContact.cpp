/*
 * Finds where the nodes of two facing chains have pushed into each other's segments and passes
 * those pairs to the penalty contact it derives from. update rebuilds the positions and the
 * contact list from scratch, then measures either chain against the other through checkNode and
 * project. Friction starts from the committed stick points, so repeated updates within a step do
 * not build on one another. connect has to run first, since it sizes positions and lays out the
 * DOF offsets.
 */
#include "element/contact/SegmentContact.h"

#include "domain/Node.h"
#include "element/RecordFailure.h"

#include <limits>
#include <numbers>

namespace velmora {

namespace {

constexpr int dimension = 2;
constexpr double degree = std::numbers::pi / 180;

} // namespace

// Friction is kept as the tangent of the angle, so 45 degrees gives a coefficient of 1. The copy
// of trial into committed relies on trial being declared first.
SegmentContact::SegmentContact(int tag, int classTag, const char* name,
                               const Parameters& parameters)
    : PenaltyContact(tag, classTag, parameters.nodes,
                     {parameters.Kn, parameters.Kt, std::tan(parameters.phi * degree)}),
      name(name), sNdNum(parameters.sNdNum), sdof(parameters.sdof), mdof(parameters.mdof),
      trial(parameters.nodes.Size()), committed(trial) {}

int SegmentContact::connect() {
    firstDOFs.clear();
    int next = 0;
    for (const Node* each : getNodePtrs()) {
        const int count = each->getNumberDOF();
        if (count < dimension || (count != sdof && count != mdof))
            return fail(-1, "WARNING ", name, "::setDomain cannot handle ", count, "dofs\n");
        // The offsets step over DOFs beyond the two translations, such as rotations: counts of 3,
        // 3 and 2 give first DOFs 0, 3 and 6.
        firstDOFs.push_back(next);
        next += count;
    }
    positions.resize(firstDOFs.size());
    return 0;
}

int SegmentContact::update() {
    const Chain slaves{0, sNdNum};
    const Chain masters{sNdNum, getNumExternalNodes()};
    for (int k = 0; k < masters.end; ++k)
        positions[k] = Vec3::leading(node(k).getCrds(), dimension) +
                       Vec3::leading(node(k).getTrialDisp(), dimension);

    clearContacts();
    // Two nodes that face each other meet in the second pass only.
    for (int k = slaves.first; k < slaves.end; ++k)
        checkNode(k, masters, false);
    for (int k = masters.first; k < masters.end; ++k)
        checkNode(k, slaves, true);
    return 0;
}

bool SegmentContact::project(int slave, int start, Projection& projection) const {
    const auto reference = [&](int k) { return Vec3::leading(node(k).getCrds(), dimension); };
    const Vec3 segment = positions[start + 1] - positions[start];
    const double length = segment.norm();
    const double initialLength = (reference(start + 1) - reference(start)).norm();
    if (length == 0 || initialLength == 0)
        return false;

    const Vec3 tangent = segment / length;
    // The tangent turned a quarter anticlockwise points into the body, so a gap of zero or more
    // means contact. A segment from (0, 0) to (2, 0) and a node at (0.5, 0.1) give alpha 0.25 and
    // gap 0.1.
    const Vec3 normal{-tangent[1], tangent[0]};
    const Vec3 offset = positions[slave] - positions[start];
    const double alpha = offset.dot(tangent) / length;
    // The original offset is taken along the present tangent. With an original length of 2 and a
    // node that began 0.5 along, alpha 0.3 gives 0.6 - 0.5 = 0.1 of sliding.
    const double initialAlong = (reference(slave) - reference(start)).dot(tangent);
    projection = {.frame = {normal, {tangent, Vec3{}}},
                  .alpha = alpha,
                  .gap = offset.dot(normal),
                  .tangentialDisp = alpha * initialLength - initialAlong,
                  .distance = (offset - std::clamp(alpha, 0.0, 1.0) * segment).norm()};
    return true;
}

/// The node takes its state from the nearest segment that it touches, or else from the nearest.
void SegmentContact::checkNode(int slave, Chain segments, bool includeEnds) {
    NodeState& state = trial[slave];
    state = {};
    std::pair bestRank{true, std::numeric_limits<double>::infinity()};
    double normalForce = 0;

    Projection pair{};
    for (int start = segments.first; start + 1 < segments.end; ++start) {
        if (!project(slave, start, pair))
            continue;
        const bool isWithin =
            includeEnds ? pair.alpha >= 0 && pair.alpha <= 1 : pair.alpha > 0 && pair.alpha < 1;
        const bool isOpen = !(isWithin && pair.gap >= 0);
        NodeState candidate = openState(pair.gap, pair.tangentialDisp);
        if (!isOpen) {
            ContactPoint point(dimension);
            // The weights add up to zero, so moving all three nodes together changes nothing;
            // alpha 0.25 gives 1, -0.75 and -0.25.
            point.addNode(firstDOFs[slave], 1);
            point.addNode(firstDOFs[start], pair.alpha - 1);
            point.addNode(firstDOFs[start + 1], -pair.alpha);
            candidate = addContact(point, pair.frame, pair.gap, pair.tangentialDisp,
                                   committed[slave].stickPoint);
            normalForce += candidate.normalForce;
        }
        // False sorts before true, so a touching segment beats an open one however near, and
        // distance decides between equals. On a tie the earlier segment stays.
        if (const std::pair rank{isOpen, pair.distance}; rank < bestRank) {
            bestRank = rank;
            state = candidate;
        }
    }
    // The rest of the state belongs to one segment, but the normal force is the sum over those
    // touched, and zero if none was.
    state.normalForce = normalForce;
}

int SegmentContact::commitState() {
    committed = trial;
    return 0;
}

int SegmentContact::revertToLastCommit() {
    trial = committed;
    return 0;
}

int SegmentContact::revertToStart() {
    std::ranges::fill(committed, NodeState());
    return revertToLastCommit();
}

void SegmentContact::Print(VLM_Stream& out, int flag) {
    if (flag == 0)
        out << "Element: " << getTag() << " type: " << name << "  Nodes: " << externalNodes << "\n";
    else if (flag == 1)
        out << getTag() << "  ";
}

int SegmentContact::transfer(Transfer& io) {
    const RecordFailure failure{io, name, getTag()};
    int count = getNumExternalNodes();
    if (io.id(getDbTag(), tagField(), count, sNdNum, sdof, mdof, io.ensureDbTag(nodesDbTag)) < 0 ||
        sNdNum < 0 || sNdNum > count || !io.resize(count, externalNodes, trial, committed) ||
        io.id(nodesDbTag, externalNodes) < 0)
        return failure.beforeTag("ID");

    // These refer into committed, so they must be gathered after the resize above, which may move
    // the states. The second tangent is zero in the plane, so one stick component is enough.
    std::vector<std::tuple<double&>> stickPoints;
    for (NodeState& state : committed)
        stickPoints.emplace_back(state.stickPoint[0]);
    if (io.vector(getDbTag(), friction.Kn, friction.Kt, friction.fs, stickPoints) < 0)
        return failure.vector();
    return 0;
}

} // namespace velmora
