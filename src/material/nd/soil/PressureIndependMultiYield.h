#pragma once

#include "material/nd/soil/MultiYieldParameters.h"
#include "material/nd/soil/VonMisesMultiYield.h"

#include <vector>

namespace velmora {

/// Multi-yield-surface plasticity for soils whose shear behaviour does not change with confinement
/// during plastic loading: nested von Mises surfaces in deviatoric stress space with kinematic
/// hardening, fitted to a hyperbolic backbone or a user G/Gmax curve, and linear elastic volume
/// change. Stresses are negative in compression; strains carry engineering shear terms.
///
/// The material starts in an elastic stage; `updateMaterialStage` switches every copy made from
/// one material command to the plastic stage, which each object enters once at its next update,
/// scaling its moduli and surfaces with the confinement it has reached.
class PressureIndependMultiYield final : public VonMisesMultiYield {
public:
    static constexpr int classTag = pressureIndependMultiYieldTag;

    PressureIndependMultiYield();
    PressureIndependMultiYield(int tag, const MultiYieldParameters& parameters);
    ~PressureIndependMultiYield() override;

    const Vector& getStress() const override;
    const Matrix& getTangent() const override;
    const Matrix& getInitialTangent() const override;

    int commitState() override;
    int revertToLastCommit() override;
    /// The stage stays that of the material command; the plastic stage is entered again.
    int revertToStart() override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    const char* getClassType() const override { return "PressureIndependMultiYield"; }

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The number of materials the class has been given.
    static int materialCount() { return static_cast<int>(table.size()); }

private:
    using State = SurfaceState;

    static inline std::vector<Entry> table;

    Entry& entry() const override { return table[materialIndex]; }
    bool isPlastic() const { return entry().loadStage == 1; }
    /// Plane-strain input with six stress terms and the full tangent.
    bool givesFullSize() const { return isThreeDimensional() || fullSize; }

    void determineTrialState() override;
    void enterPlasticStage();

    const soil::MultiYieldSurface& activeOf(const State& state) const {
        return state.surfaces[state.activeSurface];
    }
    double yieldFunction(const soil::T2Vector& stress, const Surfaces& surfaces, int j) const;
    soil::Vector6 surfaceNormal(const soil::T2Vector& stress) const;
    void setTrialStressFrom(const soil::T2Vector& start, const soil::T2Vector& subIncrement);
    bool reversesLoading() const;
    int splitStrainIncrement(soil::T2Vector& subIncrement) const;
    bool crossesNextSurface() const;
    void correctStress(bool crossed);

    Vector committedStressResponse() const override;
    void backboneInto(Matrix& backbone) const override;

    bool fullSize = false;
    State trial, committed;

    struct Results {
        WorkArea<Vector> vector;
        WorkArea<Matrix> matrix;
    };
    static inline Results results;
};

} // namespace velmora
