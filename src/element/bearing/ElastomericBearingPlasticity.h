#pragma once

#include "element/bearing/BearingFrame.h"
#include "element/bearing/PlasticShear.h"

namespace velmora {

/// An elastomeric bearing whose shear is elastic-perfectly plastic beside linear and power-law
/// hardening: in the plane (`Dimension` 2) one shear, with materials P and Mz for the axial force
/// and the moment; in space (3) two shears that yield together on a circle, with materials P, T,
/// My and Mz for the rest.
template <int Dimension>
class ElastomericBearingPlasticity final : public BearingFrame {
public:
    static constexpr int classTag = Dimension == 3 ? 84 : 85;

    ElastomericBearingPlasticity();
    /// The materials in the order P, Mz in the plane and P, T, My, Mz in space.
    ElastomericBearingPlasticity(int tag, const ShearStrength::Parameters& parameters,
                                 Geometry geometry,
                                 std::span<const UniaxialMaterial* const> materials);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    static constexpr std::size_t shears = Dimension - 1;

    enum ResponseID { BasicStiffness = firstLawResponse };

    struct State {
        std::array<double, shears> plasticDeformation{};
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

extern template class ElastomericBearingPlasticity<2>;
extern template class ElastomericBearingPlasticity<3>;
using ElastomericBearingPlasticity2d = ElastomericBearingPlasticity<2>;
using ElastomericBearingPlasticity3d = ElastomericBearingPlasticity<3>;

} // namespace velmora
