/*
 * Declares the contact law with one slip, whose strain is the gap, the slip and the normal force,
 * in that order. Only the elastic slip lasts from step to step: a trial works on trialSlip, and a
 * commit copies it to committedSlip.
 */
#pragma once

#include "material/nd/contact/ContactMaterial.h"

namespace velmora {

/// Frictional contact along a line: one slip and one traction.
class ContactMaterial2D final : public ContactMaterial {
public:
    static constexpr int classTag = 14001;

    ContactMaterial2D() : ContactMaterial2D(0, {}) {}
    ContactMaterial2D(int tag, const Parameters& parameters);

    int setTrialStrain(const Vector& strain) override;
    int setTrialStrain(const Vector& strain, const Vector&) override {
        return setTrialStrain(strain);
    }
    const Matrix& getTangent() const override;

    int commitState() override;
    int revertToStart() override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override { return "Two_Dimensional"; }
    int getOrder() const override { return 3; }

    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

    /// A new model starts with friction on.
    static void resetStage() { classStage = frictionalStage; }

private:
    // One value for all objects of this class, apart from that of the three-dimensional law. The
    // base reads and writes it through stage(), so updating the stage on one object switches them
    // all.
    static inline int classStage = frictionalStage;

    int& stage() const override;
    const char* name() const override;

    double committedSlip = 0, trialSlip = 0; ///< the elastic part
    double slipDirection = 0;
};

} // namespace velmora
