#pragma once

#include "material/section/layout/BandedLayout.h"

namespace velmora {

struct RCShape {
    double d = 0;       ///< depth
    double b = 0;       ///< width
    double Atop = 0;    ///< area of one top bar
    double Abottom = 0; ///< area of one bottom bar
    double Aside = 0;   ///< area of one side bar
    double cover = 0;   ///< on all four sides
    int Nfcore = 0;     ///< fibers over the core, at least 1
    int Nfcover = 0;    ///< fibers through the top and through the bottom cover, at least 1
    int Nfs = 0;        ///< bars along each side, at least 2
};

/// A reinforced-concrete rectangle about its mid-depth. The fibers are those of the core, the side
/// cover, the top and the bottom cover, the top and the bottom steel, and the pairs of side bars.
class RCSectionIntegration final : public ShapeLayout<RCSectionIntegration, RCShape> {
public:
    static constexpr int classTag = 2;

    explicit RCSectionIntegration(const RCShape& given = {});

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend ShapeLayout;

    static ParameterTable<RCShape> namedParameters();
    Bands bands() const override;
};

} // namespace velmora
