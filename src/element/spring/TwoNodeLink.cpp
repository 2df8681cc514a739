/*
 * Springs between two nodes are worked in three sets of coordinates: global, local along the
 * link's axes, and basic, with one deformation per spring. Connecting builds the transformations
 * between them and a list of P-Delta terms; each update carries the nodal displacements through
 * and strains the materials. Forces return by the transposed transformations, with the P-Delta
 * terms joining in local axes, so they rely on the local displacements stored by the last update.
 * The tangent adds a geometric part from that list to the stiffness of the springs.
 */
#include "element/spring/TwoNodeLink.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"
#include "element/NodePair.h"
#include "material/Members.h"

#include <limits>

namespace velmora {

namespace {

constexpr int axial = 0;
// No spring has this direction, since connect refuses negative ones.
constexpr int noRotation = -1;
constexpr int numMomentRatios = 4;
constexpr int numShearDistances = 2;
constexpr const char* constructorName = "TwoNodeLink::TwoNodeLink() - ";

WorkArea<Vector> localVectors, basicVectors;
WorkArea<Matrix> localMatrices;

// The threshold is absolute, about 2.2e-16, so only nodes that practically coincide count as
// having no length. It keeps setUp from taking an axis without direction and setPDeltaTerms from
// dividing by zero.
bool isPositiveLength(double length) {
    return length > std::numeric_limits<double>::epsilon();
}

} // namespace

TwoNodeLink::TwoNodeLink() : SpringElement(0, classTag, {}) {}

TwoNodeLink::TwoNodeLink(int tag, const Parameters& parameters, Options given)
    : SpringElement(tag, classTag, parameters), options(std::move(given)), showSetUpWarning(true) {
    if (numSprings() < 1 || numSprings() > LocalAxes::numDirections)
        fatalError(constructorName, "element: ", tag, " wrong number of directions\n");
    for (const auto& material : materials)
        if (!material)
            fatalError(constructorName, "failed to copy uniaxial material.\n");
    if (settleOptions(constructorName) < 0)
        fatalError();
    SpringElement::revertToStart();
}

// Serves both constructed and received options. Only a full set of four ratios is tested, pair by
// pair: 0.6 + 0.5 is refused, while 0.5 + 0.5 passes and leaves nothing for the end shears. Shear
// distances of the wrong count become the middle of the link, so that the range test can read two
// entries.
int TwoNodeLink::settleOptions(const char* caller) {
    const Vector& ratios = options.Mratio;
    if (ratios.Size() == numMomentRatios) {
        for (int first : {0, 2}) {
            const double sum = ratios(first) + ratios(first + 1);
            if (sum > 1)
                return fail(-4, caller, "incorrect p-delta moment ratios:\n",
                            first == 0 ? "rMy1 + rMy2 = " : "rMz1 + rMz2 = ", sum, " > 1.0\n");
        }
    }
    if (options.shearDistI.Size() != numShearDistances)
        options.shearDistI = {0.5, 0.5};
    for (int k = 0; k < numShearDistances; ++k) {
        const double distance = options.shearDistI(k);
        if (distance < 0 || distance > 1)
            return fail(-5, caller, "incorrect shear distance ratio:\n shearDistI",
                        k == 0 ? "y = " : "z = ", distance, " < 0.0 or > 1.0\n");
    }
    return 0;
}

int TwoNodeLink::connect() {
    const NodePair ends{node(0), node(1)};
    if (!ends.haveEqualDOF())
        return fail(-1, "TwoNodeLink::setDomain(): nodes ", externalNodes(0), " and ",
                    externalNodes(1), "have differing dof at ends for element: ", getTag(), "\n");
    const NodeLayout layout{dimension, node(0).getNumberDOF()};
    if (!layout.isSupported())
        return fail(-1, "TwoNodeLink::setDomain() can not handle ", layout.numDOF,
                    "dofs at nodes in ", dimension, " d problem\n");
    for (int direction : directions)
        if (direction < 0 || direction >= layout.numDOF)
            return fail(-1, "TwoNodeLink::setDomain() - incorrect direction ", direction, "\n");

    const Vec3 chord = ends.chord();
    const auto axes = setUp(chord);
    if (!axes)
        return fail(-1, "TwoNodeLink::setUp() - element: ", getTag(),
                    "\ninvalid orientation vectors\n");
    globalToLocal = axes->globalToLocal(layout);
    setTranLocalBasic(layout, chord.norm());
    setPDeltaTerms(layout, chord.norm());
    // Needs both transformations from the steps above. The inherited stiffness and damping work
    // from this product alone. It stays as it is until the next connect, so the axes do not follow
    // the displacements.
    directionMatrix = localToBasic * globalToLocal;
    localDisplacements.resize(getNumDOF());
    basicDeformations.resize(numSprings());
    return 0;
}

std::optional<LocalAxes> TwoNodeLink::setUp(const Vec3& chord) {
    const bool hasX = options.x.Size() > 0;
    const bool hasY = options.y.Size() > 0;
    const auto warn = [&](const char* text) {
        if (showSetUpWarning)
            report("WARNING TwoNodeLink::setUp() - element: ", getTag(), "\n", text);
    };

    LocalAxes::Orientation orientation;
    if (isPositiveLength(chord.norm())) {
        orientation.x = chord;
        // The chord turned by 90 degrees in the global XY plane: (3, 4, 0) gives (-4, 3, 0). For a
        // chord along global Z this is the zero vector, which fixes no plane; options.y, applied
        // below, can supply one.
        if (dimension > 1)
            orientation.yp = {-chord[1], chord[0], 0};
        if (hasX)
            warn("ignoring nodes and using specified local x vector to determine orientation\n");
        if (!hasY && dimension == 3)
            warn("no local y vector specified\n");
    }
    showSetUpWarning = false;
    if (hasX)
        orientation.x = Vec3::leading(options.x);
    if (hasY)
        orientation.yp = Vec3::leading(options.y);
    return LocalAxes::from(orientation);
}

// Mratio holds the pair about local y first, so the plane of shear along y, which bends about z,
// reads entries 2 and 3. The signs differ because a positive rotation about z carries the far end
// towards +y, but one about y carries it towards -z.
std::vector<TwoNodeLink::BendingPlane> TwoNodeLink::bendingPlanes(NodeLayout layout) const {
    const auto share = [&](int k) { return k < options.Mratio.Size() ? options.Mratio(k) : 0; };
    const auto rotation = [&](int dof) { return layout.hasRotations() ? dof : noRotation; };
    // Rotations come last among a node's DOFs: with six of them these are 5 and 4, with three in a
    // plane aboutZ is 2.
    const int aboutZ = layout.numDOF - 1;
    const int aboutY = layout.numDOF - 2;

    std::vector<BendingPlane> planes;
    if (dimension >= 2)
        planes.push_back({1, rotation(aboutZ), 1, options.shearDistI(0), share(2), share(3)});
    if (dimension == 3)
        planes.push_back({2, rotation(aboutY), -1, options.shearDistI(1), share(0), share(1)});
    return planes;
}

// A shear spring measures uJ - uI - L (s θI + (1 - s) θJ) for a plane of sign 1, s being the shear
// distance. A small rigid turn θ has uJ - uI = L θ and so gives zero. With L = 2 and s = 0.5, both
// rotation entries are -1.
void TwoNodeLink::setTranLocalBasic(NodeLayout layout, double length) {
    const int j = layout.numDOF;
    const auto planes = bendingPlanes(layout);
    localToBasic = Matrix(numSprings(), 2 * j);
    for (int spring = 0; spring < numSprings(); ++spring) {
        const int direction = directions(spring);
        localToBasic(spring, direction) = -1;
        localToBasic(spring, j + direction) = 1;
        for (const BendingPlane& plane : planes) {
            if (direction != plane.shear || plane.rotation == noRotation)
                continue;
            const double arm = -plane.sign * length;
            localToBasic(spring, plane.rotation) = plane.shearDistance * arm;
            localToBasic(spring, j + plane.rotation) = (1 - plane.shearDistance) * arm;
        }
    }
}

// Shares out the moment N Δ that the axial force N makes over the lateral offset Δ: part as end
// moments, the rest as a couple of end shears. Shares of 0.3 and 0.2 on a length of 2 give couple
// = 0.25; for N Δ = 1 the shears carry 0.25 · 2 = 0.5 and the end moments the other 0.5.
void TwoNodeLink::setPDeltaTerms(NodeLayout layout, double length) {
    pDeltaTerms.clear();
    if (options.Mratio.Size() != numMomentRatios)
        return;
    const int j = layout.numDOF;
    for (const BendingPlane& plane : bendingPlanes(layout)) {
        // Without a length between them, end shears can form no couple, and the division would
        // fail.
        if (hasDirection(plane.shear) && isPositiveLength(length)) {
            const double couple = (1 - plane.shareAtI - plane.shareAtJ) / length;
            pDeltaTerms.push_back({plane.shear, plane.shear, -couple});
            pDeltaTerms.push_back({j + plane.shear, plane.shear, couple});
        }
        if (hasDirection(plane.rotation)) {
            pDeltaTerms.push_back({plane.rotation, plane.shear, plane.sign * plane.shareAtI});
            pDeltaTerms.push_back({j + plane.rotation, plane.shear, plane.sign * plane.shareAtJ});
        }
    }
}

int TwoNodeLink::update() {
    // Stored in a member because addPDeltaForces reads the lateral offsets from it after update
    // has returned.
    localDisplacements.addMatrixVector(0, globalToLocal, gather(&Node::getTrialDisp), 1);
    basicDeformations.addMatrixVector(0, localToBasic, localDisplacements, 1);
    Vector& rates = basicVectors.get(numSprings());
    rates.addMatrixVector(0, directionMatrix, gather(&Node::getTrialVel), 1);

    int result = 0;
    for (int spring = 0; spring < numSprings(); ++spring)
        result += materials[spring]->setTrialStrain(basicDeformations(spring), rates(spring));
    return result;
}

// Positive in extension. Several materials may act in the axial direction, and their stresses add;
// with none, the force is zero and the P-Delta terms vanish.
double TwoNodeLink::axialForce() const {
    double force = 0;
    for (int spring = 0; spring < numSprings(); ++spring)
        if (directions(spring) == axial)
            force += materials[spring]->getStress();
    return force;
}

void TwoNodeLink::addPDeltaForces(Vector& localForces) const {
    const int j = getNumDOF() / 2;
    const double N = axialForce();
    for (const auto& [dof, shear, factor] : pDeltaTerms)
        if (hasDirection(shear))
            localForces(dof) +=
                factor * N * (localDisplacements(j + shear) - localDisplacements(shear));
}

// Differentiates each term with N held constant, so the change of N with the axial deformation is
// left out. Moment terms fill rotation rows with no mirror entries, so the matrix is in general
// not symmetric.
void TwoNodeLink::addPDeltaStiff(Matrix& localStiffness) const {
    const int j = getNumDOF() / 2;
    const double N = axialForce();
    for (const auto& [dof, shear, factor] : pDeltaTerms) {
        localStiffness(dof, shear) -= factor * N;
        localStiffness(dof, j + shear) += factor * N;
    }
}

const Matrix& TwoNodeLink::getTangentStiff() const {
    Matrix& stiffness = springStiffness();
    if (!pDeltaTerms.empty()) {
        Matrix& geometric = localMatrices.zeroed(getNumDOF());
        addPDeltaStiff(geometric);
        // The springs are already in global axes, so only the geometric part is transformed; the
        // leading 1 keeps what stiffness holds.
        stiffness.addMatrixTripleProduct(1, globalToLocal, geometric, 1);
    }
    return stiffness;
}

const Vector& TwoNodeLink::localForces() const {
    Vector& basicForces = basicVectors.get(numSprings());
    listValues(basicForces, &UniaxialMaterial::getStress);
    Vector& forces = localVectors.get(getNumDOF());
    // The transpose gives end forces in equilibrium with the spring. A shear V with L = 2 and s =
    // 0.5 in a plane of sign 1 gives shears -V and V and a moment of -V at each end, which
    // balances their couple 2 V.
    forces.addMatrixTransposeVector(0, localToBasic, basicForces, 1);
    addPDeltaForces(forces);
    return forces;
}

// Goes through the local forces, since the inherited springForces would miss the P-Delta terms.
const Vector& TwoNodeLink::getResistingForce() const {
    Vector& forces = workVector();
    forces.addMatrixTransposeVector(0, globalToLocal, localForces(), 1);
    return forces;
}

const Matrix& TwoNodeLink::getMass() const {
    const int j = getNumDOF() / 2;
    Matrix& mass = workMatrix();
    // The first dimension DOFs of a node are its translations; rotations get no mass. A mass of 10
    // puts 5 on each translation of each node.
    for (int k = 0; k < dimension; ++k)
        mass(k, k) = mass(j + k, j + k) = options.mass / 2;
    return mass;
}

int TwoNodeLink::addLoad(ElementalLoad&, double) {
    return fail(-1, "TwoNodeLink::addLoad() - load type unknown for element: ", getTag(), "\n");
}

std::unique_ptr<Response> TwoNodeLink::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    const int n = numSprings();
    if (isOneOf(word, "force", "forces", "globalForce", "globalForces"))
        return description.numberedColumns("P", getNumDOF()).vector(GlobalForce);
    if (isOneOf(word, "localForce", "localForces"))
        return description.numberedColumns("p", getNumDOF()).vector(LocalForce);
    if (isOneOf(word, "basicForce", "basicForces"))
        return description.numberedColumns("q", n).vector(BasicForce);
    if (isOneOf(word, "localDisplacement", "localDisplacements"))
        return description.numberedColumns("dl", getNumDOF()).vector(LocalDisplacement);
    if (isOneOf(word, "deformation", "deformations", "basicDeformation", "basicDeformations",
                "basicDisplacement", "basicDisplacements"))
        return description.numberedColumns("db", n).vector(Deformation);
    if (isOneOf(word, "defoANDforce", "deformationANDforce", "deformationsANDforces"))
        return description.numberedColumns("db", n).numberedColumns("q", n).vector(
            DeformationAndForce);
    if (word == "material" && words.size() > 2)
        return setMemberResponse(materials, wordsAfter(words, 1), output);
    return nullptr;
}

int TwoNodeLink::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case GlobalForce: return info.setVector(getResistingForce());
    case LocalForce: return info.setVector(localForces());
    case BasicForce: return listValues(info.vectorValue, &UniaxialMaterial::getStress);
    case LocalDisplacement: return info.setVector(localDisplacements);
    case Deformation: return info.setVector(basicDeformations);
    // One vector holds both: with three springs, the deformations take entries 0 to 2 and the
    // stresses 3 to 5.
    case DeformationAndForce:
        info.setVector(basicDeformations);
        return listValues(info.vectorValue, &UniaxialMaterial::getStress, numSprings());
    default: return 0;
    }
}

int TwoNodeLink::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    return renderer.drawLine(displayedPosition(0, displayMode, fact),
                             displayedPosition(1, displayMode, fact), 1.0f, 1.0f);
}

void TwoNodeLink::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    out << "Element: " << getTag() << "\n  type: TwoNodeLink\n";
    out << "  iNode: " << externalNodes(0) << ", jNode: " << externalNodes(1) << "\n";
    for (int spring = 0; spring < numSprings(); ++spring)
        out << "  Material dir" << directions(spring) << ": " << materials[spring]->getTag()
            << "\n";
    out << "  Mratio: " << options.Mratio << "  shearDistI: " << options.shearDistI << "\n";
    out << "  addRayleigh: " << doRayleigh << "  mass: " << options.mass << "\n";
    // The force needs the transformations that connect builds, so it is left out while there are
    // no nodes.
    if (!getNodePtrs().empty())
        out << "  resisting force: " << getResistingForce() << "\n";
}

int TwoNodeLink::transfer(Transfer& io) {
    const auto failed = [&] {
        return io.fail(-1, "TwoNodeLink::sendSelf() - failed to send data\n",
                       "TwoNodeLink::recvSelf() - failed to receive data\n");
    };
    const std::array vectors{&options.x, &options.y, &options.Mratio, &options.shearDistI};
    constexpr std::array fullSizes{3, 3, numMomentRatios, numShearDistances};
    std::array sizes{options.x.Size(), options.y.Size(), options.Mratio.Size(),
                     options.shearDistI.Size()};
    int count = numSprings();

    // The chain's order matters: count is checked before resize uses it, and directions has its
    // length before its own record is read.
    if (io.vector(getDbTag(), tagField(), dimension, getNumDOF(), count, sizes, doRayleigh,
                  options.mass, rayleigh, io.ensureDbTag(secondDbTag),
                  io.ensureDbTag(thirdDbTag)) < 0 ||
        count < 1 || count > LocalAxes::numDirections || !io.resize(count, materials, directions) ||
        io.id(getDbTag(), externalNodes) < 0 || io.id(secondDbTag, directions) < 0)
        return failed();
    if (const int result = transferMaterials(io); result < 0)
        return result;

    for (std::size_t k = 0; k < vectors.size(); ++k) {
        // The sizes travelled in the first record, so the receiver knows which vectors follow. One
        // that is not of full size is not sent and arrives empty.
        const bool isPresent = sizes[k] == fullSizes[k];
        // options.x and options.y are both three long; the second tag keeps their records apart.
        const int dbTag = vectors[k] == &options.y ? secondDbTag : getDbTag();
        io.resize(isPresent ? fullSizes[k] : 0, *vectors[k]);
        if (isPresent && io.vector(dbTag, *vectors[k]) < 0)
            return failed();
    }
    if (io.receiving())
        if (const int result = settleOptions("TwoNodeLink::recvSelf() - "); result < 0)
            return result;
    return connectReceived(io);
}

// Runs once materials has its final length, so that both tag lists are equally long on either
// side. All the tags go first, because the receiver has to build each material of the right class
// before that material can read its data.
int TwoNodeLink::transferMaterials(Transfer& io) {
    ID classTags, dbTags;
    for (const MemberKey key : io.keysOf(materials)) {
        classTags.append(key.classTag);
        dbTags.append(key.dbTag);
    }
    if (io.id(thirdDbTag, classTags, dbTags) < 0)
        return io.fail(-2, "TwoNodeLink::sendSelf() - failed to send material tags\n",
                       "TwoNodeLink::recvSelf() - failed to receive material tags\n");
    for (int i = 0; i < numSprings(); ++i) {
        const MemberKey key{classTags(i), dbTags(i)};
        if (!io.recreate(materials[i], key))
            return fail(-3, "TwoNodeLink::recvSelf() - failed to get blank uniaxial material.\n");
        if (io.member(materials[i], key) < 0)
            return io.fail(-3, "TwoNodeLink::sendSelf() - failed to send a material\n",
                           "TwoNodeLink::recvSelf() - failed to receive a material\n");
    }
    return 0;
}

} // namespace velmora
