/*
 * Enforces contact with a normal force that is itself an unknown, carried by the last node.
 * connect() sets up the surface and the projection. Each update() has the derived class measure
 * gap and slip, then hands them to the material together with the multiplier as one strain. The
 * residual and the tangent combine the material's answer with the gradients in `kinematics`, so
 * those must be current. update() only notes a wish to open; commitState() acts on it and fixes
 * the open or closed state for the next step.
 */
#include "element/contact/MultiplierContact.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/ElementResponse.h"
#include "element/RecordFailure.h"
#include "element/contact/ContactParts.h"

namespace velmora {

// The element keeps a reference to `kind`, which must therefore outlive it, but works on its own
// copy of the material.
MultiplierContact::MultiplierContact(int tag, const Kind& kind, std::span<const int> nodeTags,
                                     const NDMaterial& original, const Tolerances& tolerances)
    : FixedNodeElement(tag, kind.classTag, nodeTags), tolerances(tolerances),
      startsClosed(kind.startsClosed),
      material(asContactMaterial(original.getCopy(kind.materialType))),
      traits(kind), flags{.constraintOn = kind.startsClosed} {
    if (!material)
        fatalError(kind.name, "::", kind.name, " - material needs to be of type Contact",
                   kind.dimension, "D for ele: ", tag, "\n", kind.name, "::", kind.name,
                   " - failed allocate material model pointer\n");
}

int MultiplierContact::checkNodes() const {
    if (!nodesHaveDOF(traits.dimension))
        return fail(-1, "WARNING ", traits.name, "::setDomain() - the nodes of element ", getTag(),
                    " must have ", traits.dimension, " dof\n");
    return 0;
}

int MultiplierContact::checkNodeDOFs(std::initializer_list<int> counts) const {
    return velmora::checkNodeDOFs(*this, traits.name, counts);
}

int MultiplierContact::connect() {
    if (const int result = checkNodes(); result < 0)
        return result;
    sizeGradients();
    const std::optional<double> area = measureSurface();
    if (!area)
        return -1;
    if (material)
        material->setContactArea(*area);
    // With a history the committed projection is rebuilt. Starting over would put it back where
    // the undeformed coordinates have it.
    return hasHistory ? resumeProjection() : startProjection();
}

// Gradients end where the multiplier node's DOFs begin: 8 DOFs in the plane leave 6 entries. A
// vector that already fits keeps its values.
void MultiplierContact::sizeGradients() {
    const int count = multiplierDOF();
    for (Vector* gradient :
         {&kinematics.gapGradient, &kinematics.slipGradients[0], &kinematics.slipGradients[1]})
        if (gradient->Size() != count)
            *gradient = Vector(count);
}

// The normal and the slip directions must be set before this call, as they are read here.
void MultiplierContact::useGradientsOf(const ContactPoint& point) {
    sizeGradients();
    const auto fill = [&](Vector& gradient, const Vec3& direction) {
        gradient.Zero();
        point.forEachGradient(direction, [&](int dof, double value) { gradient(dof) += value; });
    };
    fill(kinematics.gapGradient, kinematics.normal);
    for (int a = 0; a < 2; ++a)
        fill(kinematics.slipGradients[a], kinematics.slipDirections[a]);
}

void MultiplierContact::reportCoincident(int first, int second) const {
    report(traits.name, "::", traits.name, " - node ", first, " and node ", second,
           " share same coordinates\nProgram Terminated\n");
}

Vec3 MultiplierContact::coordinates(int index) const {
    return Vec3::leading(node(index).getCrds(), traits.dimension);
}

Vec3 MultiplierContact::position(int index) const {
    return coordinates(index) + Vec3::leading(node(index).getTrialDisp());
}

ContactPoint MultiplierContact::pointAt(std::span<const double> shapeFunctions) const {
    ContactPoint point(traits.dimension);
    int firstDOF = 0;
    for (double shape : shapeFunctions) {
        point.addNode(firstDOF, -shape);
        firstDOF += traits.dimension;
    }
    point.addNode(firstDOF, 1);
    return point;
}

int MultiplierContact::update() {
    measure();
    lambda = getNodePtrs().back()->getTrialDisp()(0);
    const double strength =
        material && traits.releaseBeyondStrength ? material->getTensileStrength() : 0;
    // Tension is negative: with a strength of 5 and a tolerance of 0.1, the request comes at -5.1
    // but not at -5. It is noted before the early return, so that elements without a material can
    // open too.
    releaseRequested = lambda <= -(strength + tolerances.tolForce);
    if (!material || (!flags.constraintOn && !flags.releasePending))
        return 0;

    // A contact that has just been released reaches the material once more, with no slip. An open
    // one with nothing pending leaves the material alone.
    const Vec3 slip = flags.constraintOn ? kinematics.slip : Vec3();
    std::array strain{kinematics.gap, slip[0], slip[1], 0.0};
    // The multiplier follows the last slip in use: {gap, slip, multiplier} in the plane, {gap,
    // slip, slip, multiplier} in space.
    strain[traits.dimension] = lambda;
    return material->setTrialStrain(Vector(strain.data(), traits.dimension + 1));
}

int MultiplierContact::commitState() {
    // Taken from the trial state, before commitProjection() gets a chance to change the
    // kinematics.
    const bool gapClosed = kinematics.gap < tolerances.tolGap;
    const std::optional<bool> projectionInside = commitProjection();
    // Leaves before the flags, the history and the material are touched.
    if (!projectionInside)
        return -1;
    hasHistory = true;
    flags.releasePending = releaseRequested || !*projectionInside;
    // A closed contact has to pass the gap test again to stay closed, and a release wins over a
    // small gap.
    flags.constraintOn = gapClosed && !flags.releasePending;
    const int result = Element::commitState();
    return result + (material ? material->commitState() : 0);
}

int MultiplierContact::revertToStart() {
    // Set before startProjection(), which can still open the contact through closedOnlyIfInside().
    flags = {.constraintOn = startsClosed};
    releaseRequested = hasHistory = false;
    const int result = material ? material->revertToStart() : 0;
    return result + startProjection();
}

const Matrix& MultiplierContact::getTangentStiff() const {
    Matrix& stiffness = workMatrix();
    const int multiplier = multiplierDOF();
    // Unit diagonals keep the multiplier node's rows from being singular. While the contact is
    // open, the first of them pairs with openResidual(), by default the multiplier itself, and so
    // brings it to zero.
    for (int dof = multiplier; dof < getNumDOF(); ++dof)
        stiffness(dof, dof) = 1;
    if (!flags.constraintOn)
        return stiffness;

    // Only the node's first DOF carries the multiplier; its other DOFs keep their 1.
    stiffness(multiplier, multiplier) = traits.multiplierDiagonal;
    const Vector& gap = kinematics.gapGradient;
    // The column is the change of the nodal forces with the multiplier, the row that of the
    // residual -gap with the displacements. Both are minus the gap gradient, so this part is
    // symmetric.
    for (int dof = 0; dof < multiplier; ++dof)
        stiffness(dof, multiplier) = stiffness(multiplier, dof) = -gap(dof);
    if (!material)
        return stiffness;

    const Matrix& C = material->getTangent();
    const int numSlips = traits.dimension - 1;
    for (int a = 0; a < numSlips; ++a) {
        const Vector& slipA = kinematics.slipGradients[a];
        // Friction that depends on the normal force adds to the column alone, so the matrix loses
        // its symmetry where this entry of C is not zero. Column `dimension` of C belongs to the
        // multiplier, as in the strain of update().
        for (int i = 0; i < multiplier; ++i)
            stiffness(i, multiplier) += C(1 + a, traits.dimension) * slipA(i);
        for (int b = 0; b < numSlips; ++b) {
            const Vector& slipB = kinematics.slipGradients[b];
            for (int i = 0; i < multiplier; ++i)
                for (int j = 0; j < multiplier; ++j)
                    stiffness(i, j) += C(1 + a, 1 + b) * slipA(i) * slipB(j);
        }
    }
    return stiffness;
}

Vec3 MultiplierContact::frictionForce() const {
    if (!material)
        return {};
    const Vector& stress = material->getStress();
    Vec3 force;
    for (int a = 0; a < traits.dimension - 1; ++a)
        force = force + stress(1 + a) * kinematics.slipDirections[a];
    return force;
}

const Vector& MultiplierContact::getResistingForce() const {
    Vector& forces = workVector();
    const int multiplier = multiplierDOF();
    if (flags.constraintOn) {
        const double normalForce = material ? material->getStress()(0) : lambda;
        // A normal force of 10 on a slave whose gap gradient is (0, 1) gives -10 at its second
        // DOF: the resisting force opposes the push of the surface.
        for (int dof = 0; dof < multiplier; ++dof)
            forces(dof) = -normalForce * kinematics.gapGradient(dof);
        if (material) {
            const Vector& stress = material->getStress();
            for (int a = 0; a < traits.dimension - 1; ++a)
                for (int dof = 0; dof < multiplier; ++dof)
                    forces(dof) += stress(1 + a) * kinematics.slipGradients[a](dof);
        }
    }
    // The row asks for a zero gap while closed; its sign matches the row of -gap(dof) in
    // getTangentStiff().
    forces(multiplier) = flags.constraintOn ? -kinematics.gap : openResidual();
    return forces;
}

std::unique_ptr<Response> MultiplierContact::sizedResponse(int responseID, int count) {
    return std::make_unique<ElementResponse>(*this, responseID, Vector(count));
}

std::unique_ptr<Response> MultiplierContact::setResponse(Words words, VLM_Stream&) {
    const std::string_view word = wordAt(words, 0);
    const auto response = [&](ResponseID id) {
        return std::make_unique<ElementResponse>(*this, id, Vector(traits.dimension));
    };
    if (isOneOf(word, "force", "forces"))
        return response(Force);
    if (isOneOf(word, "frictionforce", "frictionforces"))
        return response(FrictionForce);
    if (isOneOf(word, "forcescalar", "forcescalars"))
        return response(ForceScalars);
    return nullptr;
}

int MultiplierContact::getResponse(int responseID, Information& info) {
    const auto answer = [&](Vec3 values) {
        return info.setVector(Vector(values.data(), traits.dimension));
    };
    // The answers are built from the material's stress, so an element without a material has none,
    // even for words that setResponse() accepts.
    if (!material)
        return -1;
    const Vector& stress = material->getStress();
    switch (responseID) {
    case Force: return answer(stress(0) * kinematics.normal + frictionForce());
    case FrictionForce: return answer(frictionForce());
    // Cut to `dimension` values: the normal stress and the friction stresses, without the last
    // entry.
    case ForceScalars: return answer(Vec3::leading(stress));
    default: return -1;
    }
}

int MultiplierContact::setParameter(Words words, Parameter& parameter) {
    return material ? setFrictionParameter(wordAt(words, 0), parameter, *this, *material) : -1;
}

int MultiplierContact::updateParameter(int parameterID, Information& info) {
    return material ? material->updateParameter(parameterID, info) : -1;
}

void MultiplierContact::Print(VLM_Stream& out, int) {
    out << traits.name << ", element id:  " << getTag() << "\n   Connected external nodes:  ";
    for (int nodeTag : externalNodes)
        out << nodeTag << " ";
}

RecordFailure MultiplierContact::failure(const Transfer& io) const {
    return {io, traits.name, getTag()};
}

// Sender and receiver must run the same sequence of nodes, material and state, and the first
// failure ends it.
int MultiplierContact::transferRest(Transfer& io, const MemberKey& key,
                                    std::span<double> projection) {
    if (io.id(getDbTag(), externalNodes) < 0)
        return failure(io).id();

    if (const int result =
            transferContactMaterial(io, material, key, traits.dimension + 1, failure(io));
        result < 0)
        return result;
    return transferState(io, projection);
}

int MultiplierContact::transferRest(Transfer& io, std::span<double> projection) {
    if (io.id(getDbTag(), externalNodes) < 0)
        return failure(io).id();
    return transferState(io, projection);
}

int MultiplierContact::transferState(Transfer& io, std::span<double> projection) {
    // `hasHistory` travels along so that connect() on the receiver resumes the received
    // projection. The slips are not in this record.
    if (io.vector(getDbTag(), tolerances.tolForce, flags.constraintOn, flags.releasePending,
                  hasHistory, projection, lambda, kinematics.gap) < 0)
        return failure(io).vector();
    return 0;
}

} // namespace velmora
