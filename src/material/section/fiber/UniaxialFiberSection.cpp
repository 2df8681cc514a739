/*
 * Sums stresses, tangents and their derivatives over uniaxial fibers, with lever arms measured
 * from the centroid that the fiber set holds. A trial deformation is turned into one strain per
 * fiber, and the returned stress and modulus are summed into the section's force and tangent. The
 * sensitivity methods differentiate those same sums, and read the deformation and material state
 * that the last trial left behind. Each of them must therefore follow the trial it differentiates.
 */
#include "material/section/fiber/UniaxialFiberSection.h"

#include "core/numeric/WorkArea.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"
#include "material/section/fiber/PlaneSectionSums.h"

namespace velmora {

namespace {

// The count sizes the recorded vector and the array that fills it, so it must change together with
// the column names and the values in getResponse.
constexpr int valuesPerFiber = 5;

WorkArea<Matrix> initialTangents, tangentSensitivities;
WorkArea<Vector> forceSensitivities;

} // namespace

const ID& UniaxialFiberSection::planarCodes() {
    static const ID planar{SectionCode::P, SectionCode::Mz};
    return planar;
}

// A planar section has no third entry to read. The zero lets planar and spatial sections share one
// strain formula.
std::array<double, 3> UniaxialFiberSection::planeOf(const Vector& sectionDeformation) const {
    return {sectionDeformation(0), sectionDeformation(1),
            fibers.isSpatial() ? sectionDeformation(2) : 0.0};
}

// Return codes are added up, and a failing fiber does not stop the loop, so the sums still cover
// every fiber. For example, axial strain 0.001, curvature κz 0.002 and y = 3 give the fiber a
// strain of 0.001 − 0.006 = −0.005.
int UniaxialFiberSection::setTrialSectionDeformation(const Vector& trialDeformation) {
    deformation = trialDeformation;
    const auto [axialStrain, kappaZ, kappaY] = planeOf(deformation);
    FiberForceSum forces;
    FiberStiffnessSum stiffness;
    int result = 0;
    for (const auto& fiber : fibers.all()) {
        const double y = fiber.y - fibers.yBar;
        const double z = fiber.z - fibers.zBar;
        double stress = 0;
        double modulus = 0;
        result += fiber.material->setTrial(axialStrain - y * kappaZ + z * kappaY, stress, modulus);
        forces.add(y, z, stress * fiber.area);
        stiffness.add(y, z, modulus * fiber.area);
    }
    forces.store(force);
    stiffness.store(tangent);
    return result;
}

// Rebuilds force and tangent from the state the materials already hold, without straining them
// again. The deformation is not read here.
void UniaxialFiberSection::sumFibers() {
    FiberForceSum forces;
    FiberStiffnessSum stiffness;
    for (const auto& fiber : fibers.all()) {
        const double y = fiber.y - fibers.yBar;
        const double z = fiber.z - fibers.zBar;
        forces.add(y, z, fiber.material->getStress() * fiber.area);
        stiffness.add(y, z, fiber.material->getTangent() * fiber.area);
    }
    forces.store(force);
    stiffness.store(tangent);
}

Matrix& UniaxialFiberSection::sumInitialTangent() const {
    FiberStiffnessSum stiffness;
    for (const auto& fiber : fibers.all())
        stiffness.add(fiber.y - fibers.yBar, fiber.z - fibers.zBar,
                      fiber.material->getInitialTangent() * fiber.area);
    // The sum writes at most three rows and columns, so a section of higher order relies on the
    // rest being zero beforehand.
    Matrix& initialTangent = initialTangents.zeroed(getOrder());
    stiffness.store(initialTangent);
    return initialTangent;
}

std::unique_ptr<Response> UniaxialFiberSection::setSummaryResponse(std::string_view word,
                                                                   VLM_Stream& output) {
    if (isOneOf(word, "numFailedFiber", "numFiberFailed"))
        return std::make_unique<MaterialResponse>(*this, NumFailedResponse, 0);
    if (word != "fiberData")
        return nullptr;
    // Writes one group of column headings per fiber, in the order in which getResponse lays out
    // the values.
    for (const auto& fiber : fibers.all()) {
        Set::beginFiberOutput(output, fiber);
        describeColumns(output, {"yCoord", "zCoord", "area", "stress", "strain"});
        output.endTag();
    }
    return std::make_unique<MaterialResponse>(*this, FiberDataResponse,
                                              Vector(valuesPerFiber * fibers.size()));
}

int UniaxialFiberSection::getResponse(int responseID, Information& info) {
    if (responseID == NumFailedResponse) {
        int numFailed = 0;
        for (const auto& fiber : fibers.all())
            numFailed += fiber.material->hasFailed();
        return info.setInt(numFailed);
    }
    if (responseID != FiberDataResponse)
        return SectionForceDeformation::getResponse(responseID, info);
    // Values go fiber by fiber: 20 fibers make 100 numbers, and fiber i starts at index 5i.
    info.vectorValue.resize(valuesPerFiber * fibers.size());
    double* next = info.vectorValue.begin();
    for (const auto& fiber : fibers.all()) {
        const std::array<double, valuesPerFiber> values{
            fiber.y, fiber.z, fiber.area, fiber.material->getStress(), fiber.material->getStrain()};
        next = std::copy(values.begin(), values.end(), next);
    }
    return 0;
}

// A request that names a fiber but no material goes to one fiber's material, with the words that
// choose leaves over. If no fiber is found, the request falls through to the base class.
int UniaxialFiberSection::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    if (mentions(word, "fiber") && !mentions(word, "material")) {
        // The four words "fiber y z matTag" need at least one more to say what is wanted; a
        // shorter request matches nothing.
        if (words.size() < 5)
            return 0;
        if (const auto [fiber, request] = fibers.choose(words); fiber)
            return fiber->material->setParameter(request, parameter);
    }
    return FiberSection::setParameter(words, parameter);
}

Vector& UniaxialFiberSection::sumForceSensitivity(int gradIndex, bool conditional) {
    FiberForceSum sum;
    Vector& sensitivity = forceSensitivities.zeroed(getOrder());
    // Fibers that do not follow a layout have fixed places and areas, so only the stress
    // derivative of each material contributes.
    if (!fibers.followsLayout()) {
        for (const auto& fiber : fibers.all())
            sum.add(fiber.y - fibers.yBar, fiber.z - fibers.zBar,
                    fiber.material->getStressSensitivity(gradIndex, conditional) * fiber.area);
        sum.store(sensitivity);
        return sensitivity;
    }
    const Set::Derivatives slopes = fibers.derivatives();
    for (std::size_t i = 0; const auto& fiber : fibers.all()) {
        UniaxialMaterial& material = *fiber.material;
        const double dy = slopes.y[i];
        // The index advances here, after both slopes are read, so the slopes must be in the order
        // of the fibers.
        const double dA = slopes.area[i++];
        // A fiber that moves is strained differently, and has another lever.
        const double dStress = material.getStressSensitivity(gradIndex, conditional) -
                               material.getTangent() * dy * deformation(1);
        // Product rule for σA: the change of stress acts on the present area, and the present
        // stress on the change of area.
        sum.add(fiber.y - fibers.yBar, fiber.z - fibers.zBar,
                dStress * fiber.area + material.getStress() * dA);
        // The moment is −Σ yσA, so moving the lever by dy adds −dy σA. With dy = 0.1 and σA = 50,
        // Mz changes by −5.
        sum.Mz -= dy * material.getStress() * fiber.area;
    }
    sum.store(sensitivity);
    return sensitivity;
}

const Vector& UniaxialFiberSection::getStressResultantSensitivity(int gradIndex, bool) {
    return sumForceSensitivity(gradIndex, true);
}

const Matrix& UniaxialFiberSection::getInitialTangentSensitivity(int gradIndex) {
    return sumInitialTangentSensitivity(gradIndex);
}

// Differentiates Σ E0A, −Σ yE0A and Σ y²E0A. The common part, with the derivative of E0A as its
// stiffness, goes through the usual sum; the terms from a moving y are added to the entries
// afterwards.
Matrix& UniaxialFiberSection::sumInitialTangentSensitivity(int gradIndex) {
    const Set::Derivatives slopes = fibers.derivatives();
    FiberStiffnessSum sum;
    for (std::size_t i = 0; const auto& fiber : fibers.all()) {
        const double y = fiber.y - fibers.yBar;
        const double dy = slopes.y[i];
        const double dA = slopes.area[i++];
        const double E0 = fiber.material->getInitialTangent();
        const double dE0 = fiber.material->getInitialTangentSensitivity(gradIndex);
        sum.add(y, fiber.z - fibers.zBar, dE0 * fiber.area + E0 * dA);
        sum.k10 -= E0 * fiber.area * dy;
        // From the derivative of y², which is 2y dy: E0A = 10, y = 2 and dy = 0.5 add 20 here,
        // while the entry above loses 5.
        sum.k11 += 2 * E0 * fiber.area * y * dy;
    }
    Matrix& sensitivity = tangentSensitivities.zeroed(getOrder());
    sum.store(sensitivity);
    return sensitivity;
}

// Gives each material the total derivative of its strain. The gradient supplies the part from the
// changing deformation, at fixed places.
int UniaxialFiberSection::commitSensitivity(const Vector& deformationGradient, int gradIndex,
                                            int numGradients) {
    const auto [dAxialStrain, dKappaZ, dKappaY] = planeOf(deformationGradient);
    const bool moving = fibers.followsLayout();
    const Set::Derivatives slopes = moving ? fibers.derivatives() : Set::Derivatives{};
    for (std::size_t i = 0; const auto& fiber : fibers.all()) {
        double dStrain =
            dAxialStrain - (fiber.y - fibers.yBar) * dKappaZ + (fiber.z - fibers.zBar) * dKappaY;
        // A moving fiber also sees the present curvature κz from another y. With dy = 0.1 and κz =
        // 0.02 this takes 0.002 off the strain derivative.
        if (moving)
            dStrain -= slopes.y[i++] * deformation(1);
        fiber.material->commitSensitivity(dStrain, gradIndex, numGradients);
    }
    return 0;
}

} // namespace velmora
