/*
 * Adjusts and evaluates a path of four points, with strains in s and stresses in f, joined by
 * straight segments. The adjusting functions move the two middle points and keep the ends, so that
 * pathValue can read stress and slope off an ordered path.
 */
#include "material/uniaxial/hysteretic/PinchedPath.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double slopeTolerance = 1e-8;

double slope(const PinchedPathPoints& s, const PinchedPathPoints& f, int from, int to) {
    return (f[to] - f[from]) / (s[to] - s[from]);
}

} // namespace

void splitPath(PinchedPathPoints& s, PinchedPathPoints& f) {
    s[1] = s[0] + 0.33 * (s[3] - s[0]);
    s[2] = s[0] + 0.67 * (s[3] - s[0]);
    f[1] = f[0] + 0.33 * (f[3] - f[0]);
    f[2] = f[0] + 0.67 * (f[3] - f[0]);
}

void halvePathToEnd(PinchedPathPoints& s, PinchedPathPoints& f) {
    s[2] = s[1] + 0.5 * (s[3] - s[1]);
    f[2] = f[1] + 0.5 * (f[3] - f[1]);
}

void halvePathFromStart(PinchedPathPoints& s, PinchedPathPoints& f) {
    s[1] = s[0] + 0.5 * (s[2] - s[0]);
    f[1] = f[0] + 0.5 * (f[2] - f[0]);
}

void spreadPathMiddle(PinchedPathPoints& s, PinchedPathPoints& f) {
    const double mean = 0.5 * (f[1] + f[2]);
    const double d = std::abs(mean) / 100;
    // Both end slopes are read before the stresses change, since the new strains must stay on the
    // old end lines. Stresses 110 and 90 become 99 and 101.
    const double k01 = slope(s, f, 0, 1);
    const double k23 = slope(s, f, 2, 3);
    f[1] = mean - d;
    f[2] = mean + d;
    s[1] = s[0] + (f[1] - f[0]) / k01;
    s[2] = s[3] - (f[3] - f[2]) / k23;
}

void separatePathMiddle(PinchedPathPoints& s, PinchedPathPoints& f, double kMax,
                        bool towardNegative) {
    const double k12 = slope(s, f, 1, 2);
    if (k12 > kMax) {
        splitPath(s, f);
        return;
    }
    if (!(s[1] > s[2] || k12 < 0))
        return;
    // A middle point on the far side of zero strain is replaced by a midpoint; with both there,
    // towardNegative decides which.
    const bool lowerMoves = s[1] > 0, upperMoves = s[2] < 0;
    if (upperMoves && (towardNegative || !lowerMoves))
        halvePathToEnd(s, f);
    else if (lowerMoves)
        halvePathFromStart(s, f);
    else
        spreadPathMiddle(s, f);
}

void guardPath(PinchedPathPoints& s, PinchedPathPoints& f) {
    const double startSlope = f[0] / s[0];
    for (int i = 0; i < 3; ++i) {
        if (!(s[i + 1] < s[i] || f[i + 1] < f[i]))
            continue;
        splitPath(s, f);
        const double k = slope(s, f, 0, 3);
        // If the start is steeper from the origin than the whole path, the path is led through the
        // origin instead.
        if (k > slopeTolerance && startSlope > k) {
            s[1] = 0;
            f[1] = 0;
            s[2] = 0.5 * s[3];
            f[2] = 0.5 * f[3];
        }
        return;
    }
}

PathValue pathValue(const PinchedPathPoints& s, const PinchedPathPoints& f, double u) {
    int i = -1;
    for (int j = 0; j < 3; ++j)
        if (u >= s[j])
            i = j;
    double k = i >= 0 ? slope(s, f, i, i + 1) : 0;
    // Strains before the start extend the first segment; a flat segment gives way to the line of
    // the last one.
    if (i < 0 || k == 0) {
        i = u < s[0] ? 0 : 2;
        k = slope(s, f, i, i + 1);
    }
    return {f[i] + (u - s[i]) * k, k};
}

} // namespace velmora
