#pragma once

#include "element/bearing/BoucWenBearing.h"

namespace velmora {

/// An unbonded fibre-reinforced elastomeric bearing in the plane. Its shear force is a hysteretic
/// term b z (1 - gamma/A |z|^eta) with a Bouc-Wen z, a rate term c du/dt and an odd fifth-order
/// backbone a1 u + a2 |u| u + a3 u^3 + a4 |u| u^3 + a5 u^5; materials P and Mz carry the axial
/// force and the moment.
class ElastomericBearingUFRP2d final : public BoucWenBearing<1> {
public:
    static constexpr int classTag = 147;

    struct Parameters {
        double uy = 0; ///< the yield displacement of the hysteretic term
        double a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0;
        double b = 0, c = 0;

        auto fields() { return std::tie(uy, a1, a2, a3, a4, a5, b, c); }
    };

    ElastomericBearingUFRP2d();
    /// The materials in the order P, Mz.
    ElastomericBearingUFRP2d(int tag, const Parameters& parameters, const BoucWen& hysteresis,
                             Geometry geometry, std::span<const UniaxialMaterial* const> materials);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    void startLaw() override;
    void setInitialLawStiffness(Matrix& stiffness) const override;
    std::unique_ptr<Response> setLawResponse(std::string_view word,
                                             ElementOutput& description) override;
    int integrate(const Row& du) override;

    Parameters parameters;
};

} // namespace velmora
