#include "element/continuum/up/PoreFluidElement.h"

#include "core/numeric/WorkArea.h"
#include "domain/Node.h"
#include "material/nd/NDMaterial.h"

#include <algorithm>

namespace velmora {

namespace {

WorkArea<Vector> dynamicForces, dampingForces, nodalForces;

} // namespace

template <class Base>
double PoreFluidElement<Base>::bodyForceDensity(int point) const {
    return this->laws[point]->getRho();
}

template <class Base>
void PoreFluidElement<Base>::addFluidMass(Matrix& M) const {
    fluid.addCompressibility(*this->kinematics, M);
}

template <class Base>
void PoreFluidElement<Base>::addOwnMass(Matrix& M) const {
    Base::addOwnMass(M);
    addFluidMass(M);
}

template <class Base>
void PoreFluidElement<Base>::addOwnForces(Vector& P) const {
    Base::addOwnForces(P);
    fluid.addWeight(*this->kinematics, this->activeBodyForce(), P);
}

template <class Base>
void PoreFluidElement<Base>::joinNodes() {
    if (joined)
        return;
    const std::span<const int> directions = this->kinematics->directions();
    const std::span<double> rest = this->kinematics->restingDisplacements();
    for (int a = 0; a < this->getNumExternalNodes(); ++a)
        for (std::size_t k = 0; k < directions.size(); ++k)
            rest[directions.size() * a + k] = this->node(a).getDisp()(directions[k]);
    joined = true;
}

template <class Base>
const Matrix& PoreFluidElement<Base>::getDamp() const {
    Matrix& C = const_cast<Matrix&>(Base::getDamp());
    if (const double alphaM = this->getRayleighDampingFactors().alphaM; alphaM != 0) {
        Matrix& fluidMass = this->workMatrix();
        addFluidMass(fluidMass);
        C.addMatrix(1.0, fluidMass, -alphaM);
    }
    fluid.addCouplingAndFlow(*this->kinematics, C);
    return C;
}

template <class Base>
const Vector& PoreFluidElement<Base>::getResistingForceIncInertia() const {
    Vector& force = dynamicForces.get(this->getNumDOF());
    force = this->getResistingForce();
    force.addMatrixVector(1.0, this->getMass(), this->gather(&Node::getTrialAccel), 1.0);
    force.addMatrixVector(1.0, getDamp(), this->gather(&Node::getTrialVel), 1.0);
    return force;
}

template <class Base>
const Vector& PoreFluidElement<Base>::rayleighForces() const {
    Vector& force = dampingForces.get(this->getNumDOF());
    force = this->getRayleighDampingForces();
    if (const double alphaM = this->getRayleighDampingFactors().alphaM; alphaM != 0) {
        Matrix& fluidMass = this->workMatrix();
        addFluidMass(fluidMass);
        force.addMatrixVector(1.0, fluidMass, this->gather(&Node::getTrialVel), -alphaM);
    }
    return force;
}

template <class Base>
int PoreFluidElement<Base>::addResistingForceToNodalReaction(ReactionType type) {
    if (type != ReactionType::Rayleigh)
        return Base::addResistingForceToNodalReaction(type);
    const Vector& force = rayleighForces();
    int result = 0;
    int position = 0;
    for (Node* each : this->getNodePtrs()) {
        Vector& share = nodalForces.get(each->getNumberDOF());
        for (int dof = 0; dof < share.Size(); ++dof)
            share(dof) = force(position++);
        result = std::min(result, each->addReactionForce(share, 1.0));
    }
    return result;
}

template class PoreFluidElement<ContinuumElement>;
template class PoreFluidElement<PlaneElement>;

} // namespace velmora
