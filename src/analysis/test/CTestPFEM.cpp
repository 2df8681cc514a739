/*
 * Splits the correction and the residual by DOF type and judges the norms of the parts.
 * `setEquiSolnAlgo` finds the system that knows the types, `start` empties the histories, and
 * `test` checks the sizes before the base class takes over. `measure` fills `current`, which
 * `hasConverged`, the messages and the histories all draw on, so it has to run before them in each
 * iteration.
 */
#include "analysis/test/CTestPFEM.h"

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/equations/LinearSOE.h"
#include "core/ID.h"
#include "core/channel/Transfer.h"

#include <cmath>

namespace velmora {

namespace {

// `{flow}` is not a field of the base class; `printField` below writes it.
constexpr ConvergenceTexts flowTexts{
    .name = "CTestPFEM",
    .iteration = "PFEM: {n}{flow}",
    .goingOn = "WARNING: CTestPFEM - failed to converge but going on -{flow}",
    .failure = "WARNING: CTestPFEM - failed to converge \nafter: {n} iterations:{flow}",
    .noSystem = "",
    .printsVectors = false,
};

// The values match those of `PFEMLinSOE::getDofType`. Velocities take up a range, which is why
// `normOf` expects a first and a last type, both included.
enum DofType { FirstVelocity = 0, LastVelocity = 2, Pressure = 3, ProjectedPressure = 4 };

/// A norm counts as increased when it exceeds this multiple of the one before.
constexpr double increaseFactor = 10.0;

} // namespace

CTestPFEM::CTestPFEM(const Settings& settings, const Tolerances& tolerances)
    : ToleranceTest(classTag, flowTexts, settings), tolerances(tolerances) {}

std::unique_ptr<ConvergenceTest> CTestPFEM::getCopy(int iterations) const {
    auto copy = copyOf(*this, iterations);
    // Set explicitly, so that the copy has this test's own limit on increases.
    copy->settings.maxIncr = settings.maxIncr;
    return copy;
}

int CTestPFEM::setEquiSolnAlgo(EquiSolnAlgo& algorithm) {
    flowSystem = dynamic_cast<const PFEMLinSOE*>(algorithm.getLinearSOE());
    // Both pointers are set or cleared together. `test` relies on this when it checks `theSOE` and
    // then uses `flowSystem`.
    theSOE = flowSystem ? algorithm.getLinearSOE() : nullptr;
    return flowSystem ? 0 : fail(-1, "WARNING: CTestPFEM::setEquiSolnAlgo() - no SOE\n");
}

int CTestPFEM::start() {
    for (auto& history : histories)
        history.clear();
    return ToleranceTest::start();
}

int CTestPFEM::test() {
    if (theSOE && currentIter > 0 && flowSystem->getDofType().Size() != theSOE->getX().Size())
        return fail(failed, "WARNING: x and dofType have different size -- CTestPFEM::test()\n");
    return ToleranceTest::test();
}

double CTestPFEM::normOf(const Vector& values, int firstType, int lastType) {
    const ID& types = flowSystem->getDofType();
    // Entries of other types become zero in a work copy, leaving the system's vector untouched.
    // With types {0, 3, 1} and values {3, 5, 4}, the velocities give {3, 0, 4}, whose 2-norm is 5.
    part = values;
    for (int i = 0; i < types.Size(); ++i)
        if (types(i) < firstType || types(i) > lastType)
            part(i) = 0.0;
    return part.pNorm(settings.nType);
}

double CTestPFEM::measure() {
    const Vector& X = theSOE->getX();
    const Vector& B = theSOE->getB();
    current[DV] = normOf(X, FirstVelocity, LastVelocity);
    current[DP] = normOf(X, Pressure, Pressure);
    current[DPi] = normOf(X, ProjectedPressure, ProjectedPressure);
    current[ResV] = normOf(B, FirstVelocity, LastVelocity);
    current[ResP] = normOf(B, Pressure, Pressure);
    current[ResPi] = normOf(B, ProjectedPressure, ProjectedPressure);
    // The reference for `relativeToFirst`. In the first iteration each nonzero norm therefore has
    // a ratio of 1, and a relative tolerance below 1 cannot be met yet.
    if (currentIter == 1)
        first = current;

    bool increased = false;
    for (int quantity = DV; quantity < DPi; ++quantity) {
        auto& history = histories[quantity];
        // After a norm of 0.2, a norm of 2.5 counts as an increase but 1.9 does not. The
        // comparison must precede `push_back`, or the norm would be compared with itself.
        if (!history.empty() && current[quantity] > increaseFactor * history.back())
            increased = true;
        if (currentIter <= settings.maxNumIter)
            history.push_back(current[quantity]);
    }
    // An iteration counts once, however many of the four norms jumped. With `maxIncr` 3, the
    // fourth such iteration is one too many.
    if (increased && settings.maxIncr > 0)
        ++numIncr;
    return current[DV] + current[DP];
}

bool CTestPFEM::hasConverged() const {
    // Any one of the three pairs is enough, but both halves of a pair must hold. Projected
    // pressures are reported and never decide.
    return (current[DV] <= settings.tol && current[DP] <= tolerances.tolDp) ||
           (current[ResV] <= tolerances.tolResV && current[ResP] <= tolerances.tolResP) ||
           (relativeToFirst(DV) <= tolerances.tolRelDv &&
            relativeToFirst(DP) <= tolerances.tolRelDp);
}

bool CTestPFEM::hasDiverged() const {
    // `measure` returns the sum of dV and dP, so a NaN in either shows up here. There is no upper
    // bound on size.
    return std::isnan(value);
}

void CTestPFEM::printField(std::string_view field) const {
    if (field != "flow")
        return ToleranceTest::printField(field);
    report(" dV(", current[DV], ",", relativeToFirst(DV), "), dP(", current[DP], ",",
           relativeToFirst(DP), "), dPi(", current[DPi], "), resV(", current[ResV], "), resP(",
           current[ResP], "), resPi(", current[ResPi], "), incr(", numIncr, ")\n");
}

const Vector& CTestPFEM::getNorms() {
    // The histories grow together in `measure`, so the length of one stands for all. After 3
    // iterations there are 12 values, with dP at positions 3 to 5.
    norms.resize(static_cast<int>(histories.size() * histories[DV].size()));
    double* next = norms.begin();
    for (const auto& history : histories)
        next = std::copy(history.begin(), history.end(), next);
    return norms;
}

int CTestPFEM::transferSettings(Transfer& io) {
    if (io.receiving()) {
        // Norms from before the transfer belong to other settings, so a receiver forgets them.
        histories = {};
        tolerances.tolDp = 1e-8;
    }
    return io.vector(getDbTag(), settings.tol, settings.maxNumIter, settings.printFlag,
                     settings.nType, settings.maxIncr, tolerances.tolDp, tolerances.tolResV,
                     tolerances.tolResP, tolerances.tolRelDv, tolerances.tolRelDp);
}

} // namespace velmora
