/*
 * Advances the cyclic law by one strain step. run sets the loading direction, derives secants,
 * plastic strains and rejoining points from the stored unloading points, and looks up the
 * committed rule in one of four tables, chosen by the former direction and by whether the strain
 * went on or turned back. A step that starts a reversal first records it in the trial history and,
 * where needed, derives again what depends on it. Then a branch is picked, mostly by strain, and
 * its stress, tangent and rule are written. The branches share the derived values in `d`, so these
 * must be current before one is evaluated.
 */
#include "material/uniaxial/concrete/cyclic/ConcreteCMRules.h"

#include <algorithm>
#include <cmath>

namespace velmora {

ConcreteCMRules::ConcreteCMRules(ConcreteCM& material)
    : p(material.parameters), material(material), t(material.trial), c(material.committed) {}

void ConcreteCMRules::run() {
    const double strain = t.strain;
    // An unchanged strain sets no direction here; below it counts as going on in the committed
    // one.
    if (strain > c.strain)
        t.loadDir = 1;
    else if (strain < c.strain)
        t.loadDir = -1;
    // The order matters: the tension secant needs the compression plastic strain, and the partial
    // quantities need the plastic strains and the full drops of both sides.
    deriveCompression();
    deriveTension();
    derivePartialCompression();
    derivePartialTension();

    using R = ConcreteCMRules;
    static constexpr Row increasing[] = {
        {2, &R::stayOnTensionEnvelope},
        {3, &R::followTensionReloading},
        {8, &R::followTensionReloading},
        {9, &R::followTensionReloading},
        {6, &R::stayCracked},
        {12, &R::returnTowardTension},
        {14, &R::testUnloadFromClosure},
        {66, &R::stayOpen},
        {88, &R::followTensionPartial},
    };
    // Rule 66 has no row because its stress is zero, and a turn at zero stress goes to
    // reverseAtZeroStress before this table is read.
    static constexpr Row turningFromTension[] = {
        {2, &R::newTensionUnloading},           {8, &R::newTensionUnloading},
        {88, &R::reverseTensionPartialLoop},    {3, &R::reversePartialCompression},
        {9, &R::reverseTowardTensionUnloading}, {12, &R::reverseTowardTensionReturn},
        {14, &R::reverseOntoClosure},
    };
    static constexpr Row decreasing[] = {
        {1, &R::stayOnCompressionEnvelope},
        {5, &R::stayOnCompressionEnvelope},
        {4, &R::followCompressionReloading},
        {7, &R::followCompressionReloading},
        {10, &R::followCompressionReloading},
        {11, &R::returnTowardCompression},
        {13, &R::followClosure},
        {15, &R::returnOntoClosure},
        {77, &R::followCompressionPartial},
    };
    // A turn on rule 7 counts as a new unloading like one on the envelope, so the unloading point
    // may lie below the envelope stress.
    static constexpr Row turningFromCompression[] = {
        {1, &R::newCompressionUnloading},         {5, &R::newCompressionUnloading},
        {7, &R::newCompressionUnloading},         {77, &R::reverseCompressionPartialLoop},
        {4, &R::reversePartialTension},           {10, &R::reverseTowardCompressionUnloading},
        {11, &R::reverseTowardCompressionReturn}, {13, &R::reverseFromClosure},
        {15, &R::reverseFromClosureReturn},
    };

    if (c.loadDir > 0) {
        // Equality counts as going on, so repeating the committed strain records no reversal.
        if (strain >= c.strain)
            dispatch(increasing);
        else if (c.stress == 0)
            reverseAtZeroStress();
        else
            dispatch(turningFromTension);
    } else if (c.loadDir < 0) {
        dispatch(strain <= c.strain ? decreasing : turningFromCompression);
    }
}

/// A committed rule that the table does not list keeps its stress, tangent and rule.
void ConcreteCMRules::dispatch(std::span<const Row> table) {
    const auto row =
        std::find_if(table.begin(), table.end(), [this](const Row& r) { return r.rule == c.rule; });
    (this->*(row == table.end() ? &ConcreteCMRules::keepCommitted : row->action))();
}

// The derived quantities.

void ConcreteCMRules::deriveCompression() {
    const double Ec = p.Ec;
    const double unloaded = std::abs(t.epsUnC / p.epcc);
    // With Ec = 30000, epcc = -0.002 and unloading from (-0.002, -30), this is 30000 * (0.5 +
    // 0.57) / (1 + 0.57), about 20446. Without history both ratios are zero and the secant is Ec.
    d.EsecC = Ec * (std::abs(t.sigUnC / (Ec * p.epcc)) + 0.57) / (unloaded + 0.57);
    // The plastic strain is where the secant from the unloading point reaches zero stress; in the
    // same example -0.002 + 30 / 20446, about -0.00053.
    d.epsPlC = t.epsUnC - t.sigUnC / d.EsecC;
    d.EplC = 0.1 * Ec * std::exp(-2 * unloaded);
    d.dEpsC = t.epsUnC / (1.15 + 2.75 * unloaded);
    // Reloading comes back to the unloading strain at a reduced stress, but only if unloading
    // began at a tenth of the peak strain or beyond. At the peak strain the loss is 9 percent, so
    // -30 becomes -27.3.
    d.dSigC = t.epsUnC <= p.epcc / 10 ? 0.09 * t.sigUnC * std::sqrt(unloaded) : 0;
    d.sigNewC = t.sigUnC - d.dSigC;
    // The two strains are equal when the unloading stress is zero, and the quotient would then
    // divide by zero.
    d.EnewC = t.epsUnC == d.epsPlC ? Ec : std::min(d.sigNewC / (t.epsUnC - d.epsPlC), Ec);
    // Reloading overshoots the unloading strain before it meets the envelope again: from -0.002 at
    // the peak by -0.002 / 3.9, to about -0.00251.
    d.epsReC = t.epsUnC + d.dEpsC;
    const TsaiEnvelope::Point rejoin = material.compressionPoint(d.epsReC);
    d.sigReC = rejoin.stress;
    d.EreC = rejoin.tangent;
}

/// The secant of tension unloading from (strain, stress) on the envelope that starts at `shift`,
/// no flatter than the line from the compression plastic strain.
double ConcreteCMRules::tensionSecant(double strain, double stress, double shift) const {
    const double Ec = p.Ec;
    const double secant =
        Ec * (std::abs(stress / (Ec * p.et)) + 0.67) / (std::abs((strain - shift) / p.et) + 0.67);
    // The lower bound keeps the tension plastic strain from falling below the compression one.
    // Without history the quotient is 0 / 0; std::max returns its first argument when the
    // comparison with NaN fails, so `secant` has to stay first.
    return std::max(secant, std::abs(stress / (strain - d.epsPlC)));
}

void ConcreteCMRules::deriveTension() {
    const double Ec = p.Ec;
    // Tension excursions are measured from the shifted origin, not from zero strain.
    const double opened = std::abs((t.epsUnT - t.epsShift) / p.et);
    d.EsecT = tensionSecant(t.epsUnT, t.sigUnT, t.epsShift);
    d.epsPlT = t.epsUnT - t.sigUnT / d.EsecT;
    // With `gap` set, the slope at zero stress falls as the excursion grows, to Ec / 2 at one peak
    // strain; otherwise the curve arrives flat.
    d.EplT = p.gap ? Ec / (std::pow(opened, 1.1) + 1) : 0;
    d.dEpsT = 0.22 * std::abs(t.epsUnT - t.epsShift);
    // The 15 percent loss applies from half the peak strain on, measured from the shifted origin:
    // 2 becomes 1.7.
    d.dSigT = t.epsUnT >= t.epsShift + p.et / 2 ? 0.15 * t.sigUnT : 0;
    d.sigNewT = t.sigUnT - d.dSigT;
    d.EnewT = t.epsUnT == d.epsPlT ? Ec : std::min(d.sigNewT / (t.epsUnT - d.epsPlT), Ec);
    d.epsReT = t.epsUnT + d.dEpsT;
    const TsaiEnvelope::Point rejoin = material.tensionPoint(d.epsReT, t.epsShift);
    d.sigReT = rejoin.stress;
    d.EreT = rejoin.tangent;
}

void ConcreteCMRules::derivePartialCompression() {
    // The share is 0 at the unloading point and 1 at the plastic strain, and scales both the
    // stress loss and the overshoot. With epsUnC = -0.002, epsPlC = -0.0005 and a turn at -0.00125
    // it is 0.5, so half of each applies.
    const double share = (t.epsUnC - t.epsPartC) / (t.epsUnC - d.epsPlC);
    d.sigNewPC = t.sigUnC - d.dSigC * share;
    d.EnewPC = (d.sigNewPC - t.sigPartC) / (t.epsUnC - t.epsPartC);
    d.epsRePC = t.epsUnC + d.dEpsC * share;
    const TsaiEnvelope::Point rejoin = material.compressionPoint(d.epsRePC);
    d.sigRePC = rejoin.stress;
    d.ErePC = rejoin.tangent;
}

void ConcreteCMRules::derivePartialTension() {
    const double share = (t.epsUnT - t.epsPartT) / (t.epsUnT - d.epsPlT);
    d.sigNewPT = t.sigUnT - d.dSigT * share;
    // The slope is the secant from the partial origin to the reduced stress at the unloading
    // strain.
    d.EnewPT = (d.sigNewPT - t.sigPartT) / (t.epsUnT - t.epsPartT);
    d.epsRePT = t.epsUnT + d.dEpsT * share;
    const TsaiEnvelope::Point rejoin = material.tensionPoint(d.epsRePT, t.epsShift);
    d.sigRePT = rejoin.stress;
    d.ErePT = rejoin.tangent;
}

// The branches.

ConcreteCMRules::Branch ConcreteCMRules::compressionEnvelope(double strain) const {
    const TsaiEnvelope::Point point = material.compressionPoint(strain);
    return {point.beyond ? ConcreteCM::spalled : ConcreteCM::compressionEnvelope,
            {point.stress, point.tangent}};
}

ConcreteCMRules::Branch ConcreteCMRules::tensionEnvelope(double strain) const {
    const TsaiEnvelope::Point point = material.tensionPoint(strain, t.epsShift);
    return {point.beyond ? ConcreteCM::cracked : ConcreteCM::tensionEnvelope,
            {point.stress, point.tangent}};
}

ConcreteCMRules::Branch ConcreteCMRules::curve(int rule, const CurvePoint& start,
                                               const CurvePoint& end, double strain) const {
    return {rule, TransitionCurve(start, end).at(strain)};
}

ConcreteCMRules::Branch ConcreteCMRules::unloadFromCompression(double strain) const {
    // Rule 3 leaves with the elastic slope and arrives at zero stress with the plastic one, which
    // rule 9 takes over as its starting slope.
    return curve(3, {t.epsUnC, t.sigUnC, p.Ec}, {d.epsPlC, 0, d.EplC}, strain);
}

ConcreteCMRules::Branch ConcreteCMRules::unloadFromTension(double strain) const {
    return curve(4, {t.epsUnT, t.sigUnT, p.Ec}, {d.epsPlT, 0, d.EplT}, strain);
}

ConcreteCMRules::Branch ConcreteCMRules::reloadOntoCompression(double strain) const {
    // The start is the end point of rule 10 or 13, with the same slope, so stress and tangent
    // carry over; the end takes the slope of the envelope.
    return curve(7, {t.epsUnC, d.sigNewC, d.EnewC}, {d.epsReC, d.sigReC, d.EreC}, strain);
}

ConcreteCMRules::Branch ConcreteCMRules::reloadOntoTension(double strain) const {
    return curve(8, {t.epsUnT, d.sigNewT, d.EnewT}, {d.epsReT, d.sigReT, d.EreT}, strain);
}

ConcreteCMRules::Branch ConcreteCMRules::reloadTowardTension(double strain) const {
    return curve(9, {d.epsPlC, 0, d.EplC}, {t.epsUnT, d.sigNewT, d.EnewT}, strain);
}

/// Where the rule-10 or rule-13 curve degenerates, the crack stays open down to the compression
/// plastic strain and closes with the reloading slope beyond it.
ConcreteCMRules::Branch ConcreteCMRules::withGapLine(const Branch& branch,
                                                     const TransitionCurve& curve,
                                                     double strain) const {
    if (!curve.isLine(branch.value))
        return branch;
    // EnewC is the slope from the plastic strain to the reduced stress at epsUnC, so unless it was
    // capped at Ec, this line ends where rule 7 starts.
    if (strain < d.epsPlC)
        return {branch.rule, {d.EnewC * (strain - d.epsPlC), d.EnewC}};
    return {branch.rule, {0, 0}};
}

ConcreteCMRules::Branch ConcreteCMRules::reloadTowardCompression(double strain) const {
    const TransitionCurve curve({d.epsPlT, 0, d.EplT}, {t.epsUnC, d.sigNewC, d.EnewC});
    return withGapLine({10, curve.at(strain)}, curve, strain);
}

ConcreteCMRules::Branch ConcreteCMRules::closeCrack(double strain) const {
    // Closure starts flat at the strain where the open crack was turned, whereas rule 10 starts at
    // the tension plastic strain.
    const TransitionCurve curve({t.epsClose, 0, 0}, {t.epsUnC, d.sigNewC, d.EnewC});
    return withGapLine({13, curve.at(strain)}, curve, strain);
}

ConcreteCMRules::Branch ConcreteCMRules::unloadFromClosure(double strain) const {
    return curve(14, {t.epsRev, t.sigRev, p.Ec}, {t.epsTgtC, 0, 0}, strain);
}

ConcreteCMRules::Branch ConcreteCMRules::reloadAfterPartialCompression(double strain) const {
    // Rule 77 covers two pieces that meet at epsUnC with the same stress and slope: the way back
    // to the unloading strain, then the way out to the envelope.
    if (strain < t.epsUnC)
        return curve(77, {t.epsUnC, d.sigNewPC, d.EnewPC}, {d.epsRePC, d.sigRePC, d.ErePC}, strain);
    return curve(77, {t.epsPartC, t.sigPartC, p.Ec}, {t.epsUnC, d.sigNewPC, d.EnewPC}, strain);
}

ConcreteCMRules::Branch ConcreteCMRules::reloadAfterPartialTension(double strain) const {
    if (strain > t.epsUnT)
        return curve(88, {t.epsUnT, d.sigNewPT, d.EnewPT}, {d.epsRePT, d.sigRePT, d.ErePT}, strain);
    return curve(88, {t.epsPartT, t.sigPartT, p.Ec}, {t.epsUnT, d.sigNewPT, d.EnewPT}, strain);
}

// The reference paths: the branch that a strain selects by its position.

ConcreteCMRules::Branch ConcreteCMRules::tensionReloadingPath(double strain) const {
    // Strain alone selects the branch, so one large step may skip several rules. Rising strain
    // passes 3, 9, 8 and then the envelope; the tests rely on epsPlC, epsUnT and epsReT being in
    // ascending order.
    if (strain <= d.epsPlC)
        return unloadFromCompression(strain);
    if (strain <= t.epsUnT)
        return reloadTowardTension(strain);
    if (strain <= d.epsReT)
        return reloadOntoTension(strain);
    return tensionEnvelope(strain);
}

ConcreteCMRules::Branch ConcreteCMRules::tensionPartialPath(double strain) const {
    return strain < d.epsRePT ? reloadAfterPartialTension(strain) : tensionEnvelope(strain);
}

ConcreteCMRules::Branch ConcreteCMRules::compressionReloadingPath(double strain) const {
    // The mirror of tensionReloadingPath: falling strain passes 4, 10, 7 and then the envelope,
    // with the limits in descending order.
    if (strain >= d.epsPlT)
        return unloadFromTension(strain);
    if (strain >= t.epsUnC)
        return reloadTowardCompression(strain);
    if (strain >= d.epsReC)
        return reloadOntoCompression(strain);
    return compressionEnvelope(strain);
}

ConcreteCMRules::Branch ConcreteCMRules::compressionPartialPath(double strain) const {
    return strain > d.epsRePC ? reloadAfterPartialCompression(strain) : compressionEnvelope(strain);
}

ConcreteCMRules::Branch ConcreteCMRules::closurePath(double strain) const {
    if (strain >= t.epsUnC)
        return closeCrack(strain);
    if (strain >= d.epsReC)
        return reloadOntoCompression(strain);
    return compressionEnvelope(strain);
}

void ConcreteCMRules::take(const Branch& branch) {
    t.rule = branch.rule;
    t.stress = branch.value.stress;
    t.tangent = branch.value.tangent;
}

void ConcreteCMRules::follow(Path path) {
    take((this->*path)(t.strain));
}

/// From the reversal point with slope Ec to the point of `path` at `target`; the straight line
/// between the two when the curve degenerates there.
void ConcreteCMRules::partialReturn(int rule, double target, Path path) {
    // The path supplies just the end stress and slope; its rule number is dropped in favour of the
    // caller's.
    const BranchValue end = (this->*path)(target).value;
    const TransitionCurve curve({t.epsRev, t.sigRev, p.Ec}, {target, end.stress, end.tangent});
    BranchValue value = curve.at(t.strain);
    // The test is made at the target, not at the current strain, so the choice between curve and
    // line holds for the whole return.
    if (curve.isLine(curve.at(target)))
        value = {t.sigRev + curve.secantSlope() * (t.strain - t.epsRev), curve.secantSlope()};
    take({rule, value});
}

// The rules.

void ConcreteCMRules::stayOnTensionEnvelope() {
    take(tensionEnvelope(t.strain));
}

void ConcreteCMRules::stayOnCompressionEnvelope() {
    take(compressionEnvelope(t.strain));
}

void ConcreteCMRules::stayCracked() {
    take({ConcreteCM::cracked, {0, 0}});
}

void ConcreteCMRules::stayOpen() {
    // Stress stays zero on both sides of epsUnT; just the rule number tells a reopened crack from
    // one opened further.
    take({t.strain >= t.epsUnT ? ConcreteCM::cracked : ConcreteCM::openCrack, {0, 0}});
}

/// The marker: a target copied from the partial origin of the other side.
ConcreteCMRules::Path ConcreteCMRules::towardTensionPath() const {
    // The comparison is exact and works because the target is a plain copy. A target computed by
    // interpolation, as for a turn on rule 9, normally differs and selects the full reloading
    // path.
    return t.epsTgtC == t.epsPartT ? &ConcreteCMRules::tensionPartialPath
                                   : &ConcreteCMRules::tensionReloadingPath;
}

ConcreteCMRules::Path ConcreteCMRules::towardCompressionPath() const {
    return t.epsTgtT == t.epsPartC ? &ConcreteCMRules::compressionPartialPath
                                   : &ConcreteCMRules::compressionReloadingPath;
}

void ConcreteCMRules::returnTowardTension() {
    const Path path = towardTensionPath();
    // Once the target is passed, the step joins the path by its strain and takes the rule number
    // found there.
    if (t.strain > t.epsTgtT)
        return follow(path);
    partialReturn(12, t.epsTgtT, path);
}

void ConcreteCMRules::returnFreshTowardTension() {
    // The first step after a turn from rule 10 or 77 uses the full path whatever the marker says.
    const Path path = &ConcreteCMRules::tensionReloadingPath;
    if (t.strain > t.epsTgtT)
        return follow(path);
    partialReturn(12, t.epsTgtT, path);
}

void ConcreteCMRules::returnTowardCompression() {
    const Path path = towardCompressionPath();
    if (t.strain < t.epsTgtC)
        return follow(path);
    partialReturn(11, t.epsTgtC, path);
}

void ConcreteCMRules::returnFreshTowardCompression() {
    const Path path = &ConcreteCMRules::compressionReloadingPath;
    if (t.strain < t.epsTgtC)
        return follow(path);
    partialReturn(11, t.epsTgtC, path);
}

void ConcreteCMRules::returnOntoClosure() {
    if (t.strain < t.epsTgtT)
        return followClosure();
    // The target was recorded on rule 13 itself, so closeCrack gives the end point without the
    // wider closure path.
    partialReturn(15, t.epsTgtT, &ConcreteCMRules::closeCrack);
}

void ConcreteCMRules::testUnloadFromClosure() {
    // Up to the target the closing stress is released along rule 14; beyond it the crack is open
    // again.
    if (t.strain <= t.epsTgtC)
        return take(unloadFromClosure(t.strain));
    stayOpen();
}

// The history events.

void ConcreteCMRules::newCompressionUnloading() {
    // The turning point is the committed point, since the trial strain already lies past it.
    t.epsUnC = c.strain;
    t.sigUnC = c.stress;
    deriveCompression();
    // This needs the new compression plastic strain and slope, and it moves the tension unloading
    // point, so it belongs between the two derivations.
    shiftTensionEnvelope();
    deriveTension();
    followTensionReloading();
}

/// The tension envelope moves so that reloading from the compression plastic strain meets it at
/// the larger of the two unloading excursions, each relative to its peak strain.
void ConcreteCMRules::shiftTensionEnvelope() {
    const double compressed = std::abs(t.epsUnC / p.epcc);
    const double opened = std::abs((t.epsUnT - t.epsShift) / p.et);
    double shift = t.epsShift, strain = t.epsUnT, stress = t.sigUnT, excursion = opened;
    // When compression went further in relative terms, tension is treated as strained equally far:
    // with 2 against 0.5, the point is taken at 2 * et on the unshifted envelope.
    if (compressed > opened) {
        shift = 0;
        strain = p.et * compressed;
        stress = material.tensionPoint(strain, 0).stress;
        excursion = compressed;
    }
    const double secant = tensionSecant(strain, stress, shift);
    // Reloading is given the mean of the two slopes. With epsPlC = -0.0005, stress 2, slopes 15000
    // and 5000, et = 0.0001 and excursion 1.5, the stress is reached 0.0002 further on, at
    // -0.0003, and the envelope starts at -0.00045.
    t.epsShift = d.epsPlC + 2 * stress / (secant + d.EplC) - excursion * p.et;
    t.epsUnT = t.epsShift + excursion * p.et;
    t.sigUnT = material.tensionPoint(t.epsUnT, t.epsShift).stress;
}

void ConcreteCMRules::newTensionUnloading() {
    t.epsUnT = c.strain;
    // The stress is read from the envelope rather than from the committed state, because a turn on
    // rule 8 or 88 may lie off the envelope.
    t.sigUnT = material.tensionPoint(c.strain, t.epsShift).stress;
    deriveTension();
    if (t.strain >= d.epsPlT)
        take(unloadFromTension(t.strain));
    else
        followCompressionReloading();
}

void ConcreteCMRules::reversePartialCompression() {
    t.epsPartC = c.strain;
    t.sigPartC = c.stress;
    // The copy closes the loop at the partial origin and also serves as the marker that
    // towardCompressionPath tests.
    t.epsTgtT = t.epsPartC;
    derivePartialCompression();
    followCompressionPartial();
}

void ConcreteCMRules::reversePartialTension() {
    t.epsPartT = c.strain;
    t.sigPartT = c.stress;
    t.epsTgtC = t.epsPartT;
    derivePartialTension();
    followTensionPartial();
}

void ConcreteCMRules::reverseAtZeroStress() {
    t.epsUnT = c.strain;
    t.sigUnT = 0;
    // The stored stress may come from a turn on rule 7, so it is put back on the envelope, and the
    // compression quantities have to be derived again. The closure path reads no tension
    // quantities, so those are left as they are.
    t.sigUnC = material.compressionPoint(t.epsUnC).stress;
    t.epsRev = c.strain;
    t.sigRev = 0;
    t.epsClose = c.strain;
    deriveCompression();
    followClosure();
}

void ConcreteCMRules::markReversal() {
    t.epsRev = c.strain;
    t.sigRev = c.stress;
}

void ConcreteCMRules::reverseTensionPartialLoop() {
    // Past the old unloading strain the partial loop is over, and the turn counts as a new tension
    // unloading.
    if (t.epsUnT < c.strain)
        return newTensionUnloading();
    markReversal();
    t.epsTgtT = c.strain;
    // The partial origin lies on rule 4, so the return ends where that rule was left.
    t.epsTgtC = t.epsPartT;
    returnFreshTowardCompression();
}

void ConcreteCMRules::reverseTowardTensionUnloading() {
    markReversal();
    t.epsTgtT = c.strain;
    // Progress along rule 9 is mapped onto rule 10: a turn at epsPlC aims at epsUnC, a turn at
    // epsUnT aims at epsPlT. Halfway, with epsUnC = -0.002 and epsPlT = -0.0004, the target is
    // -0.0012.
    t.epsTgtC = t.epsUnC - (t.epsTgtT - d.epsPlC) * (t.epsUnC - d.epsPlT) / (t.epsUnT - d.epsPlC);
    returnFreshTowardCompression();
}

void ConcreteCMRules::reverseTowardTensionReturn() {
    // Both targets stay as they are, so repeated turns inside the loop run between the same two
    // points and just the start of the curve moves.
    markReversal();
    returnTowardCompression();
}

void ConcreteCMRules::reverseOntoClosure() {
    markReversal();
    returnOntoClosure();
}

void ConcreteCMRules::reverseCompressionPartialLoop() {
    // Both pieces of rule 77 carry the same number, so the strain has to tell whether the turn
    // came after the old unloading point.
    if (c.strain < t.epsUnC)
        return newCompressionUnloading();
    markReversal();
    t.epsTgtC = c.strain;
    t.epsTgtT = t.epsPartC;
    returnFreshTowardTension();
}

void ConcreteCMRules::reverseTowardCompressionUnloading() {
    markReversal();
    t.epsTgtC = c.strain;
    // The inverse of the mapping for rule 9. With epsUnC = -0.002, epsPlT = -0.0004, epsPlC =
    // -0.0005, epsUnT = 0.0003 and a turn at -0.0016, a quarter of the way gives -0.0003.
    t.epsTgtT = d.epsPlC + (t.epsUnC - t.epsTgtC) * (t.epsUnT - d.epsPlC) / (t.epsUnC - d.epsPlT);
    returnFreshTowardTension();
}

void ConcreteCMRules::reverseTowardCompressionReturn() {
    markReversal();
    returnTowardTension();
}

void ConcreteCMRules::reverseFromClosure() {
    markReversal();
    // The strain where rule 13 was left is the point that rule 15 later returns to.
    t.epsTgtT = c.strain;
    // Stress vanishes along the compression secant: from (-0.001, -10) with a secant of 20000 the
    // target is -0.0005.
    t.epsTgtC = t.epsTgtT - t.sigRev / d.EsecC;
    testUnloadFromClosure();
}

void ConcreteCMRules::reverseFromClosureReturn() {
    // Rule 14 starts again from the new reversal but keeps the zero-stress target set when rule 13
    // was left.
    markReversal();
    testUnloadFromClosure();
}

} // namespace velmora
