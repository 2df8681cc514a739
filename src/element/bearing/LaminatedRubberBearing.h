#pragma once

#include "element/bearing/BearingFrame.h"
#include "element/bearing/BoucWen.h"
#include "element/bearing/LaminatedPad.h"

namespace velmora {

/// A laminated rubber bearing in space whose laws follow from its dimensions: the axial law of
/// the pad, with buckling, cavitation and the softening with the horizontal displacement as
/// switched on; two shears of a rubber term ke u, a viscous term cd du/dt and a hysteretic term
/// qYield z, with z of the coupled law of lead-rubber bearings; and linear torsion and rocking.
///
/// What a commit changes (the axial damage, ke when the shear stiffness varies with the axial
/// force, qYield when the core heats) goes back to its construction value at a revert to start.
class LaminatedRubberBearing : public BearingFrame {
public:
    struct Parameters {
        double Fy = 0;    ///< the strength of the hysteretic part
        double alpha = 0; ///< the ratio of the stiffness after yield to that before
        LaminatedPad::Dimensions pad;
        double kc = 10;  ///< the decay rate of the stiffness after cavitation
        double PhiM = 0; ///< the largest loss of cavitation strength
        double ac = 1;   ///< the rate of that loss
        double cd = 0;   ///< the viscous coefficient of the shears
        int cavitationOn = 0, bucklingOn = 0, shearVariesOn = 0, axialVariesOn = 0;
    };

protected:
    using Pair = std::array<double, 2>;
    using Block = std::array<Pair, 2>;

    enum ResponseID { HystereticParameter = firstLawResponse, Dzdu, BasicStiffness, PadValues };

    /// What a commit changes beyond the shear state.
    struct Degradation {
        AxialDamage axial;
        double ke = 0, qYield = 0;
        double DeltaT = 0; ///< the temperature rise of a lead core
        double tCommit = 0;

        auto fields() { return std::tie(axial, ke, qYield, DeltaT, tCommit); }
    };

    struct State {
        Pair u{}; ///< the shear deformations
        Pair z{};
        Block dzdu{};
        Pair force{};
        Block tangent{};
        double DeltaT = 0;

        auto fields() { return std::tie(u, z, dzdu, force, tangent, DeltaT); }
    };

    LaminatedRubberBearing(int classTag, const Variant& variant);
    /// `qYield` is the hysteretic strength of the unheated bearing and `tol` the tolerance of the
    /// corrections of z.
    LaminatedRubberBearing(int tag, int classTag, const Variant& variant,
                           const Parameters& parameters, LaminatedPad::ShapeFactor rule,
                           double qYield, double tol, Geometry geometry);

    /// Derives the pad, the stiffnesses and the initial degradation from `parameters`.
    void derive(LaminatedPad::ShapeFactor rule, double qYield, double tol);
    /// The same from received properties, keeping the received state.
    void deriveReceived(LaminatedPad::ShapeFactor rule, double qYield, double tol);

    /// The temperature rise at the trial, by default the committed one.
    virtual double trialTemperature() const { return committed.DeltaT; }
    /// After the degradation of the pad has been committed.
    virtual void commitHeating() {}

    AxialSwitches switches() const;
    void printDegradation(VLM_Stream& out) const;

    int updateLaw() override;
    void commitLaw() override;
    void revertLaw() override;
    void startLaw() override;
    void setInitialLawStiffness(Matrix& stiffness) const override;
    std::unique_ptr<Response> setLawResponse(std::string_view word,
                                             ElementOutput& description) override;
    int getLawResponse(int responseID, Information& info) override;
    /// The values of the "param" response.
    virtual Vector parameterValues() const;
    virtual std::vector<const char*> parameterLabels() const;

    Parameters parameters;
    LaminatedPad pad;
    double k0 = 0; ///< the stiffness of the hysteretic part before yield
    BoucWen hysteresis;
    Degradation initial, degradation;
    State trial, committed;

private:
    int integrate(const Pair& du);
};

} // namespace velmora
