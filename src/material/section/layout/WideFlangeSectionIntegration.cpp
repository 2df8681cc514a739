/*
 * Describes a wide-flange section as three stacks of steel slices: top flange, web and bottom
 * flange. The web takes only the depth left between the flanges, so a change of the flange
 * thickness moves the slices of all three stacks, and the Dual arithmetic carries that into the
 * derivatives.
 */
#include "material/section/layout/WideFlangeSectionIntegration.h"

namespace velmora {

namespace {

using Shape = WideFlangeShape;

} // namespace

ParameterTable<Shape> WideFlangeSectionIntegration::namedParameters() {
    // A second name in a row is an alias for the same dimension.
    static constexpr NamedParameter<Shape> table[] = {
        {1, &Shape::d, {"d", "db"}},
        {2, &Shape::tw, {"tw"}},
        {3, &Shape::bf, {"bf", "b"}},
        {4, &Shape::tf, {"tf"}},
    };
    return table;
}

BandedLayout::Bands WideFlangeSectionIntegration::bands() const {
    const Dual d = dimension(&Shape::d);
    const Dual tf = dimension(&Shape::tf);
    const Dual webDepth = d - 2 * tf;
    const Dual flangeArea = dimension(&Shape::bf) * tf;
    // All heights are negative, so the slices run downwards: for d = 10 and tf = 1 the stacks
    // cover 5 to 4, 4 to -4 and -4 to -5.
    return {
        rectangle(Steel, shape.Nftf, d / 2, -tf, flangeArea),
        rectangle(Steel, shape.Nfdw, webDepth / 2, -webDepth, webDepth * dimension(&Shape::tw)),
        rectangle(Steel, shape.Nftf, -webDepth / 2, -tf, flangeArea),
    };
}

void WideFlangeSectionIntegration::Print(VLM_Stream& stream, int) {
    stream << "WideFlange\n";
    stream << " d = " << shape.d << " tw = " << shape.tw << " bf = " << shape.bf
           << " tf = " << shape.tf << "\n";
    stream << " Nfdw = " << shape.Nfdw << " Nftf = " << shape.Nftf << "\n";
}

int WideFlangeSectionIntegration::transfer(Transfer& io) {
    return transferRecord(io, "WideFlangeSectionIntegration", shape.d, shape.tw, shape.bf, shape.tf,
                          shape.Nfdw, shape.Nftf);
}

} // namespace velmora
