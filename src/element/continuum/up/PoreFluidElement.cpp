/*
 * Joins the fluid's matrices and loads to a continuum element and corrects the Rayleigh damping
 * for them. The storage and coupling matrices are cached per element and formed again when the
 * geometry or the fluid's constants change, so a parameter update needs no call to invalidate
 * them. On connecting, the quadrilateral records the nodes' displacements as its unstrained state.
 * The quadrilateral and brick layers add parameters, printing, loads, responses and the transfer
 * of state on top of this.
 */
#include "element/continuum/up/PoreFluidElement.h"

#include "core/Information.h"
#include "core/numeric/WorkArea.h"
#include "domain/Node.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/parameter/Parameter.h"
#include "material/Members.h"
#include "material/nd/NDMaterial.h"

#include <algorithm>

namespace velmora {

namespace {

// These are shared by the elements of this file's templates, so a returned reference holds its
// values until the next call that fills the same area. They are separate because `rayleighForces`
// is still being read while the nodal shares are filled.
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
template <class Form>
const Matrix& PoreFluidElement<Base>::formed(FluidMatrix& cache, Form form) const {
    // The matrix is valid for one measurement count and one set of fluid constants. After
    // `updateParameter` changes a permeability, the comparison of `fluid` fails and the next
    // request forms the matrix again. `fluidChanged` forces the same by setting the count to -1.
    if (!cache.matrix || cache.measurements != this->measurements() || !(cache.fluid == fluid)) {
        cache.matrix.emplace(this->getNumDOF(), this->getNumDOF());
        form(*cache.matrix);
        cache.measurements = this->measurements();
        cache.fluid = fluid;
    }
    return *cache.matrix;
}

template <class Base>
const Matrix& PoreFluidElement<Base>::fluidMass() const {
    return formed(storage, [this](Matrix& M) { addFluidMass(M); });
}

template <class Base>
const Matrix& PoreFluidElement<Base>::couplingAndFlow() const {
    return formed(damping, [this](Matrix& C) { fluid.addCouplingAndFlow(*this->kinematics, C); });
}

template <class Base>
void PoreFluidElement<Base>::addOwnMass(Matrix& M) const {
    Base::addOwnMass(M);
    M += fluidMass();
}

template <class Base>
void PoreFluidElement<Base>::addOwnForces(Vector& P) const {
    Base::addOwnForces(P);
    fluid.addWeight(*this->kinematics, this->activeBodyForce(), P);
}

// Runs its body once. If the element is connected again later, taking the displacements anew would
// wipe out the strain reached so far.
template <class Base>
void PoreFluidElement<Base>::joinNodes() {
    if (joined)
        return;
    const std::span<const int> directions = this->kinematics->directions();
    const std::span<double> rest = this->kinematics->restingDisplacements();
    // The resting values are packed by node and direction, without the pressure: in the plane,
    // direction 1 of node 3 is at 2 * 3 + 1 = 7.
    for (int a = 0; a < this->getNumExternalNodes(); ++a)
        for (std::size_t k = 0; k < directions.size(); ++k)
            rest[directions.size() * a + k] = this->node(a).getDisp()(directions[k]);
    joined = true;
}

// The mass behind the base's Rayleigh term includes the fluid's block, so that block's part is
// taken out again. With alphaM = 0.1 and a storage entry of -2, the base contributes -0.2 and the
// correction +0.2, which leaves nothing at the pressure DOF. The coupling and flow are then added
// whatever the factors.
template <class Base>
const Matrix& PoreFluidElement<Base>::getDamp() const {
    Matrix& C = const_cast<Matrix&>(Base::getDamp());
    if (const double alphaM = this->getRayleighDampingFactors().alphaM; alphaM != 0)
        C.addMatrix(1.0, fluidMass(), -alphaM);
    C += couplingAndFlow();
    return C;
}

// Forms P + M a + C v. The velocity at a pressure DOF is the pore pressure, so the damping product
// is what brings the pressure into the skeleton's equilibrium; it must not be skipped when the
// Rayleigh factors are zero.
template <class Base>
const Vector& PoreFluidElement<Base>::getResistingForceIncInertia() const {
    Vector& force = dynamicForces.get(this->getNumDOF());
    force = this->getResistingForce();
    force.addMatrixVector(1.0, this->getMass(), this->gather(&Node::getTrialAccel), 1.0);
    force.addMatrixVector(1.0, getDamp(), this->gather(&Node::getTrialVel), 1.0);
    return force;
}

// Applies the correction of `getDamp` to forces instead of a matrix, and leaves out the coupling
// and flow, which are not Rayleigh damping.
template <class Base>
const Vector& PoreFluidElement<Base>::rayleighForces() const {
    Vector& force = dampingForces.get(this->getNumDOF());
    force = this->getRayleighDampingForces();
    if (const double alphaM = this->getRayleighDampingFactors().alphaM; alphaM != 0)
        force.addMatrixVector(1.0, fluidMass(), this->gather(&Node::getTrialVel), -alphaM);
    return force;
}

template <class Base>
int PoreFluidElement<Base>::addResistingForceToNodalReaction(ReactionType type) {
    if (type != ReactionType::Rayleigh)
        return Base::addResistingForceToNodalReaction(type);
    const Vector& force = rayleighForces();
    int result = 0;
    int position = 0;
    // The element vector is cut up by the nodes' own DOF counts. With four corners of 3 DOFs
    // followed by nodes of 2, the fifth node starts at entry 12. A failing node does not stop the
    // loop; the lowest code is returned.
    for (Node* each : this->getNodePtrs()) {
        Vector& share = nodalForces.get(each->getNumberDOF());
        for (int dof = 0; dof < share.Size(); ++dof)
            share(dof) = force(position++);
        result = std::min(result, each->addReactionForce(share, 1.0));
    }
    return result;
}

// The member definitions are in this source file and the header declares these instantiations
// extern, so another base class needs its own line here and there.
template class PoreFluidElement<ContinuumElement>;
template class PoreFluidElement<PlaneElement>;

template <class Base>
int PoreFluidQuad<Base>::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    if (word == "rho")
        return parameter.addObject(FluidDensity, *this, this->fluid.rho);
    if (word == "hPerm")
        return parameter.addObject(HorizontalPermeability, *this, this->fluid.permeability[0]);
    if (word == "vPerm")
        return parameter.addObject(VerticalPermeability, *this, this->fluid.permeability[1]);
    return Base::setParameter(words, parameter);
}

// Writing the constant is enough: the matrices compare their stored copy of the fluid with this
// one at the next request, and the weight reads it directly.
template <class Base>
int PoreFluidQuad<Base>::updateParameter(int parameterID, Information& info) {
    switch (parameterID) {
    case FluidDensity: this->fluid.rho = info.doubleValue; return 0;
    case HorizontalPermeability: this->fluid.permeability[0] = info.doubleValue; return 0;
    case VerticalPermeability: this->fluid.permeability[1] = info.doubleValue; return 0;
    default: return Base::updateParameter(parameterID, info);
    }
}

template <class Base>
int PoreFluidQuad<Base>::connect() {
    // The nodes' displacements can be read only after the base has connected, and a failed
    // connection must not mark the element as joined.
    if (const int result = Base::connect(); result < 0)
        return result;
    this->joinNodes();
    return 0;
}

template <class Base>
void PoreFluidQuad<Base>::printQuad(VLM_Stream& stream, int flag, std::optional<double> pressure) {
    stream << "\n"
           << this->getClassType() << ", element id:  " << this->getTag() << "\n"
           << "\tConnected external nodes:  " << this->externalNodes
           << "\tthickness:  " << this->getThickness() << "\n"
           << "\tmass density:  " << this->fluid.rho << "\n";
    if (pressure)
        stream << "\tsurface pressure:  " << *pressure << "\n";
    stream << "\tbody forces:  " << this->bodyForce[0] << " " << this->bodyForce[1] << "\n";
    // The first material stands for the rest in the description, while the stresses below are
    // printed point by point.
    this->laws[0]->Print(stream, flag);
    stream << "\tStress (xx yy xy)\n";
    for (int point = 0; point < this->numPoints(); ++point)
        stream << "\t\tGauss point " << point + 1 << ": " << this->laws[point]->getStress();
}

template class PoreFluidQuad<ContinuumElement>;
template class PoreFluidQuad<PlaneElement>;

int PoreFluidBrick::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    // `getData` fills in `type`, which decides between the base's handling and the brick's own.
    load.getData(type, loadFactor);
    if (type == ElementalLoad::Type::SelfWeight)
        return ContinuumElement::addLoad(load, loadFactor);
    if (type != ElementalLoad::Type::BrickSelfWeight)
        return fail(-1, getClassType(),
                    "::addLoad - load type unknown for ele with tag: ", getTag(), "\n");
    // The factor goes to all three directions alike.
    addSelfWeight({loadFactor, loadFactor, loadFactor});
    return 0;
}

int PoreFluidBrick::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case Forces: return info.setVector(getResistingForce());
    case Stiffness: return info.setMatrix(getTangentStiff());
    case Mass: return info.setMatrix(getMass());
    case Damping: return info.setMatrix(getDamp());
    default: return ContinuumElement::getResponse(responseID, info);
    }
}

int PoreFluidBrick::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    if (word == "hPerm")
        return parameter.addObject(HorizontalPermeability, *this, fluid.permeability[0]);
    // The vertical permeability is that of y and z.
    if (word == "vPerm") {
        // With different y and z values there is no single current value to register, so none is
        // given. With {1, 2, 2} the parameter starts from 2; with {1, 2, 3} it starts without a
        // value, and the first update makes both equal.
        if (fluid.permeability[1] != fluid.permeability[2])
            return parameter.addObject(VerticalPermeability, *this);
        return parameter.addObject(VerticalPermeability, *this, fluid.permeability[1]);
    }
    return ContinuumElement::setParameter(words, parameter);
}

int PoreFluidBrick::updateParameter(int parameterID, Information& info) {
    switch (parameterID) {
    case HorizontalPermeability: fluid.permeability[0] = info.doubleValue; return 0;
    case VerticalPermeability:
        fluid.permeability[1] = fluid.permeability[2] = info.doubleValue;
        return 0;
    default: return ContinuumElement::updateParameter(parameterID, info);
    }
}

// Sending and receiving run through the same calls, so the order of fields and records is the
// format itself. The laws come last because receiving them needs the keys from the ID record.
int PoreFluidBrick::transferBrick(Transfer& io, const char* receiveFailure) {
    if (const int result = io.vector(getDbTag(), tagField(), fluid.rho, bodyForceFields(), rayleigh,
                                     fluid.bulk, fluid.permeability);
        result < 0)
        return io.sending() ? failure(io).of("Vector", result) : fail(result, receiveFailure);
    LawKeys keys = keysOfLaws(io);
    if (const int result = io.id(getDbTag(), keys, externalNodes); result < 0)
        return failure(io).of("ID", result);
    return transferLaws(io, keys);
}

} // namespace velmora
