#pragma once

#include "element/bearing/BoucWenBearing.h"
#include "element/bearing/ShearStrength.h"

namespace velmora {

/// An elastomeric bearing whose shear follows a Bouc-Wen hysteresis of strength `qYield`, beside
/// linear and power-law hardening: in the plane (`Dimension` 2) one shear, with materials P and Mz
/// for the axial force and the moment; in space (3) two shears of one coupled hysteresis, with
/// materials P, T, My and Mz for the rest.
template <int Dimension>
class ElastomericBearingBoucWen final : public BoucWenBearing<Dimension - 1> {
public:
    static constexpr int classTag = Dimension == 3 ? 91 : 90;

    ElastomericBearingBoucWen();
    /// The materials in the order P, Mz in the plane and P, T, My, Mz in space.
    ElastomericBearingBoucWen(int tag, const ShearStrength::Parameters& strength,
                              const BoucWen& hysteresis, BearingFrame::Geometry geometry,
                              std::span<const UniaxialMaterial* const> materials);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    using Row = BoucWenBearing<Dimension - 1>::Row;

    void startLaw() override;
    void setInitialLawStiffness(Matrix& stiffness) const override;
    int integrate(const Row& du) override;

    ShearStrength strength;
};

template <>
int ElastomericBearingBoucWen<2>::integrate(const Row& du);
template <>
int ElastomericBearingBoucWen<3>::integrate(const Row& du);

extern template class ElastomericBearingBoucWen<2>;
extern template class ElastomericBearingBoucWen<3>;
using ElastomericBearingBoucWen2d = ElastomericBearingBoucWen<2>;
using ElastomericBearingBoucWen3d = ElastomericBearingBoucWen<3>;

} // namespace velmora
