/*
 * Carries a two-node bearing from nodal motion to nodal force by way of local axes and basic
 * deformations, the motions of node J against node I. `connect` finds the axes and forms the
 * transformation matrices, so it must come before `update`. `update` computes the deformations,
 * drives the materials and the subclass's shear law, and leaves forces in `qb` and tangents in
 * `kb`. The force and stiffness getters read that state and add the moments that the forces cause
 * on the displaced shape. Records, responses and drawing work from the same members.
 */
#include "element/bearing/BearingFrame.h"

#include "core/Information.h"
#include "core/numeric/WorkArea.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"
#include "element/LocalAxes.h"
#include "element/NodePair.h"
#include "material/Members.h"

#include <limits>

namespace velmora {

namespace {

// `setUp` takes nodes no farther apart than this to coincide, so that they give no direction.
constexpr double epsilon = std::numeric_limits<double>::epsilon();

// `setResponse` hands these out and `getResponse` switches on them. Any other number goes to
// `getLawResponse`, so a subclass's own IDs must not fall within 1 to 5.
enum ResponseID { GlobalForce = 1, LocalForce, BasicForce, LocalDisplacement, Deformation };

// Scratch storage shared by the bearings. Use or copy what `localForces` returns before calling it
// again.
WorkArea<Vector> localVectors;
WorkArea<Matrix> localMatrices;

/// One plane in which the bearing shears and rocks, in the numbering of the local DOFs.
struct BendingPlane {
    int shear;
    int rotation;
    double sign; ///< of the end moment that a drift along `shear` gives
};

// A positive rotation about z carries a point ahead on x towards +y, but one about y carries it
// towards -z, hence the -1 for `aboutY`. In the plane, DOF 2 is the rotation about z and takes +1.
constexpr BendingPlane aboutZ{1, 5, 1}, aboutY{2, 4, -1}, inPlane{1, 2, 1};

} // namespace

BearingFrame::BearingFrame(int tag, int classTag, const Variant& variant, Geometry geometry,
                           std::span<const UniaxialMaterial* const> given)
    : FixedNodeElement(tag, classTag, geometry.nodes), variant(variant), x(std::move(geometry.x)),
      y(std::move(geometry.y)), shearDistI(geometry.shearDistI), addRayleigh(geometry.addRayleigh),
      mass(geometry.mass), warnOrientation(true), ub(numBasic()), ubRate(numBasic()),
      qb(numBasic()), kb(numBasic(), numBasic()), kbInitial(numBasic(), numBasic()),
      uLocal(getNumDOF()) {
    const std::string name = std::string(variant.className) + "::" + variant.className + "() - ";
    for (const UniaxialMaterial* material : given) {
        if (!material)
            fatalError(name, "null uniaxial material pointer passed.\n");
        // The element keeps copies, so the materials passed in stay with the caller and share no
        // history with it.
        materials.push_back(material->getCopy());
        if (!materials.back())
            fatalError(name, "failed to copy uniaxial material.\n");
    }
}

BearingFrame::BearingFrame(int classTag, const Variant& variant)
    : FixedNodeElement(0, classTag, {0, 0}), variant(variant), ub(numBasic()), ubRate(numBasic()),
      qb(numBasic()), kb(numBasic(), numBasic()), kbInitial(numBasic(), numBasic()),
      uLocal(getNumDOF()) {
    // Empty slots for a receiver, which `transferRest` fills. Their number matches the tables in
    // `basicOf`: four materials in space, two in the plane.
    materials.resize(variant.dimension == 3 ? 4 : 2);
}

void BearingFrame::start() {
    // This order matters: `revertToStart` copies `kbInitial` into `kb`, so the matrix has to be
    // formed first.
    setInitialStiffness();
    revertToStart();
}

void BearingFrame::setInitialStiffness() {
    kbInitial.Zero();
    for (int k = 0; k < numMaterials(); ++k)
        kbInitial(basicOf(k), basicOf(k)) = materials[k]->getInitialTangent();
    // The materials fill only their own diagonal entries. The shear entries, 1 and 2 in space or 1
    // in the plane, are left to the subclass's law.
    setInitialLawStiffness(kbInitial);
}

// Gives the basic direction that a material acts in, skipping the shears. In space, material 2
// drives direction 4, the rotation about y; in the plane, material 1 drives direction 2.
int BearingFrame::basicOf(int material) const {
    static constexpr std::array<int, 4> inSpace{0, 3, 4, 5};
    static constexpr std::array<int, 2> inThePlane{0, 2};
    return dimension() == 3 ? inSpace[material] : inThePlane[material];
}

int BearingFrame::setDomain(Domain* domain) {
    if (domain) {
        // The nodes are looked up before the base class does its own work, so that the message can
        // name the missing one. A null domain skips the check.
        for (int end = 0; end < 2; ++end) {
            const int nodeTag = externalNodes(end);
            if (!domain->getNode(nodeTag)) {
                if (lined())
                    return fail(-1, "WARNING ", getClassType(), "::setDomain() - Nd", end + 1, ": ",
                                nodeTag, " does not exist in the model for ", getClassType(),
                                " ele: ", getTag(), "\n");
                return fail(-1, "WARNING ", getClassType(), "::setDomain() - Nd", end + 1, ": ",
                            nodeTag, " does not exist in the model for", " element: ", getTag(),
                            ".\n");
            }
        }
    }
    return FixedNodeElement::setDomain(domain);
}

int BearingFrame::connect() {
    for (int end = 0; end < 2; ++end)
        if (node(end).getNumberDOF() != nodalDOF())
            return fail(-1, getClassType(), "::setDomain() - node ", end + 1, ": ",
                        externalNodes(end), " has incorrect number of DOF (not ", nodalDOF(),
                        lined() ? ")\n" : ").\n");
    // `setUp` finds `length` and `globalToLocal`, which `setTransformations` reads, so it has to
    // succeed first.
    if (const int result = setUp(NodePair{node(0), node(1)}.chord()); result < 0)
        return result;
    setTransformations();
    return 0;
}

int BearingFrame::setUp(const Vec3& chord) {
    // The vectors stay as given, so that a moved node turns the axes with it.
    Vector alongX = x, inPlaneXY = y;
    const bool warns = variant.setUp != Variant::SetUp::Silent;
    length = chord.norm();
    if (orientationHeight(length) > epsilon) {
        if (x.Size() == 0) {
            alongX = {chord[0], chord[1], chord[2]};
            // The chord turned by a right angle serves as local y: a chord of (3, 4) gives (-4, 3,
            // 0). In space the chord leaves the turn about itself open, so `y` stays as it was
            // given.
            if (dimension() == 2)
                inPlaneXY = {-chord[1], chord[0], 0};
        } else if (warnOrientation && lined()) {
            report("WARNING ", getClassType(), "::setUp() - element: ", getTag(),
                   "\nignoring nodes and using specified local x vector to determine "
                   "orientation\n");
        } else if (warnOrientation && warns) {
            report("WARNING ", getClassType(), "::setUp() - element: ", getTag(),
                   " - ignoring nodes and using specified local x vector to determine "
                   "orientation.\n");
        }
    }
    // The plane's messages go on after the tag; those in space begin a line.
    const char* separator = dimension() == 2 || variant.setUp == Variant::SetUp::Sliding ? " - "
                            : warns && !lined()                                          ? "\n - "
                                                                                         : "\n";
    const auto refuse = [&](const char* reason) {
        return fail(-1, getClassType(), "::setUp() - element: ", getTag(), separator, reason,
                    warns && !lined() ? ".\n" : "\n");
    };
    // An empty `alongX` ends up here as well, which is how coincident nodes without a given axis
    // are caught. The further message below tells the user about that case.
    if (alongX.Size() != 3 || inPlaneXY.Size() != 3) {
        const int code = refuse("incorrect dimension of orientation vectors");
        if (x.Size() == 0 && orientationHeight(length) <= epsilon)
            report("the nodes of ", getClassType(), " ", getTag(),
                   " coincide, so its local axes must be given by ", variant.orientationWords,
                   "\n");
        return code;
    }
    // The vectors are scaled to unit length inside, so the chord can be passed with its full
    // length.
    const auto axes = LocalAxes::from({Vec3::leading(alongX), Vec3::leading(inPlaneXY)});
    if (!axes)
        return refuse("invalid orientation vectors");
    globalToLocal = axes->globalToLocal({dimension(), nodalDOF()});
    return 0;
}

void BearingFrame::setTransformations() {
    const int j = nodalDOF();
    // The arms run from each node to the point where the shear acts and add up to the length. With
    // a length of 2 and `shearDistI` of 0.25 they are 0.5 and 1.5.
    const double armI = shearDistI * length, armJ = (1 - shearDistI) * length;
    localToBasic = Matrix(numBasic(), 2 * j);
    pDeltaLocal = Matrix(2 * j, 2 * j);
    for (int k = 0; k < numBasic(); ++k) {
        // Basic direction k is the motion of local DOF k at node J less that at node I, so basic
        // and nodal DOFs must be numbered alike.
        localToBasic(k, k) = -1;
        localToBasic(k, j + k) = 1;
    }
    const auto planes = dimension() == 3 ? std::vector{aboutZ, aboutY} : std::vector{inPlane};
    // A rigid turn by r shows why both arms are needed: the drift is length·r, the arm terms take
    // away armI·r and armJ·r, and no shear remains.
    for (const auto& [shear, rotation, sign] : planes) {
        // The shear is that of the drift less the rigid rotation of each arm.
        localToBasic(shear, rotation) = -sign * armI;
        localToBasic(shear, j + rotation) = -sign * armJ;
    }
    // `connect` runs again when a node moves, so earlier matrices are dropped. A matrix without
    // rows marks a variant that has no such torsion, and the force and stiffness code tests for
    // that.
    for (Matrix& torsion : torsionLocal)
        torsion = Matrix();
    switch (variant.pDelta) {
    case Variant::PDelta::Halves: setPDeltaHalves(j, armI, armJ); break;
    // The arm passed is that of the opposite end, whose rotation shifts part of the moment.
    case Variant::PDelta::AtNodeI: setPDeltaAtEnd(0, j, armJ); break;
    case Variant::PDelta::AtNodeJ: setPDeltaAtEnd(j, 0, armI); break;
    }
    basicToGlobal = Matrix(numBasic(), 2 * j);
    // The product takes global displacements to basic deformations; its transpose takes basic
    // forces to global ones.
    basicToGlobal.addMatrixProduct(0, localToBasic, globalToLocal, 1);
    pDeltaGlobal = Matrix(2 * j, 2 * j);
    // Formed once for a unit force, so that the tangent only has to scale it by the current force.
    pDeltaGlobal.addMatrixTripleProduct(0, globalToLocal, pDeltaLocal, 1);
    for (int k = 0; k < 2; ++k) {
        torsionGlobal[k] = Matrix();
        if (torsionLocal[k].noRows() > 0) {
            torsionGlobal[k] = Matrix(2 * j, 2 * j);
            torsionGlobal[k].addMatrixTripleProduct(0, globalToLocal, torsionLocal[k], 1);
        }
    }
}

// Shares the moment of the axial force equally between the ends. An axial force of 100 on a drift
// of 0.02 gives 1 at each end, together the full 2.
void BearingFrame::setPDeltaHalves(int j, double armI, double armJ) {
    const auto planes = dimension() == 3 ? std::vector{aboutZ, aboutY} : std::vector{inPlane};
    for (const auto& [shear, rotation, sign] : planes) {
        // Half the moment of the axial force on the drift at each end, and on the arms.
        for (int end : {rotation, j + rotation}) {
            pDeltaLocal(end, shear) -= sign / 2;
            pDeltaLocal(end, j + shear) += sign / 2;
        }
        // Each rotation enters the two ends with opposite signs, so the arm terms move moment
        // between the ends and leave the sum unchanged.
        pDeltaLocal(rotation, rotation) += armI / 2;
        pDeltaLocal(j + rotation, rotation) -= armI / 2;
        pDeltaLocal(rotation, j + rotation) -= armJ / 2;
        pDeltaLocal(j + rotation, j + rotation) += armJ / 2;
    }
}

// Puts the moment of the axial force on the drift at one end. `at` and `other` are the first DOF
// of each node, 0 or j, and `arm` belongs to `other`. In the plane about z, with an axial force of
// 100, a drift of 0.02, a rotation of 0.01 at `other` and an arm of 0.5, the end `at` takes
// 100·(0.02 - 0.005) = 1.5 and `other` takes 0.5, in total 2.
void BearingFrame::setPDeltaAtEnd(int at, int other, double arm) {
    const int j = nodalDOF();
    const auto planes = dimension() == 3 ? std::vector{aboutZ, aboutY} : std::vector{inPlane};
    for (const auto& [shear, rotation, sign] : planes) {
        // N times the drift at one end; N times the other end's rotation over the arm moves
        // from that end to the other.
        pDeltaLocal(at + rotation, j + shear) += sign;
        pDeltaLocal(at + rotation, shear) -= sign;
        pDeltaLocal(at + rotation, other + rotation) -= arm;
        pDeltaLocal(other + rotation, other + rotation) += arm;
    }
    if (dimension() != 3)
        return;
    // The shears turn about x over the drift and the other end's rotations:
    // T = Vy (uz_J - uz_I) - Vz (uy_J - uy_I) + arm (Vy ry + Vz rz).
    constexpr int torsion = 3;
    // Matrix 0 belongs to the shear along y and matrix 1 to that along z, so they are scaled by
    // `qb(1)` and `qb(2)`. Changing this order means changing `getTangentStiff` and `localForces`
    // too.
    for (int k = 0; k < 2; ++k) {
        const int across = k == 0 ? 2 : 1;   // the drift that the shear turns over
        const int rotation = k == 0 ? 4 : 5; // the other end's rotation that it acts on
        const double sign = k == 0 ? 1 : -1;
        Matrix& turn = torsionLocal[k];
        turn = Matrix(2 * j, 2 * j);
        turn(at + torsion, j + across) += sign;
        turn(at + torsion, across) -= sign;
        turn(at + torsion, other + rotation) += arm;
        // Cancels the arm term of the line before in the sum over both ends, which leaves the
        // moment of the shear on the drift alone.
        turn(other + torsion, other + rotation) -= arm;
    }
}

int BearingFrame::commitState() {
    commitLaw();
    const int result = sumOver(materials, &UniaxialMaterial::commitState);
    return result + Element::commitState();
}

int BearingFrame::revertToLastCommit() {
    revertLaw();
    return sumOver(materials, &UniaxialMaterial::revertToLastCommit);
}

// Needs `kbInitial` to be formed already. `startLaw` runs after the reset, so whatever it sets in
// the forces or the tangent is kept.
int BearingFrame::revertToStart() {
    ub.Zero();
    qb.Zero();
    kb = kbInitial;
    startLaw();
    return sumOver(materials, &UniaxialMaterial::revertToStart);
}

int BearingFrame::driveMaterial(int material) {
    const int basic = basicOf(material);
    return driveMaterial(material, ub(basic), ubRate(basic));
}

// Lets the caller give a deformation other than the one in `ub`, while force and tangent still
// land in the material's own basic direction.
int BearingFrame::driveMaterial(int material, double deformation, double rate) {
    const int basic = basicOf(material);
    UniaxialMaterial& law = *materials[material];
    // The trial strain has to be set before stress and tangent are read, since both belong to the
    // latest trial.
    const int result = law.setTrialStrain(deformation, rate);
    qb(basic) = law.getStress();
    kb(basic, basic) = law.getTangent();
    return result;
}

void BearingFrame::computeDeformations() {
    // Displacements pass through `uLocal` because `localForces` needs them there for the P-Delta
    // terms. Velocities are wanted only in basic directions and take the combined matrix at once.
    // The factor 0 replaces the old values instead of adding to them.
    uLocal.addMatrixVector(0, globalToLocal, gather(&Node::getTrialDisp), 1);
    ub.addMatrixVector(0, localToBasic, uLocal, 1);
    ubRate.addMatrixVector(0, basicToGlobal, gather(&Node::getTrialVel), 1);
}

// Brings forces and tangents to the trial displacements. The axial material goes first, so that
// the axial force in `qb(0)` is current when the shear law runs. A negative result of that law
// returns at once, before the other materials are driven; the materials' own results are only
// summed.
int BearingFrame::update() {
    computeDeformations();
    int result = numMaterials() > 0 ? driveMaterial(0) : 0;
    if (const int lawResult = updateLaw(); lawResult < 0)
        return lawResult;
    for (int k = 1; k < numMaterials(); ++k)
        result += driveMaterial(k);
    return result;
}

const Matrix& BearingFrame::getTangentStiff() const {
    Matrix& stiffness = workMatrix();
    stiffness.addMatrixTripleProduct(0, basicToGlobal, kb, 1);
    // Only the tangent depends on this flag: `localForces` includes the P-Delta terms for every
    // variant. The matrices are scaled by the forces of the last `update`.
    if (variant.pDeltaInTangent) {
        stiffness.addMatrix(1, pDeltaGlobal, qb(0));
        for (int k = 0; k < 2; ++k)
            if (torsionGlobal[k].noRows() > 0)
                stiffness.addMatrix(1, torsionGlobal[k], qb(1 + k));
    }
    return stiffness;
}

const Matrix& BearingFrame::getInitialStiff() const {
    Matrix& stiffness = workMatrix();
    // No P-Delta terms appear, as `revertToStart` zeroes the forces that would scale them.
    stiffness.addMatrixTripleProduct(0, basicToGlobal, kbInitial, 1);
    return stiffness;
}

Matrix& BearingFrame::addOwnDampers(Matrix& damping) const {
    // Only the materials' directions are filled, so the shear law adds no damping here. The factor
    // 1 in the product keeps what `damping` holds already.
    Matrix& basic = localMatrices.zeroed(numBasic());
    for (int k = 0; k < numMaterials(); ++k)
        basic(basicOf(k), basicOf(k)) = materials[k]->getDampTangent();
    damping.addMatrixTripleProduct(1, basicToGlobal, basic, 1);
    return damping;
}

const Matrix& BearingFrame::getMass() const {
    Matrix& lumped = workMatrix();
    // Half the mass goes to the translations of each end, and the rotations get none. In space a
    // mass of 10 puts 5 on DOFs 0 to 2 and 6 to 8.
    if (mass != 0)
        for (int end : {0, nodalDOF()})
            for (int k = 0; k < dimension(); ++k)
                lumped(end + k, end + k) = mass / 2;
    return lumped;
}

// Combines equilibrium on the undisplaced shape with the moments that the axial force and the
// shears cause on `uLocal`. Both `qb` and `uLocal` are those of the last `update`, so the two
// belong to one trial state.
const Vector& BearingFrame::localForces() const {
    Vector& forces = localVectors.get(getNumDOF());
    // The factor 0 overwrites what the work area held; the products after it add.
    forces.addMatrixTransposeVector(0, localToBasic, qb, 1);
    forces.addMatrixVector(1, pDeltaLocal, uLocal, qb(0));
    for (int k = 0; k < 2; ++k)
        if (torsionLocal[k].noRows() > 0)
            forces.addMatrixVector(1, torsionLocal[k], uLocal, qb(1 + k));
    return forces;
}

Vector& BearingFrame::resistingForce() const {
    Vector& forces = workVector();
    // `globalToLocal` is a rotation, so its transpose turns the forces back to global axes.
    forces.addMatrixTransposeVector(0, globalToLocal, localForces(), 1);
    return forces;
}

const Vector& BearingFrame::getResistingForce() const {
    return resistingForce();
}

int BearingFrame::addLoad(ElementalLoad&, double) {
    return fail(-1, getClassType(), "::addLoad() - load type unknown for element: ", getTag(),
                variant.setUp != Variant::SetUp::Silent && !lined() ? ".\n" : "\n");
}

std::unique_ptr<Response> BearingFrame::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    const bool inSpace = dimension() == 3;
    if (isOneOf(word, "force", "forces", "globalForce", "globalForces")) {
        if (inSpace)
            description.nodalColumns({"Px", "Py", "Pz", "Mx", "My", "Mz"});
        else
            description.nodalColumns({"Px", "Py", "Mz"});
        return description.vector(GlobalForce);
    }
    if (isOneOf(word, "localForce", "localForces")) {
        if (inSpace)
            description.nodalColumns({"N", "Vy", "Vz", "T", "My", "Mz"});
        else
            description.nodalColumns({"N", "V", "M"});
        return description.vector(LocalForce);
    }
    if (isOneOf(word, "basicForce", "basicForces"))
        return description.numberedColumns("qb", numBasic()).vector(BasicForce);
    if (isOneOf(word, "localDisplacement", "localDisplacements")) {
        if (inSpace)
            description.nodalColumns({"ux", "uy", "uz", "rx", "ry", "rz"});
        else
            description.nodalColumns({"ux", "uy", "rz"});
        return description.vector(LocalDisplacement);
    }
    if (isOneOf(word, "deformation", "deformations", "basicDeformation", "basicDeformations",
                "basicDisplacement", "basicDisplacements"))
        return description.numberedColumns("ub", numBasic()).vector(Deformation);
    // The subclass is asked after the common words, so it can add words but not redefine those
    // above.
    if (auto own = setLawResponse(word, description))
        return own;
    // "material 1 stress" passes on "1 stress". The namespace is spelled out because the class's
    // own `setMemberResponse`, called below, would hide the free function.
    if (word == "material" && words.size() > 2)
        return velmora::setMemberResponse(materials, wordsAfter(words, 1), output);
    return setMemberResponse(words, output);
}

int BearingFrame::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case GlobalForce: return info.setVector(getResistingForce());
    case LocalForce: return info.setVector(localForces());
    case BasicForce: return info.setVector(qb);
    case LocalDisplacement: return info.setVector(uLocal);
    case Deformation: return info.setVector(ub);
    default: return getLawResponse(responseID, info);
    }
}

// Draws a straight line between the displaced nodes, a line with a bend, or nothing, as the
// variant says.
int BearingFrame::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    if (variant.drawing == Variant::Drawing::None)
        return 0;
    if (variant.drawing != Variant::Drawing::Line)
        return drawBent(renderer, displayMode, fact);
    return renderer.drawLine(displayedPosition(0, displayMode, fact),
                             displayedPosition(1, displayMode, fact), 1.0f, 1.0f);
}

int BearingFrame::drawBent(Renderer& renderer, int displayMode, float fact) const {
    const Vector& ci = node(0).getCrds();
    const Vector& cj = node(1).getCrds();
    // The motions of the two nodes: the committed displacements, or one mode's shape.
    Vector di(nodalDOF()), dj(nodalDOF());
    if (displayMode >= 0) {
        di = node(0).getDisp();
        dj = node(1).getDisp();
    } else {
        // Mode -1 is column 0 and -3 is column 2. If either node lacks that column, neither motion
        // is filled in, so both ends are treated alike.
        const int mode = -displayMode - 1;
        const auto hasMode = [mode](const Node& shown) {
            return shown.hasEigenvectors() && mode < shown.getEigenvectors().noCols();
        };
        if (hasMode(node(0)) && hasMode(node(1)))
            for (int k = 0; k < nodalDOF(); ++k) {
                di(k) = node(0).getEigenvectors()(k, mode);
                dj(k) = node(1).getEigenvectors()(k, mode);
            }
    }
    const int n = dimension();
    std::array<double, 3> moved{};
    if (variant.drawing == Variant::Drawing::BendAtSum) {
        for (int k = 0; k < n; ++k)
            moved[k] = di(k) + dj(k);
    } else {
        // Node J's rigid motion, carried back over the bearing to node I.
        std::array<double, 3> delta{}, theta{};
        for (int k = 0; k < n; ++k)
            delta[k] = cj(k) - ci(k);
        if (n == 3)
            theta = {dj(3), dj(4), dj(5)};
        else
            theta[2] = dj(2);
        for (int k = 0; k < n; ++k)
            moved[k] = dj(k);
        // This subtracts the cross product of `theta` and `delta` from node J's displacement. With
        // `delta` (0, 2, 0) and a rotation of 0.1 about z, the x motion grows by 0.2. In the plane
        // only the terms with `theta[2]` can differ from zero.
        moved[0] += theta[2] * delta[1] - theta[1] * delta[2];
        moved[1] += -theta[2] * delta[0] + theta[0] * delta[2];
        moved[2] += theta[1] * delta[0] - theta[0] * delta[1];
    }
    Vector p1(3), p2(3), p3(3);
    for (int k = 0; k < n; ++k) {
        p1(k) = ci(k) + fact * di(k);
        // The bend starts from node I's position, so the first segment shows the bearing's
        // deformation and the second runs on to node J.
        p2(k) = ci(k) + fact * moved[k];
        p3(k) = cj(k) + fact * dj(k);
    }
    return renderer.drawLine(p1, p2, 1.0f, 1.0f) + renderer.drawLine(p2, p3, 1.0f, 1.0f);
}

std::unique_ptr<Response> BearingFrame::shearStiffnessResponse(ElementOutput& description,
                                                               int responseID) {
    // The labels count from 1, so "kb22" is `kb(1, 1)`. `getShearStiffness` has to give its values
    // in this order, and a single number in the plane.
    if (dimension() == 3)
        return description.columns({"kb22", "kb23", "kb32", "kb33"}).vector(responseID);
    return description.column("kb22").scalar(responseID);
}

int BearingFrame::getShearStiffness(Information& info) const {
    if (dimension() == 3)
        return info.setVector({kb(1, 1), kb(1, 2), kb(2, 1), kb(2, 2)});
    return info.setDouble(kb(1, 1));
}

void BearingFrame::printHead(VLM_Stream& out) const {
    out << "Element: " << getTag() << "\n";
    out << "  type: " << getClassType() << "\n";
    out << "  iNode: " << externalNodes(0) << "  jNode: " << externalNodes(1) << "\n";
}

void BearingFrame::printMaterials(VLM_Stream& out) const {
    // The names follow the order of `basicOf`, so both tables must change together.
    static constexpr std::array<const char*, 4> inSpace{"ux", "rx", "ry", "rz"};
    static constexpr std::array<const char*, 2> inThePlane{"ux", "rz"};
    for (int k = 0; k < numMaterials(); ++k)
        out << "  Material " << (dimension() == 3 ? inSpace[k] : inThePlane[k]) << ": "
            << materials[k]->getTag();
    out << "\n";
}

void BearingFrame::printGeometry(VLM_Stream& out) const {
    out << "  shearDistI: " << shearDistI << "  addRayleigh: " << addRayleigh << "  mass: " << mass
        << "\n";
}

void BearingFrame::printForce(VLM_Stream& out) const {
    // Before its nodes are found the element has no axes to give a force in.
    if (!getNodePtrs().empty())
        out << "  resisting force: " << getResistingForce() << "\n";
}

int BearingFrame::failedRecord(const Transfer& io) const {
    const std::string name = getClassType();
    return fail(
        -1, name,
        io.pick("::sendSelf() - failed to send data\n", "::recvSelf() - failed to receive data\n"));
}

// Sends or receives what follows the caller's first data, in one order for both directions: nodes,
// material keys, materials, then orientation vectors. `sizes` holds the lengths of `x` and `y`,
// which a receiver must know before it can tell whether a vector follows.
int BearingFrame::transferRest(Transfer& io, const std::array<int, 2>& sizes) {
    if (io.id(getDbTag(), externalNodes) < 0)
        return failedRecord(io);

    const std::string name = getClassType();
    std::vector<MemberKey> keys = io.keysOf(materials);
    ID classTags(numMaterials()), dbTags(numMaterials());
    for (int k = 0; k < numMaterials(); ++k) {
        classTags(k) = keys[k].classTag;
        dbTags(k) = keys[k].dbTag;
    }
    if (io.id(secondDbTag, classTags, dbTags) < 0)
        return failedRecord(io);
    for (int k = 0; k < numMaterials(); ++k) {
        // The key is rebuilt after the transfer, so a receiver works with the tags that were sent
        // and not with its own.
        const MemberKey key{classTags(k), dbTags(k)};
        if (!io.recreate(materials[k], key))
            return fail(-2, name, "::recvSelf() - failed to get blank uniaxial material.\n");
        if (io.member(materials[k], key) < 0)
            return failedRecord(io);
    }

    const std::array<Vector*, 2> vectors{&x, &y};
    for (int k = 0; k < 2; ++k) {
        // A length other than 3 counts as absent: nothing is transferred, and a receiver's vector
        // becomes empty, which `setUp` reads as not given.
        const bool isPresent = sizes[k] == 3;
        io.resize(isPresent ? 3 : 0, *vectors[k]);
        // The vectors are equally long, so each goes under its own database tag to be told apart.
        if (isPresent && io.vector(k == 0 ? getDbTag() : secondDbTag, *vectors[k]) < 0)
            return failedRecord(io);
    }
    if (io.receiving()) {
        // Keeps the receiving side from reporting the choice of orientation when it connects.
        warnOrientation = false;
        // Has to wait until the materials have arrived, since it reads their initial tangents.
        setInitialStiffness();
    }
    return connectReceived(io);
}

} // namespace velmora
