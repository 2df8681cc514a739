/*
 * Turns the relative motion of two nodes into one axial strain and strain rate, passes them to the
 * axial law that a derived class supplies, and spreads the resulting force, stiffness and mass
 * over both ends. connect() fixes the reference chord, length and direction; update() measures the
 * bar and stores the result in `trial`; the force and tangent methods read `trial` without
 * measuring again. New nodal displacements therefore reach them only after update(). A `length` of
 * zero marks a bar without a direction, so the methods that would divide by it test it first.
 */
#include "element/truss/Bar.h"

#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"
#include "element/NodeLayout.h"
#include "element/RecordFailure.h"

#include <algorithm>
#include <cmath>

namespace velmora {

Bar::Bar(int tag, const Kind& kind, const Parameters& parameters)
    : FixedNodeElement(tag, kind.classTag, parameters.nodes), dimension(parameters.dimension),
      rho(parameters.rho), doRayleigh(parameters.doRayleigh), cMass(parameters.cMass),
      traits(kind) {}

int Bar::connect() {
    // The matrix and force methods find node j's entries at half the element's degrees of freedom,
    // which holds only if both nodes have the same number.
    if (node(0).getNumberDOF() != node(1).getNumberDOF()) {
        reportUnequalDOF();
        return -1;
    }
    if (!NodeLayout{dimension, node(0).getNumberDOF()}.isSupported() ||
        !nodesHaveCoordinates(dimension)) {
        reportUnsupportedDOF();
        return -1;
    }
    // Read once only. If the bar joins a domain again, or was received from a record, the earlier
    // values stay, so the position of zero strain does not shift to wherever the nodes are by
    // then.
    if (traits.kinematics == Kinematics::SmallFromCurrentPosition && !initialDisplacementsRead) {
        initialDisplacements = relative(&Node::getDisp);
        initialDisplacementsRead = true;
    }

    // With coordinates 0 and 2 and a relative displacement of 0.5 already present, the chord is
    // 2.5. measure() subtracts the same 0.5, so the bar starts without strain.
    chord = relative(&Node::getCrds) + initialDisplacements;
    length = chord.norm();
    // A small-displacement bar of no length is accepted and stays inert. A corotational one is
    // refused, because its force has to follow a direction that does not exist.
    if (length == 0) {
        directionCosines = {};
        trial = {};
        report("WARNING ", getClassType(), "::setDomain() - truss ", getTag(),
               " has zero length\n");
        return isCorotational() ? -1 : 0;
    }
    // In one dimension a bar that is not corotational takes +1 whatever the order of its nodes
    // along the axis, and multiplyStiffnessExactly() makes the same choice.
    directionCosines = dimension == 1 && !isCorotational() ? Vec3(1) : chord / length;
    // Gives the stiffness and force methods a usable length and direction before the first
    // update().
    trial = {length, directionCosines};
    return 0;
}

void Bar::reportUnequalDOF() const {
    report("WARNING ", getClassType(), "::setDomain(): nodes ", externalNodes(0), " and ",
           externalNodes(1), "have differing dof at ends for ",
           isCorotational() ? getClassType() : "truss", " ", getTag(), "\n");
}

void Bar::reportUnsupportedDOF() const {
    report("WARNING ", getClassType(), "::setDomain cannot handle ", node(0).getNumberDOF(),
           " dofs at nodes in ", dimension, " problem\n");
}

// Takes a pointer to the node's getter, so one routine serves coordinates, displacements and
// velocities. Only the leading `dimension` entries are used, which keeps nodal rotations out.
Vec3 Bar::relative(NodalQuantity quantity) const {
    return Vec3::leading((node(1).*quantity)(), dimension) -
           Vec3::leading((node(0).*quantity)(), dimension);
}

Vec3 Bar::relativeDispSensitivity(int gradIndex) const {
    Vec3 difference;
    // The nodes are asked for degrees of freedom counted from 1, while Vec3 counts from 0.
    for (int k = 0; k < dimension; ++k)
        difference[k] = node(1).getDispSensitivity(k + 1, gradIndex) -
                        node(0).getDispSensitivity(k + 1, gradIndex);
    return difference;
}

double Bar::strainSensitivity(int gradIndex) const {
    return length == 0 ? 0 : relativeDispSensitivity(gradIndex).dot(trial.direction) / length;
}

// Changes no state, so update() can reject the result. Only a corotational bar gets a new length
// and direction; otherwise both stay those of connect().
Bar::Stretch Bar::measure() const {
    if (length == 0)
        return {};
    const Vec3 displacement = relative(&Node::getTrialDisp) - initialDisplacements;
    Stretch stretch{length, directionCosines};
    if (isCorotational()) {
        // A chord (3, 0) displaced by (0, 4) becomes (3, 4) with length 5. The strain below is (0,
        // 4)·(6, 4) / (5 + 3) / 3 = 2/3, which equals (5 - 3) / 3.
        const Vec3 current = chord + displacement;
        stretch.length = current.norm();
        // If the ends meet, the original direction stays and nothing is divided by zero; update()
        // then turns the state down.
        if (stretch.length != 0)
            stretch.direction = current / stretch.length;
        // Ln - L = (Ln² - L²) / (Ln + L), which keeps its digits under small strains.
        stretch.strain = displacement.dot(chord + current) / (stretch.length + length) / length;
    } else {
        // Motion across the bar gives no strain here: the (0, 4) of the example above would count
        // as zero.
        stretch.strain = displacement.dot(directionCosines) / length;
    }
    // Uses the direction just found, but the original length, to match the strain.
    stretch.strainRate = relative(&Node::getTrialVel).dot(stretch.direction) / length;
    return stretch;
}

int Bar::update() {
    // Measured into a local first, so a collapsed corotational bar fails with the last good
    // `trial` still in place and the law untouched.
    const Stretch stretch = measure();
    if (isCorotational() && stretch.length == 0)
        return fail(-1, "WARNING ", getClassType(), "::update() - truss ", getTag(),
                    " has zero length\n");
    trial = stretch;
    return setTrialStrain(trial.strain, trial.strainRate);
}

int Bar::commitState() {
    // A failure of the base class is only reported. The law is committed regardless, and its
    // result alone is returned.
    if (Element::commitState() != 0)
        report(getClassType(), "::commitState () - failed in base class\n");
    return commitLaw();
}

// Adds to what the matrix already holds, so stiffness and damping can share it. Node i's and node
// j's own blocks get +k and the coupling blocks -k, hence equal translations of both ends give no
// force. Rotational rows are not touched.
Matrix& Bar::addSpring(Matrix& matrix, const Vec3& direction, double along, double across) const {
    const int j = getNumDOF() / 2;
    for (int col = 0; col < dimension; ++col) {
        for (int row = 0; row < dimension; ++row) {
            // For direction (0.6, 0.8), `along` 100 and `across` 10, entry (0, 0) is 100·0.36 +
            // 10·(1 - 0.36) = 42.4 and entry (0, 1) is 100·0.48 - 10·0.48 = 43.2.
            const double projection = direction[row] * direction[col];
            const double k = along * projection + across * ((row == col ? 1 : 0) - projection);
            matrix(row, col) += k;
            matrix(j + row, j + col) += k;
            matrix(row, j + col) -= k;
            matrix(j + row, col) -= k;
        }
    }
    return matrix;
}

const Matrix& Bar::getTangentStiff() const {
    if (length == 0)
        return workMatrix();
    // Axial force over current length: tension stiffens the bar sideways and compression softens
    // it. The division is sound because update() never stores a corotational trial of zero length.
    // The axial part keeps the original length, by which the strain is defined.
    const double geometric = isCorotational() ? axialForce() / trial.length : 0;
    return addSpring(workMatrix(), trial.direction, axialRigidity() / length, geometric);
}

// EA/L·(e·Δu)·e with e and L from the coordinates, plus N/L·(Δu - (e·Δu)·e) of a corotational
// bar: the double tangent rounds e·eᵀ so that a turn of a stiff bar as one body takes forces of
// ε·EA/L, which beside soft springs are theirs.
bool Bar::multiplyStiffnessExactly(std::span<const long double> displacements,
                                   std::span<long double> forces) const {
    const auto n = static_cast<std::size_t>(getNumDOF());
    // `displacements` may hold several vectors of n entries back to back. When the product cannot
    // be formed, false is returned before `forces` is written.
    if (length == 0 || n == 0 || displacements.size() % n != 0 ||
        forces.size() != displacements.size() ||
        (isCorotational() && !(relative(&Node::getTrialDisp) - initialDisplacements).isZero()))
        return false;
    // The direction is built again from the coordinates because `directionCosines` has already
    // been rounded to double.
    std::array<long double, 3> e{};
    long double squared = 0;
    for (int k = 0; k < dimension; ++k) {
        e[k] = static_cast<long double>(node(1).getCrds()(k)) -
               static_cast<long double>(node(0).getCrds()(k)) +
               static_cast<long double>(initialDisplacements[k]);
        squared += e[k] * e[k];
    }
    const long double L = std::sqrt(squared);
    if (dimension == 1 && !isCorotational())
        e[0] = 1;
    else
        for (int k = 0; k < dimension; ++k)
            e[k] /= L;
    const long double along = static_cast<long double>(axialRigidity()) / L;
    const long double across = isCorotational() ? static_cast<long double>(axialForce()) / L : 0;
    const std::size_t j = n / 2;
    // The loop writes translations only, so the rotational entries need this zero.
    std::fill(forces.begin(), forces.end(), 0.0L);
    for (std::size_t first = 0; first < displacements.size(); first += n) {
        const long double* u = displacements.data() + first;
        std::array<long double, 3> stretch{};
        long double extension = 0;
        for (int k = 0; k < dimension; ++k) {
            // With e = (1, 0), `along` 100, `across` 10 and a relative displacement of (0.01,
            // 0.02), the extension is 0.01 and the force on node j is (1, 0.2).
            stretch[k] = u[j + k] - u[k];
            extension += e[k] * stretch[k];
        }
        for (int k = 0; k < dimension; ++k) {
            const long double force =
                along * extension * e[k] + across * (stretch[k] - extension * e[k]);
            forces[first + k] = -force;
            forces[first + j + k] = force;
        }
    }
    return true;
}

const Matrix& Bar::getInitialStiff() const {
    if (length == 0)
        return workMatrix();
    // Uses the built direction and leaves out the geometric term even for a corotational bar, so
    // the result does not depend on the trial state.
    return addSpring(workMatrix(), directionCosines, initialAxialRigidity() / length);
}

bool Bar::strainsNothing(const Vector& motion) const {
    return NodeLayout{dimension, getNumDOF() / 2}.translatesAlike(motion, false);
}

const Matrix& Bar::massMatrix(double total) const {
    // A total of 6 gives 3 at each end when lumped. The consistent form gives 2 on the diagonal
    // and 1 as coupling, and 2 + 2 + 1 + 1 is again 6 per direction.
    const double own = cMass ? total / 3 : total / 2;
    const double coupled = cMass ? total / 6 : 0;
    const int j = getNumDOF() / 2;
    Matrix& mass = workMatrix();
    for (int k = 0; k < dimension; ++k) {
        mass(k, k) = mass(j + k, j + k) = own;
        mass(k, j + k) = mass(j + k, k) = coupled;
    }
    return mass;
}

const Matrix& Bar::getMass() const {
    // The original length is used, so stretching the bar does not change its mass.
    return massMatrix(rho * length);
}

// `force` is what acts at node j. A tension of 10 along (0.6, 0.8) gives (6, 8) there and (-6, -8)
// at node i.
Vector& Bar::endForces(const Vec3& force) const {
    const int j = getNumDOF() / 2;
    Vector& forces = workVector();
    for (int k = 0; k < dimension; ++k) {
        forces(k) = -force[k];
        forces(j + k) = force[k];
    }
    return forces;
}

const Vector& Bar::getResistingForce() const {
    return length == 0 ? workVector() : endForces(axialForce() * trial.direction);
}

int Bar::addLoad(ElementalLoad&, double) {
    return fail(-1, getClassType(), "::addLoad - load type unknown for truss with tag: ", getTag(),
                "\n");
}

std::unique_ptr<Response> Bar::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output, traits.outputType);
    // The later tests, and setLawResponse(), read words[0] and rely on this check.
    if (words.empty())
        return nullptr;
    if (isOneOf(words[0], "force", "forces", "globalForce", "globalForces")) {
        const int count = getNumDOF() / 2;
        description.numberedColumns("P1_", count).numberedColumns("P2_", count);
        return description.vector(GlobalForce);
    }
    // A class that names no word of its own repeats "axialForce" here, which changes nothing.
    if (isOneOf(words[0], "axialForce", "basicForce", "basicForces", traits.localForceWord))
        return basicResponse(description.column("N"), AxialForce);
    if (isOneOf(words[0], "defo", "deformation", "deformations", "basicDefo", "basicDeformation",
                "basicDeformations"))
        return basicResponse(description.column("U"), Deformation);
    return setLawResponse(words, description, output);
}

std::unique_ptr<Response> Bar::basicResponse(ElementOutput& description, int id) const {
    return description.scalar(id);
}

int Bar::drawAxis(Renderer& renderer, int displayMode, float fact, double value, int tag) const {
    if (length == 0)
        return 0;
    const auto colour = static_cast<float>(value);
    return renderer.drawLine(displayedPosition(0, displayMode, fact),
                             displayedPosition(1, displayMode, fact), colour, colour, tag);
}

void Bar::printEnds(VLM_Stream& out) const {
    out << "Element: " << getTag() << " type: " << getClassType() << "  iNode: " << externalNodes(0)
        << " jNode: " << externalNodes(1);
}

void Bar::printAxialLoad(VLM_Stream& out) const {
    out << " axial load: " << axialForce();
    // The end forces are asked for only when the bar has nodes and a direction, so an unconnected
    // bar can still be printed.
    if (length != 0 && !getNodePtrs().empty())
        out << " \n\t unbalanced load: " << getResistingForce();
}

void Bar::printSummary(VLM_Stream& out, double strain) const {
    out << getTag() << "  " << strain << "  " << axialForce() << "\n";
}

void Bar::printChord(VLM_Stream& out) const {
    out << "\tUndeformed Length: " << length << "\n";
    out << "\tCurrent Length: " << trial.length << "\n";
    out << "\tMass Density/Length: " << rho << "\n";
    out << "\tConsistent Mass: " << cMass << "\n";
    out << "\tRotation matrix: \n";
}

int Bar::transferNodes(Transfer& io) {
    // Makes connect() build the chord from the received displacements instead of reading the nodes
    // again.
    if (io.receiving())
        initialDisplacementsRead = true;
    return io.id(getDbTag(), externalNodes) < 0 ? failure(io).id() : 0;
}

} // namespace velmora
