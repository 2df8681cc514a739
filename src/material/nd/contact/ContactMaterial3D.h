#pragma once

#include "material/nd/contact/ContactMaterial.h"

#include <array>

namespace velmora {

/// Frictional contact on a curved surface. The two slips are contravariant components and the
/// tractions covariant ones, in a metric that the element supplies.
class ContactMaterial3D final : public ContactMaterial {
public:
    static constexpr int classTag = 14002;

    ContactMaterial3D() : ContactMaterial3D(0, {}) {}
    ContactMaterial3D(int tag, const Parameters& parameters)
        : ContactMaterial(tag, classTag, 2, parameters) {}

    /// Symmetric, 2 by 2. Until it is set there is no traction.
    void setMetricTensor(const Matrix& tensor);

    int setTrialStrain(const Vector& strain) override;
    int setTrialStrain(const Vector& strain, const Vector& strainRate) override;
    const Matrix& getTangent() const override;

    int commitState() override;
    int revertToStart() override;

    /// A copy has neither slip nor metric.
    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override { return "ThreeDimensional"; }
    int getOrder() const override { return 6; }

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

    /// A new model starts with friction on.
    static void resetStage() { classStage = frictionalStage; }

private:
    using Components = std::array<double, 2>;

    static inline int classStage = frictionalStage;

    int& stage() const override;
    const char* name() const override;
    /// The covariant components of a vector.
    Components lowered(const Components& contravariant) const;

    std::array<Components, 2> metric{};
    Components committedSlip{}, trialSlip{}; ///< the elastic part
    Components slipDirection{};
    double slipIncrement = 0;
    double slipNorm = 0; ///< of the elastic slip before it is returned to the friction limit
};

} // namespace velmora
