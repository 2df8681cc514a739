/*
 * Runs a design-point search for each limit-state function and threshold level, or reads stored
 * design points back and follows first passage from them. The constructor fixes the sizes, builds
 * the random process and hands it to the analyzers; analyze then opens the report and picks the
 * path by the designpoint setting. Both paths load one point at a time into the same members
 * (step, time, threshold or design vectors, hfunc), which the helper methods read, so those must
 * be set before a helper is called. Points are numbered from 1, with the levels of one function
 * next to each other. From each successful search computeHfunc derives a unit-impulse response,
 * which ends up in the TELs table.
 */
#include "reliability/randomvibration/RandomVibrationAnalysis.h"

#include "core/Error.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/designpoint/FindDesignPointAlgorithm.h"
#include "reliability/designpoint/ReliabilityConvergenceCheck.h"
#include "reliability/outcrossing/CrossingRateAnalyzer.h"
#include "reliability/outcrossing/OutCrossingResults.h"
#include "reliability/outcrossing/TimePoints.h"
#include "reliability/randomvibration/FirstPassageAnalyzer.h"
#include "reliability/randomvibration/InitialPointBuilder.h"
#include "reliability/randomvibration/RandomProcess.h"

#include <cmath>
#include <iomanip>

namespace velmora {

namespace {
const std::string rule59(59, '#');
} // namespace

// The parameters are moved into members, so delta is read through this->components. Members are
// initialised in the order of their declaration, which means components has to be declared before
// delta.
RandomVibrationAnalysis::RandomVibrationAnalysis(ReliabilityDomain& reliabilityDomain,
                                                 Domain& domain, Components components,
                                                 Settings settings,
                                                 std::shared_ptr<ExpressionScope> scope)
    : theReliabilityDomain(reliabilityDomain), theDomain(domain), components(std::move(components)),
      settings(std::move(settings)), scope(std::move(scope)),
      delta(this->components.evaluator->getDt()),
      numRV(reliabilityDomain.getNumberOfRandomVariables()),
      numLsf(reliabilityDomain.getNumberOfLimitStateFunctions()) {
    // These aliases refer to the members, because the parameters of the same names have been moved
    // from.
    const Settings& s = this->settings;
    Components& c = this->components;
    // Written as a negation so that a NaN is refused as well as zero and negative steps.
    if (!(delta > 0.0))
        fatalError("RandomVibrationAnalysis - the time step ", delta,
                   " of the limit-state evaluator must be positive\n");
    // Everything that sizes the results is checked before the analyzers are handed the process.
    theTimePoints =
        std::make_unique<TimePoints>(s.startTime, s.endTime, s.interval, delta, s.printFlag);
    NumTimePoints = theTimePoints->getNumTimePoints();
    checkTimeVariantResults("RandomVibrationAnalysis", numLsf, s.numFragility, NumTimePoints);
    // Taken now because designPointAnalysis later gives the check a new scale for each level.
    if (c.convergenceCheck)
        Scorg = c.convergenceCheck->getScaleValue();
    theRandomProcess = std::make_unique<RandomProcess>(domain, reliabilityDomain, s.printFlag);
    NumTotalPulse = theRandomProcess->getNumTotalPulse();
    delta_Pulse = theRandomProcess->getDeltaPulse();
    // The analyzers and the point builder are optional; those present receive the process only
    // after it has been built completely.
    if (c.crossingRateAnalyzer) {
        c.crossingRateAnalyzer->setRandomProcess(*theRandomProcess);
        c.crossingRateAnalyzer->setDelta(delta);
    }
    if (c.firstPassageAnalyzer)
        c.firstPassageAnalyzer->setRandomProcess(theRandomProcess.get());
    if (s.initialpoint && c.initialPointBuilder)
        c.initialPointBuilder->setRandomProcess(*theRandomProcess, delta);
    // A negative start time means that none was given and leaves 0 steps, which
    // designPointAnalysis refuses.
    StartSteps = s.startAnalysis < 0.0 ? 0 : TimePoints::stepsOf(s.startAnalysis, delta);
    fragilityLevels = Vector(s.numFragility);
    // A minimum of 0.5, an interval of 0.25 and three levels give 0.5, 0.75 and 1.0. These are
    // factors on the constant of the limit-state function, not thresholds themselves.
    for (int i = 0; i < s.numFragility; ++i)
        fragilityLevels(i) = s.fragMin + i * s.fragInt;
    numDesPoints = numLsf * s.numFragility;
    results = std::make_unique<OutCrossingResults>(numLsf, s.numFragility, numRV, s.binaryFileName,
                                                   s.printFlag);
    for (Vector* vector : {&xDesPoint, &uDesPoint, &alpha, &startPoint, &hfunc})
        *vector = Vector(numRV);
    // One matrix per function, with a row per time point and a column per level.
    if (s.firstpassage)
        FirstPassageMatrix.assign(static_cast<std::size_t>(numLsf),
                                  Matrix(NumTimePoints, s.numFragility));
    if (s.printFlag) {
        bak.open("OutCrossingBak.txt", std::ios::trunc);
        bak << "\n"
            << "OutCrossing::OutCrossing\n"
            << "\n"
            << "delta......................" << delta << "\n"
            << "designpoint................" << s.designpoint << "\n"
            << "mirrorimage................" << s.mirrorimage << "\n"
            << "initialpoint..............." << s.initialpoint << "\n"
            << "stationary................." << s.stationary << "\n"
            << "firstpassage..............." << s.firstpassage << "\n"
            << "Scorg......................" << Scorg << "\n"
            << "numRV " << numRV << "\n"
            << "numRVPos " << numRVPos << "\n"
            << "numLsf " << numLsf << "\n"
            << "NumTotalPulse " << NumTotalPulse << "\n"
            << "delta_Pulse" << delta_Pulse << "\n"
            << "StartSteps" << StartSteps << "\n"
            << "NumTimePoints" << NumTimePoints << "\n"
            << "numFragility" << s.numFragility << "\n"
            << std::flush;
    }
    TELs.open("TELs.txt", std::ios::trunc);
}

// The body runs before the members are destroyed, so the analyzer drops its pointer while the
// process still exists.
RandomVibrationAnalysis::~RandomVibrationAnalysis() {
    // The analyzer outlives the process that it was handed.
    if (components.firstPassageAnalyzer)
        components.firstPassageAnalyzer->setRandomProcess(nullptr);
}

// The title must end with its own newline, since the closing rule follows it directly.
void RandomVibrationAnalysis::banner(const char* title) {
    output << "\n" << rule59 << "\n" << title << rule59 << "\n";
}

// Opens the report first and returns -1 if that fails, before any analysis runs. A designpoint of
// 1 searches, 2 or 3 reads stored points, and any other value writes only the header and the time
// points.
int RandomVibrationAnalysis::analyze() {
    const Settings& s = settings;
    output.open(s.outputFileName, std::ios::trunc);
    if (!output)
        return fail(-1, "RandomVibrationAnalysis::analyze() - could not open ", s.outputFileName,
                    "\n");
    output << rule59 << "\n"
           << "#####                                                 #####\n"
           << "#####          Random Vibration Analysis              #####\n"
           << "#####                                                 #####\n"
           << rule59 << "\n"
           << "\n"
           << "delta......................" << delta << "\n"
           << "delta_Pulse................" << delta_Pulse << "\n"
           << "designpoint................" << s.designpoint << "\n"
           << "mirrorimage................" << s.mirrorimage << "\n"
           << "initialpoint..............." << s.initialpoint << "\n"
           << "stationary................." << s.stationary << "\n"
           << "\n"
           << "numRV......................" << numRV << "\n"
           << "numRVPos..................." << numRVPos << "\n"
           << "numLsf....................." << numLsf << "\n"
           << "NumTotalPulse.............." << NumTotalPulse << "\n"
           << "StartSteps................." << StartSteps << "\n"
           << "NumTimePoints.............." << NumTimePoints << "\n"
           << "numFragility..............." << s.numFragility << "\n";
    theTimePoints->printTimePoints(output);
    output.flush();
    if (s.designpoint == 1)
        designPointAnalysis();
    else if (s.designpoint == 2 || s.designpoint == 3)
        RdDesignPoints();
    output.flush();
    // Comes last, when the analyses that make the series write its factors are over.
    theRandomProcess->flushExcitation();
    return 0;
}

// Leaves the coefficients in a member, because the evaluator is given a pointer to them and they
// must outlive this call. Only the constant is returned; the caller multiplies it by a level to
// get a threshold.
double RandomVibrationAnalysis::AnalyzeGfun(const std::string& expression) {
    if (settings.printFlag)
        bak << " limit state function analysis \n"
            << "\n"
            << "----- Analyze Limit State Function -----\n"
            << "\n"
            << std::flush;
    LinearLimitState linear = linearize(expression, *scope);
    coefficients = std::move(linear.coefficients);
    if (settings.printFlag) {
        bak << std::scientific << "Performance Function Constant............" << std::setw(15)
            << std::setprecision(5) << linear.constant << "\n"
            << "\n"
            << "      Node"
            << " Direction"
            << "     Coeficient\n";
        for (const PerformanceFunctionCoeff& term : coefficients)
            bak << std::setw(10) << term.getNodeID() << std::setw(10) << term.getDirection()
                << std::setw(15) << term.getCoefficient();
        // The stream is shared with later output, so the number format is put back.
        bak << std::defaultfloat << std::flush;
    }
    return linear.constant;
}

// For each function, linearizes it and walks through the levels in order: set the threshold,
// choose a start point, search, derive hfunc, then store and write the point. The order of the
// levels matters, since a threshold-increment builder starts from the design point of the level
// before.
void RandomVibrationAnalysis::designPointAnalysis() {
    const Settings& s = settings;
    Components& c = components;
    FindDesignPointAlgorithm& search = *c.search;
    FunctionEvaluator& evaluator = *c.evaluator;
    banner("#####            Design Point Analysis                #####\n");
    // A function missing halfway would leave a design-point file of points never searched.
    for (int k = 1; k <= numLsf; ++k)
        if (!theReliabilityDomain.getLimitStateFunctionPtr(k))
            fatalError("RandomVibrationAnalysis - limit-state function ", k, " does not exist\n");
    Matrix TELsMatrix(numRV, s.numFragility);
    Vector thresholds(s.numFragility);
    results->reset(numLsf, s.numFragility, numRV);
    // Every point is rewritten in place once the file holds the reset store.
    results->writeBinaryFile();
    auto* builder = c.initialPointBuilder.get();
    // Null both when there is no builder and when it is of another class.
    auto* thresholdBuilder = dynamic_cast<ThresholdIncInitialPointBuilder*>(builder);
    // Running point number, (k - 1) * numFragility + l + 1 inside the loops: with three levels,
    // the second level of function 2 is point 5.
    int j = 0;
    for (int k = 1; k <= numLsf; ++k) {
        // Selects the function that the search works on, so it has to precede every search for k.
        theReliabilityDomain.setTagOfActiveLimitStateFunction(k);
        const LimitStateFunction* function = theReliabilityDomain.getLimitStateFunctionPtr(k);
        if (!function)
            fatalError("RandomVibrationAnalysis - limit-state function ", k, " does not exist\n");
        const double g0 = AnalyzeGfun(function->getExpression());
        if (builder) {
            builder->setLsf(k);
            if (builder->getType() == 1)
                builder->setOutCrossingResults(output, results.get());
        }
        results->printPointHeader(output, k);
        int previousStep = 0;
        double previousTime = 0.0, previousThreshold = 0.0;
        for (int l = 0; l < s.numFragility; ++l) {
            ++j;
            // The members still hold the values of the previous level here and must be copied
            // before they are overwritten below. The first level of a function has no predecessor
            // and keeps the zeros.
            if (l > 0) {
                previousThreshold = threshold;
                previousTime = time;
                previousStep = step;
            }
            // A constant of 10 and a level of 0.5 give a threshold of 5.
            threshold = g0 * fragilityLevels(l);
            thresholds(l) = threshold;
            // The convergence scale becomes the size of this threshold, positive even when the
            // threshold is negative. The fixed-scale flag is 0 only while the value is set.
            if (c.convergenceCheck) {
                c.convergenceCheck->setFixedScale(0);
                c.convergenceCheck->setScaleValue(std::fabs(threshold));
                c.convergenceCheck->setFixedScale(1);
            }
            evaluator.setThreshold(threshold);
            evaluator.setPerformFuncCoeffs(&coefficients);
            if (s.mirrorimage)
                report(" No Mirror Image Excitation Option\n");
            // The search needs a positive number of steps: computeHfunc builds its system from
            // them, one pulse to a step.
            if (StartSteps == 0)
                fatalError(" Either of MirrorImageBuilder or StartTime\n",
                           " is required for Stationary Analysis\n");
            step = StartSteps;
            time = StartSteps * delta;
            // Without a builder each level starts from the zero vector, and no start evaluations
            // are counted.
            if (!builder) {
                startPoint.Zero();
                numLinSearch = 0;
                report("\n", "===== Start Point Analysis =====\n", "Number of Steps...............",
                       step, "\n", "Time..........................", time);
            } else {
                builder->setThreshold(std::fabs(threshold));
                if (builder->getType() == 0)
                    fatalError(" MirrorImageBuilder is required\n",
                               " For MirrorImageInitialPointBuilder \n");
                // The first level has no earlier design point to scale. With the start flag off it
                // begins at zero; otherwise the negative step asks the builder for the mean point.
                if (builder->getType() == 1 && l == 0) {
                    if (thresholdBuilder && !thresholdBuilder->getStartFlag()) {
                        startPoint.Zero();
                        numLinSearch = 0;
                    } else {
                        startPoint = builder->buildInitialPoint(-step);
                        numLinSearch = builder->getNumEvaluations();
                    }
                } else if (builder->getType() == 1) {
                    // The search has not run for this level yet, so get_x still gives the design
                    // point of the previous one. It is passed on with the step, time and threshold
                    // that belong to it, before the new point is built.
                    builder->setCompletedResult(previousStep, previousTime, previousThreshold,
                                                search.get_x());
                    builder->setOutCrossingResults(output, results.get());
                    startPoint = builder->buildInitialPoint(step);
                    numLinSearch = builder->getNumEvaluations();
                }
                report("\n", "===== Initial Point Analysis =====\n",
                       "analysis step.................", step, "\n",
                       "Number of Line Search.........", numLinSearch);
            }
            report("\n", "\n");
            // The number of steps and the start point must be in place before the search runs.
            evaluator.set_nsteps(step);
            search.set_x(startPoint);
            iresult = search.findDesignPoint();
            report("check--1\n");
            // A failed search does not stop the run. The point is stored with its negative result
            // and a zero hfunc, and the next level goes on.
            if (iresult < 0) {
                report("Warning!! FORMAnalysis::analyze() - failed while finding the", "\n",
                       " design point for limit-state function number ", k, ".", "\n");
                hfunc.Zero();
            } else {
                computeHfunc();
            }
            for (int m = 0; m < numRV; ++m)
                TELsMatrix(m, l) = hfunc(m);
            report("check--2\n", "check--3\n");
            // The store has to be filled before the point is printed and written, as both take it
            // from there by its number. Writing at once keeps the finished points on file if a
            // later level fails.
            storeResults(j, iresult, k, threshold);
            report("check--4\n");
            results->printSinglePoint(output, j);
            report("check--5\n");
            results->writeBinaryPoint(j);
        }
        writeTELs(k, TELsMatrix, thresholds);
    }
    // The coefficients belong to this object and change with each function, so the evaluator must
    // not keep the pointer after the loop.
    evaluator.setPerformFuncCoeffs(nullptr);
}

// Recovers the unit-impulse response of the linear system from the design point. The gradient of
// the response follows from the design point, the Jacobian turns it into a gradient in the pulse
// amplitudes, and a triangular system then removes the shape of the pulses. Needs step, time and
// threshold of the current level and a search that has just succeeded.
void RandomVibrationAnalysis::computeHfunc() {
    FindDesignPointAlgorithm& search = *components.search;
    const RandomProcess& process = *theRandomProcess;
    const Vector& u = search.get_u();
    const double b = u.Norm();
    const int N = step;
    const int active = process.getNumberOfActivePulses(time);
    // The system below is square with one row per pulse and one column per step, so exactly N
    // pulses must have started by this time.
    if (active != N)
        fatalError("\n", "Fatal\n", "nactive_Pulse!=AnalysisStep\n", "nactive_Pulse ", active,
                   "AnalysisStep ", N);
    // The norm is divided by twice below; the negated test also refuses a NaN.
    if (!(b > 0.0))
        fatalError("RandomVibrationAnalysis::computeHfunc - the design point lies at the origin\n");
    // For a linear response the design point is threshold * gradient / |gradient|^2, which inverts
    // to this form. With u = (3, 4) and a threshold of 10 the factor is 0.4 and the gradient (1.2,
    // 1.6); its product with u is 3.6 + 6.4 = 10 again.
    const Vector scaled = (threshold / b / b) * u;
    const Matrix J = search.getJacobian_x_u();
    if (J.noRows() != numRV || J.noCols() != numRV)
        fatalError("RandomVibrationAnalysis::computeHfunc - the search gives no Jacobian of ",
                   numRV, " random variables\n");
    Vector d(N);
    for (int i = 0; i < N; ++i) {
        // Pulses come in time order but vectors in variable order, so each entry goes through the
        // variable number, which counts from 1. Only the diagonal of J is used: each variable is
        // taken to depend on its own u alone.
        const int r = process.getPulseRV(i) - 1;
        d(i) = scaled(r) / delta / J(r, r);
    }
    // The excitation at step b + 1 of a unit pulse a + 1: zero before the pulse.
    Matrix P(N, N);
    // Rows are pulses and columns are steps. Entries left of the diagonal stay unused, which makes
    // the matrix upper triangular.
    for (int a = 0; a < N; ++a)
        for (int m = a; m < N; ++m)
            P(a, m) = process.getPulseResponse((m + 1) * delta, (a + 1) * delta_Pulse);
    Vector y(N);
    // Back substitution from the last row up. With N = 2, y(1) = d(1) / P(1,1) and then y(0) =
    // (d(0) - P(0,1) * y(1)) / P(0,0), so a zero on the diagonal leaves no solution.
    for (int k = N - 1; k >= 0; --k) {
        double sum = d(k);
        for (int m = k + 1; m < N; ++m)
            sum -= P(k, m) * y(m);
        if (P(k, k) == 0.0)
            fatalError("RandomVibrationAnalysis::computeHfunc - pulse ", k,
                       " gives no excitation at its own step\n");
        y(k) = sum / P(k, k);
    }
    // Entry m of y belongs to the excitation at step m + 1, which acts N - 1 - m steps before the
    // end, so reversing gives the response by elapsed steps. With N = 3, hfunc begins y(2), y(1),
    // y(0); entries past N stay zero.
    hfunc.Zero();
    for (int k = 0; k < N && k < numRV; ++k)
        hfunc(k) = y(N - 1 - k);
}

// Copies the outcome of the search into the members and then into slot j of the store. Also called
// after a failed search, and takes hfunc, time and step from the members, so these must already
// belong to this point. The level argument is the threshold itself, not the fragility factor.
void RandomVibrationAnalysis::storeResults(int j, int result, int k, double level) {
    FindDesignPointAlgorithm& search = *components.search;
    xDesPoint = search.get_x();
    uDesPoint = search.get_u();
    alpha = search.get_alpha();
    numAna = search.getNumberOfEvaluations();
    numAnaIncSens = search.getNumberOfSensAna();
    // If one vector has the wrong size, all three become zero vectors, so beta is 0 and pf 0.5;
    // the result code tells such a point from a real one.
    if (xDesPoint.Size() != numRV || uDesPoint.Size() != numRV || alpha.Size() != numRV) {
        xDesPoint = Vector(numRV);
        uDesPoint = Vector(numRV);
        alpha = Vector(numRV);
    }
    // With alpha = (0.6, 0.8) and u = (3, 4) beta is 5. The failure probability is the normal tail
    // beyond beta, about 0.023 for a beta of 2.
    beta = alpha.dot(uDesPoint);
    pf = RandomVariable::standardNormalCDF(-beta);
    OutCrossingResults& store = *results;
    store.setLsf(j, k);
    store.setnumAna(j, numAna);
    store.setnumLinSearch(j, numLinSearch);
    store.setnumAnaIncSens(j, numAnaIncSens);
    store.setDesPoints(j, xDesPoint);
    store.setuDesPoints(j, uDesPoint);
    store.setDesAlpha(j, alpha);
    store.setHfunc(j, hfunc);
    store.setThresholdVal(j, level);
    store.setbeta(j, beta);
    store.setpf(j, pf);
    store.setnu(j, nu);
    store.setTime(j, time);
    store.setnumSteps(j, step);
    store.setCheck1Conv(j, search.get_check1_conv());
    store.setCheck2Conv(j, search.get_check2_conv());
    store.setCheck1Init(j, search.get_check1_init());
    store.setCheck2Init(j, search.get_check2_init());
    store.setiresult(j, result);
}

// Reads the store back from its file, checks every point before using one, then loads the points
// one by one into the members and, if asked, computes their first passage. No search is run.
void RandomVibrationAnalysis::RdDesignPoints() {
    const Settings& s = settings;
    banner("#####            Read Design Point & Analyze          #####\n");
    OutCrossingResults& store = *results;
    if (store.readBinaryFile() < 0)
        fatalError("RandomVibrationAnalysis::RdDesignPoints - the design points cannot be read\n");
    // A different number of random variables is fatal because the vectors and the TELs rows are
    // sized by it. Other counts of functions or levels only give a warning, and those of the file
    // are used from then on.
    if (store.getNumRV() != numRV)
        fatalError("!!!!!Fatal!!!!!\n", "Inconsistent numbers for randomvariables \n",
                   "RandomVibrationAnalysis::RdDesignPoints(void)\n", "pnrv ", store.getNumRV(),
                   "numRV ", numRV, "\n");
    int lsfs = numLsf, levels = s.numFragility;
    if (store.getNumLsf() != numLsf || store.getNumFragility() != s.numFragility ||
        store.getNumPoints() != numDesPoints) {
        report("!!!!!Warning!!!!!\n", "Inconsistent numbers for theOutCrossingResults \n",
               "passednumLsf ", store.getNumLsf(), "numLsf ", numLsf, "\n", "passednumFrag ",
               store.getNumFragility(), "numFragility ", s.numFragility, "\n", "passednumPoints ",
               store.getNumPoints(), "numDesPoints ", numDesPoints, "\n");
        lsfs = store.getNumLsf();
        levels = store.getNumFragility();
    }
    // A point that a search found lies at a step of the random excitation; one of a run that
    // stopped before it keeps the reset time, from which no first passage can be followed.
    const double lastTime = theRandomProcess->getNumTotalPulse() > 0
                                ? theRandomProcess->getPulseTime(NumTotalPulse) + delta_Pulse
                                : 0.0;
    for (int i = 1; i <= store.getNumPoints(); ++i) {
        const double t = store.getTime(i);
        // Points with a negative result are let through, since they are never followed. The small
        // relative margin accepts a time that differs from the end by round-off only.
        if (store.getiresult(i) >= 0 &&
            !(t > 0 && t <= lastTime + 1e-9 * std::fabs(lastTime) && store.getnumSteps(i) > 0))
            fatalError("RandomVibrationAnalysis::RdDesignPoints - point ", i,
                       " of the design-point file ", store.getBinaryFileName(), " has the time ", t,
                       " and the step ", store.getnumSteps(i),
                       ", outside the random excitation from 0 to ", lastTime,
                       ": the file is not that of a finished analysis of this model\n");
    }
    // The constructor sized the matrices by the settings, so they are rebuilt when the file has
    // another number of functions or levels; the rows stay the time points of this run.
    if (s.firstpassage && static_cast<int>(FirstPassageMatrix.size()) != lsfs)
        FirstPassageMatrix.assign(static_cast<std::size_t>(lsfs), Matrix(NumTimePoints, levels));
    else if (s.firstpassage)
        for (Matrix& matrix : FirstPassageMatrix)
            if (matrix.noCols() != levels)
                matrix = Matrix(NumTimePoints, levels);
    Matrix TELsMatrix(numRV, levels);
    Vector thresholds(levels);
    // Advances through the points in the same order in which designPointAnalysis numbered them,
    // function by function and level by level.
    int i = 0;
    for (int j = 1; j <= lsfs; ++j) {
        for (int k = 0; k < levels; ++k) {
            ++i;
            thresholds(k) = store.getThresholdVal(i);
            step = store.getnumSteps(i);
            time = store.getTime(i);
            xDesPoint = store.getDesPoints(i);
            uDesPoint = store.getuDesPoints(i);
            alpha = store.getDesAlpha(i);
            hfunc = store.getHfunc(i);
            numAna = store.getnumAna(i);
            numAnaIncSens = store.getnumAnaIncSens(i);
            beta = store.getbeta(i);
            pf = store.getpf(i);
            iresult = store.getiresult(i);
            for (int m = 0; m < numRV; ++m)
                TELsMatrix(m, k) = hfunc(m);
            nu = 0.0;
            // Works on the members loaded just above, so it has to come after them.
            if (s.firstpassage)
                storeFirstPassage(j, k, iresult);
        }
        writeTELs(j, TELsMatrix, thresholds);
    }
}

// Fills one column of the matrix of a function. The function number counts from 1 and the level
// from 0. The design vectors, beta, pf, time and step are taken from the members.
void RandomVibrationAnalysis::storeFirstPassage(int lsf, int level, int result) {
    Matrix& matrix = FirstPassageMatrix[static_cast<std::size_t>(lsf - 1)];
    if (result < 0) {
        for (int r = 0; r < NumTimePoints; ++r)
            matrix(r, level) = 0.0;
        return;
    }
    // Checked only here, so a missing analyzer matters only once a point with a usable design
    // point turns up.
    if (!components.firstPassageAnalyzer)
        fatalError("Need FirstPassageAnalyzer before a RANDOMVIBRATION can be created\n");
    const Vector v = components.firstPassageAnalyzer->componentFisrtPassage(
        uDesPoint, xDesPoint, alpha, hfunc, beta, pf, time, step, *theTimePoints, lsf, level,
        output);
    // Bounded by both sizes: surplus values are ignored, and rows beyond the end of v are left as
    // they were.
    for (int r = 0; r < NumTimePoints && r < v.Size(); ++r)
        matrix(r, level) = v(r);
}

// Writes one table per function, with a column for each threshold and a row for each entry of
// hfunc. Row m stands for m steps after the impulse, hence the time m * delta.
void RandomVibrationAnalysis::writeTELs(int lsf, const Matrix& TELsMatrix,
                                        const Vector& thresholds) {
    const std::string rule51(51, '#');
    TELs << "\n"
         << rule51 << "\n"
         << "#####     TELS for Lsf" << lsf << "\n"
         << rule51 << "\n"
         << "\n\n\n\n"
         << " step"
         << "      Time" << std::right << std::scientific;
    // The width applies to the next value only and is set again each time, while the scientific
    // format and the precision stay in force.
    for (int l = 0; l < thresholds.Size(); ++l)
        TELs << std::setw(15) << std::setprecision(5) << thresholds(l);
    TELs << "\n";
    for (int m = 0; m < numRV; ++m) {
        TELs << std::setw(5) << m << std::setw(10) << std::setprecision(2) << m * delta;
        for (int l = 0; l < TELsMatrix.noCols(); ++l)
            TELs << std::setw(15) << std::setprecision(5) << TELsMatrix(m, l);
        TELs << "\n";
    }
    TELs.flush();
}

} // namespace velmora
