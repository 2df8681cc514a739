/*
 * Declares linear elastic sections whose only changing state is the trial deformation held in the
 * shared base. The two final classes choose the order through their constructors, and the base
 * derives force and tangent from it and the plate constants.
 */
#pragma once

#include "material/section/shell/ShellSection.h"

namespace velmora {

struct ElasticPlate {
    double E = 0;
    // The rigidity divides by 1 − nu², so nu must not be 1 or −1.
    double nu = 0;
    double h = 0; ///< thickness
};

/// A homogeneous isotropic Mindlin plate, with membrane action when its order is 8.
class ElasticShellSection : public ShellSection {
public:
    int setTrialSectionDeformation(const Vector& trialDeformation) override;
    const Vector& getStressResultant() const override;
    const Matrix& getSectionTangent() const override;

    // Without history there is nothing to commit or restore. Reverting leaves the last trial
    // deformation in place, so forces change only after a new one is set.
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }

protected:
    ElasticShellSection(int tag, int classTag, int order, const ElasticPlate& plate)
        : ShellSection(tag, classTag, order), plate(plate) {}

    ElasticPlate plate;
};

/// Plate bending and transverse shear.
class ElasticPlateSection final : public ElasticShellSection {
public:
    static constexpr int classTag = 13;

    // The defaults allow an empty section to be built first and filled by transfer.
    explicit ElasticPlateSection(int tag = 0, const ElasticPlate& plate = {})
        : ElasticShellSection(tag, classTag, plateOrder, plate) {}

    std::unique_ptr<SectionForceDeformation> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;
};

/// Membrane action, plate bending and transverse shear.
class ElasticMembranePlateSection final : public ElasticShellSection {
public:
    static constexpr int classTag = 14;

    /// `rho` is the mass per unit volume.
    explicit ElasticMembranePlateSection(int tag = 0, const ElasticPlate& plate = {},
                                         double rho = 0)
        : ElasticShellSection(tag, classTag, shellOrder, plate), massPerArea(plate.h * rho) {}

    const char* getClassType() const override { return "ElasticMembranePlate"; }
    double getRho() const override { return massPerArea; }
    std::unique_ptr<SectionForceDeformation> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    // Thickness times density, fixed at construction: h = 0.2 and rho = 2400 give 480.
    double massPerArea;
};

} // namespace velmora
