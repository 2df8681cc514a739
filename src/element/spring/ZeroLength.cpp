/*
 * Joins two nodes with uniaxial materials acting in parallel, each along or about one local axis.
 * The constructor fixes the axes and directions, and connect turns them into directionMatrix, with
 * one row per spring and one column per DOF of the element. Update multiplies these rows by the
 * relative motion of the nodes to strain the materials, so connect has to come first; responses,
 * stiffness products and sensitivities then read the materials back. Transfer uses one sequence of
 * steps for both sending and receiving, so a change to the record applies to both sides at once.
 */
#include "element/spring/ZeroLength.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"
#include "material/Members.h"

#include <algorithm>

namespace velmora {

namespace {

// The motion is taken by value, so the subtraction works on a copy and the caller's argument stays
// as it was.
NodePair::Motion difference(NodePair::Motion motion, const NodePair::Motion& offset) {
    for (std::size_t dof = 0; dof < motion.size(); ++dof)
        motion[dof] -= offset[dof];
    return motion;
}

} // namespace

// Leaves an element with tag 0 and no springs, for transfer to fill from a record.
ZeroLength::ZeroLength() : SpringElement(0, classTag, {}) {}

ZeroLength::ZeroLength(int tag, const Parameters& parameters,
                       const LocalAxes::Orientation& orientation)
    : SpringElement(tag, classTag, parameters) {
    // Directions are converted once, here, and kept in converted form. The record carries them as
    // kept, so transfer must not convert them again.
    for (int& direction : directions)
        direction = NodeLayout{dimension}.directionOf(direction);
    if (!checkDirection())
        fatalError();
    // A null entry is a copy that failed, so the tag in the message has to come from the material
    // that was passed in.
    for (int spring = 0; spring < numSprings(); ++spring)
        if (!materials[spring])
            fatalError("FATAL ZeroLength::ZeroLength - failed to get a copy of material ",
                       parameters.materials[spring]->getTag(), "\n");
    const auto axes = LocalAxes::from(orientation);
    if (!axes)
        fatalError("FATAL ZeroLength::setUp - invalid vectors to constructor\n");
    transformation = *axes;
}

// Accepts 0 up to numDirections - 1 and stops at the first value outside. The constructor treats a
// refusal as fatal, while transferMaterials returns it as a failure.
bool ZeroLength::checkDirection() const {
    for (int direction : directions) {
        if (direction < 0 || direction >= LocalAxes::numDirections) {
            report("WARNING ZeroLength::checkDirection - incorrect direction ", direction, "\n");
            return false;
        }
    }
    return true;
}

// Both checks that can fail come before any state changes, so a refused connection leaves the
// matrix and the offset as they were.
int ZeroLength::connect() {
    if (!ends().haveEqualDOF())
        return fail(-1, "WARNING ZeroLength::setDomain(): nodes ", externalNodes(0), " and ",
                    externalNodes(1), "have differing dof at ends for ZeroLength ", getTag(), "\n");
    // Distance between the nodes only draws a warning: the rows are built without a length, so the
    // springs act as if the nodes coincided.
    if (ends().areApart())
        report("WARNING ZeroLength::setDomain(): Element ", getTag(),
               " has L= ", ends().chord().norm(), ", which is greater than the tolerance\n");
    const NodeLayout layout{dimension, node(0).getNumberDOF()};
    if (!layout.isSupported())
        return fail(-1, "WARNING ZeroLength::setDomain cannot handle ", layout.numDOF,
                    "dofs at nodes in ", dimension, " d problem\n");

    setTran1d(layout);
    // The exchange clears the flag as it reads it, so only the first successful connection records
    // the offset. Joining again keeps the old one, and the springs do not lose the deformation
    // they already have.
    if (std::exchange(recordOffsets, false))
        initialDispOffset = ends().relative(&Node::getTrialDisp);
    return 0;
}

void ZeroLength::setTran1d(NodeLayout layout) {
    // Starts from a new matrix, since the number of DOFs may differ from that of an earlier
    // connection.
    directionMatrix = Matrix(numSprings(), getNumDOF());
    for (int spring = 0; spring < numSprings(); ++spring)
        transformation.setRelativeMotion(directionMatrix, spring, directions(spring), layout);
}

// The tangent in double precision rounds each k·b·bᵀ by entries, which leaves a stiff spring
// turned by -orient a stiffness of ε·k across its direction: beside a spring of 1 across a spring
// of 3e11, the soft mode came out 1.2e-5 off with success. Formed by the rows it keeps its rank.
bool ZeroLength::multiplyStiffnessExactly(std::span<const long double> displacements,
                                          std::span<long double> forces) const {
    const int n = directionMatrix.noCols();
    const auto size = static_cast<std::size_t>(n);
    // The test for n == 0 must stay first, because the remainder below divides by the size. A
    // refusal returns before the forces are touched.
    if (n == 0 || n != getNumDOF() || directionMatrix.noRows() != numSprings() ||
        displacements.size() % size != 0 || forces.size() != displacements.size())
        return false;
    std::fill(forces.begin(), forces.end(), 0.0L);
    // The span may hold several displacement vectors end to end: with 12 DOFs, 24 entries are two
    // vectors, starting at 0 and 12.
    for (std::size_t first = 0; first < displacements.size(); first += size)
        for (int spring = 0; spring < numSprings(); ++spring) {
            // For a row b = (-1, 1), u = (1, 3) and a tangent of 3, the strain is 2, the force is
            // 6 and the forces gain (-6, 6).
            long double strain = 0.0L;
            for (int dof = 0; dof < n; ++dof)
                strain += static_cast<long double>(directionMatrix(spring, dof)) *
                          displacements[first + dof];
            // The factor is widened before the multiplication; otherwise the product would be
            // rounded to double first.
            const long double force =
                static_cast<long double>(materials[spring]->getTangent()) * strain;
            for (int dof = 0; dof < n; ++dof)
                forces[first + dof] +=
                    static_cast<long double>(directionMatrix(spring, dof)) * force;
        }
    return true;
}

int ZeroLength::update() {
    // With an offset of 0.1 and a trial displacement of 0.25 between the nodes, the spring sees
    // 0.15.
    const auto displacement = difference(ends().relative(&Node::getTrialDisp), initialDispOffset);
    const auto velocity = ends().relative(&Node::getTrialVel);
    int result = 0;
    // A material that reports an error does not end the loop, so the remaining springs still get
    // their trial strain.
    for (int spring = 0; spring < numSprings(); ++spring)
        result +=
            materials[spring]->setTrialStrain(deformationOf(directionMatrix, spring, displacement),
                                              deformationOf(directionMatrix, spring, velocity));
    return result;
}

int ZeroLength::addLoad(ElementalLoad&, double) {
    return fail(-1, "ZeroLength::addLoad - load type unknown for ZeroLength with tag: ", getTag(),
                "\n");
}

std::unique_ptr<Response> ZeroLength::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    const int n = numSprings();
    if (isOneOf(word, "force", "forces", "globalForces", "globalforces")) {
        // The element's DOFs split evenly between the nodes, which connect has made sure of: 12
        // give six columns for each.
        const int count = getNumDOF() / 2;
        description.numberedColumns("P1_", count).numberedColumns("P2_", count);
        return description.vector(GlobalForce);
    }
    if (isOneOf(word, "basicForce", "basicForces", "localForce", "localForces"))
        return description.numberedColumns("P", n).vector(BasicForce);
    if (isOneOf(word, "defo", "deformations", "deformation", "basicDeformation"))
        return description.numberedColumns("e", n).vector(Deformation);
    if (word == "basicStiffness")
        return description.numberedColumns("e", n).matrix(BasicStiffness, n, n);
    if (isOneOf(word, "defoANDforce", "deformationANDforces", "deformationsANDforces"))
        return description.numberedColumns("e", n).numberedColumns("P", n).vector(
            DeformationAndForce);
    // Needs a material number and at least one word after it; the number stays in the words passed
    // on. A shorter request ends in the null return below.
    if (word == "material" && words.size() > 2)
        return setMemberResponse(materials, wordsAfter(words, 1), output);
    if (isOneOf(word, "dampingForces", "rayleighForces"))
        return description.vector(RayleighForce, getNumDOF());
    return nullptr;
}

int ZeroLength::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case GlobalForce: return info.setVector(getResistingForce());
    case BasicForce: return listValues(info.vectorValue, &UniaxialMaterial::getStress);
    case Deformation: return listValues(info.vectorValue, &UniaxialMaterial::getStrain);
    case DeformationAndForce:
        listValues(info.vectorValue, &UniaxialMaterial::getStrain);
        // The stresses follow the strains in the same vector: with three springs, strains take
        // places 0 to 2 and stresses 3 to 5.
        return listValues(info.vectorValue, &UniaxialMaterial::getStress, numSprings());
    case BasicStiffness:
        info.matrixValue.resize(numSprings(), numSprings());
        // Only the diagonal is assigned, because each material's stress is driven by its own
        // strain alone.
        for (int spring = 0; spring < numSprings(); ++spring)
            info.matrixValue(spring, spring) = materials[spring]->getTangent();
        return 0;
    case RayleighForce: return info.setVector(getRayleighDampingForces());
    default: return -1;
    }
}

int ZeroLength::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    // When the second word names no member, the whole request is offered to the materials below
    // instead.
    if (words.size() > 2 && words[0] == "material" && memberIndex(materials, words[1]) >= 0)
        return setMemberParameter(materials, wordsAfter(words, 1), parameter);
    return offerParameter(materials, words, parameter);
}

const Vector& ZeroLength::getResistingForceSensitivity(int gradIndex) {
    Vector& forces = workVector();
    for (int spring = 0; spring < numSprings(); ++spring)
        addSpringForce(forces, spring, materials[spring]->getStressSensitivity(gradIndex, true));
    return forces;
}

int ZeroLength::commitSensitivity(int gradIndex, int numGrads) {
    // Unlike in update, the recorded offset is not subtracted: it is treated as a constant, which
    // adds nothing to a derivative.
    const NodePair::Motion motion = ends().relativeDispSensitivity(gradIndex);
    int result = 0;
    for (int spring = 0; spring < numSprings(); ++spring)
        result += materials[spring]->commitSensitivity(
            deformationOf(directionMatrix, spring, motion), gradIndex, numGrads);
    return result;
}

int ZeroLength::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    // Guards the use of the first material and of both nodes below.
    if (getNodePtrs().empty() || materials.empty())
        return 0;
    // Only the first spring sets the value shown. In any other mode the value stays 1 and the
    // displacement factor becomes 0.
    float value = 1;
    if (displayMode == ShowStress)
        value = static_cast<float>(materials[0]->getStress());
    else if (displayMode == ShowStrain)
        value = static_cast<float>(materials[0]->getStrain());
    else
        fact = 0;

    Vector from(3), to(3);
    node(0).getDisplayCrds(from, fact);
    node(1).getDisplayCrds(to, fact);
    constexpr int pointTag = 10;
    // A line between equal ends would have no length, so coinciding nodes are drawn as a point.
    return from == to ? renderer.drawPoint(from, value, pointTag)
                      : renderer.drawLine(from, to, value, value);
}

void ZeroLength::Print(VLM_Stream& out, int flag) {
    if (flag == 1)
        out << getTag() << "  " << 0 << "  ";
    if (flag != 0)
        return;
    out << "Element: " << getTag() << " type: ZeroLength  iNode: " << externalNodes(0)
        << " jNode: " << externalNodes(1) << "\n";
    for (int spring = 0; spring < numSprings(); ++spring) {
        out << "\tMaterial1d, tag: " << materials[spring]->getTag()
            << ", dir: " << directions(spring) << "\n";
        materials[spring]->Print(out, 0);
    }
}

int ZeroLength::transfer(Transfer& io) {
    // Sent as the element's own count; on receipt it is overwritten from the record, and the
    // resize then makes room before the materials are read.
    int count = numSprings();
    if (io.id(getDbTag(), tagField(), dimension, getNumDOF(), count, externalNodes, doRayleigh) <
            0 ||
        count < 1 || !io.resize(count, materials, directions))
        return io.fail(-1, "ZeroLength::sendSelf -- failed to send ID data\n",
                       "ZeroLength::recvSelf -- failed to receive ID data\n");
    if (transformation.transfer(io, getDbTag()) < 0)
        return io.fail(-1, "ZeroLength::sendSelf -- failed to send transformation Matrix\n",
                       "ZeroLength::recvSelf -- failed to receive transformation Matrix\n");
    if (count > 0 && transferMaterials(io) < 0)
        return -1;
    // The record keeps the place of an offset of the velocity, which is none.
    NodePair::Motion velocityOffset{};
    if (io.vector(getDbTag(), initialDispOffset, velocityOffset) < 0)
        return io.fail(-1, "ZeroLength::sendSelf -- failed to send offsets\n",
                       "ZeroLength::recvSelf -- failed to receive offsets\n");
    // The offset has just come from the record. With the flag still set, connecting would replace
    // it by the nodes' present displacement.
    if (io.receiving())
        recordOffsets = false;
    // Comes last because directionMatrix is not in the record and has to be rebuilt from the axes
    // and directions received above.
    return connectReceived(io);
}

int ZeroLength::transferMaterials(Transfer& io) {
    ID dbTags, classTags;
    // The two lists run in step: entry i of each belongs to spring i, which is how the loop below
    // pairs them again.
    for (const MemberKey key : io.keysOf(materials)) {
        dbTags.append(key.dbTag);
        classTags.append(key.classTag);
    }
    // The directions are checked after the exchange, so received ones are tested before setTran1d
    // uses them.
    if (io.id(getDbTag(), dbTags, classTags, directions) < 0 || !checkDirection())
        return io.fail(-1, " ZeroLength::sendSelf -- failed to send classTags ID\n",
                       "ZeroLength::recvSelf -- failed to receive classTags ID\n");
    for (int i = 0; i < numSprings(); ++i) {
        const MemberKey key{classTags(i), dbTags(i)};
        // The material must exist, with the class named by the key, before its own data can be
        // read into it.
        if (!io.recreate(materials[i], key))
            return fail(-1, "ZeroLength::recvSelf  -- failed to allocate new Material1d ", i, "\n");
        if (io.member(materials[i], key) < 0)
            return fail(-1,
                        io.pick("ZeroLength::sendSelf -- failed to send Material1d ",
                                "ZeroLength::recvSelf  -- failed to receive new Material1d "),
                        i, "\n");
    }
    return 0;
}

} // namespace velmora
