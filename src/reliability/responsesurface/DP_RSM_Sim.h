#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/analysis/ReliabilityAnalysis.h"
#include "reliability/responsesurface/ExperimentalPointRule.h"
#include "reliability/responsesurface/PrincipalDirections.h"
#include "reliability/responsesurface/PrincipalGeometry.h"
#include "reliability/responsesurface/RespSurfaceSimulation.h"
#include "reliability/responsesurface/SurfaceDesign.h"

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Domain;
class FunctionEvaluator;
class GradientEvaluator;
class ProbabilityTransformation;
class RandomNumberGenerator;
class ReliabilityDomain;

/// What the response-surface commands hand to the analysis.
struct ResponseSurfaceSettings : DesignPointInputs {
    std::string experimentalPointRule = "Uniform";
    std::string surfaceDesign = "UnivariateDecomposition";
    std::string simulation = "ImportanceSampling";
    double targetCOV = 0.1;
    int numberOfSimulations = 1000000;
};

/// The failure probability of the active limit-state function around a known design point: G is
/// evaluated on the design-point direction and the principal directions of largest curvature
/// (and on the planes they span), a decomposition surface is fitted through the values, and
/// importance sampling runs on the surface instead of the model.
class DP_RSM_Sim : public ReliabilityAnalysis {
public:
    using ScriptRunner = std::function<int(const std::string& script)>;

    /// Ends the command without a design point, or for a rule, surface or simulation it does not
    /// know.
    DP_RSM_Sim(ReliabilityDomain& reliabilityDomain, Domain& domain,
               std::shared_ptr<FunctionEvaluator> evaluator,
               std::shared_ptr<ProbabilityTransformation> transformation,
               std::shared_ptr<GradientEvaluator> gradientEvaluator,
               std::shared_ptr<RandomNumberGenerator> generator, ScriptRunner runScript,
               ResponseSurfaceSettings settings);
    ~DP_RSM_Sim() override;

    /// 0 once the simulation has run; -1 when the principal directions cannot be found.
    int analyze() override;

    void setGridInfo(const std::optional<Vector>& gridInfo);
    /// The first (which 1) or second (which 2) axis of a plane numbered from 1; -1 otherwise.
    int getAxisOfPlane(int which, int plane) const;
    /// The replacement for the failed node (i0 + di, j0 + dj) of the plane at that position.
    double correctValueOnGrid(int plane, int i0, int j0, int di, int dj, int e1, int e2,
                              int type) const;
    double correctValueG2OnGrid(int plane, int i0, int j0, int di, int dj, int e1, int e2,
                                int type) const;

    /// The plane at a position, for inspection after `analyze`.
    GridPlane& plane(int position) { return *planes[static_cast<std::size_t>(position)]; }
    PrincipalAxis& axis(int index) { return *axes[static_cast<std::size_t>(index)]; }
    double getFailureProbability() const { return simulation->getFailureProbability(); }
    double getCOV() const { return simulation->getCOV(); }

protected:
    /// The time-variant form, which also carries G2; `shiftFraction` is littleDt / the impulse
    /// interval.
    DP_RSM_Sim(ReliabilityDomain& reliabilityDomain, Domain& domain,
               std::shared_ptr<FunctionEvaluator> evaluator,
               std::shared_ptr<ProbabilityTransformation> transformation,
               std::shared_ptr<GradientEvaluator> gradientEvaluator,
               std::shared_ptr<RandomNumberGenerator> generator, ScriptRunner runScript,
               ResponseSurfaceSettings settings, double shiftFraction);

private:
    void construct();
    /// G (and G2) at every experimental point of every axis.
    void evaluateAxes(std::ofstream& axisFile);
    void evaluateAxis(int i, std::ofstream& axisFile);
    /// G (and G2) on every grid node of every plane, failed nodes corrected.
    void evaluateGrids();
    /// G (and G2) on every grid node of plane `ii`: from its axes where a node lies on one, else
    /// from a run, or the marker where the run fails.
    void evaluatePlane(GridPlane& plane, std::size_t ii, std::ofstream& gridFile);
    /// Every node of plane `ii` with the values saved for it, on `visual` and the console.
    void writePlane(GridPlane& plane, std::size_t ii, std::ofstream& visual, const char* heading,
                    bool withSecond) const;
    /// The marked nodes of plane `ii`, quadrant by quadrant, in layers of growing distance from
    /// the origin, so that inward neighbours are corrected first.
    void correctPlane(GridPlane& plane, std::size_t ii, std::ofstream& gridFile);
    double correct(const Matrix& values, int plane, int i0, int j0, int di, int dj, int e1, int e2,
                   int type) const;

    std::unique_ptr<ExperimentalPointRule1D> prototypeRule;
    ScriptRunner runScript;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    std::shared_ptr<FunctionEvaluator> theEvaluator;
    std::shared_ptr<ProbabilityTransformation> theTransformation;
    ReliabilityDomain& theReliabilityDomain;
    ModelAtPoint model;
    std::vector<std::unique_ptr<PrincipalAxis>> axes;
    std::vector<std::unique_ptr<GridPlane>> planes;
    std::unique_ptr<SurfaceDesign> surface;
    std::unique_ptr<RespSurfaceSimulation> simulation;
    ResponseSurfaceSettings settings;
    Vector designPoint;
    Vector uStar;
    Matrix rotation;
    int ndir;
    std::shared_ptr<RandomNumberGenerator> generator;
    bool withG2;
    double shiftFraction = 0.05;
};

/// The time-variant twin: G2 beside G on every axis and grid node, and a simulation that counts
/// the samples safe for G and failed for G2.
class DP_RSM_Sim_TimeVariant final : public DP_RSM_Sim {
public:
    DP_RSM_Sim_TimeVariant(ReliabilityDomain& reliabilityDomain, Domain& domain,
                           std::shared_ptr<FunctionEvaluator> evaluator,
                           std::shared_ptr<ProbabilityTransformation> transformation,
                           std::shared_ptr<GradientEvaluator> gradientEvaluator,
                           std::shared_ptr<RandomNumberGenerator> generator, ScriptRunner runScript,
                           ResponseSurfaceSettings settings, double littleDt,
                           double impulseInterval);

private:
    double ImpulseInterval, littleDt;
};

/// The name of one of the analyses' per-plane files: the output name cut at its first dot, the
/// insertion and the number, then the part after that dot up to the next one, "out" if none.
std::string planeFileName(const std::string& outputFileName, const std::string& insertion,
                          int number);

} // namespace velmora
