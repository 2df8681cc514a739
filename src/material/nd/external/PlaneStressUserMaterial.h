#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

#include <vector>

namespace velmora {

/// The routine of a plane-stress user material. Every argument is passed by address: the counts,
/// the properties, the stress (in: committed, out: new), the committed strain, the new strain,
/// the increment, the state variables (in: committed, out: new) and the tangent, row by row.
using PlaneStressUserRoutine = void (*)(int* nstatevs, int* nprops, double* props, double* stress,
                                        double* committedStrain, double* strain, double* increment,
                                        double* stateVariables, double* tangent);

/// The routine the program has when none is installed: it says so and changes nothing.
void PSUMAT(int* nstatevs, int* nprops, double* props, double* stress, double* committedStrain,
            double* strain, double* increment, double* stateVariables, double* tangent);

/// Installs the routine that every plane-stress user material calls, or the placeholder again
/// for null; gives the one it replaces.
PlaneStressUserRoutine installPlaneStressUserRoutine(PlaneStressUserRoutine routine);

/// A plane-stress material whose law is an outside routine: at each trial it hands the routine
/// the committed state with the new strain and takes the answer as the trial state.
class PlaneStressUserMaterial final : public NDMaterial {
public:
    static constexpr int classTag = 28;

    PlaneStressUserMaterial() : NDMaterial(0, classTag) {}
    PlaneStressUserMaterial(int tag, int nstatevs, const std::vector<double>& props);

    int setTrialStrain(const Vector& strain) override;
    using NDMaterial::setTrialStrain;

    const Vector& getStrain() const override { return trial.strain; }
    const Vector& getStress() const override { return trial.stress; }
    const Matrix& getTangent() const override { return trial.tangent; }
    const Matrix& getInitialTangent() const override { return initialTangent; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override { return "PlaneStress"; }
    int getOrder() const override { return 3; }

    int updateParameter(int, Information&) override { return 0; }
    int activateParameter(int) override { return 0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    struct State {
        Vector strain = Vector(3), stress = Vector(3);
        Matrix tangent = Matrix(3, 3);
        std::vector<double> stateVariables;
    };

    /// The routine at zero strain and state gives the initial tangent.
    void initialState();
    /// Runs the routine from the committed state on `trial`; false after its message when no
    /// routine is installed.
    bool callRoutine();

    std::vector<double> props;
    State trial, committed;
    Matrix initialTangent = Matrix(3, 3);
};

} // namespace velmora
