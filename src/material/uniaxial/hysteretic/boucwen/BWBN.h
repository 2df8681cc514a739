#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/hysteretic/boucwen/BoucWenMaterial.h"

namespace velmora {

struct BWBNParameters {
    double alpha = 0;           ///< ratio of the linear part
    double ko = 0;              ///< initial stiffness
    double n = 0;               ///< exponent of the hysteretic law
    double gamma = 0, beta = 0; ///< loop shape
    double Ao = 0;              ///< amplitude
    double q = 0;               ///< pinching level as a fraction of the ultimate z
    double pinchDepth = 0;      ///< largest pinching depth
    double pinchDepthRate = 0;  ///< growth rate of the pinching depth with energy
    double pinchWidth = 0;      ///< pinching width at zero energy
    double pinchWidthRate = 0;  ///< growth of the pinching width with energy
    double widthCoupling = 0;   ///< constant added to the depth in the width factor
    double tolerance = 0;       ///< of the Newton iteration on z
    int maxNumIter = 0;

    auto fields() {
        return std::tie(alpha, ko, n, gamma, beta, Ao, q, pinchDepth, pinchDepthRate, pinchWidth,
                        pinchWidthRate, widthCoupling, tolerance, maxNumIter);
    }
};

/// The Bouc-Wen law with the pinching of Baber and Noori, without degradation of the amplitude:
///
///     dz = (Ao - |z|^n (gamma + beta sgn(z dstrain))) h dstrain,
///     h = 1 - zeta1 exp(-(z sgn(dstrain) - q zu)^2 / zeta2^2)
///
/// where zu = (1 / (gamma + beta))^(1/n) is the ultimate z and the depth zeta1 and width zeta2 of
/// the pinching grow with the hysteretic energy e. Solved as the Bouc-Wen material is.
class BWBN final : public UniaxialLaw<BWBN, BWBNParameters, BoucWenState> {
public:
    static constexpr int classTag = 75;
    static constexpr const char* classType = "BWBN";

    /// Blank, for a material that is restored: what is saved comes back.
    BWBN() = default;
    BWBN(int tag, const Parameters& parameters);

    double getInitialTangent() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    /// The laws of one z over the current step, with their derivatives along z.
    struct Terms {
        double e, zeta1, zeta2, a, E, h, Psi, Phi;
        double df; ///< of the residual
    };

    int determineState();
    Terms terms(double z, double strainStep) const;
};

} // namespace velmora
