/*
 * Estimates a failure probability from lines parallel to the design-point direction in standard
 * normal space. For each sample analyze projects a random point onto the plane orthogonal to that
 * direction, firstZero looks for the distance at which the limit-state function changes sign along
 * the line, and contribution turns it into a probability for the running mean. In the out-crossing
 * mode secondZero does the same for the function littleDt later, starting from points already
 * saved. Shared members carry the state: searchActive ends work on a line, transformFailed ends
 * the run, and runFailed and secondValue describe the latest evaluation.
 */
#include "reliability/sampling/OrthogonalPlaneSamplingAnalysis.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/random/RandomNumberGenerator.h"
#include "reliability/Components.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomVariable.h"
#include "reliability/Realisation.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/SampleSpread.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace velmora {

// The count is also the next free index. Once the table is full further points are dropped without
// a message, and the search goes on with those it has.
void ZeroFindingAlgorithm::saveXG1(double x, double g) {
    if (count1 >= tableSize)
        return;
    x1[static_cast<std::size_t>(count1)] = x;
    g1[static_cast<std::size_t>(count1)] = g;
    ++count1;
}

void ZeroFindingAlgorithm::saveXG2(double x, double g) {
    if (count2 >= tableSize)
        return;
    x2[static_cast<std::size_t>(count2)] = x;
    g2[static_cast<std::size_t>(count2)] = g;
    ++count2;
}

// Valid indices run from 0 to count2 - 1; the -999.0 for others looks like an ordinary coordinate,
// so callers must bound their loop by the count.
double ZeroFindingAlgorithm::getX2(int i) const {
    if (i < 0 || i >= count2) {
        report("wrong in ZeroFindingAlgorithm::getX2.  i>=ii_2 ", "\n");
        return -999.0;
    }
    return x2[static_cast<std::size_t>(i)];
}

double ZeroFindingAlgorithm::getG2(int i) const {
    if (i < 0 || i >= count2) {
        report("wrong in ZeroFindingAlgorithm::getG2.  i>=ii_2 ", "\n");
        return -999.0;
    }
    return g2[static_cast<std::size_t>(i)];
}

// Narrows a bracket whose lower end a is on the safe side and whose upper end b is on the failing
// side, by secant steps with bisection as the fallback. Returns 0 with a zero point or when the
// owner has stopped the search, and -1 when no zero was settled. An inactive search at entry
// leaves the old zero point in place, so callers have to look at the search state as well.
int SafeGuardedZeroFindingAlgorithm::findZeroPoint(double start) {
    if (!owner.isSearchActive())
        return 0;
    const double* xs = which == 2 ? x2.data() : x1.data();
    const double* gs = which == 2 ? g2.data() : g1.data();
    const int* count = which == 2 ? &count2 : &count1;
    // Both scale with the tolerance: a varTol of 0.01 gives a delta of 1e-5, the slack allowed at
    // the bracket ends, and an epsilon of 1e-8, below which two points count as the same.
    const double delta = varTol / 1000.0, epsilon = delta / 1000.0;
    if (Fa < -funcTol)
        return fail(-1, "error in SafeGuardedZeroFindingAlgorithm::findZeroPoint. Fa<0", "\n");

    double x;
    if (evaluationFlag) {
        bracketFlag = true;
        // The straight line through both ends gives the first guess: a = 3, Fa = 2, b = 5 and Fb =
        // -1 lead to x = 5 - 2/3 * 1, about 4.33.
        x = b - (b - a) * Fb / (Fb - Fa);
        if (x < a - delta || x > b + delta)
            x = (a + b) / 2.0;
    } else {
        bracketFlag = false;
        x = (a + b) / 2.0;
    }
    const double squared = funcTol * funcTol;
    // Keeps the side of x across which the sign changes: 1 when x is the zero, -1 after
    // `wrongBound` when the sign cannot be told, 0 to go on. A failed run lowers the upper bound.
    const auto narrow = [&](double x, double Fx, const char* wrongBound) {
        if (!evaluationFlag) {
            // The -1.0 gives the upper end a failing sign but no real magnitude. Clearing
            // bracketFlag keeps the loop from using that end as the base of a secant.
            b = x;
            Fb = -1.0;
            bracketFlag = false;
            return 0;
        }
        if (std::fabs(Fx) < funcTol) {
            zeroPoint = x;
            report("Return: x_new is:", x, " Fx_new is: ", Fx, "\n");
            return 1;
        }
        // Comparing the product with the squared tolerance leaves a band where the sign is not
        // trusted. With funcTol 0.01, Fa = 0.005 and Fx = 0.015 give 7.5e-5, below 1e-4, and the
        // search ends with -1.
        if (Fx * Fa > squared) {
            a = x;
            Fa = Fx;
        } else if (Fx * Fa < -squared) {
            b = x;
            Fb = Fx;
            bracketFlag = true;
        } else {
            return fail(-1, wrongBound, "\n");
        }
        return 0;
    };
    // The first function starts at 2 because firstZero has already evaluated at least two points
    // to find its bracket; the second starts from saved points. With maxIterNum 10 the first
    // search can evaluate 8 more points and the second 10.
    iterationNumber = which == 1 ? 2 : 0;
    double Fx = functionValue(x);
    ++iterationNumber;
    if (const int result = narrow(x, Fx, "wrong bound!"); result != 0)
        return result;
    if (maxIterNum > tableSize)
        tooManyIterations.report(
            "warning: SafeGuardedZeroFindingAlgorithm::findZeroPoint may couse member ",
            " error since maxIterNum:", maxIterNum, " exceed the limit 100...", "\n");

    double previous = x;
    while (owner.isSearchActive() && iterationNumber < maxIterNum && b - a > varTol) {
        ++iterationNumber;
        // The secant starts from the end whose value is closer to zero. The lower end is the
        // default, since the upper one may stand for a failed run without a value.
        double xBase = a, FBase = Fa;
        if (bracketFlag && std::fabs(Fa) > std::fabs(Fb) + funcTol) {
            xBase = b;
            FBase = Fb;
        }
        // The second point of the secant is the saved one nearest to the base. Points within
        // epsilon are passed over, as the base itself is usually in the table and would give a
        // division by zero.
        int nearest = -1;
        double distance = 0.0;
        for (int i = 0; i < *count; ++i) {
            const double d = std::fabs(xs[i] - xBase);
            if (d > epsilon && (nearest < 0 || d < distance)) {
                nearest = i;
                distance = d;
            }
        }
        if (nearest >= 0 && std::fabs(FBase - gs[nearest]) > 1e-10)
            x = xBase - (xBase - xs[nearest]) * FBase / (FBase - gs[nearest]);
        else
            x = (a + b) / 2.0;
        // A secant may leave the bracket or land on a point already tried. From x = 4 with value
        // 0.5 and x = 3.5 with value 0.7 it gives 5.25; in a bracket from 4 to 5 the midpoint 4.5
        // is taken instead, which still halves the interval.
        if (x > b + delta || x < a - delta || std::fabs(x - a) < epsilon ||
            std::fabs(x - b) < epsilon || std::fabs(x - previous) < epsilon)
            x = (a + b) / 2.0;
        previous = x;
        Fx = functionValue(x);
        if (const int result = narrow(x, Fx, "bound wrong"); result != 0)
            return result;
        char text[160];
        if (evaluationFlag)
            std::snprintf(text, sizeof text,
                          "a: %f, b: %f, Fa: %f, Fb: %f,x_new: %9.4f, Fx_new: %14.7f \n", a, b, Fa,
                          Fb, x, Fx);
        else
            std::snprintf(text, sizeof text,
                          "diverge-- a: %f, b: %f, Fa: %f, Fb: %f,x_new: %9.4f, Fx_new: %14.7f \n",
                          a, x, Fa, -1.0, x, Fx);
        std::fputs(text, stdout);
    }
    (void)start;
    // A bracket that became narrow enough on the last evaluation is a result.
    if (iterationNumber == maxIterNum && b - a > varTol && owner.isSearchActive())
        return -1;
    // The last evaluated point serves as the zero, within varTol when the bracket has become
    // narrow enough.
    zeroPoint = x;
    return 0;
}

// The model is built from the members and not from the parameters of the same kind, which have
// been moved from by then. Both pointers must therefore stay declared ahead of it.
OrthogonalPlaneSamplingAnalysis::OrthogonalPlaneSamplingAnalysis(
    ReliabilityDomain& reliabilityDomain, Domain& structuralDomain,
    std::shared_ptr<ProbabilityTransformation> transformation,
    std::shared_ptr<FunctionEvaluator> evaluator, std::shared_ptr<RandomNumberGenerator> generator,
    int numOfSimulations, int maxIter, double targetCOV, int printFlag, std::string fileName,
    Vector designPoint, int mode, double funcTol, double varTol, double littleDt)
    : theReliabilityDomain(reliabilityDomain),
      theProbabilityTransformation(std::move(transformation)),
      theFunctionEvaluator(std::move(evaluator)),
      model(reliabilityDomain, structuralDomain, theFunctionEvaluator,
            theProbabilityTransformation),
      theRandomNumberGenerator(std::move(generator)), maxIter(maxIter), targetCOV(targetCOV),
      printFlag(printFlag), fileName(std::move(fileName)), designPoint(std::move(designPoint)),
      mode(mode), funcTol(funcTol), varTol(varTol), littleDt(littleDt) {
    this->numOfSimulations = numOfSimulations;
}

// Expects the safe end in a and the failing end in b. One finder serves both functions, so every
// setting is loaded again; the evaluation flag has to be raised because an earlier failed run may
// have cleared it. The choice of function stays in force after the return.
int OrthogonalPlaneSamplingAnalysis::searchBracket(double a, double Fa, double b, double Fb,
                                                   int which) {
    zeroFinder.setA(a);
    zeroFinder.setFa(Fa);
    zeroFinder.setB(b);
    zeroFinder.setFb(Fb);
    zeroFinder.setMaxIterNum(maxIter);
    zeroFinder.setFunctionTolerance(funcTol);
    zeroFinder.setVariableTolerance(varTol);
    zeroFinder.setWhich(which);
    zeroFinder.setEvaluationFlag(1);
    return zeroFinder.findZeroPoint((a + b) / 2.0);
}

// Runs the model at u and returns the limit-state value, leaving the later value in secondValue. A
// failed run or a NaN returns -1.0, so it counts as failing, with runFailed set to tell it from a
// real -1.0. A failed transformation also sets transformFailed, on which analyze gives up.
double OrthogonalPlaneSamplingAnalysis::evaluateAt(const Vector& u) {
    const int n = u.Size();
    Vector x(n);
    if (theProbabilityTransformation->transform_u_to_x(u, x) < 0) {
        report("OrthogonalSamplingAnalysis::analyze() - could not ", "\n", " transform u to x. ",
               "\n");
        transformFailed = true;
        runFailed = true;
        secondValue = -1.0;
        zeroFinder.setEvaluationFlag(0);
        return -1.0;
    }
    model.putValues(x);
    // Counts attempted runs, the failed ones included; a point that could not be transformed is
    // not counted.
    ++evaluations;
    // Failure is assumed before the run and withdrawn at the end, so each early return leaves the
    // members in the failed state.
    runFailed = true;
    secondValue = -1.0;
    if (!model.run()) {
        if (firstFailure.empty())
            firstFailure = describeRealisation(x);
        zeroFinder.setEvaluationFlag(0);
        return -1.0;
    }
    // A completed run counts here even if its value turns out to be NaN: it shows that the model
    // itself can be analysed.
    ++analysedPoints;
    const double g = model.value();
    const double g2 =
        mode == outCrossing ? theFunctionEvaluator->evaluateExpressionAfter(littleDt) : g;
    if (std::isnan(g) || std::isnan(g2)) {
        zeroFinder.setEvaluationFlag(0);
        return -1.0;
    }
    zeroFinder.setEvaluationFlag(1);
    runFailed = false;
    secondValue = g2;
    return g;
}

// Evaluates the point at distance t along the design-point direction from the sample's foot in the
// plane, and saves it for later secants. A stopped search returns 0.0 without running the model,
// so that value says nothing about the line.
double OrthogonalPlaneSamplingAnalysis::evaluateOnLine(double t) {
    if (!searchActive)
        return 0.0;
    Vector u = uPrime;
    // The step has length t because uStar has norm beta. With uPrime at the origin, t = beta gives
    // the design point itself.
    for (int i = 0; i < u.Size(); ++i)
        u(i) += t / beta * uStar(i);
    const double g = evaluateAt(u);
    // A point whose analysis failed has no value for a secant to pass through.
    if (transformFailed || runFailed)
        return -1.0;
    zeroFinder.saveXG1(t, g);
    if (mode != outCrossing)
        return g;
    const double g2 = secondValue;
    zeroFinder.saveXG2(t, g2);
    // The first function has failed here while the later one has not, so the line holds no
    // out-crossing and the rest of its search is dropped.
    if (g <= 0.0 && g2 >= 0.0)
        searchActive = false;
    return zeroFinder.getWhich() == 2 ? g2 : g;
}

// The outputs are written after all checks have passed, so false leaves them as they were. The
// order of the five numbers has to match writeRestart.
bool OrthogonalPlaneSamplingAnalysis::readRestart(double& E, double& c, int& k0, int& seed,
                                                  long long& numberOfEvaluations) const {
    std::ifstream file("_restart.tmp");
    if (!file)
        return false;
    std::vector<double> values;
    for (double value; file >> value;)
        values.push_back(value);
    // Numbers are read as doubles, so the counts and the seed must be shown to be whole and within
    // an int before the casts. A NaN fails the first comparison.
    auto whole = [&](std::size_t i, double lowest) {
        return values[i] == std::floor(values[i]) && values[i] >= lowest && values[i] <= INT_MAX;
    };
    // The Monte Carlo response analysis keeps two integers under the same name; a count, a seed
    // or a number of evaluations beyond an int is no restart of this analysis either.
    if (!file.eof() || values.size() != 5 || !whole(2, 1) || !whole(3, INT_MIN) || !whole(4, 0)) {
        report("WARNING: _restart.tmp does not hold a restart of this analysis; starting afresh",
               "\n");
        return false;
    }
    E = values[0];
    c = values[1];
    k0 = static_cast<int>(values[2]);
    seed = static_cast<int>(values[3]);
    numberOfEvaluations = static_cast<long long>(values[4]);
    return true;
}

namespace {

std::string describe(const Vector& u) {
    std::ostringstream text;
    for (int i = 0; i < u.Size(); ++i)
        text << (i > 0 ? " " : "") << u(i);
    return text.str();
}

} // namespace

void OrthogonalPlaneSamplingAnalysis::reportNeedSavePoint() const {
    // The second mode frames the report of a line that fails at the design-point distance.
    const char* frame =
        mode == outCrossing
            ? "==================================================================== \n"
            : "";
    needSavePoint.report(frame,
                         "something wrong with orthogonalPlaneSamplingAnalysis. need save point ",
                         "\n", frame);
}

// Replaces the file as a whole. Seventeen digits let the probability and the c.o.v. come back as
// the same doubles, from which analyze rebuilds the spread.
void OrthogonalPlaneSamplingAnalysis::writeRestart(long long samples, int seed) const {
    std::ofstream restart("_restart.tmp", std::ios::trunc);
    restart.precision(17);
    restart << failureProbability << "\n"
            << cov << "\n"
            << samples << "\n"
            << seed << "\n"
            << evaluations << "\n";
}

// Returns the distance at which the first function crosses zero, found by bracketing it around
// beta. Minus infinity means a line that fails throughout. The value has no meaning once
// searchActive or transformFailed says the line or the run is over, so callers check these first.
double OrthogonalPlaneSamplingAnalysis::firstZero(std::ostream& errorPoints) {
    const double D = funcTol;
    double tStar = beta;
    const double w = evaluateOnLine(beta);
    if (transformFailed)
        return tStar;
    bool bracket = false;
    double a = 0.0, Fa = 0.0, b = 0.0, Fb = 0.0;
    if (std::fabs(w) <= D) {
        tStar = beta;
    } else if (w > D) {
        a = beta;
        Fa = w;
        // A line safe at beta is searched 2 further: for beta = 3 up to 5, beyond which the normal
        // tail is about 3e-7, so it counts as 0. In the out-crossing mode 10.0 stands for a
        // crossing too far out to matter.
        const double o = evaluateOnLine(beta + 2.0);
        if (o > 0.0) {
            // The first function does not fail within beta + 2; the second may.
            if (mode == outCrossing && secondValue < 0.0)
                tStar = 10.0;
            else
                searchActive = false;
        } else {
            // A failed run at this point also arrives here, as its -1.0 serves as a failing upper
            // end.
            b = beta + 2.0;
            Fb = o;
            bracket = true;
        }
    } else {
        b = beta;
        Fb = w;
        // The line fails at beta, so a safe end is needed lower down. The first candidate is where
        // the line meets the sphere of radius beta: beta = 3 and a foot 1.8 from the origin give a
        // = sqrt(9 - 3.24) = 2.4.
        const double inPlane = uPrime.Norm();
        if (inPlane < beta) {
            a = std::sqrt(beta * beta - inPlane * inPlane);
            zeroFinder.setEvaluationFlag(1);
            const double m = evaluateOnLine(a);
            if (runFailed) {
                reportNeedSavePoint();
                errorPoints << "a:" << a << ",F(a): diverge. uPrime:" << describe(uPrime) << "\n";
                lineSearchFailed();
            } else if (std::fabs(m) < D) {
                tStar = a;
            } else if (m < -D) {
                // The line fails at a as well, as a line next to a design point that lies a
                // little inside the failure domain does; its foot in the plane may be safe.
                const double foot = mode == outCrossing ? -1.0 : evaluateOnLine(0.0);
                if (transformFailed)
                    return tStar;
                // The foot is asked about outside the out-crossing mode alone, where a run that
                // fails there does not count as safe.
                const bool footSafe = mode != outCrossing && !runFailed && foot > -D;
                if (footSafe && foot < D) {
                    tStar = 0.0;
                } else if (footSafe) {
                    // The failing point at a becomes the upper end and the foot the lower one, so
                    // the zero is now sought between 0 and a.
                    b = a;
                    Fb = m;
                    a = 0.0;
                    Fa = foot;
                    bracket = true;
                } else {
                    reportNeedSavePoint();
                    errorPoints << "a:" << a << ",F(a)" << m << ". uPrime:" << describe(uPrime)
                                << "\n";
                    lineSearchFailed();
                }
            } else {
                Fa = m;
                bracket = true;
            }
        } else {
            // The foot is at least beta from the origin, so the line does not cut through the
            // sphere. The foot, its point nearest to the origin, is tried as the safe end.
            a = 0.0;
            const double m = evaluateOnLine(0.0);
            if (runFailed) {
                lineSearchFailed();
            } else if (mode == outCrossing && m < 0.0) {
                searchActive = false;
            } else if (m < -D) {
                // The line fails at its foot: the surface crosses it below 0, where it
                // contributes more than a half. Searched as far below as the safe side is
                // searched above; a line failing throughout counts whole.
                b = 0.0;
                // The foot becomes the failing upper end. With beta = 3 the search reaches down to
                // -5; if that point fails too, or its run does, the line contributes 1.
                Fb = m;
                a = -(beta + 2.0);
                const double o = evaluateOnLine(a);
                if (transformFailed)
                    return tStar;
                if (runFailed || o <= 0.0)
                    return -std::numeric_limits<double>::infinity();
                Fa = o;
                bracket = true;
            } else if (m < 0.0) {
                tStar = 0.0;
            } else {
                Fa = m;
                bracket = true;
            }
        }
    }
    // Several branches have settled the distance or dropped the line by now; a search is needed
    // where a safe and a failing end were both found.
    if (transformFailed || !searchActive || !bracket)
        return tStar;
    const int found = searchBracket(a, Fa, b, Fb, 1);
    if (transformFailed)
        return tStar;
    if (found < 0) {
        std::fputs("diverge!\n", stdout);
        if (mode == outCrossing)
            errorPoints << "zero1 diverge!. uPrime:" << describe(uPrime) << "\n";
        lineSearchFailed();
        return tStar;
    }
    tStar = zeroFinder.getZeroPoint();
    std::printf("zeroPoint is %f\n", tStar);
    std::printf("iteration is %d\n", zeroFinder.getIterationNumber());
    return tStar;
}

// Turns the distance into the normal probability beyond it: 2 gives about 0.0228, minus infinity
// gives 1 and a stopped search 0. The out-crossing mode takes the part between the two crossings:
// distances 2.5 and 2.3 give 0.0107 - 0.0062, about 0.0045.
double OrthogonalPlaneSamplingAnalysis::contribution(double tStar, std::ostream& errorPoints) {
    const double q = !searchActive       ? 0.0
                     : std::isinf(tStar) ? 1.0
                                         : RandomVariable::standardNormalCDF(-tStar);
    if (mode != outCrossing)
        return q;
    // The difference between the second function's contribution and the first's.
    double tStar2 = 0.0;
    if (!searchActive || !secondZero(tStar, tStar2, errorPoints, describe(uPrime)))
        return 0.0;
    const double difference = RandomVariable::standardNormalCDF(-tStar2) - q;
    // A probability cannot be negative, so such a line is noted in the error file and counts as 0.
    if (difference < 0.0) {
        errorPoints << "something wrong, qk<0.. uPrime:" << describe(uPrime) << "\n";
        return 0.0;
    }
    return difference;
}

void OrthogonalPlaneSamplingAnalysis::reportSample(long long k, int seed, std::FILE* result) const {
    if (printFlag == 1)
        report("\n=====probability:", ReliabilityReport::format("%.14g", failureProbability),
               "    COV:", ReliabilityReport::format("%.14g", cov), "======\n", "\n");
    else if (printFlag == 2)
        report("\n=====Pf: ", ReliabilityReport::format("%.14g", failureProbability),
               ",       cov:", ReliabilityReport::format("%.14g", cov), ",       k:", k,
               ",     seed:", seed, ",    numOfGFunEvaluations: ", evaluations, "======\n", "\n");
    if (printFlag == 1 || printFlag == 2) {
        std::fprintf(result, "%12.6e     %12.6e  \n ", failureProbability, cov);
        std::fflush(result);
    }
    // Written after each sample, so a run cut short loses no more than the sample in progress.
    if (printFlag == 2)
        writeRestart(k, seed);
}

// Prepares the direction and any restored estimates, then samples lines until the maximum or the
// target c.o.v. is reached. Returns 0 on completion, and -1 on a bad setup, a failed draw or
// transformation, or when every analysis failed.
int OrthogonalPlaneSamplingAnalysis::analyze() {
    report("OrthogonalPlaneSamplingAnalysis is running ... ", "\n");
    ReliabilityDomain& domain = theReliabilityDomain;
    if (domain.getLimitStateFunctionPtr(domain.getTagOfActiveLimitStateFunction()) == nullptr)
        return fail(-1, "OrthogonalPlaneSamplingAnalysis::analyze() - no active limit-state ",
                    "function", "\n");
    // The second function is the limit state a little later, which only a run through time
    // can tell.
    if (mode == outCrossing && !(theFunctionEvaluator->runsThroughTime() && littleDt > 0.0))
        return fail(-1, "OrthogonalPlaneSamplingAnalysis::analyze() - the out-crossing mode needs ",
                    "a function evaluator that runs the model through time (functionEvaluator ",
                    "Analyzer over a transient analysis) and a positive -littleDt", "\n");
    const int n = domain.getNumberOfRandomVariables();

    std::FILE* result = std::fopen(fileName.c_str(), "a");
    if (!result)
        return fail(-1, "OrthogonalPlaneSamplingAnalysis::analyze() - could not open ", fileName,
                    "\n");
    // Closes the result file on each of the returns below.
    struct Closer {
        std::FILE* file;
        ~Closer() { std::fclose(file); }
    } closeResult{result};
    if (printFlag == 1 || printFlag == 2)
        std::fputs("Failure Probability,c.o.v.\n", result);

    SampleSpread spread;
    int seed = 1;
    // The number of the next sample, which passes an int's range after a maximum of INT_MAX.
    long long k = 1;
    // Stands for a c.o.v. not yet measured; it stays while the mean is 0, where the quotient is
    // undefined.
    cov = 999.0;
    failureProbability = 0.0;
    evaluations = 0;
    analysedPoints = failedLines = 0;
    firstFailure.clear();
    if (printFlag == 2) {
        double E, c;
        int k0, restartSeed;
        long long restartEvaluations;
        if (readRestart(E, c, k0, restartSeed, restartEvaluations)) {
            // The c.o.v. is sqrt(squares / (k0 (k0 - 1))) / E.
            spread = SampleSpread::restored(k0, E, (E * c) * (E * c) * k0 * (k0 - 1.0));
            // The long long literal keeps the sum from overflowing when k0 is the largest int.
            k = k0 + 1LL;
            seed = restartSeed;
            evaluations = restartEvaluations;
            failureProbability = E;
            cov = c;
        }
    }
    std::ofstream errorPoints("error_points.out", std::ios::trunc);
    errorPoints << "x:,F(x)\n";
    std::ofstream("SecondSurface_" + fileName, std::ios::trunc);

    // u* of the start point handed over.
    if (designPoint.Size() != n)
        return fail(-1, "designpoint does not exist!", "\n");
    // The transformation receives just the result vector, so the point is handed over through the
    // current values of the variables.
    for (int i = 0; i < n; ++i)
        domain.getRandomVariablePtrFromIndex(i)->setCurrentValue(designPoint(i));
    uStar = Vector(n);
    if (theProbabilityTransformation->transform_x_to_u(uStar) < 0)
        return fail(-1, "OrthogonalSamplingAnalysis::analyze() - could not ", "\n",
                    " transform x to u. ", "\n");
    beta = uStar.Norm();
    // Without a direction every line would be undefined.
    if (beta == 0.0)
        return fail(-1, "OrthogonalPlaneSamplingAnalysis::analyze() - the design point is the ",
                    "origin of the standard normal space; run FORM first, or give a start point ",
                    "whose image in the standard normal space is not the origin", "\n");
    const Vector s = uStar / beta;
    uPrime = Vector(n);

    // A variance needs two samples, and the loop below does not stop before two are done.
    if (numOfSimulations < 2) {
        report("warning: too less number of simulations, can not do simulation, adjust simulation "
               "number to 2..",
               "\n");
        numOfSimulations = 2;
    }

    // In the loop k is the sample about to be drawn, so k - 1 are complete. A restart that already
    // holds the maximum, and at least two samples, draws nothing more.
    bool first = true;
    // The c.o.v. may stop the run once enough samples measure it, at the counts where the rule
    // is looked at and raised for the error of the variance it is measured from; the maximum
    // after two.
    while (!(k > 2 && (k > numOfSimulations || (k > leastSamples && isStoppingLook(k - 1) &&
                                                spread.cautiousError(cov) <= targetCOV)))) {
        if (printFlag > 0)
            report("Sample #", k, ":", "\n");
        // Clears what the previous line left behind. Its saved points belong to another line and
        // would mislead the secants, and a stopped search would make every evaluation return 0.0.
        zeroFinder.setEvaluationFlag(1);
        searchActive = true;
        zeroFinder.setCount1(0);
        zeroFinder.setCount2(0);
        zeroFinder.setWhich(1);
        const int drawn = theRandomNumberGenerator->generateStdNormalNumbers(n, first ? seed : 0);
        first = false;
        seed = theRandomNumberGenerator->getSeed();
        if (drawn < 0)
            return fail(-1, "OrthogonalSamplingAnalysis::analyze() - could not generate", "\n",
                        " random numbers for simulation.", "\n");
        // The sample's point in the plane orthogonal to the design-point direction.
        const Vector& z = *theRandomNumberGenerator->getGeneratedNumbers();
        // Removes the component along the unit vector s. For z = (1, 2) and s = (0.6, 0.8) it is
        // 2.2, which leaves (-0.32, 0.24), orthogonal to s.
        const double along = z.dot(s);
        for (int i = 0; i < n; ++i)
            uPrime(i) = z(i) - along * s(i);

        const double tStar = firstZero(errorPoints);
        if (transformFailed)
            return -1;
        const double q = contribution(tStar, errorPoints);
        if (transformFailed)
            return -1;

        // The c.o.v. is that of the mean: contributions 0.02 and 0.04 have mean 0.03 and variance
        // 2e-4, so it is sqrt(2e-4 / 2) / 0.03, about 0.33. One sample has no variance yet.
        spread.add(q);
        failureProbability = spread.mean;
        if (k == 1)
            cov = 999.0;
        else if (failureProbability > 0.0)
            cov = std::sqrt(spread.variance() / k) / failureProbability;
        reportSample(k, seed, result);
        ++k;
    }
    // The member now holds the samples done, restored ones included, in place of the maximum asked
    // for.
    numOfSimulations = static_cast<int>(k - 1);
    // Failures that no analysis of the run stands beside tell of the model or its script, not of
    // the limit state.
    if (analysedPoints == 0 && !firstFailure.empty()) {
        reason = "the analysis failed at every point, first at x = " + firstFailure +
                 ": the run has no limit-state value";
        return fail(-1, "OrthogonalPlaneSamplingAnalysis::analyze() - ", reason, "\n");
    }
    report("Simulation Analysis completed.", "\n");
    report("numOfGFunEvaluations = ", evaluations, "     numOfSimulations = ", numOfSimulations,
           "\n");
    if (failedLines > 0)
        report("WARNING: ", failedLines, " of the ", numOfSimulations,
               " lines contributed 0 to the estimate, as the search for their crossing failed",
               "\n");
    if (printFlag == 1 || printFlag == 2) {
        std::fprintf(result, "numOfGFunEvaluations = %lld    numOfSimulations = %d  \n ",
                     evaluations, numOfSimulations);
        std::fflush(result);
    }
    if (printFlag == 2)
        writeRestart(k - 1, seed);
    return 0;
}

// Finds the zero of the later function on the same line, and returns true with tStar2 set. False
// means that the line contributes 0 or, with transformFailed set, that the run must end.
bool OrthogonalPlaneSamplingAnalysis::secondZero(double tStar1, double& tStar2,
                                                 std::ostream& errorPoints,
                                                 const std::string& point) {
    const double D = funcTol;
    bool haveSafe = false, haveFailing = false;
    double a = 0.0, Fa = 0.0, b = 0.0, Fb = 0.0;
    // The bracket comes from points the first search has paid for: the largest safe distance and
    // the smallest failing one. Values 0.8, 0.2, -0.3 and -1 at 3, 4, 5 and 6 give the bracket 4
    // to 5. A value within the tolerance is taken as the zero at once.
    for (int i = 0; i < zeroFinder.getCount2(); ++i) {
        const double t = zeroFinder.getX2(i), g2 = zeroFinder.getG2(i);
        if (std::fabs(g2) <= D) {
            tStar2 = t;
            return true;
        }
        if (g2 > D && (!haveSafe || t > a)) {
            haveSafe = true;
            a = t;
            Fa = g2;
        }
        if (g2 < -D && (!haveFailing || t < b)) {
            haveFailing = true;
            b = t;
            Fb = g2;
        }
    }
    // Without a safe point the foot is tried. If the first function is safe there and the later
    // one fails, the crossing is put at 0; if the first one fails, there is no out-crossing to
    // count.
    if (!haveSafe) {
        const double g = evaluateOnLine(0.0);
        if (transformFailed || !searchActive)
            return false;
        const double g2 = secondValue;
        if (g > 0.0 && g2 < 0.0) {
            tStar2 = 0.0;
            return true;
        }
        if (g <= 0.0) {
            searchActive = false;
            return false;
        }
        a = 0.0;
        Fa = g2;
    }
    if (!haveFailing) {
        noFailingPoint.report("=== warning: something wrong ", "\n");
        errorPoints << "something wrong, G2: b does not exit.. uPrime:" << point << "\n";
        searchActive = false;
        return false;
    }
    const int found = searchBracket(a, Fa, b, Fb, 2);
    // Set back at once, so that later evaluations return the first function's value again.
    zeroFinder.setWhich(1);
    if (transformFailed)
        return false;
    if (found < 0) {
        std::fputs("========= diverge!\n something is wrong=========", stdout);
        errorPoints << "something wrong, G2: can not find zero.. uPrime:" << point << "\n";
        lineSearchFailed();
        return false;
    }
    tStar2 = zeroFinder.getZeroPoint();
    std::printf("zeroPoint2 is %f\n", tStar2);
    std::printf("iteration2 is %d\n", zeroFinder.getIterationNumber());
    // The later function must fail at the smaller distance for anything to lie between the two
    // crossings; otherwise the line contributes 0.
    if (tStar1 <= tStar2) {
        searchActive = false;
        return false;
    }
    return true;
}

} // namespace velmora
