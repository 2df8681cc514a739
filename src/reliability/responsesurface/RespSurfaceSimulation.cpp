/*
 * Estimates a failure probability by importance sampling on a fitted surface, drawing standard
 * normal offsets around the design point. Draws are classified through the surface, weighted by
 * their distances from the origin and from the design point, and fed into a running mean and
 * spread that give the probability and its coefficient of variation. The surface must have its
 * coefficients before the run, and its argument is the offset from the design point, not the point
 * itself. The loop ends by sample count, by reached accuracy or by too many ignored samples.
 */
#include "reliability/responsesurface/RespSurfaceSimulation.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "domain/random/RandomNumberGenerator.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/SampleSpread.h"
#include "reliability/responsesurface/SurfaceDesign.h"
#include "reliability/transformation/MatrixOperations.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace velmora {

RespSurfaceSimulation::RespSurfaceSimulation(ReliabilityDomain& domain, const Vector& designPoint,
                                             std::string outputFileName, SurfaceDesign& surface,
                                             std::shared_ptr<RandomNumberGenerator> generator,
                                             double targetCOV, int numberOfSimulations,
                                             bool secondFunction, double shiftFraction,
                                             double normOfGradient)
    : normOfGradient(normOfGradient), shiftFraction(shiftFraction), secondFunction(secondFunction),
      theReliabilityDomain(domain), designPoint(designPoint),
      outputFileName(std::move(outputFileName)), surface(surface), generator(std::move(generator)),
      targetCOV(targetCOV), numberOfSimulations(numberOfSimulations) {}

int RespSurfaceSimulation::runSimulationAnalysis() {
    report("Sampling Analysis is running ... ", "\n");
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    std::ofstream output(outputFileName);
    std::ofstream ignored("ignoredPoints.out");

    // With a unit covariance the Cholesky factor and the inverse are identity matrices too, so z
    // is itself the offset from the design point.
    Matrix covariance(n, n);
    for (int i = 0; i < n; ++i)
        covariance(i, i) = 1.0;
    MatrixOperations operations(covariance);
    const char* failedPart = nullptr;
    if (operations.computeLowerCholesky() < 0)
        failedPart = " the Cholesky decomposition of the covariance matrix.";
    else if (operations.computeInverse() < 0)
        failedPart = " the inverse of the covariance matrix.";
    else if (operations.computeTrace() < 0)
        failedPart = " the trace of the covariance matrix.";
    if (failedPart)
        return fail(-1, "ImportanceSamplingAnalysis::analyze() - could not compute", "\n",
                    failedPart, "\n");
    const Matrix& L = operations.getLowerCholesky();
    const Matrix& inverse = operations.getInverse();
    const double D = operations.getTrace();

    constexpr double twoPi = 6.28318530717958;
    const double k1 = 1.0 / std::pow(twoPi, n / 2.0);
    const double k2 = 1.0 / (std::sqrt(D) * std::pow(twoPi, n / 2.0));
    const double beta = designPoint.Norm();
    // The exponential part of the weight is exp(-beta^2/2 - u*.z), with u* the design point, and
    // equals this limit at z = 0. For beta = 3 the limit is exp(-4.5), about 0.0111.
    const double weightLimit = std::exp(-beta * beta / 2.0);

    Vector v(n), g2(n);
    if (secondFunction) {
        if (normOfGradient == 0.0)
            fatalError(
                "Fatal: normOfGradient is 0 in RespSurfaceSimulation::runSimulationAnalysis()",
                "\n");
        Vector shifted(n);
        // Component 0 is moved towards 0 and each later one towards its predecessor. Design point
        // (2, 4) with a fraction of 0.1 gives 2 - 0.2 = 1.8 and 4 - 0.1 * 2 = 3.8.
        for (int k = 0; k < n; ++k)
            shifted(k) =
                designPoint(k) -
                shiftFraction * (k == 0 ? designPoint(0) : designPoint(k) - designPoint(k - 1));
        v = shifted;
        // v becomes the offset of the shifted point from the design point, in the same coordinates
        // as z; g2 gets the length normOfGradient and points from the shifted point towards the
        // origin.
        v.addVector(1.0, designPoint, -1.0);
        g2 = shifted;
        g2 *= -normOfGradient / shifted.Norm();
    }

    // The history goes out in one write at the end.
    std::ostringstream history;
    int i = 1;
    SampleSpread spread;
    bool failureSeen = false;
    // The c.o.v. stays 1 until a failure has been weighted and some spread is measured, so a
    // target below 1 cannot stop a run that has seen no failure.
    cov = 1.0;
    pf = 0.0;
    bool firstDraw = true;
    int numIgnored = 0;
    Vector x(n), Cz(n);
    // The c.o.v. may stop the run once enough samples measure it; the maximum after two.
    while ((i <= numberOfSimulations && (cov > targetCOV || i <= leastSamples)) || i <= 2) {
        if (generator->generateStdNormalNumbers(n, firstDraw ? 1 : 0) < 0) {
            // The samples finished so far are written even when the generator fails.
            output << history.str();
            return fail(-1, "ImportanceSamplingAnalysis::analyze() - could not generate", "\n",
                        " random numbers for simulation.", "\n");
        }
        firstDraw = false;
        const Vector& z = *generator->getGeneratedNumbers();
        x = designPoint;
        x.addMatrixVector(1.0, L, z, 1.0);

        // Points nearer to the origin than the design point count as safe without asking the
        // surface, since the design point is the failure point closest to the origin.
        const double G = x.Norm() < beta ? 1.0 : surface.getFunctionValue(z);
        int indicator = 0;
        // The short circuit spares the G2 evaluation when the sample has already failed for G.
        if (secondFunction)
            indicator = G > 0 && surface.getFunctionValue2(z, v, g2) <= 0 ? 1 : 0;
        else
            indicator = G <= 0 ? 1 : 0;
        if (indicator == 1)
            failureSeen = true;
        Cz.addMatrixVector(0.0, inverse, z, 1.0);
        // A sample that has not failed gets weight 0 but is still added below, because the mean
        // runs over failed and safe samples alike.
        const double w =
            indicator * k1 * std::exp(-x.dot(x) / 2.0) / (k2 * std::exp(-Cz.dot(z) / 2.0));

        if (w > weightLimit) {
            report("warning: bad point ", i,
                   " is ignored! valid for ONLY one limit state function! ", "\n");
            ignored << " point in u space:\n";
            for (int k = 0; k < n; ++k)
                ignored << x(k) << "\n";
            // Samples that are all ignored would never end the run.
            if (++numIgnored > std::max(numberOfSimulations, 2)) {
                report(
                    "warning: RespSurfaceSimulation - more samples ignored than simulations asked for; the run stops",
                    "\n");
                // Leaving here still writes the history and returns 0, with pf and cov from the
                // samples accepted so far. For 1000 simulations it takes 1001 ignored samples to
                // get here.
                break;
            }
            // i is not advanced, so the next draw reuses this sample number and the ignored one
            // enters neither the mean nor the history.
            continue;
        }
        spread.add(w);
        // The mean is 0 until the first failure, and dividing by it has to wait.
        if (spread.mean > 0.0) {
            pf = spread.mean;
            // Equal weights give a standard error of 0, which would look like perfect accuracy and
            // end the run, so a ratio that small leaves cov as it was.
            const double b = spread.standardError() / pf;
            if (failureSeen && b > 1e-14)
                cov = b;
        }
        history << "k:" << i << ",  Pf: " << pf << ", cov:" << cov << "\n";
        if (i % 10000 == 0)
            report("Sample #", i, ",  ", ",  Pf: ", pf, ", cov:", cov, "\n");
        ++i;
    }
    output << history.str();
    return 0;
}

} // namespace velmora
