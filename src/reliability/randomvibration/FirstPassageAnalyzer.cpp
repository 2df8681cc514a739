/*
 * Turns one design point, given with its reliability index and time, into first-passage
 * probabilities at a list of time points, and writes them as a table to the caller's stream. The
 * base class keeps the inputs, and file-local writers format the reports of both derived classes.
 * In the stationary case componentFisrtPassage() stores its arguments, lets
 * componentFisrtPassage2() build one time-shifted component per step and run the series simulation
 * for each time point, then prints the result members. setRandomProcess() has to be called before
 * that. The non-stationary case yields zeros.
 */
#include "reliability/randomvibration/FirstPassageAnalyzer.h"

#include "core/Error.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/outcrossing/TimePoints.h"
#include "reliability/randomvibration/FOSeriesSimulation.h"
#include "reliability/randomvibration/RandomProcess.h"

#include <cmath>
#include <iomanip>

namespace velmora {

// The evaluator must not be null, since delta is read from it here. It is read through the member
// because the parameter has already been moved from, which works because the class declares
// theGFunEvaluator before delta. The value is taken once, so a time step changed later in the
// evaluator is not seen.
FirstPassageAnalyzer::FirstPassageAnalyzer(ReliabilityDomain& reliabilityDomain,
                                           std::shared_ptr<FindDesignPointAlgorithm> search,
                                           std::shared_ptr<FunctionEvaluator> evaluator,
                                           std::shared_ptr<FOSeriesSimulation> simulation,
                                           int analysisType, bool twoside)
    : theReliabilityDomain(reliabilityDomain), theFindDesignPointAlgorithm(std::move(search)),
      theGFunEvaluator(std::move(evaluator)), theFOSeriesSimulation(std::move(simulation)),
      analysisType(analysisType), numRV(reliabilityDomain.getNumberOfRandomVariables()),
      delta(theGFunEvaluator->getDt()), twoside(twoside) {
    // Every type that simulates needs a simulation to hand its components to.
    if (analysisType != 0 && !theFOSeriesSimulation) {
        report("Warning in FirstPassageAnalyzer\n", "FOSeriesSimulation object is requied\n",
               "when analysisType==2\n", "default object is constructed\n");
        theFOSeriesSimulation =
            std::make_shared<FOSeriesSimulation>(2000, 100, 0.01, true, 2, false);
    }
    // Replaces whatever two-sided setting a given simulation had. The object is shared, so its
    // other holders see the change too. With analysisType 0 the pointer may stay null.
    if (theFOSeriesSimulation)
        theFOSeriesSimulation->setTwoSide(twoside);
}

// The pulse count and spacing are cached, so a process that changes afterwards has to be set
// again. With 10 random variables and 8 pulses, numOtherRVs becomes 2. Null leaves no pulses, and
// componentFisrtPassage2() then refuses to run.
void FirstPassageAnalyzer::setRandomProcess(const RandomProcess* process) {
    theRandomProcess = process;
    numTotalPulses = process ? process->getNumTotalPulse() : 0;
    numOtherRVs = numRV - numTotalPulses;
    deltaPulse = process ? process->getDeltaPulse() : 0.0;
}

void FirstPassageAnalyzer::setComponentResult(const Vector& u0, const Vector& x0,
                                              const Vector& alpha0, const Vector& hfunc0,
                                              double beta, double pf, double time, int step,
                                              const TimePoints& timePoints) {
    u = u0;
    x = x0;
    alpha = alpha0;
    hfunc = hfunc0;
    beta0 = beta;
    pf0 = pf;
    time0 = time;
    step0 = step;
    // Kept by address: componentFisrtPassage2() reads the steps through this pointer, so the
    // object must live until that call ends. The times are copied two lines below.
    theTimePoints = &timePoints;
    numTimePoints = timePoints.getNumTimePoints();
    timepoints = timePoints.getTimes();
}

// The caller passes the length of the rule so that it matches the title line: 64 dashes for
// "stationary", 67 for "nonstationary", which is three letters longer.
void FirstPassageAnalyzer::writeHeading(std::ostream& out, const char* kind, int dashes, int lsf,
                                        int fragility) const {
    const std::string rule(static_cast<std::size_t>(dashes), '-');
    out << "\n"
        << rule << "\n"
        << "--- Component First-passage Probability Analysis(" << kind << ") ---\n"
        << rule << "\n"
        << "\n"
        << "Lsf......................................" << lsf << "\n"
        << "Fagility................................." << fragility << "\n"
        << "\n"
        << "analysisType............................." << analysisType << "\n"
        << "twoside.................................." << (twoside ? 1 : 0) << "\n"
        << "\n"
        << std::flush;
}

namespace {

void writeReportHeading(std::ofstream& output, int analysisType, int numRV, double delta,
                        const char* lastLabel, int lastValue) {
    output << "\n"
           << "NonStatFirstPassageAnalyzer::NonStatFirstPassageAnalyzer\n"
           << "\n"
           << "analysisType" << analysisType << "\n"
           << "numRV" << numRV << "\n"
           << "numrvpos" << 0 << "\n"
           << "detla" << delta << "\n"
           << lastLabel << lastValue << "\n"
           << std::flush;
}

void writeTimes(std::ofstream& output, const char* heading, const Vector& times) {
    output << "\n"
           << heading << "\n"
           << "after setComponentResult\n"
           << "\n"
           << "numTimePoints " << times.Size() << "\n"
           << "\n"
           << "   seq. ID"
           << "        Time\n"
           << std::fixed;
    for (int j = 0; j < times.Size(); ++j)
        output << std::setw(10) << j << std::setw(12) << std::setprecision(2) << times(j) << "\n";
    // Resets the notation but not the precision, so numbers written to this stream later still use
    // the 2 digits set in the loop.
    output << std::defaultfloat << std::flush;
}

/// The probabilities up to each time point, in the given precision; with the simulation's
/// columns of reliability index, count of samples and c.o.v. when `series` is given.
struct SeriesColumns {
    const char* betaHeading;
    // The columns are references, so the vectors behind them must outlive the struct. Each needs
    // at least as many entries as there are times.
    const Vector& beta;
    const std::vector<int>& counts;
    const Vector& cov;
};

void writeProbabilities(std::ostream& out, const Vector& times, const Vector& probabilities,
                        int precision, const SeriesColumns* series) {
    if (series)
        out << "--- First Order Series System Simulation ---\n"
            << "\n"
            << "        Time"
            << "    Probability" << series->betaHeading << "  numsimulation"
            << "       c.o.v"
            << "\n";
    else
        out << "--- Integration of up-crossing rates ---\n"
            << "\n"
            << "        Time"
            << "    Probability\n";
    // The loop follows the times, not the probabilities, so the extra last entry of the
    // probabilities is not printed. It leaves the stream in scientific notation, and both callers
    // switch it back afterwards.
    for (int j = 0; j < times.Size(); ++j) {
        out << std::fixed << std::setw(12) << std::setprecision(2) << times(j) << std::scientific
            << std::setw(15) << std::setprecision(precision) << probabilities(j);
        if (series)
            out << std::setw(15) << series->beta(j) << std::setw(15)
                << series->counts[static_cast<std::size_t>(j)] << std::setw(15) << series->cov(j);
        out << "\n";
    }
}

// An empty vector counts as length 0 without a call to Norm(). This happens when every random
// variable drives a pulse and uOthers has no entries.
double norm(const Vector& v) {
    return v.Size() > 0 ? v.Norm() : 0.0;
}

} // namespace

StatFirstPassageAnalyzer::StatFirstPassageAnalyzer(ReliabilityDomain& reliabilityDomain,
                                                   std::shared_ptr<FindDesignPointAlgorithm> search,
                                                   std::shared_ptr<FunctionEvaluator> evaluator,
                                                   std::shared_ptr<FOSeriesSimulation> simulation,
                                                   int analysisType, bool twoside, bool printFlag)
    : FirstPassageAnalyzer(reliabilityDomain, std::move(search), std::move(evaluator),
                           std::move(simulation), analysisType, twoside),
      printFlag(printFlag) {
    // The stream is opened under printFlag alone, so every write to it further down stands behind
    // the same flag.
    if (printFlag) {
        output.open("StatFirstPassageAnalyzer.txt", std::ios::trunc);
        writeReportHeading(output, analysisType, numRV, delta, "twoside", twoside ? 1 : 0);
    }
}

void StatFirstPassageAnalyzer::systemFisrtPassage() {
    report("StatFirstPassageAnalyzer::systemFisrtPassage", "Is not implemented yet\n");
}

// The order matters: setComponentResult() fills the members that the writers and
// componentFisrtPassage2() read, and the table is printed after that method has sized and filled
// the result vectors. The returned vector has numTimePoints + 1 entries, the last of which stays
// 0.
Vector StatFirstPassageAnalyzer::componentFisrtPassage(const Vector& u0, const Vector& x0,
                                                       const Vector& alpha0, const Vector& hfunc0,
                                                       double beta, double pf, double time,
                                                       int step, const TimePoints& timePoints,
                                                       int lsf, int fragility, std::ostream& out) {
    setComponentResult(u0, x0, alpha0, hfunc0, beta, pf, time, step, timePoints);
    if (printFlag)
        writeTimes(output, "StatFirstPassageAnalyzer::componentFisrtPassage\n", timepoints);
    writeHeading(out, "stationary", 64, lsf, fragility);
    if (analysisType != 0) {
        componentFisrtPassage2();
        const SeriesColumns columns{"           beta", betares, numSim, covres};
        writeProbabilities(out, timepoints, FPprob, 5, &columns);
    } else {
        report("StatFirstPassageAnalyzer::componentFisrtPassage1", "Is not implemented yet\n");
        // No rates are integrated: the probabilities stay 0.
        FPprob = Vector(numTimePoints + 1);
        writeProbabilities(out, timepoints, FPprob, 5, nullptr);
    }
    out << std::defaultfloat << std::flush;
    return FPprob;
}

// Entry k of the result stands for grid time (k + 1) * deltaPulse and is interpolated linearly
// between the two shifted pulses around that time. This relies on the pulse times being deltaPulse
// apart. With spacing 1, pulse times 1, 2, ... and a shift of 2.5, entries 0 and 1 stay 0, entry 2
// is half the first pulse, and entry 3 is the mean of the first two.
Vector StatFirstPassageAnalyzer::shiftPulse(int N0, double t0, const Vector& Pulse0,
                                            const Vector& Tpulse0, int L, double tNew) const {
    const double s = tNew - t0;
    if (s < 0.0)
        fatalError("Fatal in StatFirstPassageAnalyzer::shiftPulse\n",
                   "shiftTime must be positive\n", "timeNew ", tNew, "time0 ", t0, "shiftTime ", s);
    Vector out(L);
    // Without a shift the pulses are copied exactly, with no interpolation; entries beyond N0 stay
    // 0.
    if (s == 0.0) {
        for (int k = 0; k < std::min(N0, L); ++k)
            out(k) = Pulse0(k);
        return out;
    }
    // Counts the leading grid times that lie before the shifted train begins. The 1e-9 keeps a
    // whole-spacing shift with a slight rounding excess from skipping one entry too many. If the
    // shift passes the whole grid, c ends at L and the result is all zeros.
    int c = 0;
    while (c < L && s > (c + 1) * deltaPulse + 1e-9)
        ++c;
    // The train is 0 one spacing before its first pulse and one spacing after its last, so
    // that a shift of whole spacings moves every pulse, the last one included.
    for (int j = 0; j <= N0 && c + j < L; ++j) {
        // Carries the same 1e-9 as the loop above, so for j == 0 the grid time is never below the
        // shift and the interpolation weight cannot turn negative.
        const double g = (c + j + 1) * deltaPulse + 1e-9;
        const double Tprev = j == 0 ? s : s + Tpulse0(j - 1);
        const double Pprev = j == 0 ? 0.0 : Pulse0(j - 1);
        // The round j == N0 interpolates from the last pulse down to 0. For a shift of exactly one
        // spacing it is the round that places the last pulse, at entry N0, provided L leaves room
        // for it.
        const double Tnext = j < N0 ? s + Tpulse0(j) : Tprev + deltaPulse;
        const double Pnext = j < N0 ? Pulse0(j) : 0.0;
        out(c + j) = Pprev + (Pnext - Pprev) * (g - Tprev) / (Tnext - Tprev);
    }
    return out;
}

// Splits the design point into pulse and other variables, builds one component for each step from
// 0 to lastStep by shifting the pulses, and then runs the simulation once per time point on a
// growing share of those components. Results go into FPprob, covres, betares and numSim.
void StatFirstPassageAnalyzer::componentFisrtPassage2() {
    if (!theRandomProcess)
        fatalError("fatal in StatFirstPassageAnalyzer::componentFisrtPassage2\n",
                   "theRandomProcess is not set yet\n");
    // Written as !(x > 0) so that NaN is refused along with zero and negative values. The loop
    // that extends the pulse train could not advance with a spacing of 0, and the component count
    // divides by delta.
    if (!(delta > 0.0) || !(deltaPulse > 0.0))
        fatalError("StatFirstPassageAnalyzer::componentFisrtPassage2 - the time step ", delta,
                   " and the pulse spacing ", deltaPulse, " must be positive\n");
    const RandomProcess& process = *theRandomProcess;
    if (printFlag)
        output << std::scientific << "\n"
               << "StatFirstPassageAnalyzer::componentFisrtPassage2\n"
               << "\n"
               << " numTotalPulses " << numTotalPulses << "\n"
               << " numOtherRVs " << numOtherRVs << "\n"
               << " delta_Pulse " << deltaPulse << "\n"
               << "\n"
               << "\n"
               << "numSteps0 " << step0 << "\n"
               << "Time0 " << time0 << " beta0 " << beta0 << "\n"
               << std::flush;

    // The random variables that drive no pulse.
    std::vector<bool> marked(static_cast<std::size_t>(numRV), false);
    // getPulseRV() gives a 1-based number of a random variable, hence the - 1: a pulse driven by
    // variable 5 marks index 4.
    for (int k = 0; k < numTotalPulses; ++k)
        marked[static_cast<std::size_t>(process.getPulseRV(k) - 1)] = true;
    std::vector<double> others;
    for (int r = 0; r < numRV; ++r)
        if (!marked[static_cast<std::size_t>(r)])
            others.push_back(u(r));
    // Catches pulses that share a random variable. With 10 variables and 8 pulses, two of them on
    // the same variable, 3 stay unmarked while numOtherRVs is 2, and uOthers would be too short
    // for them.
    if (static_cast<int>(others.size()) != numOtherRVs)
        fatalError("fatal in componentFisrtPassage2\n", "ntemp != numOtherRVs\n", "ntemp ",
                   others.size(), " numOtherRVs ", numOtherRVs, "\n");
    Vector uOthers(numOtherRVs);
    for (int i = 0; i < numOtherRVs; ++i)
        uOthers(i) = others[static_cast<std::size_t>(i)];
    const double e = norm(uOthers);

    const int N0 = process.getNumberOfActivePulses(time0);
    if (N0 < 1)
        fatalError("StatFirstPassageAnalyzer::componentFisrtPassage2 - no pulse has started at ",
                   time0, "\n");
    Vector Pulse0(N0), Tpulse0(N0);
    // The pulse index is passed 0-based to getPulseRV() but 1-based to getPulseTime(). Pulses that
    // start after time0 are left out of the train.
    for (int k = 0; k < N0; ++k) {
        Pulse0(k) = u(process.getPulseRV(k) - 1);
        Tpulse0(k) = process.getPulseTime(k + 1);
    }
    double lastPulseTime = Tpulse0(N0 - 1);
    const std::vector<int>& steps = theTimePoints->getSteps();
    // Needs at least one time point, because both the last step and the last time are read without
    // a test for an empty list.
    const int lastStep = steps.back();
    // The time points are taken as offsets from the design point's time, so time0 is added.
    const double lastTime = timepoints(numTimePoints - 1) + time0;
    int L = N0;
    // The pulses that the last time point reaches; a time far beyond the excitation would make
    // more than any analysis can hold.
    constexpr int mostPulses = 1000000;
    // Extends the train one spacing at a time until it covers lastTime. With 5 pulses, the last at
    // 5.0, a spacing of 1.0 and a lastTime of 7.5, the end moves to 6, 7 and 8, and L becomes 8.
    while (lastPulseTime < lastTime) {
        if (L - N0 >= mostPulses)
            fatalError("StatFirstPassageAnalyzer::componentFisrtPassage2 - the last time ",
                       lastTime, " lies more than ", mostPulses, " pulses of ", deltaPulse,
                       " beyond the last pulse at ", Tpulse0(N0 - 1), "\n");
        lastPulseTime += deltaPulse;
        ++L;
    }
    // In each component the other variables come first and the L pulses follow in time order, so a
    // count of leading entries takes in all the others and the earliest pulses.
    const int sizeU = L + numOtherRVs;
    const int numComp = lastStep + 1;
    if (printFlag)
        output << "\n"
               << " lastStep " << lastStep << "\n"
               << " lastTime " << lastTime << "\n"
               << " sizeU " << sizeU << "\n"
               << " numComp " << numComp << "\n"
               << std::flush;

    std::vector<Vector> uDesComp(static_cast<std::size_t>(numComp), Vector(sizeU));
    std::vector<Vector> alphaComp(static_cast<std::size_t>(numComp), Vector(sizeU));
    Vector betaVec(numComp);
    for (int c = 0; c < numComp; ++c) {
        // For c == 0 the shift is exactly 0, so the first component keeps the given pulses, apart
        // from the scaling below.
        const Vector shifted = shiftPulse(N0, time0, Pulse0, Tpulse0, L, time0 + c * delta);
        const double I = norm(shifted);
        // The shifted pulses are scaled so that the point lies at the reliability index.
        const double J = I > 0.0 ? std::sqrt(std::max(beta0 * beta0 - e * e, 0.0)) / I : 0.0;
        Vector& point = uDesComp[static_cast<std::size_t>(c)];
        for (int i = 0; i < numOtherRVs; ++i)
            point(i) = uOthers(i);
        for (int i = 0; i < L; ++i)
            point(numOtherRVs + i) = J * shifted(i);
        const double length = norm(point);
        // alpha is the point scaled to unit length. A point of length 0 has no direction, so its
        // alpha stays zero.
        if (length > 0.0)
            alphaComp[static_cast<std::size_t>(c)] = (1.0 / length) * point;
        betaVec(c) = beta0;
    }
    if (printFlag) {
        // Prints about every tenth part of the components: 25 of them give q = 2 and the columns
        // 0, 2, ... 24. Below 10 components q is 0, and max() keeps the loop moving in steps of 1.
        const int q = numComp / 10;
        std::vector<int> columns;
        for (int c = 0; c < numComp; c += std::max(q, 1))
            columns.push_back(c);
        auto block = [&](const char* heading, const std::vector<Vector>& points) {
            output << "\n" << heading << "               ";
            for (const int c : columns)
                output << std::setw(15) << c;
            output << "\n"
                   << "               ";
            for (const int c : columns)
                output << std::setw(15) << c * delta + time0;
            output << "\n";
            for (int r = 0; r < L; ++r) {
                for (const int c : columns)
                    output << std::setw(15) << points[static_cast<std::size_t>(c)](r);
                output << "\n";
            }
            output.flush();
        };
        block("--- constructed points -----\n", uDesComp);
        block("--- constructed alpha -----\n", alphaComp);
        output << "\n"
               << "FO series simulation \n"
               << "\n";
    }

    // Never null here: this method runs for a nonzero analysisType, for which the constructor made
    // a simulation if none was given.
    FOSeriesSimulation& simulation = *theFOSeriesSimulation;
    // The full set of components is handed over once; the loop below changes just the counts of
    // variables and components in use.
    simulation.setAlphaVec(alphaComp);
    simulation.setBetaVec(betaVec);
    simulation.setuDesVec(uDesComp);
    FPprob = Vector(numTimePoints + 1);
    covres = Vector(numTimePoints + 1);
    betares = Vector(numTimePoints + 1);
    // Sized like the three vectors above, and refilled on every call so that no count from an
    // earlier call survives.
    numSim.assign(static_cast<std::size_t>(numTimePoints + 1), 0);
    for (int j = 0; j < numTimePoints; ++j) {
        const double t = timepoints(j);
        const int M = process.getNumberOfActivePulses(t);
        // The components hold sizeU entries and numComp points; no count reaches beyond them.
        const int nrv = std::min(N0 + M + numOtherRVs, sizeU);
        simulation.setNrv(nrv);
        // A tenth of a step is added before truncation, because t / delta may land just below a
        // whole number. For t = 0.3 and delta = 0.1 the plain quotient can truncate to 2; with the
        // addition it is 3.1, which gives 3 and, with the unshifted component, 4.
        simulation.setNcomp(std::min(static_cast<int>((0.1 * delta + t) / delta) + 1, numComp));
        simulation.analyze1();
        FPprob(j) = simulation.getpf();
        covres(j) = simulation.getcov();
        betares(j) = simulation.getbeta();
        numSim[static_cast<std::size_t>(j)] = simulation.getNumSim();
        if (printFlag) {
            output << "point id " << j << " time " << t << " curNrv " << nrv << "\n"
                   << "results\n"
                   << " pfres " << FPprob(j) << " cvar " << covres(j) << " numSimulation "
                   << numSim[static_cast<std::size_t>(j)] << " betares ";
            // Writes the whole vector each time, so the entries after j still show 0.
            for (int i = 0; i < betares.Size(); ++i)
                output << betares(i) << " ";
            output << "\n";
        }
    }
    // The simulation keeps no reference to the components once they are gone.
    simulation.forgetComponents();
}

NonStatFirstPassageAnalyzer::NonStatFirstPassageAnalyzer(
    ReliabilityDomain& reliabilityDomain, std::shared_ptr<FindDesignPointAlgorithm> search,
    std::shared_ptr<FunctionEvaluator> evaluator, std::shared_ptr<FOSeriesSimulation> simulation,
    int analysisType, int interpolationType, bool twoside, bool printFlag)
    : FirstPassageAnalyzer(reliabilityDomain, std::move(search), std::move(evaluator),
                           std::move(simulation), analysisType, twoside),
      printFlag(printFlag), interpolationType(interpolationType) {
    // The base constructor has already run, so numRV and delta are ready for the heading.
    if (printFlag) {
        output.open("NonStatFirstPassageAnalyzer.txt", std::ios::trunc);
        writeReportHeading(output, analysisType, numRV, delta, "interpolationType",
                           interpolationType);
    }
}

void NonStatFirstPassageAnalyzer::systemFisrtPassage() {
    report(" NonStatFirstPassageAnalyzer::systemFisrtPassage \n",
           " This function is not implemented yet\n", " return zeros\n");
}

// Both branches leave FPprob at zero; analysisType decides just which table layout is printed and
// whether the notice is reported.
Vector NonStatFirstPassageAnalyzer::componentFisrtPassage(const Vector& u0, const Vector& x0,
                                                          const Vector& alpha0,
                                                          const Vector& hfunc0, double beta,
                                                          double pf, double time, int step,
                                                          const TimePoints& timePoints, int lsf,
                                                          int fragility, std::ostream& out) {
    setComponentResult(u0, x0, alpha0, hfunc0, beta, pf, time, step, timePoints);
    if (printFlag)
        writeTimes(output, "NonStatFirstPassageAnalyzer::componentFisrtPassage\n", timepoints);
    writeHeading(out, "nonstationary", 67, lsf, fragility);
    FPprob = Vector(numTimePoints + 1);
    if (analysisType != 0) {
        report(" NonStatFirstPassageAnalyzer::componentFisrtPassage2 \n",
               " This function is not implemented yet\n", " return zeros\n");
        // No reliability index, count or c.o.v. is computed: the columns show 0.
        const Vector zeros(numTimePoints);
        const std::vector<int> counts(static_cast<std::size_t>(numTimePoints), 0);
        // One zero vector serves as both the index and the c.o.v. column. It needs no extra last
        // entry, since the writer stops at the number of times.
        const SeriesColumns columns{"        beta", zeros, counts, zeros};
        writeProbabilities(out, timepoints, FPprob, 15, &columns);
    } else {
        writeProbabilities(out, timepoints, FPprob, 15, nullptr);
    }
    out << std::defaultfloat << std::flush;
    return FPprob;
}

} // namespace velmora
