/*
 * Runs the four-node quad on 2 x 2 point kinematics and decides which responses and parameters it
 * answers, with the rest left to `PlaneElement`. `setResponse` creates a response under an ID and
 * with a result of the right size, and `getResponse` fills it by that ID. The pressure is handled
 * by the base, and material parameters go to the law at every point.
 */
#include "element/continuum/sensitivity/FourNodeQuadWithSensitivity.h"

#include "core/Information.h"
#include "domain/response/ElementResponse.h"
#include "element/continuum/Isoparametric.h"
#include "material/Members.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

namespace {

constexpr int forcesID = 1, stiffnessID = 2, stressesID = 3;
// Equal to `stiffnessID` without conflict: this one is compared with parameter IDs in
// `updateParameter`, the others with response IDs in `getResponse`.
constexpr int pressureID = 2;

} // namespace

FourNodeQuadWithSensitivity::FourNodeQuadWithSensitivity(int tag, const NodeTags& nodeTags,
                                                         const PlaneParameters& parameters)
    : PlaneElement(tag, classTag, nodeTags,
                   std::make_unique<Isoparametric<Quad4, quadrature::gauss2x2>>(), parameters) {}

FourNodeQuadWithSensitivity::FourNodeQuadWithSensitivity(int tag, const NodeTags& nodeTags,
                                                         const NDMaterial& material,
                                                         std::string_view type,
                                                         const PlaneParameters& parameters)
    : FourNodeQuadWithSensitivity(tag, nodeTags, parameters) {
    takeMaterial(material, type);
}

std::unique_ptr<Response> FourNodeQuadWithSensitivity::setResponse(Words words,
                                                                   VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces"))
        return std::make_unique<ElementResponse>(*this, forcesID, Vector(getNumDOF()));
    if (isOneOf(word, "stiff", "stiffness"))
        return std::make_unique<ElementResponse>(*this, stiffnessID,
                                                 Matrix(getNumDOF(), getNumDOF()));
    if (isOneOf(word, "material", "integrPoint"))
        return setMemberResponse(laws, wordsAfter(words, 1), output);
    // Two components at each of four points make 8 entries, the size `getResponse` builds for this
    // ID.
    if (word == "stresses")
        return std::make_unique<ElementResponse>(*this, stressesID, Vector(2 * numPoints()));
    return nullptr;
}

int FourNodeQuadWithSensitivity::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case forcesID: return info.setVector(getResistingForce());
    case stiffnessID: return info.setMatrix(getTangentStiff());
    case stressesID: {
        Vector stresses(2 * numPoints());
        // The points follow one another in pairs: the second component at point 2 lands in entry 2
        // * 2 + 1 = 5. The shear, component 2, is left out.
        for (int point = 0; point < numPoints(); ++point)
            for (int k = 0; k < 2; ++k)
                stresses(2 * point + k) = laws[point]->getStress()(k);
        return info.setVector(stresses);
    }
    default: return -1;
    }
}

int FourNodeQuadWithSensitivity::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    // The base receives all the words, "pressure" included, whereas the laws below get them
    // without the first.
    if (word == "pressure")
        return PlaneElement::setParameter(words, parameter);
    if (!mentions(word, "material"))
        return -1;
    // This value survives only if there are no laws. The loop stops at the first law that refuses,
    // after the earlier ones have taken the request; if none does, the last answer stands for all.
    int result = -1;
    for (const auto& law : laws) {
        result = law->setParameter(wordsAfter(words, 1), parameter);
        if (result < 0)
            return fail(-1,
                        "FourNodeQuadWithSensitivity::setParameter() can not set parameter! \n");
    }
    return result;
}

int FourNodeQuadWithSensitivity::updateParameter(int parameterID, Information& info) {
    // An ID other than the pressure's is refused without a message.
    return parameterID == pressureID ? PlaneElement::updateParameter(parameterID, info) : -1;
}

} // namespace velmora
