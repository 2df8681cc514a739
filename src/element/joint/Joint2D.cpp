/*
 * Models a planar joint by up to five rotational springs between four end nodes and a centre node
 * of 4 DOFs. `addInternalParts` puts the centre node and its constraints into the domain, and the
 * destructor takes them out. `update` sets spring deformations from the trial displacements;
 * stiffness and forces are then read from the springs and placed by the same DOF table. Any spring
 * but the panel's may be absent and then contributes zero. Damage models, where given, follow
 * their springs at each commit.
 */
#include "element/joint/Joint2D.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/Words.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Joint2D.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementResponse.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Four ends of 3 DOFs and a centre of 4: 4 * 3 + 4 = 16.
constexpr int jointDOF = 16;
constexpr int numEnds = 4;
/// The element DOFs (a, b) of each spring, which deforms by u(a) − u(b).
constexpr int springDOFs[Joint2D::numSprings][2] = {{2, 15}, {5, 14}, {8, 15}, {11, 14}, {15, 14}};
/// The centre's DOF that turns the arm of each end.
constexpr int mainDOFs[numEnds] = {2, 3, 2, 3};

/// The spring number in a word; -1, which no spring has, for a word that is no integer.
int springNumber(std::string_view word) {
    // The callers' range checks, from 0 or from 1, both reject -1, so a word that is no number
    // needs no separate test.
    return toInt(word).value_or(-1);
}

} // namespace

Joint2D::Joint2D() : Element(0, classTag, {0, 0, 0, 0, 0}) {}

Joint2D::Joint2D(int tag, const Parameters& parameters, const Springs& given,
                 const DamageModels& damage)
    : Element(tag, classTag,
              {parameters.iNode, parameters.jNode, parameters.kNode, parameters.lNode,
               parameters.centreNode}),
      parameters(parameters), numDOF(jointDOF) {
    // The panel spring alone is compulsory; a null pointer for one of the others means a fixed
    // end.
    if (!given[Panel])
        fatalError("ERROR Joint2D::Joint2D(): The central node does not exist ");
    for (int s = 0; s < numSprings; ++s) {
        // The joint keeps copies, so its springs' history is separate from that of the materials
        // passed in.
        if (given[s])
            springs[s] = given[s]->getCopy();
        // A damage model without a spring would have nothing to follow and is dropped. The copy is
        // reset, so it does not start with damage gathered by the one given.
        if (springs[s] && damage[s]) {
            damageModels[s] = damage[s]->getCopy();
            damageModels[s]->revertToStart();
        }
    }
}

Joint2D::~Joint2D() {
    // The centre node and the constraints were added to the domain for this element, so they go
    // with it.
    removeInternalParts();
}

// Checks the geometry before anything is added, so a refused joint leaves no centre node or
// constraint from here in the domain.
int Joint2D::addInternalParts(Domain& domain) {
    std::array<const Node*, numEnds> ends{};
    if (JointInternalParts::findEnds(domain, *this, ends, 2, 3, "Joint2D") < 0)
        return -1;
    const auto at = [&](int n) { return ends[n]->getCrds(); };
    Vector IK = at(K) - at(I);
    Vector JL = at(L) - at(J);
    // Opposite ends must be apart, or the arms from the centre to them would have no length.
    if (IK.Norm() < 1e-12 || JL.Norm() < 1e-12)
        return fail(-1, "WARNING Joint2D::(): zero length\n");
    Vector c1 = (at(I) + at(K)) / 2;
    const Vector c2 = (at(J) + at(L)) / 2;
    // The lines between opposite ends must halve each other, as the centre node is placed at their
    // common midpoint. Ends at (-1, 0), (1, 0) and (0, -2), (0, 2) pass with both midpoints at (0,
    // 0). The tolerance is absolute, in the model's length unit.
    if ((c2 - c1).Norm() > 1e-6)
        return fail(-1, "WARNING Joint2D::(): can not construct a paralelogram over external "
                        "nodes\n");

    const int centre = parameters.centreNode;
    // One constraint per end ties it to the centre. Its arm follows centre DOF 2 or 3 in turn, and
    // the flag for a missing spring tells the constraint that the end is fixed.
    return internalParts.add(
        domain, std::make_unique<Node>(centre, 4, c1(0), c1(1)), internalConstraints,
        [&](int n) -> std::unique_ptr<MP_Constraint> {
            return std::make_unique<MP_Joint2D>(domain, centre, externalNodes(n), mainDOFs[n],
                                                springs[n] == nullptr, parameters.largeDispFlag);
        },
        "Joint2D");
}

void Joint2D::removeInternalParts() {
    internalParts.remove(internalConstraints, parameters.centreNode);
}

// Takes the getter as a member pointer, so that one null check serves strain, stress and tangents
// alike.
double Joint2D::ofSpring(int spring, double (UniaxialMaterial::*value)() const) const {
    return springs[spring] ? (*springs[spring].*value)() : 0.0;
}

// Takes the source of the nodal values as a function of node and DOF, so that `update` can pass
// trial displacements and `commitSensitivity` their gradients.
template <class Displacement>
double Joint2D::springDeformation(int spring, Displacement displacement) const {
    // DOFs 0-11 are those of the four ends, 12-15 those of the centre.
    const auto value = [&](int dof) {
        return dof >= 12 ? displacement(4, dof - 12) : displacement(dof / 3, dof % 3);
    };
    // Spring 1 has DOFs 5 and 14, which gives DOF 2 of node 1 less DOF 2 of the centre; the panel
    // spring takes the centre's DOF 3 less its DOF 2.
    return value(springDOFs[spring][0]) - value(springDOFs[spring][1]);
}

// Stops at the first spring that fails and passes its code on; the springs before it already hold
// their new trial strains.
int Joint2D::update() {
    const auto trial = [&](int n, int dof) { return node(n).getTrialDisp()(dof); };
    for (int s = 0; s < numSprings; ++s)
        if (springs[s])
            if (const int result = springs[s]->setTrialStrain(springDeformation(s, trial), 0.0);
                result != 0)
                return result;
    return 0;
}

int Joint2D::commitState() {
    Element::commitState();
    Vector data(3);
    for (int s = 0; s < numSprings; ++s) {
        if (!springs[s])
            continue;
        if (const int result = springs[s]->commitState(); result != 0)
            return result;
        // Comes after the spring's own commit, so that the damage model is given the committed
        // state. The order of the three values, strain, stress, initial tangent, is what it
        // receives and must stay fixed.
        if (damageModels[s]) {
            data(0) = springs[s]->getStrain();
            data(1) = springs[s]->getStress();
            data(2) = springs[s]->getInitialTangent();
            damageModels[s]->setTrial(data);
            if (const int result = damageModels[s]->commitState(); result != 0)
                return result;
        }
    }
    return 0;
}

// Springs and damage models go back together; if only one did, the damage would no longer belong
// to the spring's history.
int Joint2D::revertToLastCommit() {
    for (int s = 0; s < numSprings; ++s) {
        if (springs[s])
            if (const int result = springs[s]->revertToLastCommit(); result != 0)
                return result;
        if (springs[s] && damageModels[s])
            if (const int result = damageModels[s]->revertToLastCommit(); result != 0)
                return result;
    }
    return 0;
}

int Joint2D::revertToStart() {
    for (int s = 0; s < numSprings; ++s) {
        if (springs[s])
            if (const int result = springs[s]->revertToStart(); result != 0)
                return result;
        if (springs[s] && damageModels[s])
            if (const int result = damageModels[s]->revertToStart(); result != 0)
                return result;
    }
    return 0;
}

// Rebuilt from zero at each call. The reference is to work space that `getDamp` and `getMass`
// clear, so its values should be used or copied before those are called.
const Matrix& Joint2D::getTangentStiff() const {
    Matrix& K = workMatrix();
    K.Zero();
    for (int s = 0; s < numSprings; ++s) {
        const double k = ofSpring(s, &UniaxialMaterial::getTangent);
        const int a = springDOFs[s][0], b = springDOFs[s][1];
        // Terms are added, not assigned, because springs share the centre's DOFs: K(15, 15) is the
        // sum of the tangents of springs 0, 2 and 4. The translations get no stiffness here; the
        // constraints carry them.
        K(a, a) += k;
        K(b, b) += k;
        K(a, b) -= k;
        K(b, a) -= k;
    }
    return K;
}

const Matrix& Joint2D::getDamp() const {
    Matrix& zero = workMatrix();
    zero.Zero();
    return zero;
}

const Matrix& Joint2D::getMass() const {
    // The joint has neither mass nor damping, so one zero matrix serves both, and the mass
    // sensitivity too.
    return getDamp();
}

const Matrix& Joint2D::getMassSensitivity(int /*gradIndex*/) {
    return getDamp();
}

// The transpose of `springDeformation`: a value counts positive at the spring's first DOF and
// negative at its second, so each spring is in balance. A stress of 10 in spring 0 gives P(2) = 10
// and adds -10 to P(15).
const Vector& Joint2D::assemble(const std::array<double, numSprings>& values) const {
    Vector& P = workVector();
    P.Zero();
    for (int s = 0; s < numSprings; ++s) {
        P(springDOFs[s][0]) += values[s];
        P(springDOFs[s][1]) -= values[s];
    }
    return P;
}

const Vector& Joint2D::getResistingForce() const {
    std::array<double, numSprings> stresses{};
    for (int s = 0; s < numSprings; ++s)
        stresses[s] = ofSpring(s, &UniaxialMaterial::getStress);
    return assemble(stresses);
}

int Joint2D::addInertiaLoadSensitivityToUnbalance(const Vector& /*accel*/, bool /*useMass*/) {
    // Without mass an acceleration gives no load, whatever the arguments are.
    loadSensitivity = Vector(numDOF);
    return 0;
}

const Vector& Joint2D::getResistingForceSensitivity(int gradIndex) {
    // Starts at zero, so absent springs, which the loop skips, add nothing.
    std::array<double, numSprings> sensitivities{};
    for (int s = 0; s < numSprings; ++s)
        if (springs[s])
            sensitivities[s] = springs[s]->getStressSensitivity(gradIndex, true);
    return assemble(sensitivities);
}

int Joint2D::commitSensitivity(int gradIndex, int numGrads) {
    const auto gradient = [&](int n, int dof) {
        // Nodes count the DOFs of a sensitivity from 1, the table from 0. The deformation is
        // linear in the displacements, so its gradient is the same difference taken of their
        // gradients.
        return node(n).getDispSensitivity(dof + 1, gradIndex);
    };
    for (int s = 0; s < numSprings; ++s)
        if (springs[s])
            springs[s]->commitSensitivity(springDeformation(s, gradient), gradIndex, numGrads);
    return 0;
}

// Each response carries the ID that `getResponse` later chooses by, and a value whose size sets
// the room for the result.
std::unique_ptr<Response> Joint2D::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    const auto response = [&](ResponseID id, auto value) {
        return std::make_unique<ElementResponse>(*this, id, value);
    };
    if (isOneOf(word, "node", "internalNode"))
        return response(InternalNode, Vector(4));
    if (isOneOf(word, "size", "jointSize"))
        return response(Size, Vector(2));
    if (isOneOf(word, "moment", "-moment", "force", "-force"))
        return response(Moments, Vector(numSprings));
    if (isOneOf(word, "defo", "deformations", "deformation"))
        return response(Deformations, Vector(numSprings));
    if (isOneOf(word, "defoANDforce", "deformationANDforce", "deformationsANDforces"))
        return response(DeformationsAndForces, Vector(2 * numSprings));
    if (isOneOf(word, "stiff", "stiffness"))
        return response(Stiffness, Matrix(jointDOF, jointDOF));
    if (isOneOf(word, "plasticRotation", "plasticDeformation"))
        return response(PlasticRotations, Vector(numSprings));
    if (isOneOf(word, "damage", "damages", "-damage", "-damages"))
        return response(Damages, Vector(numSprings));
    if (isOneOf(word, "spring", "-spring", "material", "-material")) {
        // The springs are numbered from 1 here.
        const int n = words.size() > 1 ? springNumber(words[1]) : 0;
        // "material 5" reaches the panel spring, index 4. A missing number becomes 0 and is
        // refused here, so past this test there are at least two words and `subspan(2)` stays in
        // range.
        if (n < 1 || n > numSprings || !springs[n - 1])
            return nullptr;
        return springs[n - 1]->setResponse(words.subspan(2), output);
    }
    return nullptr;
}

int Joint2D::getResponse(int responseID, Information& info) {
    std::array<double, numSprings> strains{}, stresses{}, initialTangents{};
    for (int s = 0; s < numSprings; ++s) {
        strains[s] = ofSpring(s, &UniaxialMaterial::getStrain);
        stresses[s] = ofSpring(s, &UniaxialMaterial::getStress);
        initialTangents[s] = ofSpring(s, &UniaxialMaterial::getInitialTangent);
    }
    // Handled first, since it is the one matrix result and would not pass the vector check below.
    if (responseID == Stiffness)
        return info.setMatrix(getTangentStiff());
    // Relies on the IDs being consecutive from `InternalNode` to `Damages`; a new one must be
    // placed between them to be accepted.
    if (responseID < InternalNode || responseID > Damages)
        return -1;
    if (info.type != Information::Type::Vector)
        return 0;
    // Five values, or ten for deformations with forces. The centre's displacements and the joint
    // size replace the vector with one of their own length, 4 and 2.
    Vector v(responseID == DeformationsAndForces ? 2 * numSprings : numSprings);
    switch (responseID) {
    case InternalNode: v = node(4).getTrialDisp(); break;
    case Size: {
        const auto distance = [&](int a, int b) {
            // Measured between displaced positions, so the size changes as the joint deforms.
            const auto along = [&](int i) {
                return node(b).getCrds()(i) + node(b).getDisp()(i) - node(a).getCrds()(i) -
                       node(a).getDisp()(i);
            };
            return std::hypot(along(0), along(1));
        };
        v = Vector{distance(I, K), distance(J, L)};
        break;
    }
    case Moments:
    case Deformations:
    case DeformationsAndForces:
    case PlasticRotations:
        joint::springResponse(responseID, strains, stresses, initialTangents, v);
        break;
    case Damages:
        for (int s = 0; s < numSprings; ++s)
            v(s) = springs[s] && damageModels[s] ? damageModels[s]->getDamage() : 0.0;
        break;
    default: break;
    }
    info.setVector(v);
    return 0;
}

int Joint2D::setParameter(Words words, Parameter& parameter) {
    // The springs are numbered from 0 here.
    if (words.empty() || words[0].find("material") == std::string_view::npos || words.size() < 3)
        return -1;
    // "material 4" names the panel spring here, which is "material 5" in `setResponse`. The third
    // word is required because the rest is handed to the spring as its own parameter name.
    const int s = springNumber(words[1]);
    if (s < 0 || s >= numSprings || !springs[s])
        return -1;
    return springs[s]->setParameter(words.subspan(2), parameter);
}

int Joint2D::displaySelf(Renderer& renderer, int /*displayMode*/, float fact, Words /*modes*/) {
    std::array<Vector, numEnds> p;
    for (int n = 0; n < numEnds; ++n) {
        p[n] = Vector(3);
        for (int i = 0; i < 2; ++i)
            p[n](i) = node(n).getCrds()(i) + fact * node(n).getDisp()(i);
    }
    const auto line = [&](const Vector& a, const Vector& b) {
        renderer.drawLine(a, b, 1.0F, 1.0F, 0, 0, 1);
    };
    line(p[I], p[K]);
    line(p[J], p[L]);
    // The parallelogram whose sides have I, J, K, L at their midpoints.
    const Vector IK = p[I] - p[K];
    const Vector JL = p[J] - p[L];
    // With I (-1, 0), K (1, 0), J (0, -1) and L (0, 1), IK is (-2, 0) and JL is (0, -2). The
    // corners follow as (1, 1), (-1, 1), (-1, -1) and (1, -1), and K is the midpoint between P1
    // and P4.
    const Vector P1 = p[K] - JL / 2;
    const Vector P2 = P1 + IK;
    const Vector P3 = P2 + JL;
    const Vector P4 = P1 + JL;
    line(P1, P2);
    line(P2, P3);
    line(P3, P4);
    line(P4, P1);
    return 0;
}

void Joint2D::Print(VLM_Stream& stream, int /*flag*/) {
    stream << "\nElement: " << getTag() << " type: Joint2D iNode: " << externalNodes(0)
           << " jNode: " << externalNodes(1) << "\n"
           << " kNode: " << externalNodes(2) << " lNode: " << externalNodes(3) << "\n"
           << " Internal node: " << externalNodes(4) << "\n";
}

int Joint2D::transfer(Transfer& io) {
    // The tags must exist before the first record goes out, because that record tells the receiver
    // where the two lists are.
    if (externalNodes.Size() > 0)
        io.ensureDbTag(externalNodesDbTag);
    if (internalConstraints.Size() > 0)
        io.ensureDbTag(internalConstraintsDbTag);
    // An absent spring is a fixed end and is recorded with class and database tag 0.
    ID fixedEnds(numSprings), classTags(numSprings), dbTags(numSprings);
    for (int s = 0; s < numSprings; ++s) {
        const MemberKey key = io.keyOf(springs[s]);
        fixedEnds(s) = springs[s] ? 0 : 1;
        classTags(s) = springs[s] ? key.classTag : 0;
        dbTags(s) = springs[s] ? key.dbTag : 0;
    }
    // After the element's own fields: the large-displacement flag its constraints were made with,
    // and the keys of the damage models (class tag -1 for none).
    int flag = parameters.largeDispFlag;
    std::array<MemberKey, numSprings> damageKeys;
    for (int s = 0; s < numSprings; ++s)
        damageKeys[s] = io.keyOf(damageModels[s]);
    // One call serves both directions: the arrays filled above are sent, or overwritten by what
    // arrives. From here on the class tags and keys decide which members are present.
    if (io.id(getDbTag(), tagField(), numDOF, externalNodesDbTag, internalConstraintsDbTag,
              fixedEnds, classTags, dbTags, flag, damageKeys) < 0)
        return io.sending()
                   ? fail(-1, "WARNING Joint2D::sendSelf() - ", getTag(), "failed to send ID\n")
                   : fail(-1, "WARNING Joint2D::recvSelf() - failed to receive Vector\n");
    // The node and constraint lists come before the springs both ways, so that a channel that
    // hands records back in order reads them as they were written.
    if (io.sending()) {
        if (io.id(externalNodesDbTag, externalNodes) < 0 ||
            io.id(internalConstraintsDbTag, internalConstraints) < 0)
            return fail(-2, "WARNING Joint2D::sendSelf() - ", getTag(), " failed to send Vector\n");
    } else {
        if (io.id(externalNodesDbTag, externalNodes) < 0)
            return fail(-2, "WARNING Joint2D::recvSelf() - ", getTag(),
                        " failed to receive external nodes\n");
        if (io.id(internalConstraintsDbTag, internalConstraints) < 0)
            return fail(-2, "WARNING Joint2D::recvSelf() - ", getTag(),
                        " failed to receive internal constraints\n");
    }
    for (int s = 0; s < numSprings; ++s) {
        // A stream channel gives no database tags: the class tag alone tells a spring is there.
        if (fixedEnds(s) != 0 || classTags(s) == 0) {
            springs[s].reset();
            continue;
        }
        const MemberKey key{classTags(s), dbTags(s)};
        // The spring must exist with the right class before its own data can be read into it.
        if (!io.recreate(springs[s], key))
            return fail(-3, "WARNING Joint2D::recvSelf() - ", getTag(),
                        " failed to get a blank Material of type ", classTags(s), " for Spring ",
                        s + 1, "\n");
        if (springs[s]->transfer(io) < 0)
            return io.sending() ? fail(-3, "WARNING Joint2D::sendSelf() - ", getTag(),
                                       " failed to send its Spring ", s + 1, " material\n")
                                : fail(-3, "WARNING Joint2D::recvSelf() - ", getTag(),
                                       " failed to receive its Material for Spring ", s + 1, "\n");
    }
    // Follows the springs in both directions, with the keys from the first record; changing the
    // order on one side only would mismatch the records of a stream.
    for (int s = 0; s < numSprings; ++s)
        if (io.optionalMember(damageModels[s], damageKeys[s]) < 0)
            return fail(-4, "WARNING Joint2D::", io.pick("sendSelf", "recvSelf"), "() - ", getTag(),
                        " failed to transmit the damage model of Spring ", s + 1, "\n");
    // The node tags in the parameters are not sent apart but rebuilt from the received list, with
    // the flag from the first record.
    if (io.receiving())
        parameters = {externalNodes(0), externalNodes(1), externalNodes(2),
                      externalNodes(3), externalNodes(4), flag};
    return 0;
}

} // namespace velmora
