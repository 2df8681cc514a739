/*
 * Sets up two Tsai envelopes from the parameters and hands each trial to a short-lived
 * Concrete07Rules, which works on this object's trial and committed states. The envelopes are
 * derived data, so setEnvelopes() has to run whenever the parameters are replaced, as in the
 * constructor and after a successful receive.
 */
#include "material/uniaxial/concrete/cyclic/Concrete07.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/concrete/cyclic/Concrete07Rules.h"

namespace velmora {

Concrete07::Concrete07(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    setEnvelopes();
    revertToStart();
}

void Concrete07::setEnvelopes() {
    const Parameters& p = parameters;
    // The third value is the initial modulus over the secant modulus at the peak, positive on both
    // sides because strain and strength share a sign: 30000 * -0.002 / -30 = 2.
    compression = {p.fpc, p.Ec, p.Ec * p.epsc0 / p.fpc, p.r, p.xcrn};
    compression.curveFirst = true;
    tension = {p.fpt, p.Ec, p.Ec * p.epst0 / p.fpt, p.r, p.xcrp};
    tension.curveFirst = true;
}

void Concrete07::determineState() {
    Concrete07Rules(*this).run();
}

void Concrete07::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "Concrete07, tag: " << getTag() << "\n";
    stream << "  fpc: " << p.fpc << "\n";
    stream << "  epsc0: " << p.epsc0 << "\n";
    stream << "  fpt: " << p.fpt << "\n";
    stream << "  epst0: " << p.epst0 << "\n";
    stream << "  xsp: " << xsp() << "\n";
    stream << "  xcrk: " << xcrk() << "\n";
}

int Concrete07::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The derived envelope values travel too, and are made again from the parameters on receipt.
    const int result = transferRecord(
        io, {.receive = "recieve data", .name = "Concrete07"}, tagField(), p.fpc, p.epsc0, p.Ec,
        p.fpt, p.epst0, p.xcrn, xsp(), p.xcrp, xcrk(), compression.curve.n, tension.curve.n, p.r,
        c.epsUnC, c.sigUnC, c.epsRev, c.sigRev, c.tanRev, c.epsUnT, c.sigUnT, c.epsTurn, c.sigTurn,
        0.0, c.loadDir, c.crackSpallFlag, c.rule, c.point(), c.epsClose, c.eps15, c.sig15);
    // A failed receive may leave the parameters incomplete, so the envelopes are not rebuilt from
    // them and the tag becomes 0.
    if (io.receiving()) {
        if (result < 0)
            setTag(0);
        else
            setEnvelopes();
    }
    return result;
}

LimitTable<Concrete07::Parameters> Concrete07::parameterLimits() {
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fpc, "fpc", "the compressive strength", Sign::Negative},
        {&Parameters::epsc0, "epsc0", "the strain at that strength", Sign::Negative},
        {&Parameters::Ec, "Ec", "the modulus", Sign::Positive},
        {&Parameters::fpt, "fpt", "the tensile strength", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
