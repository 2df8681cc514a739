/*
 * Tabulates the limit-state function on planes through a design point, writing one table of G per
 * plane and, for a time-variant problem, one of G2. The constructor moves the design point to
 * standard normal space, limits the number of planes and applies the grid settings. The analysis
 * then builds a curvature frame from the saved Hessian, gives each plane its curvature and
 * direction, and evaluates the grid node by node. The planes share the values on the design-point
 * axis, which are computed with the first plane and reused by the others.
 */
#include "reliability/responsesurface/MultiDimVisPrincPlane.h"

#include "core/Error.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/responsesurface/DP_RSM_Sim.h"
#include "reliability/responsesurface/PrincipalDirections.h"

#include <cmath>
#include <fstream>

namespace velmora {

MultiDimVisPrincPlane::MultiDimVisPrincPlane(
    ReliabilityDomain& reliabilityDomain, Domain& domain,
    std::shared_ptr<FunctionEvaluator> evaluator,
    std::shared_ptr<ProbabilityTransformation> transformation,
    std::shared_ptr<GradientEvaluator> gradientEvaluator, ScriptRunner runScript, Settings given)
    : littleDt(given.littleDt), timeVariant(given.timeVariant), runScript(std::move(runScript)),
      settings(std::move(given)), theGradientEvaluator(std::move(gradientEvaluator)),
      theReliabilityDomain(reliabilityDomain),
      model(reliabilityDomain, domain, std::move(evaluator), std::move(transformation)),
      numberOfPlanes(settings.ndir), funSurf(settings.funSurf) {
    if (!settings.designPoint)
        fatalError("no designpt.", "\n");
    std::optional<Vector> u = standardNormalPoint(model, *settings.designPoint);
    if (!u)
        fatalError("MultiDimVisPrincPlane - the design point cannot be transformed to standard "
                   "normal space",
                   "\n");
    uStar = std::move(*u);
    planes.resize(largestNumberOfPlanes);
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    // With n random variables, n - 1 directions are perpendicular to the design point, and each
    // plane needs one of its own.
    if (numberOfPlanes >= n) {
        report("warning: numOfPrinPlane can not be larger than", n - 1, ", and it is reset to ",
               n - 1, "\n");
        numberOfPlanes = n - 1;
    }
    // The minimum keeps the reduction made above: 30 planes asked for with 6 variables gives 5 and
    // stays 5, while with 26 variables it gives 25 and then 20.
    if (settings.ndir > largestNumberOfPlanes) {
        report("set numPrincPlane to 20.", "\n");
        numberOfPlanes = std::min(numberOfPlanes, largestNumberOfPlanes);
    }
    if (numberOfPlanes < 1)
        fatalError("MultiDimVisPrincPlane - there must be at least one principal plane", "\n");
    // Comes last because it creates planes for the count it is given, which has to be the limited
    // one.
    setGridInfo(settings.gridInfo, numberOfPlanes);
}

// Planes are numbered from 1 but stored from position 0. The shared column is dropped because new
// planes may get a different grid on the design-point axis.
void MultiDimVisPrincPlane::createPlanes(int count) {
    columnG.reset();
    for (int p = 1; p <= count; ++p)
        planes[static_cast<std::size_t>(p - 1)] =
            std::make_unique<PrincipalPlane>(p, uStar, nullptr, nullptr, &model, 0.0);
}

// Reads groups of four numbers: axis, begin, end, number of points. Without grid information no
// planes are created here, and `analyze` creates them with their default grids. For example, 0 -1
// 1 11 2 -3 3 7 gives every plane 11 points from -1 to 1 on the design-point axis, and plane 2
// alone 7 points from -3 to 3 on its principal axis.
void MultiDimVisPrincPlane::setGridInfo(const std::optional<Vector>& gridInfo, int count) {
    if (!gridInfo)
        return;
    if (count > largestNumberOfPlanes) {
        report("warning: MultiDimVisPrincPlane, numOfPrincipalPlane limit =20, automatic reset to "
               "20",
               "\n");
        count = largestNumberOfPlanes;
    }
    createPlanes(count);
    const Vector& g = *gridInfo;
    report("grid:", g, "\n");
    int start = 0;
    // Axis 0 is recognised only in the first group. It is applied to every plane alike, which
    // keeps the design-point grid the same in all of them, as the shared column in `analyze`
    // requires.
    if (g.Size() >= 4 && std::abs(g(0)) < 1e-10) {
        for (int p = 0; p < count; ++p)
            planes[static_cast<std::size_t>(p)]->setGridAxis2(static_cast<int>(g(3)), g(1), g(2));
        start = 4;
    }
    // An incomplete group at the end is ignored. A group whose axis matches no plane, including a
    // later axis 0, is reported and skipped, and reading goes on with the next one.
    for (int k = start; k + 3 < g.Size(); k += 4) {
        const int a = static_cast<int>(g(k));
        if (a < 1 || a > count) {
            report("warning:  MultiDimVisPrincPlane::setGridInfo(), number of information more "
                   "than number of principalPlane.",
                   "\n");
            continue;
        }
        planes[static_cast<std::size_t>(a - 1)]->setGridAxis1(static_cast<int>(g(k + 3)), g(k + 1),
                                                              g(k + 2));
    }
}

int MultiDimVisPrincPlane::analyze() {
    if (funSurf == 0)
        fatalError("not implemented yet.", "\n");
    // Position 0 is empty only if no grid information has created the planes yet.
    if (!planes[0])
        createPlanes(numberOfPlanes);
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    std::ofstream debug("debug.out");
    if (!settings.hessian)
        return fail(-1,
                    "MultiDimVisPrincPlane::analyze() - the principal curvatures need the "
                    "Hessian of -saveHessian",
                    "\n");
    if (settings.hessian->noRows() != n || settings.hessian->noCols() != n)
        return fail(-1, "MultiDimVisPrincPlane::analyze() - the Hessian is not ", n, " by ", n,
                    "\n");
    const std::optional<CurvatureFrame> frame =
        CurvatureFrame::at(uStar, *settings.hessian, model, *theGradientEvaluator);
    if (!frame)
        return fail(-1,
                    "MultiDimVisPrincPlane::analyze() - could not find the principal "
                    "curvatures",
                    "\n");
    rotation = frame->rotation;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            debug << rotation(i, j) << "\n";

    // The directions come sorted by falling absolute curvature, so plane 1 gets the most curved
    // one. The list has one entry per plane because the constructor keeps the number of planes at
    // or below n - 1.
    const std::vector<PrincipalDirection> directions = principalDirections(*frame, numberOfPlanes);
    for (int p = 0; p < numberOfPlanes; ++p) {
        PrincipalPlane& plane = *planes[static_cast<std::size_t>(p)];
        plane.setCurvature(directions[static_cast<std::size_t>(p)].curvature);
        plane.setEigenVector(directions[static_cast<std::size_t>(p)].direction);
        plane.zeroValuesOnGrid();
    }

    std::ofstream axisFile("axis_recorder.out");
    for (int p = 1; p <= numberOfPlanes; ++p) {
        const PrincipalPlane& plane = *planes[static_cast<std::size_t>(p - 1)];
        axisFile << "the " << p << "th curvature:" << plane.getCurvature() << "\n";
        axisFile << "the " << p << "th direction:\n";
        report("the ", p, "th curvature:", plane.getCurvature(), "\n", "the ", p,
               "th direction:\n");
        const Vector& d = *plane.getEigenVector();
        for (int k = 0; k < d.Size(); ++k) {
            axisFile << d(k) << "\n";
            report(d(k), "\n");
        }
    }

    // Has to follow the curvature frame, the only step here that uses the gradient evaluator; the
    // tables below need function values alone. The test is needed because calling an empty
    // std::function throws.
    if (runScript)
        runScript("remove sensitivityAlgorithm");

    for (int p = 1; p <= numberOfPlanes; ++p) {
        PrincipalPlane& plane = *planes[static_cast<std::size_t>(p - 1)];
        std::ofstream tableG(planeFileName(settings.outputFileName, "", p));
        std::ofstream tableG2;
        if (timeVariant == 1)
            tableG2.open(planeFileName(settings.outputFileName, "_dt", p));
        const int N1 = plane.getNumberOfPoints1(), N2 = plane.getNumberOfPoints2();
        // Turns a node index into a coordinate with both bounds included: 11 points from -1 to 1
        // put index 5 at 0.
        const auto xAt = [&](int i) {
            return i * (plane.getUpperBound1() - plane.getLowerBound1()) / (N1 - 1) +
                   plane.getLowerBound1();
        };
        const auto yAt = [&](int j) {
            return j * (plane.getUpperBound2() - plane.getLowerBound2()) / (N2 - 1) +
                   plane.getLowerBound2();
        };
        // The design-point axis is the same line in every plane: its values are computed once.
        if (!columnG) {
            columnG = Vector(N2);
            if (timeVariant == 1)
                columnG2 = Vector(N2);
            // These nodes have x = 0, so the one with y = 0 is the design point itself, where G is
            // taken as 0 without an evaluation. G2 is not zero there by definition and is still
            // evaluated.
            for (int j = 0; j < N2; ++j) {
                const double y = yAt(j);
                (*columnG)(j) = std::abs(y) < 1e-14 ? 0.0 : plane.getValueOnGrid(0.0, y);
                if (timeVariant == 1)
                    (*columnG2)(j) = plane.getValueG2OnGrid(0.0, y, (*columnG)(j));
            }
        }
        for (int i = 0; i < N1; ++i)
            for (int j = 0; j < N2; ++j) {
                const double x = xAt(i), y = yAt(j);
                double G = 0.0, G2 = 0.0;
                // The tolerance lets a coordinate that misses zero by rounding still use the
                // shared column. A grid with no node at x = 0 never reads it, and each of its
                // nodes is evaluated.
                if (std::abs(x) < 1e-14 && j < columnG->Size()) {
                    G = (*columnG)(j);
                    if (timeVariant == 1)
                        G2 = (*columnG2)(j);
                } else {
                    G = plane.getValueOnGrid(x, y);
                    if (timeVariant == 1)
                        G2 = plane.getValueG2OnGrid(x, y, G);
                }
                // The value is kept on the plane as well as in the table, so it can be read
                // through `plane` after the analysis.
                plane.setValueOnGrid(i, j, G);
                tableG << x << "   " << y << "   " << G << "\n";
                report(x, ",", y, ",", G, "\n");
                if (timeVariant == 1) {
                    plane.setValueG2OnGrid(i, j, G2);
                    tableG2 << x << "   " << y << "   " << G2 << "\n";
                    report(x, ",", y, ",", G2, "\n");
                }
            }
    }
    // Makes the next analysis compute the column again. G2 needs no reset, since its column is
    // replaced whenever that of G is rebuilt.
    columnG.reset();
    return 0;
}

} // namespace velmora
