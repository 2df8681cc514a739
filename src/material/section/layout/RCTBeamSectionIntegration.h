#pragma once

#include "material/section/layout/BandedLayout.h"

namespace velmora {

struct RCTBeamShape {
    double d = 0;       ///< depth
    double bw = 0;      ///< web width
    double beff = 0;    ///< effective flange width
    double hf = 0;      ///< flange thickness
    double Atop = 0;    ///< area of one top bar
    double Abottom = 0; ///< area of one bottom bar
    double flcov = 0;   ///< cover on top of the flange
    double wcov = 0;    ///< cover at the bottom of the web
    int Nflcover = 0;
    int Nwcover = 0;
    int Nflcore = 0;
    int Nwcore = 0;
    int NsteelTop = 0;
    int NsteelBottom = 0;
};

/// A reinforced-concrete T beam, measured from its bottom face. The fibers are those of the web and
/// flange core, the web and flange cover, and the top and bottom steel; a count of 0 leaves a group
/// out. The derivatives of the locations are relative to the centroid of the gross concrete.
class RCTBeamSectionIntegration final
    : public ShapeLayout<RCTBeamSectionIntegration, RCTBeamShape> {
public:
    static constexpr int classTag = 3;

    explicit RCTBeamSectionIntegration(const RCTBeamShape& shape = {}) : ShapeLayout(shape) {}

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend ShapeLayout;

    static ParameterTable<RCTBeamShape> namedParameters();
    Bands bands() const override;
    double axisDerivative() const override;
};

} // namespace velmora
