#pragma once

#include "element/frame/sectioned/ForceBeamColumn2d.h"

namespace velmora {

/// The force-based beam-column of plane frames with curvature-based displacement interpolation
/// (Neuenhofer and Filippou, 1998; de Souza, 2000). The deflection w and the slope θ of each
/// section from the chord, fitted to the sections' curvatures (and, with shear interpolation, to
/// their shear strains), add the moment w·N of the axial force N and, across the rotated section,
/// the shear -θ·N. Its shear is therefore -dM/dx - θ·N, the opposite sign to that of the straight
/// beam, and the basic deformations gain the second-order terms w·κ/2 and -θ·γ/2.
///
/// The section equilibrium of all sections is solved at once by Newton steps inside each Newton
/// iteration on the basic forces, whose predictor takes the basic stiffness of the last
/// determination. All sections have the stress resultants of the first, in its order; with shear
/// interpolation a shear follows the moment directly.
class ForceBeamColumnCBDI2d final : public ForceBeamColumn2d {
public:
    static constexpr int classTag = 77;

    ForceBeamColumnCBDI2d() : ForceBeamColumn2d(kind, ownLimits) {}
    /// Abandons the command when the sections differ.
    ForceBeamColumnCBDI2d(int tag, const Member& member, const Parts& parts,
                          const Iteration& iteration, bool shearInterpolation);

    /// "sectionX" without the words that follow the place is offered whole to every section and
    /// then to the rule.
    int setParameter(Words words, Parameter& parameter) override;

    /// Refuses a load over part of the span.
    int addLoad(ElementalLoad& load, double loadFactor) override;
    using Element::addLoad;

    /// A received element gives its sections the deformations that they stood at in the element
    /// that was sent, those of the corrector of the last pass, short of the final correction
    /// that the element's own deformations hold: a section of laws that keep no history was
    /// received without them. Any other revert gives them the element's deformations.
    int revertToLastCommit() override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override {
        printAs(out, flag, "#ForceBeamColumnCBDI2D", "\nEment: ");
    }
    int transfer(Transfer& io) override;

private:
    static constexpr Kind kind{classTag, "ForceBeamColumnCBDI2d", planeFrame};
    static constexpr Limits ownLimits{.maxNumSections = 20, .subdivisionLimit = 1};

    /// Where the rows of the moment and of the shear stand in every section.
    struct Layout {
        std::vector<int> moments, shears;
        int order = 0;
    };
    /// A row of b: a section force by the three basic forces.
    using Row = std::array<double, 3>;

    void reportUnknownLoad() const override;
    std::span<const FrameResponse> responses() const override;
    int connect() override;
    /// The held basic stiffness belongs to the sections as they were.
    void partChanged() override;
    /// Puts the sections back where `trial` has them when the iteration fails.
    int determineState(const BasicVector& v) override;
    /// The held basic stiffness comes back as out of date as it was with the state before the
    /// loads.
    void determineUnderAppliedLoads() override;
    void zeroLoad() override;
    int iterate(const BasicVector& v);
    // Each reports why the determination failed, naming the element, and returns -1.
    int failedSection() const;
    int failedEquilibrium(double dW) const;
    int failedCompatibility(double dW) const;

    /// Whether the sections have the rows that the interpolation needs; reports why not.
    bool sectionsAgree() const;
    /// Builds the influence matrices and the work space for the present sections; reports why it
    /// cannot.
    bool prepare();
    bool coupled() const { return shearInterpolation && !rows.shears.empty(); }

    /// w and θ from the section deformations of a state.
    void computeDeflections(const std::vector<double>& vs);
    Row forceRow(int section, int k) const;
    /// The force that statics gives to row j of a section, with the member loads.
    double equilibriumForce(int section, int j, const Vector& q) const;
    /// The residual of the sections' equilibrium and its Jacobian by their deformations.
    void formResidual(const Vector& q, const std::vector<double>& resisted);
    void formJacobian(const Vector& q);
    /// The derivatives of w and θ by the basic forces, with the flexibilities of a state.
    void computeDeflectionGradient(const Vector& q, const std::vector<double>& fs);
    /// Those by the active parameter at fixed basic forces, into `dwdh`: w first, then θ.
    void computeDeflectionSensitivity(const Gradient& d, const State& state);
    /// Of an influence matrix L = H·G⁻¹ whose points move by `dxi`, given the derivative of H.
    void moveInfluence(const Matrix& dH, const Matrix& influenceMatrix, const Matrix& dG,
                       Matrix& out) const;

    /// Of the basic forces; also finds the deflections and their derivatives that the section
    /// force sensitivities then read.
    BasicVector computeBasicForceSensitivity(const Gradient& d, const Vector& dv) override;
    SectionVector sectionForceSensitivity(const Gradient& d, int section,
                                          const Vector& dq) override;
    /// Adds the sections' share of the flexibility and of the basic deformations.
    void integrate(const Vector& q, Matrix& f, Vector& r) const;
    using SectionedFrame::integrate;

    bool shearInterpolation = false;
    /// The next determination iterates with the initial stiffness.
    bool stiffnessIsStale = false;
    bool staleBeforeLoads = false;
    Layout rows;

    // Formed once for a rule and a geometry; the work space of the determination.
    std::vector<double> xi;
    Matrix Ginverse, Lv, Lvs, Ltheta, LthetaS;
    Vector dwdh;
    Vector w, theta, kappa, gamma;
    Matrix jacobian, gradientSystem, gradientLoads, dwdq, Fkappa, Fgamma;
    Vector residual, correction;
    std::vector<double> previousForces;
    /// Of a received element, the deformations that the sections stood at when it was sent.
    std::vector<double> standing;
};

} // namespace velmora
