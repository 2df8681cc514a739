/*
 * Models a rubber bearing as three parts in series: a plane of normal springs at each end and a
 * middle part with shear springs in many directions. The two planes between the parts add six
 * internal DOFs to the twelve of the nodes, and these are condensed out. An update solves the
 * internal increment, sets the spring strains and condenses the forces and stiffness; commit can
 * balance the internal planes further, then stores the strains and rescales the shear springs for
 * the next step. The global force and tangent come from `localForce` and `condensedStiffness`, not
 * from the basic system.
 */
#include "element/bearing/KikuchiBearing.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/StatusSum.h"
#include "domain/Node.h"
#include "element/bearing/BesselI0.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{
    .className = "KikuchiBearing", .dimension = 3, .setUp = BearingFrame::Variant::SetUp::Lined};
constexpr double pi = std::numbers::pi;
/// The stiff springs of the middle part, over those of the rubber.
constexpr double stiffRatio = 10000;
/// The extended DOFs of each part.
constexpr int midDOF[12] = {12, 1, 2, 3, 13, 14, 15, 7, 8, 9, 16, 17};
// Internal DOFs 12 to 14 are the axial displacement and the two rotations of the lower plane, 15
// to 17 those of the upper. In both lists the node comes first and the internal plane second, so
// one strain row serves both ends, with opposite signs.
constexpr int lowerDOF[6] = {0, 4, 5, 12, 13, 14};
constexpr int upperDOF[6] = {6, 10, 11, 15, 16, 17};
enum ResponseID { LocalForceResponse = 2 };

// These two values replace whatever the caller gave.
BearingFrame::Geometry withRayleigh(BearingFrame::Geometry geometry) {
    geometry.addRayleigh = 1;
    geometry.shearDistI = 0.5;
    return geometry;
}

template <std::size_t N>
double dot(const std::array<double, N>& row, const std::vector<double>& increment,
           const int (&dofs)[N]) {
    double sum = 0;
    for (std::size_t k = 0; k < N; ++k)
        sum += row[k] * increment[static_cast<std::size_t>(dofs[k])];
    return sum;
}

/// Adds factor·aᵀb to the extended matrix at the part's DOFs.
template <std::size_t N>
void addOuter(std::vector<double>& K, double factor, const std::array<double, N>& a,
              const std::array<double, N>& b, const int (&dofs)[N]) {
    // The matrix is 18 by 18, stored by rows: the first entry of the middle part, DOF 12 against
    // itself, lands at 12 * 18 + 12 = 228.
    for (std::size_t r = 0; r < N; ++r)
        for (std::size_t c = 0; c < N; ++c)
            K[static_cast<std::size_t>(dofs[r] * 18 + dofs[c])] += factor * a[r] * b[c];
}

template <std::size_t N>
void addRow(std::vector<double>& R, double factor, const std::array<double, N>& a,
            const int (&dofs)[N]) {
    for (std::size_t k = 0; k < N; ++k)
        R[static_cast<std::size_t>(dofs[k])] += factor * a[k];
}

/// Gauss-Jordan with partial pivoting of an n by n matrix; false when it is singular.
bool invert(std::vector<double>& a, std::vector<double>& inverse, int n) {
    // `a` is destroyed on the way, so callers pass a copy.
    std::fill(inverse.begin(), inverse.end(), 0.0);
    for (int k = 0; k < n; ++k)
        inverse[static_cast<std::size_t>(k * n + k)] = 1;
    const auto at = [n](std::vector<double>& m, int r, int c) -> double& {
        return m[static_cast<std::size_t>(r * n + c)];
    };
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::abs(at(a, r, col)) > std::abs(at(a, pivot, col)))
                pivot = r;
        // Written as a negation so that a NaN pivot also counts as singular.
        if (!(std::abs(at(a, pivot, col)) > 0))
            return false;
        for (int c = 0; c < n; ++c) {
            std::swap(at(a, pivot, c), at(a, col, c));
            std::swap(at(inverse, pivot, c), at(inverse, col, c));
        }
        const double scale = 1 / at(a, col, col);
        for (int c = 0; c < n; ++c) {
            at(a, col, c) *= scale;
            at(inverse, col, c) *= scale;
        }
        for (int r = 0; r < n; ++r) {
            if (r == col)
                continue;
            // The factor is read before the loop, which turns this very entry into zero.
            const double factor = at(a, r, col);
            for (int c = 0; c < n; ++c) {
                at(a, r, c) -= factor * at(a, col, c);
                at(inverse, r, c) -= factor * at(inverse, col, c);
            }
        }
    }
    // A tiny pivot passes the test above but can still overflow the inverse.
    for (double value : inverse)
        if (!std::isfinite(value))
            return false;
    return true;
}

/// I0(a) / I0(b) for 0 <= a <= b, through the asymptote I0(x) ~ exp(x) / sqrt(2 pi x) where
/// I0(b) itself is beyond the range of the numbers.
double besselRatio(double a, double b) {
    // exp(-b) may underflow to zero in the middle case, which leaves a weight of 1. In the last
    // case a <= b keeps the exponent from being positive, and a is at least 500, so the division
    // is defined.
    constexpr double largest = 500;
    if (b < largest)
        return besselI0(a) / besselI0(b);
    if (a < largest)
        return besselI0(a) * std::exp(-b) * std::sqrt(2 * pi * b);
    return std::exp(a - b) * std::sqrt(b / a);
}

} // namespace

KikuchiBearing::KikuchiBearing(int tag, const Parameters& parameters,
                               const UniaxialMaterial& shearMaterial,
                               const UniaxialMaterial& normalMaterial, Geometry geometry)
    : BearingFrame(tag, classTag, frame, withRayleigh(std::move(geometry)), {}), p(parameters) {
    // Each end plane gets nMNS² normal springs, every one with its own material copy, since their
    // strain histories differ.
    const int count = p.nMNS * p.nMNS;
    for (int k = 0; k < count; ++k) {
        lowerMaterials.push_back(normalMaterial.getCopy());
        upperMaterials.push_back(normalMaterial.getCopy());
    }
    // The directions cover half a circle, because a spring resists both ways along its line: four
    // springs stand at 0, 45, 90 and 135 degrees.
    for (int k = 0; k < p.nMSS; ++k) {
        springMaterials.push_back(shearMaterial.getCopy());
        springCos.push_back(std::cos(k * pi / p.nMSS));
        springSin.push_back(std::sin(k * pi / p.nMSS));
    }
    // A spare copy on which `scaleAt` tries strains without disturbing the springs of the bearing.
    limitMaterial = shearMaterial.getCopy();
    springStrains.assign(springMaterials.size(), 0.0);
    lowerStrains.assign(lowerMaterials.size(), 0.0);
    upperStrains.assign(upperMaterials.size(), 0.0);
    layOutNormalSprings();

    const double D = p.size;
    const double A = p.shape == 1 ? pi * D * D / 4 : D * D;
    const double I = p.shape == 1 ? pi * D * D * D * D / 64 : D * D * D * D / 12;
    const double EN = normalMaterial.getInitialTangent();
    const double ES = shearMaterial.getInitialTangent();
    midAxialStiffness = EN * A / p.totalRubber * stiffRatio;
    midRotYStiffness = midRotZStiffness = EN * I / p.totalRubber * stiffRatio;
    midTorsionStiffness = ES * 2 * I / p.totalRubber * stiffRatio;
    // Amplitudes up to the limit share one pair of factors, so it is computed once and kept for
    // `scale()`.
    if (p.limDisp > 0) {
        scaleAt(p.limDisp);
        limitForceFactor = forceFactor;
        limitStiffnessFactor = stiffnessFactor;
    }
    // Last, because `startLaw` needs the springs, their weights, the middle stiffnesses and the
    // limit factors.
    start();
}

void KikuchiBearing::layOutNormalSprings() {
    const int n = p.nMNS;
    const double D = p.size;
    const double lambda = p.lambda;
    springY.clear();
    springZ.clear();
    springWeight.clear();
    const auto add = [&](double y, double z, double weight) {
        springY.push_back(y);
        springZ.push_back(z);
        springWeight.push_back(weight);
    };
    // The circle is cut into n² cells of equal area. For n = 4 the rings hold 4 and 12 cells and
    // end at D/4 and D/2; for n = 3 a central disc of radius D/6 is followed by a ring of 8.
    if (p.shape == 1) {
        const double R = D / 2;
        springArea = pi * D * D / (4.0 * n * n);
        const int odd = n % 2;
        for (int ring = 1; ring <= (n + odd) / 2; ++ring) {
            if (odd == 1 && ring == 1) {
                add(0, 0, lambda < 0 ? 1 : lambda == 0 ? 2 : 1 - besselRatio(0, lambda));
                continue;
            }
            const int b = 2 * ring - odd;
            const double r1 = (b - 2) * D / (2.0 * n), r2 = b * D / (2.0 * n);
            // alpha is half the angle of a cell, and rc the distance of the cell's centroid from
            // the centre, so each spring sits at the centroid of its area.
            const int inRing = 4 * (b - 1);
            const double alpha = pi / inRing;
            const double rc =
                std::sin(alpha) / alpha * (2.0 / 3) * (r2 * r2 + r1 * r2 + r1 * r1) / (r2 + r1);
            // The weight is the relative axial stiffness of the cell: uniform for a negative
            // lambda, a parabola that vanishes at the edge for zero, and a Bessel profile for a
            // positive one. The central cell above uses the same formulas at radius 0.
            const double weight = lambda < 0    ? 1
                                  : lambda == 0 ? 2 * (1 - (rc / R) * (rc / R))
                                                : 1 - besselRatio(lambda * rc / R, lambda);
            for (int j = 1; j <= inRing; ++j)
                add(rc * std::cos((2 * j - 1) * alpha), rc * std::sin((2 * j - 1) * alpha), weight);
        }
    } else {
        const double h = D / 2;
        springArea = D * D / (1.0 * n * n);
        for (int l = 0; l < n; ++l)
            for (int m = 0; m < n; ++m) {
                // The centres of the square cells: with n = 2 and D = 4 they lie at -1 and 1.
                const double y = (2.0 * l - n + 1) / n * h, z = (2.0 * m - n + 1) / n * h;
                double weight = 1;
                if (lambda >= 0) {
                    // At lambda 0 the common factor lambda² is left out: the weights are
                    // normalised below.
                    weight = 0;
                    // The first ten odd terms of the series; the even ones vanish because
                    // sin(half) is zero for them.
                    for (int L = 1; L <= 19; L += 2) {
                        const double half = L * pi / 2;
                        const double P = std::sqrt(half * half + lambda * lambda);
                        const double ratio = lambda == 0 ? 1 / (P * P) : lambda * lambda / (P * P);
                        weight += 4 * std::sin(half) / (L * pi) * ratio *
                                  (1 - std::cosh(z / h * P) / std::cosh(P)) *
                                  std::cos(y / h * half);
                    }
                }
                add(y, z, weight);
            }
    }
    double sum = 0;
    for (double weight : springWeight)
        sum += weight;
    // Scaling to a mean of 1 makes the weighted areas add up to the full section, so the profile
    // spreads the axial stiffness over the cells without changing its total for a uniform
    // material.
    const double mean = sum / (n * n);
    for (double& weight : springWeight)
        weight /= mean;
}

// One bad weight reaches all of them through the mean: when cosh overflows in the square's series,
// the NaN it leaves spreads in the normalisation.
bool KikuchiBearing::hasFiniteWeights() const {
    for (double weight : springWeight)
        if (!std::isfinite(weight))
            return false;
    return std::isfinite(springArea);
}

double KikuchiBearing::orientationHeight(double nodeDistance) {
    // A negative height stands for one not given. The node distance is then stored in the
    // parameters, so later calls and `setGeometry` use the same height.
    if (p.totalHeight < 0)
        p.totalHeight = nodeDistance;
    return p.totalHeight;
}

// Prepares the numbers that the strain rows of `evaluate` and `setStrains` share, so both must run
// on the same geometry. Entries 0 to 3 are the rotations of the internal planes, 4 and 5 the
// offsets of the nodes, 6 to 8 half the height and half the offsets. What a flag switches off
// stays zero.
void KikuchiBearing::setGeometry(const Vec& X) {
    pdGeometry = {};
    if (p.tilt) {
        pdGeometry[0] = X[13];
        pdGeometry[1] = X[14];
        pdGeometry[2] = X[16];
        pdGeometry[3] = X[17];
    }
    const double H = p.totalHeight;
    if (p.pdInput) {
        // The part of the offset that the tilt already accounts for is taken out, so it is not
        // counted twice. An offset of 10 with both rotations 0.01 and H = 200 leaves 10 - 0.02 *
        // 100 = 8. The rotations must therefore be set first.
        pdGeometry[4] = (X[7] - X[1]) - (pdGeometry[1] + pdGeometry[3]) * H / 2;
        pdGeometry[5] = (X[8] - X[2]) + (pdGeometry[0] + pdGeometry[2]) * H / 2;
    }
    pdGeometry[6] = H / 2;
    pdGeometry[7] = pdGeometry[4] / 2;
    pdGeometry[8] = pdGeometry[5] / 2;
}

// Assembles the extended stiffness and internal forces at the springs' present trial state, then
// inverts the internal block. `initialTangents` changes only the tangents; the stresses are the
// current ones either way.
void KikuchiBearing::evaluate(Evaluation& e, bool initialTangents) {
    const auto& g = pdGeometry;
    const double halfH = g[6], halfO = g[7], halfM = g[8];
    using Row12 = std::array<double, 12>;
    // Each row gives one deformation of the middle part from its twelve DOFs in the order of
    // `midDOF`: axial, two shears, torsion and two bendings. The same rows spread the forces back
    // to the DOFs, which keeps stiffness and force consistent.
    const Row12 bx{-1, -g[1], g[0], 0, -halfM, halfO, 1, g[3], -g[2], 0, -halfM, halfO};
    const Row12 by{0, -1, 0, 0, 0, -halfH, 0, 1, 0, 0, 0, -halfH};
    const Row12 bz{0, 0, -1, 0, halfH, 0, 0, 0, 1, 0, halfH, 0};
    const Row12 bt{0, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0};
    const Row12 bry{0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0};
    const Row12 brz{0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1};

    std::fill(e.K.begin(), e.K.end(), 0.0);
    std::fill(e.R.begin(), e.R.end(), 0.0);
    const auto tangent = [&](const UniaxialMaterial& m) {
        return initialTangents ? m.getInitialTangent() : m.getTangent();
    };
    // Each spring acts along its own direction, so its force is projected on y and z and its
    // tangent adds cos², cos·sin and sin². Equal springs at 0 and 90 degrees give a = c and b = 0.
    double Vy = 0, Vz = 0, a = 0, b = 0, c = 0;
    for (std::size_t k = 0; k < springMaterials.size(); ++k) {
        const double s = springMaterials[k]->getStress(), t = tangent(*springMaterials[k]);
        Vy += s * springCos[k];
        Vz += s * springSin[k];
        a += t * springCos[k] * springCos[k];
        b += t * springCos[k] * springSin[k];
        c += t * springSin[k] * springSin[k];
    }
    // Forces and tangents have separate factors because `scaleAt` matches the two separately.
    Vy *= forceFactor;
    Vz *= forceFactor;
    a *= stiffnessFactor;
    b *= stiffnessFactor;
    c *= stiffnessFactor;
    const double N = midAxialStiffness * midTrialDef[0], My = midRotYStiffness * midTrialDef[1],
                 Mz = midRotZStiffness * midTrialDef[2], T = midTorsionStiffness * midTrialDef[3];
    addOuter(e.K, midAxialStiffness, bx, bx, midDOF);
    addOuter(e.K, a, by, by, midDOF);
    // The coupling term goes in both ways round to keep the matrix symmetric.
    addOuter(e.K, b, by, bz, midDOF);
    addOuter(e.K, b, bz, by, midDOF);
    addOuter(e.K, c, bz, bz, midDOF);
    addOuter(e.K, midTorsionStiffness, bt, bt, midDOF);
    addOuter(e.K, midRotYStiffness, bry, bry, midDOF);
    addOuter(e.K, midRotZStiffness, brz, brz, midDOF);
    addRow(e.R, N, bx, midDOF);
    addRow(e.R, Vy, by, midDOF);
    addRow(e.R, Vz, bz, midDOF);
    addRow(e.R, T, bt, midDOF);
    addRow(e.R, My, bry, midDOF);
    addRow(e.R, Mz, brz, midDOF);

    // Each end plane stands for half of the rubber, so a tangent per strain is divided by that
    // thickness to become a stiffness.
    const double halfRubber = p.totalRubber / 2;
    for (std::size_t k = 0; k < springWeight.size(); ++k) {
        // The row is the node's plane less the internal plane at the spring's position. That is an
        // elongation at the upper end but a shortening at the lower, hence the minus sign on
        // `sLow`; in the stiffness the sign cancels.
        const std::array<double, 6> ek{1, springZ[k], -springY[k], -1, -springZ[k], springY[k]};
        const double share = springArea * springWeight[k];
        const double sLow = lowerMaterials[k]->getStress() * share;
        const double kLow = tangent(*lowerMaterials[k]) * share / halfRubber;
        const double sUp = upperMaterials[k]->getStress() * share;
        const double kUp = tangent(*upperMaterials[k]) * share / halfRubber;
        addOuter(e.K, kLow, ek, ek, lowerDOF);
        addRow(e.R, -sLow, ek, lowerDOF);
        addOuter(e.K, kUp, ek, ek, upperDOF);
        addRow(e.R, sUp, ek, upperDOF);
    }
    Vec& Kii = scratch;
    for (int r = 0; r < 6; ++r)
        for (int col = 0; col < 6; ++col)
            Kii[static_cast<std::size_t>(r * 6 + col)] =
                e.K[static_cast<std::size_t>((12 + r) * 18 + 12 + col)];
    // When this is set, the inverse must not be used.
    e.singular = !invert(Kii, e.KiiInverse, 6);
}

// With `fromCommitted` the increment covers the whole step and is added to the strains of the last
// commit, so repeated iterations do not add up. Without it the increment is a correction on top of
// the trial strains, as the balancing in `commitLaw` needs.
int KikuchiBearing::setStrains(const Vec& d, bool fromCommitted) {
    using Row12 = std::array<double, 12>;
    const Row12 by{0, -1, 0, 0, 0, -pdGeometry[6], 0, 1, 0, 0, 0, -pdGeometry[6]};
    const Row12 bz{0, 0, -1, 0, pdGeometry[6], 0, 0, 0, 1, 0, pdGeometry[6], 0};
    const auto& g = pdGeometry;
    const Row12 bx{-1, -g[1], g[0], 0, -g[8], g[7], 1, g[3], -g[2], 0, -g[8], g[7]};
    const Row12 bt{0, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0};
    const Row12 bry{0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0};
    const Row12 brz{0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1};
    const double dy = dot(by, d, midDOF), dz = dot(bz, d, midDOF);
    StatusSum status;
    for (std::size_t k = 0; k < springMaterials.size(); ++k) {
        UniaxialMaterial& m = *springMaterials[k];
        const double base = fromCommitted ? springStrains[k] : m.getStrain();
        // The shear springs take the relative displacement along their direction as their strain,
        // without dividing by a height.
        status += m.setTrialStrain(base + springCos[k] * dy + springSin[k] * dz, 0);
    }
    const double halfRubber = p.totalRubber / 2;
    for (std::size_t k = 0; k < springWeight.size(); ++k) {
        const std::array<double, 6> ek{1, springZ[k], -springY[k], -1, -springZ[k], springY[k]};
        UniaxialMaterial& lower = *lowerMaterials[k];
        UniaxialMaterial& upper = *upperMaterials[k];
        const double lowerBase = fromCommitted ? lowerStrains[k] : lower.getStrain();
        const double upperBase = fromCommitted ? upperStrains[k] : upper.getStrain();
        // Raising the lower internal plane by 2 over a half thickness of 100 gives ek·d = -2 and a
        // strain of +0.02, which is tension.
        status += lower.setTrialStrain(lowerBase - dot(ek, d, lowerDOF) / halfRubber, 0);
        status += upper.setTrialStrain(upperBase + dot(ek, d, upperDOF) / halfRubber, 0);
    }
    const std::array<double, 4> base = fromCommitted ? midCommitDef : midTrialDef;
    // The order is axial, bending about y, bending about z, torsion; `evaluate` reads the entries
    // by the same positions.
    midTrialDef = {base[0] + dot(bx, d, midDOF), base[1] + dot(bry, d, midDOF),
                   base[2] + dot(brz, d, midDOF), base[3] + dot(bt, d, midDOF)};
    return status.result();
}

// Removes the internal forces from those at the nodes, as R_n - K_ni·K_ii⁻¹·R_i. When the internal
// planes are in balance the second term is zero and the nodal forces pass unchanged.
void KikuchiBearing::condensedForce(const Evaluation& e) {
    std::fill(inverseR.begin(), inverseR.end(), 0.0);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            inverseR[static_cast<std::size_t>(r)] +=
                e.KiiInverse[static_cast<std::size_t>(r * 6 + c)] *
                e.R[static_cast<std::size_t>(12 + c)];
    for (int r = 0; r < 12; ++r) {
        double value = e.R[static_cast<std::size_t>(r)];
        for (int c = 0; c < 6; ++c)
            value -= e.K[static_cast<std::size_t>(r * 18 + 12 + c)] *
                     inverseR[static_cast<std::size_t>(c)];
        force[static_cast<std::size_t>(r)] = value;
    }
}

// The same elimination for the stiffness, K_nn - K_ni·K_ii⁻¹·K_in, giving the 12 by 12 matrix in
// local axes.
void KikuchiBearing::condense(const Evaluation& e) {
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            double value = e.K[static_cast<std::size_t>(r * 18 + c)];
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j)
                    value -= e.K[static_cast<std::size_t>(r * 18 + 12 + i)] *
                             e.KiiInverse[static_cast<std::size_t>(i * 6 + j)] *
                             e.K[static_cast<std::size_t>((12 + j) * 18 + c)];
            condensedStiffness(r, c) = value;
        }
}

// Chooses the factors so that all shear springs together, displaced by uRef along y, give the
// force and tangent of a single material at uRef. For a linear material and four springs the cos²
// add up to 2, so both factors are 0.5.
void KikuchiBearing::scaleAt(double uRef) {
    if (uRef == 0) {
        // The limit at rest: the ratio of the initial tangents.
        double sum = 0;
        for (double c : springCos)
            sum += limitMaterial->getInitialTangent() * c * c;
        // A sum of zero leaves the earlier factor in place rather than dividing by it; the same
        // holds below.
        if (sum != 0)
            forceFactor = stiffnessFactor = limitMaterial->getInitialTangent() / sum;
        return;
    }
    limitMaterial->setTrialStrain(uRef, 0);
    // Read before the loop, which moves the same material to other strains.
    const double F = limitMaterial->getStress(), K = limitMaterial->getTangent();
    double sumF = 0, sumK = 0;
    for (double c : springCos) {
        limitMaterial->setTrialStrain(uRef * c, 0);
        sumF += limitMaterial->getStress() * c;
        sumK += limitMaterial->getTangent() * c * c;
    }
    if (sumF != 0)
        forceFactor = F / sumF;
    if (sumK != 0)
        stiffnessFactor = K / sumK;
}

// A negative limit switches the scaling off. With a limit of 50, an amplitude of 30 uses the
// stored factors for 50, while 80 gets its own. A zero limit with no displacement falls to the
// ratio of the initial tangents.
void KikuchiBearing::scale() {
    if (p.limDisp < 0) {
        forceFactor = stiffnessFactor = 1;
        return;
    }
    const double amplitude = std::hypot(ub(1), ub(2));
    if (amplitude > p.limDisp) {
        scaleAt(amplitude);
    } else if (p.limDisp > 0) {
        forceFactor = limitForceFactor;
        stiffnessFactor = limitStiffnessFactor;
    } else {
        scaleAt(0);
    }
}

int KikuchiBearing::updateLaw() {
    for (int r = 0; r < 6; ++r)
        ub(r) = uLocal(r + 6) - uLocal(r);
    // The displacement increments of the nodes turned to local axes; they count from the last
    // commit, matching the committed strains used below.
    localIncr.addMatrixVector(0, globalToLocal, gather(&Node::getIncrDisp), 1);
    const Vector& incr = localIncr;

    Evaluation& e = work;
    // The geometry is that of the last commit throughout the update, so it stays fixed while the
    // step iterates.
    setGeometry(commitExtDisp);
    evaluate(e, false);
    if (e.singular)
        return fail(-1, "WARNING KikuchiBearing::update() - element ", getTag(),
                    ": the stiffness of the internal planes is singular\n");
    std::fill(increment.begin(), increment.end(), 0.0);
    for (int k = 0; k < 12; ++k)
        increment[static_cast<std::size_t>(k)] = incr(k);
    // Solves the internal rows K_in·incr + K_ii·x + R_i = 0 for x. In one dimension, with 6 from
    // the nodes, a residual of 2 and K_ii = 4, x = -2. The right side waits in entries 12 to 17 of
    // `increment`, so the answer is gathered in `internal` and only then copied over it.
    for (int r = 0; r < 6; ++r) {
        double value = e.R[static_cast<std::size_t>(12 + r)];
        for (int c = 0; c < 12; ++c)
            value += e.K[static_cast<std::size_t>((12 + r) * 18 + c)] * incr(c);
        increment[static_cast<std::size_t>(12 + r)] = value;
    }
    std::fill(internal.begin(), internal.end(), 0.0);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            internal[static_cast<std::size_t>(r)] -=
                e.KiiInverse[static_cast<std::size_t>(r * 6 + c)] *
                increment[static_cast<std::size_t>(12 + c)];
    for (int r = 0; r < 6; ++r)
        increment[static_cast<std::size_t>(12 + r)] = internal[static_cast<std::size_t>(r)];

    if (const int result = setStrains(increment, true); result < 0)
        return result;
    // The stresses have moved with the new strains, so everything is assembled again before
    // condensing.
    evaluate(e, false);
    if (e.singular)
        return fail(-1, "WARNING KikuchiBearing::update() - element ", getTag(),
                    ": the stiffness of the internal planes is singular\n");
    condensedForce(e);
    for (int k = 0; k < 12; ++k)
        localForce(k) = force[static_cast<std::size_t>(k)];
    for (int k = 0; k < 18; ++k)
        trialExtDisp[static_cast<std::size_t>(k)] =
            commitExtDisp[static_cast<std::size_t>(k)] + increment[static_cast<std::size_t>(k)];
    if (p.pdInput) {
        // The axial force at node J acting through the relative offset of the nodes, shared
        // between their moments.
        const Vec& X = trialExtDisp;
        const double N = localForce(6);
        const double dy = X[7] - X[1], dz = X[8] - X[2];
        // With ci = cj = 0.5, N = 100 and dy = 2, each node's moment about z gains 100. The
        // moments about y take the opposite sign by the right-hand rule.
        localForce(5) += p.ci * N * dy;
        localForce(11) += p.cj * N * dy;
        localForce(4) -= p.ci * N * dz;
        localForce(10) -= p.cj * N * dz;
    }
    condense(e);
    qb.Zero();
    kb.Zero();
    for (int r = 0; r < 6; ++r)
        qb(r) = 0.5 * (localForce(r + 6) - localForce(r));
    return 0;
}

void KikuchiBearing::commitLaw() {
    // Holds the nodes still and corrects the internal DOFs until their residuals are within limFi.
    // If nIter passes do not suffice, this is reported and the state reached is committed all the
    // same.
    if (p.doBalance) {
        for (int i = 0;; ++i) {
            if (i >= p.nIter) {
                report("KikuchiBearing::commitState() - ", "inner iteration failed (lmtI) \n");
                break;
            }
            Evaluation& e = work;
            // Here the geometry follows the trial displacements, which each pass has just
            // corrected.
            setGeometry(trialExtDisp);
            evaluate(e, false);
            std::fill(increment.begin(), increment.end(), 0.0);
            for (int r = 0; r < 6; ++r) {
                double value = 0;
                for (int c = 0; c < 6; ++c)
                    value -= e.KiiInverse[static_cast<std::size_t>(r * 6 + c)] *
                             e.R[static_cast<std::size_t>(12 + c)];
                increment[static_cast<std::size_t>(12 + r)] = value;
                trialExtDisp[static_cast<std::size_t>(12 + r)] += value;
            }
            setStrains(increment, false);
            evaluate(e, false);
            condensedForce(e);
            // A drift of the nodal forces beyond limFo is only reported; it does not end the loop.
            for (int j = 0; j < 12; ++j)
                if (std::abs(localForce(j) - force[static_cast<std::size_t>(j)]) > p.limFo)
                    report("KikuchiBearing::commitState() - ", "inner iteration failed (lmtO) \n");
            bool balanced = true;
            for (int r = 0; r < 6; ++r)
                balanced = balanced && std::abs(e.R[static_cast<std::size_t>(12 + r)]) <= p.limFi;
            if (balanced) {
                innerDone.report("inner iteration done\n");
                break;
            }
            innerPass.report("inner iteration\n");
        }
    }
    // The strains are stored after the balancing, as they are the base from which `setStrains`
    // starts the next step.
    for (std::size_t k = 0; k < springMaterials.size(); ++k) {
        springMaterials[k]->commitState();
        springStrains[k] = springMaterials[k]->getStrain();
    }
    for (std::size_t k = 0; k < lowerMaterials.size(); ++k) {
        lowerMaterials[k]->commitState();
        lowerStrains[k] = lowerMaterials[k]->getStrain();
        upperMaterials[k]->commitState();
        upperStrains[k] = upperMaterials[k]->getStrain();
    }
    midCommitDef = midTrialDef;
    commitExtDisp = trialExtDisp;
    // Comes last and only at commit, so the shear factors stay constant during the iterations of a
    // step.
    scale();
}

// The stored strains and the shear factors change at commit, not in an update, so they need no
// restoring here.
void KikuchiBearing::revertLaw() {
    for (Springs* springs : {&lowerMaterials, &upperMaterials, &springMaterials})
        for (auto& spring : *springs)
            spring->revertToLastCommit();
    // The next update starts from the forces of the committed state, not the abandoned trial's.
    midTrialDef = midCommitDef;
    trialExtDisp = commitExtDisp;
}

void KikuchiBearing::startLaw() {
    std::fill(trialExtDisp.begin(), trialExtDisp.end(), 0.0);
    std::fill(commitExtDisp.begin(), commitExtDisp.end(), 0.0);
    pdGeometry = {};
    for (Springs* springs : {&lowerMaterials, &upperMaterials, &springMaterials})
        for (auto& spring : *springs)
            spring->revertToStart();
    std::fill(springStrains.begin(), springStrains.end(), 0.0);
    std::fill(lowerStrains.begin(), lowerStrains.end(), 0.0);
    std::fill(upperStrains.begin(), upperStrains.end(), 0.0);
    limitMaterial->revertToStart();
    midTrialDef = midCommitDef = {};
    localForce.Zero();
    // The factors must be ready before the assembly uses them. Condensing with initial tangents
    // gives `getTangentStiff` a matrix before the first update.
    scale();
    evaluate(work, true);
    condense(work);
}

void KikuchiBearing::setInitialLawStiffness(Matrix& stiffness) const {
    // As with `kb`, the basic system carries no stiffness for this bearing.
    stiffness.Zero();
}

const Matrix& KikuchiBearing::getTangentStiff() const {
    Matrix& stiffness = workMatrix();
    stiffness.addMatrixTripleProduct(0, globalToLocal, condensedStiffness, 1);
    return stiffness;
}

const Vector& KikuchiBearing::getResistingForce() const {
    Vector& force = resistingForce();
    force.addMatrixTransposeVector(0, globalToLocal, localForce, 1);
    return force;
}

int KikuchiBearing::getResponse(int responseID, Information& info) {
    if (responseID == LocalForceResponse)
        return info.setVector(localForce);
    return BearingFrame::getResponse(responseID, info);
}

void KikuchiBearing::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    out << "Element: " << getTag() << "  type: KikuchiBearing  iNode: " << externalNodes(0)
        << "  jNode: " << externalNodes(1) << "\n";
    if (!lowerMaterials.empty())
        out << "  Material : " << lowerMaterials.front()->getTag() << "\n";
    out << "  mass: " << mass << "\n";
    printForce(out);
}

int KikuchiBearing::transfer(Transfer& io) {
    // Both directions fail with -1, so a model holding this bearing cannot pass through a
    // transfer.
    return io.fail(-1, "KikuchiBearing::sendSelf() - the bearing cannot be saved.\n",
                   "KikuchiBearing::recvSelf() - the bearing cannot be restored.\n");
}

} // namespace velmora
