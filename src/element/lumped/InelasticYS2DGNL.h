#pragma once

#include "element/lumped/UpdatedLagrangianBeam2D.h"
#include "material/yieldsurface/YieldSurface_BC.h"

#include <array>

namespace velmora {

/// An updated-Lagrangian member with a force-space yield surface at each end, over that end's
/// axial force and moment; the interior stays elastic.
///
/// Each trial takes an elastic predictor of the end forces and decides for each end whether it
/// stays elastic, drifts along its surface (it was on it) or shoots through it from inside. One
/// plastic end or two are returned by their multipliers; when one end drifts while the other
/// shoots through, the step is split at the first yield of the second. A force balance keeps the
/// axial end forces equal and opposite and the shears in equilibrium with the end moments.
class InelasticYS2DGNL : public UpdatedLagrangianBeam2D {
public:
    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    void Print(VLM_Stream& stream, int flag) override;

protected:
    InelasticYS2DGNL(int tag, int nd1, int nd2, const YieldSurface_BC& ys1,
                     const YieldSurface_BC& ys2, int rf_algo, bool isLinear);

    void getLocalMass(Matrix& M) const override;

    bool end1Plastify = false, end2Plastify = false;
    std::unique_ptr<YieldSurface_BC> ys1, ys2;

private:
    /// For each end that plastifies, whether it drifts along its surface.
    struct Drift {
        bool end1 = false, end2 = false;
    };

    /// Copies of the surfaces as made, transformed to the element's ends.
    void useNewSurfaces(const YieldSurface_BC& surface1, const YieldSurface_BC& surface2);
    Drift checkEndStatus(const Vector& F);
    void predictor(const Vector& F, const Matrix& K);
    void plastifyOneEnd(int end, YieldSurface_BC& ys, const Vector& F, const Matrix& K);
    void plastifyBothEnds(const Vector& F, const Matrix& K);
    void splitStep(int end, YieldSurface_BC& ysS, YieldSurface_BC& ysD, const Vector& F,
                   const Matrix& K);
    void forceBalance(Vector& F, int algo);
    /// Both ends' gradients at the force, into the shared work space.
    void trialGradients(const Vector& force);
    /// The plastifying ends' forces onto their surfaces at constant axial force.
    void setEndsToSurfaces(Vector& F);
    /// Whether an end's committed force lay on its surface; one outside is reported, and then
    /// treated as one inside.
    bool committedOnSurface(int end, YieldSurface_BC& ys, const char* algorithm) const;
    using Pair = std::array<std::array<double, 2>, 2>;
    /// The multipliers of both ends for the increment dF: H lambda = Gᵀ dF, with H = Gᵀ Kp G
    /// and Kp the tangent with the hardening of the ends named.
    void solveBoth(const Matrix& G, const Matrix& K, bool harden1, bool harden2, const Vector& dF,
                   double& lambda1, double& lambda2, Pair& H, double& det);
    void noteRecovery(int state) { forceRecoveryAlgo = state < 0 ? 3 : forceRecoveryAlgo_orig; }

    int forceRecoveryAlgo, forceRecoveryAlgo_orig;
    bool split_step = false;
};

} // namespace velmora
