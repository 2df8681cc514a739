/*
 * Describes a T-shaped concrete section as four concrete and two steel bands, with heights counted
 * upwards from the bottom face. The locations keep that origin, while their derivatives are taken
 * relative to the moving centroid, which axisDerivative() supplies to the base class. Both work on
 * Dual dimensions, so one set of formulas gives values and slopes.
 */
#include "material/section/layout/RCTBeamSectionIntegration.h"

namespace velmora {

namespace {

using Shape = RCTBeamShape;

} // namespace

ParameterTable<Shape> RCTBeamSectionIntegration::namedParameters() {
    static constexpr NamedParameter<Shape> table[] = {
        {1, &Shape::d, {"d"}},         {2, &Shape::bw, {"bw"}},
        {3, &Shape::beff, {"beff"}},   {4, &Shape::hf, {"hf"}},
        {5, &Shape::Atop, {"Atop"}},   {6, &Shape::Abottom, {"Abottom"}},
        {7, &Shape::flcov, {"flcov"}}, {8, &Shape::wcov, {"wcov"}},
    };
    return table;
}

BandedLayout::Bands RCTBeamSectionIntegration::bands() const {
    const Dual d = dimension(&Shape::d);
    const Dual bw = dimension(&Shape::bw);
    const Dual beff = dimension(&Shape::beff);
    const Dual hf = dimension(&Shape::hf);
    const Dual flcov = dimension(&Shape::flcov);
    const Dual wcov = dimension(&Shape::wcov);
    // The web ends where the flange begins, at d - hf, so the strip they have in common is counted
    // once, with the flange.
    const Dual webCore = d - hf - wcov;
    const Dual flangeCore = hf - flcov;
    // From the bottom up the concrete is web cover, web core, flange core and flange cover, but
    // the cores are listed first, and that order fixes the fiber numbering. The bars of a steel
    // band get no spacing of their own and share one height.
    return {
        rectangle(Core, shape.Nwcore, wcov, webCore, webCore * bw),
        rectangle(Core, shape.Nflcore, d - hf, flangeCore, flangeCore * beff),
        rectangle(Cover, shape.Nwcover, 0, wcov, wcov * bw),
        rectangle(Cover, shape.Nflcover, d - flcov, flcov, flcov * beff),
        Band{Steel, shape.NsteelTop, d - flcov, dimension(&Shape::Atop)},
        Band{Steel, shape.NsteelBottom, wcov, dimension(&Shape::Abottom)},
    };
}

double RCTBeamSectionIntegration::axisDerivative() const {
    const Dual hf = dimension(&Shape::hf);
    const Dual webHeight = dimension(&Shape::d) - hf;
    const Dual webArea = dimension(&Shape::bw) * webHeight;
    const Dual flangeArea = dimension(&Shape::beff) * hf;
    const Dual area = webArea + flangeArea;
    // With d = 10, hf = 2, bw = 2 and beff = 8 both areas are 16, their centers lie at 4 and 9,
    // and the centroid is 208 / 32 = 6.5.
    const Dual moment = webArea * webHeight / 2 + flangeArea * (webHeight + hf / 2);
    // A shape without area has no centroid, so the quotient is not formed.
    return area.value != 0 ? (moment / area).slope : 0;
}

void RCTBeamSectionIntegration::Print(VLM_Stream& stream, int) {
    stream << "RCT\n";
    stream << " d = " << shape.d << " bw = " << shape.bw << " beff = " << shape.beff
           << " hf = " << shape.hf << " Atop = " << shape.Atop << " Abottom = " << shape.Abottom
           << " flcov = " << shape.flcov << " wcov = " << shape.wcov << "\n";
    stream << " Nflcover = " << shape.Nflcover << " Nwcover = " << shape.Nwcover
           << " Nflcore = " << shape.Nflcore << " Nwcore = " << shape.Nwcore
           << " NsteelTop = " << shape.NsteelTop << " NsteelBottom = " << shape.NsteelBottom
           << "\n";
}

int RCTBeamSectionIntegration::transfer(Transfer& io) {
    // The order of the fields is the layout of the record, so sender and receiver have to agree on
    // it.
    return transferRecord(io, "RCTBeamSectionIntegration", shape.d, shape.bw, shape.beff, shape.hf,
                          shape.Atop, shape.Abottom, shape.flcov, shape.wcov, shape.Nflcover,
                          shape.Nwcover, shape.Nflcore, shape.Nwcore, shape.NsteelTop,
                          shape.NsteelBottom);
}

} // namespace velmora
