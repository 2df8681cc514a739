#pragma once

#include "core/ActiveParameters.h"
#include "element/frame/sectioned/SectionedFrame.h"

#include <array>

namespace velmora {

/// The displacement-based beam-column: the axial displacement and the twist vary linearly, the
/// deflections as cubics. Sections are not deformed in shear.
///
/// Its sensitivities leave out the member loads, and those of a consistent mass its change with the
/// length. By a parameter of its rule they hold how the sections move and their weights change.
class DispBeamColumn : public SectionedFrame {
public:
    static constexpr int maxNumSections = 20;

    int update() override;
    /// Kept, in global axes, until the element is connected again or a parameter changes its
    /// sections or rule.
    const Matrix& getInitialStiff() const override;

    int activateParameter(int parameterID) override;
    bool activatesSeveral() const override { return true; }
    int addInertiaLoadSensitivityToUnbalance(const Vector& accel, bool useMass) override {
        return addGroundLoadSensitivity(accel, useMass);
    }
    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    /// The sum of length bᵀ dks0 b over the sections, dks0 their initial tangent sensitivities,
    /// with the moves of the sections that the rule makes; the change of the length with the
    /// nodes' coordinates is left out.
    const Matrix& getInitialStiffSensitivity(int gradIndex) override;
    bool formsInitialStiffSensitivity() const override { return true; }
    const Matrix& getMassSensitivity(int gradIndex) override;
    int commitSensitivity(int gradIndex, int numGrads) override;

    int getResponse(int responseID, Information& info) override;
    /// Answers the sensitivity of the forces of a section named by its number.
    int getResponseSensitivity(int responseID, int gradIndex, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    explicit DispBeamColumn(const Kind& kind) : SectionedFrame(kind) {}
    DispBeamColumn(int tag, const Kind& kind, const Member& member, const Parts& parts);

    BasicVector basicForces() const override;
    BasicMatrix basicStiffness() const override;
    BasicMatrix initialBasicStiffness() const override;

    int connect() override;
    void partChanged() override { initialStiffness = Matrix(); }
    SectionInterpolation::Coefficients coefficientsAt(double xi) const override;
    int plasticDeformations(Vector& plastic) const override;
    /// Sets the trial deformations of a section.
    virtual int deformSection(int section, const Vector& deformation) {
        return sections[section]->setTrialSectionDeformation(deformation);
    }
    /// What a class records of its own after the element's fields.
    virtual std::span<double> ownState() { return {}; }

    /// The print of the plane variants: the mass density alone, then the rule and every section.
    void printWithParts(VLM_Stream& out, int flag);

    /// Offers the words after the tag to each section of the tag that begins `words`.
    int setTaggedSectionParameter(Words words, Parameter& parameter);

    /// The derivatives of the section locations and weights by the active parameter, fractions of
    /// the length as the locations and weights are.
    struct RuleSensitivity {
        std::array<double, maxNumSections> locations{}, weights{};
    };
    RuleSensitivity ruleSensitivity() const;
    /// Of a section: the rate of its interpolation with its location.
    const SectionInterpolation& interpolationRate(int section);
    /// The sensitivity of a section's deformations, where `dv` is that of the basic deformations
    /// and `d` says how the sections move.
    SectionVector sectionDeformationSensitivity(int section, const Vector& dv,
                                                const RuleSensitivity& d);
    /// dk += weight·(bᵀ·ks·r + rᵀ·ks·b) of a section, r the rate of its interpolation b.
    void addInterpolationRateTerms(int section, const Matrix& ks, double weight, Matrix& dk);

    bool answersForceSensitivity(SectionChoice choice) const override {
        return choice == SectionChoice::ByNumber;
    }
    /// ds = dsdh at fixed deformation + ks·de, de the sensitivity of the section's deformations.
    SectionVector sectionForceSensitivity(int section, int gradIndex);

private:
    ActiveParameters activeParameterId;
    /// In global axes; empty until it is asked for.
    mutable Matrix initialStiffness;

    /// The rate of the interpolation of each section with its location, formed where it moves.
    std::vector<SectionInterpolation> interpolationRates;

    /// The basic forces without those of the member loads.
    BasicVector integratedForces() const;
    /// dv + L·d(1/L)/dh·v, which the interpolations, over the length, take to the sensitivities of
    /// the section deformations: with the length that a node's coordinate changes, e = b·v changes
    /// by its 1/L as well.
    BasicVector scaledDeformationSensitivity(int gradIndex) const;

    /// Received since the element last took up its nodes. The domain has it take them up once it
    /// joins, or once the record has been read into it in place; an update of its own on
    /// connecting would be a second trial at them, which a law that holds its received state
    /// through the first would meet as a new one.
    bool received = false;
};

} // namespace velmora
