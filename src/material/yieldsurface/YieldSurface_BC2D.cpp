/*
 * Measures where a force lies relative to a two-dimensional yield surface, returns forces to it
 * and passes plastic steps to the evolution model. A force goes from element to local to reference
 * coordinates, where the surface has a fixed shape, and drift, gradient and crossings are worked
 * out there. `getDrift` rests on a diamond inside the surface, built by `setTransformation`, which
 * therefore has to run first. A step normally runs `update`, `setToSurface`, `modifySurface` and
 * then `commitState`, which stores the reference point and gradient that later trials start from.
 */
#include "material/yieldsurface/YieldSurface_BC2D.h"

#include "core/Error.h"
#include "domain/display/Renderer.h"

#include <cmath>

namespace velmora {

namespace {

// Limits on `findCrossing`: the number of rounds, and the size of drift that counts as on the
// surface.
constexpr int maxRounds = 1000;
constexpr double crossingTolerance = 1e-7;

Vector point3(double x, double y) {
    return Vector{x, y, 0};
}

const Vector& black() {
    static const Vector rgb{0, 0, 0};
    return rgb;
}

} // namespace

YieldSurface_BC2D::YieldSurface_BC2D(int tag, int classTag, double capX, double capY,
                                     const YS_Evolution& model)
    : YieldSurface_BC(tag, classTag, model, capX, capY) {}

void YieldSurface_BC2D::setTransformation(int xDof, int yDof, int xFact, int yFact) {
    YieldSurface_BC::setTransformation(xDof, yDof, xFact, yFact);
    // The sides below are built from the extents, so these must be set first.
    setExtent();
    if (xPos == 0 && xNeg == 0 && yPos == 0 && yNeg == 0)
        report("WARNING - YieldSurface_BC2D - surface extent not set correctly\n");
    if (xPos == 0 || xNeg == 0)
        report("Error - YieldSurface_BC2D no X extent\n");
    // Each side joins the corner on the x axis to the one on the y axis.
    const double off = offset;
    // The line y = a x + b through (x1, 0) and (0, y2). Corners at 0.9 on both axes give a = -1
    // and b = 0.9.
    const auto side = [](double x1, double y2) {
        const double a = (y2 - 0) / (0 - x1);
        return Side{a, y2};
    };
    // Ordered by quadrant, counter-clockwise from x > 0, y > 0; `getDrift` picks a side by this
    // index. The offset pulls each corner towards the origin.
    sides = {side(xPos - off, yPos - off), side(xNeg + off, yPos - off),
             side(xNeg + off, yNeg + off), side(xPos - off, yNeg + off)};
}

// Uses the trial state of the model, so the same force can give another point after
// `modifySurface`.
ForcePoint YieldSurface_BC2D::referencePoint(const Vector& force) const {
    double x = 0, y = 0;
    toLocalSystem(force, x, y, true, true);
    return evolModel->toReferenceCoord({x, y});
}

double YieldSurface_BC2D::getTrialDrift(const Vector& force) {
    return getDrift(referencePoint(force));
}

int YieldSurface_BC2D::getTrialForceLocation(const Vector& force) {
    return forceLocation(getTrialDrift(force));
}

void YieldSurface_BC2D::getTrialGradient(Matrix& G, const Vector& force) {
    const ForcePoint p = referencePoint(force);
    double gx = 0, gy = 0;
    getGradient(gx, gy, p.x, p.y);
    // Written with the signs but without the caps; `modifySurface` reads it back in the same way.
    toElementSystem(G, gx, gy, false, true);
}

// Gives zeros unless the last commit was made with the force on the surface.
void YieldSurface_BC2D::getCommitGradient(Matrix& G) {
    toElementSystem(G, gx_hist, gy_hist, false, true);
}

// The reference is to a member that the next call fills again.
const Vector& YieldSurface_BC2D::getExtent() {
    extent(0) = xPos;
    extent(1) = xNeg;
    extent(2) = yPos;
    extent(3) = yNeg;
    return extent;
}

int YieldSurface_BC2D::update(int flag) {
    return evolModel->update(flag);
}

int YieldSurface_BC2D::revertToLastCommit() {
    evolModel->revertToLastCommit();
    return 0;
}

int YieldSurface_BC2D::getState(int stateInfo) {
    return stateInfo == StateLoading ? (isLoading ? 1 : 0) : -1;
}

// Adds to two diagonal entries only. A matrix too small for the positions, or a surface without a
// transformation, is left unchanged without a report.
void YieldSurface_BC2D::addPlasticStiffness(Matrix& K) {
    if (T.size() < 2 || T[0] < 0 || T[1] < 0 || std::max(T[0], T[1]) >= K.noRows() ||
        std::max(T[0], T[1]) >= K.noCols())
        return;
    const ForcePoint kp = evolModel->getEquiPlasticStiffness();
    K(T[0], T[0]) += kp.x;
    K(T[1], T[1]) += kp.y;
}

int YieldSurface_BC2D::forceLocation(double drift) const {
    // The band that counts as on the surface is lopsided: a drift of 5e-6 is still on it, while
    // -5e-6 is inside.
    if (std::fabs(drift) < 1e-7)
        return 0;
    if (drift < 0)
        return -1;
    if (drift <= 1e-5)
        return 0;
    if (drift > 1e-5)
        return 1;
    // Reached only by a drift that is not a number, for which all the comparisons above are false.
    report("YieldSurface_BC2D::forceLocation(double drift) - this condition not possible\n", "\a");
    return -2;
}

// Gives the surface function's own value for points well inside, and near or beyond the surface
// the radial distance to it. The distance is found by walking outwards from the diamond along the
// ray through the point until the function turns positive, then refining the last step.
double YieldSurface_BC2D::getDrift(double x, double y) {
    const double ds = getSurfaceDrift(x, y);
    const double R = std::hypot(x, y);
    double x0 = 0, y0 = 0;
    // On the y axis the slope y / x does not exist, so the diamond's corner is taken directly. The
    // origin comes here too.
    if (x == 0) {
        y0 = y >= 0 ? yPos - offset : yNeg + offset;
    } else {
        int index = -1;
        if (x > 0 && y >= 0)
            index = 0;
        else if (x < 0 && y >= 0)
            index = 1;
        else if (x < 0 && y < 0)
            index = 2;
        else if (x > 0 && y <= 0)
            index = 3;
        // With x not 0, only a coordinate that is not a number matches no quadrant.
        if (index < 0) {
            report("YieldSurface_BC2D::getDrift(..) - condition not possible, x = ", x, ", y = ", y,
                   "\n");
            return ds;
        }
        const Side& side = sides[static_cast<std::size_t>(index)];
        // Where the ray of slope y / x meets the side. For a = -1, b = 0.9 and the point (1, 0.5),
        // x0 = 0.9 / 1.5 = 0.6 and y0 = 0.3.
        x0 = side.b / (y / x - side.a);
        y0 = side.a * x0 + side.b;
    }
    const double R0 = std::hypot(x0, y0);
    // The point lies inside the diamond, so no search is needed.
    if (R0 > R)
        return ds;
    if (R0 == 0) {
        // The diamond has shrunk to the origin, and the search has no direction.
        report("ERROR: YieldSurface_BC2D::getDrift(..) - R0 = 0 (yPos=", yPos, ", yNeg=", yNeg,
               "\n");
        return ds;
    }
    const double dx = x0 * increment / R0, dy = y0 * increment / R0;
    double x1 = x0, y1 = y0;
    for (int count = 1;; ++count) {
        x1 = x0 + dx;
        y1 = y0 + dy;
        if (getSurfaceDrift(x1, y1) > 0)
            break;
        // This only reports. The walk ends when it crosses the surface or passes the point.
        if (count > 100)
            report("ERROR: YieldSurface_BC2D::getDrift(..) - not converging\n", "\a");
        // Moving the start along keeps the bracket one step wide, with its inner end not outside
        // the surface.
        x0 = x1;
        y0 = y1;
        // The walk has passed the point without leaving the surface, so the point is inside.
        if (std::hypot(x1, y1) > R)
            return ds;
    }
    // `t` is the fraction of the last step. From radius 0.95 with a step of 0.1, t = 0.4 puts the
    // surface at 0.99, so a point at radius 1.2 has a drift of 0.21.
    const double t = interpolateClose(x0, y0, x1, y1);
    return R - std::hypot(x0 + t * dx, y0 + t * dy);
}

// False position on the segment from i to j: the straight line through the two end drifts gives
// the next guess, which replaces the end of the same sign so that the crossing stays enclosed.
// Drifts of -0.2 and 0.3 give t = 0.4 first.
template <class Drift>
std::optional<double> YieldSurface_BC2D::findCrossing(Drift drift, double xi, double yi, double xj,
                                                      double yj) {
    const auto at = [&](double t) { return drift(xi + t * (xj - xi), yi + t * (yj - yi)); };
    double t0 = 0, t1 = 1;
    double s0 = at(t0), s1 = at(t1);
    for (int round = 0; round < maxRounds; ++round) {
        // Equal drifts would divide by zero below.
        if (s0 == s1)
            return t1;
        const double t = t1 - (t0 - t1) * s1 / (s0 - s1);
        const double s = at(t);
        if ((s >= 0) == (s1 >= 0)) {
            t1 = t;
            s1 = s;
        } else {
            t0 = t;
            s0 = s;
        }
        if (std::fabs(s) <= crossingTolerance)
            return t;
    }
    return std::nullopt;
}

void YieldSurface_BC2D::reportOutsideStart(const char* function, double xi, double yi, double xj,
                                           double yj, double d) {
    report("ERROR - YieldSurface_BC2D::", function, "(xi, yi, xj, yj)\n", "point 1 is outside\n",
           xi, ",", yi, "  ", xj, ",", yj, " : ", d, "\n", "\a");
}

void YieldSurface_BC2D::reportInsideEnd(const char* function, double xi, double yi, double xj,
                                        double yj, double d) {
    report("ERROR - YieldSurface_BC2D::", function, "(xi, yi, xj, yj)\n", "point 2 is inside\n", xi,
           ",", yi, "  ", xj, ",", yj, " : ", d, "\n");
    evolModel->Print(theErrorStream, 0);
    report("\a");
}

// Needs a start that is not outside and an end that is not inside. If either fails, the result 0
// stands for the start point; if the search does not converge, 1 stands for the end point. The
// reports are what tell these from real crossings.
template <class Drift>
double YieldSurface_BC2D::crossing(Drift drift, const Crossing& names, double xi, double yi,
                                   double xj, double yj, double d1, double d2) {
    if (d1 > 0) {
        reportOutsideStart(names.function, xi, yi, xj, yj, d1);
        return 0;
    }
    if (d2 < 0) {
        reportInsideEnd(names.function, xi, yi, xj, yj, d2);
        return 0;
    }
    if (const auto t = findCrossing(drift, xi, yi, xj, yj))
        return *t;
    report("\nYieldSurface_BC2D::", names.title, "()-> Error: Unable to converge\n", "xi, yi: ", xi,
           ",", yi, "\t xj, yj: ", xj, ",", yj, "\n");
    if (names.reportsEndDrift)
        report("Drift Point j = ", d2, "\n");
    evolModel->Print(theErrorStream, 0);
    report("\a");
    return 1.0;
}

double YieldSurface_BC2D::interpolateClose(double xi, double yi, double xj, double yj) {
    // Works on the raw surface function, because `getDrift` itself calls this method and would
    // recurse without end.
    const auto f = [this](double x, double y) { return getSurfaceDrift(x, y); };
    return crossing(f, {"interpolateClose", "InterpolateClose", false}, xi, yi, xj, yj, f(xi, yi),
                    f(xj, yj));
}

// An end point beyond the y extent on its side moves the start to the origin, so that the search
// runs radially.
void YieldSurface_BC2D::adjustInterpolation(double& xi, double& yi, double&, double& yj) {
    const double yExt = yj > 0 ? yPos : yNeg;
    if (std::fabs(yj) > std::fabs(yExt))
        xi = yi = 0;
}

double YieldSurface_BC2D::interpolate(double xi, double yi, double xj, double yj) {
    adjustInterpolation(xi, yi, xj, yj);
    const double d1 = getDrift(xi, yi), d2 = getDrift(xj, yj);
    // An end on the wrong side by rounding alone, such as a start drift of 5e-8, counts as the
    // crossing itself instead of being reported as an error by `crossing`.
    if (d1 > 0 && std::fabs(d1) < crossingTolerance)
        return 0;
    if (d2 < 0 && std::fabs(d2) < crossingTolerance)
        return 1.0;
    const auto drift = [this](double x, double y) { return getDrift(x, y); };
    return crossing(drift, {"interpolate", "Interpolate", true}, xi, yi, xj, yj, d1, d2);
}

// Also sets `state`, which `modifySurface` returns: 1 for a point outside, -1 inside, 0 on the
// surface.
ForcePoint YieldSurface_BC2D::translationTo(ForcePoint fNew, ForcePoint fDir) {
    state = 1;
    const double d = getDrift(fNew);
    if (d < 0)
        state = -1;
    if (std::fabs(d) < 1e-12)
        state = 0;
    const ForcePoint along = fNew - fDir;
    const double length = along.length();
    // A direction of zero length translates nothing.
    if (length == 0)
        return {};
    // The second point lies five drifts away from `fNew`, to reach the other side of the surface.
    // With d = 0.02 and length 1, c is 0.1. The limit of 1 keeps a backward step from going past
    // `fDir`.
    double c = 5 * std::fabs(d) / length;
    if (c > 1.0) {
        largeDrift.report("oops - YieldSurface_BC2D::translationTo - c > 1.0 \n");
        c = 1.0;
    }
    if (d >= 0) {
        const ForcePoint p2 = fNew - along * c;
        const double t = interpolate(p2.x, p2.y, fNew.x, fNew.y);
        // The part of the segment beyond the crossing. For a segment of 0.1 and t = 0.8 the
        // surface moves by 0.02 towards `fNew`.
        return (fNew - p2) * (1 - t);
    }
    const ForcePoint p2 = fNew + along * c;
    const double t = interpolate(fNew.x, fNew.y, p2.x, p2.y);
    // Here the crossing lies beyond `fNew`, so the translation points back from the crossing to
    // it.
    return (fNew - p2) * t;
}

int YieldSurface_BC2D::commitState(const Vector& force) {
    YieldSurface_BC::commitState(force);
    status_hist = getTrialForceLocation(force);
    // A warning only: the commit goes ahead with the outside point.
    if (status_hist > 0)
        report("WARNING - YieldSurface_BC2D::commitState(..) [", getTag(), "]\n",
               "Can't commit with force outside the surface\n", "\a");
    // Both drifts are taken before the stored point is overwritten. A force inside the surface
    // still counts as loading if its drift has grown.
    const double dOld = getDrift(fx_hist, fy_hist);
    const double dNew = getTrialDrift(force);
    isLoading = status_hist >= 0 || dNew > dOld;
    evolModel->commitState();
    const ForcePoint p = referencePoint(force);
    fx_hist = p.x;
    fy_hist = p.y;
    // Takes effect in the next plastic step. With yPos = 1, a committed y of 0.9 lets the two
    // factors change separately, while 0.8 or -0.9 does not.
    evolModel->setDeformable(fy_hist / yPos > 0.85);
    gx_hist = gy_hist = 0;
    if (status_hist == 0)
        getGradient(gx_hist, gy_hist, fx_hist, fy_hist);
    return 0;
}

double YieldSurface_BC2D::setToSurface(Vector& force, int algoType, int colorFlag) {
    if (getTrialForceLocation(force) == 0)
        return 0;
    const ForcePoint p = referencePoint(force);
    const bool drawing = colorFlag != 0 && viewer != nullptr;
    if (drawing) {
        viewer->clearImage();
        displaySelf(*viewer, 1, 1.0);
        viewer->startImage();
        displayForcePoint(false, p.x, p.y, colorFlag);
    }
    // The start defaults to the origin, which is all the radial return needs; an unknown algorithm
    // is reported and then treated as radial.
    ForcePoint start, target = p;
    switch (algoType) {
    case ReturnFromCommitted: start = {fx_hist, fy_hist}; break;
    case ReturnRadial: break;
    case ReturnConstantX:
        start = {p.x, 0};
        // From inside, the line to the point would not meet the surface, so the target is pushed
        // out by one unit: (0.3, 0.5) becomes (0.3, 1.5), with x kept.
        if (getDrift(p) < 0)
            target.y += p.y < 0 ? -1 : 1;
        break;
    case ReturnConstantY:
        start = {0, p.y};
        if (getDrift(p) < 0)
            target.x += p.x < 0 ? -1 : 1;
        break;
    default: report("YieldSurface_BC2D: Method not implemented yet\n"); break;
    }
    const double t = interpolate(start.x, start.y, target.x, target.y);
    const ForcePoint onSurface = start + (target - start) * t;
    if (drawing) {
        displayForcePoint(false, onSurface.x, onSurface.y, colorFlag);
        viewer->doneImage();
        report("\a");
    }
    // Undoes `referencePoint` in reverse order: first the evolution, then the caps and signs. Only
    // the two entries of the transformation change in `force`.
    const ForcePoint local = evolModel->toLocalCoord(onSurface);
    toElementSystem(force, local.x, local.y, true, true);
    return t;
}

int YieldSurface_BC2D::modifySurface(double magPlasticDefo, const Vector& Fsurface, const Matrix& G,
                                     int flag) {
    // A plastic step is defined only for a force on the surface, so `setToSurface` normally comes
    // first. Refused steps return 0 and leave the surface unchanged.
    if (const int location = getTrialForceLocation(Fsurface); location != 0) {
        report("Can't modify surface with Force Location = ", location, "\n");
        return 0;
    }
    if (magPlasticDefo < 0) {
        report("\nYieldSurface_BC2D::modifySurface(..) \n", "Warning -   magPlasticDefo < 0 ",
               magPlasticDefo, "\n");
        return 0;
    }
    ForcePoint f, g;
    toLocalSystem(Fsurface, f.x, f.y, true, true);
    // Read without the caps because `evolveSurface` divides by them itself.
    toLocalSystem(G, g.x, g.y, false, true);
    evolModel->evolveSurface(*this, magPlasticDefo, g, f, flag);
    return state;
}

int YieldSurface_BC2D::drawSegment(Renderer& renderer, ForcePoint a, ForcePoint b,
                                   const Vector& rgb) const {
    const ForcePoint p = evolModel->toLocalCoord(a), q = evolModel->toLocalCoord(b);
    return renderer.drawLine(point3(p.x, p.y), point3(q.x, q.y), rgb, rgb);
}

int YieldSurface_BC2D::displaySelf(Renderer& renderer, int displayMode, float fact) {
    // The base drawing has no curve to offer, so this mode draws nothing here.
    if (displayMode == DisplaySurfaceOnly)
        return 0;
    evolModel->displaySelf(renderer, DisplaySurfaceOnly, fact);
    const Vector grey{0.8, 0.8, 0.8};
    renderer.drawLine(point3(-10, 0), point3(10, 0), grey, grey);
    renderer.drawLine(point3(0, -10), point3(0, 10), grey, grey);
    constexpr double tick = 0.08;
    for (int i = -20; i <= 20; ++i) {
        // Ticks every 0.5 from -10 to 10; i = 3 stands at 1.5.
        const double at = 0.5 * i;
        renderer.drawLine(point3(at, -tick / 2), point3(at, tick / 2), grey, grey);
        renderer.drawLine(point3(-tick / 2, at), point3(tick / 2, at), grey, grey);
    }
    displayTranslation();
    // The reference origin maps to the current translation, so this marks the surface's centre in
    // black.
    displayForcePoint(true, 0, 0, 0);
    return 0;
}

// Draws a polyline given in reference points, and its mirror images: with both flags set, each
// segment appears four times. Mode 100 also prints the points, each once and unmirrored.
void YieldSurface_BC2D::drawBranch(Renderer& renderer, int displayMode,
                                   const std::vector<ForcePoint>& branch, bool mirrorX,
                                   bool mirrorY, const Vector& rgb, PointPrint print) const {
    for (std::size_t i = 0; i < branch.size(); ++i) {
        const ForcePoint p = branch[i];
        if (displayMode == 100) {
            const ForcePoint local = evolModel->toLocalCoord(p);
            switch (print) {
            case PointPrint::Plain: report(" x = ", p.x, ", y = ", p.y, "\n"); break;
            case PointPrint::WithLocal:
                report(" x = ", p.x, ", y = ", p.y, " ", " x1 = ", local.x, ", y1 = ", local.y,
                       "\n");
                break;
            case PointPrint::Undeformed: report("(undeformed) x = ", p.x, ", y = ", p.y); break;
            case PointPrint::UndeformedAndDeformed:
                report("(undeformed) x = ", p.x, ", y = ", p.y, " (deformed) x = ", local.x,
                       ", y = ", local.y, "\n");
                break;
            }
        }
        // The first point has no predecessor to draw from, but has been printed by now.
        if (i == 0)
            continue;
        const ForcePoint a = branch[i - 1];
        for (const double sx : {1.0, -1.0}) {
            if (sx < 0 && !mirrorX)
                continue;
            for (const double sy : {1.0, -1.0}) {
                if (sy < 0 && !mirrorY)
                    continue;
                drawSegment(renderer, {sx * a.x, sy * a.y}, {sx * p.x, sy * p.y}, rgb);
            }
        }
    }
}

void YieldSurface_BC2D::displayTranslation() {
    if (viewer == nullptr)
        return;
    const ForcePoint centre = evolModel->toLocalCoord({fx_hist, fy_hist});
    // The cross scales with the surface but stays visible on a small one: factor 1 gives a half
    // width of 0.1, and factor 0.3 gives 0.05 instead of 0.03.
    const double half = std::max(0.1 * evolModel->getCommitIsotropicFactor(0), 0.05);
    const Vector red{1, 0, 0};
    viewer->drawLine(point3(centre.x - half, centre.y), point3(centre.x + half, centre.y), red,
                     red);
    viewer->drawLine(point3(centre.x, centre.y - half), point3(centre.x, centre.y + half), red,
                     red);
}

int YieldSurface_BC2D::displayForcePoint(bool toLocal, double x, double y, int color) {
    if (viewer == nullptr)
        return -1;
    // Codes other than 1, 2 and 3 draw in black.
    Vector rgb = black();
    if (color == 1)
        rgb = Vector{1, 0, 0};
    else if (color == 2)
        rgb = Vector{0, 1, 0};
    else if (color == 3)
        rgb = Vector{0, 0, 1};
    ForcePoint p{x, y};
    if (toLocal)
        p = evolModel->toLocalCoord(p);
    viewer->drawPoint(point3(p.x, p.y), rgb, 3, 0, 1);
    return 0;
}

int YieldSurface_BC2D::displayForcePoint(const Vector& force, int color) {
    if (viewer == nullptr)
        return -1;
    double x = 0, y = 0;
    // The picture is in local coordinates, so the force is made non-dimensional but not mapped to
    // the reference frame.
    toLocalSystem(force, x, y, true, true);
    viewer->startImage();
    displayForcePoint(false, x, y, color);
    viewer->doneImage();
    return 0;
}

} // namespace velmora
