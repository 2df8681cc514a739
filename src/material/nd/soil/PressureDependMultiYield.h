#pragma once

#include "core/numeric/WorkArea.h"
#include "material/nd/NDMaterial.h"
#include "material/nd/soil/T2Vector.h"

#include <vector>

namespace velmora {

struct PressureDependMultiYieldParameters {
    int nd = 0; ///< 2 plane strain, 3 three-dimensional
    double rho = 0;
    double refShearModul = 0;
    double refBulkModul = 0;
    double frictionAng = 0; ///< degrees
    double peakShearStra = 0;
    double refPress = 0;
    double pressDependCoe = 0;
    double phaseTransformAngle = 0; ///< degrees
    double contractionParam1 = 0;
    double dilationParam1 = 0;
    double dilationParam2 = 0;
    double liquefactionParam1 = 0; ///< confinement below which the phase-transformation zone opens
    double liquefactionParam2 = 0; ///< shear strain of the zone at zero confinement
    double liquefactionParam4 = 0;
    int numberOfYieldSurf = 20;
    /// Pairs of shear strain and G/Gmax, one a surface from the innermost; empty for the
    /// hyperbolic backbone.
    std::vector<double> modulusCurve = {};
    double e = 0.6; ///< initial void ratio
    double volLimit1 = 0.9, volLimit2 = 0.02, volLimit3 = 0.7;
    double atm = 101;
    double cohesi = 0.3;
    double Hv = 0; ///< volumetric hardening modulus; 0 for none
    double Pv = 1;
};

/// Multi-yield-surface plasticity for sands: nested cones of kinematic hardening in stress
/// space, normalised by the confinement, whose moduli grow with it as a power. Shearing contracts
/// the soil below a phase-transformation stress ratio and dilates it above; under cyclic loading
/// at low confinement a zone of strain without resistance opens about the phase transformation,
/// so that the shear strain grows from cycle to cycle (liquefaction). Stresses are negative in
/// compression; strains carry engineering shear terms.
///
/// Stage 0 is elastic with the reference moduli, 1 plastic, 2 elastic with the moduli of the
/// confinement found at its first update. The stage and the moduli are shared by all copies made
/// from one material command.
class PressureDependMultiYield final : public NDMaterial {
public:
    static constexpr int classTag = 101;

    PressureDependMultiYield();
    PressureDependMultiYield(int tag, const PressureDependMultiYieldParameters& parameters);
    ~PressureDependMultiYield() override;

    using NDMaterial::setTrialStrain;
    using NDMaterial::setTrialStrainIncr;
    int setTrialStrain(const Vector& strain) override;
    int setTrialStrain(const Vector& strain, const Vector&) override {
        return setTrialStrain(strain);
    }
    int setTrialStrainIncr(const Vector& increment) override;
    int setTrialStrainIncr(const Vector& increment, const Vector&) override {
        return setTrialStrainIncr(increment);
    }

    const Vector& getStrain() const override;
    const Vector& getStress() const override;
    const Matrix& getTangent() const override;
    const Matrix& getInitialTangent() const override;
    double getRho() const override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override { return 0; }

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override;
    int getOrder() const override;
    const char* getClassType() const override { return "PressureDependMultiYield"; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The contraction rate of the flow at the stress ratio `eta` of the phase transformation.
    static double contractionRate(double eta, double contractionParam1);

private:
    using Surfaces = std::vector<soil::MultiYieldSurface>;

    /// What all copies of one material command share.
    struct Entry {
        int loadStage = 0;
        int dimension = 0;
        double rho = 0;
        double refShearModulus = 0;
        double refBulkModulus = 0;
        double frictionAngle = 0;
        double peakShearStra = 0;
        double refPressNeg = 0;
        double cohesion = 0;
        double pressDependCoe = 0;
        int numberOfSurfaces = 0;
        double apexPress = 0;
        double phaseTransformAngle = 0;
        double contractionParam1 = 0;
        double dilationParam1 = 0, dilationParam2 = 0;
        double liquefactionParam1 = 0, liquefactionParam2 = 0, liquefactionParam4 = 0;
        double initVoidRatio = 0;
        double volLimit1 = 0, volLimit2 = 0, volLimit3 = 0;
        double ptStressRatio = 0;
        double Hv = 0, Pv = 0;
    };

    /// The state of the phase-transformation zone and of the dilation episodes.
    struct Liquefaction {
        double dilationPress = 0;
        soil::T2Vector dilationStress;
        int onPPZ = -1; ///< -1 never reached, 0 below, 1 on, 2 beyond (dilating)
        double ppzSize = 0;
        double cumDilationStrain = 0;
        double maxCumDilationStrain = 0;
        double cumTranslationStrain = 0;
        double prePPZStrain = 0;
        double oppositePrePPZStrain = 0;
        soil::T2Vector ppzPivot, ppzCenter, ppzEntryStress;
    };

    struct State {
        soil::T2Vector stress;
        Surfaces surfaces; ///< entry 0 holds no surface
        int activeSurface = 0;
        Liquefaction liquefaction;
    };

    static inline std::vector<Entry> table;
    static inline double atmPressure = 101;

    Entry& entry() const { return table[materialIndex]; }
    int numberOfSurfaces() const { return entry().numberOfSurfaces; }
    bool isThreeDimensional() const { return entry().dimension == 3; }
    int stage() const { return entry().loadStage; }
    bool givesFullSize() const { return isThreeDimensional() || fullSize; }

    Surfaces buildSurfaces(Entry& entry, const std::vector<double>& curve);
    int storeIncrement(const Vector& strain, bool isIncrement);
    void reachStage();
    void determineTrialState();
    void plasticUpdate();
    void enterPlasticStage();
    void placeInPlasticStage();
    void centerCommittedSurfaces();

    double confinementFactor(const soil::T2Vector& stress) const;
    double stage2Factor() const;
    double pressureOf(const soil::T2Vector& stress) const;
    soil::Matrix6 tangentOfStage() const;
    soil::Matrix6 plasticTangent() const;
    double hardenedBulkModulus(double K, double startVolume, double incrementVolume) const;

    double yieldFunction(const soil::T2Vector& stress, const Surfaces& surfaces, int j) const;
    soil::T2Vector surfaceNormal(const soil::T2Vector& stress) const;
    void setTrialStressFrom(const soil::T2Vector& start);
    bool reversesLoading(const soil::T2Vector& stress) const;
    void recenterInnerSurfaces();
    int splitStrainIncrement();
    bool crossesNextSurface() const;
    bool correctStress(bool crossed);
    void scaleDeviatorToSurface(soil::T2Vector& stress, const Surfaces& surfaces, int j) const;
    void updateActiveSurface();
    double loadingFunction(const soil::T2Vector& contact, const soil::T2Vector& normal,
                           double dilatancy, bool crossed) const;

    double dilatancyRate(const soil::T2Vector& contact, const soil::T2Vector& normal);
    void trackPPZ(const soil::T2Vector& contact);
    void translatePPZ(const soil::T2Vector& contact);
    double getPPZLimits(int which, const soil::T2Vector& contact) const;
    bool crossesCriticalState(const soil::T2Vector& stress) const;

    Vector committedStressResponse() const;

    int materialIndex = 0;
    int e2p = 0;
    bool fullSize = false;
    double modulusFactor = 0; ///< of the last trial-stress step
    double frozenPress = 0;   ///< whose factor fixes the moduli of stage 2
    double ptShearStrain = 0; ///< of the backbone at the phase-transformation ratio
    double maxCommitPress = 0;
    State trial, committed;
    soil::T2Vector commitStrain;    ///< tensor shear terms
    soil::T2Vector strainIncrement; ///< of the trial strain over the committed one
    soil::Vector6 trialStrain = soil::Vector6::Zero();
    // Of the sub-step being corrected.
    soil::T2Vector subTrialStrain, subStrainIncrement;

    struct Results {
        WorkArea<Vector> vector;
        WorkArea<Matrix> matrix;
    };
    static inline Results results;
};

} // namespace velmora
