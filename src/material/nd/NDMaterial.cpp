/*
 * Supplies the defaults that a material inherits when it does not override a call. Strain, stress
 * and tangent calls report that a subclass is responsible, while sensitivity calls answer with
 * zeros and no message. A request for another formulation goes to the dimension adapters, which
 * call back for a three-dimensional copy. For output, setResponse labels the columns and fixes a
 * response ID, and getResponse later uses that ID to fetch the current values.
 */
#include "material/nd/NDMaterial.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"
#include "material/nd/adapter/DimensionAdapter.h"

namespace velmora {

namespace {

// One entry, whatever the order of the material, so a caller can tell this answer by its size
// before it reads six components.
const Vector& zeroVector() {
    static const Vector zero(1);
    return zero;
}

const Matrix& zeroMatrix() {
    static const Matrix zero(1, 1);
    return zero;
}

int notImplemented(const char* operation) {
    return fail(-1, "NDMaterial::", operation, " -- subclass responsibility\n");
}

/// The column labels of a stress or strain result.
struct ComponentLabels {
    std::initializer_list<const char*> plane;
    std::initializer_list<const char*> solid;
    const char* unknown;
};

const ComponentLabels stressLabels{
    {"sigma11", "sigma22", "sigma12"},
    {"sigma11", "sigma22", "sigma33", "sigma12", "sigma23", "sigma13"},
    "UnknownStress"};
const ComponentLabels strainLabels{{"eta11", "eta22", "eta12"},
                                   {"eps11", "eps22", "eps33", "eps12", "eps23", "eps13"},
                                   "UnknownStrain"};

// The named labels are used when both type and size agree. A plane result with three values gets
// three names; a form with five components gets the unknown label five times, so the column count
// still matches the data.
std::unique_ptr<Response> describeComponents(NDMaterial& material, VLM_Stream& output,
                                             const ComponentLabels& labels, int responseID,
                                             const Vector& values) {
    const std::string_view type = material.getType();
    if (isOneOf(type, "PlaneStress", "PlaneStrain") && values.Size() == 3)
        return describeResponse(material, output, labels.plane, responseID, values);
    if (type == "ThreeDimensional" && values.Size() == 6)
        return describeResponse(material, output, labels.solid, responseID, values);
    for (int i = 0; i < values.Size(); ++i)
        describeColumns(output, {labels.unknown});
    return std::make_unique<MaterialResponse>(material, responseID, values);
}

} // namespace

int NDMaterial::setTrialStrain(const Vector&) {
    return notImplemented("setTrialStrain");
}

int NDMaterial::setTrialStrain(const Vector&, const Vector&) {
    return notImplemented("setTrialStrain");
}

int NDMaterial::setTrialStrainIncr(const Vector&) {
    return notImplemented("setTrialStrainIncr");
}

int NDMaterial::setTrialStrainIncr(const Vector&, const Vector&) {
    return notImplemented("setTrialStrainIncr");
}

const Vector& NDMaterial::getStrain() const {
    notImplemented("getStrain");
    return zeroVector();
}

const Vector& NDMaterial::getStress() const {
    notImplemented("getStress");
    return zeroVector();
}

const Matrix& NDMaterial::getTangent() const {
    notImplemented("getTangent");
    return zeroMatrix();
}

// Ends the mutual calls with DimensionAdapter::make: that function asks for "ThreeDimensional",
// and if the request lands here again it gets null, because a form with nothing to condense has no
// adapter there.
std::unique_ptr<NDMaterial> NDMaterial::getCopy(std::string_view type) const {
    return DimensionAdapter::make(type, *this);
}

std::unique_ptr<Response> NDMaterial::setResponse(Words words, VLM_Stream& output) {
    beginOutput(output, "NdMaterialOutput");
    const std::string_view word = wordAt(words, 0);
    std::unique_ptr<Response> response;
    if (isOneOf(word, "stress", "stresses"))
        response = describeComponents(*this, output, stressLabels, StressResponse, getStress());
    else if (isOneOf(word, "strain", "strains"))
        response = describeComponents(*this, output, strainLabels, StrainResponse, getStrain());
    // Closed for an unknown word too, which leaves the response null.
    output.endTag();
    return response;
}

int NDMaterial::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case StressResponse: return info.setVector(getStress());
    case StrainResponse: return info.setVector(getStrain());
    default: return -1;
    }
}

const Vector& NDMaterial::getStressSensitivity(int, bool) {
    return zeroVector();
}

const Vector& NDMaterial::getStrainSensitivity(int) {
    return zeroVector();
}

const Matrix& NDMaterial::getTangentSensitivity(int) {
    return zeroMatrix();
}

const Matrix& NDMaterial::getInitialTangentSensitivity(int) {
    return zeroMatrix();
}

const Matrix& NDMaterial::getDampTangentSensitivity(int) {
    return zeroMatrix();
}

// Reports success without storing anything, so a material with no history to differentiate need
// not override it.
int NDMaterial::commitSensitivity(const Vector&, int, int) {
    return 0;
}

} // namespace velmora
