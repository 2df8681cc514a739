#pragma once

#include "core/ActiveParameters.h"
#include "material/nd/soil/MultiYieldParameters.h"
#include "material/nd/soil/VonMisesMultiYield.h"

#include <vector>

namespace velmora {

/// Multi-yield-surface plasticity for clay: the nested von Mises surfaces of kinematic hardening
/// of `PressureIndependMultiYield`, each strain increment taken in one step, with the consistent
/// tangent of that step and the stress sensitivities to the shear modulus, the cohesion and the
/// bulk modulus by direct differentiation of it. The material is plastic from the start; building
/// its backbone writes it to "init_surface.out". Stresses are negative in compression; strains
/// carry engineering shear terms.
class MultiYieldSurfaceClay final : public VonMisesMultiYield {
public:
    static constexpr int classTag = multiYieldSurfaceClayTag;

    MultiYieldSurfaceClay();
    MultiYieldSurfaceClay(int tag, const MultiYieldParameters& parameters);
    MultiYieldSurfaceClay(const MultiYieldSurfaceClay& other);
    ~MultiYieldSurfaceClay() override;

    const Vector& getStress() const override;
    const Matrix& getTangent() const override;
    const Matrix& getInitialTangent() const override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    const Vector& getStressSensitivity(int gradIndex, bool conditional) override;
    /// Records the sensitivity of the trial step for a strain of sensitivity `strainGradient`;
    /// it belongs before the `commitState` of the step.
    int commitSensitivity(const Vector& strainGradient, int gradIndex, int numGrads) override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int parameterID) override;
    bool activatesSeveral() const override { return true; }
    bool givesSensitivity(int) const override { return true; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    /// The clay has no stages, and numbers its parameters its own way.
    enum ParameterID { shearModulusID = 1, cohesionID = 2, bulkModulusID = 3 };

    struct State : SurfaceState {
        soil::Matrix6 tangent = soil::Matrix6::Zero(); ///< consistent, of the step
    };

    /// What a gradient needs of the surfaces and of the committed history.
    struct Gradient {
        bool surfacesSetUp = false;
        std::vector<double> dSize, dPlasticModulus;
        std::vector<soil::Vector6> dCenterCommitted;
        soil::Vector6 dStrainCommitted = soil::Vector6::Zero(); ///< tensor shear terms
        soil::Vector6 dStressCommitted = soil::Vector6::Zero();
        /// The commits after which the state that the sensitivities belong to is the committed
        /// one.
        long belongsAfter = 0;
    };

    /// The derivatives of one evaluation.
    struct Sensitivity {
        soil::Vector6 dStress;
        std::vector<soil::Vector6> dCenter;
    };

    static inline std::vector<Entry> table;

    Entry& entry() const override { return table[materialIndex]; }

    void determineTrialState() override;

    Gradient& gradient(int gradIndex);
    void setUpSurfacesSensitivity(Gradient& gradient);
    /// The derivatives of the trial stress and of the surface centres for a change of the trial
    /// strain `dTrialStrain` (tensor shear terms), on copies of the state.
    Sensitivity evaluateSensitivity(Gradient& gradient, const soil::Vector6& dTrialStrain,
                                    const State& start, const soil::T2Vector& increment) const;
    /// The derivatives of the step that gave the trial state, from where the committed
    /// sensitivities belong.
    Sensitivity differentiate(Gradient& gradient, const soil::Vector6& dTrialStrain) const;
    bool strainMoved() const;
    /// Steps are counted from the committed state.
    void startSteps();

    Vector committedStressResponse() const override;
    void backboneInto(Matrix& backbone) const override;
    Vector historyResponse(int gradNumber, bool stress) const;

    State trial, committed;
    ActiveParameters activeParameters; ///< 1 shear modulus, 2 cohesion, 3 bulk modulus
    std::vector<Gradient> gradients;
    /// The committed state and strain that the last commit replaced, the start of the step that
    /// gradients asked after the commit differentiate, and the commits since the start.
    State stepStart;
    soil::Vector6 stepStartStrain = soil::Vector6::Zero();
    long commits = 0;

    struct Results {
        WorkArea<Vector> vector;
        WorkArea<Matrix> matrix;
    };
    static inline Results results;
};

} // namespace velmora
