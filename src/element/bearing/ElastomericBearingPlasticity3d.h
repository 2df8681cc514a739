#pragma once

#include "element/bearing/BearingFrame.h"
#include "element/bearing/PlasticShear.h"

namespace velmora {

/// An elastomeric bearing in space whose two shears yield together on a circle, with linear and
/// power-law hardening; materials P, T, My and Mz carry the rest.
class ElastomericBearingPlasticity3d final : public BearingFrame {
public:
    static constexpr int classTag = 84;

    ElastomericBearingPlasticity3d();
    /// The materials in the order P, T, My, Mz.
    ElastomericBearingPlasticity3d(int tag, const ShearStrength::Parameters& parameters,
                                   Geometry geometry,
                                   std::span<const UniaxialMaterial* const> materials);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { BasicStiffness = firstLawResponse };

    struct State {
        std::array<double, 2> plasticDeformation{};
    };

    int updateLaw() override;
    void commitLaw() override { committed = trial; }
    void revertLaw() override { trial = committed; }
    void startLaw() override { trial = committed = {}; }
    void setInitialLawStiffness(Matrix& stiffness) const override;
    std::unique_ptr<Response> setLawResponse(std::string_view word,
                                             ElementOutput& description) override;
    int getLawResponse(int responseID, Information& info) override;

    ShearStrength law;
    State trial, committed;
};

} // namespace velmora
