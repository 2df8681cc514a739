/*
 * Walks a grid of points in the space of the random variables and writes one number per point,
 * with one text row per outer step. analyze() drives the loop: gridPoint() builds the point, then
 * functionValue() evaluates the limit-state function there or surfaceDistance() searches from it
 * for the surface. Both go through evaluateAt(), which leaves the model at the evaluated point,
 * and convergenceRow() relies on that state. The setters must have supplied the axes or points and
 * the helper objects of the chosen mode before analyze() runs. A failed evaluation is written as
 * -1 and the table goes on.
 */
#include "reliability/sampling/GFunVisualizationAnalysis.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "reliability/Components.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/designpoint/GradientEvaluator.h"
#include "reliability/designpoint/MeritFunctionCheck.h"
#include "reliability/designpoint/ReliabilityConvergenceCheck.h"
#include "reliability/designpoint/RootFinding.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

// A value in %20.14e takes at most 22 characters, so the buffer holds it with its trailing blanks;
// snprintf would cut a longer text instead of overrunning.
std::string formatted(const char* format, double a) {
    char text[64];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

std::string formatted(const char* format, double a, double b) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

void reportNoXToU() {
    report("SearchWithStepSizeAndStepDirection::doTheActualSearch() - ", "\n",
           " could not transform from x to u.", "\n");
}

} // namespace

// The model is built from the members because the evaluator and transformation parameters are
// already moved from. Both members must therefore stay declared before it in the class.
GFunVisualizationAnalysis::GFunVisualizationAnalysis(
    ReliabilityDomain& reliabilityDomain, Domain& structuralDomain,
    std::shared_ptr<FunctionEvaluator> evaluator,
    std::shared_ptr<ProbabilityTransformation> transformation, std::string outputFileName,
    std::string convFileName, int convResults, int space, int funSurf, int axes, int dirType)
    : theReliabilityDomain(reliabilityDomain), theFunctionEvaluator(std::move(evaluator)),
      theProbabilityTransformation(std::move(transformation)),
      model(reliabilityDomain, structuralDomain, theFunctionEvaluator,
            theProbabilityTransformation),
      outputFileName(std::move(outputFileName)), convFileName(std::move(convFileName)),
      convResults(convResults), space(space), funSurf(funSurf), axes(axes), dirType(dirType),
      n(reliabilityDomain.getNumberOfRandomVariables()) {
    // The parameter of the same name was moved from above, so the name has to be read through
    // this. The stream stays open for the object's life, and a repeated analyze() adds its rows
    // after the earlier ones.
    if (convResults == 1)
        convergenceStream.open(this->convFileName);
}

// The number counts from 1 and is used when dirType is 1; any other dirType takes the vector of
// the overload below.
int GFunVisualizationAnalysis::setDirection(int value) {
    rvDir = value;
    return 0;
}

int GFunVisualizationAnalysis::setDirection(Vector direction) {
    dirVector = std::move(direction);
    return 0;
}

// For example, {2, 0, 10, 5} varies the second random variable over 5 points from 0 to 10: the
// step is 10 / 4 = 2.5 and the points are 0, 2.5, 5, 7.5 and 10, both ends included.
int GFunVisualizationAnalysis::setAxes(const Vector& axesInfo) {
    // An axis of one point has no step: its only point is the axis start.
    const auto step = [](double from, double to, int count) {
        return count > 1 ? (to - from) / (count - 1) : 0.0;
    };
    // With fewer than four entries the first axis keeps its previous setting; its initial count of
    // 0 gives a table without rows.
    if (axesInfo.Size() >= 4) {
        rv1 = static_cast<int>(axesInfo(0));
        from1 = axesInfo(1);
        numPts1 = static_cast<int>(axesInfo(3));
        step1 = step(from1, axesInfo(2), numPts1);
    }
    if (axesInfo.Size() >= 8) {
        rv2 = static_cast<int>(axesInfo(4));
        from2 = axesInfo(5);
        numPts2 = static_cast<int>(axesInfo(7));
        step2 = step(from2, axesInfo(6), numPts2);
    }
    return 0;
}

int GFunVisualizationAnalysis::setAxes(Matrix value) {
    points = std::move(value);
    return 0;
}

// The count applies to each segment between two neighbouring columns of the points, both ends
// included.
int GFunVisualizationAnalysis::setNumPoints(int value) {
    numPts = value;
    return 0;
}

int GFunVisualizationAnalysis::setGradientEvaluator(std::shared_ptr<GradientEvaluator> value) {
    theGradientEvaluator = std::move(value);
    return 0;
}

int GFunVisualizationAnalysis::setMeritFunctionCheck(std::shared_ptr<MeritFunctionCheck> value) {
    theMeritFunctionCheck = std::move(value);
    return 0;
}

int GFunVisualizationAnalysis::setReliabilityConvergenceCheck(
    std::shared_ptr<ReliabilityConvergenceCheck> value) {
    theReliabilityConvergenceCheck = std::move(value);
    return 0;
}

int GFunVisualizationAnalysis::setRootFindingAlgorithm(std::shared_ptr<RootFinding> value) {
    theRootFindingAlgorithm = std::move(value);
    return 0;
}

// Both indices count from 1. With axes equal to 3, i selects the segment from column i - 1 to
// column i and j the position along it: with 5 points per segment, j = 2 lies at fraction 0.25. An
// inner corner is the last point of one row and also the first of the next.
Vector GFunVisualizationAnalysis::gridPoint(int i, int j) {
    if (axes == 3) {
        Vector point(n);
        // A segment of one point is its start.
        const double fraction = numPts > 1 ? double(j - 1) / (numPts - 1) : 0.0;
        for (int k = 0; k < n && k < points.noRows(); ++k)
            point(k) = points(k, i - 1) + (points(k, i) - points(k, i - 1)) * fraction;
        return point;
    }
    Vector point(n);
    // The variables that no axis moves keep their base value, which is the start value in the
    // original space or else the image of the current x in standard normal space. The axis limits
    // are thus read in the space chosen.
    if (space == 1) {
        for (int k = 0; k < n; ++k)
            point(k) = theReliabilityDomain.getRandomVariablePtrFromIndex(k)->getStartValue();
    } else if (theProbabilityTransformation->transform_x_to_u(point) < 0) {
        reportNoXToU();
        return Vector();
    }
    // A variable number outside 1 to the size of the point moves nothing, so the write cannot
    // leave the vector.
    if (rv1 >= 1 && rv1 <= point.Size())
        point(rv1 - 1) = from1 + (i - 1) * step1;
    if (axes == 2 && rv2 >= 1 && rv2 <= point.Size())
        point(rv2 - 1) = from2 + (j - 1) * step2;
    return point;
}

// NaN stands for a failed run or for no active limit-state function. Callers must test for it
// before using the value.
double GFunVisualizationAnalysis::evaluateAt(const Vector& x) {
    model.putValues(x);
    if (!model.run()) {
        report("GFunVisualizationAnalysis::analyze() - ",
               " could not run analysis to evaluate limit-state function. ", "\n");
        return NAN;
    }
    if (model.activeFunction() == nullptr)
        return NAN;
    return model.value();
}

double GFunVisualizationAnalysis::functionValue(const Vector& point, int j) {
    Vector x = point;
    // The size is tested first, so the empty point of a failed gridPoint() is not passed to the
    // transformation.
    if (space == 2 &&
        (point.Size() != n || theProbabilityTransformation->transform_u_to_x(point, x) < 0)) {
        report("GFunVisualizationAnalysis::analyze() - ", "\n",
               " could not transform from u to x and compute Jacobian.", "\n");
        // This flag, not the returned -1, tells analyze() to stop, since -1 is also written for a
        // failed evaluation.
        transformFailed = true;
        return -1.0;
    }
    const double g = evaluateAt(x);
    if (std::isnan(g))
        return -1.0;
    if (convResults == 1)
        return convergenceRow(g, j);
    return g;
}

double GFunVisualizationAnalysis::convergenceRow(double g, int j) {
    ReliabilityConvergenceCheck& check = *theReliabilityConvergenceCheck;
    // A line of zeros, as wide as a data line with its three values and the criteria, marks the
    // start of each grid row in the convergence file.
    if (j == 1) {
        convergenceStream << formatted("%20.14e  %20.14e  ", 0.0, 0.0)
                          << formatted("%20.14e  ", 0.0);
        for (int k = 0; k < check.getNumberOfCriteria(); ++k)
            convergenceStream << formatted("%20.14e  ", 0.0);
        convergenceStream << "\n";
    }
    // The value 1.0 means that no scale has been set, so the first limit-state value becomes the
    // scale of the convergence check and is kept for the later rows and runs.
    if (scaleValue == 1.0) {
        scaleValue = g;
        check.setScaleValue(g);
    }
    Vector u(n);
    Matrix jacobian(n, n);
    // No x is passed here: the transformation works from the values that evaluateAt() has just
    // applied, so this must follow the evaluation.
    if (theProbabilityTransformation->transform_x_to_u(u) < 0 ||
        theProbabilityTransformation->getJacobian_x_to_u(jacobian) < 0) {
        reportNoXToU();
        return -1.0;
    }
    convergenceStream << formatted("%20.14e  %20.14e  ", g, u.Norm());
    if (theGradientEvaluator->computeGradient(g) < 0) {
        report("SearchWithStepSizeAndStepDirection::doTheActualSearch() - ", "\n",
               " could not compute gradients of the limit-state function. ", "\n");
        return -1.0;
    }
    Vector gradient(n);
    // The chain rule carries the gradient from the original space to standard normal space; the
    // factor 0.0 discards the vector's previous contents.
    gradient.addMatrixTransposeVector(0.0, jacobian, theGradientEvaluator->getGradient(), 1.0);
    // The merit parameters are set at the first point of a row and held along it, so that the
    // merit values of one row can be compared.
    if (j == 1)
        theMeritFunctionCheck->updateMeritParameters(u, g, gradient, 0);
    convergenceStream << formatted("%20.14e  ",
                                   theMeritFunctionCheck->getMeritFunctionValue(u, g, gradient));
    // The outcome of the check is not used; the call comes first because the criteria written next
    // are taken from it.
    check.check(u, g, gradient);
    for (int k = 1; k <= check.getNumberOfCriteria(); ++k)
        convergenceStream << formatted("%20.14e  ", check.getCriteriaValue(k));
    convergenceStream << "\n";
    return g;
}

double GFunVisualizationAnalysis::surfaceDistance(const Vector& point) {
    Vector direction = dirVector;
    if (dirType == 1) {
        direction = Vector(n);
        if (rvDir >= 1 && rvDir <= n)
            direction(rvDir - 1) = 1.0;
    } else if (direction.Size() != n) {
        report("ERROR: There is something wrong with the size of the direction", "\n",
               " vector of the visualization analysis object.", "\n");
    }
    Vector x = point;
    if (space == 2 &&
        (point.Size() != n || theProbabilityTransformation->transform_u_to_x(point, x) < 0)) {
        report("GFunVisualizationAnalysis::analyze() - ", "\n",
               " could not transform from u to x and compute Jacobian.", "\n");
        return -1.0;
    }
    const double g = evaluateAt(x);
    if (std::isnan(g))
        return -1.0;
    const Vector surface =
        theRootFindingAlgorithm->findLimitStateSurface(space, g, direction, point);
    // A search that found no surface point counts as a failed evaluation.
    if (surface.Size() != point.Size() || direction.Size() != point.Size())
        return -1.0;
    double distance = 0.0;
    for (int k = 0; k < point.Size(); ++k)
        distance += (surface(k) - point(k)) * (surface(k) - point(k));
    distance = std::sqrt(distance);
    // The first nonzero component gives the sign. From point (0, 0) along (0, 1) to a surface
    // point (0, -2), -2 / 1 is negative and the result is -2. A direction of zeros gives the
    // distance without a sign.
    for (int k = 0; k < direction.Size(); ++k) {
        if (direction(k) != 0.0)
            // On the surface itself the distance is 0 whatever its sign.
            return (surface(k) - point(k)) / direction(k) < 0.0 ? -distance : distance;
    }
    return distance;
}

int GFunVisualizationAnalysis::analyze() {
    report("Visualization Analysis is running ... ", "\n");
    std::ofstream output(outputFileName);
    int outer = numPts1, inner = axes == 2 ? numPts2 : 1;
    if (axes == 3) {
        // Points in 4 columns bound 3 segments, hence 3 rows of numPts values.
        outer = points.noCols() - 1;
        inner = numPts;
    }
    transformFailed = false;
    int counter = 0;
    for (int i = 1; i <= outer; ++i) {
        for (int j = 1; j <= inner; ++j) {
            ++counter;
            report(counter, " ");
            const Vector point = gridPoint(i, j);
            const double value = funSurf == 2 ? surfaceDistance(point) : functionValue(point, j);
            if (transformFailed) {
                convergenceStream.flush();
                return -1;
            }
            // The table uses the stream's default of six significant digits, fewer than the
            // convergence file holds.
            output << value << " ";
        }
        output << "\n";
    }
    output.close();
    // The rows can be read while the analysis is kept.
    convergenceStream.flush();
    report("\n", "GFunVisualizationAnalysis completed.", "\n");
    return 0;
}

} // namespace velmora
