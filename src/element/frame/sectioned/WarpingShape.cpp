/*
 * Turns a section's tangent into the decay κ, and κ into the hyperbolic factors by which the
 * warping forces at a member's ends act along it. The κ of decayOf and its derivative from
 * decaySensitivity are inputs of the functions that form the rows and their derivatives, and
 * localForces evaluates the same shear row at both ends. Nothing is kept between calls. The rows
 * divide by sinh(κL), so κ and the length have to be nonzero; decayOf never returns 0. The
 * remaining functions list the responses of such a member and print its forces.
 */
#include "element/frame/sectioned/WarpingShape.h"

#include "core/ID.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Node.h"

#include <algorithm>
#include <optional>

#include <cmath>

namespace velmora::warping {

namespace {

/// The sums over a section's rows that give κ; they are linear in the tangent.
struct DecayTerms {
    double k33 = 0, k77 = 0, k88 = 0, k3n = 0;

    DecayTerms(const SectionForceDeformation& section, const Matrix& tangent) {
        const ID& codes = section.getType();
        // The tangent may have fewer rows than the section has codes, so the loop and the coupling
        // column both stay within the smaller count.
        const int order = std::min(codes.Size(), tangent.noRows());
        // The coupling of shear and warping stands in the shear row, under the warping shear.
        const int warpingShearRow = codes.getLocation(SectionCode::Vw);
        // Rows of the same code add up: a section that lists Vy twice gives the sum of both
        // diagonals, and each of these rows adds its own coupling with the one Vw column.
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
    }

    // With k33 = 100, k77 = 5, k88 = 20 and k3n = 10 this is 5·100 - 10² = 400; over 20·100 it
    // gives κ² = 0.2, so κ ≈ 0.447.
    double numerator() const { return k77 * k33 - k3n * k3n; }
    double denominator() const { return k88 * k33; }
    /// κ², or nothing where a section gives no decay: a radicand that is not positive leaves
    /// none, as a NaN would.
    std::optional<double> square() const {
        // A section without a shear or a bimoment row leaves that sum at 0, so it ends here,
        // before the divisions.
        if (k33 == 0 || k88 == 0)
            return std::nullopt;
        const double value = numerator() / k88 / k33;
        return value > 0 ? std::optional(value) : std::nullopt;
    }
};

} // namespace

double decayOf(const SectionForceDeformation& section, const Matrix& tangent) {
    const auto square = DecayTerms(section, tangent).square();
    return square ? std::sqrt(*square) : smallestDecay;
}

// Differentiates κ² by the quotient rule and then uses dκ = d(κ²) / 2κ. If k33 = 100, k77 = 5, k88
// = 20, k3n = 10 and only k77 changes, by 1, then d(κ²) = 100·2000 / 2000² = 0.05 and dκ ≈ 0.056.
double decaySensitivity(const SectionForceDeformation& section, const Matrix& tangent,
                        const Matrix& dTangent) {
    const DecayTerms k(section, tangent);
    const auto square = k.square();
    // Here decayOf answers with a constant, whose derivative is 0.
    if (!square)
        return 0;
    const DecayTerms dk(section, dTangent);
    const double dNumerator = dk.k77 * k.k33 + k.k77 * dk.k33 - 2 * k.k3n * dk.k3n;
    const double dDenominator = dk.k88 * k.k33 + k.k88 * dk.k33;
    const double dSquare = (dNumerator * k.denominator() - k.numerator() * dDenominator) /
                           (k.denominator() * k.denominator());
    return dSquare / (2 * std::sqrt(*square));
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

// Accumulates into the coefficients, unlike addRows, so they need defined values beforehand.
void addRowSensitivities(SectionInterpolation::Coefficients& coefficients, double kappa,
                         double dKappa, double xi, double dxi, double L, double dL) {
    // With a = κ(L - x), c = κx and D = κL.
    const double x = xi * L, dx = dxi * L + xi * dL;
    // The length acts both here and through x, because a section keeps its fraction of the length
    // when the length changes.
    const double D = kappa * L, dD = dKappa * L + kappa * dL;
    const double c = kappa * x, dc = dKappa * x + kappa * dx;
    const double a = D - c, da = dD - dc;
    const double sinhD = std::sinh(D), coshD = std::cosh(D), square = sinhD * sinhD;
    coefficients.bimomentI += -(std::cosh(a) * da * sinhD - std::sinh(a) * coshD * dD) / square;
    coefficients.bimomentJ += (std::cosh(c) * dc * sinhD - std::sinh(c) * coshD * dD) / square;
    // The product rule: κ stands before the quotient of the shear row as well as inside it.
    coefficients.warpingShearI +=
        dKappa * std::cosh(a) / sinhD +
        kappa * (std::sinh(a) * da * sinhD - std::cosh(a) * coshD * dD) / square;
    coefficients.warpingShearJ +=
        dKappa * std::cosh(c) / sinhD +
        kappa * (std::sinh(c) * dc * sinhD - std::cosh(c) * coshD * dD) / square;
}

std::array<double, 2> shearRow(double kappa, double xi, double L) {
    const double C = kappa * xi * L, D = kappa * L;
    const double sinhD = std::sinh(D);
    return {kappa * std::cosh(D - C) / sinhD, kappa * std::cosh(C) / sinhD};
}

// Both codes have to be in the same section; one section with Vw and another with Bw do not count.
// Without sections the answer is false.
bool anyCarries(std::span<const std::unique_ptr<SectionForceDeformation>> sections) {
    return std::any_of(sections.begin(), sections.end(), [](const auto& section) {
        const ID& codes = section->getType();
        return codes.getLocation(SectionCode::Vw) >= 0 && codes.getLocation(SectionCode::Bw) >= 0;
    });
}

EndVector localForces(const Vector& q, const Vector& p0, double L, double kappaI, double kappaJ) {
    const double V = (q(1) + q(3)) / L;
    // Each end uses its own κ, and each shear depends on the warping forces of both ends.
    const auto [atI, fromJAtI] = shearRow(kappaI, 0, L);
    const auto [fromIAtJ, atJ] = shearRow(kappaJ, 1, L);
    const double shearI = atI * q(2) + fromJAtI * q(4);
    const double shearJ = fromIAtJ * q(2) + atJ * q(4);
    EndVector forces(10);
    // The order is P V R M Q for end I, then for end J, so end J begins at index 5; printEnd and
    // the labels of the local forces rely on it.
    const double values[] = {p0(0) - q(0), V + p0(1), shearI,  q(1), q(2),
                             q(0),         p0(2) - V, -shearJ, q(3), q(4)};
    std::copy(std::begin(values), std::end(values), forces.begin());
    return forces;
}

void printEnd(VLM_Stream& out, const Vector& forces, int end) {
    const double* own = forces.data() + 5 * end;
    // The moment is stored after the warping shear but printed before it, hence index 3 ahead of
    // 2.
    for (int k : {0, 1, 3, 2, 4})
        out << " " << own[k];
}

void printEndForces(VLM_Stream& out, const Vector& forces) {
    for (int end : {0, 1}) {
        out << "\tEnd " << end + 1 << " Forces (P V M R Q):";
        printEnd(out, forces, end);
        out << "\n";
    }
}

std::vector<FrameResponse> responses(std::vector<FrameResponse> further) {
    std::vector<FrameResponse> rows{
        {FrameResponse::GlobalForce,
         {"forces", "force", "globalForce", "globalForces"},
         {"Px_1", "Py_1", "Mz_1", "Q_1", "Px_2", "Py_2", "Mz_2", "Q_2"}},
        FrameResponse::localForce(
            {"N_1", "V_1", "R_1", "M_1", "Q_1", "N_2", "V_2", "R_2", "M_2", "Q_2"}),
        FrameResponse::basicForce({"N", "M_1", "Q_1", "M_2", "Q_2"}),
        FrameResponse::basicDeformation({"eps", "theta_1", "phi_1", "theta_2", "phi_2"}),
        FrameResponse::plasticDeformation({"epsP", "thetaP_1", "phiP_1", "thetaP_2", "phiP_2"}),
        {FrameResponse::InflectionPoint, {"inflectionPoint"}, {"inflectionPoint"}},
    };
    rows.insert(rows.end(), further.begin(), further.end());
    return rows;
}

void printHingeBlock(VLM_Stream& out, const char* title, std::span<Node* const> nodes,
                     const Vector& forces, const Vector& plastic, double L) {
    constexpr double nominalHingeLength = 0.1;
    out << title << "\n";
    for (const Node* end : nodes) {
        out << "#NODE";
        // Only the first two coordinates are written, and a node must have at least that many; the
        // displacements are written in full.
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
    // Entries 1 and 3 are the end rotations; 2 and 4 belong to warping and are left out. The hinge
    // length is written once for each end, as 0.4 for L = 4.
    out << "#PLASTIC_HINGE_ROTATION " << plastic(1) << " " << plastic(3) << " "
        << nominalHingeLength * L << " " << nominalHingeLength * L << "\n";
}

} // namespace velmora::warping
