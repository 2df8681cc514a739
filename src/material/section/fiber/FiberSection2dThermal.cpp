/*
 * Evaluates a planar fiber section from a trial deformation and a temperature profile. Each
 * fiber's temperature is looked up at its height, its material turns that into a modulus and a
 * thermal elongation, and stresses and moduli are summed into the section's force and tangent.
 * getTemperatureStress runs the same look-up without a deformation and moves fibers.yBar, the axis
 * that later trial states measure their lever arms from. Both methods write the tangent, so it
 * belongs to whichever ran last.
 */
#include "material/section/fiber/FiberSection2dThermal.h"

#include "core/Error.h"
#include "domain/response/Response.h"
#include "material/section/Requests.h"
#include "material/section/fiber/PlaneSectionSums.h"

#include <cmath>

namespace velmora {

namespace {

struct Temperature {
    double value = 0;
    double companion = 0;
};

// Views the caller's values and refers to the notice without owning either, so it must not outlive
// the call that it is built in.
class TemperatureProfile {
public:
    TemperatureProfile(std::span<const double> data, const Notice& outside)
        : data(data), outside(outside) {}

    /// Zero without a profile, and, after a message, outside it.
    Temperature at(double y) const {
        if (isAbsent())
            return {};
        // Expects ascending heights. The first interval whose top is not below y is taken, so with
        // heights 0, 10 and 20 a fiber at 10 falls in the first one. A y below the lowest height
        // skips the loop and is reported.
        for (int k = 1; k < numPoints && y >= height(0); ++k)
            if (y <= height(k))
                return interpolate(k, y);
        outside.report(
            "FiberSection2dThermal::setTrialSectionDeformationTemperature -- fiber loc is out of "
            "the section");
        return {};
    }

private:
    static constexpr int numPoints = 9;

    double temperature(int k) const { return data[2 * k]; }
    double height(int k) const { return data[2 * k + 1]; }
    double companion(int k) const { return data[2 * numPoints + k]; }

    bool isAbsent() const {
        constexpr double negligible = 1e-10;
        // The size is tested first because the heights read below are entries 1 and 17. Only the
        // two end heights are compared with zero.
        return data.size() < 3 * numPoints ||
               (std::abs(height(0)) <= negligible && std::abs(height(numPoints - 1)) <= negligible);
    }

    /// Between the points k - 1 and k.
    Temperature interpolate(int k, double y) const {
        const double above = y - height(k - 1);
        // At the lowest point the share is 0 without a division. Otherwise y lies above point k -
        // 1 and not above point k, so the divisor is positive: heights 2 and 6 with y = 3 give
        // 1/4.
        const double share = above > 0 ? above / (height(k) - height(k - 1)) : 0;
        return {std::lerp(temperature(k - 1), temperature(k), share),
                std::lerp(companion(k - 1), companion(k), share)};
    }

    std::span<const double> data;
    const Notice& outside;
};

struct HeatedMaterial {
    double modulus;
    double elongation;
};

HeatedMaterial heat(UniaxialMaterial& material, const Temperature& temperature) {
    // One vector serves all calls: the temperatures go in at 0 and 3, the answers are read at 1
    // and 2 and returned by value, before the next fiber overwrites them.
    static Information exchange(Vector(4));
    exchange.setVector({temperature.value, 0.0, 0.0, temperature.companion});
    material.getVariable("ElongTangent", exchange);
    return {exchange.vectorValue(1), exchange.vectorValue(2)};
}

} // namespace

FiberSection2dThermal::FiberSection2dThermal(int tag, Fibers givenFibers)
    : UniaxialFiberSection(tag, classTag, "FiberSection2dThermal", planarCodes(),
                           SectionSpace::Planar, givenFibers) {}

int FiberSection2dThermal::setTrialSectionDeformation(const Vector& trialDeformation) {
    return SectionForceDeformation::setTrialSectionDeformation(trialDeformation);
}

int FiberSection2dThermal::setTrialSectionDeformationTemperature(
    const Vector& trialDeformation, std::span<const double> temperatures) {
    deformation = trialDeformation;
    const TemperatureProfile profile(temperatures, outsideProfile);
    FiberForceSum forces;
    FiberStiffnessSum stiffness;
    int result = 0;
    for (const auto& fiber : fibers.all()) {
        const Temperature temperature = profile.at(fiber.y);
        auto [modulus, elongation] = heat(*fiber.material, temperature);
        // The profile is read at the fiber's own height, but the lever arm runs from the axis,
        // which getTemperatureStress may have moved.
        const double y = fiber.y - fibers.yBar;
        // For an axial strain of 0.001, a curvature of 0.0002, y = 2 and an elongation of 0.0003,
        // the material sees 0.001 - 0.0004 - 0.0003 = 0.0003.
        const double strain = deformation(0) - y * deformation(1) - elongation;
        double stress = 0;
        result +=
            fiber.material->setTrial(strain, temperature.value, stress, modulus, elongation, 0.0);
        forces.add(y, 0, stress * fiber.area);
        stiffness.add(y, 0, modulus * fiber.area);
    }
    forces.store(force);
    stiffness.store(tangent);
    return result;
}

const Vector& FiberSection2dThermal::getTemperatureStress(std::span<const double> temperatures) {
    const TemperatureProfile profile(temperatures, outsideProfile);
    FiberStiffnessSum aboutOrigin;
    for (const auto& fiber : fibers.all())
        aboutOrigin.add(fiber.y, 0,
                        heat(*fiber.material, profile.at(fiber.y)).modulus * fiber.area);
    // The coupling term has the sign of -y, hence the minus: stiffnesses 2 at y = 0 and 6 at y = 4
    // give k00 = 8, k10 = -24 and an axis at 3. With no axial stiffness the axis stays where it
    // was.
    if (aboutOrigin.k00 != 0)
        fibers.yBar = -aboutOrigin.k10 / aboutOrigin.k00;

    FiberForceSum forces;
    FiberStiffnessSum stiffness;
    // A second pass is needed because the lever arms depend on the axis that the first pass has
    // just found.
    for (const auto& fiber : fibers.all()) {
        const auto [modulus, elongation] = heat(*fiber.material, profile.at(fiber.y));
        const double y = fiber.y - fibers.yBar;
        forces.add(y, 0, modulus * fiber.area * elongation);
        stiffness.add(y, 0, modulus * fiber.area);
    }
    forces.store(thermalForce);
    stiffness.store(tangent);
    return thermalForce;
}

std::unique_ptr<SectionForceDeformation> FiberSection2dThermal::getCopy() const {
    return std::make_unique<FiberSection2dThermal>(*this);
}

std::unique_ptr<Response> FiberSection2dThermal::setResponse(Words words, VLM_Stream& output) {
    if (namesSectionState(wordAt(words, 0)))
        return SectionForceDeformation::setResponse(words, output);
    // The section element is opened only for requests that the base class does not take, and is
    // closed below even if no fiber answers.
    beginSectionOutput(output);
    auto response = namesFiber(words) ? fibers.setFiberResponse(words, output) : nullptr;
    output.endTag();
    return response;
}

void FiberSection2dThermal::Print(VLM_Stream& stream, int flag) {
    printHeading(stream, "FiberSection2dTemperature");
    stream << "\tCentroid: " << fibers.yBar << "\n";
    printFibers(stream, flag);
}

} // namespace velmora
