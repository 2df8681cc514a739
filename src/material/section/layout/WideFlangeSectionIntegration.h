#pragma once

#include "material/section/layout/BandedLayout.h"

namespace velmora {

struct WideFlangeShape {
    double d = 0;  ///< depth
    double tw = 0; ///< web thickness
    double bf = 0; ///< flange width
    double tf = 0; ///< flange thickness
    int Nfdw = 0;  ///< fibers over the clear depth of the web
    int Nftf = 0;  ///< fibers through each flange
};

/// A wide-flange shape about its mid-depth; the fibers run from top to bottom and are all steel.
class WideFlangeSectionIntegration final
    : public ShapeLayout<WideFlangeSectionIntegration, WideFlangeShape> {
public:
    static constexpr int classTag = 1;

    explicit WideFlangeSectionIntegration(const WideFlangeShape& shape = {}) : ShapeLayout(shape) {}

    int getNumFibers(FiberKind = FiberKind::All) const override {
        return BandedLayout::getNumFibers();
    }
    template <class FiberMaterial>
    std::vector<const FiberMaterial*> arrangeFibers(const FiberMaterial* steel) const {
        return BandedLayout::arrangeFibers(steel, steel, steel);
    }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend ShapeLayout;

    static ParameterTable<WideFlangeShape> namedParameters();
    Bands bands() const override;
};

} // namespace velmora
