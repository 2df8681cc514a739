/*
 * Joins a geometry, the Kinematics, to one material per integration point and forms the element's
 * matrices and vectors from both. update sends strains from the nodes to the materials; the
 * stiffness and force methods then integrate what the materials answer. Since nodes can move
 * without notice, these methods call followNodes before they use volumes or shape functions. The
 * body force is kept twice, as given and as scaled by self-weight loads, and the scaled one wins
 * while it exists. Derived elements add their own terms through virtual hooks.
 */
#include "element/continuum/ContinuumElement.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/response/ElementOutput.h"
#include "material/Members.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

// The base class is initialised before the members, so geometry can still be read for the layout
// here and is moved into kinematics only afterwards. It must not be null.
ContinuumElement::ContinuumElement(int tag, int classTag, std::span<const int> nodeTags,
                                   std::unique_ptr<Kinematics> geometry, Mass massForm,
                                   const Vec3& bodyForce)
    : IntegratedElement(tag, classTag, nodeTags,
                        {.rule = geometry->rule(),
                         .order = geometry->strainOrder(),
                         .isPlane = geometry->dimension() == 2}),
      kinematics(std::move(geometry)), bodyForce(bodyForce), massForm(massForm) {}

// Stops at the first unsuitable copy. The points before it have then already taken their new
// materials, so a false result does not mean that nothing changed.
bool ContinuumElement::copyMaterial(const NDMaterial& material, std::string_view type) {
    for (auto& law : laws) {
        law = material.getCopy(type);
        if (!suits(law.get()))
            return false;
    }
    return true;
}

int ContinuumElement::connect() {
    const int dimension = kinematics->dimension();
    // The number of DOFs must match exactly, because the DOF numbering relies on it, whereas extra
    // coordinates are allowed: a plane element accepts nodes with three.
    for (int a = 0; a < getNumExternalNodes(); ++a)
        if (node(a).getNumberDOF() != numDOFOfNode(a) || node(a).getCrds().Size() < dimension)
            return fail(-1, "WARNING ", getClassType(), "::setDomain() - node ", node(a).getTag(),
                        " of element ", getTag(), " needs ", dimension, " coordinates and ",
                        numDOFOfNode(a), " dof\n");
    return measure() ? 0 : refuseShape();
}

bool ContinuumElement::measure() const {
    // Counted before the attempt, so that a failed mapping also tells users of measurements() to
    // form their geometry-dependent data again.
    ++numMeasurements;
    return kinematics->measure(getNodePtrs(), getThickness());
}

bool ContinuumElement::followNodes() const {
    // The mapping is repeated only when the nodes are no longer where it was last made; otherwise
    // the stored one serves.
    return kinematics->isMeasured(getNodePtrs()) || measure();
}

int ContinuumElement::update() {
    // Strains are set only on a valid mapping; an inverted element reports an error and leaves its
    // materials untouched.
    return followNodes() ? kinematics->setTrialStrains(getNodePtrs(), laws) : refuseShape();
}

const Matrix& Kinematics::TangentOf::operator()(NDMaterial& material) const {
    // Without a getter the object stands for the derivative of the initial tangent. This lets
    // addStiffness integrate either a tangent or its sensitivity with the same code.
    return getter ? (material.*getter)() : material.getInitialTangentSensitivity(gradIndex);
}

void ContinuumElement::addStiffness(Stiffness which, Matrix& K) const {
    followNodes();
    kinematics->addStiffness(
        laws,
        which == Stiffness::Initial ? &NDMaterial::getInitialTangent : &NDMaterial::getTangent, K);
}

bool ContinuumElement::multiplyStiffnessExactly(std::span<const long double> displacements,
                                                std::span<long double> forces) const {
    // The order matters: the mapping must be current before the product is formed. False also
    // covers elements that add stiffness of their own, for which this product would be incomplete.
    return stiffnessIsKinematic() && followNodes() &&
           kinematics->multiplyStiffness(laws, &NDMaterial::getTangent, getThickness(), getNumDOF(),
                                         displacements, forces);
}

// Spreads the mass of one point, density times volume, over the nodes. With four shape values of
// 0.25, the lumped form puts 0.25 of it on each diagonal term; the consistent form puts 0.0625 in
// each of the 16 node pairs, so a row again sums to 0.25. The same share goes to each direction,
// and directions are not coupled.
void ContinuumElement::addPointMass(int point, double density, Matrix& M) const {
    const std::span<const double> N = kinematics->shapeValues(point);
    const std::span<const int> firstDOFs = kinematics->firstDOFs();
    const std::span<const int> directions = kinematics->directions();
    const double mass = density * kinematics->volume(point);
    const auto add = [&](std::size_t a, std::size_t b, double share) {
        for (const int k : directions)
            M(firstDOFs[a] + k, firstDOFs[b] + k) += share * mass;
    };
    for (std::size_t a = 0; a < N.size(); ++a) {
        if (massForm == Mass::Lumped) {
            add(a, a, N[a]);
        } else {
            for (std::size_t b = 0; b < N.size(); ++b)
                add(a, b, N[a] * N[b]);
        }
    }
}

const Matrix& ContinuumElement::getMass() const {
    // Contributions are only added from here on, so the work matrix has to start at zero.
    Matrix& M = workMatrix();
    followNodes();
    if (hasMass())
        for (int point = 0; point < numPoints(); ++point)
            addPointMass(point, densityAt(point), M);
    // Outside the density test, because an element can have mass of its own while its materials
    // have none.
    addOwnMass(M);
    return M;
}

double ContinuumElement::densitySensitivityAt(int point, int gradIndex) const {
    return laws[point]->getRhoSensitivity(gradIndex);
}

const Matrix& ContinuumElement::getMassSensitivity(int gradIndex) {
    Matrix& dM = workMatrix();
    followNodes();
    // Only the densities are differentiated; volumes and shape values enter as they are.
    for (int point = 0; point < numPoints(); ++point)
        if (const double dRho = densitySensitivityAt(point, gradIndex); dRho != 0)
            addPointMass(point, dRho, dM);
    return dM;
}

void ContinuumElement::subtractBodyForce(Vector& P) const {
    subtractBodyForceOver([&](int point) { return kinematics->volume(point); }, P);
}

void ContinuumElement::subtractBodyForceSensitivity(Vector& P) const {
    // The shares N of the points stay as the nodes move; their volumes change.
    if (kinematics->formsCoordinateSensitivity())
        subtractBodyForceOver(
            [&](int point) { return kinematics->volumeSensitivity(getNodePtrs(), point); }, P);
}

template <class VolumeOf>
void ContinuumElement::subtractBodyForceOver(const VolumeOf& volumeOf, Vector& P) const {
    // An applied body force of zero is still a value and means no force at all, while an empty one
    // falls back on the full body force.
    const Vec3 b = appliedBodyForce.value_or(bodyForce);
    if (b.isZero())
        return;
    const std::span<const int> firstDOFs = kinematics->firstDOFs();
    const std::span<const int> directions = kinematics->directions();
    for (int point = 0; point < numPoints(); ++point) {
        const std::span<const double> N = kinematics->shapeValues(point);
        // The factor is the point's volume or, for the sensitivity, its derivative; the rest of
        // the sum is the same.
        const Vec3 force = volumeOf(point) * bodyForceDensity(point) * b;
        // Loads enter a resisting force with a minus sign: for a point force of -20 and a shape
        // value of 0.25, the DOF gains +5.
        for (std::size_t a = 0; a < N.size(); ++a)
            for (std::size_t k = 0; k < directions.size(); ++k)
                P(firstDOFs[a] + directions[k]) -= N[a] * force[k];
    }
}

// Internal forces of the materials, less the body force, plus the element's own terms, less the
// loads gathered in appliedLoad. Inertia is not included.
const Vector& ContinuumElement::getResistingForce() const {
    followNodes();
    Vector& P = workVector();
    kinematics->addInternalForce(laws, P);
    subtractBodyForce(P);
    addOwnForces(P);
    return P -= appliedLoad;
}

bool ContinuumElement::formsForceSensitivity() const {
    return kinematics->formsForceSensitivity();
}

bool ContinuumElement::givesCoordinateSensitivity() const {
    // Mass rules it out because it depends on the coordinates through the point volumes, which
    // getMassSensitivity does not differentiate.
    return ownTermsFollowNodes() && kinematics->formsCoordinateSensitivity() && !hasMass();
}

const Vector& ContinuumElement::getResistingForceSensitivity(int gradIndex) {
    followNodes();
    Vector& P = workVector();
    // A strain operator that cannot differentiate its force answers false, and the base class
    // takes over the whole result.
    if (!kinematics->addForceSensitivity(getNodePtrs(), laws, gradIndex, P))
        return IntegratedElement::getResistingForceSensitivity(gradIndex);
    subtractBodyForceSensitivity(P);
    addOwnForceSensitivity(gradIndex, P);
    // The sizes agree only once a ground load sensitivity has been set up for this element;
    // otherwise there is nothing to subtract.
    if (groundLoadSensitivity.Size() == P.Size())
        P -= groundLoadSensitivity;
    return P;
}

const Matrix& ContinuumElement::getInitialStiffSensitivity(int gradIndex) {
    Matrix& dK = workMatrix();
    // Both early returns hand back the zero work matrix. The materials are all checked before
    // anything is added, so a partial sum is never returned.
    if (!formsInitialStiffSensitivity())
        return dK;
    followNodes();
    // A material without the sensitivity answers a single zero.
    for (const auto& law : laws)
        if (law->getInitialTangentSensitivity(gradIndex).noRows() !=
            law->getInitialTangent().noRows())
            return dK;
    kinematics->addStiffness(laws, Kinematics::TangentOf(gradIndex), dK);
    return dK;
}

int ContinuumElement::commitSensitivity(int gradIndex, int numGrads) {
    // Cleared before the strains are committed, so that the ground load term of one step does not
    // enter the next.
    groundLoadSensitivity.Zero();
    return followNodes()
               ? kinematics->commitStrainSensitivities(getNodePtrs(), laws, gradIndex, numGrads)
               : refuseShape();
}

void ContinuumElement::zeroLoad() {
    IntegratedElement::zeroLoad();
    // Emptied rather than set to zero: the full body force acts again until the next self-weight
    // load.
    appliedBodyForce.reset();
}

void ContinuumElement::addSelfWeight(const Vec3& factors) {
    const Vec3 added(factors[0] * bodyForce[0], factors[1] * bodyForce[1],
                     factors[2] * bodyForce[2]);
    // The first load replaces the full body force and later ones add up. With -20 and a factor of
    // 0.5, one load leaves -10 in force and a second such load brings it back to -20.
    appliedBodyForce = appliedBodyForce.value_or(Vec3()) + added;
}

int ContinuumElement::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    const Vector& data = load.getData(type, loadFactor);
    if (type != ElementalLoad::Type::SelfWeight)
        return IntegratedElement::addLoad(load, loadFactor);
    // The load's data are factors on the body force, not forces, and are multiplied by the load
    // factor first.
    addSelfWeight(loadFactor * Vec3::leading(data));
    return 0;
}

int ContinuumElement::addThreeFactorSelfWeight(ElementalLoad& load, double loadFactor) {
    int type = 0;
    const Vector& data = load.getData(type, loadFactor);
    if (type != ElementalLoad::Type::SelfWeight)
        return fail(-1, getClassType(),
                    "::addLoad - load type unknown for ele with tag: ", getTag(), "\n");
    // Checked before the factors are used, so a refused load leaves the body force as it was.
    if (data.Size() != 3)
        return fail(-1, getClassType(),
                    "::addLoad - too few SelfWeight data points, need 3 for ele ", getTag(), "\n");
    addSelfWeight(loadFactor * Vec3::leading(data));
    return 0;
}

std::unique_ptr<Response> ContinuumElement::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    const auto atPoints = [&](ResponseID id, Labels labels) {
        return describePoints(description, output, "NdMaterialOutput", labels).vector(id);
    };

    // Comes before the split into plane and solid, since both pass the remaining words on to a
    // point's material.
    if (isOneOf(word, "material", "integrPoint"))
        return setPointResponse(wordsAfter(words, 1), output);
    if (layout.isPlane) {
        if (isOneOf(word, "force", "forces"))
            return description.nodalColumns({"P1", "P2"}).vector(Forces, getNumDOF());
        // The four components of plane strain with the normal across the plane.
        if (layout.order == 4 && isOneOf(word, "stress", "stresses", "strain", "strains"))
            return atPoints(mentions(word, "stress") ? Stresses : Strains,
                            {"UnknownStress", "UnknownStress", "UnknownStress", "UnknownStress"});
        // Reached by plane layouts without a fourth component; the test above must come first, or
        // four values would get three labels.
        if (isOneOf(word, "stress", "stresses"))
            return atPoints(Stresses, {"sigma11", "sigma22", "sigma12"});
        if (isOneOf(word, "strain", "strains"))
            return atPoints(Strains, {"eta11", "eta22", "eta12"});
        return nullptr;
    }
    if (isOneOf(word, "force", "forces"))
        return description.nodalColumns({"P1", "P2", "P3"}).vector(Forces, getNumDOF());
    // Solids take only the plural words, unlike plane elements; an unknown word gives null.
    if (word == "stresses")
        return atPoints(Stresses,
                        {"sigma11", "sigma22", "sigma33", "sigma12", "sigma23", "sigma13"});
    if (word == "strains")
        return atPoints(Strains, {"eps11", "eps22", "eps33", "eps12", "eps23", "eps13"});
    return nullptr;
}

int ContinuumElement::getResponse(int responseID, Information& info) {
    switch (responseID) {
    // The force is formed anew on each request, while stresses and strains are read from the
    // materials as they stand.
    case Forces: return info.setVector(getResistingForce());
    case Stresses: return collect(&NDMaterial::getStress, info);
    case Strains: return collect(&NDMaterial::getStrain, info);
    default: return -1;
    }
}

int ContinuumElement::materialIndex(std::string_view word) const {
    return memberIndex(laws, word);
}

int ContinuumElement::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    // "materialState" also contains "material" but names no point, so it is excluded here and
    // offered to all the materials.
    if (!mentions(words[0], "material") || words[0] == "materialState")
        return offerParameter(laws, words, parameter);
    // At least three words are needed: in "material 2 E", the second picks the point and "E" goes
    // to its material.
    const int index = words.size() < 3 ? -1 : materialIndex(words[1]);
    return index < 0 ? -1 : laws[index]->setParameter(wordsAfter(words, 2), parameter);
}

int ContinuumElement::updateParameter(int parameterID, Information& info) {
    int result = -1;
    if (parameterID != -1)
        for (const auto& law : laws)
            result = law->updateParameter(parameterID, info);
    // The answer is that of the last material; earlier ones are overwritten. It stays -1 for a
    // parameterID of -1, which updates nothing.
    return result;
}

void ContinuumElement::printAverages(VLM_Stream& stream) const {
    const auto printMean = [&](const char* heading, PointQuantity quantity) {
        stream << heading;
        // A plain mean per component, not weighted by volume: 10 at four points and 20 at the
        // other four give 15.
        for (int k = 0; k < layout.order; ++k) {
            double sum = 0;
            for (const auto& law : laws)
                sum += std::invoke(quantity, *law)(k);
            stream << sum / numPoints() << " ";
        }
        stream << "\n";
    };
    printMean("#AVERAGE_STRESS ", &NDMaterial::getStress);
    printMean("#AVERAGE_STRAIN ", &NDMaterial::getStrain);
}

void ContinuumElement::printBrick(VLM_Stream& stream, int flag, const char* postHeader,
                                  std::string_view title) {
    if (flag != postProcessingFlag) {
        printBrickSummary(stream, flag, title);
        return;
    }
    stream << postHeader;
    for (const Node* each : getNodePtrs()) {
        stream << "#NODE";
        // Exactly three values are read from each vector, so the nodes need at least three
        // coordinates and three displacements.
        for (const Vector* values : {&each->getCrds(), &each->getDisp()})
            for (int k = 0; k < 3; ++k)
                stream << " " << (*values)(k);
        stream << "\n";
    }
    printAverages(stream);
}

void ContinuumElement::printBrickSummary(VLM_Stream& stream, int flag, std::string_view title) {
    stream << "\n" << title << "Element Number: " << getTag() << "\n";
    // Local node numbers are printed from 1, though they are stored from 0.
    for (int a = 0; a < getNumExternalNodes(); ++a)
        stream << "Node " << a + 1 << " : " << externalNodes(a) << "\n";
    stream << "Material Information : \n ";
    laws[0]->Print(stream, flag);
    stream << "\n";
}

} // namespace velmora
