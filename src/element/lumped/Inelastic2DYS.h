#pragma once

#include "core/Notice.h"
#include "element/lumped/InelasticYS2DGNL.h"
#include "material/yieldsurface/CyclicModel.h"

namespace velmora {

/// Hinges at the ends of a prismatic elastic member.
class Inelastic2DYS01 final : public InelasticYS2DGNL {
public:
    const char* getClassType() const override { return "Inelastic2DYS01"; }
    Inelastic2DYS01(int tag, double A, double E, double I, int nd1, int nd2,
                    const YieldSurface_BC& ys1, const YieldSurface_BC& ys2, int rf_algo = -1,
                    bool isLinear = false, double rho = 0);

private:
    void getLocalStiff(Matrix& K) override;

    double A, I, E;
};

/// Hinges whose member loses flexural stiffness by a cyclic model, and whose surfaces lose
/// kinematic stiffness with the largest plastic deformation reached in each sense of bending:
/// exp(-|d / wT| power) + minFactor, at most 1.
class Inelastic2DYS02 final : public InelasticYS2DGNL {
public:
    const char* getClassType() const override { return "Inelastic2DYS02"; }
    struct Degradation {
        double wT, power, minFactor;
    };

    Inelastic2DYS02(int tag, double A, double E, double I, int nd1, int nd2,
                    const YieldSurface_BC& ys1, const YieldSurface_BC& ys2,
                    const CyclicModel& cycModel, const Degradation& degradation, int rf_algo = -1,
                    bool isLinear = false, double rho = 0);

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

private:
    void getLocalStiff(Matrix& K) override;
    /// Minus the end rotation of larger magnitude.
    double dominantRotation();

    double A, E, I;
    double resFactor = 1;
    Degradation degradation;
    double deltaPeakMax = 0, deltaPeakMin = 0;
    std::unique_ptr<CyclicModel> cModel;
    Vector ndisp = Vector(numDOF);
};

/// Hinges at the ends of a member of one area in tension and another in compression, and one
/// moment of inertia for each sense of bending, split at the inflection point. Every stiffness
/// evaluation writes the natural deformations, the segments and the matrix on the error stream.
class Inelastic2DYS03 final : public InelasticYS2DGNL {
public:
    const char* getClassType() const override { return "Inelastic2DYS03"; }
    struct Section {
        double A_ten, A_com, E, IzPos, IzNeg;
    };

    Inelastic2DYS03(int tag, const Section& section, int nd1, int nd2, const YieldSurface_BC& ys1,
                    const YieldSurface_BC& ys2, int rf_algo = -1, bool isLinear = false);

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

private:
    void getLocalStiff(Matrix& K) override;

    Section section;
    Vector ndisp = Vector(numDOF), ndisp_hist = Vector(numDOF);
    Vector step = Vector(numDOF);
    /// The trace of the stiffness, which every iteration forms.
    Notice displacementTrace, segmentTrace, stiffnessTrace;
};

} // namespace velmora
