/*
 * Estimates by Monte Carlo simulation how likely the limit-state functions are to cross scaled
 * thresholds, at given time points or at some moment up to them. Each simulation calls start, then
 * for each trial draws a sample, runs the dynamic analysis and adds 1 for a crossing to the
 * tables, one per limit-state function with a cell per time point and threshold level. At fixed
 * sample counts checkTables turns the sums into estimates, and the loop ends early once every cell
 * is precise enough. Finish prints the tables and detaches the per-step evaluator that start lent
 * to the limit-state evaluator. The non-stationary variant counts time from the beginning of the
 * excitation, the stationary one from the end of a lead-in time.
 */
#include "reliability/randomvibration/RandomVibrationSimulation.h"

#include "core/Error.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/Realisation.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/SampleSpread.h"
#include "reliability/outcrossing/TimePoints.h"
#include "reliability/randomvibration/GFunEachStepEvaluator.h"
#include "reliability/randomvibration/RandomProcess.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>

namespace velmora {

SimulationResultTable::SimulationResultTable(int lsf, int numTimePoints, int numFragility,
                                             double eps)
    : lsf(lsf), numTimePoints(numTimePoints), numFragility(numFragility),
      sum(numTimePoints, numFragility), sumSquares(numTimePoints, numFragility),
      prob(numTimePoints, numFragility), cov(numTimePoints, numFragility),
      convProb(numTimePoints, numFragility),
      converged(static_cast<std::size_t>(numTimePoints * numFragility), 0),
      convNum(static_cast<std::size_t>(numTimePoints * numFragility), 0), eps(eps) {}

// Samples that do not cross may be left out, because check divides by the sample count it is given
// and not by the number of calls made here.
void SimulationResultTable::add(int j, int l, double value) {
    sum(j, l) += value;
    sumSquares(j, l) += value * value;
}

// Turns the sums of one cell into the mean p over m samples and the coefficient of variation c of
// that mean. With 20 crossings in 1000 samples, p is 0.02, V is (0.02 - 0.0004) / 1000 = 1.96e-5
// and c is about 0.22. The result is 1 if this check meets the tolerance, else 0. It speaks for
// this check alone: a later one can return 0 for a cell whose converged flag stays set.
int SimulationResultTable::check(int j, int l, int m) {
    const double S = sum(j, l);
    double p = 0.0, c = 0.0;
    // Without a crossing p would be the divisor of c, so both stay 0.
    if (S > 0.0) {
        p = S / m;
        const double V = (sumSquares(j, l) / m - p * p) / m;
        // Rounding can push the variance slightly below zero when nearly every sample crosses, and
        // the square root of that would be NaN.
        c = std::sqrt(std::max(V, 0.0)) / p;
    }
    prob(j, l) = p;
    cov(j, l) = c;
    // Cells lie row by row, a time point per row: with 3 levels, point 2 and level 1 give cell 7.
    const auto cell = static_cast<std::size_t>(j * numFragility + l);
    // Runs before the flag is set below, so the check that converges still records its own p and
    // m. Later checks leave these two values alone while prob and cov go on changing.
    if (converged[cell] == 0) {
        convProb(j, l) = p;
        convNum[cell] = m;
    }
    // The c.o.v. of fewer samples does not measure the estimate's.
    if (c > 0.0 && c < eps && m >= leastSamples) {
        converged[cell] = 1;
        return 1;
    }
    return 0;
}

// Prints what the last check stored, without computing anything from the sums. The final form
// gives a converged cell the probability and sample count frozen at its convergence; its other
// cells, and the whole progress form, show the latest probability and c.o.v.
void SimulationResultTable::printTable(std::ostream& out, bool final) const {
    out << std::right << std::scientific << "\n"
        << " ===== LSF " << lsf << " =====\n"
        << "\n"
        << " time";
    for (int l = 0; l < numFragility; ++l)
        out << (final ? "  --Fragility " : " ---Fragility ") << std::setw(10) << l
            << (final ? "  --  " : "  ----");
    out << "\n"
        << "     ";
    for (int l = 0; l < numFragility; ++l)
        out << "    probability" << (final ? "      nim/c.o.v" : "          c.o.v");
    out << "\n";
    for (int j = 0; j < numTimePoints; ++j) {
        out << std::setw(5) << j;
        for (int l = 0; l < numFragility; ++l) {
            const auto cell = static_cast<std::size_t>(j * numFragility + l);
            if (final && converged[cell])
                out << std::setw(15) << std::setprecision(5) << convProb(j, l) << std::setw(15)
                    << convNum[cell];
            else
                out << std::setw(15) << std::setprecision(5) << prob(j, l) << std::setw(15)
                    << cov(j, l);
        }
        out << "\n";
    }
    if (final)
        out.flush();
}

void SimulationResultTable::printProgress(std::ostream& out) const {
    printTable(out, false);
}

void SimulationResultTable::printFinal(std::ostream& out) const {
    printTable(out, true);
}

namespace {

/// The integer part of (0.1 delta + t) / delta; fails the running command beyond an int.
int stepsAt(double time, double delta) {
    // The added tenth of a step keeps a quotient just below a whole number from losing a step when
    // truncated: 0.3 / 0.1 comes out slightly under 3 in floating point, while the shifted value
    // is about 3.1 and gives 3.
    const double steps = (0.1 * delta + time) / delta;
    // Written as a negated comparison so that NaN fails too. Converting a value outside the range
    // of int would be undefined behaviour.
    if (!(std::fabs(steps) < std::numeric_limits<int>::max()))
        fatalError("RandomVibrationSimulation - the time ", time, " is not a count of steps of ",
                   delta, "\n");
    return static_cast<int>(steps);
}

} // namespace

// Sets up what stays the same for all runs: pulse data, time step, threshold levels and the time
// points with their step counts. The derived classes rely on timepoints and steps being filled
// here, since their getNumSteps reads the last time point.
RandomVibrationSimulation::RandomVibrationSimulation(
    ReliabilityDomain& reliabilityDomain, Domain& domain,
    std::shared_ptr<FunctionEvaluator> evaluator,
    std::shared_ptr<ProbabilityTransformation> transformation, Settings settings,
    std::shared_ptr<ExpressionScope> scope, const char* reportName, bool stationary)
    : theReliabilityDomain(reliabilityDomain), theDomain(domain),
      theGFunEvaluator(std::move(evaluator)),
      theProbabilityTransformation(std::move(transformation)), settings(std::move(settings)),
      scope(std::move(scope)), numRV(reliabilityDomain.getNumberOfRandomVariables()),
      numLSF(reliabilityDomain.getNumberOfLimitStateFunctions()), stationary(stationary) {
    // The parameter of the same name has been moved from, so the code below must read the member.
    const Settings& s = this->settings;
    theRandomProcess = std::make_unique<RandomProcess>(domain, reliabilityDomain, false);
    numTotalPulses = theRandomProcess->getNumTotalPulse();
    deltaPulse = theRandomProcess->getDeltaPulse();
    delta = theGFunEvaluator->getDt();
    // The negated form rejects NaN as well as zero and negative steps; the step counts are later
    // found by dividing by delta.
    if (!(delta > 0.0))
        fatalError("RandomVibrationSimulation - the time step ", delta,
                   " of the limit-state evaluator must be positive\n");
    const TimePoints points(s.startTime, s.endTime, s.interval, delta, false);
    // The stationary case puts one extra point in front of those from TimePoints. It keeps step
    // count 0, so in a first-passage run it collects crossings found at the very first step
    // counted.
    const int offset = stationary ? 1 : 0;
    numTimePoints = points.getNumTimePoints() + offset;
    // A system table beside the limit-state functions' own.
    checkTimeVariantResults("RandomVibrationSimulation", numLSF + 1, s.numFragility, numTimePoints);
    u = Vector(numRV);
    x = Vector(numRV);
    fragility = Vector(s.numFragility);
    // With fragMin 1.0, fragInt 0.5 and three levels this gives 1.0, 1.5 and 2.0. These are
    // factors, which start multiplies by the constant of each limit-state function.
    for (int i = 0; i < s.numFragility; ++i)
        fragility(i) = s.fragMin + i * s.fragInt;

    if (s.printFlag) {
        reportFile.open(reportName, std::ios::trunc);
        reportFile << "\n"
                   << "MaxSim....................." << s.maxSim << "\n"
                   << "eps........................" << s.eps << "\n"
                   << "checkinterval.............." << s.checkinterval << "\n"
                   << "instantaneous.............." << s.instantaneous << "\n"
                   << "firstpassage..............." << s.firstpassage << "\n";
        writeCounts(reportFile, "numLsf.....................");
        reportFile << "numFragility..............." << s.numFragility << "\n";
        for (int i = 0; i < s.numFragility; ++i)
            reportFile << std::setw(5) << i << "   " << std::setw(15) << fragility(i) << "\n";
    }
    timepoints = Vector(numTimePoints);
    steps.assign(static_cast<std::size_t>(numTimePoints), 0);
    for (int j = 0; j < points.getNumTimePoints(); ++j) {
        timepoints(j + offset) = points.getTimes()(j);
        steps[static_cast<std::size_t>(j + offset)] =
            points.getSteps()[static_cast<std::size_t>(j)];
    }
    if (s.printFlag) {
        reportFile << "\n"
                   << "numTimePoints.............." << numTimePoints << "\n"
                   << "\n";
        for (int j = 0; j < numTimePoints; ++j)
            reportFile << std::setw(5) << j << "     " << std::setw(12) << timepoints(j) << "     "
                       << std::setw(5) << steps[static_cast<std::size_t>(j)] << "\n"
                       << std::flush;
    }
}

RandomVibrationSimulation::~RandomVibrationSimulation() = default;

void RandomVibrationSimulation::writeCounts(std::ostream& out, const char* lsfLabel) const {
    out << "numRV......................" << numRV << "\n"
        << "numRVPos..................." << numRVPos << "\n"
        << lsfLabel << numLSF << "\n"
        << "delta......................" << delta << "\n"
        << "delta_Pulse................" << deltaPulse << "\n";
    if (stationary)
        out << "stationaryTime............." << settings.stationaryTime << "\n";
}

// Gives null for an index out of range, which includes every index before a run has built the
// tables. A system table, if there is one, has the index numLSF. The table stays owned by this
// object.
const SimulationResultTable* RandomVibrationSimulation::getTable(int k) const {
    return k >= 0 && k < static_cast<int>(tables.size()) ? tables[static_cast<std::size_t>(k)].get()
                                                         : nullptr;
}

// For both settings 1 runs the simulation, 0 skips it and any other value fails the command.
// Sensitivities are switched off first, since the simulations use only response values.
int RandomVibrationSimulation::analyze() {
    theGFunEvaluator->inactivateSensitivity();
    const Settings& s = settings;
    auto notImplemented = [](const char* which) {
        fatalError("ERROR\n", "NonStatRandomVibrationSimulation::", which, "\n",
                   "This function is not implemented yet\n");
    };
    if (s.instantaneous == 1)
        instantaneousSimulation();
    else if (s.instantaneous != 0)
        notImplemented("samplingInstantaneousSimulation");
    if (s.firstpassage == 1)
        firstpassageSimulation();
    else if (s.firstpassage != 0)
        notImplemented("samplingFisrtpassageSimulation");
    return 0;
}

// Draws independent standard normal values, maps them to the physical variables and puts those
// into the reliability domain. It has to come before runAnalysis in each trial, so that the
// analysis sees the new realisation.
void RandomVibrationSimulation::generateSample() {
    for (int i = 0; i < numRV; ++i)
        u(i) = theRandomNumberGenerator.generateSingleStdNormalNumber();
    if (theProbabilityTransformation->transform_u_to_x(u, x) < 0)
        fatalError("SamplingAnalysis::analyze() - could not ", "\n", " transform u to x. ", "\n");
    applyRealisation(theReliabilityDomain, x);
}

// State of one simulation run: its number of time steps and the per-step evaluator. Run owns that
// evaluator, while the limit-state evaluator is given just a raw pointer to it, so the pointer
// must be withdrawn before Run goes away.
struct RandomVibrationSimulation::Run {
    int n = 0;
    std::unique_ptr<GFunEachStepEvaluator> eachStep;
};

// Writes the header of the output file, builds fresh tables and connects the per-step evaluator.
// The caller must pass the returned Run to finish when its loop is over.
RandomVibrationSimulation::Run RandomVibrationSimulation::start(bool firstPassage) {
    const Settings& s = settings;
    output.open(s.outputFileName, std::ios::trunc);
    if (!output)
        fatalError("RandomVibrationSimulation - could not open ", s.outputFileName, "\n");
    const std::string rule(59, '#');
    output << "\n"
           << rule << "\n"
           << (stationary ? "#####    RandomVibraionSimulation(stationary)         #####\n"
                          : "#####    RandomVibraionSimulation(non-stationary)     #####\n")
           << (firstPassage ? "#####    First Passage failure probability            #####\n"
                            : "#####    Instantaneous failure probability            #####\n")
           << rule << "\n"
           << "\n";
    writeCounts(output, "numLSF.....................");
    output << "\n"
           << "MaxSim....................." << s.maxSim << "\n"
           << "eps........................" << s.eps << "\n"
           << "checkinterval.............." << s.checkinterval << "\n"
           << "\n"
           << "numFragility..............." << s.numFragility << "\n"
           << std::right << std::fixed;
    for (int i = 0; i < s.numFragility; ++i)
        output << std::setw(5) << i << "   " << std::setw(15) << std::setprecision(3)
               << fragility(i) << "\n";
    output << "\n"
           << "numTimePoints.............." << numTimePoints << "\n"
           << "\n";
    for (int j = 0; j < numTimePoints; ++j) {
        output << std::setw(5) << j << "     ";
        if (stationary)
            output << std::setw(5) << steps[static_cast<std::size_t>(j)] << "     ";
        output << std::setw(15) << std::setprecision(3) << timepoints(j) << "\n" << std::flush;
    }

    Run run;
    // Must come before the per-step evaluator is made, which is sized by n. In the stationary case
    // the call also sets startIndex.
    run.n = getNumSteps();
    tables.clear();
    for (int k = 0; k < numLSF; ++k)
        tables.push_back(
            std::make_unique<SimulationResultTable>(k, numTimePoints, s.numFragility, s.eps));
    // The system table goes last, behind those of the limit-state functions. Other code recognises
    // it by the table count exceeding numLSF and reaches it through tables.back().
    if (stationary && s.system && numLSF > 1)
        tables.push_back(std::make_unique<SimulationResultTable>(numLSF + 1, numTimePoints,
                                                                 s.numFragility, s.eps));
    run.eachStep = std::make_unique<GFunEachStepEvaluator>(*scope, theReliabilityDomain, theDomain,
                                                           run.n, s.printFlag);
    const Vector& constants = run.eachStep->getConstants();
    thresholds = Matrix(numLSF, s.numFragility);
    // A limit-state constant of 0.05 at level 1.5 gives a threshold of 0.075.
    for (int k = 0; k < numLSF; ++k)
        for (int l = 0; l < s.numFragility; ++l)
            thresholds(k, l) = fragility(l) * constants(k);
    theGFunEvaluator->setGFunEachStepEvaluator(run.eachStep.get());
    theGFunEvaluator->set_nsteps(run.n);
    // The simulations dereference both matrices without a test, so a missing one has to stop the
    // command here. The pointer is withdrawn first because run, which owns its target, does not
    // outlive the failure.
    if (!theGFunEvaluator->getEachStepResult() || !theGFunEvaluator->getEachStepConvFlag()) {
        theGFunEvaluator->inactivatesetGFunEachStepEvaluator();
        fatalError("RandomVibrationSimulation - the limit-state evaluator keeps no per-step ",
                   "results: it must evaluate through a dynamic analyzer\n");
    }
    return run;
}

// Prints the final tables and undoes what start connected.
void RandomVibrationSimulation::finish(Run& run) {
    output << "\n"
           << "==== simulation results =====\n"
           << "\n";
    for (int k = 0; k < numLSF; ++k)
        tables[static_cast<std::size_t>(k)]->printFinal(output);
    if (static_cast<int>(tables.size()) > numLSF) {
        output << "\n"
               << "==== simulation results (system) =====\n"
               << "\n";
        tables.back()->printFinal(output);
    }
    output.flush();
    // The raw pointer has to be withdrawn before the next line destroys the object it refers to.
    theGFunEvaluator->inactivatesetGFunEachStepEvaluator();
    run.eachStep.reset();
    theRandomProcess->flushExcitation();
}

// Updates every cell for m samples, prints the progress of the limit-state tables and tells
// whether all cells, those of a system table included, met the tolerance in this same check.
bool RandomVibrationSimulation::checkTables(int m) {
    bool finished = true;
    for (const auto& table : tables)
        for (int l = 0; l < settings.numFragility; ++l)
            for (int j = 0; j < numTimePoints; ++j)
                finished = table->check(j, l, m) == 1 && finished;
    output << "\n"
           << "----- result at simulation" << m << " -----\n";
    for (int k = 0; k < numLSF; ++k)
        tables[static_cast<std::size_t>(k)]->printProgress(output);
    output.flush();
    return finished;
}

NonStatRandomVibrationSimulation::NonStatRandomVibrationSimulation(
    ReliabilityDomain& reliabilityDomain, Domain& domain,
    std::shared_ptr<FunctionEvaluator> evaluator,
    std::shared_ptr<ProbabilityTransformation> transformation, Settings settings,
    std::shared_ptr<ExpressionScope> scope)
    : RandomVibrationSimulation(reliabilityDomain, domain, std::move(evaluator),
                                std::move(transformation), std::move(settings), std::move(scope),
                                "NonStatRandomVibrationSimulation.txt", false) {}

// The run lasts until the last time point, which is taken to be the latest. That point may not lie
// beyond the latest pulse, as the excitation would have no pulses left to describe it. Pulses are
// numbered from 1.
int NonStatRandomVibrationSimulation::getNumSteps() {
    const double T = timepoints(numTimePoints - 1);
    double P = 0.0;
    for (int k = 1; k <= numTotalPulses; ++k)
        P = std::max(P, theRandomProcess->getPulseTime(k));
    if (T > P)
        fatalError("ERROR NonStatRandomVibrationSimulation\n",
                   "number of random pulses is not large enough\n",
                   "to describe the random process up to the maximum time points\n",
                   "Tmax(timpoints)  ", T, "\n", "pTmax(randomProcess)  ", P, "\n");
    return stepsAt(T, delta);
}

// Counts, for each time point on its own, the samples that are beyond the threshold at that step.
// What happened at earlier steps plays no part, so the estimates may fall as well as rise with
// time.
void NonStatRandomVibrationSimulation::instantaneousSimulation() {
    Run run = start(false);
    const Settings& s = settings;
    int nextCheck = s.checkinterval;
    for (int m = 1; m <= s.maxSim; ++m) {
        generateSample();
        theGFunEvaluator->runAnalysis();
        const Matrix& values = *theGFunEvaluator->getEachStepResult();
        const Matrix& flags = *theGFunEvaluator->getEachStepConvFlag();
        for (int k = 0; k < numLSF; ++k)
            for (int j = 0; j < numTimePoints; ++j) {
                // A point before the first step sees the model at rest.
                const int index = steps[static_cast<std::size_t>(j)] - 1;
                // placeholder
                if (index < 0 || index >= run.n)
                    continue;
                for (int l = 0; l < s.numFragility; ++l) {
                    // A step whose convergence flag is 0 counts as a failure at every level. The
                    // return value of runAnalysis is therefore not needed, and every trial counts
                    // as a sample.
                    const bool failed =
                        flags(k, index) == 0.0 || crosses(values(k, index), thresholds(k, l));
                    tables[static_cast<std::size_t>(k)]->add(j, l, failed ? 1.0 : 0.0);
                }
            }
        if (m == nextCheck) {
            nextCheck += s.checkinterval;
            if (checkTables(m))
                break;
        }
    }
    finish(run);
}

// Counts the samples that have crossed at least once up to each time point. A trial whose analysis
// fails is left out of both the crossings and the sample count m, but still uses up one of the
// maxSim trials.
void NonStatRandomVibrationSimulation::firstpassageSimulation() {
    Run run = start(true);
    const Settings& s = settings;
    int m = 0, nextCheck = s.checkinterval;
    for (int trial = 1; trial <= s.maxSim; ++trial) {
        report("trial ", trial, "\n");
        generateSample();
        if (theGFunEvaluator->runAnalysis() < 0)
            continue;
        ++m;
        const Matrix& values = *theGFunEvaluator->getEachStepResult();
        for (int k = 0; k < numLSF; ++k)
            for (int l = 0; l < s.numFragility; ++l)
                for (int step = 1; step <= run.n; ++step) {
                    if (!crosses(values(k, step - 1), thresholds(k, l)))
                        continue;
                    // Every time point at or after the first crossing has been passed.
                    for (int j = 0; j < numTimePoints; ++j)
                        if (steps[static_cast<std::size_t>(j)] >= step)
                            tables[static_cast<std::size_t>(k)]->add(j, l, 1.0);
                    break;
                }
        // Compares m and not the trial number, so checks fall on counts of usable samples. Skipped
        // trials do not reach this line, and so cannot repeat a check at the same m.
        if (m == nextCheck) {
            nextCheck += s.checkinterval;
            if (checkTables(m))
                break;
        }
    }
    finish(run);
}

// The base class has already filled timepoints, steps and delta, so sampleTime can be turned into
// steps here. An amplitude of exactly 0 turns the keeping of samples off.
StatRandomVibrationSimulation::StatRandomVibrationSimulation(
    ReliabilityDomain& reliabilityDomain, Domain& domain,
    std::shared_ptr<FunctionEvaluator> evaluator,
    std::shared_ptr<ProbabilityTransformation> transformation, Settings settings,
    std::shared_ptr<ExpressionScope> scope)
    : RandomVibrationSimulation(reliabilityDomain, domain, std::move(evaluator),
                                std::move(transformation), std::move(settings), std::move(scope),
                                "StatRandomVibrationSimulation.txt", true) {
    const Settings& s = this->settings;
    sampleFlag = s.sampleAmplitude != 0.0;
    if (sampleFlag)
        sampleSteps = stepsAt(s.sampleTime, delta);
}

// The run covers the stationary time plus the last time point, and startIndex is the zero-based
// step at which counting begins. With delta 0.01, a stationary time of 5 and a last point of 10,
// startIndex is 499 and the run has 1500 steps. FirstpassageSimulation relies on this having been
// called through start.
int StatRandomVibrationSimulation::getNumSteps() {
    const double T = timepoints(numTimePoints - 1);
    // A stationary time shorter than a step starts the count at the first step.
    startIndex = std::max(stepsAt(settings.stationaryTime, delta) - 1, 0);
    return stepsAt(settings.stationaryTime + T, delta);
}

// Counts first crossings from startIndex on, per limit-state function and, with a system table,
// for whichever function crosses first. Unlike the non-stationary variant it can still use a trial
// whose analysis broke off.
void StatRandomVibrationSimulation::firstpassageSimulation() {
    Run run = start(true);
    const Settings& s = settings;
    const int n = run.n;
    if (sampleFlag) {
        // The level closest to the sampled amplitude, the first on a tie.
        for (int l = 1; l < s.numFragility; ++l)
            if (std::fabs(fragility(l) - s.sampleAmplitude) <
                std::fabs(fragility(sampleFragility) - s.sampleAmplitude))
                sampleFragility = l;
        // The unnamed stream empties the file and closes it at once, because keepSample appends
        // and would otherwise add to the samples of an earlier run.
        std::ofstream("work_outcross.bin", std::ios::binary | std::ios::trunc);
    }
    const bool system = static_cast<int>(tables.size()) > numLSF;
    int m = 0, nextCheck = s.checkinterval;
    for (int trial = 1; trial <= s.maxSim; ++trial) {
        report("trial ", trial, "\n");
        generateSample();
        const int result = theGFunEvaluator->runAnalysis();
        const Matrix& flags = *theGFunEvaluator->getEachStepConvFlag();
        const Matrix& values = *theGFunEvaluator->getEachStepResult();
        // The number of leading steps that may be searched for crossings; the whole run unless the
        // analysis failed.
        int valid = n;
        if (result < 0) {
            int failedStep = -1;
            for (int step = 0; step < n && failedStep < 0; ++step)
                if (flags(0, step) < 1.0)
                    failedStep = step;
            if (failedStep < 0) {
                valid = 0;
            } else {
                // A broken-off trial is kept when every limit-state function is beyond its
                // threshold of the last level at the failed step. Otherwise it is dropped without
                // raising m, since its later course is unknown. A kept trial is searched up to,
                // but not including, the failed step.
                bool allCross = true;
                for (int k = 0; k < numLSF; ++k)
                    allCross = allCross &&
                               crosses(values(k, failedStep), thresholds(k, s.numFragility - 1));
                if (!allCross)
                    continue;
                valid = failedStep;
            }
        }
        // The trial ended before counting began, so it says nothing about crossings and is not
        // counted as a sample.
        if (valid < startIndex)
            continue;
        ++m;
        for (int l = 0; l < s.numFragility; ++l) {
            // The value numTimePoints means that no time point has been reached by a crossing,
            // which leaves the system loop below empty.
            int earliest = numTimePoints;
            for (int k = 0; k < numLSF; ++k) {
                for (int step = startIndex; step < valid; ++step) {
                    if (flags(k, step) < 1.0)
                        break;
                    if (!crosses(values(k, step), thresholds(k, l)))
                        continue;
                    // Steps are counted from startIndex, to match the step counts of the time
                    // points. With counts 0, 100 and 200, a crossing at d = 150 gives first = 2,
                    // so just the last point is raised; d = 0 raises all three.
                    const int d = step - startIndex;
                    int first = numTimePoints;
                    for (int j = 0; j < numTimePoints && first == numTimePoints; ++j)
                        if (steps[static_cast<std::size_t>(j)] >= d)
                            first = j;
                    for (int j = first; j < numTimePoints; ++j)
                        tables[static_cast<std::size_t>(k)]->add(j, l, 1.0);
                    // The system fails with its first component: if one function first reaches
                    // point 2 and another point 1, the system table is raised from point 1 on,
                    // once per sample and level.
                    earliest = std::min(earliest, first);
                    // Keeps at most one record per trial, as it looks at a single level and the
                    // first limit-state function, and the search stops at the first crossing.
                    if (sampleFlag && l == sampleFragility && k == 0 && d <= sampleSteps)
                        keepSample(n, values);
                    break;
                }
            }
            if (system)
                for (int j = earliest; j < numTimePoints; ++j)
                    tables.back()->add(j, l, 1.0);
        }
        if (m == nextCheck) {
            nextCheck += s.checkinterval;
            if (checkTables(m))
                break;
        }
    }
    finish(run);
    // Every record is complete and its file closed by now, since keepSample closes the file on
    // each return.
    if (sampleFlag)
        readSamples(n);
}

// Appends one record of 2n raw doubles: the excitation history, then the response of the first
// limit-state function. It must run before the next sample is drawn, while the random process
// still holds the realisation that crossed.
void StatRandomVibrationSimulation::keepSample(int n, const Matrix& values) {
    sampleExcitation = theRandomProcess->getFactorHistory(n, delta);
    sampleResponse = Vector(n);
    for (int i = 0; i < n; ++i)
        sampleResponse(i) = values(0, i);
    ++numSamples;
    std::ofstream file("work_outcross.bin", std::ios::binary | std::ios::app);
    for (const Vector* vector : {&sampleExcitation, &sampleResponse})
        for (int i = 0; i < n; ++i) {
            const double value = (*vector)(i);
            file.write(reinterpret_cast<const char*>(&value), sizeof value);
        }
}

// Turns the binary records into two text tables with a row per time step and a column per sample.
// At most the first 50 records are used, and numSamples is lowered to match. The records carry no
// header, so n and the order of excitation before response must agree with keepSample.
void StatRandomVibrationSimulation::readSamples(int n) {
    numSamples = std::min(numSamples, 50);
    Matrix excitation(numSamples, n), response(numSamples, n);
    std::ifstream file("work_outcross.bin", std::ios::binary);
    for (int sample = 0; sample < numSamples; ++sample)
        for (Matrix* matrix : {&excitation, &response})
            for (int i = 0; i < n; ++i) {
                double value = 0.0;
                file.read(reinterpret_cast<char*>(&value), sizeof value);
                (*matrix)(sample, i) = value;
            }
    std::ofstream responses("samplresp.txt", std::ios::trunc);
    std::ofstream excitations("samplexc.txt", std::ios::trunc);
    for (std::ofstream* out : {&responses, &excitations})
        *out << std::right << std::scientific << std::setprecision(5);
    for (int i = 0; i < n; ++i) {
        for (int sample = 0; sample < numSamples; ++sample) {
            responses << std::setw(15) << response(sample, i);
            excitations << std::setw(15) << excitation(sample, i);
        }
        responses << "\n";
        excitations << "\n";
    }
}

} // namespace velmora
