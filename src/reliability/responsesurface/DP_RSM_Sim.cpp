/*
 * Estimates a failure probability by fitting a response surface around a design point in standard
 * normal space and simulating on that surface. Construction checks the settings and builds the
 * axes; analyze then sets the axis directions, spans planes between pairs of axes, runs the model
 * at the nodes and hands the filled axes and planes to the surface. Nodes whose model run failed
 * get values from their neighbours, and the axes must be complete before the planes. With withG2
 * set, a second value G2 is carried beside G through these steps.
 */
#include "reliability/responsesurface/DP_RSM_Sim.h"

#include "core/Error.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/responsesurface/PrincipalDirections.h"

#include <cmath>

namespace velmora {

namespace {

/// A value at a node whose model run failed.
constexpr double marker = -1e20;

// Compares with a bound below the marker's size instead of testing equality, so a computed value
// beyond 1e19 counts as failed too.
bool marked(double value) {
    return std::abs(value) > 1e19;
}

/// The value a failed point of an axis takes from its two computed neighbours nearer the origin.
double extrapolate(double v1, double x1, double v2, double x2, double x) {
    // With 3 at 0 and 1 at 1, the point at 2 gets 1 + (1 - 3) / (1 - 0) * (2 - 1) = -1. The
    // coordinates x1 and x2 must differ.
    return v1 + (v1 - v2) / (x1 - x2) * (x - x1);
}

} // namespace

// Turns result.out, -vis and 1 into result-vis1.out. The name splits at its first dot and the
// extension ends at a second one, so a.b.c gives a-vis1.b; without a dot the extension is out.
std::string planeFileName(const std::string& outputFileName, const std::string& insertion,
                          int number) {
    const std::size_t dot = outputFileName.find('.');
    const std::string base = outputFileName.substr(0, dot);
    std::string extension = "out";
    if (dot != std::string::npos) {
        const std::size_t next = outputFileName.find('.', dot + 1);
        extension =
            outputFileName.substr(dot + 1, next == std::string::npos ? next : next - dot - 1);
    }
    return base + insertion + std::to_string(number) + "." + extension;
}

// ndir reads this->settings because the parameter of that name has been moved from, so the class
// must declare settings before ndir. The copies of evaluator and transformation must likewise be
// initialised before model takes the originals.
DP_RSM_Sim::DP_RSM_Sim(ReliabilityDomain& reliabilityDomain, Domain& domain,
                       std::shared_ptr<FunctionEvaluator> evaluator,
                       std::shared_ptr<ProbabilityTransformation> transformation,
                       std::shared_ptr<GradientEvaluator> gradientEvaluator,
                       std::shared_ptr<RandomNumberGenerator> generator, ScriptRunner runScript,
                       ResponseSurfaceSettings settings)
    : runScript(std::move(runScript)), theGradientEvaluator(std::move(gradientEvaluator)),
      theEvaluator(evaluator), theTransformation(transformation),
      theReliabilityDomain(reliabilityDomain),
      model(reliabilityDomain, domain, std::move(evaluator), std::move(transformation)),
      settings(std::move(settings)), ndir(this->settings.ndir), generator(std::move(generator)),
      withG2(false) {
    construct();
}

DP_RSM_Sim::DP_RSM_Sim(ReliabilityDomain& reliabilityDomain, Domain& domain,
                       std::shared_ptr<FunctionEvaluator> evaluator,
                       std::shared_ptr<ProbabilityTransformation> transformation,
                       std::shared_ptr<GradientEvaluator> gradientEvaluator,
                       std::shared_ptr<RandomNumberGenerator> generator, ScriptRunner runScript,
                       ResponseSurfaceSettings settings, double shiftFraction)
    : runScript(std::move(runScript)), theGradientEvaluator(std::move(gradientEvaluator)),
      theEvaluator(evaluator), theTransformation(transformation),
      theReliabilityDomain(reliabilityDomain),
      model(reliabilityDomain, domain, std::move(evaluator), std::move(transformation)),
      settings(std::move(settings)), ndir(this->settings.ndir), generator(std::move(generator)),
      withG2(true), shiftFraction(shiftFraction) {
    construct();
}

DP_RSM_Sim::~DP_RSM_Sim() = default;

void DP_RSM_Sim::construct() {
    if (!settings.designPoint)
        fatalError("no designpt.", "\n");
    designPoint = *settings.designPoint;
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    // The design point given is in the space of the random variables.
    std::optional<Vector> u = standardNormalPoint(model, designPoint);
    if (!u)
        fatalError("DP_RSM_Sim - the design point cannot be transformed to standard normal space",
                   "\n");
    uStar = std::move(*u);
    if (settings.experimentalPointRule != "Uniform")
        fatalError("ExperimentalPointRule not implemented yet");
    // Must exist before setGridInfo runs, which passes its address to each new axis.
    prototypeRule = std::make_unique<UniformExperimentalPointRule1D>();
    // Axis 0 lies on the first plane and the reduced Hessian has n - 1 modes.
    if (ndir < 1 || ndir > n - 1)
        fatalError("DP_RSM_Sim - the number of principal directions, ", ndir,
                   ", must lie between 1 and ", n - 1, "\n");
    // One plane for each pair of the ndir + 1 axes: ndir = 3 gives 3 * 4 / 2 = 6 planes. The slots
    // stay null until analyze fills them.
    planes.resize(static_cast<std::size_t>(ndir * (ndir + 1) / 2));
    const int numAxes = ndir + 1;
    if (settings.surfaceDesign == "UnivariateDecomposition")
        surface = std::make_unique<UnivariateDecomposition>(numAxes, std::vector<PrincipalAxis*>{},
                                                            withG2);
    else if (settings.surfaceDesign == "BivariateDecomposition")
        surface = std::make_unique<BivariateDecomposition>(numAxes, std::vector<PrincipalAxis*>{},
                                                           std::vector<GridPlane*>{}, withG2);
    else if (withG2)
        fatalError("typeSurfaceDesign not implemented yet ");
    else
        fatalError("unknown typeSurfaceDesign ");
    if (settings.simulation != "ImportanceSampling")
        fatalError("unknown sampling ");
    axes.resize(static_cast<std::size_t>(numAxes));
    setGridInfo(settings.gridInfo);
}

// Reads groups of four: axis, two numbers for setGrid and the number of points. An axis of -1 in
// the first group stands for every axis, and later groups override single ones: {-1, -3, 3, 7, 0,
// 0, 2, 5} calls setGrid(7, -3, 3) on each axis, then setGrid(5, 0, 2) on axis 0. An incomplete
// last group is ignored.
void DP_RSM_Sim::setGridInfo(const std::optional<Vector>& gridInfo) {
    for (int i = 0; i <= ndir; ++i)
        axes[static_cast<std::size_t>(i)] =
            std::make_unique<PrincipalAxis>(i + 1, prototypeRule.get());
    if (!gridInfo)
        return;
    const Vector& g = *gridInfo;
    report("grid:", g, "\n");
    int start = 0;
    if (g.Size() >= 4 && std::abs(g(0) + 1) < 1e-10) {
        for (auto& axis : axes)
            axis->getExperimentalPointRule().setGrid(static_cast<int>(g(3)), g(1), g(2));
        start = 4;
    }
    for (int k = start; k + 3 < g.Size(); k += 4) {
        const int a = static_cast<int>(g(k));
        if (a < 0 || a > ndir) {
            report("warning:  DP_RSM_Sim::setGridInfo(), number of information more than number "
                   "of principalPlane.",
                   "\n");
            continue;
        }
        axes[static_cast<std::size_t>(a)]->getExperimentalPointRule().setGrid(
            static_cast<int>(g(k + 3)), g(k + 1), g(k + 2));
    }
}

// Planes count from 1 and are ordered by first axis: with ndir = 3 they are (0,1), (0,2), (0,3),
// (1,2), (1,3), (2,3). For plane 5 the loop takes off the 3 planes of axis 0, leaving plane = 2
// and k = 1, hence axes 1 and 3. plane must lie between 1 and the number of planes.
int DP_RSM_Sim::getAxisOfPlane(int which, int plane) const {
    int k = 0;
    while (ndir - k < plane) {
        plane -= ndir - k;
        ++k;
    }
    if (which == 1)
        return k;
    if (which == 2)
        return k + plane;
    return -1;
}

int DP_RSM_Sim::analyze() {
    // Emptied first, so a run that fails early leaves no results of a previous one; the
    // probability and COV are appended at the end.
    std::ofstream(settings.outputFileName).close();
    if (!settings.hessian)
        return fail(-1,
                    "DP_RSM_Sim::analyze() - the principal curvatures need the Hessian of "
                    "-saveHessian",
                    "\n");
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    if (settings.hessian->noRows() != n || settings.hessian->noCols() != n)
        return fail(-1, "DP_RSM_Sim::analyze() - the Hessian is not ", n, " by ", n, "\n");
    const std::optional<CurvatureFrame> frame =
        CurvatureFrame::at(uStar, *settings.hessian, model, *theGradientEvaluator);
    if (!frame)
        return fail(-1, "DP_RSM_Sim::analyze() - could not find the principal curvatures", "\n");
    // Copied to a member because the planes are given its address, while frame is local to this
    // call.
    rotation = frame->rotation;
    Vector alpha = uStar;
    alpha /= uStar.Norm();

    // Axis 0 is the design-point direction; the others the principal directions, largest
    // absolute curvature first.
    const std::vector<PrincipalDirection> directions = principalDirections(*frame, ndir);
    axes[0]->setCurvature(1e20);
    axes[0]->setAxisDirection(alpha);
    axes[0]->clearValuesOnAxis();
    for (int i = 1; i <= ndir; ++i) {
        PrincipalAxis& axis = *axes[static_cast<std::size_t>(i)];
        axis.setCurvature(directions[static_cast<std::size_t>(i - 1)].curvature);
        axis.setAxisDirection(directions[static_cast<std::size_t>(i - 1)].direction);
        axis.clearValuesOnAxis();
    }

    std::ofstream axisFile("axis_recorder.out");
    for (int i = 0; i <= ndir; ++i) {
        const PrincipalAxis& axis = *axes[static_cast<std::size_t>(i)];
        axisFile << "the " << i << "th curvature:" << axis.getCurvature() << "\n";
        axisFile << "the " << i << "th direction:\n";
        report("the ", i, "th curvature:", axis.getCurvature(), "\n", "the ", i, "th direction:\n");
        const Vector& d = axis.getAxisDirection();
        for (int k = 0; k < d.Size(); ++k) {
            axisFile << d(k) << "\n";
            report(d(k), "\n");
        }
    }

    // The analysis no longer needs the sensitivities; an implicit gradient that held the
    // algorithm forgets it.
    if (runScript)
        runScript("remove sensitivityAlgorithm");

    // The planes are built here and not in construct because they take the addresses of the axes
    // and the rotation, which have just been set for this run.
    for (int p = 1; p <= static_cast<int>(planes.size()); ++p)
        planes[static_cast<std::size_t>(p - 1)] = std::make_unique<GridPlane>(
            p, uStar, axes[static_cast<std::size_t>(getAxisOfPlane(1, p))].get(),
            axes[static_cast<std::size_t>(getAxisOfPlane(2, p))].get(), &rotation, &model);

    // Must come before evaluateGrids, which copies the axis values into the planes instead of
    // running the model there again.
    evaluateAxes(axisFile);

    std::vector<PrincipalAxis*> axisPointers;
    for (auto& axis : axes)
        axisPointers.push_back(axis.get());
    surface->setPrincipalAxes(axisPointers);
    // Compares the text of the type, not an address. A univariate surface gets no planes, which
    // saves the model runs off the axes.
    if (std::string_view(surface->getType()) == "BivariateDecomposition") {
        std::vector<GridPlane*> planePointers;
        for (auto& plane : planes)
            planePointers.push_back(plane.get());
        surface->setGridPlanes(planePointers);
        evaluateGrids();
    }

    surface->computeCoefficients();
    simulation = std::make_unique<RespSurfaceSimulation>(
        theReliabilityDomain, uStar, settings.outputFileName, *surface, generator,
        settings.targetCOV, settings.numberOfSimulations, withG2, shiftFraction,
        withG2 ? frame->gradientNorm : 0.0);
    if (simulation->runSimulationAnalysis() < 0)
        return -1;
    std::ofstream output(settings.outputFileName, std::ios::app);
    output << "failure prob:" << simulation->getFailureProbability() << "\n";
    output << "COV:" << simulation->getCOV() << "\n";
    return 0;
}

void DP_RSM_Sim::evaluateAxes(std::ofstream& axisFile) {
    for (int i = 0; i <= ndir; ++i) {
        axisFile << "========" << i << "th axis: =======\n";
        report("========", i, "th axis: =======\n");
        evaluateAxis(i, axisFile);
    }
}

// Fills the nodes of axis i outwards from the start of each walk, so that a failed node finds two
// finished neighbours on its inner side.
void DP_RSM_Sim::evaluateAxis(int i, std::ofstream& axisFile) {
    PrincipalAxis& axis = *axes[static_cast<std::size_t>(i)];
    ExperimentalPointRule1D& rule = axis.getExperimentalPointRule();
    // Axis 0 is the first axis of plane 1, and axis i is the second axis of plane i, at index i -
    // 1. Setting the other coordinate to 0 puts the plane's point on the axis.
    GridPlane& plane = *planes[static_cast<std::size_t>(i == 0 ? 0 : i - 1)];
    const int N = rule.getNumberOfPoints();
    // Returns false when the model run failed, leaving G2 untouched. The flag is read right after
    // getValueOnGrid, whose run it describes.
    const auto at = [&](int j, double& G, double& G2) {
        const double x = rule.getPointCoord(j);
        const double planeX = i == 0 ? x : 0.0, planeY = i == 0 ? 0.0 : x;
        G = plane.getValueOnGrid(planeX, planeY);
        if (!plane.getEvaluationFlag())
            return false;
        if (withG2)
            G2 = plane.getValueG2OnGrid(planeX, planeY, G);
        return true;
    };
    // A failed run takes the line through the two neighbours nearer the origin, `step` apart.
    const auto point = [&](int j, int step, bool nextToOrigin) {
        axisFile << "j is: " << j << " \n";
        report("j is: ", j, " \n");
        double G = 0.0, G2 = 0.0;
        if (!at(j, G, G2)) {
            // The nodes at the start of a walk must succeed, because values farther out may be
            // extrapolated from them; a failure here ends the command.
            if (nextToOrigin)
                fatalError("Fatal: the range of simulation in design point direction is inside "
                           "the failure domain, you may ",
                           i == 0 ? "decrease" : "change", " the grid bound..", "\n");
            // step is 1 when walking up and -1 when walking down, so both neighbours are already
            // done. They may themselves hold extrapolated values.
            const double x = rule.getPointCoord(j);
            const double x1 = rule.getPointCoord(j - step), x2 = rule.getPointCoord(j - 2 * step);
            G = extrapolate(axis.getValueOnAxis(j - step), x1, axis.getValueOnAxis(j - 2 * step),
                            x2, x);
            if (withG2)
                G2 = extrapolate(axis.getValueG2OnAxis(j - step), x1,
                                 axis.getValueG2OnAxis(j - 2 * step), x2, x);
            // A failed run counts as lying in the failure domain, so a non-negative extrapolation
            // is set just below zero. G2 moves by the same amount, which keeps G2 - G: 0.3 and 0.1
            // become -1e-14 and about -0.2. G2 is changed first because it needs the old G.
            if (G >= 0.0) {
                if (withG2)
                    G2 = G2 - 1e-14 - G;
                G = -1e-14;
            }
        }
        axis.setValueOnAxis(j, G);
        if (withG2) {
            axis.setValueG2OnAxis(j, G2);
            report("jth value  is: gFunValue= ", G, ",gFunValue2=", G2, "  \n");
            axisFile << "jth value  is: " << G << ",   " << G2 << " \n";
        } else {
            report("jth value  is: ", G, " \n");
            axisFile << "jth value  is: " << G << " \n";
        }
    };
    if (i == 0) {
        for (int j = 0; j < N; ++j)
            point(j, 1, j < 2);
        return;
    }
    // The other axes are walked up from zero, then down from the node below it. With 5 nodes and
    // j0 = 2 the order is 2, 3, 4, 1, 0, and nodes 2, 3 and 1 must succeed.
    const int j0 = rule.getPositionOfZero();
    for (int j = j0; j < N; ++j)
        point(j, 1, j < j0 + 2);
    for (int j = j0 - 1; j >= 0; --j)
        point(j, -1, j == j0 - 1);
}

// Finds a value for the failed node (i0 + di, j0 + dj) from its neighbours in V, which holds G or
// G2. It tries interpolation along axis 1, then along axis 2, and then extrapolation from two
// inner nodes, averaged when both axes allow it. e1 and e2 are the steps from zero to the grid's
// edge on the node's side.
double DP_RSM_Sim::correct(const Matrix& V, int ii, int i0, int j0, int di, int dj, int e1, int e2,
                           int type) const {
    if (type < 1 || type > 4)
        return 0.0;
    const GridPlane& plane = *planes[static_cast<std::size_t>(ii)];
    ExperimentalPointRule1D& rule1 = plane.getAxisPtr(1).getExperimentalPointRule();
    ExperimentalPointRule1D& rule2 = plane.getAxisPtr(2).getExperimentalPointRule();
    const int N1 = rule1.getNumberOfPoints(), N2 = rule2.getNumberOfPoints();
    // s1 and s2 step back towards zero. Type 1 has di and dj positive, type 2 only di negative,
    // type 3 both negative and type 4 only dj negative.
    const int s1 = type == 1 || type == 4 ? -1 : 1;
    const int s2 = type == 1 || type == 2 ? -1 : 1;
    const int i = i0 + di, j = j0 + dj;
    const double x = rule1.getPointCoord(i), y = rule2.getPointCoord(j);
    // A neighbour beyond the grid counts as failed.
    const auto usable = [&](int a, int b) {
        return a >= 0 && a < N1 && b >= 0 && b < N2 && !marked(V(a, b));
    };
    // Evaluates the line through nodes a and b at x, inside or outside their interval. With 4 at 0
    // and 1 at 1, x = 2 gives 4 + (1 - 4) / (1 - 0) * 2 = -2.
    const auto along1 = [&](int a, int b) {
        return V(a, j) + (V(b, j) - V(a, j)) / (rule1.getPointCoord(b) - rule1.getPointCoord(a)) *
                             (x - rule1.getPointCoord(a));
    };
    const auto along2 = [&](int a, int b) {
        return V(i, a) + (V(i, b) - V(i, a)) / (rule2.getPointCoord(b) - rule2.getPointCoord(a)) *
                             (y - rule2.getPointCoord(a));
    };
    // a1 and b1 are the next nodes towards zero and are used without a check: correctPlane goes
    // outwards, so they lie on an axis or are already filled.
    const int a1 = i + s1, a2 = i + 2 * s1, b1 = j + s2, b2 = j + 2 * s2;
    if (std::abs(di) < e1 && usable(i - s1, j))
        return along1(a1, i - s1);
    if (std::abs(dj) < e2 && usable(i, j - s2))
        return along2(b1, j - s2);
    // For di = 1 the second inner node lies across the zero line in the neighbouring quadrant, so
    // it can be off the grid or still marked.
    const bool has1 = usable(a2, j), has2 = usable(i, b2);
    if (has1 && has2)
        return 0.5 * (along1(a2, a1) + along2(b2, b1));
    if (has1)
        return along1(a2, a1);
    if (has2)
        return along2(b2, b1);
    // Reached when neither axis offers two usable nodes. No return follows, so the function relies
    // on fatalError not returning.
    fatalError("Fatal: the range of points in axis ", ii, " is too big.", "\n");
}

double DP_RSM_Sim::correctValueOnGrid(int plane, int i0, int j0, int di, int dj, int e1, int e2,
                                      int type) const {
    return correct(planes[static_cast<std::size_t>(plane)]->getGridValues(), plane, i0, j0, di, dj,
                   e1, e2, type);
}

// Applies the same scheme to G2, which evaluatePlane marks at the same nodes as G.
double DP_RSM_Sim::correctValueG2OnGrid(int plane, int i0, int j0, int di, int dj, int e1, int e2,
                                        int type) const {
    return correct(planes[static_cast<std::size_t>(plane)]->getGridValuesG2(), plane, i0, j0, di,
                   dj, e1, e2, type);
}

void DP_RSM_Sim::evaluatePlane(GridPlane& plane, std::size_t ii, std::ofstream& gridFile) {
    PrincipalAxis& axis1 = plane.getAxisPtr(1);
    PrincipalAxis& axis2 = plane.getAxisPtr(2);
    ExperimentalPointRule1D& rule1 = axis1.getExperimentalPointRule();
    ExperimentalPointRule1D& rule2 = axis2.getExperimentalPointRule();
    const int N1 = plane.getNumPointsAxis1(), N2 = plane.getNumPointsAxis2();
    for (int i = 0; i < N1; ++i)
        for (int j = 0; j < N2; ++j) {
            const double x = rule1.getPointCoord(i), y = rule2.getPointCoord(j);
            double V = 0.0, V2 = 0.0;
            // At x = 0 the node lies on axis 2 and takes its value, also where both axes cross.
            // Axis values carry no marker, because evaluateAxis has replaced failed runs by
            // extrapolation.
            if (std::abs(x) < 1e-14) {
                V = axis2.getValueOnAxis(j);
                if (withG2)
                    V2 = axis2.getValueG2OnAxis(j);
            } else if (std::abs(y) < 1e-14) {
                V = axis1.getValueOnAxis(i);
                if (withG2)
                    V2 = axis1.getValueG2OnAxis(i);
            } else {
                V = plane.getValueOnGrid(x, y);
                if (!plane.getEvaluationFlag())
                    V = V2 = marker;
                else if (withG2)
                    V2 = plane.getValueG2OnGrid(x, y, V);
            }
            plane.setSavedValueOnGrid(i, j, V);
            report("-----------------Before correction---------------\n");
            if (withG2) {
                plane.setSavedValueG2OnGrid(i, j, V2);
                gridFile << "G:  jj=" << i << ", kk=" << j << ",x=" << x << ", y=" << y
                         << ", value = " << V << "\n";
                gridFile << "G2: jj=" << i << ", kk=" << j << ",x=" << x << ", y=" << y
                         << ", value = " << V2 << "\n";
                report("G:  Plain:", ii, ": ", x, ",", y, ",", V, "\n");
                report("G2: Plain:", ii, ": ", x, ",", y, ",", V2, "\n");
            } else {
                gridFile << "jj=" << i << ", kk=" << j << ",x=" << x << ", y=" << y
                         << ", value = " << V << "\n";
                report("Plain:", ii, ": ", x, ",", y, ",", V, "\n");
            }
        }
}

// Writes x, y and G per node, with G2 appended when withSecond is set. The caller keeps the stream
// open, so the tables before and after correction share one file.
void DP_RSM_Sim::writePlane(GridPlane& plane, std::size_t ii, std::ofstream& visual,
                            const char* heading, bool withSecond) const {
    ExperimentalPointRule1D& rule1 = plane.getAxisPtr(1).getExperimentalPointRule();
    ExperimentalPointRule1D& rule2 = plane.getAxisPtr(2).getExperimentalPointRule();
    const int N1 = plane.getNumPointsAxis1(), N2 = plane.getNumPointsAxis2();
    for (int i = 0; i < N1; ++i)
        for (int j = 0; j < N2; ++j) {
            const double x = rule1.getPointCoord(i), y = rule2.getPointCoord(j);
            const double V = plane.getSavedValueOnGrid(i, j);
            visual << x << "   " << y << "   " << V;
            report(heading, "Plain:", ii, ": ", x, ",", y, ",", V);
            if (withSecond) {
                const double V2 = plane.getSavedValueG2OnGrid(i, j);
                visual << "   " << V2;
                report("  ", V2);
            }
            visual << "\n";
            report("\n");
        }
}

// Replaces the marked nodes quadrant by quadrant, outwards from the crossing of the axes. Nodes
// whose model run succeeded keep their values.
void DP_RSM_Sim::correctPlane(GridPlane& plane, std::size_t ii, std::ofstream& gridFile) {
    ExperimentalPointRule1D& rule1 = plane.getAxisPtr(1).getExperimentalPointRule();
    ExperimentalPointRule1D& rule2 = plane.getAxisPtr(2).getExperimentalPointRule();
    const int N1 = plane.getNumPointsAxis1(), N2 = plane.getNumPointsAxis2();
    const int i0 = rule1.getPositionOfZero(), j0 = rule2.getPositionOfZero();
    struct Sweep {
        int type, signI, signJ, extentI, extentJ;
    };
    // The extents count the nodes between zero and each edge: N1 = 5 and i0 = 2 give 2 on either
    // side. The order matters, as a later quadrant can use values corrected earlier across the
    // zero line.
    const Sweep sweeps[] = {{3, -1, -1, i0, j0},
                            {4, 1, -1, N1 - 1 - i0, j0},
                            {2, -1, 1, i0, N2 - 1 - j0},
                            {1, 1, 1, N1 - 1 - i0, N2 - 1 - j0}};
    for (const Sweep& sweep : sweeps) {
        report("=======================================\n");
        // An off-axis node needs a step along each axis, so a sum of 1 or less means an empty
        // quadrant.
        if (sweep.extentI + sweep.extentJ <= 1)
            continue;
        const char* g2Word = sweep.type >= 3 ? "G2 correct" : "G2  correct";
        // A layer holds the nodes with a + b = layer. Extents of 2 and 2 give (1,1), then (1,2)
        // and (2,1), then (2,2), so both inner neighbours of a node come first.
        for (int layer = 2; layer <= sweep.extentI + sweep.extentJ; ++layer)
            for (int a = 1; a <= sweep.extentI; ++a) {
                const int b = layer - a;
                if (b < 1 || b > sweep.extentJ)
                    continue;
                const int di = sweep.signI * a, dj = sweep.signJ * b;
                report("checking: [", di, ",", dj, "]\n");
                if (!marked(plane.getSavedValueOnGrid(i0 + di, j0 + dj)))
                    continue;
                const int position = static_cast<int>(ii);
                const double w = correctValueOnGrid(position, i0, j0, di, dj, sweep.extentI,
                                                    sweep.extentJ, sweep.type);
                plane.setSavedValueOnGrid(i0 + di, j0 + dj, w);
                report("correcting: [", di, ",", dj, "] to", w, "\n");
                gridFile << "correction::::: jj=" << i0 + di << ", kk=" << j0 + dj
                         << ", value = " << w << "\n";
                if (withG2) {
                    const double w2 = correctValueG2OnGrid(position, i0, j0, di, dj, sweep.extentI,
                                                           sweep.extentJ, sweep.type);
                    plane.setSavedValueG2OnGrid(i0 + di, j0 + dj, w2);
                    report(g2Word, "ing: [", di, ",", dj, "] to", w2, "\n");
                    gridFile << g2Word << "ion::::: jj=" << i0 + di << ", kk=" << j0 + dj
                             << ", value = " << w2 << "\n";
                }
            }
    }
}

void DP_RSM_Sim::evaluateGrids() {
    std::ofstream gridFile("gridValues.out");
    for (std::size_t ii = 0; ii < planes.size(); ++ii) {
        GridPlane& plane = *planes[ii];
        gridFile << "plane is ii=" << ii << "\n\n======";
        std::ofstream visual(
            planeFileName(settings.outputFileName, "-vis", static_cast<int>(ii) + 1));
        evaluatePlane(plane, ii, gridFile);
        writePlane(plane, ii, visual, "Before correction\n", withG2);
        correctPlane(plane, ii, gridFile);
        visual << "===================================\n";
        visual << "===========After correction ===========\n";
        // The second table leaves out G2 even when it was corrected; those values go to
        // gridValues.out.
        writePlane(plane, ii, visual, "After correction\n", false);
    }
}

// Switches G2 on through the base constructor, with a shift fraction such as 0.001 / 0.02 = 0.05.
// The interval must not be zero. The ratio uses the parameters because the base is built before
// the members.
DP_RSM_Sim_TimeVariant::DP_RSM_Sim_TimeVariant(
    ReliabilityDomain& reliabilityDomain, Domain& domain,
    std::shared_ptr<FunctionEvaluator> evaluator,
    std::shared_ptr<ProbabilityTransformation> transformation,
    std::shared_ptr<GradientEvaluator> gradientEvaluator,
    std::shared_ptr<RandomNumberGenerator> generator, ScriptRunner runScript,
    ResponseSurfaceSettings settings, double littleDt, double impulseInterval)
    : DP_RSM_Sim(reliabilityDomain, domain, std::move(evaluator), std::move(transformation),
                 std::move(gradientEvaluator), std::move(generator), std::move(runScript),
                 std::move(settings), littleDt / impulseInterval),
      ImpulseInterval(impulseInterval), littleDt(littleDt) {}

} // namespace velmora
