/*
 * Determines a plane force-based beam-column whose section forces follow its deflected shape, so
 * that the axial force acts on the deflections within the member. The deflections come from a
 * polynomial through the sections' curvatures and, with shear interpolation, their shear
 * deformations; prepare builds the matrices for this from the section locations. For given basic
 * deformations, iterate corrects the section deformations, linearises the deflections, integrates
 * the flexibility and takes a Newton step until the work of the misfit is small. The sensitivities
 * differentiate the same equations and share the work members w, theta, kappa, gamma, dwdq and
 * dwdh, which hold the state they were last computed for. Hence computeBasicForceSensitivity has
 * to run before sectionForceSensitivity for the same gradient.
 */
#include "element/frame/sectioned/ForceBeamColumnCBDI2d.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"
#include "element/integration/CBDI.h"
#include "element/integration/MomentConditions.h"
#include "material/Members.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int axial = FrameLayout::axial;

/// out = H·G⁻¹
void influence(void (*build)(std::span<const double>, Matrix&), std::span<const double> xi,
               const Matrix& inverse, Matrix& out) {
    // The integrals take their shape from out, which must therefore arrive with its final size;
    // its old content is overwritten by the factor 0.
    Matrix integrals(out.noRows(), out.noCols());
    build(xi, integrals);
    out.addMatrixProduct(0.0, integrals, inverse, 1.0);
}

} // namespace

ForceBeamColumnCBDI2d::ForceBeamColumnCBDI2d(int tag, const Member& member, const Parts& parts,
                                             const Iteration& iteration, bool shearInterpolation)
    : ForceBeamColumn2d(tag, kind, ownLimits, member, parts, iteration),
      shearInterpolation(shearInterpolation) {
    if (!sectionsAgree())
        fatalError("ForceBeamColumnCBDI2d::ForceBeamColumnCBDI2d -- cannot interpolate the ",
                   "displacements of element ", tag, "\n");
}

// The rows of moment and shear are looked up in the first section alone and then used for every
// section, and the equilibrium system packs the sections in blocks of equal size. Both hold only
// if all sections list the same codes in the same order.
bool ForceBeamColumnCBDI2d::sectionsAgree() const {
    const ID& first = sections.front()->getType();
    for (const auto& section : sections) {
        const ID& codes = section->getType();
        // The sizes are compared ahead of std::equal, which reads as many codes from the first
        // section as this one has.
        if (section->getOrder() != sections.front()->getOrder() || codes.Size() != first.Size() ||
            !std::equal(codes.begin(), codes.end(), first.begin())) {
            report("ForceBeamColumnCBDI2d -- section ", section->getTag(),
                   " has other stress resultants than the first section\n");
            return false;
        }
    }
    // With shear interpolation the codes P, Mz, Vy pass, while P, Vy, Mz fail at k = 1, where the
    // code before the shear is P. The test of k == 0 keeps first(k - 1) within range.
    for (int k = 0; shearInterpolation && k < first.Size(); ++k) {
        if (first(k) == SectionCode::Vy && (k == 0 || first(k - 1) != SectionCode::Mz)) {
            report("ForceBeamColumnCBDI2d -- a section's shear must follow its moment\n");
            return false;
        }
    }
    return true;
}

void ForceBeamColumnCBDI2d::reportUnknownLoad() const {
    report("ForceBeamColumnCBDI2d::addLoad -- load type unknown for element with tag: ", getTag(),
           "\n");
}

int ForceBeamColumnCBDI2d::addLoad(ElementalLoad& load, double loadFactor) {
    const auto applied = MemberLoad::read(load, loadFactor, layout);
    // Partial loads are turned away before the base class can store them. A load that read does
    // not recognise goes on to the base class.
    if (applied && applied->shape == MemberLoad::Shape::Partial) {
        reportUnknownLoad();
        return -1;
    }
    return ForceBeamColumn2d::addLoad(load, loadFactor);
}

int ForceBeamColumnCBDI2d::setParameter(Words words, Parameter& parameter) {
    if (words.size() > 2 || !mentions(wordAt(words, 0), "sectionX"))
        return ForceBeamColumn2d::setParameter(words, parameter);
    const int result = lastAccepted(offerParameter(sections, words, parameter),
                                    rule->setParameter(words, parameter));
    // Once a section or the rule has accepted the parameter, the element joins it under
    // PartChanged as well, so that it also takes part in the parameter's updates.
    if (result >= 0)
        parameter.addObject(PartChanged, *this);
    return result;
}

std::span<const FrameResponse> ForceBeamColumnCBDI2d::responses() const {
    static const std::vector<FrameResponse> rows = FrameResponse::forceBasedInPlane({
        {FrameResponse::Unanswered, {"dvpdh", "dqdh"}},
        {FrameResponse::IntegrationPoints, {"integrationPoints"}},
        {FrameResponse::IntegrationWeights, {"integrationWeights"}},
    });
    return rows;
}

int ForceBeamColumnCBDI2d::connect() {
    if (ForceBeamColumn2d::connect() < 0)
        return -1;
    // Sections that cannot be interpolated make the connection fail here, ahead of any
    // determination.
    return prepare() ? 0 : -1;
}

void ForceBeamColumnCBDI2d::partChanged() {
    ForceBeamColumn2d::partChanged();
    // Makes the next determination predict with the initial stiffness in place of the trial one,
    // which belongs to the parts before their change.
    stiffnessIsStale = true;
}

// Finds the rows of moment and shear, builds the influence matrices and sizes the work arrays. The
// matrices are those of a member of unit length, and the powers of L are applied where they are
// used, so a new L calls for no rebuild unless the relative locations change with it.
bool ForceBeamColumnCBDI2d::prepare() {
    const ID& codes = sections.front()->getType();
    rows = {};
    rows.order = sections.front()->getOrder();
    for (int k = 0; k < codes.Size(); ++k) {
        if (codes(k) == SectionCode::Mz)
            rows.moments.push_back(k);
        else if (codes(k) == SectionCode::Vy)
            rows.shears.push_back(k);
    }

    const int n = numSections();
    // Keeps the locations that the matrices are built for; iterate compares them with the present
    // ones to see whether to prepare again.
    xi = locations;
    Ginverse = Matrix(n, n);
    // Two sections at one place leave the curvatures without an interpolating polynomial.
    if (buildMonomialInverse(xi, Ginverse) < 0) {
        report("ForceBeamColumnCBDI2d -- element ", getTag(), " has two sections at one place\n");
        return false;
    }
    for (Matrix* each : {&Lv, &Lvs, &Ltheta, &LthetaS})
        *each = Matrix(n, n);
    influence(buildDeflectionIntegrals, xi, Ginverse, Lv);
    influence(buildShearDeflectionIntegrals, xi, Ginverse, Lvs);
    influence(buildSlopeIntegrals, xi, Ginverse, Ltheta);
    influence(buildShearSlopeIntegrals, xi, Ginverse, LthetaS);

    w = theta = kappa = gamma = Vector(n);
    // The first n entries belong to the deflections and the next n to the slopes, as do the rows
    // of dwdq and of the gradient system. With five sections, the slope of the third stands at 5 +
    // 2 = 7.
    dwdh = Vector(2 * n);
    // Row j of section K stands at K * order + j: five sections of order 2 give a system of 10
    // equations.
    const int size = n * rows.order;
    jacobian = Matrix(size, size);
    residual = correction = Vector(size);
    previousForces.assign(size, 0.0);
    gradientSystem = Matrix(2 * n, 2 * n);
    gradientLoads = dwdq = Matrix(2 * n, 3);
    Fkappa = Fgamma = Matrix(n, 3);
    return true;
}

// Sets kappa, gamma, w and theta from packed section deformations. The methods that form forces or
// gradients read these members, so it has to run again whenever the deformations change.
void ForceBeamColumnCBDI2d::computeDeflections(const std::vector<double>& vs) {
    const int n = numSections();
    for (int K = 0; K < n; ++K) {
        const double* e = vs.data() + offsets[K].vector;
        kappa(K) = gamma(K) = 0;
        for (int j : rows.moments)
            kappa(K) += e[j];
        for (int j : rows.shears)
            gamma(K) += e[j];
    }
    // Curvature is integrated twice over x = xi * L, hence the square of L. A constant curvature κ
    // gives w = -κL²/8 at midspan, measured from the chord.
    w.addMatrixVector(0.0, Lv, kappa, L * L);
    // Without shear interpolation the slope stays zero, and with it the axial force's share of the
    // section shear.
    theta.Zero();
    if (coupled()) {
        w.addMatrixVector(1.0, Lvs, gamma, L);
        theta.addMatrixVector(0.0, Ltheta, kappa, L);
        theta.addMatrixVector(1.0, LthetaS, gamma, 1.0);
    }
}

// Statics on the deflected member, with w and theta as computeDeflections left them. For q = (-10,
// 8, 4), xi = 0.25, w = -0.1 and no load, the moment is -0.75 * 8 + 0.25 * 4 + 1 = -4; on the
// straight member it would be -5.
double ForceBeamColumnCBDI2d::equilibriumForce(int section, int j, const Vector& q) const {
    const double load = loadForces[offsets[section].vector + j];
    switch (interpolations[section].code(j)) {
    case SectionCode::P: return q(axial) + load;
    case SectionCode::Mz:
        return (xi[section] - 1) * q(1) + xi[section] * q(2) + w(section) * q(axial) + load;
    // The load's shear is subtracted, unlike its axial force and moment. The sensitivities repeat
    // this sign and have to change with it.
    case SectionCode::Vy: return -theta(section) * q(axial) - (q(1) + q(2)) / L - load;
    // Statics gives no force for any other code, so the equilibrium drives what the section
    // resists there to zero.
    default: return 0;
    }
}

// Positive where statics asks for more than the section resists. The resisted forces are a
// parameter because the predictor compares with the forces of the pass before and the corrector
// with those just read from the sections.
void ForceBeamColumnCBDI2d::formResidual(const Vector& q, const std::vector<double>& resisted) {
    for (int K = 0; K < numSections(); ++K)
        for (int j = 0; j < rows.order; ++j) {
            const int at = K * rows.order + j;
            residual(at) = equilibriumForce(K, j, q) - resisted[offsets[K].vector + j];
        }
}

/// d(forces from statics)/d(deformations) less the sections' tangents.
void ForceBeamColumnCBDI2d::formJacobian(const Vector& q) {
    // The deflection at a section depends on the curvatures of all sections, so the axial force
    // couples them all; with q0 = 0 only the blocks of the sections' own tangents remain. These
    // tangents belong to the deformations that the sections were last given.
    const int n = numSections();
    const int m = rows.order;
    const double q0 = q(axial);
    jacobian.Zero();
    for (int M = 0; M < n; ++M) {
        for (int N = 0; N < n; ++N) {
            for (int j : rows.moments) {
                for (int k : rows.moments)
                    jacobian(M * m + j, N * m + k) += q0 * L * L * Lv(M, N);
                if (coupled())
                    for (int k : rows.shears)
                        jacobian(M * m + j, N * m + k) += q0 * L * Lvs(M, N);
            }
            if (!coupled())
                continue;
            // The signs turn against those of the moment rows because the shear holds -theta * q0.
            for (int j : rows.shears) {
                for (int k : rows.moments)
                    jacobian(M * m + j, N * m + k) -= q0 * L * Ltheta(M, N);
                for (int k : rows.shears)
                    jacobian(M * m + j, N * m + k) -= q0 * LthetaS(M, N);
            }
        }
        const Matrix& tangent = sections[M]->getSectionTangent();
        for (int a = 0; a < m; ++a)
            for (int e = 0; e < m; ++e)
                jacobian(M * m + a, M * m + e) -= tangent(a, e);
    }
}

/// Linearises w = L²·Lv·κ + L·Lvs·γ and θ = L·Lθ·κ + Lθs·γ with the sections' flexibilities.
void ForceBeamColumnCBDI2d::computeDeflectionGradient(const Vector& q,
                                                      const std::vector<double>& flexibilities) {
    // Deflections change the section forces by way of q0, these change the curvatures, and the
    // curvatures change the deflections, so dw and dθ appear on both sides. Bringing them to the
    // left gives the gradient system; what the basic forces do at fixed deflections makes up the
    // right side. The system is kept, as computeDeflectionSensitivity solves it for a right side
    // of its own.
    const int n = numSections();
    const double q0 = q(axial);
    gradientSystem.Zero();
    Fkappa.Zero();
    Fgamma.Zero();
    for (int i = 0; i < n; ++i) {
        const double* fs = flexibilities.data() + offsets[i].matrix;
        const int m = rows.order;
        // The flexibilities are stored by columns: for order 2, entry(0, 1) is fs[2].
        const auto entry = [&](int j, int k) { return fs[k * m + j]; };
        double fkk = 0, fkg = 0, fgk = 0, fgg = 0;
        for (int k = 0; k < m; ++k) {
            // Fkappa and Fgamma collect the curvature and the shear deformation that a unit of
            // each basic force causes while the deflections are held.
            const Row row = forceRow(i, k);
            for (int j : rows.moments)
                for (int c = 0; c < 3; ++c)
                    Fkappa(i, c) += entry(j, k) * row[c];
            for (int j : rows.shears)
                for (int c = 0; c < 3; ++c)
                    Fgamma(i, c) += entry(j, k) * row[c];
        }
        // The first letter after f tells the deformation, the second the force: fkg is the
        // curvature from a unit of shear. Rows that share a code are summed.
        for (int j : rows.moments) {
            for (int k : rows.moments)
                fkk += entry(j, k);
            for (int k : rows.shears)
                fkg += entry(j, k);
        }
        for (int j : rows.shears) {
            for (int k : rows.moments)
                fgk += entry(j, k);
            for (int k : rows.shears)
                fgg += entry(j, k);
        }
        gradientSystem(i, i) = 1;
        // Keeps the slope half solvable without shear interpolation: its equations are then those
        // of an identity with a zero right side, and give zero slopes.
        gradientSystem(n + i, n + i) = 1;
        for (int j = 0; j < n; ++j) {
            // Column i holds the effect of section i's deflection, and column n + i that of its
            // slope, on each section j. Terms from the deflection are subtracted and those from
            // the slope added, because the moment holds +w * q0 and the shear -theta * q0.
            gradientSystem(j, i) -= q0 * L * L * fkk * Lv(j, i);
            if (!coupled())
                continue;
            gradientSystem(j, i) -= q0 * L * fgk * Lvs(j, i);
            gradientSystem(j, n + i) += q0 * L * L * fkg * Lv(j, i) + q0 * L * fgg * Lvs(j, i);
            gradientSystem(n + j, i) -= q0 * L * fkk * Ltheta(j, i) + q0 * fgk * LthetaS(j, i);
            gradientSystem(n + j, n + i) += q0 * L * fkg * Ltheta(j, i) + q0 * fgg * LthetaS(j, i);
        }
    }
    gradientLoads.Zero();
    for (int j = 0; j < n; ++j)
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < n; ++i) {
                gradientLoads(j, c) += L * L * Lv(j, i) * Fkappa(i, c);
                if (coupled()) {
                    gradientLoads(j, c) += L * Lvs(j, i) * Fgamma(i, c);
                    gradientLoads(n + j, c) +=
                        L * Ltheta(j, i) * Fkappa(i, c) + LthetaS(j, i) * Fgamma(i, c);
                }
            }
    gradientSystem.Solve(gradientLoads, dwdq);
}

/// The row of b for a section's row k: its force by the basic forces at the present deflection.
ForceBeamColumnCBDI2d::Row ForceBeamColumnCBDI2d::forceRow(int section, int k) const {
    // The product of this row with q is equilibriumForce without the member loads. It depends on w
    // and theta, so it holds for the deflections last computed.
    switch (interpolations[section].code(k)) {
    case SectionCode::P: return {1, 0, 0};
    case SectionCode::Mz: return {w(section), xi[section] - 1, xi[section]};
    case SectionCode::Vy: return {-theta(section), -1 / L, -1 / L};
    default: return {0, 0, 0};
    }
}

/// f += length·b*ᵀ·fs·(b + q0·db/dq) plus the change of b* itself, and r += length·b*ᵀ·e, where b*
/// is b with half the deflection and slope: r(0) gains w·κ/2 - θ·γ/2.
void ForceBeamColumnCBDI2d::integrate(const Vector& q, Matrix& f, Vector& r) const {
    // Adds to what f and r already hold; the caller first puts in the interior of the rule and the
    // deformations of the loads.
    const int n = numSections();
    const int m = rows.order;
    const double q0 = q(axial);
    for (int O = 0; O < n; ++O) {
        const double length = lengthOf(O);
        const double* fs = work.fs.data() + offsets[O].matrix;
        const double* e = work.vs.data() + offsets[O].vector;
        std::array<Row, largestSectionOrder> deformation{}, force{};
        for (int k = 0; k < m; ++k) {
            force[k] = deformation[k] = forceRow(O, k);
            const int code = interpolations[O].code(k);
            // The half comes from the shortening by bowing, ½∫w'² dx, which equals -½∫w·w'' dx
            // when w is zero at both ends. A constant curvature κ shortens the member by κ²L³/24.
            if (code == SectionCode::Mz || code == SectionCode::Vy)
                deformation[k][axial] /= 2;
            for (int c = 0; c < 3; ++c) {
                // The section force changes with a basic force directly and through the deflection
                // that this force causes; the second part is q0 times the deflection's gradient.
                if (code == SectionCode::Mz)
                    force[k][c] += q0 * dwdq(O, c);
                else if (code == SectionCode::Vy)
                    force[k][c] -= q0 * dwdq(n + O, c);
            }
        }
        for (int j = 0; j < m; ++j) {
            for (int k = 0; k < m; ++k) {
                const double entry = length * fs[k * m + j];
                for (int a = 0; a < 3; ++a)
                    for (int c = 0; c < 3; ++c)
                        f(a, c) += deformation[j][a] * entry * force[k][c];
            }
            for (int a = 0; a < 3; ++a)
                r(a) += length * deformation[j][a] * e[j];
        }
        // The deflection inside b* depends on the basic forces too. Without this term f would not
        // be the derivative of r, and the steps of iterate would lose Newton's rate of
        // convergence.
        for (int c = 0; c < 3; ++c) {
            for (int j : rows.moments)
                f(axial, c) += length * e[j] * 0.5 * dwdq(O, c);
            for (int j : rows.shears)
                f(axial, c) -= length * e[j] * 0.5 * dwdq(n + O, c);
        }
    }
}

int ForceBeamColumnCBDI2d::determineState(const BasicVector& v) {
    const int result = iterate(v);
    // A failed pass may have moved the sections already, so they are put back at the trial
    // deformations. The trial state itself needs no repair, as iterate works on a copy.
    if (result < 0)
        for (int K = 0; K < numSections(); ++K)
            sections[K]->setTrialSectionDeformation(Vector(deformationsOf(trial, K)));
    return result;
}

void ForceBeamColumnCBDI2d::determineUnderAppliedLoads() {
    // A determination that succeeds clears the stale flag, so its value is saved ahead of it, and
    // only for the first determination under the present loads; a later one would save the cleared
    // flag.
    if (!determinedUnderLoads)
        staleBeforeLoads = stiffnessIsStale;
    ForceBeamColumn2d::determineUnderAppliedLoads();
}

void ForceBeamColumnCBDI2d::zeroLoad() {
    // Dropping the loads also takes back what their determination did to the stale flag.
    if (determinedUnderLoads)
        stiffnessIsStale = staleBeforeLoads;
    ForceBeamColumn2d::zeroLoad();
}

int ForceBeamColumnCBDI2d::revertToLastCommit() {
    // Only an element still in the state it was received in needs the path below, which uses the
    // received section deformations in standing.
    if (status != Status::Received)
        return ForceBeamColumn::revertToLastCommit();
    // The laws of the sections keep the state they were received with through the trial at
    // their committed deformations.
    const int result = BasicSystemFrame::revertToLastCommit();
    trial = committed;
    // The sections are set to the deformations they stood at when they were sent, which differ
    // from the committed ones by the last correction of the determination.
    imposeSectionDeformations(standing);
    // What the sections resisted there, which a section that keeps no state of its own, as an
    // elastic one, could only find again in the last digits.
    trial.Ssr = committed.Ssr;
    // Makes the next determination give the sections their deformations again before it asks for
    // their tangents.
    status = Status::Fresh;
    return result;
}

int ForceBeamColumnCBDI2d::failedSection() const {
    return fail(-1, "ForceBeamColumnCBDI2d::update() - section failed in setTrial for element: ",
                getTag(), "\n");
}

/// The equilibrium of the sections is singular where a section has lost its stiffness, as at a
/// plastic hinge of a law without hardening.
int ForceBeamColumnCBDI2d::failedEquilibrium(double dW) const {
    const auto singular = std::find_if(sections.begin(), sections.end(), [](const auto& section) {
        return section->isTangentSingular();
    });
    // Names the first singular section only, counted from 1. The general message of
    // failedCompatibility follows in either case and supplies the return value.
    if (singular != sections.end())
        report("WARNING - ForceBeamColumnCBDI2d::update - singular section stiffness in element ",
               getTag(), " at section ", singular - sections.begin() + 1, "\n");
    else
        report("WARNING - ForceBeamColumnCBDI2d::update - singular section equilibrium in element ",
               getTag(), "\n");
    return failedCompatibility(dW);
}

int ForceBeamColumnCBDI2d::failedCompatibility(double dW) const {
    return fail(-1, "WARNING - ForceBeamColumnCBDI2d::update - failed to get compatible ",
                "element forces & deformations for element: ", getTag(), "(dW: << ", dW, ")\n");
}

// Finds the basic forces and section deformations that go with v, starting from the trial state.
// It works in a copy and hands it over through acceptDetermination at convergence, so a failure
// returns a negative value with the trial forces and deformations as they were; the sections may
// have moved, which determineState undoes.
int ForceBeamColumnCBDI2d::iterate(const BasicVector& v) {
    locateSections();
    // The locations may have changed since the matrices were built, for example with a parameter
    // of the rule, and the load forces below are wanted at the new ones.
    if (xi != locations && !prepare())
        return -1;
    findLoadForces();
    const int n = numSections();
    const int m = rows.order;

    BasicMatrix interior(layout.numBasic);
    // A negative answer means here that the rule did add a flexibility for the interior, not that
    // it failed.
    const bool hasInterior = rule->addInteriorFlexibility(L, interior) < 0;
    work = trial;
    // Sections that were never given a deformation may not know their tangent yet.
    if (status == Status::Fresh)
        for (int K = 0; K < n; ++K)
            if (sections[K]->setTrialSectionDeformation(
                    Vector(work.vs.data() + offsets[K].vector, m)) < 0)
                return failedSection();
    // Before its first determination the element has no stiffness to predict with, and after a
    // change of its parts only one that is out of date.
    BasicMatrix kt = trial.kb;
    if (stiffnessIsStale || std::all_of(kt.begin(), kt.end(), [](double k) { return k == 0; }))
        kt = initialBasicStiffness();
    BasicVector q = trial.q;
    BasicVector du = v;
    // Only the change of the basic deformations since the trial state drives the first step.
    du -= trial.v;
    BasicVector dq(layout.numBasic);
    dq.addMatrixVector(0.0, kt, du, 1.0);
    previousForces = trial.Ssr;

    // One Newton step on the section equilibrium, followed by the deflections that go with it. The
    // jacobian holds minus the tangent: with q0 = 0, a tangent of 200, 50 from statics and 40
    // resisted, the correction is 10 / -200 = -0.05, and subtracting it raises the deformation by
    // 0.05.
    const auto correct = [&] {
        if (jacobian.Solve(residual, correction) < 0)
            return false;
        for (int K = 0; K < n; ++K)
            for (int j = 0; j < m; ++j)
                work.vs[offsets[K].vector + j] -= correction(K * m + j);
        computeDeflections(work.vs);
        return true;
    };

    BasicMatrix f(layout.numBasic);
    double dW = 0;
    bool converged = false;
    // The pass that meets the tolerance leaves its correction of the basic forces out, and with it
    // a misfit of the order of the tolerance's square root, whose gradient the element's would
    // not be: the pass after it applies that correction and leaves only the square of it out.
    bool settled = false;
    // The pass owed after the tolerance is first met may exceed the limit: with maxIters = 10, a
    // tenth pass that meets it is followed by an eleventh. If that one misses the tolerance, the
    // loop ends unconverged.
    for (int iter = 0; (iter < iteration.maxIters || settled) && !converged; ++iter) {
        q += dq;
        f.Zero();
        BasicVector r(layout.numBasic);
        if (hasInterior) {
            f = interior;
            r.addMatrixVector(0.0, interior, q, 1.0);
        }
        r += loadDeformations;

        // A predictor from the forces of the last pass, then a corrector from the sections.
        computeDeflections(work.vs);
        formResidual(q, previousForces);
        formJacobian(q);
        if (!correct())
            return failedEquilibrium(dW);
        for (int K = 0; K < n; ++K) {
            // The sections receive the predicted deformations, and their new forces, tangents and
            // flexibilities serve the corrector and the integration.
            if (sections[K]->setTrialSectionDeformation(
                    Vector(work.vs.data() + offsets[K].vector, m)) < 0)
                return failedSection();
            readSection(K, work);
        }
        formResidual(q, work.Ssr);
        formJacobian(q);
        // The sections do not receive this correction within the pass, so at convergence they
        // stand short of the deformations in work by its amount.
        if (!correct())
            return failedEquilibrium(dW);
        for (int K = 0; K < n; ++K)
            for (int j = 0; j < m; ++j)
                previousForces[K * m + j] = equilibriumForce(K, j, q);

        // The integration needs the gradient of the deflections, so this order is fixed; both use
        // the deflections that the corrector left.
        computeDeflectionGradient(q, work.fs);
        integrate(q, f, r);
        // Newton's step, with the flexibility of this pass: with a stiffness held fixed the basic
        // forces would swing ever wider once yielding sections more than double the flexibility
        // that it was formed from.
        if (f.Invert(kt) < 0) {
            report("ForceBeamColumnCBDI2d::update() -- could not invert flexibility\n");
            return failedCompatibility(dW);
        }
        du = v;
        du -= r;
        dq.addMatrixVector(0.0, kt, du, 1.0);
        // The work of the misfit falls with its square: a misfit ten times smaller gives a
        // hundredth of dW. It can turn negative once the stiffness is no longer positive definite,
        // hence the absolute value in the test.
        dW = du.dot(dq);
        // A NaN would fail each comparison with the tolerance and use up the remaining passes;
        // leaving here reports the failure at once.
        if (!std::isfinite(dW))
            break;
        const bool met = std::abs(dW) < iteration.tol;
        converged = met && settled;
        settled = met;
    }
    if (!converged)
        return failedCompatibility(dW);
    work.kb = kt;
    work.q = q;
    // Cleared only on success, so that after a failure the next attempt again predicts with the
    // initial stiffness.
    stiffnessIsStale = false;
    acceptDetermination(v);
    return 0;
}

// Sensitivities

/// dL = dH·G⁻¹ - L·dG·G⁻¹
void ForceBeamColumnCBDI2d::moveInfluence(const Matrix& dH, const Matrix& influenceMatrix,
                                          const Matrix& dG, Matrix& out) const {
    // Follows from differentiating influence·G = H, which gives dL·G = dH - L·dG and spares the
    // derivative of the inverse.
    Matrix shifted = dH;
    shifted.addMatrixProduct(1.0, influenceMatrix, dG, -1.0);
    out.addMatrixProduct(0.0, shifted, Ginverse, 1.0);
}

void ForceBeamColumnCBDI2d::computeDeflectionSensitivity(const Gradient& d, const State& state) {
    // Finds dwdh, the change of deflections and slopes with the parameter at fixed basic forces.
    // It reads kappa, gamma and the gradient system, so computeDeflections and
    // computeDeflectionGradient have to run first for the same state.
    const int n = numSections();
    const int m = rows.order;
    const Vector& q = state.q;
    const double dL = d.L;

    // What the sections would deform by at fixed basic forces and fixed deflections.
    Vector dKappa(n), dGamma(n);
    for (int i = 0; i < n; ++i) {
        const SectionInterpolation& b = interpolations[i];
        SectionVector x(m);
        const Vector& resisted = sections[i]->getStressResultantSensitivity(d.index, true);
        for (int k = 0; k < m; ++k) {
            double load = 0;
            for (std::size_t l = 0; l < memberLoads.size(); ++l)
                load += memberLoads[l].values.sectionForceSensitivity(
                    layout, L, b.code(k), xi[i], d.loads[l], dL, d.locations[i]);
            switch (b.code(k)) {
            case SectionCode::P: x(k) = load; break;
            // Both (xi - 1) and xi change at the rate of the location: with q(1) = 8, q(2) = 4 and
            // a rate of 0.1 the moment changes by 1.2. The share of the changing deflection is
            // left to the gradient system.
            case SectionCode::Mz: x(k) = (q(1) + q(2)) * d.locations[i] + load; break;
            case SectionCode::Vy: x(k) = -(q(1) + q(2)) * d.inverseL - load; break;
            default: break;
            }
            // What the section comes to resist by itself at fixed deformations needs no further
            // deformation; the flexibility acts on the remainder.
            x(k) -= resisted(k);
        }
        const double* fs = state.fs.data() + offsets[i].matrix;
        for (int k = 0; k < m; ++k) {
            for (int j : rows.moments)
                dKappa(i) += fs[k * m + j] * x(k);
            for (int j : rows.shears)
                dGamma(i) += fs[k * m + j] * x(k);
        }
    }

    Vector rhs(2 * n);
    Vector deflection(n), slope(n);
    deflection.addMatrixVector(0.0, Lv, dKappa, L * L);
    // The derivative of the factor L² at fixed curvatures.
    deflection.addMatrixVector(1.0, Lv, kappa, 2 * L * dL);
    if (coupled()) {
        deflection.addMatrixVector(1.0, Lvs, dGamma, L);
        deflection.addMatrixVector(1.0, Lvs, gamma, dL);
        slope.addMatrixVector(0.0, Ltheta, dKappa, L);
        slope.addMatrixVector(1.0, LthetaS, dGamma, 1.0);
        slope.addMatrixVector(1.0, Ltheta, kappa, dL);
    }
    if (std::any_of(d.locations.begin(), d.locations.end(), [](double x) { return x != 0; })) {
        // The points move: the influence matrices change with them.
        Matrix dG(n, n), dH(n, n), dInfluence(n, n);
        // The rate of G, whose column c holds the powers xi^c. Column 0 is constant and keeps its
        // zeros; at xi = 0.5, column 3 gets 3 * 0.25 = 0.75 times the rate of the location.
        for (int i = 0; i < n; ++i)
            for (int c = 1; c < n; ++c)
                dG(i, c) = c * integerPower(xi[i], c - 1) * d.locations[i];
        // Takes the derivative of one family of integrals by the location and returns the rate of
        // its influence matrix. The result is a copy, so the work matrices can serve the next
        // family.
        const auto rate = [&](auto derivative, const Matrix& influenceMatrix) {
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    dH(i, j) = derivative(xi[i], j) * d.locations[i];
            moveInfluence(dH, influenceMatrix, dG, dInfluence);
            return dInfluence;
        };
        deflection.addMatrixVector(
            1.0,
            rate([](double x,
                    int j) { return integerPower(x, j + 1) / (j + 1) - 1.0 / (j + 1) / (j + 2); },
                 Lv),
            kappa, L * L);
        if (coupled()) {
            // A constant shear deformation leaves no deflection from the chord, wherever the
            // section stands, so the first column does not change.
            const auto shearDeflection = [](double x, int j) {
                return j == 0 ? 0.0 : integerPower(x, j) - 1.0 / (j + 1);
            };
            deflection.addMatrixVector(1.0, rate(shearDeflection, Lvs), gamma, L);
            slope.addMatrixVector(
                1.0, rate([](double x, int j) { return integerPower(x, j); }, Ltheta), kappa, L);
            // The constant term is set apart because its derivative is zero and the general
            // formula would ask for the power -1.
            slope.addMatrixVector(
                1.0,
                rate([](double x, int j) { return j == 0 ? 0.0 : j * integerPower(x, j - 1); },
                     LthetaS),
                gamma, 1.0);
        }
    }
    for (int j = 0; j < n; ++j) {
        rhs(j) = deflection(j);
        rhs(n + j) = slope(j);
    }
    // The system is that of the gradient by the basic forces, with the parameter's effect at fixed
    // q on the right side.
    gradientSystem.Solve(rhs, dwdh);
}

BasicVector ForceBeamColumnCBDI2d::computeBasicForceSensitivity(const Gradient& d,
                                                                const Vector& dv) {
    const State& state = current();
    const int n = numSections();
    // The work members may still hold another state than the current one, such as that of a failed
    // pass, so both are formed anew.
    computeDeflections(state.vs);
    computeDeflectionGradient(state.q, state.fs);
    computeDeflectionSensitivity(d, state);

    // dv = dr/dq·dq + dr/dh at fixed q, with r = Σ length·b*ᵀ·e.
    const BasicVector none(layout.numBasic);
    BasicVector rest = dv;
    for (int i = 0; i < n; ++i) {
        // With no change of the basic forces this is the deformation's change at fixed q. It draws
        // on dwdh through sectionForceSensitivity, so the deflection sensitivity has to be ready.
        const SectionVector de = sectionDeformationSensitivity(d, i, none);
        const std::span<const double> e = deformationsOf(state, i);
        for (int k = 0; k < rows.order; ++k) {
            const int code = interpolations[i].code(k);
            Row row = forceRow(i, k), rate{0, 0, 0};
            if (code == SectionCode::Mz) {
                row[axial] /= 2;
                // The rate of b* by the parameter: half the deflection's rate in the axial column
                // and, as xi - 1 and xi move together, the location's rate in both others.
                rate = {dwdh(i) / 2, d.locations[i], d.locations[i]};
            } else if (code == SectionCode::Vy) {
                row[axial] /= 2;
                rate = {-dwdh(n + i) / 2, -d.inverseL, -d.inverseL};
            }
            for (int a = 0; a < 3; ++a)
                rest(a) -=
                    lengthOf(i) * (row[a] * de(k) + rate[a] * e[k]) + d.lengths[i] * row[a] * e[k];
        }
        // The part of b* that follows the deflection also changes with it.
    }
    BasicMatrix dInterior(layout.numBasic);
    // As in iterate, the negative answer tells that the rule has an interior flexibility; its
    // change then takes its part of the deformations.
    if (rule->addInteriorFlexibilitySensitivity(L, dInterior, d.L) < 0)
        rest.addMatrixVector(1.0, dInterior, state.q, -1.0);
    BasicVector dq(layout.numBasic);
    // The stiffness in the state is the inverse of the full flexibility dr/dq, deflection terms
    // included, so one product gives the forces' sensitivity.
    dq.addMatrixVector(0.0, state.kb, rest, 1.0);
    return dq;
}

SectionVector ForceBeamColumnCBDI2d::sectionForceSensitivity(const Gradient& d, int section,
                                                             const Vector& dq) {
    // Differentiates equilibriumForce term by term. The deflections, dwdq and dwdh must be those
    // that computeBasicForceSensitivity formed for this gradient.
    const int n = numSections();
    const Vector& q = current().q;
    const double q0 = q(axial);
    const SectionInterpolation& b = interpolations[section];
    SectionVector ds(b.order());
    // The full change of a deflection, or of a slope for a row from n on: through the basic
    // forces, plus the parameter's own effect at fixed forces.
    const auto along = [&](int row) {
        return dwdq(row, 0) * dq(0) + dwdq(row, 1) * dq(1) + dwdq(row, 2) * dq(2) + dwdh(row);
    };
    for (int k = 0; k < b.order(); ++k) {
        double load = 0;
        for (std::size_t l = 0; l < memberLoads.size(); ++l)
            load += memberLoads[l].values.sectionForceSensitivity(
                layout, L, b.code(k), xi[section], d.loads[l], d.L, d.locations[section]);
        switch (b.code(k)) {
        case SectionCode::P: ds(k) = dq(axial) + load; break;
        case SectionCode::Mz:
            // The product w * q0 changes in both factors: w times the change of the axial force,
            // and q0 times the change of w.
            ds(k) = (xi[section] - 1) * dq(1) + xi[section] * dq(2) + w(section) * dq(axial) +
                    q0 * along(section) + (q(1) + q(2)) * d.locations[section] + load;
            break;
        case SectionCode::Vy:
            ds(k) = -(dq(1) + dq(2)) / L - theta(section) * dq(axial) - q0 * along(n + section) -
                    (q(1) + q(2)) * d.inverseL - load;
            break;
        default: break;
        }
    }
    return ds;
}

int ForceBeamColumnCBDI2d::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    return drawUntaggedAxis(renderer, displayMode, fact);
}

/// The spare last entry of the element's ID holds the shear interpolation, 0 without it. The
/// sections stand short of the element's deformations, so the record ends with the forces that
/// they resisted at the commit and the deformations that they stand at, which the next
/// determination starts from.
int ForceBeamColumnCBDI2d::transfer(Transfer& io) {
    // An element still in its received state keeps the deformations that came with it, and sends
    // those on unchanged.
    if (io.sending() && status != Status::Received) {
        standing.clear();
        for (const auto& section : sections) {
            const Vector& deformation = section->getSectionDeformation();
            standing.insert(standing.end(), deformation.begin(), deformation.end());
        }
    }
    MemberKey transformationKey = io.keyOf(crdTransf);
    MemberKey ruleKey = io.keyOf(rule);
    int count = numSections();
    int recordedStatus = static_cast<int>(status);
    // The order of the entries is the layout of the record for sending and receiving alike, so a
    // change here alters what can be read back.
    if (io.id(getDbTag(), tagField(), externalNodes, count, iteration.maxIters, recordedStatus,
              transformationKey, ruleKey, shearInterpolation) < 0)
        return failedRecord(io, "ID data");
    const int result = transferPartsAndState(io, transformationKey, ruleKey, count, recordedStatus,
                                             {"crdTrans", "beamIntegr", "recvSelf"}, &standing);
    if (result < 0 || !io.receiving())
        return result;
    // Received sections have not passed the constructor's check, so it is made here; a mismatch
    // fails the transfer in place of ending the program.
    return sectionsAgree() ? 0 : -1;
}

} // namespace velmora
