/*
 * Models the panel zone of a spatial joint as three springs on the shear distortions of a centre
 * node that the element itself puts into the domain. The constructor only copies the springs;
 * `addInternalParts` checks the geometry and adds the node and its constraints, and has to succeed
 * before `update` can read that node. From there the centre's DOFs 6-8 become spring strains, and
 * the springs' stresses and tangents go straight to element DOFs 42-44. All other entries of the
 * force and stiffness stay zero, since the end nodes act through the constraints alone.
 */
#include "element/joint/Joint3D.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/Words.h"
#include "core/channel/RefusedTransfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Joint3D.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementResponse.h"

#include <cmath>

namespace velmora {

namespace {

enum End { I, J, K, L, M, N };
// Six ends of six DOFs take 0-35, then come the centre's three translations and three rotations,
// so the distortions start at 36 + 6 = 42.
constexpr int firstSpringDOF = 42;

/// For each end: the node whose direction the end turns about, with the distortion that turns it,
/// and the node about whose direction its arm turns, with that distortion.
struct EndModes {
    int rotationNode, rotationDOF, displacementNode, displacementDOF;
};
constexpr EndModes endModes[Joint3D::numEnds] = {{N, 8, L, 7}, {N, 8, L, 7}, {J, 6, N, 8},
                                                 {J, 6, N, 8}, {L, 7, J, 6}, {L, 7, J, 6}};

} // namespace

// The centre goes to the base class as the seventh node, after the six ends, which is why
// `node(numEnds)` means the centre in the methods below.
Joint3D::Joint3D(int tag, const Parameters& parameters, const Springs& given)
    : Element(tag, classTag,
              {parameters.nodes[0], parameters.nodes[1], parameters.nodes[2], parameters.nodes[3],
               parameters.nodes[4], parameters.nodes[5], parameters.centreNode}),
      parameters(parameters) {
    const char* planes[] = {"y'z'", "x'z'", "x'y'"};
    for (int s = 0; s < numSprings; ++s) {
        // A missing spring is fatal here because the later loops call every spring without a null
        // test.
        if (!given[s])
            fatalError("ERROR Joint3D::Joint3D(): The rotational spring in ", planes[s],
                       " plane does not exist ");
        springs[s] = given[s]->getCopy();
    }
    internalConstraints.Zero();
    // A negative tag marks a constraint as not made, and `JointInternalParts::remove` skips it; 0
    // would pass its test for a tag.
    for (int n = 0; n < numEnds; ++n)
        internalConstraints(n) = -1;
}

Joint3D::~Joint3D() {
    // Does nothing if `leaveDomain` has already taken the parts out.
    removeInternalParts();
}

int Joint3D::addInternalParts(Domain& domain) {
    std::array<const Node*, numEnds> ends{};
    if (JointInternalParts::findEnds(domain, *this, ends, 3, 6, "Joint3D") < 0)
        return -1;
    const auto at = [&](int n) { return ends[n]->getCrds(); };
    if ((at(I) - at(J)).Norm() < 1e-12 || (at(K) - at(L)).Norm() < 1e-12 ||
        (at(M) - at(N)).Norm() < 1e-12)
        return fail(-1, "WARNING Joint3D::(): zero length\n");
    const Vector c1 = (at(I) + at(J)) / 2;
    // The tolerance is absolute, in the model's length unit. With I (0, 0, 0) and J (2, 0, 0) the
    // centre is (1, 0, 0), and K (1, -1, 0) with L (1, 1, 0) fits; L at (1, 1.1, 0) would shift
    // that midpoint by 0.05 and be refused.
    if (((at(K) + at(L)) / 2 - c1).Norm() > 1e-6 || ((at(M) + at(N)) / 2 - c1).Norm() > 1e-6)
        return fail(-1,
                    "WARNING Joint3D::(): can not construct a shear block over external "
                    "nodes\n",
                    "check the coordinates\n");

    const int centre = parameters.centreNode;
    // The centre node enters the domain before the lambda is first called, so each constraint is
    // built with that node already there.
    return internalParts.add(
        domain, std::make_unique<Node>(centre, 9, c1(0), c1(1), c1(2)), internalConstraints,
        [&](int n) -> std::unique_ptr<MP_Constraint> {
            const EndModes& modes = endModes[n];
            return std::make_unique<MP_Joint3D>(
                domain,
                MP_Joint3D::Parameters{centre, externalNodes(n), externalNodes(modes.rotationNode),
                                       modes.rotationDOF, externalNodes(modes.displacementNode),
                                       modes.displacementDOF, parameters.largeDispFlag});
        },
        "Joint3D");
}

void Joint3D::removeInternalParts() {
    internalParts.remove(internalConstraints, parameters.centreNode);
}

int Joint3D::update() {
    const Vector& C = node(numEnds).getTrialDisp();
    // A distortion is a spring's strain as it stands, with a strain rate of 0. The first failing
    // spring ends the loop, so those after it keep their previous trial strain.
    for (int s = 0; s < numSprings; ++s)
        if (const int result = springs[s]->setTrialStrain(C(6 + s), 0.0); result != 0)
            return result;
    return 0;
}

int Joint3D::commitState() {
    Element::commitState();
    for (auto& spring : springs)
        if (const int result = spring->commitState(); result != 0)
            return result;
    return 0;
}

int Joint3D::revertToLastCommit() {
    for (auto& spring : springs)
        if (const int result = spring->revertToLastCommit(); result != 0)
            return result;
    return 0;
}

int Joint3D::revertToStart() {
    for (auto& spring : springs)
        if (const int result = spring->revertToStart(); result != 0)
            return result;
    return 0;
}

const Matrix& Joint3D::getTangentStiff() const {
    // This local matrix hides the end `K` of the enumeration above.
    Matrix& K = workMatrix();
    K.Zero();
    for (int s = 0; s < numSprings; ++s)
        K(firstSpringDOF + s, firstSpringDOF + s) = springs[s]->getTangent();
    return K;
}

// Also serves as the mass matrix through `getMass`, so the element adds neither damping nor
// inertia.
const Matrix& Joint3D::getDamp() const {
    Matrix& zero = workMatrix();
    zero.Zero();
    return zero;
}

const Vector& Joint3D::getResistingForce() const {
    Vector& P = workVector();
    P.Zero();
    for (int s = 0; s < numSprings; ++s)
        P(firstSpringDOF + s) = springs[s]->getStress();
    return P;
}

std::unique_ptr<Response> Joint3D::setResponse(Words words, VLM_Stream& /*output*/) {
    const std::string_view word = wordAt(words, 0);
    const auto response = [&](ResponseID id, auto value) {
        return std::make_unique<ElementResponse>(*this, id, value);
    };
    if (isOneOf(word, "node", "internalNode"))
        return response(InternalNode, Vector(9));
    if (isOneOf(word, "size", "jointSize"))
        return response(Size, Vector(3));
    if (isOneOf(word, "moment", "moments", "force", "forces"))
        return response(Moments, Vector(numSprings));
    if (isOneOf(word, "defo", "deformations", "deformation"))
        return response(Deformations, Vector(numSprings));
    if (isOneOf(word, "defoANDforce", "deformationANDforce", "deformationsANDforces"))
        return response(DeformationsAndForces, Vector(2 * numSprings));
    // 45 is six ends of 6 DOFs plus the centre's 9.
    if (isOneOf(word, "stiff", "stiffness"))
        return response(Stiffness, Matrix(45, 45));
    if (isOneOf(word, "plasticRotation", "plasticDeformation"))
        return response(PlasticRotations, Vector(numSprings));
    return nullptr;
}

int Joint3D::getResponse(int responseID, Information& info) {
    // Taken first because its number lies inside the range accepted below, while its result is a
    // matrix and not a vector.
    if (responseID == Stiffness)
        return info.setMatrix(getTangentStiff());
    if (responseID < InternalNode || responseID > PlasticRotations)
        return -1;
    if (info.type != Information::Type::Vector)
        return 0;
    // The combined response holds the three deformations in 0-2 and the three moments in 3-5.
    Vector v(responseID == DeformationsAndForces ? 2 * numSprings : numSprings);
    switch (responseID) {
    case InternalNode: v = node(numEnds).getTrialDisp(); break;
    case Size: {
        const auto distance = [&](int a, int b) {
            double sum = 0;
            for (int i = 0; i < 3; ++i) {
                // The separation of the displaced nodes along one axis: b's coordinate plus
                // displacement, less a's.
                const double d = node(b).getCrds()(i) + node(b).getDisp()(i) -
                                 node(a).getCrds()(i) - node(a).getDisp()(i);
                sum += d * d;
            }
            return std::sqrt(sum);
        };
        v = Vector{distance(I, J), distance(K, L), distance(M, N)};
        break;
    }
    case Moments:
    case Deformations:
    case DeformationsAndForces:
    case PlasticRotations: {
        std::array<double, numSprings> strains{}, stresses{}, initialTangents{};
        for (int s = 0; s < numSprings; ++s) {
            strains[s] = springs[s]->getStrain();
            stresses[s] = springs[s]->getStress();
            initialTangents[s] = springs[s]->getInitialTangent();
        }
        // For plastic rotations, a strain of 0.03 with a stress of 100 and an initial tangent of
        // 5000 gives 0.03 - 100 / 5000 = 0.01.
        joint::springResponse(responseID, strains, stresses, initialTangents, v);
        break;
    }
    default: break;
    }
    info.setVector(v);
    return 0;
}

int Joint3D::displaySelf(Renderer& renderer, int /*displayMode*/, float fact, Words /*modes*/) {
    std::array<Vector, numEnds> p;
    for (int n = 0; n < numEnds; ++n) {
        p[n] = Vector(3);
        for (int i = 0; i < 3; ++i)
            p[n](i) = node(n).getCrds()(i) + fact * node(n).getDisp()(i);
    }
    const auto line = [&](const Vector& a, const Vector& b) {
        renderer.drawLine(a, b, 1.0F, 1.0F, 0, 0, 1);
    };
    line(p[I], p[J]);
    line(p[K], p[L]);
    line(p[M], p[N]);
    // The block's twelve edges, about its centre with the three centre lines as half-axes.
    const Vector centre = (p[I] + p[J]) / 2;
    // Half-axes come from the displaced ends, so the drawn block skews as the centre lines do.
    const Vector a = (p[J] - p[I]) / 2, b = (p[L] - p[K]) / 2, c = (p[N] - p[M]) / 2;
    const auto corner = [&](int i, int j, int k) { return centre + i * a + j * b + k * c; };
    // Each of the four sign pairs draws one edge along each half-axis, giving 4 x 3 = 12 without
    // repeats.
    for (int j : {-1, 1})
        for (int k : {-1, 1}) {
            line(corner(-1, j, k), corner(1, j, k));
            line(corner(j, -1, k), corner(j, 1, k));
            line(corner(j, k, -1), corner(j, k, 1));
        }
    return 0;
}

void Joint3D::Print(VLM_Stream& stream, int /*flag*/) {
    stream << "\nElement: " << getTag() << " type: Joint3D iNode: " << externalNodes(0)
           << " jNode: " << externalNodes(1) << "\n"
           << " kNode: " << externalNodes(2) << " lNode: " << externalNodes(3) << "\n"
           << " mNode: " << externalNodes(4) << " nNode: " << externalNodes(5) << "\n"
           << " Internal node: " << externalNodes(6) << "\n";
}

int Joint3D::transfer(Transfer& io) {
    return refuseTransfer(io, getClassType());
}

} // namespace velmora
