#pragma once

#include "element/bearing/BearingFrame.h"

#include <vector>

namespace velmora {

/// A friction pendulum in space whose coefficient of friction is `muRef` times three factors:
/// of the contact pressure, of the temperature at the centre of the sliding surface, heated by
/// the friction, and of the sliding speed, each switched on by its flag. The factors are taken
/// once for each new time of the domain, from its first update, and held through the iterations.
/// The temperature is the ambient 20 plus the response of a half-space to the history of the heat
/// flux. In tension the bearing keeps a small compression and soft shear springs.
class FPBearingPTV final : public BearingFrame {
public:
    static constexpr int classTag = 166;

    struct Parameters {
        double muRef = 0;
        int pressureFlag = 0;
        double refPressure = 0;
        int temperatureFlag = 0;
        double diffusivity = 0, conductivity = 0;
        int velocityFlag = 0;
        double velocityRate = 0;
        double effectiveRadius = 0, contactRadius = 0;
        double kInit = 0;
        int unitCode = 0;
        int maxIter = 25;
        double tol = 1e-12;
    };

    /// The factor from the pressure unit of `unitCode`, 1 to 8, to megapascals; 0 for another.
    static double unitFactor(int unitCode);

    FPBearingPTV();
    /// The materials in the order P, T, My, Mz.
    FPBearingPTV(int tag, const Parameters& parameters, Geometry geometry,
                 std::span<const UniaxialMaterial* const> materials);

    int update() override;
    /// Less the element's loads, its own inertia among them.
    const Vector& getResistingForce() const override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;
    int setParameter(Words words, Parameter& parameter) override;

private:
    enum ResponseID {
        Temperature = firstLawResponse,
        MuFactors,
        MuAdjusted,
        HeatFlux,
    };

    struct Factors {
        double kPressure = 1, kTemperature = 1, kVelocity = 1;
    };
    /// What moves with the recorded times; records after the committed count are trial.
    struct State {
        std::array<double, 2> ubSlip{};
        int historyCount = 0;
        std::array<double, 2> ubShearPrev{}, ubShearLast{};
        Factors stored{0, 0, 0};
        double temperatureCenter = 0, heatFluxCenter = 0;
        Factors inUse{0, 0, 0};
        double muAdjusted = 0;
    };

    bool resistingForceIncludesLoad() const override { return true; }
    int updateLaw() override { return 0; }
    void commitLaw() override { committed = trial; }
    void revertLaw() override { trial = committed; }
    void startLaw() override;
    void setInitialLawStiffness(Matrix& stiffness) const override;
    std::unique_ptr<Response> setLawResponse(std::string_view word,
                                             ElementOutput& description) override;
    int getLawResponse(int responseID, Information& info) override;

    /// The factors at the domain's time, recording it when it is new.
    Factors factorsAt(double time, double pressure, double speed, double mu0, double uRes);
    void record(double time, double heatFlux);
    double temperatureRise() const;
    int passes(bool uplift);

    Parameters parameters;
    std::vector<double> timeHistory, heatFluxHistory;
    State trial, committed;
};

} // namespace velmora
