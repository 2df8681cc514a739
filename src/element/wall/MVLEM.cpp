#include "element/wall/MVLEM.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"
#include "element/RecordFailure.h"

#include <numeric>

namespace velmora {

namespace {

constexpr int numDOF = 6;

enum DOF { Ui, Vi, ThetaI, Uj, Vj, ThetaJ };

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

MVLEM::MVLEM() : FixedNodeElement(0, classTag, {0, 0}) {}

MVLEM::MVLEM(int tag, const Parameters& parameters,
             const std::vector<const UniaxialMaterial*>& concreteLaws,
             const std::vector<const UniaxialMaterial*>& steelLaws,
             const UniaxialMaterial& shearLaw)
    : FixedNodeElement(tag, classTag, {parameters.iNode, parameters.jNode}), parameters(parameters),
      concrete(copiesOf(concreteLaws, "Concrete")), steel(copiesOf(steelLaws, "Steel")),
      shear(shearLaw.getCopy()) {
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

void MVLEM::measure() {
    const int m = numFibers();
    fiberX.assign(m, 0);
    steelArea.assign(m, 0);
    concreteArea.assign(m, 0);
    strains.assign(m + 1, 0);
    const double wallLength =
        std::accumulate(parameters.width.begin(), parameters.width.end(), 0.0);
    double reached = 0;
    totalArea = 0;
    for (int k = 0; k < m; ++k) {
        const double b = parameters.width[k];
        reached += b;
        fiberX[k] = reached - b / 2 - wallLength / 2;
        const double area = parameters.thickness[k] * b;
        steelArea[k] = area * parameters.steelRatio[k];
        concreteArea[k] = area - steelArea[k];
        totalArea += steelArea[k] + concreteArea[k];
    }
}

int MVLEM::connect() {
    const Node& bottom = node(0);
    const Node& top = node(1);
    if (bottom.getCrds().Size() != 2 || top.getCrds().Size() != 2)
        return fail(-1,
                    "MVLEM::setDomain(): 2 coords required at nodes, not enough provided for  "
                    "element ",
                    getTag(), "\n");
    const double h = top.getCrds()(1) - bottom.getCrds()(1);
    if (h < 0)
        return fail(-1, "WARNING: Element height is negative. Define Nodes from bottom to top!\n");
    if (h == 0)
        return fail(-1, "WARNING: Element height is ZERO!\n");
    if (top.getCrds()(0) != bottom.getCrds()(0))
        return fail(-1, "WARNING: Element is NOT vertical!\n");
    if (bottom.getNumberDOF() != 3 || top.getNumberDOF() != bottom.getNumberDOF())
        return fail(-1, "MVLEM::setDomain(): 3 dof required at nodes, ", bottom.getNumberDOF(),
                    " and ", top.getNumberDOF(), " provided\n");
    height = h;
    nodeMass = 0.5 * parameters.density * totalArea * height;
    return 0;
}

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

int MVLEM::update() {
    const Vector& di = node(0).getTrialDisp();
    const Vector& dj = node(1).getTrialDisp();
    const double c = parameters.c;
    const int m = numFibers();
    int result = 0;
    for (int k = 0; k < m; ++k) {
        strains[k] = (dj(1) - di(1) + fiberX[k] * (dj(2) - di(2))) / height;
        result += concrete[k]->setTrialStrain(strains[k], 0.0);
        result += steel[k]->setTrialStrain(strains[k], 0.0);
    }
    strains[m] = di(0) - dj(0) - c * height * di(2) - (1 - c) * height * dj(2);
    return result + shear->setTrialStrain(strains[m], 0.0);
}

const Matrix& MVLEM::stiffness(bool initial) const {
    double S0 = 0, S1 = 0, S2 = 0;
    for (int k = 0; k < numFibers(); ++k) {
        const double Ec = initial ? concrete[k]->getInitialTangent() : concrete[k]->getTangent();
        const double Es = initial ? steel[k]->getInitialTangent() : steel[k]->getTangent();
        const double ky = (Es * steelArea[k] + Ec * concreteArea[k]) / height;
        S0 += ky;
        S1 += ky * fiberX[k];
        S2 += ky * fiberX[k] * fiberX[k];
    }
    const double kh = initial ? shear->getInitialTangent() : shear->getTangent();
    const double c = parameters.c;
    const double h = height;

    Matrix& K = workMatrix();
    const auto set = [&K](int i, int j, double value) { K(i, j) = K(j, i) = value; };
    set(Ui, Ui, kh);
    set(Ui, ThetaI, -kh * c * h);
    set(Ui, Uj, -kh);
    set(Ui, ThetaJ, -kh * (1 - c) * h);
    set(Vi, Vi, S0);
    set(Vi, ThetaI, S1);
    set(Vi, Vj, -S0);
    set(Vi, ThetaJ, -S1);
    set(ThetaI, ThetaI, h * h * c * c * kh + S2);
    set(ThetaI, Uj, c * h * kh);
    set(ThetaI, Vj, -S1);
    set(ThetaI, ThetaJ, (1 - c) * c * h * h * kh - S2);
    set(Uj, Uj, kh);
    set(Uj, ThetaJ, (1 - c) * kh * h);
    set(Vj, Vj, S0);
    set(Vj, ThetaJ, S1);
    set(ThetaJ, ThetaJ, (1 - c) * (1 - c) * h * h * kh + S2);
    return K;
}

const Matrix& MVLEM::getTangentStiff() const {
    return stiffness(false);
}

const Matrix& MVLEM::getInitialStiff() const {
    return stiffness(true);
}

const Matrix& MVLEM::getMass() const {
    Matrix& M = workMatrix();
    for (const int dof : {Ui, Vi, Uj, Vj})
        M(dof, dof) = nodeMass;
    return M;
}

const Vector& MVLEM::getResistingForce() const {
    double sum = 0, moment = 0;
    for (int k = 0; k < numFibers(); ++k) {
        const double F =
            steelArea[k] * steel[k]->getStress() + concreteArea[k] * concrete[k]->getStress();
        sum += F;
        moment += F * fiberX[k];
    }
    const double V = shear->getStress();
    const double c = parameters.c;
    Vector& P = workVector();
    P(Ui) = V;
    P(Vi) = -sum;
    P(ThetaI) = -moment - c * height * V;
    P(Uj) = -V;
    P(Vj) = sum;
    P(ThetaJ) = moment - (1 - c) * height * V;
    return P;
}

int MVLEM::addLoad(ElementalLoad&, double) {
    return fail(-1, "MVLEM::addLoad - load type unknown for ele with tag: ", getTag(), "\n");
}

int MVLEM::addLoad(ElementalLoad& load, const Vector&) {
    return addLoad(load, 1.0);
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
    Vector values(responseID == ShearForceDeformation ? 2 : m);
    switch (responseID) {
    case Forces: return info.setVector(getResistingForce());
    case Curvature:
        // The same quotient as that of the strains of two fibers, for any number of fibers.
        return info.setDouble((node(1).getTrialDisp()(2) - node(0).getTrialDisp()(2)) / height);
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
        values(0) = shear->getStrain();
        values(1) = shear->getStress();
        return info.setVector(values);
    default: return -1;
    }
}

int MVLEM::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    std::array<Vector, 2> ends;
    std::array<double, 2> rotations{};
    const int mode = -displayMode - 1;
    for (int end = 0; end < 2; ++end) {
        const Node& shown = node(end);
        ends[end] = displayedPosition(end, displayMode, fact);
        if (displayMode >= 0)
            rotations[end] = shown.getDisp()(2);
        else if (shown.hasEigenvectors() && mode < shown.getEigenvectors().noCols())
            rotations[end] = shown.getEigenvectors()(2, mode);
    }
    const Vector green{0, 1, 0};
    int result = renderer.drawLine(ends[0], ends[1], green, green, 1, 1, 1);
    for (int k = 0; k < numFibers(); ++k) {
        Matrix corners(4, 3);
        const std::array<double, 4> across = {
            fiberX[k] - parameters.width[k] / 2, fiberX[k] + parameters.width[k] / 2,
            fiberX[k] + parameters.width[k] / 2, fiberX[k] - parameters.width[k] / 2};
        for (int corner = 0; corner < 4; ++corner) {
            const int end = corner < 2 ? 0 : 1;
            corners(corner, 0) = across[corner] + ends[end](0);
            corners(corner, 1) = ends[end](1) + across[corner] * rotations[end] * fact;
            corners(corner, 2) = ends[end](2);
        }
        const double value = displayMode >= 1 && displayMode <= 3 ? concrete[k]->getStrain() : 0.0;
        result += renderer.drawPolygon(corners, Vector{value, value, value, value}, 0, 0);
    }
    return result;
}

void MVLEM::Print(VLM_Stream& stream, int flag) {
    if (flag != 0)
        return;
    stream << "Element: " << getTag() << "\n";
    stream << "  type: MVLEM\n";
    stream << "  iNode: " << externalNodes(0) << ", jNode: " << externalNodes(1) << "\n";
    stream << "Element height: " << height << "\n";
    stream << "Number of uniaxial fibers elements: " << numFibers() << "\n\n";
    stream << "  Global resisting force: ";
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
    if (io.receiving())
        measure();
    return connectReceived(io);
}

} // namespace velmora
