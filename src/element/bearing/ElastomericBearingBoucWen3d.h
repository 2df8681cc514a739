#pragma once

#include "element/bearing/BearingFrame.h"
#include "element/bearing/BoucWen.h"
#include "element/bearing/ShearStrength.h"

namespace velmora {

/// An elastomeric bearing in space whose two shears follow one coupled Bouc-Wen hysteresis of
/// strength `qYield`, beside linear and power-law hardening; materials P, T, My and Mz carry the
/// rest.
class ElastomericBearingBoucWen3d final : public BearingFrame {
public:
    static constexpr int classTag = 91;

    ElastomericBearingBoucWen3d();
    /// The materials in the order P, T, My, Mz.
    ElastomericBearingBoucWen3d(int tag, const ShearStrength::Parameters& strength,
                                const BoucWen& hysteresis, Geometry geometry,
                                std::span<const UniaxialMaterial* const> materials);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    using Pair = std::array<double, 2>;
    using Block = std::array<Pair, 2>;

    enum ResponseID { HystereticParameter = firstLawResponse, Dzdu, BasicStiffness };

    struct State {
        Pair u{}; ///< the shear deformations
        Pair z{};
        Block dzdu{}; ///< of z, per yield displacement of shear
        Pair force{};
        Block tangent{};

        auto fields() { return std::tie(u, z, dzdu, force, tangent); }
    };

    int updateLaw() override;
    void commitLaw() override { committed = trial; }
    void revertLaw() override;
    void startLaw() override;
    void setInitialLawStiffness(Matrix& stiffness) const override;
    std::unique_ptr<Response> setLawResponse(std::string_view word,
                                             ElementOutput& description) override;
    int getLawResponse(int responseID, Information& info) override;

    /// Integrates z over the increment since the last commit into `trial`.
    int integrate(const Pair& du);
    void showShear();

    ShearStrength strength;
    BoucWen hysteresis;
    State trial, committed;
};

} // namespace velmora
