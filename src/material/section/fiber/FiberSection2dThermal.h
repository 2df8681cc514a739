#pragma once

#include "core/Notice.h"
#include "material/section/fiber/UniaxialFiberSection.h"

namespace velmora {

/// A planar fiber section in a fire. Each fiber takes its temperature from a piecewise linear
/// profile over the depth, and is strained by what is left after its thermal elongation.
///
/// The temperatures are 27 values: nine pairs (T, y) from bottom to top, then nine companion values
/// that are interpolated like T and handed to the materials.
class FiberSection2dThermal final : public UniaxialFiberSection {
public:
    static constexpr int classTag = 26;

    explicit FiberSection2dThermal(int tag = 0, Fibers givenFibers = {});

    /// Refused: this section needs temperatures.
    int setTrialSectionDeformation(const Vector& trialDeformation) override;
    int setTrialSectionDeformationTemperature(const Vector& trialDeformation,
                                              std::span<const double> temperatures) override;
    /// The forces that would restrain the thermal elongation. Moves the axis to the centroid of the
    /// heated moduli, and leaves the heated elastic stiffness as the tangent.
    const Vector& getTemperatureStress(std::span<const double> temperatures) override;

    std::unique_ptr<SectionForceDeformation> getCopy() const override;
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    void Print(VLM_Stream& stream, int flag) override;

private:
    Vector thermalForce = Vector(2);
    /// A fiber outside the temperature profile stays outside at every step.
    Notice outsideProfile;
};

} // namespace velmora
