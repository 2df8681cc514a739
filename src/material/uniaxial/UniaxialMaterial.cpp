/*
 * Supplies the default behaviour that one-dimensional laws inherit, and the registry that finds
 * them by tag. The combined trial calls run setTrialStrain first and read stress and tangent only
 * when it returns 0. Output takes two steps: setResponse turns a word into a response id, and
 * getResponse later turns that id into current values. The two must agree on the ids, including
 * the sensitivity ranges, where the gradient number is added to a base.
 */
#include "material/uniaxial/UniaxialMaterial.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/Vector.h"
#include "core/Words.h"
#include "core/stream/VLM_Stream.h"
#include "domain/parameter/HistoryOmissions.h"
#include "domain/parameter/Parameter.h"
#include "material/MaterialResponse.h"
#include "material/Registry.h"

namespace velmora {

namespace {

/// The gradient number in a word such as "stressSensitivity 3"; 0, which no gradient has, when
/// the word holds none that fits in a response id.
int gradientNumber(std::string_view word) {
    // Stress ids start at 10000 and strain ids at 20000, so 9999 is the largest number that keeps
    // a stress id (19999) out of the strain range.
    constexpr int largest = 9999;
    const int number = toInt(secondPart(word)).value_or(0);
    return number > 0 && number <= largest ? number : 0;
}

} // namespace

// Drops the temperature and runs the plain trial, so only a law that overrides this overload
// responds to temperature.
int UniaxialMaterial::setTrialStrain(double strain, double, double strainRate) {
    return setTrialStrain(strain, strainRate);
}

int UniaxialMaterial::setTrial(double strain, double& stress, double& tangent, double strainRate) {
    if (const int result = setTrialStrain(strain, strainRate); result != 0)
        return reportFailedTrial(result);
    stress = getStress();
    tangent = getTangent();
    return 0;
}

int UniaxialMaterial::setTrial(double strain, double temperature, double& stress, double& tangent,
                               double& thermalElongation, double strainRate) {
    if (const int result = setTrialStrain(strain, temperature, strainRate); result != 0)
        return reportFailedTrial(result);
    stress = getStress();
    tangent = getTangent();
    Information elongation;
    // Asked for after the trial, by name, since the interface has no getter for the elongation.
    getVariable("ThermalElongation", elongation);
    thermalElongation = elongation.doubleValue;
    return 0;
}

int UniaxialMaterial::reportFailedTrial(int result) {
    return fail(result, "UniaxialMaterial::setTrial() - material failed in setTrialStrain()\n");
}

// Ignores the section and makes a plain copy, which the caller owns.
std::unique_ptr<UniaxialMaterial> UniaxialMaterial::getCopy(SectionForceDeformation*) const {
    return getCopy();
}

int UniaxialMaterial::commitSensitivity(double, int, int) {
    return -1;
}

int UniaxialMaterial::noteLostHistory() const {
    // The class is polymorphic, so typeid names the derived law and not this base.
    HistoryOmissions::note(HistoryOmissions::Family::Uniaxial, typeid(*this), getClassTag(),
                           getClassType());
    return -1;
}

int UniaxialMaterial::bindParameter(Parameter& parameter, int id, double value) {
    return parameter.addObject(id, *this, value);
}

int UniaxialMaterial::bindParameter(Parameter& parameter, int id) {
    return parameter.addObject(id, *this);
}

std::unique_ptr<Response> UniaxialMaterial::setResponse(Words words, VLM_Stream& output) {
    if (words.empty())
        return nullptr;
    // Opens the output tag, describes the response and closes the tag again before returning, so a
    // word that matches nothing writes no output.
    const auto answer = [&](std::initializer_list<const char*> labels, int id, const auto& value) {
        beginOutput(output, outputName);
        auto response = describeResponse(*this, output, labels, id, value);
        output.endTag();
        return response;
    };
    const std::string_view word = words[0];
    if (word == "stress")
        return answer({"sigma11"}, StressResponse, getStress());
    if (word == "tangent")
        return answer({"C11"}, TangentResponse, getTangent());
    if (word == "strain")
        return answer({"eps11"}, StrainResponse, getStrain());
    // The value handed over here is the total strain; getResponse subtracts the elastic part when
    // it is asked for this id.
    if (word == "plasticStrain")
        return answer({"eps11"}, PlasticStrainResponse, getStrain());
    // The vector's size must match the number of entries getResponse sets for the id: two here,
    // three for the next one.
    if (isOneOf(word, "stressStrain", "stressANDstrain", "stressAndStrain"))
        return answer({"sig11", "eps11"}, StressStrainResponse, Vector(2));
    if (isOneOf(word, "stressStrainTangent", "stressANDstrainANDtangent"))
        return answer({"sig11", "eps11", "C11"}, StressStrainTangentResponse, Vector(3));
    // Without a usable gradient number the id is the bare base, 10000, which getResponse answers
    // with -1.
    if (mentions(word, "stressSensitivity"))
        return answer({"sigsens11"}, StressSensitivityResponse + gradientNumber(word), getStress());
    if (mentions(word, "strainSensitivity"))
        return answer({"epssens11"}, StrainSensitivityResponse + gradientNumber(word), getStrain());
    return nullptr;
}

int UniaxialMaterial::getResponse(int responseID, Information& info) {
    // Gradient numbers count from 1, gradient indices from 0.
    if (responseID > StrainSensitivityResponse)
        return info.setDouble(getStrainSensitivity(responseID - StrainSensitivityResponse - 1));
    if (responseID > StressSensitivityResponse && responseID < StrainSensitivityResponse)
        return info.setDouble(
            getStressSensitivity(responseID - StressSensitivityResponse - 1, false));

    switch (responseID) {
    case StressResponse: return info.setDouble(getStress());
    case TangentResponse: return info.setDouble(getTangent());
    case StrainResponse: return info.setDouble(getStrain());
    case StressStrainResponse: return info.setVector({getStress(), getStrain()});
    case StressStrainTangentResponse:
        return info.setVector({getStress(), getStrain(), getTangent()});
    case PlasticStrainResponse: {
        // Takes the elastic part off at the initial stiffness: strain 0.01 with stress 200 and
        // stiffness 40000 leaves 0.01 - 0.005 = 0.005. With zero stiffness nothing is subtracted,
        // which avoids the division.
        const double stiffness = getInitialTangent();
        return info.setDouble(getStrain() - (stiffness != 0 ? getStress() / stiffness : 0));
    }
    default: return -1;
    }
}

namespace {

Registry<UniaxialMaterial>& registry() {
    // Built on the first call, so it is ready however early another static initialiser uses it.
    static Registry<UniaxialMaterial> instance("UniaxialMaterial");
    return instance;
}

} // namespace

bool addUniaxialMaterial(std::unique_ptr<UniaxialMaterial>&& material) {
    return registry().add(std::move(material));
}

// Hands out a plain pointer without ownership.
UniaxialMaterial* getUniaxialMaterial(int tag) {
    return registry().get(tag);
}

void clearAllUniaxialMaterial() {
    registry().clear();
}

} // namespace velmora
