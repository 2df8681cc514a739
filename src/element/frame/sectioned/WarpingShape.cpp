#include "element/frame/sectioned/WarpingShape.h"

#include "core/ID.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Node.h"

#include <algorithm>

#include <cmath>

namespace velmora::warping {

double decayOf(const SectionForceDeformation& section, const Matrix& tangent) {
    const ID& codes = section.getType();
    const int order = std::min(codes.Size(), tangent.noRows());
    double k33 = 0, k77 = 0, k88 = 0, k3n = 0;
    // The coupling of shear and warping stands in the shear row, under the warping shear.
    const int warpingShearRow = codes.getLocation(SectionCode::Vw);
    for (int j = 0; j < order; ++j) {
        if (codes(j) == SectionCode::Vy) {
            k33 += tangent(j, j);
            if (warpingShearRow >= 0 && warpingShearRow < order)
                k3n += tangent(j, warpingShearRow);
        } else if (codes(j) == SectionCode::Vw) {
            k77 += tangent(j, j);
        } else if (codes(j) == SectionCode::Bw) {
            k88 += tangent(j, j);
        }
    }
    if (k33 == 0 || k88 == 0)
        return smallestDecay;
    const double square = (k77 * k33 - k3n * k3n) / k88 / k33;
    // A radicand that is not positive leaves no decay, as a NaN would.
    return square > 0 ? std::sqrt(square) : smallestDecay;
}

void addRows(SectionInterpolation::Coefficients& coefficients, double kappa, double xi, double L) {
    // sinh(C)/tanh(D) - cosh(C) = -sinh(D - C)/sinh(D), and so on, with C = κx and D = κL.
    const double C = kappa * xi * L, D = kappa * L;
    const double sinhD = std::sinh(D);
    coefficients.bimomentI = -std::sinh(D - C) / sinhD;
    coefficients.bimomentJ = std::sinh(C) / sinhD;
    const auto [shearI, shearJ] = shearRow(kappa, xi, L);
    coefficients.warpingShearI = shearI;
    coefficients.warpingShearJ = shearJ;
}

std::array<double, 2> shearRow(double kappa, double xi, double L) {
    const double C = kappa * xi * L, D = kappa * L;
    const double sinhD = std::sinh(D);
    return {kappa * std::cosh(D - C) / sinhD, kappa * std::cosh(C) / sinhD};
}

bool anyCarries(std::span<const std::unique_ptr<SectionForceDeformation>> sections) {
    return std::any_of(sections.begin(), sections.end(), [](const auto& section) {
        const ID& codes = section->getType();
        return codes.getLocation(SectionCode::Vw) >= 0 && codes.getLocation(SectionCode::Bw) >= 0;
    });
}

EndVector localForces(const Vector& q, const Vector& p0, double L, double kappaI, double kappaJ) {
    const double V = (q(1) + q(3)) / L;
    const auto [atI, fromJAtI] = shearRow(kappaI, 0, L);
    const auto [fromIAtJ, atJ] = shearRow(kappaJ, 1, L);
    const double shearI = atI * q(2) + fromJAtI * q(4);
    const double shearJ = fromIAtJ * q(2) + atJ * q(4);
    EndVector forces(10);
    const double values[] = {p0(0) - q(0), V + p0(1), shearI,  q(1), q(2),
                             q(0),         p0(2) - V, -shearJ, q(3), q(4)};
    std::copy(std::begin(values), std::end(values), forces.begin());
    return forces;
}

void printEnd(VLM_Stream& out, const Vector& forces, int end) {
    const double* own = forces.data() + 5 * end;
    for (int k : {0, 1, 3, 2, 4})
        out << " " << own[k];
}

void printHingeBlock(VLM_Stream& out, const char* title, std::span<Node* const> nodes,
                     const Vector& forces, const Vector& plastic, double L) {
    constexpr double nominalHingeLength = 0.1;
    out << title << "\n";
    for (const Node* end : nodes) {
        out << "#NODE";
        for (double value : std::span(end->getCrds()).first(2))
            out << " " << value;
        for (double value : end->getDisp())
            out << " " << value;
        out << "\n";
    }
    for (int end : {0, 1}) {
        out << "#END_FORCES";
        printEnd(out, forces, end);
        out << "\n";
    }
    out << "#PLASTIC_HINGE_ROTATION " << plastic(1) << " " << plastic(3) << " "
        << nominalHingeLength * L << " " << nominalHingeLength * L << "\n";
}

} // namespace velmora::warping
