#pragma once

#include "element/bearing/BearingFrame.h"
#include "element/bearing/BoucWen.h"

namespace velmora {

/// An elastomeric bearing in space whose two shears follow one Bouc-Wen hysteresis, beside a
/// linear and a power-law spring, with stiffnesses scaled by factors of the temperature and of the
/// axial pressure. Its axial, torsional and rocking springs are linear, of stiffnesses that the
/// geometry of an annular bearing of rubber layers and steel shims gives. The shear tangent is a
/// secant of z since the last commit.
class ElastomericBearingBoucWenMod3d final : public BearingFrame {
public:
    static constexpr int classTag = 165;

    struct Parameters {
        double kInit = 0, fy = 0, Gr = 0, Kbulk = 0, D1 = 0, D2 = 0, ts = 0, tr = 0;
        int n = 0;
        double alpha1 = 0, alpha2 = 0, mu = 0;
        double a1 = 0, a2 = 1;                        ///< of the pressure factor
        double T = 0, b1 = 1, b2 = 0, b3 = 0, b4 = 0; ///< of the temperature factor
    };

    /// `hysteresis` gives eta, beta, gamma and the iteration; its A is 1.
    ElastomericBearingBoucWenMod3d(int tag, const Parameters& parameters, const BoucWen& hysteresis,
                                   Geometry geometry);

    int update() override;
    const Vector& getResistingForce() const override;
    void Print(VLM_Stream& out, int flag) override;
    /// Its record would lack the geometry, so it is not saved.
    int transfer(Transfer& io) override;

private:
    enum ResponseID { HystereticParameter = firstLawResponse };

    /// The shear law's constants, scaled at each update.
    struct Law {
        double k0 = 0, qYield = 0, k2 = 0, k3 = 0;
    };
    struct State {
        std::array<double, 2> z{};
        std::array<std::array<double, 2>, 2> dzdu{};
        Law law;
    };

    bool resistingForceIncludesLoad() const override { return true; }
    int updateLaw() override { return 0; }
    void commitLaw() override;
    void revertLaw() override { trial = committed; }
    void startLaw() override;
    void setInitialLawStiffness(Matrix& stiffness) const override;
    std::unique_ptr<Response> setLawResponse(std::string_view word,
                                             ElementOutput& description) override;
    int getLawResponse(int responseID, Information& info) override;

    Law lawAt(double axialForce) const;
    void formShear();

    Parameters parameters;
    BoucWen hysteresis;
    double Kv = 0, Kt = 0, Kr = 0;
    Law initial;
    State trial, committed;
    std::array<double, 6> ubCommitted{};
};

} // namespace velmora
