#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/ModelAtPoint.h"
#include "reliability/analysis/ReliabilityAnalysis.h"

#include <fstream>
#include <memory>
#include <string>

namespace velmora {

class Domain;
class FunctionEvaluator;
class GradientEvaluator;
class MeritFunctionCheck;
class ProbabilityTransformation;
class ReliabilityConvergenceCheck;
class ReliabilityDomain;
class RootFinding;

/// Tabulates the active limit-state function over a grid along one or two random-variable
/// axes, or along the polyline through given points: its value at every grid point, or the
/// signed distance along a direction from every grid point to the limit-state surface.
/// Optionally writes what a design-point search would see at every point evaluated.
class GFunVisualizationAnalysis final : public ReliabilityAnalysis {
public:
    GFunVisualizationAnalysis(ReliabilityDomain& reliabilityDomain, Domain& structuralDomain,
                              std::shared_ptr<FunctionEvaluator> evaluator,
                              std::shared_ptr<ProbabilityTransformation> transformation,
                              std::string outputFileName, std::string convFileName, int convResults,
                              int space, int funSurf, int axes, int dirType);

    /// 0 after the table is written; -1 when a grid point cannot be transformed.
    int analyze() override;

    int setDirection(int rvDir);
    int setDirection(Vector direction);
    /// rv1, from1, to1, numPts1 and optionally rv2, from2, to2, numPts2.
    int setAxes(const Vector& axesInfo);
    /// One column per point.
    int setAxes(Matrix points);
    int setNumPoints(int numPoints);
    int setGradientEvaluator(std::shared_ptr<GradientEvaluator> evaluator);
    int setMeritFunctionCheck(std::shared_ptr<MeritFunctionCheck> check);
    int setReliabilityConvergenceCheck(std::shared_ptr<ReliabilityConvergenceCheck> check);
    int setRootFindingAlgorithm(std::shared_ptr<RootFinding> algorithm);

private:
    /// The point of the grid; empty when the base point could not be transformed.
    Vector gridPoint(int i, int j);
    /// g at x after applying x to the model, as the design-point search does; NaN on failure.
    double evaluateAt(const Vector& x);
    /// The value written for the point; `transformFailed` set when the table must stop.
    double functionValue(const Vector& point, int j);
    double surfaceDistance(const Vector& point);
    double convergenceRow(double g, int j);

    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    ModelAtPoint model;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    std::shared_ptr<MeritFunctionCheck> theMeritFunctionCheck;
    std::shared_ptr<ReliabilityConvergenceCheck> theReliabilityConvergenceCheck;
    std::shared_ptr<RootFinding> theRootFindingAlgorithm;
    std::string outputFileName, convFileName;
    int convResults, space, funSurf, axes, dirType;
    int rvDir = 0;
    Vector dirVector;
    int rv1 = 0, numPts1 = 0, rv2 = 0, numPts2 = 0;
    double from1 = 0.0, step1 = 0.0, from2 = 0.0, step2 = 0.0;
    Matrix points;
    int numPts = 0;
    int n;
    double scaleValue = 1.0;
    std::ofstream convergenceStream;
    bool transformFailed = false;
};

} // namespace velmora
