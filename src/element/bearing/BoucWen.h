#pragma once

#include <array>
#include <tuple>

namespace velmora {

/// The hysteretic parameter z of a bearing's shear, in one direction or two, after the Bouc-Wen
/// law as Park and Wen couple it in two:
///
///     dz uy = A du - z |z|^(eta-2) (z . du) (beta sign(z . du) + gamma)
///
/// integrated by backward Euler over the whole increment since the last commit, from the committed
/// z, with Newton's method. In two directions the law of lead-rubber bearings takes the sign of
/// each direction's own z du in place of that of z . du:
///
///     dz uy = A du - z |z|^(eta-2) sum_i (beta sign(z_i du_i) + gamma) z_i du_i
struct BoucWen {
    double A = 1, eta = 1, beta = 0.5, gamma = 0.5;
    int maxIter = 25;
    double tol = 1e-12; ///< on the size of a Newton correction
    bool signPerDirection = false;

    enum class Outcome { Converged, SingularJacobian, NotConverged };

    template <std::size_t N>
    struct Step {
        std::array<double, N> z{};
        /// |z|, never 0, and beta sign(z . du) + gamma, at the start of the last iteration; with
        /// the sign of each direction, its own in `weights`.
        double n = 0, w = 0;
        std::array<double, N> weights{};
        int iterations = 0;
        double correction = 0; ///< the size of the last one
        Outcome outcome = Outcome::Converged;
    };

    auto fields() { return std::tie(eta, beta, gamma, A); }

    /// In one direction, from the committed z over the increment `du`, for the yield displacement
    /// `uy`.
    Step<1> step(double committedZ, double du, double uy) const;
    Step<2> step(const std::array<double, 2>& committedZ, const std::array<double, 2>& du,
                 double uy) const;

    /// 0 for a step that found z; else reports the failure in the update of `className` and gives
    /// -1 for a singular Jacobian, -2 for corrections that did not converge.
    template <std::size_t N>
    static int checked(const Step<N>& step, const char* className);
};

extern template int BoucWen::checked(const Step<1>&, const char*);
extern template int BoucWen::checked(const Step<2>&, const char*);

} // namespace velmora
