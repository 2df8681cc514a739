#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/device/AxialSpring.h"

namespace velmora {

struct AxialSpParameters {
    double sce = 0; ///< the compressive stiffness
    double fty = 0; ///< the tensile yield force
    double fcy = 0; ///< the compressive yield force
    double bte = 0; ///< the tensile elastic stiffness over sce
    double bty = 0; ///< the tensile yield stiffness over sce
    double bcy = 0; ///< the compressive yield stiffness over sce
    double fcr = 0; ///< the force of the target point on the compression line
    /// The parameters in the order of the command and of the print.
    static constexpr auto fields() {
        using P = AxialSpParameters;
        return std::to_array<AxialSpringField<P>>({{"sce", &P::sce},
                                                   {"fty", &P::fty},
                                                   {"fcy", &P::fcy},
                                                   {"bte", &P::bte},
                                                   {"bty", &P::bty},
                                                   {"bcy", &P::bcy},
                                                   {"fcr", &P::fcr}});
    }
};

/// The branch and the points of the branch lines that the next steps read.
struct AxialSpState : UniaxialState {
    int branch = 1;
    double x4 = 0, f4 = 0; ///< the start of the line to the target
    double x5 = 0, f5 = 0; ///< the start of tensile reloading
    double x5y = 0;        ///< where tensile reloading meets the yield line
    double x0 = 0;         ///< a strain of zero force
    double x7 = 0, f7 = 0; ///< a point of the compressive unloading line
    double x9 = 0, f9 = 0; ///< a point of the tensile yield line
};

/// The axial spring of an elastomeric bearing: linear in compression down to a yield force, much
/// softer in tension, and unloading from tensile yield toward a target point on the compression
/// line. Every branch is a straight line.
class AxialSp final : public UniaxialLaw<AxialSp, AxialSpParameters, AxialSpState>,
                      private AxialSpringLines {
public:
    static constexpr int classTag = 6111;
    static constexpr const char* classType = "AxialSp";

    AxialSp() = default;
    AxialSp(int tag, const Parameters& parameters);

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
};

} // namespace velmora
