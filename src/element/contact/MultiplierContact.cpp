#include "element/contact/MultiplierContact.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/ElementResponse.h"
#include "element/RecordFailure.h"

namespace velmora {

namespace {

/// Null unless the material is a contact material.
std::unique_ptr<ContactMaterial> asContactMaterial(std::unique_ptr<NDMaterial> material) {
    if (!dynamic_cast<ContactMaterial*>(material.get()))
        return nullptr;
    return std::unique_ptr<ContactMaterial>(static_cast<ContactMaterial*>(material.release()));
}

} // namespace

MultiplierContact::MultiplierContact(int tag, const Kind& kind, std::span<const int> nodeTags,
                                     const NDMaterial& original, const Tolerances& tolerances)
    : FixedNodeElement(tag, kind.classTag, nodeTags), tolerances(tolerances),
      material(asContactMaterial(original.getCopy(kind.materialType))),
      traits(kind), flags{.constraintOn = kind.startsClosed} {
    if (!material)
        fatalError(kind.name, "::", kind.name, " - material needs to be of type Contact",
                   kind.dimension, "D for ele: ", tag, "\n", kind.name, "::", kind.name,
                   " - failed allocate material model pointer\n");
}

int MultiplierContact::connect() {
    if (!nodesHaveDOF(traits.dimension))
        return fail(-1, "WARNING ", traits.name, "::setDomain() - the nodes of element ", getTag(),
                    " must have ", traits.dimension, " dof\n");
    const std::optional<double> area = measureSurface();
    if (!area)
        return -1;
    material->setContactArea(*area);
    return hasHistory ? 0 : startProjection();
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
    releaseRequested = lambda <= -(material->getTensileStrength() + tolerances.tolForce);
    if (!flags.constraintOn && !flags.releasePending)
        return 0;

    const Vec3 slip = flags.constraintOn ? kinematics.slip : Vec3();
    std::array strain{kinematics.gap, slip[0], slip[1], 0.0};
    strain[traits.dimension] = lambda;
    return material->setTrialStrain(Vector(strain.data(), traits.dimension + 1));
}

int MultiplierContact::commitState() {
    const bool gapClosed = kinematics.gap < tolerances.tolGap;
    const std::optional<bool> projectionInside = commitProjection();
    if (!projectionInside)
        return -1;
    hasHistory = true;
    flags.releasePending = releaseRequested || !*projectionInside;
    flags.constraintOn = gapClosed && !flags.releasePending;
    const int result = Element::commitState();
    return result + material->commitState();
}

int MultiplierContact::revertToStart() {
    flags = {.constraintOn = traits.startsClosed};
    releaseRequested = hasHistory = false;
    const int result = material->revertToStart();
    return result + startProjection();
}

const Matrix& MultiplierContact::getTangentStiff() const {
    Matrix& stiffness = workMatrix();
    const int multiplier = multiplierDOF();
    for (int dof = multiplier; dof < getNumDOF(); ++dof)
        stiffness(dof, dof) = 1;
    if (!flags.constraintOn)
        return stiffness;

    const ContactPoint& point = kinematics.point;
    const auto& directions = kinematics.slipDirections;
    stiffness(multiplier, multiplier) = traits.multiplierDiagonal;
    point.forEachGradient(kinematics.normal, [&](int dof, double value) {
        stiffness(dof, multiplier) = stiffness(multiplier, dof) = -value;
    });

    const Matrix& C = material->getTangent();
    const int numSlips = traits.dimension - 1;
    for (int a = 0; a < numSlips; ++a) {
        point.forEachGradient(directions[a], [&](int dof, double value) {
            stiffness(dof, multiplier) += C(1 + a, traits.dimension) * value;
        });
        for (int b = 0; b < numSlips; ++b)
            point.addStiffness(stiffness, C(1 + a, 1 + b) * directions[a], directions[b]);
    }
    return stiffness;
}

Vec3 MultiplierContact::frictionForce() const {
    const Vector& stress = material->getStress();
    Vec3 force;
    for (int a = 0; a < traits.dimension - 1; ++a)
        force = force + stress(1 + a) * kinematics.slipDirections[a];
    return force;
}

const Vector& MultiplierContact::getResistingForce() const {
    Vector& forces = workVector();
    if (flags.constraintOn) {
        const double normalForce = material->getStress()(0);
        kinematics.point.addForce(forces, frictionForce() - normalForce * kinematics.normal);
    }
    forces(multiplierDOF()) = flags.constraintOn ? -kinematics.gap : openResidual();
    return forces;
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
    const Vector& stress = material->getStress();
    switch (responseID) {
    case Force: return answer(stress(0) * kinematics.normal + frictionForce());
    case FrictionForce: return answer(frictionForce());
    case ForceScalars: return answer(Vec3::leading(stress));
    default: return -1;
    }
}

int MultiplierContact::setParameter(Words words, Parameter& parameter) {
    return wordAt(words, 0) == "friction" ? parameter.addObject(ContactMaterial::Stage, *this) : -1;
}

int MultiplierContact::updateParameter(int parameterID, Information& info) {
    return material->updateParameter(parameterID, info);
}

void MultiplierContact::Print(VLM_Stream& out, int) {
    out << traits.name << ", element id:  " << getTag() << "\n   Connected external nodes:  ";
    for (int nodeTag : externalNodes)
        out << nodeTag << " ";
}

RecordFailure MultiplierContact::failure(const Transfer& io) const {
    return {io, traits.name, getTag()};
}

int MultiplierContact::transferRest(Transfer& io, const MemberKey& key,
                                    std::span<double> projection) {
    if (io.id(getDbTag(), externalNodes) < 0)
        return failure(io).id();

    if (io.receiving()) {
        if (!material || material->getClassTag() != key.classTag) {
            auto blank = asContactMaterial(io.broker->getNew<NDMaterial>(key.classTag));
            if (!blank || blank->getStress().Size() != traits.dimension + 1)
                return failure(io).saying(-3, " failed to get a blank Material of type ",
                                          key.classTag, "\n");
            material = std::move(blank);
        }
        material->setDbTag(key.dbTag);
    }
    if (material->transfer(io) < 0)
        return failure(io).saying(
            -3, io.pick(" failed to send its Material\n", "failed to receive its Material\n"));

    if (io.vector(getDbTag(), tolerances.tolForce, flags.constraintOn, flags.releasePending,
                  hasHistory, projection) < 0)
        return failure(io).vector();
    return 0;
}

} // namespace velmora
