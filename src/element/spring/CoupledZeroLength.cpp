/*
 * Two directions drive one material through the length of the relative displacement, and the
 * material's stress is turned back into nodal forces along that displacement. On connecting, the
 * element checks the nodes and records where they start; each update stores the two components in
 * deformation and hands the material a signed strain and rate. The force, the tangent and the
 * sensitivities read that stored deformation, so update must run before them for a new trial
 * state. Commit keeps the direction of the force, for states in which the strain is zero and gives
 * none.
 */
#include "element/spring/CoupledZeroLength.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/AlgorithmTangentFlag.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int maxDirection = 5;

NodePair::Motion less(NodePair::Motion motion, const NodePair::Motion& offset) {
    for (std::size_t dof = 0; dof < motion.size(); ++dof)
        motion[dof] -= offset[dof];
    return motion;
}

} // namespace

// The blank element that transfer fills: material is null until a record recreates it.
CoupledZeroLength::CoupledZeroLength() : FixedNodeElement(0, classTag, {0, 0}) {}

CoupledZeroLength::CoupledZeroLength(int tag, const Parameters& parameters,
                                     const UniaxialMaterial& original)
    : FixedNodeElement(tag, classTag, parameters.nodes), directions(parameters.directions),
      useRayleigh(parameters.useRayleigh), material(original.getCopy()) {
    if (!material)
        fatalError(
            "FATAL CoupledZeroLength::CoupledZeroLength - failed to create a 1d  material\n");
    if (!checkDirections())
        fatalError("FATAL: CoupledZeroLength::CoupledZeroLength - invalid diection\n");
}

// Keeps directions fit to index motions and matrices. The range 0 to 5 needs no nodes, so it can
// be tested in the constructor and again on received data.
bool CoupledZeroLength::checkDirections() const {
    return std::ranges::all_of(directions, [](int d) { return d >= 0 && d <= maxDirection; });
}

// The sign lets one scalar strain tell two senses apart: (3, 4) gives 5, (-3, -4) gives -5, and
// (3, -4) gives -5 because its sum is -1. A sum of exactly zero counts as positive, so the strain
// changes sign, not size, where the motion crosses that line.
double CoupledZeroLength::signedResultant(double first, double second) {
    const double length = std::hypot(first, second);
    return first + second < 0 ? -length : length;
}

int CoupledZeroLength::connect() {
    if (!ends().haveEqualDOF())
        return fail(-1, "WARNING CoupledZeroLength::setDomain(): nodes ", externalNodes(0), " and ",
                    externalNodes(1), "have differing dof at ends for CoupledZeroLength ", getTag(),
                    "\n");
    const int dimension = node(0).getCrds().Size();
    if (ends().areApart())
        report("WARNING CoupledZeroLength::setDomain(): Element ", getTag(),
               " has L= ", ends().chord().norm(), ", which is greater than the tolerance\n");
    const NodeLayout layout{dimension, node(0).getNumberDOF()};
    const bool known = layout.isSupported() || (dimension == 3 && layout.numDOF == 3);
    if (!known)
        return fail(-1, "WARNING CoupledZeroLength::setDomain cannot handle ", layout.numDOF,
                    "dofs at nodes in ", dimension, " d problem\n");
    // checkDirections allows up to 5 whatever the nodes are; here direction 2 is refused for nodes
    // of two DOFs, which have no such entry.
    for (int direction : directions)
        if (direction >= layout.numDOF)
            return fail(-1, "WARNING CoupledZeroLength::setDomain - direction ", direction + 1,
                        " is beyond the ", layout.numDOF, " dofs of the nodes of element ",
                        getTag(), "\n");
    // The exchange lets only the first successful connection take the offset. A later one, or one
    // after transfer has cleared the flag, keeps the stored offset; reading the nodes again would
    // make a loaded link look undeformed.
    if (std::exchange(recordOffsets, false))
        initialDisplacement = ends().relative(&Node::getTrialDisp);
    return 0;
}

int CoupledZeroLength::update() {
    const auto displacement = less(ends().relative(&Node::getTrialDisp), initialDisplacement);
    const auto velocity = ends().relative(&Node::getTrialVel);
    const auto [d1, d2] = directions;
    deformation = {displacement[d1], displacement[d2]};
    const double r1 = velocity[d1], r2 = velocity[d2];
    // With d = (-3, -4) and a velocity of (3, 4), the strain is -5 and the rate (-9 - 16) / -5 =
    // 5: the link shortens while its negative strain rises towards zero.
    const double strain = signedResultant(deformation[0], deformation[1]);
    // The rate of the strain itself, so that a damper resists on the way back too; at zero
    // strain, the speed signed as the strain would be.
    const double rate = strain != 0 ? (deformation[0] * r1 + deformation[1] * r2) / strain
                                    : signedResultant(r1, r2);
    return material->setTrialStrain(strain, rate);
}

int CoupledZeroLength::commitState() {
    int result = Element::commitState();
    if (result != 0)
        report("CoupledZeroLength::commitState () - failed in base class");
    result += material->commitState();
    // Refreshed only when both are non-zero. Otherwise this state gives no force direction, and
    // the previous one stays for split to fall back on.
    const double strain = material->getStrain(), stress = material->getStress();
    if (strain != 0 && stress != 0)
        committedForce = {stress * deformation[0] / strain, stress * deformation[1] / strain};
    return result;
}

// Assigns rather than adds. Where both directions are the same DOF, the second call rewrites the
// first, and one E is right: the strain has the size √2 |d|, each component is σ / √2, and the
// derivative of that component is E.
void CoupledZeroLength::setSpring(Matrix& matrix, int direction, double value) const {
    const int n = getNumDOF() / 2;
    matrix(direction, direction) = value;
    matrix(n + direction, n + direction) = value;
    matrix(n + direction, direction) = -value;
    matrix(direction, n + direction) = -value;
}

const Matrix& CoupledZeroLength::springMatrix(double tangent) const {
    Matrix& matrix = workMatrix();
    for (int direction : directions)
        setSpring(matrix, direction, tangent);
    return matrix;
}

// The analysis takes the material's tangent in each direction alone. A gradient needs the whole
// derivative of f = σ(ε) d / ε, with ε = ±|d| and n = d / ε: E n nᵀ + (σ / ε)(I - n nᵀ). At zero
// strain, and where both directions are one, the two agree. At a stress of round-off a force of
// none turns freely, a mechanism across n that the analysis does not see: there the gradient takes
// the analysis's tangent across, so that it goes on along the path as the analysis does.
const Matrix& CoupledZeroLength::getTangentStiff() const {
    const double E = material->getTangent();
    const double strain = signedResultant(deformation[0], deformation[1]);
    const double stress = material->getStress();
    constexpr double roundOff = 1e-8;
    const bool unstressed =
        std::abs(stress) <= roundOff * std::abs(material->getInitialTangent() * strain);
    // The test for zero strain also keeps the divisions below defined.
    if (!GradientTangent::isForming() || strain == 0 || unstressed ||
        directions[0] == directions[1])
        return springMatrix(E);
    const double secant = stress / strain;
    const std::array<double, 2> n{deformation[0] / strain, deformation[1] / strain};
    Matrix& matrix = workMatrix();
    const int half = getNumDOF() / 2;
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            // For d = (3, 4), E = 100 and a stress of 200, n = (0.6, 0.8) and secant = 40. The
            // diagonal entries are 36 + 25.6 = 61.6 and 64 + 14.4 = 78.4, the other 48 - 19.2 =
            // 28.8.
            const double k = E * n[a] * n[b] + secant * ((a == b ? 1 : 0) - n[a] * n[b]);
            const int i = directions[a], j = directions[b];
            matrix(i, j) = matrix(half + i, half + j) = k;
            matrix(i, half + j) = matrix(half + i, j) = -k;
        }
    }
    return matrix;
}

const Matrix& CoupledZeroLength::getInitialStiff() const {
    return springMatrix(material->getInitialTangent());
}

Matrix& CoupledZeroLength::addOwnDampers(Matrix& damping) const {
    const double c = material->getDampTangent();
    const int n = getNumDOF() / 2;
    for (int i : directions) {
        damping(i, i) += c;
        damping(n + i, n + i) += c;
        damping(n + i, i) -= c;
        damping(i, n + i) -= c;
    }
    return damping;
}

// deformation / strain has unit length, so the components keep the size of the stress: 10 at d =
// (3, 4) gives (6, 8). At zero strain that ratio does not exist, and a stress that remains, such
// as a damper's, follows the last committed force.
std::array<double, 2> CoupledZeroLength::split(double stress) const {
    const double strain = material->getStrain();
    if (strain != 0)
        return {stress * deformation[0] / strain, stress * deformation[1] / strain};
    const double g = std::hypot(committedForce[0], committedForce[1]);
    if (g != 0)
        return {stress * committedForce[0] / g, stress * committedForce[1] / g};
    return {stress, stress};
}

// The second node takes the components and the first their opposites, so the two nodal forces
// cancel.
const Vector& CoupledZeroLength::place(std::array<double, 2> components) const {
    Vector& force = workVector();
    const int n = getNumDOF() / 2;
    for (int k = 0; k < 2; ++k) {
        force(directions[k]) = -components[k];
        force(n + directions[k]) = components[k];
    }
    return force;
}

const Vector& CoupledZeroLength::getResistingForce() const {
    return place(split(material->getStress()));
}

int CoupledZeroLength::addLoad(ElementalLoad&, double) {
    return fail(-1, "CoupledZeroLength::addLoad - load type unknown for truss with tag: ", getTag(),
                "\n");
}

std::unique_ptr<Response> CoupledZeroLength::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces", "globalForces", "globalforces")) {
        const int count = getNumDOF() / 2;
        description.numberedColumns("P1_", count).numberedColumns("P2_", count);
        return description.vector(GlobalForce);
    }
    if (word == "material" && words.size() > 1)
        return material->setResponse(wordsAfter(words, 1), output);
    return nullptr;
}

int CoupledZeroLength::getResponse(int responseID, Information& info) {
    return responseID == GlobalForce ? info.setVector(getResistingForce()) : -1;
}

int CoupledZeroLength::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    // The leading word material may be left out: other words go whole to the material. Standing
    // alone it names no parameter and gives -1.
    if (words[0] == "material")
        return words.size() > 1 ? material->setParameter(wordsAfter(words, 1), parameter) : -1;
    return material->setParameter(words, parameter);
}

// With the displacement held, the shares d / ε do not change, and split is linear in the stress,
// so the stress's derivative can take its place.
const Vector& CoupledZeroLength::getResistingForceSensitivity(int gradIndex) {
    return place(split(material->getStressSensitivity(gradIndex, true)));
}

// dε = d · dd / ε. At zero strain, where ε has no derivative, the resultant of dd signed as ε is.
int CoupledZeroLength::commitSensitivity(int gradIndex, int numGrads) {
    const NodePair::Motion motion = ends().relativeDispSensitivity(gradIndex);
    const double dd1 = motion[directions[0]], dd2 = motion[directions[1]];
    const double strain = signedResultant(deformation[0], deformation[1]);
    const double dStrain = strain != 0 ? (deformation[0] * dd1 + deformation[1] * dd2) / strain
                                       : signedResultant(dd1, dd2);
    return material->commitSensitivity(dStrain, gradIndex, numGrads);
}

int CoupledZeroLength::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    if (getNodePtrs().empty() || (displayMode != 1 && displayMode != 2))
        return 0;
    return renderer.drawLine(displayedPosition(0, displayMode, fact),
                             displayedPosition(1, displayMode, fact), 0.0f, 0.0f);
}

void CoupledZeroLength::Print(VLM_Stream& out, int flag) {
    if (flag == 0) {
        out << "Element: " << getTag() << " type: CoupledZeroLength  iNode: " << externalNodes(0)
            << " jNode: " << externalNodes(1) << "\n";
        out << "\tMaterial1d, tag: " << material->getTag();
        material->Print(out, 0);
    } else if (flag == 1) {
        out << getTag() << "  " << material->getStrain() << "  ";
    }
}

int CoupledZeroLength::transfer(Transfer& io) {
    // One path both sends and receives, so the order of the calls is the order of the records: the
    // IDs with the material's key, the material, the offsets. Received directions are checked
    // before they index anything.
    MemberKey key = io.keyOf(material);
    if (io.id(getDbTag(), tagField(), externalNodes, useRayleigh, directions, key) < 0 ||
        !checkDirections())
        return io.fail(-1, "CoupledZeroLength::sendSelf -- failed to send ID data\n",
                       "CoupledZeroLength::recvSelf -- failed to receive ID data\n");
    // The key must have arrived by now: it tells which class of material to build before that
    // material can read its own data.
    if (!io.recreate(material, key))
        return fail(-1, "CoupledZeroLength::recvSelf  -- failed to allocate new Material ", "\n");
    if (io.member(material, key) < 0)
        return io.fail(-1, "CoupledZeroLength::sendSelf -- failed to send Material1d\n",
                       "CoupledZeroLength::recvSelf  -- failed to receive new Material1d \n");
    // The record keeps the place of an offset of the velocity, which is none.
    NodePair::Motion velocityOffset{};
    if (io.vector(getDbTag(), initialDisplacement, velocityOffset, committedForce) < 0)
        return io.fail(-1, "CoupledZeroLength::sendSelf -- failed to send offsets\n",
                       "CoupledZeroLength::recvSelf -- failed to receive offsets\n");
    // Must come before connectReceived: with the flag still set, connect would replace the
    // received offset by the nodes' present displacement.
    if (io.receiving())
        recordOffsets = false;
    return connectReceived(io);
}

} // namespace velmora
