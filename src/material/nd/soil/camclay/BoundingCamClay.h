#pragma once

#include "material/nd/NDLaw.h"

namespace velmora {

struct BoundingCamClayParameters {
    double massDensity = 0;
    double C = 1;      ///< shape ratio of the ellipsoidal surfaces
    double bulk = 1;   ///< bulk modulus of the elastic stage
    double OCR = 1;    ///< overconsolidation ratio
    double mu_o = 0;   ///< constant part of the shear modulus
    double alpha = 0;  ///< pressure-dependent part of the shear modulus
    double lambda = 1; ///< compression index
    double h = 0;      ///< hardening coefficient of the loading surface
    double m = 1;      ///< exponent of the mapping ratio in that term
};

struct BoundingCamClayState : SolidState {
    SolidComponents plasticStrain{};
    SolidComponents centre{}; ///< projection centre, a stress divided by R
    double rho = 0;           ///< size of the loading surface
    double R = 1;             ///< size of the bounding surface
    double g = 0;             ///< mapping ratio R / rho - 1
    double kappa = 1e-4;      ///< recompression index, calibrated in the elastic stage
    double theta = 0;         ///< 1 / (lambda - kappa)
    double p0 = 0;            ///< reference pressure of the hyperelastic law
    double pressureRatio = 1; ///< p / p0 at the last elastic-stage update
    double ev0 = 0;           ///< reference volumetric strain of the hyperelastic law
    bool centreMoved = false; ///< the centre has moved since the last plastic step
    bool referenceSet = true; ///< ev0 has been fixed for the plastic stage
    SolidStiffness elasticTangent{};
    std::array<double, 7> response{}; ///< p, q, plastic strain measures, rho, R
};

/// A bounding-surface Cam-clay model: hyperelasticity whose bulk stiffness follows the mean
/// stress, an ellipsoidal bounding surface through the origin that grows with plastic
/// compaction, and a loading surface homothetic to it about a projection centre (Borja, Lin and
/// Montans, 2001). Stage 0 is linear elastic and calibrates the hyperelastic constants from the
/// stress it reaches; stage 1 is the plastic model. The stage is one for the class. Tension is
/// positive.
class BoundingCamClay
    : public NDLaw<BoundingCamClay, BoundingCamClayParameters, BoundingCamClayState> {
public:
    static constexpr int classTag = 14008;

    explicit BoundingCamClay(int tag = 0, const Parameters& parameters = {},
                             const Identity& identity = generic);

    using NDLaw::setTrialStrain;
    int setTrialStrain(const Vector& strain, const Vector& rate) override;

    double getRho() const override { return parameters.massDensity; }
    int revertToStart() override;

    using NDLaw::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    static double stage() { return materialStage; }
    /// A new model starts in the plastic stage.
    static void resetStage() { materialStage = plasticStage; }

private:
    friend NDLaw;
    static constexpr Identity generic{classTag, "BoundingCamClay"};
    enum : int { StateResponse = 3, CentreResponse };

    State initialState() const;
    SolidStiffness initialStiffness() const { return trial.tangent; }
    int determineState();

    static constexpr double plasticStage = 1;
    static inline double materialStage = plasticStage;
};

using BoundingCamClay3D =
    MaterialForm<BoundingCamClay, forms::threeDimensional, 14009, "BoundingCamClay3D">;
using BoundingCamClayPlaneStrain =
    MaterialForm<BoundingCamClay, forms::planeStrain, 14010, "BoundingCamClayPlaneStrain">;

} // namespace velmora
