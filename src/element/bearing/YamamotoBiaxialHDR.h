#pragma once

#include "element/bearing/BearingFrame.h"

namespace velmora {

/// A round high-damping rubber bearing in space under shear in both horizontal directions. Its
/// built-in law adds a nonlinear elastic force along the shear strain to a hysteretic force of a
/// vector variable that grows along each increment and saturates at unit length, alike in every
/// direction of the shear plane. The tangent is the initial stiffness throughout. The axial,
/// torsional and rocking quantities carry nothing.
class YamamotoBiaxialHDR final : public BearingFrame {
public:
    static constexpr int classTag = 161;

    struct Parameters {
        int Tp = 1;     ///< the rubber type; only type 1 has coefficients
        double DDo = 0; ///< outer diameter
        double DDi = 0; ///< inner diameter
        double Hr = 0;  ///< total rubber height
        double cr = 1;  ///< of the elastic part
        double cs = 1;  ///< of the hysteretic part
    };

    YamamotoBiaxialHDR(int tag, const Parameters& parameters, Geometry geometry);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    using Pair = std::array<double, 2>;

    struct State {
        Pair tangent{}, disp{}, force{}, hyst{}, elasticForce{}, hystForce{};
    };

    int updateLaw() override;
    void commitLaw() override { committed = trial; }
    void revertLaw() override { trial = committed; }
    void startLaw() override;
    void setInitialLawStiffness(Matrix& stiffness) const override;

    Parameters parameters;
    double area = 0;
    double uScale = 0;
    double hystExponent = 0;
    Pair initialStiffness{};
    State trial, committed;
};

} // namespace velmora
