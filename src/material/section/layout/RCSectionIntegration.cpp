/*
 * Turns the dimensions of a rectangular concrete section into seven bands of fibers. The
 * constructor first raises the counts to values that bands() can divide by. From then on each
 * query rebuilds the bands from the current shape, with every dimension taken as a Dual so that
 * the slope for the active parameter follows through the same arithmetic.
 */
#include "material/section/layout/RCSectionIntegration.h"

namespace velmora {

RCSectionIntegration::RCSectionIntegration(const RCShape& given) : ShapeLayout(given) {
    shape.Nfcore = std::max(shape.Nfcore, 1);
    shape.Nfcover = std::max(shape.Nfcover, 1);
    // With two bars or more, the divisor Nfs - 1 in bands() is at least 1 and the count of side
    // pairs, Nfs - 2, is not negative.
    shape.Nfs = std::max(shape.Nfs, 2);
}

ParameterTable<RCShape> RCSectionIntegration::namedParameters() {
    // The rows numbered 5 tie the areas of all three kinds of bar to the one name "As".
    static constexpr NamedParameter<RCShape> table[] = {
        {1, &RCShape::d, {"d"}},
        {2, &RCShape::b, {"b"}},
        {3, &RCShape::Atop, {"Atop"}},
        {4, &RCShape::Aside, {"Aside"}},
        {5, &RCShape::Atop, {"As"}},
        {5, &RCShape::Abottom, {}},
        {5, &RCShape::Aside, {}},
        {6, &RCShape::cover, {"cover"}},
        {7, &RCShape::Abottom, {"Abottom"}},
    };
    return table;
}

BandedLayout::Bands RCSectionIntegration::bands() const {
    const Dual d = dimension(&RCShape::d);
    const Dual b = dimension(&RCShape::b);
    const Dual cover = dimension(&RCShape::cover);
    const Dual coreDepth = d - 2 * cover;
    const Dual coreTop = coreDepth / 2;
    // For d = 20, cover = 2 and Nfs = 5 the core is 16 deep and the spacing 4, so the side pairs
    // lie at -4, 0 and 4, between the outer rows at -8 and 8.
    const Dual barSpacing = coreDepth / (shape.Nfs - 1.0);
    // The four concrete areas add up to b * d; the steel is not deducted from them. Each outer row
    // is lumped into one fiber of Nfs bars.
    return {
        rectangle(Core, shape.Nfcore, coreTop, -coreDepth, (b - 2 * cover) * coreDepth),
        rectangle(Cover, shape.Nfcore, coreTop, -coreDepth, 2 * cover * coreDepth),
        rectangle(Cover, shape.Nfcover, d / 2, -cover, b * cover),
        rectangle(Cover, shape.Nfcover, -d / 2, cover, b * cover),
        Band{Steel, 1, coreTop, shape.Nfs * dimension(&RCShape::Atop)},
        Band{Steel, 1, -coreTop, shape.Nfs * dimension(&RCShape::Abottom)},
        Band{Steel, shape.Nfs - 2, barSpacing - coreTop, 2 * dimension(&RCShape::Aside),
             barSpacing},
    };
}

void RCSectionIntegration::Print(VLM_Stream& stream, int) {
    stream << "RC\n";
    stream << " d = " << shape.d << " b = " << shape.b << " Atop = " << shape.Atop
           << " Abottom = " << shape.Abottom << " Amain = " << shape.Aside
           << " cover = " << shape.cover << "\n";
    stream << " Nfcore = " << shape.Nfcore << " Nfcover = " << shape.Nfcover
           << " Nfs = " << shape.Nfs << "\n";
}

int RCSectionIntegration::transfer(Transfer& io) {
    return transferRecord(io, "RCSectionIntegration", shape.d, shape.b, shape.Atop, shape.Aside,
                          shape.cover, shape.Nfcore, shape.Nfcover, shape.Nfs, shape.Abottom);
}

} // namespace velmora
