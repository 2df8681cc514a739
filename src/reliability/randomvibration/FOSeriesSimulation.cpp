/*
 * Estimates the failure probability of a series system by averaging sample values until their
 * coefficient of variation is small enough. The setters hand over counts and borrowed component
 * data, and analyze1 validates them before it draws anything. Each pass of its loop calls one of
 * three samplers, which leave the sample point in the shared vector u, where failedComponents
 * judges it. The sums of the values and of their squares go at intervals to check, which updates
 * the results and decides on convergence. Both weighted samplers need makeWeights to have run,
 * because selectComp reads its cumulative limits.
 */
#include "reliability/randomvibration/FOSeriesSimulation.h"

#include "core/Error.h"
#include "reliability/RandomVariable.h"
#include "reliability/SampleSpread.h"
#include "reliability/analysis/ReliabilityAnalysis.h"

#include <cmath>
#include <iomanip>

namespace velmora {

namespace {

std::string number(double value) {
    return ReliabilityReport::format("%15.5e", value);
}

std::string count(int value) {
    return ReliabilityReport::format("%10d", value);
}

double Phi(double z) {
    return RandomVariable::standardNormalCDF(z);
}

double PhiInverse(double p) {
    return RandomVariable::standardNormalInverseCDF(p);
}

} // namespace

FOSeriesSimulation::FOSeriesSimulation(int MaxSim, int CheckInterVal, double Eps, bool TwoSide,
                                       int analysisType, bool printFlag)
    : MaxSim(MaxSim), CheckInterVal(CheckInterVal), Eps(Eps), TwoSide(TwoSide),
      analysisType(analysisType), printFlag(printFlag) {
    if (printFlag) {
        output.open("FOSeries.txt", std::ios::trunc);
        output << "\n"
               << "FOSeries::FOSeries\n"
               << "\n";
        output.flush();
        // These flags stay on the stream, so the later debug output sets only widths and
        // precision.
        output << std::right << std::scientific;
    }
}

void FOSeriesSimulation::setNrv(int n) {
    Nrv = n;
    if (printFlag)
        output << "FOSeriesSimulation::setNrv\n"
               << "Nrv is set to " << n << "\n"
               << std::flush;
}

void FOSeriesSimulation::setNcomp(int n) {
    Ncomp = n;
    if (printFlag)
        output << "FOSeriesSimulation::setNcomp\n"
               << "Ncomp is set to " << n << "\n"
               << std::flush;
}

// Keeps the address only, so a change to the caller's values shows in the next run. Sizes are not
// compared here because the counts may be set later; checkSetUp does that.
void FOSeriesSimulation::setBetaVec(const Vector& values) {
    beta = &values;
    if (!printFlag)
        return;
    output << "FOSeriesSimulation::setBetaVec\n"
           << "Size of Vector" << values.Size();
    for (int i = 0; i < values.Size(); ++i)
        output << std::setw(5) << i << std::setw(15) << std::setprecision(5) << values(i) << "\n";
    output.flush();
}

void FOSeriesSimulation::setAlphaVec(const std::vector<Vector>& values) {
    alpha = &values;
    if (printFlag)
        output << "FOSeriesSimulation::setAlphaVec\n"
               << "Size of Vector" << (values.empty() ? 0 : values.front().Size()) << "\n"
               << std::flush;
}

void FOSeriesSimulation::setuDesVec(const std::vector<Vector>& values) {
    uDes = &values;
    if (printFlag)
        output << "FOSeriesSimulation::setuDesVec\n"
               << "Size of Vector" << (values.empty() ? 0 : values.front().Size()) << "\n"
               << std::flush;
}

void FOSeriesSimulation::setTwoSide(bool flag) {
    TwoSide = flag;
    if (printFlag)
        output << "FOSeriesSimulation::setTwoSide\n"
               << "TwoSide" << flag << "\n"
               << std::flush;
}

// Runs at the start of analyze1, whatever the order in which the setters were called. The null
// tests must stay ahead of the size test, which dereferences the three pointers. Longer containers
// are accepted, shorter ones are not.
void FOSeriesSimulation::checkSetUp() const {
    auto refuse = [](const char* reason) { fatalError(reason, "check the data\n"); };
    if (Nrv == 0)
        refuse("Numbero of Random Variablles : Nrv is zero\n");
    if (Ncomp == 0)
        refuse("Numbero of Components : Ncomp is zero\n");
    if (!beta)
        refuse("Beta vector is not set yet\n");
    if (!alpha)
        refuse("Alpha vectors are not set yet\n");
    if (!uDes)
        refuse("uDes vectors are not set yet\n");
    if (MaxSim == 0)
        refuse("MaxSim is not set yet\n");
    if (CheckInterVal == 0)
        refuse("CheckInterVal not set yet\n");
    if (Eps == 0.0)
        refuse("Eps is not set yet\n");
    if (analysisType < 0)
        refuse("analysisType is not set yet\n");
    // The containers must hold what the counts name.
    auto tooShort = [this](const std::vector<Vector>& vectors) {
        if (static_cast<int>(vectors.size()) < Ncomp)
            return true;
        for (int k = 0; k < Ncomp; ++k)
            if (vectors[static_cast<std::size_t>(k)].Size() < Nrv)
                return true;
        return false;
    };
    if (Nrv < 0 || Ncomp < 0 || beta->Size() < Ncomp || tooShort(*alpha) || tooShort(*uDes))
        fatalError("FOSeriesSimulation::analyze1() - the components hold fewer entries than ",
                   Ncomp, " components of ", Nrv, " random variables\n", "check the data\n");
}

// Clears the previous results first, so a run that ends before its first check reports zeros for
// pf, cov and beta. A type above 2 also returns 0, with numSim left at 0.
int FOSeriesSimulation::analyze1() {
    checkSetUp();
    u = Vector(Nrv);
    pf = cov = betaResult = 0.0;
    numSim = 0;
    if (analysisType < 0 || analysisType > 2)
        return 0;
    printHeading(analysisType == 0 ? "===== crude FO series simulation =====\n"
                                   : "===== importance sampling FO series simulation =====\n");
    if (analysisType != 0) {
        makeWeights();
        // With two sides each component fails in two equal tails, so its probability doubles.
        // Doing this after makeWeights keeps the weights summing to 1, as the selection needs.
        if (analysisType == 2 && TwoSide)
            sumPf *= 2.0;
    }
    // The part of each exponent in importanceSample that does not depend on the sample, computed
    // once per run: a design point at distance 2 gives -0.5 * 4 = -2.
    if (analysisType == 1) {
        c = Vector(Ncomp);
        for (int k = 0; k < Ncomp; ++k) {
            const Vector& point = (*uDes)[static_cast<std::size_t>(k)];
            c(k) = -0.5 * dot(point, point);
        }
    }
    double S = 0.0, Q = 0.0;
    int failures = 0, nextCheck = CheckInterVal;
    bool converged = false;
    for (int n = 1; n <= MaxSim; ++n) {
        const Sample sample = analysisType == 0   ? crudeSample()
                              : analysisType == 1 ? importanceSample()
                                                  : conditionalSample();
        S += sample.value;
        Q += sample.value * sample.value;
        if (sample.failed)
            ++failures;
        // With an interval of 100 the checks fall at samples 102, 202 and so on. In the condition
        // below, check stands first because it also stores the results and reports the row, which
        // must happen even when n is still too small to stop.
        if (n - 1 > nextCheck) {
            // The c.o.v. of fewer samples does not measure the estimate's.
            converged = check(n, S, Q, failures, sample.value) && n >= leastSamples;
            report("\n");
            nextCheck += CheckInterVal;
        }
        if (converged) {
            numSim = n;
            break;
        }
    }
    // The sign alone marks the missing convergence; pf, cov and beta keep the values of the last
    // check that stored them.
    if (!converged)
        numSim = -MaxSim;
    u = Vector();
    return 0;
}

void FOSeriesSimulation::printHeading(const char* title) const {
    report("\n", title, "\n", "Number of Components..................", Ncomp, "\n",
           "Number of Random Variables............", Nrv, "\n", "\n",
           "Maximum number of simulations.........", MaxSim, "\n",
           "Cecking Interval......................", CheckInterVal, "\n",
           "Convergence criteria..................", Eps, "\n", "\n",
           "TwoSide...............................", TwoSide ? 1 : 0, "\n", "\n", "      nsim",
           " prob. estimate", "      rel index", "          c.o.v", "\n");
}

double FOSeriesSimulation::dot(const Vector& a, const Vector& b) const {
    double sum = 0.0;
    for (int i = 0; i < Nrv; ++i)
        sum += a(i) * b(i);
    return sum;
}

// M is the negative projection of u on the component's normal, so b + M <= 0 means that the
// projection has reached beta. With beta 2 and a projection of -2.5, the component fails only in
// the two-sided case.
int FOSeriesSimulation::failedComponents() const {
    int m = 0;
    for (int k = 0; k < Ncomp; ++k) {
        const double M = -dot((*alpha)[static_cast<std::size_t>(k)], u);
        const double b = (*beta)(k);
        if (TwoSide ? std::fabs(M) >= b : b + M <= 0.0)
            ++m;
    }
    return m;
}

void FOSeriesSimulation::drawStandardNormals() {
    for (int i = 0; i < Nrv; ++i)
        u(i) = generator.generateSingleStdNormalNumber();
}

// The value is 1 or 0, so the mean over the run is the fraction of failed samples.
FOSeriesSimulation::Sample FOSeriesSimulation::crudeSample() {
    drawStandardNormals();
    const bool failed = failedComponents() > 0;
    return {failed ? 1.0 : 0.0, failed};
}

// Shifts a standard normal draw to the design point of a chosen component, where failures are
// frequent, and corrects for the shift with a weight.
FOSeriesSimulation::Sample FOSeriesSimulation::importanceSample() {
    const Vector& centre = (*uDes)[static_cast<std::size_t>(selectComp())];
    drawStandardNormals();
    for (int i = 0; i < Nrv; ++i)
        u(i) += centre(i);
    // The density of the sample over the mixture of normals about the design points.
    double sum = 0.0;
    for (int j = 0; j < Ncomp; ++j)
        sum += weight(j) * std::exp(dot((*uDes)[static_cast<std::size_t>(j)], u) + c(j));
    // The standard normal density over the mixture's. For one component with its design point at 2
    // and a sample at 2.5, the sum is exp(5 - 2) = 20.1 and the weight about 0.05.
    const double w = 1.0 / sum;
    const bool failed = failedComponents() > 0;
    return {failed ? w : 0.0, failed};
}

// Builds a sample that has already failed component k: the draw keeps its part across the normal,
// and its part along the normal is replaced by a value beyond beta. Components that fail together
// would be counted repeatedly, hence the division by m: with sumPf 0.03 and two failures the value
// is 0.015.
FOSeriesSimulation::Sample FOSeriesSimulation::conditionalSample() {
    const int k = selectComp();
    double F = 1.0;
    if (TwoSide && generator.generateSingleUniformNumber() < 0.5)
        F = -1.0;
    const Vector& normal = (*alpha)[static_cast<std::size_t>(k)];
    drawStandardNormals();
    const double along = dot(normal, u);
    // Removes the whole part along the normal only if alpha has unit length; otherwise the
    // distance set below would be off.
    for (int i = 0; i < Nrv; ++i)
        u(i) -= along * normal(i);
    // With beta 2, pf_k is 0.02275: G = 0 gives h = 2, the limit itself, and G = 0.5 gives about
    // 2.28.
    const double G = generator.generateSingleUniformNumber();
    // A standard normal value beyond beta_k: Φ⁻¹(1 - (1 - G) pf_k), taken from the upper tail's
    // own complement so that a small pf_k keeps its digits.
    const double h = -PhiInverse((1.0 - G) * pfComp(k));
    for (int i = 0; i < Nrv; ++i)
        u(i) += F * h * normal(i);
    const int m = failedComponents();
    // Rounding at the limit state may leave the sample just inside; it then counts nothing.
    return {m > 0 ? sumPf / m : 0.0, m > 0};
}

// Estimates the mean and the coefficient of variation of that mean from the running sums. Crude
// example: 10 failures in 100 samples give S = Q = 10, a variance of 9 / 9900 and a c.o.v. of
// about 0.30. When no estimate can be formed, only the count is reported and the stored results
// stay as they were.
bool FOSeriesSimulation::check(int n, double S, double Q, int failures, double lastValue) {
    if (analysisType == 2) {
        if (!(S > 0.0)) {
            report(count(n));
            return false;
        }
        double estimate = S / n;
        // Round-off alone can make the sum of squared deviations negative.
        const double K = std::max(Q - S * S / n, 0.0);
        // Zero variance is a valid outcome here: with one component each counted sample has the
        // value sumPf, so cov may be 0 and meet the criterion.
        const double var = K / ((n - 1.0) * n);
        cov = std::sqrt(var) / (S / n);
        // Keeps the inverse below finite, as a sum of component probabilities can reach 1; cov
        // above uses the unclamped mean.
        if (estimate >= 1.0)
            estimate = 0.99999999999999;
        pf = estimate;
        betaResult = -PhiInverse(pf);
        char row[128];
        std::snprintf(row, sizeof row, "%10d%15.5e%15.5e%15.5e%15.5e", n, pf, betaResult, cov,
                      static_cast<double>(failures) / n);
        report(row);
        return cov <= Eps;
    }
    const double estimate = S / n;
    const double var = (Q - S * S / n) / ((n - 1.0) * n);
    // Equal values so far, such as a crude run without failures, give no spread to judge and could
    // leave pf at zero as a divisor.
    if (!(var > 0.0)) {
        report(count(n));
        return false;
    }
    pf = estimate;
    cov = std::sqrt(var) / pf;
    betaResult = -PhiInverse(pf);
    report(count(n), number(pf), number(betaResult), number(cov));
    if (analysisType == 1)
        report(number(static_cast<double>(failures) / n), number(lastValue));
    return Eps >= cov;
}

// Must run before selectComp and before either weighted sampler. The probabilities are one-sided
// here; analyze1 applies the factor for two sides.
void FOSeriesSimulation::makeWeights() {
    pfComp = Vector(Ncomp);
    weight = Vector(Ncomp);
    wlim = Vector(Ncomp);
    sumPf = 0.0;
    for (int k = 0; k < Ncomp; ++k) {
        pfComp(k) = Phi(-(*beta)(k));
        sumPf += pfComp(k);
    }
    double running = 0.0;
    for (int k = 0; k < Ncomp; ++k) {
        // The guard avoids 0 / 0 when the betas are so large that each probability underflows to
        // zero.
        weight(k) = sumPf > 0.0 ? pfComp(k) / sumPf : 0.0;
        running += weight(k);
        wlim(k) = running;
    }
    if (!printFlag)
        return;
    output << "FOSeriesSimulation::makeWeight\n"
           << "num of Comp" << Ncomp << "\n"
           << "      comp"
           << "           beta"
           << "             pf"
           << "         weight"
           << "           wlim\n"
           << std::right << std::scientific << std::setprecision(5);
    for (int k = 0; k < Ncomp; ++k)
        output << std::setw(10) << k << std::setw(15) << (*beta)(k) << std::setw(15) << pfComp(k)
               << std::setw(15) << weight(k) << std::setw(15) << wlim(k) << "\n";
    output.flush();
}

// Picks a component by its weight, as the first whose cumulative limit reaches x: weights 0.7 and
// 0.3 give limits 0.7 and 1.0, so x = 0.8 picks component 1.
int FOSeriesSimulation::selectComp() {
    const double x = generator.generateSingleUniformNumber();
    // The last component is the fallback, since rounding may leave the final limit slightly below
    // 1 and x above it.
    int chosen = Ncomp - 1;
    for (int k = 0; k < Ncomp; ++k)
        if (x <= wlim(k)) {
            chosen = k;
            break;
        }
    if (printFlag)
        output << "FOSeriesSimulation::selectComp\n"
               << "uniform RV" << x << "\n"
               << "selevted component" << chosen << "\n"
               << std::flush;
    return chosen;
}

} // namespace velmora
