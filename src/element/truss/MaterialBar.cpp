/*
 * Feeds a bar's strain to its own copy of a uniaxial material and scales the material's answers by
 * the area A. Parameters named by the caller go either to A or on to the material, and a derived
 * class takes its own names first. The material must exist before a state method runs: the
 * constructor copies it, or transferMaterial creates it on the receiving side.
 */
#include "element/truss/MaterialBar.h"

#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
#include "element/RecordFailure.h"

namespace velmora {

MaterialBar::MaterialBar(int tag, const Kind& kind, const Parameters& parameters, double A,
                         const UniaxialMaterial& original)
    : Bar(tag, kind, parameters), A(A), material(original.getCopy()) {
    if (!material)
        fatalError("FATAL ", kind.className, "::", kind.className, " - ", tag,
                   "failed to get a copy of material with tag ", original.getTag(), "\n");
}

int MaterialBar::setTrialStrain(double strain, double strainRate) {
    return material->setTrialStrain(strain, strainRate);
}

std::unique_ptr<Response> MaterialBar::setLawResponse(Words words, ElementOutput&,
                                                      VLM_Stream& output) {
    // A request needs at least one word after "material", since that remainder is what the
    // material is asked for; otherwise the result is null.
    if (words.size() > 1 && isOneOf(words[0], "material", "-material"))
        return material->setResponse(wordsAfter(words, 1), output);
    return nullptr;
}

int MaterialBar::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case GlobalForce: return info.setVector(getResistingForce());
    case AxialForce: return info.setDouble(axialForce());
    case Deformation: return info.setDouble(length * material->getStrain());
    default: return 0;
    }
}

int MaterialBar::setParameter(Words words, Parameter& parameter) {
    // This must precede the reads of words[0]. {"material", "E"} and {"E"} both reach the material
    // as {"E"}, while "material" alone gives -1.
    if (words.empty())
        return -1;
    if (words[0] == "A")
        return parameter.addObject(Area, *this, A);
    if (!mentions(words[0], "material"))
        return material->setParameter(words, parameter);
    return words.size() > 1 ? material->setParameter(wordsAfter(words, 1), parameter) : -1;
}

int MaterialBar::updateParameter(int parameterID, Information& info) {
    if (parameterID != Area)
        return -1;
    A = info.doubleValue;
    return 0;
}

int MaterialBar::activateParameter(int parameterID) {
    activeParameter.activate(parameterID);
    return 0;
}

// Product rule on A times stress. With A = 2, stress 10 and stress sensitivity 3 the result is 6,
// or 16 when the area itself is an active parameter.
double MaterialBar::axialForceSensitivity(int gradIndex) {
    return A * material->getStressSensitivity(gradIndex, true) +
           (activeParameter.contains(Area) ? material->getStress() : 0);
}

int MaterialBar::transferMaterial(Transfer& io, const MemberKey& key, const ReceiveTexts& texts) {
    // A receiver needs a blank material of the sent class before the member's state can be read
    // into it.
    if (io.receiving() && !io.recreate(material, key))
        return failure(io).saying(-3, texts.noBlank, key.classTag, "\n");
    if (io.member(material, key) < 0)
        return failure(io).saying(-3, io.pick(" failed to send its Material\n", texts.notReceived));
    return 0;
}

} // namespace velmora
