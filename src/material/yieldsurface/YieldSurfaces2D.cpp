/*
 * Gives concrete yield surfaces to YieldSurface_BC2D: a function f(x, y), its gradient, its extent
 * and a way to draw it. f takes coordinates scaled by capX and capY and is negative inside and
 * zero on the curve. Gradients first confirm through onSurface that the point lies on the curve.
 * Attalla and both El-Tawil surfaces swap their main law for a parabola near the top and bottom,
 * so f, setExtent and adjustInterpolation must agree on where that cap region begins. Drawing
 * collects points of the curve in order and leaves mirroring to drawBranch.
 */
#include "material/yieldsurface/YieldSurfaces2D.h"

#include "core/Error.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

/// How a surface reports a gradient asked for a point that is not on it.
enum class OffSurface { WithPoint, WithLocation, WithLocationNoBell };

/// True when the point is on the surface; otherwise prints the class's report.
bool onSurface(YieldSurface_BC2D& ys, const char* className, double x, double y, OffSurface style) {
    const double drift = ys.getDrift(x, y);
    // A drift that is not a number gives location -2, so it is reported as off the surface like
    // any other miss.
    const int location = ys.forceLocation(drift);
    if (location == 0)
        return true;
    report("ERROR - ", className, "::getGradient(double &gx, double &gy, double x, double y)\n");
    if (style == OffSurface::WithPoint)
        report("Force point not on the yield surface\n", " fx = ", x, ", fy = ", y,
               " drift = ", drift, "\n", "\a");
    else
        report("Force point not on yield surface, drift = ", drift, " loc = ", location, "\n",
               style == OffSurface::WithLocation ? "\a" : "");
    return false;
}

void printType(VLM_Stream& stream, int tag, const char* type) {
    stream << "\nYield Surface No: " << tag << " type: " << type << "\n";
}

/// The step of a drawn curve: `fact` when it is below 1.
double drawingStep(float fact, double otherwise) {
    // Zero and negative values must fall back as well, since a step of zero would keep the drawing
    // loops from ending. A fact of 0.05 is used as it is, while 1 selects the default.
    return fact < 1 && fact > 0 ? fact : otherwise;
}

const Vector& surfaceColour(int displayMode) {
    // Static storage keeps the returned reference valid after the call.
    static const Vector own{0.1, 0.5, 0.5}, bound{0.7, 0.7, 1.0};
    return displayMode == YieldSurface_BC::DisplaySurfaceOnly ? bound : own;
}

} // namespace

// Orbison

Orbison2D::Orbison2D(int tag, double xCap, double yCap, const YS_Evolution& model)
    : YieldSurface_BC2D(tag, -1, xCap, yCap, model) {}

std::unique_ptr<YieldSurface_BC> Orbison2D::getCopy() const {
    // The copy is built from the constructor arguments, so the committed location in status_hist
    // is not carried over.
    return std::make_unique<Orbison2D>(getTag(), capX, capY, *evolModel);
}

void Orbison2D::Print(VLM_Stream& stream, int) {
    printType(stream, getTag(), "Orbison2D");
}

void Orbison2D::setExtent() {
    xPos = yPos = 1;
    xNeg = yNeg = -1;
}

double Orbison2D::getSurfaceDrift(double x, double y) {
    const double x2 = x * x, y2 = y * y;
    // On the axes f reduces to x² - 1 and 1.15y² - 0.15y⁶ - 1, both zero at 1, which is why the
    // extent is ±1. At (0.5, 0.5) it gives about -0.235, a point inside.
    return 1.15 * y2 - 0.15 * y2 * y2 * y2 + x2 + 3.67 * y2 * x2 - 1;
}

void Orbison2D::getGradient(double& gx, double& gy, double x, double y) {
    // Off the surface, gx and gy keep whatever the caller had put in them.
    if (!onSurface(*this, "Orbison2D", x, y, OffSurface::WithPoint))
        return;
    // These are the partial derivatives of f; dividing by the committed capacities turns a slope
    // per scaled coordinate into a slope per unit of force. At (1, 0) the result is (2 /
    // capX_hist, 0).
    gx = (2 * x + 7.34 * x * y * y) / capX_hist;
    gy = (2.3 * y - 0.9 * std::pow(y, 5) + 7.34 * x * x * y) / capY_hist;
}

int Orbison2D::displaySelf(Renderer& renderer, int displayMode, float fact) {
    YieldSurface_BC2D::displaySelf(renderer, displayMode, fact);
    const double step = drawingStep(fact, 0.1);
    std::vector<ForcePoint> branch;
    // The small margin lets the last point at y = 1 through when repeated addition overshoots
    // slightly.
    for (double y = 0; y <= 1 + 1e-9; y += step) {
        const double y2 = y * y;
        // This is f = 0 solved for x². The numerator reaches zero at y = 1, where rounding may
        // turn it negative, hence the clamp before the root.
        const double x2 = (1 - 1.15 * y2 + 0.15 * y2 * y2 * y2) / (1 + 3.67 * y2);
        branch.push_back({std::sqrt(std::max(x2, 0.0)), y});
    }
    drawBranch(renderer, displayMode, branch, true, true, Vector{0, 0, 0}, PointPrint::Plain);
    return 0;
}

// Hajjar

Hajjar2D::Derived Hajjar2D::derive(double D, double b, double t, double fc, double fy) {
    // The coefficients c1 to c3 depend only on the two ratios h and r, so they do not change with
    // the units of length or stress.
    const double h = D / t, r = fc / fy;
    const double h2 = h * h, h3 = h2 * h, r2 = r * r, r3 = r2 * r;
    Derived d{};
    d.c1 = 1.08 - 0.00265 * h + 2.3e-5 * h2 - 1.13e-7 * h3 + 0.374 * r - 1.3 * r2 - 0.0419 * r3 -
           0.0691 * h * r + 2.34e-4 * h2 * r + 0.0754 * h * r2;
    d.c2 = 0.628 + 0.0259 * h - 3.67e-4 * h2 + 1.99e-6 * h3 + 4.5 * r - 14.9 * r2 + 22.4 * r3 +
           0.164 * h * r - 7.56e-4 * h2 * r - 0.126 * h * r2;
    d.c3 = 0.42 + 0.0892 * h - 0.00122 * h2 + 5.13e-6 * h3 + 4.9 * r - 16.5 * r2 + 16.2 * r3 -
           0.165 * h * r + 7.13e-4 * h2 * r + 0.12 * h * r2;
    // Ac is the inner rectangle and As the wall around it. With D = 10, b = 8 and t = 1, Ac is 8 *
    // 6 = 48 and As is 80 - 48 = 32.
    const double Ac = (D - 2 * t) * (b - 2 * t);
    const double As = D * b - Ac;
    d.capY = As * fy + Ac * fc;
    // The square root does not scale in step with fc, so capX and centroidY depend on the stress
    // unit in which fc and fy are given.
    const double g = 0.623 * std::sqrt(fc);
    // The depth of the neutral axis.
    const double v = ((b * t - 2 * t * t) * fc + 0.5 * g * (D - t) * (b - 2 * t) + 2 * D * t * fy) /
                     (0.5 * g * (b - 2 * t) + (b - 2 * t) * fc + 4 * t * fy);
    // Sums the moments about the depth v: the walls at fy on both sides, then the core beyond v at
    // g / 2 and the core between t and v at fc. That v comes from balancing the same forces, where
    // the equal b * t strips at the two ends cancel out.
    d.capX = ((D * D / 2 + v * v + t * t - D * t - v * D) * 2 * t + b * t * (D - t)) * fy +
             (D - v - t) * (D - v - t) * ((b - 2 * t) / 2) * (g / 2) +
             (v - t) * (v - t) * ((b - 2 * t) / 2) * fc;
    d.centroidY = 0.5 * (Ac * fc - Ac * g) / d.capY;
    return d;
}

// Delegates so that derive runs once and its capacities are ready before the base class is
// constructed.
Hajjar2D::Hajjar2D(int tag, const YS_Evolution& model, double D, double b, double t, double fc,
                   double fy)
    : Hajjar2D(tag, model, D, b, t, fc, fy, derive(D, b, t, fc, fy)) {}

Hajjar2D::Hajjar2D(int tag, const YS_Evolution& model, double D, double b, double t, double fc,
                   double fy, const Derived& derived)
    : YieldSurface_BC2D(tag, -1, derived.capX, derived.capY, model), D(D), b(b), t(t), fc(fc),
      fy(fy), centroidY(derived.centroidY), c1(derived.c1), c2(derived.c2), c3(derived.c3) {
    // centroidY is already divided by capY, so the shift is in scaled coordinates.
    evolModel->setInitTranslation(Vector{0, centroidY});
    report(" c1 = ", c1, ", c2 = ", c2, ", c3 = ", c3, "\n", " centroidY = ", centroidY, "\n",
           " capX = ", capX, ", capY = ", capY, "\n");
}

std::unique_ptr<YieldSurface_BC> Hajjar2D::getCopy() const {
    // Passes the raw dimensions, so the copy derives its coefficients again and prints the
    // constructor's report again.
    return std::make_unique<Hajjar2D>(getTag(), *evolModel, D, b, t, fc, fy);
}

void Hajjar2D::Print(VLM_Stream& stream, int) {
    printType(stream, getTag(), "Hajjar2D");
}

void Hajjar2D::setExtent() {
    // With y = 0, f vanishes at x² = 1 / c1, so c1 = 4 gives 0.5. The absolute value keeps the
    // root real for a negative coefficient.
    xPos = std::sqrt(1 / std::fabs(c1));
    xNeg = -xPos;
    yPos = std::sqrt(1 / std::fabs(c2));
    yNeg = -yPos;
}

double Hajjar2D::getSurfaceDrift(double x, double y) {
    return c1 * x * x + c2 * y * y + c3 * x * x * y * y - 1;
}

void Hajjar2D::getGradient(double& gx, double& gy, double x, double y) {
    if (!onSurface(*this, "Hajjar2D", x, y, OffSurface::WithPoint))
        return;
    gx = 2 * c3 * x * y * y + 2 * c1 * x;
    gy = 2 * c3 * x * x * y + 2 * c2 * y;
}

int Hajjar2D::displaySelf(Renderer& renderer, int displayMode, float fact) {
    YieldSurface_BC2D::displaySelf(renderer, displayMode, fact);
    const double xmax = std::sqrt(1 / c1), ymax = std::sqrt(1 / c2);
    report(" xmax = ", xmax, ", ymax = ", ymax, "( ", ymax, ")\n");
    const double step = drawingStep(fact, 0.1);
    std::vector<ForcePoint> branch;
    for (double x = 0; x <= xmax + 1e-9; x += step) {
        // f = 0 solved for y² at a given x; the clamp below absorbs a slightly negative value at
        // the end of the range.
        const double y2 = (1 - c1 * x * x) / (c2 + c3 * x * x);
        branch.push_back({x, std::sqrt(std::max(y2, 0.0))});
    }
    drawBranch(renderer, displayMode, branch, true, true, Vector{0, 0, 0}, PointPrint::Plain);
    return 0;
}

// Attalla

namespace {

// The ratio |x| / |y| that bounds the cap regions. At |y| = 0.95 it gives |x| = 0.054029, and
// there the cap parabola is 10.277 * 0.002919 + 0.95 - 0.98, or almost exactly zero, so the cap
// starts on its own curve.
constexpr double attallaSlope = 0.054029 / 0.95;

} // namespace

Attalla2D::Attalla2D(int tag, double xCap, double yCap, const YS_Evolution& model,
                     const Coefficients& coefficients)
    : YieldSurface_BC2D(tag, -1, xCap, yCap, model), a(coefficients) {}

std::unique_ptr<YieldSurface_BC> Attalla2D::getCopy() const {
    return std::make_unique<Attalla2D>(getTag(), capX, capY, *evolModel, a);
}

void Attalla2D::Print(VLM_Stream& stream, int) {
    printType(stream, getTag(), "Attalla2D");
}

void Attalla2D::setExtent() {
    // The x limits hold when a02 + a04 + a06 equals 1, as f(1, 0) is that sum less 1. The y limits
    // come from the cap parabola, which is zero at (0, 0.98).
    xPos = 1;
    xNeg = -1;
    yPos = 0.98;
    yNeg = -0.98;
}

double Attalla2D::getSurfaceDrift(double x, double y) {
    // Both conditions are needed: a point above 0.95 but outside this narrow wedge still uses the
    // polynomial.
    const bool nearAxis = attallaSlope * std::fabs(y) > std::fabs(x);
    if (y > 0.95 && nearAxis)
        return 10.277 * x * x + y + 0.02 - 1;
    if (y < -0.95 && nearAxis)
        return 10.277 * x * x - y + 0.02 - 1;
    const double x2 = x * x, y2 = y * y;
    return a.a01 * y2 * y2 * y2 + a.a02 * x2 * x2 * x2 + a.a03 * y2 * y2 + a.a04 * x2 * x2 +
           a.a05 * y2 + a.a06 * x2 - 1;
}

void Attalla2D::getGradient(double& gx, double& gy, double x, double y) {
    if (!onSurface(*this, "Attalla2D", x, y, OffSurface::WithLocation))
        return;
    if (std::fabs(y) > 0.95) {
        // 20.554 is twice 10.277, the x derivative of the cap parabola.
        gx = 20.554 * x / capX_hist;
        gy = y > 0 ? 1 : -1;
        return;
    }
    gx = (6 * a.a02 * std::pow(x, 5) + 4 * a.a04 * x * x * x + 2 * a.a06 * x) / capX_hist;
    gy = (6 * a.a01 * std::pow(y, 5) + 4 * a.a03 * y * y * y + 2 * a.a05 * y) / capY_hist;
}

void Attalla2D::adjustInterpolation(double& xi, double& yi, double& xj, double& yj) {
    YieldSurface_BC2D::adjustInterpolation(xi, yi, xj, yj);
    // When the end point falls in a cap wedge, the search starts from the origin. The ratio x / y
    // is then constant along the segment, so the wedge test cannot change its answer midway and
    // only the limit on y switches the formula.
    if (std::fabs(yj) >= 0.95 && attallaSlope * std::fabs(yj) > std::fabs(xj))
        xi = yi = 0;
}

int Attalla2D::displaySelf(Renderer& renderer, int displayMode, float fact) {
    YieldSurface_BC2D::displaySelf(renderer, displayMode, fact);
    std::vector<ForcePoint> branch;
    const double quarter = std::numbers::pi / 2;
    for (double angle = 0; angle <= quarter + 1e-9;) {
        // Each ray ends at radius 2, beyond the extent of about 1, so the crossing lies between
        // the origin and that end. interpolate returns it as a fraction of the ray.
        const ForcePoint far{2 * std::cos(angle), 2 * std::sin(angle)};
        const double t = interpolate(0, 0, far.x, far.y);
        branch.push_back(far * t);
        // Finer near the cap, where the curve turns sharply.
        angle += angle > quarter - 0.1 ? 0.005 : drawingStep(fact, 0.02);
    }
    drawBranch(renderer, displayMode, branch, true, true, surfaceColour(0), PointPrint::WithLocal);
    return 0;
}

// El-Tawil

ElTawil2D::ElTawil2D(int tag, double xBal, double yBal, double yPos, double yNeg,
                     const YS_Evolution& model, double cz, double ty)
    : YieldSurface_BC2D(tag, -1, xBal, yPos, model), xBal(xBal), yBal(yBal), yPosBal(yPos - yBal),
      yNegBal(yNeg - yBal), yPosLimit(yPos), yNegLimit(yNeg), cz(cz), ty(ty) {
    // The power laws measure force from the balance level, so the surface is centred there and
    // this shift puts it back. With yPos = 100 and yBal = 40, yPosBal is 60 and the shift 0.4. In
    // this constructor yPos and yNeg are the arguments, which hide the inherited extent members.
    evolModel->setInitTranslation(Vector{0, yBal / yPos});
}

std::unique_ptr<YieldSurface_BC> ElTawil2D::getCopy() const {
    return std::make_unique<ElTawil2D>(getTag(), xBal, yBal, yPosLimit, yNegLimit, *evolModel, cz,
                                       ty);
}

void ElTawil2D::Print(VLM_Stream& stream, int flag) {
    printType(stream, getTag(), "ElTawil2D");
    YieldSurface_BC::Print(stream, flag);
}

void ElTawil2D::setExtent() {
    xPos = xBal / capX;
    xNeg = -xPos;
    yPos = yPosBal / capY - capOffset;
    yNeg = yNegBal / capY + capOffset;
    // Order matters from here: the valid limits sit 0.005 inside the extent just set, and the
    // abscissas below are the power laws evaluated at those limits.
    yValidPos = yPos - 0.005;
    yValidNeg = yNeg + 0.005;
    xValidPos = (1 - std::pow(yValidPos * capY / yPosBal, cz)) * xBal / capX;
    xValidNeg = (1 - std::pow(std::fabs(yValidNeg * capY / yNegBal), ty)) * xBal / capX;
}

double ElTawil2D::getSurfaceDrift(double x, double y) {
    // The cap applies only between the rays from the origin through (±xValidPos, yValidPos).
    // Beside them the power law still holds, even above yValidPos.
    if (y > yValidPos && std::fabs(y * xValidPos / yValidPos) > std::fabs(x))
        return 5 * x * x + y + capOffset - 1;
    if (y < yValidNeg && std::fabs(y * xValidNeg / yValidNeg) > std::fabs(x))
        return 5 * x * x - y + capOffset - 1;
    const double X = x * capX, Y = y * capY;
    // Each side of the balance level has its own limit and exponent. With yPosBal = 60, cz = 2 and
    // Y = 30 the term is 0.25, so the surface is met at |X| = 0.75 xBal.
    const double force = y >= 0 ? std::pow(Y / yPosBal, cz) : std::pow(std::fabs(Y / yNegBal), ty);
    return force + std::fabs(X / xBal) - 1;
}

void ElTawil2D::getGradient(double& gx, double& gy, double x, double y) {
    if (!onSurface(*this, "ElTawil2D", x, y, OffSurface::WithLocationNoBell)) {
        // Off the surface the caller still receives defined values.
        gx = gy = 1.0;
        return;
    }
    if (y > yValidPos || y < yValidNeg) {
        gx = 20.554 * x / capX_hist;
        gy = y > yValidPos ? 1 : -1;
        return;
    }
    gx = x < 0 ? -1 / xBal : 1 / xBal;
    const double Yh = std::fabs(capY_hist * y);
    // Derivative of the force term with respect to Y. The lower branch is negative because f grows
    // as Y falls. With cz = 2, yPosBal = 60 and Yh = 30 the upper branch gives 60 / 3600.
    gy = y >= 0 ? cz * std::pow(Yh, cz - 1) / std::pow(yPosBal, cz)
                : -ty * std::pow(Yh, ty - 1) / std::pow(std::fabs(yNegBal), ty);
}

void ElTawil2D::adjustInterpolation(double& xi, double& yi, double& xj, double& yj) {
    YieldSurface_BC2D::adjustInterpolation(xi, yi, xj, yj);
    // Uses the wedges of getSurfaceDrift but includes their edges, so an end point exactly on an
    // edge is also searched for along a ray from the origin.
    if ((yj >= yValidPos && std::fabs(yj * xValidPos / yValidPos) >= std::fabs(xj)) ||
        (yj <= yValidNeg && std::fabs(xj) <= std::fabs(yj * xValidNeg / yValidNeg)))
        xi = yi = 0;
}

int ElTawil2D::displaySelf(Renderer& renderer, int displayMode, float fact) {
    YieldSurface_BC2D::displaySelf(renderer, displayMode, fact);
    const double step = drawingStep(fact, std::fabs(yNeg) / 3);
    std::vector<ForcePoint> branch;
    for (double y = yNeg; y <= yPos + 1e-9; y += step) {
        const double Y = y * capY;
        const double force =
            y >= 0 ? std::pow(Y / yPosBal, cz) : std::pow(std::fabs(Y / yNegBal), ty);
        branch.push_back({std::max(1 - force, 0.0) * xBal / capX, y});
    }
    // Mirrored in x only, since the upper and lower parts follow different laws.
    drawBranch(renderer, displayMode, branch, true, false, surfaceColour(displayMode),
               PointPrint::Undeformed);
    return 0;
}

// El-Tawil, unsymmetric

ElTawil2DUnSym::ElTawil2DUnSym(int tag, double xPosBal, double yPosBal, double xNegBal,
                               double yNegBal, double yPos, double yNeg, const YS_Evolution& model,
                               const Exponents& e)
    : YieldSurface_BC2D(tag, -1, std::max(xPosBal, std::fabs(xNegBal)), yPos, model),
      yBalMin(std::min(yPosBal, yNegBal)), positive{xPosBal, yPosBal - yBalMin, e.czPos, e.tyPos},
      negative{xNegBal, yNegBal - yBalMin, e.czNeg, e.tyNeg}, yPosLimit(yPos - yBalMin),
      yNegLimit(yNeg - yBalMin) {
    // Only warns; construction carries on with the values given.
    if (yPosBal < 0 || yNegBal < 0)
        report("WARNING - ElTawil2DUnSym() - yBalance < 0", "\n");
    evolModel->setInitTranslation(Vector{0, yBalMin / capY});
}

std::unique_ptr<YieldSurface_BC> ElTawil2DUnSym::getCopy() const {
    // Adds yBalMin back, because the constructor expects absolute levels and subtracts it again.
    return std::make_unique<ElTawil2DUnSym>(
        getTag(), positive.xBal, positive.yBal + yBalMin, negative.xBal, negative.yBal + yBalMin,
        yPosLimit + yBalMin, yNegLimit + yBalMin, *evolModel,
        Exponents{positive.cz, positive.ty, negative.cz, negative.ty});
}

void ElTawil2DUnSym::Print(VLM_Stream& stream, int) {
    printType(stream, getTag(), "ElTawil2DUnSym");
}

// Inverts the power law: the scaled x of one half's curve at height y. At the half's balance level
// the force term is 0 and the result is the full xBal / capX; at either limit the term is 1 and
// the result is 0. The sign follows xBal.
double ElTawil2DUnSym::abscissaAt(const Half& half, double y) const {
    const double Y = y * capY, B = half.yBal;
    const double force = Y >= B ? std::pow((Y - B) / (yPosLimit - B), half.cz)
                                : std::pow(std::fabs((Y - B) / (yNegLimit - B)), half.ty);
    return (1 - force) * half.xBal / capX;
}

void ElTawil2DUnSym::setExtent() {
    const auto& p = positive;
    const auto& n = negative;
    // The second value is the curve at y = 0, which lies at or below the half's balance level and
    // so takes the ty law. With yBal = 10, yNegLimit = -50 and ty = 2, it is 1 - (10 / 60)², about
    // 0.972 of xBal / capX.
    xPos = std::min(p.xBal / capX,
                    (1 - std::pow(std::fabs(p.yBal / (yNegLimit - p.yBal)), p.ty)) * p.xBal / capX);
    xNeg = std::max(n.xBal / capX,
                    (1 - std::pow(std::fabs(n.yBal / (yNegLimit - n.yBal)), n.ty)) * n.xBal / capX);
    yPos = yPosLimit / capY - capOffset;
    yNeg = yNegLimit / capY + capOffset;
    yValidPos = yPos - 0.005;
    yValidNeg = yNeg + 0.005;
    // Each cap region starts where its side's power law passes the valid extent, so that the
    // surface has no step where the regions meet.
    xValidPosPos = abscissaAt(p, yValidPos);
    // In these names the first word is the end in y and the second the side in x. The calls need
    // yValidPos and yValidNeg set beforehand.
    xValidNegPos = abscissaAt(p, yValidNeg);
    xValidPosNeg = abscissaAt(n, yValidPos);
    xValidNegNeg = abscissaAt(n, yValidNeg);
}

bool ElTawil2DUnSym::inUpperCap(double x, double y) const {
    // The absolute value makes the wedge test work for either sign of the abscissa.
    return y > yValidPos && std::fabs(y * capAbscissa(x, true) / yValidPos) > std::fabs(x);
}

bool ElTawil2DUnSym::inLowerCap(double x, double y) const {
    return y < yValidNeg && std::fabs(y * capAbscissa(x, false) / yValidNeg) > std::fabs(x);
}

double ElTawil2DUnSym::getSurfaceDrift(double x, double y) {
    if (inUpperCap(x, y))
        return 5 * x * x + y + capOffset - 1;
    if (inLowerCap(x, y))
        return 5 * x * x - y + capOffset - 1;
    const double X = capX * x, Y = capY * y;
    // Comparisons with a value that is not a number are false, so such a point passes both cap
    // tests and arrives here. The sum returned is not a number either, which keeps the bad input
    // visible to the caller.
    if (std::isnan(X) || std::isnan(Y)) {
        report("ElTawil2DUnSym::getSurfaceDrift(..) - cond not possible\n", "x=", x, ", y=", y,
               ", capx=", capX, ", capy=", capY, "\n", "xVal = ", X, ", yVal = ", Y, "\n", "\a");
        return X + Y;
    }
    const Half& half = halfOf(X);
    const double B = half.yBal;
    const double force = Y >= B ? std::pow((Y - B) / (yPosLimit - B), half.cz)
                                : std::pow(std::fabs((Y - B) / (yNegLimit - B)), half.ty);
    return force + std::fabs(X / half.xBal) - 1;
}

void ElTawil2DUnSym::getGradient(double& gx, double& gy, double x, double y) {
    if (!onSurface(*this, "ElTawil2DUnSym", x, y, OffSurface::WithLocation))
        return;
    if (y > yValidPos || y < yValidNeg) {
        gx = 20.554 * x / capX_hist;
        gy = y > yValidPos ? 1 : -1;
        return;
    }
    const double X = capX_hist * x, Y = capY_hist * y;
    if (std::isnan(X) || std::isnan(Y)) {
        report("Eltawil2DUnsym - condition not possible", "\n", "\a");
        return;
    }
    const Half& half = halfOf(X);
    const double B = half.yBal;
    // No test on the sign of x is needed, as the sign of xBal carries the direction.
    gx = 1 / half.xBal;
    gy = Y >= B ? half.cz * std::pow(Y - B, half.cz - 1) / std::pow(yPosLimit - B, half.cz)
                : -half.ty * std::pow(std::fabs(Y - B), half.ty - 1) /
                      std::pow(std::fabs(yNegLimit - B), half.ty);
}

void ElTawil2DUnSym::adjustInterpolation(double& xi, double& yi, double& xj, double& yj) {
    YieldSurface_BC2D::adjustInterpolation(xi, yi, xj, yj);
    // As in the symmetric surface, an end point in or on the edge of a cap wedge moves the start
    // to the origin; here the wedge width also depends on the side of x.
    if ((yj >= yValidPos && std::fabs(yj * capAbscissa(xj, true) / yValidPos) >= std::fabs(xj)) ||
        (yj <= yValidNeg && std::fabs(xj) <= std::fabs(yj * capAbscissa(xj, false) / yValidNeg)))
        xi = yi = 0;
}

int ElTawil2DUnSym::displaySelf(Renderer& renderer, int displayMode, float fact) {
    YieldSurface_BC2D::displaySelf(renderer, displayMode, fact);
    const double step = drawingStep(fact, std::fabs(yNeg) / 3);
    std::vector<ForcePoint> branch;
    for (double y = yNeg; y <= yPos + 1e-9; y += step)
        branch.push_back({abscissaAt(positive, y), y});
    // The negative half runs downward so that the points follow the outline in one direction, up
    // one side and down the other. The halves differ, so no mirror image is used.
    for (double y = yPos; y >= yNeg - 1e-9; y -= step)
        branch.push_back({abscissaAt(negative, y), y});
    drawBranch(renderer, displayMode, branch, false, false, surfaceColour(displayMode),
               PointPrint::UndeformedAndDeformed);
    return 0;
}

// Null

NullYS2D::NullYS2D(int tag) : YieldSurface_BC2D(tag, -1, 1.0, 1.0, sharedNullEvolution()) {}

std::unique_ptr<YieldSurface_BC> NullYS2D::getCopy() const {
    // The tag is the only argument that varies; capacities and evolution model are fixed by the
    // constructor.
    return std::make_unique<NullYS2D>(getTag());
}

void NullYS2D::Print(VLM_Stream& stream, int) {
    printType(stream, getTag(), "NullYS2D");
}

void NullYS2D::setExtent() {
    xPos = yPos = 1;
    xNeg = yNeg = -1;
}

void NullYS2D::getGradient(double& gx, double& gy, double, double) {
    report("ERROR - NullYS2D::getGradient function should not be called\n");
    // The outputs are still set, so a caller that goes on after the report reads defined values.
    gx = gy = 1.0;
}

} // namespace velmora
