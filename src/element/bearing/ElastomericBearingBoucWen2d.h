#pragma once

#include "element/bearing/BearingFrame.h"
#include "element/bearing/BoucWen.h"
#include "element/bearing/ShearStrength.h"

namespace velmora {

/// An elastomeric bearing in the plane whose shear follows a Bouc-Wen hysteresis of strength
/// `qYield`, beside linear and power-law hardening; materials P and Mz carry the axial force and
/// the moment.
class ElastomericBearingBoucWen2d final : public BearingFrame {
public:
    static constexpr int classTag = 90;

    ElastomericBearingBoucWen2d();
    /// The materials in the order P, Mz.
    ElastomericBearingBoucWen2d(int tag, const ShearStrength::Parameters& strength,
                                const BoucWen& hysteresis, Geometry geometry,
                                std::span<const UniaxialMaterial* const> materials);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { HystereticParameter = firstLawResponse, Dzdu, BasicStiffness };

    struct State {
        double u = 0; ///< the shear deformation
        double z = 0;
        double dzdu = 0; ///< of z, per yield displacement of shear
        double force = 0, tangent = 0;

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

    int integrate(double du);
    void showShear();

    ShearStrength strength;
    BoucWen hysteresis;
    State trial, committed;
};

} // namespace velmora
