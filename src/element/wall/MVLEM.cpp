/*
 * Models a wall as parallel vertical fibers plus one horizontal shear spring. The constructor
 * copies the laws and measure() derives fiber areas and positions from the parameters; connect()
 * then adds the nodal mass. In an analysis step, update() turns end displacements into fiber
 * strains and a shear deformation and sets them in the laws, after which stiffness() and
 * getResistingForce() read tangents and stresses back and let the layout assemble them. Both
 * therefore reflect the last update() or revert, not the nodes' current displacements. Vectors
 * indexed by fiber share one order and length.
 */
#include "element/wall/MVLEM.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"
#include "element/RecordFailure.h"

namespace velmora {

namespace {

constexpr int numDOF = 6;

// The element owns the returned copies, so it shares no material state with the caller or with
// other fibers. The kind appears only in the error text, and a null entry is checked before it is
// dereferenced.
std::vector<std::unique_ptr<UniaxialMaterial>>
copiesOf(const std::vector<const UniaxialMaterial*>& laws, const char* kind) {
    std::vector<std::unique_ptr<UniaxialMaterial>> copies;
    for (const UniaxialMaterial* law : laws) {
        if (!law)
            fatalError("MVLEM::MVLEM() - null uniaxial ", kind, " material pointer passed.\n");
        copies.push_back(law->getCopy());
        if (!copies.back())
            fatalError("MVLEM::MVLEM() - failed to copy ", kind, " uniaxial material.\n");
    }
    return copies;
}

} // namespace

// Leaves an element without fibers or shear law, to be filled by transfer() on the receiving side.
MVLEM::MVLEM() : WallElement(0, classTag, {0, 0}) {}

MVLEM::MVLEM(int tag, const Parameters& parameters,
             const std::vector<const UniaxialMaterial*>& concreteLaws,
             const std::vector<const UniaxialMaterial*>& steelLaws,
             const UniaxialMaterial& shearLaw)
    : WallElement(tag, classTag, {parameters.iNode, parameters.jNode}), parameters(parameters),
      concrete(copiesOf(concreteLaws, "Concrete")), steel(copiesOf(steelLaws, "Steel")),
      shear(shearLaw.getCopy()) {
    // The number of concrete laws sets the fiber count. The other lists must match it before
    // measure() runs, because that indexes them all with the same k.
    const auto m = concrete.size();
    if (m == 0 || steel.size() != m || parameters.thickness.size() != m ||
        parameters.width.size() != m || parameters.steelRatio.size() != m)
        fatalError("MVLEM::MVLEM() - the fibers need one thickness, width, ratio, concrete and "
                   "steel each\n");
    if (!shear)
        fatalError("MVLEM::MVLEM() - failed to copy Shear uniaxial material.\n");
    measure();
}

MVLEM::~MVLEM() = default;

// Splits each fiber's gross area into steel and concrete, so the steel replaces concrete instead
// of being added to it. A fiber 0.2 thick and 0.5 wide with a steel ratio of 0.02 has an area of
// 0.1, of which 0.002 is steel and 0.098 concrete.
void MVLEM::measure() {
    const int m = numFibers();
    // The height is not among the parameters, so it is carried over when the layout is rebuilt.
    const double height = layout.height;
    layout = WallLayout(parameters.width, parameters.c);
    layout.height = height;
    steelArea.assign(m, 0);
    concreteArea.assign(m, 0);
    // One slot per fiber and a last one, at index m, for the shear deformation.
    strains.assign(m + 1, 0);
    totalArea = 0;
    for (int k = 0; k < m; ++k) {
        const double area = parameters.thickness[k] * parameters.width[k];
        steelArea[k] = area * parameters.steelRatio[k];
        concreteArea[k] = area - steelArea[k];
        totalArea += steelArea[k] + concreteArea[k];
    }
}

int MVLEM::connect() {
    if (const int result = connectEnds(); result < 0)
        return result;
    // Half of the wall's mass goes to each end. Density 2.4, area 1.5 and height 3 give 0.5 * 2.4
    // * 1.5 * 3 = 5.4 per node.
    nodeMass = 0.5 * parameters.density * totalArea * layout.height;
    return 0;
}

// A failing law does not stop the loops, so the remaining laws are still committed or reverted
// along with it. The caller sees the failure through the sum.
int MVLEM::forEachLaw(int (UniaxialMaterial::*operation)()) {
    int result = 0;
    for (auto& law : concrete)
        result += (*law.*operation)();
    for (auto& law : steel)
        result += (*law.*operation)();
    return result + (*shear.*operation)();
}

int MVLEM::commitState() {
    const int result = Element::commitState();
    return result + forEachLaw(&UniaxialMaterial::commitState);
}

int MVLEM::revertToLastCommit() {
    return forEachLaw(&UniaxialMaterial::revertToLastCommit);
}

int MVLEM::revertToStart() {
    return forEachLaw(&UniaxialMaterial::revertToStart);
}

// Sets the trial state of every law from the end displacements. With v_j - v_i = 0.001, a rotation
// difference of 0.0005 and a height of 3, the fiber at x = 1 elongates by 0.0015 and strains by
// 0.0005. Concrete and steel of a fiber get that same strain, with a zero strain rate.
int MVLEM::update() {
    const Vector& di = node(0).getTrialDisp();
    const Vector& dj = node(1).getTrialDisp();
    const int m = numFibers();
    int result = 0;
    for (int k = 0; k < m; ++k) {
        strains[k] = layout.elongation(k, di, dj) / layout.height;
        result += concrete[k]->setTrialStrain(strains[k], 0.0);
        result += steel[k]->setTrialStrain(strains[k], 0.0);
    }
    // Unlike the fiber strains, this is not divided by the height: the shear law works on a
    // displacement.
    strains[m] = layout.shearDeformation(di, dj);
    return result + shear->setTrialStrain(strains[m], 0.0);
}

const Matrix& MVLEM::stiffness(bool initial) const {
    WallLayout::Sums fibers;
    for (int k = 0; k < numFibers(); ++k) {
        const double Ec = initial ? concrete[k]->getInitialTangent() : concrete[k]->getTangent();
        const double Es = initial ? steel[k]->getInitialTangent() : steel[k]->getTangent();
        fibers.add((Es * steelArea[k] + Ec * concreteArea[k]) / layout.height, layout.fiberX[k]);
    }
    Matrix& K = workMatrix();
    layout.setEndStiffness(fibers, initial ? shear->getInitialTangent() : shear->getTangent(), K);
    return K;
}

// Sums fiber forces, stress times area, at their positions. The shear law's stress is used
// directly as the shear force, matching the unscaled deformation it was given in update().
const Vector& MVLEM::getResistingForce() const {
    WallLayout::Sums fibers;
    for (int k = 0; k < numFibers(); ++k)
        fibers.add(steelArea[k] * steel[k]->getStress() +
                       concreteArea[k] * concrete[k]->getStress(),
                   layout.fiberX[k]);
    Vector& P = workVector();
    layout.setEndForces(fibers, shear->getStress(), P);
    return P;
}

std::unique_ptr<Response> MVLEM::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output, "MVLEM");
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces", "globalForce", "globalForces"))
        return description.columns({"Fx_i", "Fy_i", "Mz_i", "Fx_j", "Fy_j", "Mz_j"}).vector(Forces);
    if (isOneOf(word, "Curvature", "curvature"))
        return description.column("fi").scalar(Curvature);
    if (isOneOf(word, "Fiber_Strain", "fiber_strain"))
        return description.column("ey").vector(FiberStrain, numFibers());
    if (isOneOf(word, "Fiber_Stress_Concrete", "fiber_stress_concrete"))
        return description.column("syc").vector(ConcreteStress, numFibers());
    if (isOneOf(word, "Fiber_Stress_Steel", "fiber_stress_steel"))
        return description.column("sys").vector(SteelStress, numFibers());
    if (isOneOf(word, "Shear_Force_Deformation", "shear_force_deformation"))
        return description.column("shFD").vector(ShearForceDeformation, 2);
    return nullptr;
}

int MVLEM::getResponse(int responseID, Information& info) {
    const int m = numFibers();
    // Sized for the request: two values for the shear pair, otherwise one per fiber. The forces
    // and the curvature do not use it.
    Vector values(responseID == ShearForceDeformation ? 2 : m);
    switch (responseID) {
    case Forces: return info.setVector(getResistingForce());
    case Curvature:
        // The same quotient as that of the strains of two fibers, for any number of fibers.
        return info.setDouble((node(1).getTrialDisp()(2) - node(0).getTrialDisp()(2)) /
                              layout.height);
    case FiberStrain:
        for (int k = 0; k < m; ++k)
            values(k) = strains[k];
        return info.setVector(values);
    case ConcreteStress:
        for (int k = 0; k < m; ++k)
            values(k) = concrete[k]->getStress();
        return info.setVector(values);
    case SteelStress:
        for (int k = 0; k < m; ++k)
            values(k) = steel[k]->getStress();
        return info.setVector(values);
    case ShearForceDeformation:
        // Deformation comes first, then force.
        values(0) = shear->getStrain();
        values(1) = shear->getStress();
        return info.setVector(values);
    default: return -1;
    }
}

int MVLEM::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    return drawWall(renderer, displayMode, fact, parameters.width, [&](int k) {
        // Modes 1 to 3 all color a fiber by its concrete strain; other modes give 0.
        return displayMode >= 1 && displayMode <= 3 ? concrete[k]->getStrain() : 0.0;
    });
}

void MVLEM::Print(VLM_Stream& stream, int flag) {
    if (flag != 0)
        return;
    stream << "Element: " << getTag() << "\n";
    stream << "  type: MVLEM\n";
    stream << "  iNode: " << externalNodes(0) << ", jNode: " << externalNodes(1) << "\n";
    stream << "Element height: " << layout.height << "\n";
    stream << "Number of uniaxial fibers elements: " << numFibers() << "\n\n";
    stream << "  Global resisting force: ";
    // Without nodes the force line is left blank.
    if (!getNodePtrs().empty()) {
        const Vector& force = getResistingForce();
        for (int k = 0; k < numDOF; ++k)
            stream << force(k) << " ";
    }
    stream << "\n\n";
    stream << "Fiber responses: \n";
    for (int k = 0; k < numFibers(); ++k) {
        stream << "Fiber #: " << k + 1 << "\n";
        stream << "Concrete material with tag: " << concrete[k]->getTag() << "\n";
        concrete[k]->Print(stream, 0);
        stream << "Steel material with tag: " << steel[k]->getTag() << "\n";
        steel[k]->Print(stream, 0);
    }
    stream << "Shear material with tag: " << shear->getTag() << "\n";
    shear->Print(stream, 0);
}

int MVLEM::transfer(Transfer& io) {
    int m = numFibers();
    // On receipt m comes from the message, so it is checked before the arrays are resized to it.
    // The resize must come before the next call, which fills the three arrays in place.
    if (io.vector(getDbTag(), tagField(), parameters.density, m, parameters.c) < 0 || m < 1 ||
        !io.resize(m, parameters.thickness, parameters.width, parameters.steelRatio, concrete,
                   steel))
        return io.fail(-1, "WARNING MVLEM::sendSelf() - failed to send Vector\n",
                       "WARNING MVLEM::recvSelf() - failed to receive Vector\n");
    if (io.vector(getDbTag(), parameters.thickness, parameters.width, parameters.steelRatio) < 0)
        return io.fail(-1, "WARNING MVLEM::sendSelf() - failed to send the fibers\n",
                       "WARNING MVLEM::recvSelf() - failed to receive the fibers\n");
    if (io.id(getDbTag(), externalNodes) < 0)
        return io.fail(-2, "WARNING MVLEM::sendSelf() - failed to send ID\n",
                       "WARNING MVLEM::recvSelf() - failed to receive ID\n");

    // One flat list of keys: concrete at 0 to m - 1, steel at m to 2m - 1, shear at 2m. With three
    // fibers there are seven keys; the second fiber's steel is at index 4 and the shear law at 6.
    // The lookups through keyAt below depend on this order.
    std::vector<MemberKey> keys = io.keysOf(concrete);
    for (const MemberKey& key : io.keysOf(steel))
        keys.push_back(key);
    keys.push_back(io.keyOf(shear));
    ID classTags(2 * m + 1), dbTags(2 * m + 1);
    for (int k = 0; k <= 2 * m; ++k) {
        classTags(k) = keys[k].classTag;
        dbTags(k) = keys[k].dbTag;
    }
    if (io.id(getDbTag(), classTags, dbTags) < 0)
        return io.fail(-2, "WARNING MVLEM::sendSelf() - failed to send the material keys\n",
                       "WARNING MVLEM::recvSelf() - failed to receive the material keys\n");
    const auto keyAt = [&](int k) { return MemberKey{classTags(k), dbTags(k)}; };
    for (int k = 0; k < m; ++k)
        if (io.member(concrete[k], keyAt(k)) < 0 || io.member(steel[k], keyAt(m + k)) < 0)
            return io.fail(-3, "MVLEM::sendSelf() - failed to send a uniaxial material.\n",
                           "MVLEM::recvSelf() - failed to get blank uniaxial material.\n");
    if (io.member(shear, keyAt(2 * m)) < 0)
        return io.fail(-3, "MVLEM::sendSelf() - failed to send a uniaxial material.\n",
                       "MVLEM::recvSelf() - failed to get blank uniaxial material.\n");
    // Areas and positions are not transferred but derived again, and before connecting, since
    // connect() multiplies by totalArea.
    if (io.receiving())
        measure();
    return connectReceived(io);
}

} // namespace velmora
