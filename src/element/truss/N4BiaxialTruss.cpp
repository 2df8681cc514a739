/*
 * Turns the nodal displacements of a rectangular panel into strains for two diagonal struts, and
 * the struts' stresses back into nodal forces and matrices. connect checks the corners and stores
 * the lengths, directions and side ratios on which the other methods depend. update then measures
 * the strains and hands them to the two laws; forces, stiffness and damping are read from the
 * laws' present state. Displacements do not alter the stored geometry. transfer serves both
 * sending and receiving and ends by connecting the element again.
 */
#include "element/truss/N4BiaxialTruss.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/response/CompositeResponse.h"
#include "domain/response/ElementOutput.h"
#include "material/uniaxial/TransverseStrainLaw.h"

#include <cmath>
#include <functional>

namespace velmora {

namespace {

/// Below this, two lengths are the same and two sides are at a right angle.
constexpr double geometryTolerance = 1e-6;

using Point = std::array<double, 3>;

Point difference(const Point& a, const Point& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double dot(const Point& a, const Point& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double norm(const Point& a) {
    return std::sqrt(dot(a, a));
}

Point scaled(const Point& a, double factor) {
    return {a[0] * factor, a[1] * factor, a[2] * factor};
}

/// The ends of each diagonal among the nodes.
constexpr std::array<std::array<int, 2>, 2> ends = {{{0, 1}, {2, 3}}};

} // namespace

// The raw pointer is a view into the owned law, so both must change together. A law without the
// transverse interface, or a null law, leaves the view null, and update then falls back to the
// plain uniaxial call.
void N4BiaxialTruss::Diagonal::take(std::unique_ptr<UniaxialMaterial> law) {
    material = std::move(law);
    transverse = dynamic_cast<TransverseStrainLaw*>(material.get());
}

// Has no laws yet: transfer must supply them before a state, force or stiffness method
// dereferences them.
N4BiaxialTruss::N4BiaxialTruss() : FixedNodeElement(0, classTag, {0, 0, 0, 0}) {}

N4BiaxialTruss::N4BiaxialTruss(int tag, const Parameters& parameters,
                               const UniaxialMaterial& material)
    : FixedNodeElement(tag, classTag, parameters.nodes), parameters(parameters) {
    for (Diagonal& diagonal : diagonals) {
        diagonal.take(material.getCopy());
        if (!diagonal.material)
            fatalError("FATAL N4BiaxialTruss::N4BiaxialTruss - ", tag,
                       "failed to get a copy of material with tag ", material.getTag(), "\n");
    }
}

N4BiaxialTruss::~N4BiaxialTruss() = default;

// Stored geometry is written after the last check, so a refused panel keeps its earlier values; in
// a new element length stays 0 and displaySelf draws nothing. In space, the equal diagonals, the
// right angle at node 1 and the equal opposite sides together pin node 2 to the fourth corner,
// within the tolerance.
int N4BiaxialTruss::connect() {
    const auto nodes = getNodePtrs();
    const int dof = nodes[0]->getNumberDOF();
    for (const Node* each : nodes)
        if (each->getNumberDOF() != dof)
            return fail(-1,
                        "WARNING N4BiaxialTruss::setDomain(): nodes have differing dof at ends "
                        "for N4BiaxialTruss ",
                        getTag(), "\n");
    const int dimension = parameters.dimension;
    // Plane nodes may carry a third degree of freedom and space nodes three more; these are
    // accepted but get no stiffness, mass or force here.
    const bool supported =
        (dimension == 2 && (dof == 2 || dof == 3)) || (dimension == 3 && (dof == 3 || dof == 6));
    if (!supported || !nodesHaveCoordinates(dimension))
        return fail(-1, "WARNING N4BiaxialTruss::setDomain cannot handle ", dimension,
                    " dofs at nodes in ", dof, " problem\n");

    // Zeroed so that a plane panel has a third coordinate of 0 and the three-component arithmetic
    // below serves both dimensions.
    std::array<Point, 4> x{};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < dimension; ++i)
            x[k][i] = nodes[k]->getCrds()(i);
    const auto refuse = [this](const char* what) {
        return fail(-1, "WARNING N4BiaxialTruss::setDomain() - N4BiaxialTruss ", getTag(), what);
    };
    const Point diagonal1 = difference(x[1], x[0]);
    const Point diagonal2 = difference(x[3], x[2]);
    const double length1 = norm(diagonal1);
    const double length2 = norm(diagonal2);
    // Exact zeros are refused because both lengths become divisors further down.
    if (length1 == 0 || length2 == 0)
        return refuse(" has zero length\n");
    if (std::abs(length1 - length2) > geometryTolerance)
        return refuse(" is not a rectangular element, error in diagonal length comparison\n");
    // Both sides start at node 1: a runs to node 3 and b to node 4. With nodes 1 to 4 at (0,0),
    // (3,4), (3,0) and (0,4), a is (3,0), b is (0,4) and both diagonals are 5 long.
    const Point a = difference(x[2], x[0]);
    const Point b = difference(x[3], x[0]);
    const double sideLengthA = norm(a);
    const double sideLengthB = norm(b);
    if (sideLengthA == 0 || sideLengthB == 0)
        return refuse(" is not rectangular, error in forming local coordinates\n");
    const Point unitA = scaled(a, 1 / sideLengthA);
    const Point unitB = scaled(b, 1 / sideLengthB);
    // The dot product of unit vectors is the cosine of the corner angle, so this tolerance does
    // not depend on the panel's size, unlike those on lengths.
    const double perpendicular = dot(unitA, unitB);
    if (std::abs(perpendicular) > geometryTolerance) {
        if (dimension == 2)
            return fail(-1, "WARNING N4BiaxialTruss::setDomain() - N4BiaxialTruss ", getTag(),
                        " is not a rectangular element\nperpCheck returns ", perpendicular, "\n");
        return refuse(" is not a rectangular element\n");
    }
    // In space the four corners need not lie in one plane otherwise.
    if (dimension == 3 &&
        (std::abs(norm(difference(x[3], x[1])) - sideLengthA) > geometryTolerance ||
         std::abs(norm(difference(x[2], x[1])) - sideLengthB) > geometryTolerance))
        return refuse(" is not a rectangular element\n");

    // One length serves both diagonals, as they agree within the tolerance. The 3 by 4 panel gets
    // length 5, ratios 0.6 and 0.8, and half inverse sides 1/6 and 1/8.
    length = length1;
    diagonals[0].cosines = scaled(diagonal1, 1 / length1);
    diagonals[1].cosines = scaled(diagonal2, 1 / length2);
    sideA = unitA;
    sideB = unitB;
    ratioA = sideLengthA / length;
    ratioB = sideLengthB / length;
    halfInvSideA = 1 / (2 * sideLengthA);
    halfInvSideB = 1 / (2 * sideLengthB);
    return 0;
}

// The quantity is a pointer to a Node getter, so one routine reads displacements and velocities
// alike. In the plane the third component stays 0, and rotations are left out.
std::array<double, 3> N4BiaxialTruss::translation(int index, NodalQuantity quantity) const {
    const Vector& values = std::invoke(quantity, node(index));
    Point d{};
    for (int i = 0; i < parameters.dimension; ++i)
        d[i] = values(i);
    return d;
}

void N4BiaxialTruss::measureStrains() {
    std::array<Point, 4> d, v;
    for (int k = 0; k < 4; ++k) {
        d[k] = translation(k, &Node::getTrialDisp);
        v[k] = translation(k, &Node::getTrialVel);
    }
    for (int n = 0; n < numDiagonals; ++n) {
        Diagonal& diagonal = diagonals[n];
        const auto [from, to] = ends[n];
        // Small-strain measure: the relative displacement of the ends along the undeformed
        // diagonal, over its length. Motion at right angles to the diagonal adds nothing.
        diagonal.strain = dot(difference(d[to], d[from]), diagonal.cosines) / length;
        diagonal.strainRate = dot(difference(v[to], v[from]), diagonal.cosines) / length;
    }
    // The average strains of the bilinear rectangle, x along side a and y along side b
    std::array<double, 4> p, q;
    for (int k = 0; k < 4; ++k) {
        // Resolving along the sides makes the formulas below independent of how the panel is
        // turned in the plane or in space.
        p[k] = dot(sideA, d[k]);
        q[k] = dot(sideB, d[k]);
    }
    // Mean stretch of the two edges parallel to side a, node 1 to 3 and node 4 to 2. If nodes 2
    // and 3 of the 3 by 4 panel both move 0.03 along a, ex = 0.06 / 6 = 0.01.
    const double ex = (p[2] - p[0] + p[1] - p[3]) * halfInvSideA;
    // The same mean for the edges parallel to side b, node 1 to 4 and node 3 to 2.
    const double ey = (q[3] - q[0] + q[1] - q[2]) * halfInvSideB;
    const double gxy =
        (p[3] - p[0] + p[1] - p[2]) * halfInvSideB + (q[2] - q[0] + q[1] - q[3]) * halfInvSideA;
    // Diagonal 1 points along (r, s) in those axes and diagonal 2 along (-r, s).
    const double r = ratioA;
    const double s = ratioB;
    // The normal strain at right angles to each diagonal, along (-s, r) for the first and (s, r)
    // for the second, which is why only the shear term changes sign. For ex = 0.01 alone, r = 0.6
    // and s = 0.8, both are 0.64 * 0.01 = 0.0064; the axial strains are 0.36 * 0.01 = 0.0036.
    diagonals[0].transverseStrain = s * s * ex + r * r * ey - r * s * gxy;
    diagonals[1].transverseStrain = s * s * ex + r * r * ey + r * s * gxy;
}

int N4BiaxialTruss::update() {
    // Must come first, because the loop hands the laws the strains stored here. The laws' return
    // codes are summed, so 0 is the result when both return 0.
    measureStrains();
    int result = 0;
    for (Diagonal& diagonal : diagonals)
        result += diagonal.transverse
                      ? diagonal.transverse->setTrialStrain(
                            diagonal.strain, diagonal.transverseStrain, diagonal.strainRate)
                      : diagonal.material->setTrialStrain(diagonal.strain, diagonal.strainRate);
    return result;
}

int N4BiaxialTruss::commitState() {
    // A base class failure is reported but does not stop the laws from committing, and the return
    // value is made of the laws' codes alone.
    if (Element::commitState() != 0)
        report("N4BiaxialTruss::commitState () - failed in base class");
    return diagonals[0].material->commitState() + diagonals[1].material->commitState();
}

int N4BiaxialTruss::revertToLastCommit() {
    return diagonals[0].material->revertToLastCommit() +
           diagonals[1].material->revertToLastCommit();
}

int N4BiaxialTruss::revertToStart() {
    return diagonals[0].material->revertToStart() + diagonals[1].material->revertToStart();
}

// Adds to whatever K holds, so the stiffness getters can pass a work matrix and addOwnDampers a
// damping matrix that already has other terms. Neither diagonal couples to the other, as they
// share no node.
Matrix& N4BiaxialTruss::addDiagonals(Matrix& K, const std::array<double, 2>& stiffness) const {
    const int n = dofPerNode();
    for (int d = 0; d < numDiagonals; ++d) {
        const auto& c = diagonals[d].cosines;
        // Row of the end's first translation. With 3 degrees of freedom per node, diagonal 2 has
        // its ends at rows 6 and 9.
        const int first = n * ends[d][0];
        const int second = n * ends[d][1];
        for (int i = 0; i < parameters.dimension; ++i) {
            for (int j = 0; j < parameters.dimension; ++j) {
                // A stiffness of 100 along (0.6, 0.8) gives 36, 48 and 64: positive in the blocks
                // of one end with itself, negative between the two ends.
                const double k = stiffness[d] * c[i] * c[j];
                K(first + i, first + j) += k;
                K(second + i, second + j) += k;
                K(first + i, second + j) -= k;
                K(second + i, first + j) -= k;
            }
        }
    }
    return K;
}

const Matrix& N4BiaxialTruss::getTangentStiff() const {
    const double factor = parameters.A / length;
    return addDiagonals(workMatrix(), {factor * diagonals[0].material->getTangent(),
                                       factor * diagonals[1].material->getTangent()});
}

const Matrix& N4BiaxialTruss::getInitialStiff() const {
    // Same assembly as the tangent, but with the initial moduli, so the present strain does not
    // enter through the tangent.
    const double factor = parameters.A / length;
    return addDiagonals(workMatrix(), {factor * diagonals[0].material->getInitialTangent(),
                                       factor * diagonals[1].material->getInitialTangent()});
}

Matrix& N4BiaxialTruss::addOwnDampers(Matrix& C) const {
    // The damping tangent relates stress to strain rate, so A / L turns it into force per relative
    // end velocity, just as for stiffness.
    const double factor = parameters.A / length;
    return addDiagonals(C, {factor * diagonals[0].material->getDampTangent(),
                            factor * diagonals[1].material->getDampTangent()});
}

const Matrix& N4BiaxialTruss::getMass() const {
    Matrix& M = workMatrix();
    // Half of one diagonal's mass goes to each of its ends. With rho = 2 and length 5 every corner
    // gets 5, and the panel 20 in all. Rotations get no mass.
    const double lumped = parameters.rho * length / 2;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < parameters.dimension; ++i)
            M(k * dofPerNode() + i, k * dofPerNode() + i) = lumped;
    return M;
}

// Tension is positive and pulls on the ends: getResistingForce gives the first end -N and the
// second end +N along the cosines.
double N4BiaxialTruss::force(int diagonal) const {
    return parameters.A * diagonals[diagonal].material->getStress();
}

const Vector& N4BiaxialTruss::getResistingForce() const {
    Vector& P = workVector();
    const int n = dofPerNode();
    for (int d = 0; d < numDiagonals; ++d) {
        const double N = force(d);
        for (int i = 0; i < parameters.dimension; ++i) {
            // Plain assignment is enough because each node belongs to a single diagonal, so no
            // entry is written twice.
            P(n * ends[d][0] + i) = -N * diagonals[d].cosines[i];
            P(n * ends[d][1] + i) = N * diagonals[d].cosines[i];
        }
    }
    return P;
}

// No elemental load is supported: each one is reported and answered with -1.
int N4BiaxialTruss::addLoad(ElementalLoad&, double) {
    return fail(-1, "N4BiaxialTruss::addLoad - load type unknown for N4BiaxialTruss with tag: ",
                getTag(), "\n");
}

std::unique_ptr<Response> N4BiaxialTruss::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    // The node attributes are written before the request is examined, so they also appear for a
    // word that ends in a null response.
    for (const auto& [name, node] : {std::pair{"truss1_node1", 0},
                                     {"truss1_node2", 1},
                                     {"truss2_node1", 2},
                                     {"truss2_node2", 3}})
        output.attr(name, externalNodes(node));
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces", "globalForce", "globalForces")) {
        const int perNode = getNumDOF() / 4;
        // The prefixes follow the node order 1, 2, 3, 4, which is the order of the entries in the
        // resisting force.
        for (const char* prefix : {"T1_P1_", "T1_P2_", "T2_P1_", "T2_P2_"})
            description.numberedColumns(prefix, perNode);
        return description.vector(GlobalForce);
    }
    // A row of two: diagonal 1, then diagonal 2.
    if (isOneOf(word, "axialForce", "basicForce", "localForce", "basicForces"))
        return description.columns({"N1", "N2"}).vector(AxialForce);
    if (isOneOf(word, "defo", "deformation", "deformations", "basicDefo", "basicDeformation",
                "basicDeformations"))
        return description.columns({"U1", "U2"}).vector(Deformation);
    if (isOneOf(word, "material", "-material")) {
        auto both = std::make_unique<CompositeResponse>();
        // The request goes to both laws without its first word, and the composite keeps diagonal 1
        // ahead of diagonal 2.
        for (Diagonal& diagonal : diagonals)
            both->addResponse(diagonal.material->setResponse(wordsAfter(words, 1), output));
        return both;
    }
    return nullptr;
}

int N4BiaxialTruss::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case GlobalForce: return info.setVector(getResistingForce());
    case AxialForce: return info.setVector({force(0), force(1)});
    case Deformation:
        // Elongations from the laws' own strains: a strain of 0.002 on a length of 5 gives 0.01.
        return info.setVector({length * diagonals[0].material->getStrain(),
                               length * diagonals[1].material->getStrain()});
    default: return -1;
    }
}

int N4BiaxialTruss::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    // An element that was never connected has length 0 and is skipped. Mode 1 colours by axial
    // force and mode 2 by strain; a negative mode passes this test and draws with the constant 1.
    if (length == 0 || displayMode == 0 || displayMode > 2)
        return 0;
    int result = 0;
    for (int d = 0; d < numDiagonals; ++d) {
        // Drawing reads the laws: it changes no state.
        float value = 1;
        if (displayMode == 1)
            value = static_cast<float>(force(d));
        else if (displayMode == 2)
            value = static_cast<float>(diagonals[d].material->getStrain());
        result += renderer.drawLine(displayedPosition(ends[d][0], displayMode, fact),
                                    displayedPosition(ends[d][1], displayMode, fact), value, value,
                                    0, 0, 1);
    }
    return result;
}

void N4BiaxialTruss::Print(VLM_Stream& stream, int flag) {
    // The second diagonal is named one past the element; that name may lie past the largest int.
    const long long tag = getTag();
    // Flag 1 gives a short line per diagonal, flag 0 the full description, and other flags print
    // nothing.
    if (flag == 1) {
        for (int d = 0; d < numDiagonals; ++d)
            stream << tag + d << "  " << diagonals[d].material->getStrain() << "  " << force(d)
                   << (d == 0 ? "\n\n" : "\n");
        return;
    }
    if (flag != 0)
        return;
    for (int d = 0; d < numDiagonals; ++d) {
        const Diagonal& diagonal = diagonals[d];
        stream << (d == 0 ? "\n" : "") << "Element: " << tag + d
               << " type: Truss2  iNode: " << externalNodes(ends[d][0])
               << " jNode: " << externalNodes(ends[d][1]) << " Area: " << parameters.A
               << " Mass/Length: " << parameters.rho
               << " \n\t strain: " << diagonal.material->getStrain() << " axial load: " << force(d);
        // Without a length the cosines have not been set, so the end forces are left out.
        if (length != 0) {
            stream << " \n\t unbalanced load: ";
            // First end, then second end, with the signs of getResistingForce. Degrees of freedom
            // beyond the translations print as 0.
            for (const double sign : {-1.0, 1.0})
                for (int i = 0; i < dofPerNode(); ++i)
                    stream << (i < parameters.dimension ? sign * force(d) * diagonal.cosines[i]
                                                        : 0.0)
                           << " ";
        }
        stream << " \t Material: ";
        diagonal.material->Print(stream, 0);
        stream << "\n\n";
    }
}

int N4BiaxialTruss::transfer(Transfer& io) {
    const MemberKey key1 = io.keyOf(diagonals[0].material);
    const MemberKey key2 = io.keyOf(diagonals[1].material);
    // Separate variables because the record call below fills them when receiving; the keys for the
    // laws are then rebuilt from them rather than taken from key1 and key2.
    std::array<int, 2> classTags = {key1.classTag, key2.classTag};
    std::array<int, 2> dbTags = {key1.dbTag, key2.dbTag};
    if (io.vector(getDbTag(), tagField(), parameters.dimension, getNumDOF(), parameters.A,
                  classTags[0], classTags[1], parameters.rho, parameters.doRayleigh, dbTags[0],
                  dbTags[1], Unused{}) < 0)
        return io.fail(-1, "WARNING N4BiaxialTruss::sendSelf() - failed to send Vector\n",
                       "WARNING N4BiaxialTruss::recvSelf() - failed to receive Vector\n");
    if (io.id(getDbTag(), externalNodes) < 0)
        return io.fail(-2, "WARNING N4BiaxialTruss::sendSelf() - failed to send ID\n",
                       "WARNING N4BiaxialTruss::recvSelf() - failed to receive ID\n");
    for (int d = 0; d < numDiagonals; ++d) {
        const MemberKey key{classTags[d], dbTags[d]};
        if (!io.recreate(diagonals[d].material, key))
            return fail(-3, "WARNING N4BiaxialTruss::recvSelf() - ", getTag(),
                        " failed to get a blank Material of type ", classTags[d], "\n");
        // Handing the law back to take refreshes the transverse view, which would otherwise still
        // refer to the law held before recreate.
        diagonals[d].take(std::move(diagonals[d].material));
        if (diagonals[d].material->transfer(io) < 0)
            return io.fail(-3, "WARNING N4BiaxialTruss::sendSelf() - failed to send its Material\n",
                           "WARNING N4BiaxialTruss::recvSelf() - failed to receive its Material\n");
    }
    // Comes last, when the dimension, node tags and laws have all been transferred.
    return connectReceived(io);
}

} // namespace velmora
