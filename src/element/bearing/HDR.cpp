/*
 * Computes the forces and tangent of a high-damping rubber bearing from its axial, shear,
 * torsional and rocking deformations. Each update of the law rebuilds the trial shear history from
 * the committed one, so iterations of a step do not build on each other. Commit advances the axial
 * damage and accepts the trial history, while revert drops the trial. The pad's derived values
 * come from the parameters and are computed again after a transfer.
 */
#include "element/bearing/HDR.h"

#include "core/Information.h"
#include "domain/response/ElementOutput.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "HDR",
                                      .dimension = 3,
                                      .setUp = BearingFrame::Variant::SetUp::Silent,
                                      .pDeltaInTangent = false,
                                      .orientationWords = "the six orientation numbers after n"};
constexpr double epsilon = std::numeric_limits<double>::epsilon();
constexpr AxialSwitches allAxialEffects{true, true, true, true};

using Pair = std::array<double, 2>;
using Block = std::array<Pair, 2>;

Pair scaled(double factor, const Pair& a) {
    return {factor * a[0], factor * a[1]};
}
Pair minus(const Pair& a, const Pair& b) {
    return {a[0] - b[0], a[1] - b[1]};
}
double norm(const Pair& a) {
    return std::hypot(a[0], a[1]);
}
/// a ⊗ b
Block outer(const Pair& a, const Pair& b) {
    return {{{a[0] * b[0], a[0] * b[1]}, {a[1] * b[0], a[1] * b[1]}}};
}
// The factor applies to `b` alone, so -1 subtracts it and a zero `a` turns this into a plain
// scaling.
Block sum(const Block& a, const Block& b, double factor = 1) {
    Block result{};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            result[i][j] = a[i][j] + factor * b[i][j];
    return result;
}
Block scaledBlock(double factor, const Block& a) {
    return sum(Block{}, a, factor);
}
Block product(const Block& a, const Block& b) {
    Block result{};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            result[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j];
    return result;
}
/// (I - a ⊗ a) / length, the derivative of a unit vector a along a vector of that length.
Block normalProjection(const Pair& a, double length) {
    // Callers test the length against `epsilon` first, since it divides here. For a = (1, 0) and
    // length 2 the result is 0 along a and 0.5 across it: only a sideways change turns the
    // direction.
    const Block identity{{{1, 0}, {0, 1}}};
    const Block projection = sum(identity, outer(a, a), -1);
    return scaledBlock(1 / length, projection);
}

} // namespace

HDR::HDR() : BearingFrame(classTag, frame) {
    materials.clear();
}

HDR::HDR(int tag, const Parameters& given, Geometry geometry)
    : BearingFrame(tag, classTag, frame, std::move(geometry), {}), parameters(given) {
    derive();
}

// The order matters: the initial damage is read from the pad, and `startLaw` copies that damage.
// The state begins afresh here, which is why `transfer` sets the received state aside first.
void HDR::derive() {
    pad = LaminatedPad::from(parameters.pad, LaminatedPad::ShapeFactor::Annulus);
    initialDamage = AxialDamage::initial(pad);
    start();
}

void HDR::setInitialLawStiffness(Matrix& stiffness) const {
    // The shear entries are the elastic tangent at rest: with u, DS and DM all zero, both damage
    // factors are 1 and g is a1. The hysteretic force adds nothing here.
    const double values[] = {pad.Kv0, parameters.a1, parameters.a1, pad.kt, pad.kr, pad.kr};
    for (int k = 0; k < 6; ++k)
        stiffness(k, k) = values[k];
}

void HDR::startLaw() {
    damage = initialDamage;
    trial = committed = {};
}

int HDR::updateLaw() {
    const auto axial = axialResponse(pad, damage, parameters.kc, allAxialEffects, ub(0));
    qb(0) = axial.force;
    kb(0, 0) = axial.tangent;

    const auto& [a1, a2, a3, b1, b2, b3, c1, c2, c3, c4] =
        std::tie(parameters.a1, parameters.a2, parameters.a3, parameters.b1, parameters.b2,
                 parameters.b3, parameters.c1, parameters.c2, parameters.c3, parameters.c4);
    // The history starts from its committed values, whatever an abandoned iterate set.
    trial = committed;
    // The whole step is measured from the committed deformation, not from the previous iterate.
    const Pair u{ub(1), ub(2)}, uC = committed.u;
    trial.u = u;
    const double um = norm(u), umC = norm(uC), du = norm(minus(u, uC));
    // A step too short to have a direction gets d = 0. Then Delta is the length of the committed z
    // and p points against it, so z comes out unchanged.
    const Pair d = du > epsilon ? scaled(1 / du, minus(u, uC)) : Pair{};

    // DSminus never exceeds DSplus, so at most one of the two branches runs. From rest, um = 10
    // gives DSplus = DSminus = 10. Returning to 4 gives DSminus = 4 and DS = 6. Going on to 12
    // gives DSplus = 12 and DSminus = 4 + 2 = 6, with DS still 6.
    if (um > committed.DSplus) {
        trial.DSplus = um;
        trial.DSminus = um - committed.DSplus + committed.DSminus;
        trial.DS = committed.DS;
    }
    if (committed.DSminus > um) {
        trial.DSplus = committed.DSplus;
        trial.DSminus = um;
        trial.DS = committed.DS + committed.DSminus - um;
    }
    // DM grows with each committed fall of the amplitude, even one inside the range already
    // covered: cycling between 8 and 4 adds 4 per cycle here, but nothing to DS once DSminus is 4.
    if (umC > um)
        trial.DM = umC + committed.DM - um;
    const double DS = trial.DS, DM = trial.DM;

    const double e1 = std::exp(-c1 * DS * DS * DS), e2 = std::exp(-c2 * DS * DS * DS);
    // The amplitude of the hysteretic force at the last commit needs the committed DS, not the
    // trial one.
    const double e2C = std::exp(-c2 * std::pow(committed.DS, 3));
    const double e4 = std::exp(-c4 * DM * DM * DM);
    // phi falls from 1 without reversals towards the floor c3 as DM grows.
    const double phi = c3 + (1 - c3) * e4;
    const double g = a1 + a2 * um * um + a3 * std::pow(um, 4);

    const Pair elastic = scaled(phi * e1 * g, u);
    // z moves towards the force Fb in the direction d, and Delta is the gap left after the step.
    // With b1 = 10, b2 = 0, b3 = 1 and steps of 1 in one direction from z = 0, the gap is 10 / 2 =
    // 5 and z = 5; the next step leaves 2.5 and z = 7.5.
    const double Fb = b1 + b2 * e2 * um * um, FbC = b1 + b2 * e2C * umC * umC;
    const double Q = norm(minus(scaled(FbC, d), committed.z));
    trial.Delta = Q / (1 + b3 * du);
    const Pair target = minus(scaled(Fb, d), committed.z);
    const double t = norm(target);
    const Pair p = t > epsilon ? scaled(1 / t, target) : Pair{};
    trial.z = minus(scaled(Fb, d), scaled(trial.Delta, p));
    qb(1) = trial.z[0] + elastic[0];
    qb(2) = trial.z[1] + elastic[1];

    // The derivatives of the damage factors, and of the amplitudes they follow.
    const double d1 = -3 * c1 * DS * DS * e1, d2 = -3 * c2 * DS * DS * e2;
    const double d4 = -3 * c4 * (1 - c3) * DM * DM * e4;
    // DS and DM change with the current amplitude only when their branch above was taken;
    // otherwise their gradients are zero. When taken, both fall as um grows, hence the factor -1 /
    // um.
    const bool comesBack = committed.DSminus > um && um > epsilon;
    const bool reverses = umC > um && um > epsilon;
    const Pair wS = comesBack ? scaled(-1 / um, u) : Pair{};
    const Pair wM = reverses ? scaled(-1 / um, u) : Pair{};
    const Block identity{{{1, 0}, {0, 1}}};
    // The derivative of g·u: g on the diagonal, plus u times the gradient of g.
    const Block radial = sum(scaledBlock(g, identity), outer(u, u), 2 * (a2 + 2 * a3 * um * um));
    Block Ke = sum(scaledBlock(phi * e1, radial), outer(scaled(g * phi, u), scaled(d1, wS)));
    Ke = sum(Ke, outer(scaled(g * e1, u), scaled(d4, wM)));
    const Pair gFb = {b2 * (2 * e2 * u[0] + um * um * d2 * wS[0]),
                      b2 * (2 * e2 * u[1] + um * um * d2 * wS[1])};
    const Block Nd = du > epsilon ? normalProjection(d, du) : Block{};
    const Pair gDelta = scaled(-Q * b3 / ((1 + b3 * du) * (1 + b3 * du)), d);
    // Ms is the derivative of Fb·d, by the change of size and of direction. Mp carries it on to
    // the unit vector p, and the sum below follows z = Fb·d - Delta·p term by term.
    const Block Ms = sum(outer(d, gFb), Nd, Fb);
    const Block Mp = t > epsilon ? product(normalProjection(p, t), Ms) : Block{};
    const Block Kh = sum(sum(sum(Ke, Ms), outer(p, gDelta), -1), Mp, -trial.Delta);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            kb(1 + i, 1 + j) = Kh[i][j];

    for (int k = 3; k < 6; ++k) {
        kb(k, k) = k == 3 ? pad.kt : pad.kr;
        qb(k) = kb(k, k) * ub(k);
    }
    return 0;
}

void HDR::commitLaw() {
    // The axial damage is advanced here, with the largest compression or tension and the
    // horizontal displacement of the accepted step; `revertLaw` therefore restores only the shear
    // history.
    commitAxialDamage(pad, damage, allAxialEffects, parameters.PhiM, parameters.ac,
                      parameters.pad.D2, ub(0), std::hypot(ub(1), ub(2)));
    committed = trial;
}

std::unique_ptr<Response> HDR::setLawResponse(std::string_view word, ElementOutput& description) {
    if (isOneOf(word, "Evolution", "evolution", "EvolutionParameter", "evolutionparameter", "z"))
        return description.columns({"DSplus", "DSminus", "DS", "DM", "Delta"}).vector(Evolution);
    if (isOneOf(word, "kb", "basicStiff", "basicStiffness"))
        return shearStiffnessResponse(description, BasicStiffness);
    if (isOneOf(word, "param", "Param", "parameters", "Parameters"))
        return description.columns({"Fcn", "Fcrn", "Kv"}).vector(PadValues);
    return nullptr;
}

int HDR::getLawResponse(int responseID, Information& info) {
    switch (responseID) {
    case Evolution:
        return info.setVector({trial.DSplus, trial.DSminus, trial.DS, trial.DM, trial.Delta});
    case BasicStiffness: return getShearStiffness(info);
    case PadValues: return info.setVector({damage.Fcn, damage.Fcrn, damage.Kv});
    default: return -1;
    }
}

void HDR::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    const std::string_view rule = "************************************************************\n";
    const auto& p = parameters;
    out << rule;
    out << "Element: " << getTag() << "  type: HDR  iNode: " << externalNodes(0)
        << "  jNode: " << externalNodes(1) << "\n";
    out << rule;
    out << "GEOMETRIC PROPERTIES\n";
    out << "D1: " << p.pad.D1 << " D2: " << p.pad.D2 << " L: " << length << " Tr: " << pad.Tr
        << " n: " << static_cast<int>(p.pad.n) << " A: " << pad.A << "\n";
    out << "MATERIAL PROPERTIES\n";
    out << "kc: " << p.kc << " ac: " << p.ac << " PhiM: " << p.PhiM
        << "  shearDistI: " << shearDistI << "  mass: " << mass << "\n";
    out << "MECHANICAL PROPERTIES: HORIZONTAL MOTION\n\n";
    out << "a1: " << p.a1 << " a2: " << p.a2 << " a3: " << p.a3 << "\n";
    out << "b1: " << p.b1 << " b2: " << p.b2 << " b3: " << p.b3 << "\n";
    out << "c1: " << p.c1 << " c2: " << p.c2 << " c3: " << p.c3 << " c4: " << p.c4 << "\n";
    out << "MECHANICAL PROPERTIES: VERTICAL MOTION\n";
    out << "Ec: " << pad.Ec << " Kv0: " << pad.Kv0 << " uc: " << damage.uc << " Fcr: " << pad.Fcr
        << " ucr: " << pad.Fcr / pad.Kv0 << " Fcn: " << damage.Fcn << " umax: " << damage.umax
        << "\n";
    printForce(out);
    out << rule;
}

int HDR::transfer(Transfer& io) {
    auto& p = parameters;
    // The members wrapped in `double{}` are passed as temporaries, so receiving cannot write them
    // into the pad or the length.
    std::array<int, 2> sizes{x.Size(), y.Size()};
    // The derived values lead, as they always have; the properties they come from and the
    // committed state follow.
    if (io.vector(getDbTag(), tagField(), double{pad.Kv0}, p.kc, p.PhiM, double{pad.Fcr},
                  double{pad.Fc}, double{pad.kt}, double{pad.kr}, shearDistI, mass, sizes,
                  double{pad.Tr}, p.pad.D1, p.pad.D2, double{length}, double{pad.rg}, p.fields(),
                  damage, committed, ub, qb, kb, io.ensureDbTag(secondDbTag)) < 0)
        return failedRecord(io);
    if (io.receiving()) {
        // `derive()` resets the damage and the history, so the received values are copied out
        // before it and put back after it. Trial and committed start equal.
        const AxialDamage receivedDamage = damage;
        const State receivedState = committed;
        const Vector receivedUb = ub, receivedQb = qb;
        const Matrix receivedKb = kb;
        derive();
        damage = receivedDamage;
        trial = committed = receivedState;
        ub = receivedUb;
        qb = receivedQb;
        kb = receivedKb;
    }
    return transferRest(io, sizes);
}

} // namespace velmora
