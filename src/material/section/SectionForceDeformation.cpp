/*
 * Turns a section's tangents into flexibilities, answers output requests and supplies fallbacks
 * for what a concrete section leaves out. A request takes two steps: setResponse matches a word,
 * writes the column labels and binds a response id, and getResponse later fills an Information for
 * that id. Flexibilities, their derivatives and the zero matrices share the member `work`, so a
 * call for one overwrites the last, and a caller that needs two must copy the first. The registry
 * at the end holds sections to be found by tag.
 */
#include "material/section/SectionForceDeformation.h"

#include "core/Error.h"
#include "core/ID.h"
#include "core/Information.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"
#include "material/Registry.h"

#include <algorithm>
#include <array>
#include <limits>

namespace velmora {

namespace {

/// Indexed by section code.
using CodeLabels = std::array<const char*, SectionCode::T + 1>;
// Slot 0 is for codes that have no label here; the other slots must keep the numbering of
// SectionCode.
constexpr CodeLabels forceLabels{"Unknown", "Mz", "P", "Vy", "My", "Vz", "T"};
constexpr CodeLabels deformationLabels{"Unknown", "kappaZ", "eps",  "gammaY",
                                       "kappaY",  "gammaZ", "theta"};

void describeCodes(VLM_Stream& output, const ID& codes, int order, const CodeLabels& labels) {
    for (int i = 0; i < order; ++i) {
        // A code outside Mz to T, such as 7 (Vw), takes slot 0 instead of reading past the seven
        // labels. It still gets a column, so the labels stay in step with the section's rows.
        const bool isKnown = codes(i) >= SectionCode::Mz && codes(i) <= SectionCode::T;
        describeColumns(output, {labels[isKnown ? codes(i) : 0]});
    }
}

} // namespace

int SectionForceDeformation::setTrialSectionDeformation(const Vector&) {
    return fail(
        -1, "SectionForceDeformation::setTrialSectionDeformation(strain) - should not be called\n");
}

int SectionForceDeformation::setTrialSectionDeformationTemperature(const Vector&,
                                                                   std::span<const double>) {
    return fail(
        -1,
        "SectionForceDeformation::setTrialSectionDeformationTemperature (strain, tData) - should not be called\n");
}

// The temperatures are ignored: after the report, the caller gets the resultant of the current
// state.
const Vector& SectionForceDeformation::getTemperatureStress(std::span<const double>) {
    report(
        "SectionForceDeformation::getTemperatureStress(double *dataMixed) - should not be called\n");
    return getStressResultant();
}

const Matrix& SectionForceDeformation::getSectionFlexibility() const {
    singularTangent = !invert(getSectionTangent());
    if (singularTangent) {
        // Copied first: a section may give both tangents in one work object.
        standIn = getSectionTangent();
        // For a one-row section with tangent 0 and initial tangent 1e6, this gives 1e-8 * 1e6 =
        // 0.01, hence a flexibility of 100.
        standIn.addMatrix(1.0, getInitialTangent(), singularStiffnessShare);
        invert(standIn);
    }
    return work;
}

// Leaves singularTangent alone, so that isTangentSingular keeps speaking of the current tangent
// and not of the initial one.
const Matrix& SectionForceDeformation::getInitialFlexibility() const {
    invert(getInitialTangent());
    return work;
}

bool SectionForceDeformation::invert(const Matrix& stiffness) const {
    const int order = getOrder();
    if (work.noRows() != order)
        work = Matrix(order, order);
    // Invert reports success by 0. A section of order 0 has nothing to invert and counts as
    // regular.
    if (order == 0 || stiffness.Invert(work) == 0)
        return true;
    // A failed inversion must not leave earlier or partial entries that could pass for a
    // flexibility; NaN carries on into whatever is computed from them.
    std::fill(work.begin(), work.end(), std::numeric_limits<double>::quiet_NaN());
    return false;
}

void SectionForceDeformation::beginSectionOutput(VLM_Stream& output) const {
    output.tag("SectionOutput");
    output.attr("secType", getClassType());
    output.attr("secTag", getTag());
}

// An unknown word gives a null pointer, but the section's element is opened and closed all the
// same, which keeps the output nested properly.
std::unique_ptr<Response> SectionForceDeformation::setResponse(Words words, VLM_Stream& output) {
    beginSectionOutput(output);

    const int order = getOrder();
    const std::string_view word = wordAt(words, 0);
    std::unique_ptr<Response> response;
    const auto answer = [&](int id, const auto& value) {
        response = std::make_unique<MaterialResponse>(*this, id, value);
    };
    if (isOneOf(word, "deformation", "deformations")) {
        describeCodes(output, getType(), order, deformationLabels);
        answer(DeformationResponse, getSectionDeformation());
    } else if (isOneOf(word, "force", "forces")) {
        describeCodes(output, getType(), order, forceLabels);
        answer(ForceResponse, getStressResultant());
    } else if (word == "forceAndDeformation") {
        describeCodes(output, getType(), order, deformationLabels);
        describeCodes(output, getType(), order, forceLabels);
        // No getter holds both results together, so a new vector of the joint size stands for them
        // until getResponse fills one.
        answer(ForceAndDeformationResponse, Vector(2 * order));
    } else if (word == "stiffness") {
        answer(StiffnessResponse, getSectionTangent());
    } else if (word == "flexibility") {
        answer(FlexibilityResponse, getSectionFlexibility());
    }
    output.endTag();
    return response;
}

int SectionForceDeformation::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case DeformationResponse: return info.setVector(getSectionDeformation());
    case ForceResponse: return info.setVector(getStressResultant());
    case ForceAndDeformationResponse: {
        const int order = getOrder();
        // Deformations come first and forces after them, as setResponse orders the labels: for
        // order 2, entries 0 and 1 are deformations, 2 and 3 forces. The vector is replaced only
        // when its size differs.
        Vector& values = info.vectorValue;
        if (values.Size() != 2 * order)
            values = Vector(2 * order);
        const Vector& deformation = getSectionDeformation();
        for (int i = 0; i < order; ++i)
            values(i) = deformation(i);
        const Vector& force = getStressResultant();
        for (int i = 0; i < order; ++i)
            values(order + i) = force(i);
        return 0;
    }
    case StiffnessResponse: return info.setMatrix(getSectionTangent());
    case FlexibilityResponse: return info.setMatrix(getSectionFlexibility());
    default: return -1;
    }
}

int SectionForceDeformation::getResponseSensitivity(int responseID, int gradIndex,
                                                    Information& info) {
    if (responseID == DeformationResponse)
        return info.setVector(getSectionDeformationSensitivity(gradIndex));
    if (responseID != ForceResponse)
        return -1;
    // The total derivative of the forces is their derivative at fixed deformation plus the tangent
    // times the derivative of the deformation. With 3, 10 and 0.5 that is 3 + 10 * 0.5 = 8. The
    // fixed part must be stored first, because the product is added to what vectorValue holds.
    info.setVector(getStressResultantSensitivity(gradIndex, true));
    const Vector& deformationSensitivity = getSectionDeformationSensitivity(gradIndex);
    info.vectorValue.addMatrixVector(1.0, getSectionTangent(), deformationSensitivity, 1.0);
    return 0;
}

const Vector& SectionForceDeformation::zeroVector() {
    if (zeros.Size() != getOrder())
        zeros = Vector(getOrder());
    return zeros;
}

const Matrix& SectionForceDeformation::zeroMatrix() {
    if (work.noRows() != getOrder())
        work = Matrix(getOrder(), getOrder());
    // `work` may still hold a flexibility of the same size, so it is cleared on every call.
    work.Zero();
    return work;
}

const Vector& SectionForceDeformation::getStressResultantSensitivity(int, bool) {
    return zeroVector();
}

const Vector& SectionForceDeformation::getSectionDeformationSensitivity(int) {
    return zeroVector();
}

const Matrix& SectionForceDeformation::getSectionTangentSensitivity(int) {
    return zeroMatrix();
}

const Matrix& SectionForceDeformation::getInitialTangentSensitivity(int) {
    return zeroMatrix();
}

const Matrix& SectionForceDeformation::getSectionFlexibilitySensitivity(int gradIndex) {
    // Held by value because the default sensitivity is returned in `work`, which the flexibility
    // call on the next line refills.
    const Matrix stiffnessSensitivity = getSectionTangentSensitivity(gradIndex);
    return differentiateInverse(stiffnessSensitivity, getSectionFlexibility());
}

const Matrix& SectionForceDeformation::getInitialFlexibilitySensitivity(int gradIndex) {
    const Matrix stiffnessSensitivity = getInitialTangentSensitivity(gradIndex);
    return differentiateInverse(stiffnessSensitivity, getInitialFlexibility());
}

/// dF = -F dK F
const Matrix& SectionForceDeformation::differentiateInverse(const Matrix& stiffnessSensitivity,
                                                            const Matrix& flexibility) {
    // `flexibility` may refer to `work` itself, so the whole product is formed before it is
    // assigned. With F = 0.25 and dK = 2, the result is -0.25 * 2 * 0.25 = -0.125.
    work = flexibility * stiffnessSensitivity * flexibility;
    work *= -1.0;
    return work;
}

int SectionForceDeformation::commitSensitivity(const Vector&, int, int) {
    return -1;
}

namespace {

// Built on first use, so a caller that runs during static initialisation still finds a constructed
// registry.
Registry<SectionForceDeformation>& registry() {
    static Registry<SectionForceDeformation> instance("SectionForceDeformation");
    return instance;
}

} // namespace

bool addSectionForceDeformation(std::unique_ptr<SectionForceDeformation>&& section) {
    return registry().add(std::move(section));
}

SectionForceDeformation* getSectionForceDeformation(int tag) {
    return registry().get(tag);
}

void clearAllSectionForceDeformation() {
    registry().clear();
}

} // namespace velmora
