#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/device/AxialSpring.h"

namespace velmora {

struct AxialSpHDParameters {
    double sce = 0; ///< the compressive stiffness
    double fty = 0; ///< the tensile yield force
    double fcy = 0; ///< the compressive yield force
    double bte = 1; ///< the tensile elastic stiffness over sce
    double bty = 1; ///< the tensile yield stiffness over sce
    double bth = 1; ///< the tension-hardening stiffness over sce
    double bcy = 1; ///< the compressive yield stiffness over sce
    double fcr = 0; ///< the force of the target point on the compression line
    double ath = 1; ///< the hardening strain over the tensile yield strain
    /// The parameters in the order of the command and of the print.
    static constexpr auto fields() {
        using P = AxialSpHDParameters;
        return std::to_array<AxialSpringField<P>>({{"sce", &P::sce},
                                                   {"fty", &P::fty},
                                                   {"fcy", &P::fcy},
                                                   {"bte", &P::bte},
                                                   {"bty", &P::bty},
                                                   {"bth", &P::bth},
                                                   {"bcy", &P::bcy},
                                                   {"fcr", &P::fcr},
                                                   {"ath", &P::ath}});
    }
};

/// The branch and the anchor points of the branch lines that the next steps read.
struct AxialSpHDState : UniaxialState {
    int branch = 1;
    double x6 = 0, f6 = 0, x7 = 0, f7 = 0, x8 = 0, f8 = 0, x9 = 0, f9 = 0, x10 = 0, f10 = 0;
    double x12 = 0, f12 = 0, x13 = 0, f13 = 0;
    double x0 = 0; ///< the zero-force strain of the reloading line from compression
    double xB = 0; ///< where the line to the target from tension hardening turns
};

/// The axial spring of a high-damping rubber bearing: the spring of `AxialSp` with a
/// tension-hardening range beyond a multiple of the tensile yield strain. Thirteen straight
/// branches; lines of equal slope meet at infinity on the side their branch runs to, or, when they
/// are one line, where the branch begins.
class AxialSpHD final : public UniaxialLaw<AxialSpHD, AxialSpHDParameters, AxialSpHDState>,
                        private AxialSpringLines {
public:
    static constexpr int classTag = 6112;
    static constexpr const char* classType = "AxialSpHD";

    AxialSpHD() = default;
    AxialSpHD(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.sce; }
    int revertToStart() override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void derive();
    void determineState();
    void chooseBranch();
    void evaluate();
    /// The slope of the line from a point to the target point (ucr, fcr).
    double slopeToTarget(double x, double f) const;

    double kth = 0;                   ///< the tension-hardening slope
    double uth = 0, fth = 0, urt = 0; ///< the hardening point, and where unloading meets yield
};

} // namespace velmora
