#pragma once

#include "core/Error.h"
#include "core/numeric/WorkArea.h"
#include "material/nd/soil/MultiYieldMaterial.h"
#include "material/nd/soil/MultiYieldResults.h"
#include "material/nd/soil/T2Vector.h"

#include <optional>
#include <vector>

namespace velmora {

/// Multi-yield-surface plasticity of sands: nested cones of kinematic hardening in stress space,
/// normalised by the confinement, whose moduli grow with it as a power; shearing contracts the
/// soil below a phase-transformation stress ratio and dilates it above. Stresses are negative in
/// compression; strains carry engineering shear terms.
///
/// Stage 0 is elastic with the reference moduli, 1 plastic, 2 elastic with the moduli of a
/// confinement it keeps. The stage and the moduli are shared by all copies made from one material
/// command. A version of the model supplies its own table, its flow rules and its records.
class ConeMultiYield : public MultiYieldMaterial {
public:
    const Vector& getStress() const override;
    const Matrix& getTangent() const override;
    const Matrix& getInitialTangent() const override;
    double getRho() const override;

    int commitState() override;
    int revertToLastCommit() override;
    /// Back to the state as built; the stage stays that of the material command, and the plastic
    /// stage is entered again.
    int revertToStart() override;

protected:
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
        double contractionParam1 = 0, contractionParam2 = 0, contractionParam3 = 0;
        double dilationParam1 = 0, dilationParam2 = 0, dilationParam3 = 0;
        double liquefactionParam1 = 0, liquefactionParam2 = 0, liquefactionParam4 = 0;
        double initVoidRatio = 0;
        double volLimit1 = 0, volLimit2 = 0, volLimit3 = 0;
        double ptStressRatio = 0;
        double Hv = 0, Pv = 0;
    };

    /// The state of the phase-transformation zone and of the dilation episodes; each version
    /// keeps the fields its rules use.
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
        double plasticVolumeStrain = 0;
        soil::Vector6 pivotStrainDirection = soil::Vector6::Zero();
        double damage = 0; ///< of the zone, from the loss of confinement
    };

    struct State {
        soil::T2Vector stress;
        Surfaces surfaces; ///< entry 0 holds no surface
        int activeSurface = 0;
        Liquefaction liquefaction;
    };

    /// Where the versions of the stress update differ.
    struct Rules {
        Traits traits;
        double shearSubStep;
        bool outerSurfaceInOneStep;
        bool holdsStressInZone;
        /// Below the floor of the loading denominator the volume change takes up the rest.
        bool floorTakesVolume;
        /// The moduli of stage 2 are those of the confinement at the entry to stage 1.
        bool freezesAtPlasticEntry;
        bool tracksPlasticVolume;
    };

    /// Refuses a dimension other than 2 or 3, the moduli and the friction angle of the
    /// pressure-dependent parameters `p`; the messages carry `name`.
    template <class Parameters>
    static void checkStiffness(const char* name, const Parameters& p) {
        soil::checkDimension(p.nd, name);
        if (p.refShearModul <= 0)
            fatalError("FATAL:", name, ":: ", "refShearModulus <= 0", "\n");
        if (p.refBulkModul <= 0)
            fatalError("FATAL:", name, ":: ", "refBulkModulus <= 0", "\n");
        if (p.frictionAng <= 0)
            fatalError("FATAL:", name, ":: ", "frictionAngle <= 0", "\n");
        if (p.frictionAng >= 90)
            fatalError("FATAL:", name, ":: ", "frictionAngle >= 90", "\n");
    }

    /// Refuses the peak shear strain and the reference pressure of the parameters `p`.
    template <class Parameters>
    static void checkReference(const char* name, const Parameters& p) {
        if (p.peakShearStra <= 0)
            fatalError("FATAL:", name, ":: ", "peakShearStra <= 0", "\n");
        if (p.refPress <= 0)
            fatalError("FATAL:", name, ":: ", "refPress <= 0", "\n");
    }

    /// Checks the volume limit, the density, the void ratio and the modulus curve of the
    /// pressure-dependent parameters `p`, resetting a negative first volume limit.
    template <class Parameters>
    static void checkVolume(const char* name, Parameters& p) {
        if (p.volLimit1 < 0) {
            report("WARNING:", name, ":: ", "volLim1 < 0", "\n", "Will reset volLimit to 0.8",
                   "\n");
            p.volLimit1 = 0.8;
        }
        if (p.rho < 0)
            fatalError("FATAL:", name, ":: ", "rho <= 0", "\n");
        if (p.e < 0)
            fatalError("FATAL:", name, ":: ", "e <= 0", "\n");
        if (!p.modulusCurve.empty() && p.modulusCurve.size() != 2u * p.numberOfYieldSurf)
            fatalError("FATAL:", name,
                       ":: ", "the G/Gmax curve needs a pair of values for each yield surface",
                       "\n");
    }

    /// The entry of the parameters `p` that the pressure-dependent versions share; the fields of
    /// one version alone are left for it to set.
    template <class Parameters>
    static Entry pressureDependEntry(const Parameters& p) {
        return Entry{.loadStage = 0,
                     .dimension = p.nd,
                     .rho = p.rho,
                     .refShearModulus = p.refShearModul,
                     .refBulkModulus = p.refBulkModul,
                     .frictionAngle = p.frictionAng,
                     .peakShearStra = p.peakShearStra,
                     .refPressNeg = -p.refPress,
                     .cohesion = p.cohesi,
                     .pressDependCoe = p.pressDependCoe,
                     .numberOfSurfaces = p.numberOfYieldSurf,
                     .phaseTransformAngle = p.phaseTransformAngle,
                     .contractionParam1 = p.contractionParam1,
                     .dilationParam1 = p.dilationParam1,
                     .dilationParam2 = p.dilationParam2,
                     .liquefactionParam1 = p.liquefactionParam1,
                     .liquefactionParam2 = p.liquefactionParam2,
                     .initVoidRatio = p.e,
                     .volLimit1 = p.volLimit1,
                     .volLimit2 = p.volLimit2,
                     .volLimit3 = p.volLimit3,
                     .Hv = p.Hv,
                     .Pv = p.Pv};
    }

    ConeMultiYield(int tag, int classTag, const Rules& rules)
        : MultiYieldMaterial(tag, classTag, rules.traits), rules(&rules) {}

    virtual Entry& entry() const = 0;
    virtual double atmPressure() const = 0;
    /// The rate of volume change of the flow at the contact stress; `UP_LIMIT` holds the stress.
    virtual double dilatancyRate(const soil::T2Vector& contact, const soil::T2Vector& normal) = 0;
    virtual soil::Matrix6 plasticTangent() const;
    /// The elastoplastic tangent of moduli G and K, with the coefficients of the flow.
    static soil::Matrix6 coneTangent(double G, double K, double c1, double c2,
                                     const soil::Vector6& deviatoricNormal);
    void determineTrialState() override;

    int numberOfSurfaces() const override { return entry().numberOfSurfaces; }
    bool isThreeDimensional() const override { return entry().dimension == 3; }
    int stage() const { return entry().loadStage; }
    bool givesFullSize() const { return isThreeDimensional() || fullSize; }

    /// The surface set of the backbone or the user curve, which sets the apex pressure, the
    /// phase-transformation ratio (and with a curve the angles) of `entry`.
    Surfaces buildSurfaces(Entry& entry, const std::vector<double>& curve);
    void centerCommittedSurfaces();

    double confinementFactor(const soil::T2Vector& stress) const;
    double pressureOf(const soil::T2Vector& stress) const;
    double hardenedBulkModulus(double K, double startVolume, double incrementVolume) const;
    soil::T2Vector surfaceNormal(const soil::T2Vector& stress) const;
    bool crossesCriticalState(const soil::T2Vector& stress,
                              const soil::T2Vector& committedStress) const;
    /// Takes the stage, a modulus or the full-size flag; the other parameters are a version's own.
    void updateStageParameter(int parameterID, const Information& info);
    /// Stage 0, 1 or 2, moduli above 0, a friction angle above 0 and below 90, and a cohesion at
    /// or above 0.
    bool admits(Constant constant, std::string_view name, double value) const override;
    /// The parameters of the stage words that the material command limits.
    static constexpr LimitedParameter limitedParameters[] = {
        {stageID, Constant::Stage, "updateMaterialStage"},
        {shearModulusID, Constant::ShearModulus, "shearModulus"},
        {bulkModulusID, Constant::BulkModulus, "bulkModulus"},
        {frictionAngleID, Constant::FrictionAngle, "frictionAngle"},
        {cohesionID, Constant::Cohesion, "cohesion"}};
    /// Takes the fields of a received record into the state; the trial state is the committed,
    /// through the update that follows too.
    void settleReceived();
    /// A trial that is discarded, or replaced by the next, takes back the entry to a stage that
    /// it made and no commit has made history; the next trial enters again from the same
    /// committed state.
    void undoUncommittedEntry();

    const Rules* rules;
    int materialIndex = 0;
    int e2p = 0;
    bool fullSize = false;
    double modulusFactor = 0; ///< of the last trial-stress step
    double frozenPress = 0;   ///< whose factor fixes the moduli of stage 2
    double ptShearStrain = 0; ///< of the backbone at the phase-transformation ratio
    double maxCommitPress = 0;
    State trial, committed;
    // Of the sub-step being corrected.
    soil::T2Vector subTrialStrain, subStrainIncrement, subStepStartStress;

private:
    /// What the entry to the plastic stage, or stage 2's fixing of its confinement, changed,
    /// while it is part of the trial.
    struct StateBeforeEntry {
        State committed;
        int e2p = 0;
        double frozenPress = 0;
    };
    std::optional<StateBeforeEntry> stateBeforeEntry;

    void reachStage();
    void plasticUpdate();
    void enterPlasticStage();
    void placeInPlasticStage();

    double stage2Factor() const;
    soil::Matrix6 tangentOfStage() const;

    double yieldFunction(const soil::T2Vector& stress, const Surfaces& surfaces, int j) const;
    void setTrialStressFrom(const soil::T2Vector& start);
    bool reversesLoading(const soil::T2Vector& stress) const;
    void recenterInnerSurfaces();
    int splitStrainIncrement();
    bool crossesNextSurface() const;
    bool correctStress(bool crossed);
    void scaleDeviatorToSurface(soil::T2Vector& stress, const Surfaces& surfaces, int j) const;
    void updateActiveSurface();
    double loadingFunction(const soil::T2Vector& contact, const soil::T2Vector& normal,
                           double& dilatancy, bool crossed) const;

    Vector committedStressResponse() const override;
    void backboneInto(Matrix& backbone) const override;

    struct Results {
        WorkArea<Vector> vector;
        WorkArea<Matrix> matrix;
    };
    static inline Results results;
};

} // namespace velmora
