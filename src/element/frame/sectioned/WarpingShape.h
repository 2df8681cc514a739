#pragma once

#include "element/frame/FrameResponse.h"
#include "element/frame/sectioned/SectionInterpolation.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace velmora {

class Node;
class VLM_Stream;

/// The shape of non-uniform torsion along a plane member whose nodes warp (Vlasov). Between the
/// warping forces Q_I and Q_J at its ends, which the basic system holds after the end moments,
/// the bimoment of a section at x decays as
///
///     B(x) = -sinh(κ(L - x)) / sinh(κL) · Q_I + sinh(κx) / sinh(κL) · Q_J,
///
/// with -Q_I at I and Q_J at J, and the warping shear is its derivative along the member. The
/// decay κ² = (GC·GAα - GB²) / (EJ·GAα) comes from a section's tangent, summed over its rows.
namespace warping {

/// Where κ stands for a section that cannot give one; its rows are then practically linear.
inline constexpr double smallestDecay = 1e-10;

/// κ from a tangent of the section, over its rows.
double decayOf(const SectionForceDeformation& section, const Matrix& tangent);

/// The derivative of κ by the active parameter, from that of the same tangent.
double decaySensitivity(const SectionForceDeformation& section, const Matrix& tangent,
                        const Matrix& dTangent);

/// Adds to `coefficients` the rows of the bimoment and of the warping shear at the fraction `xi`
/// of the length.
void addRows(SectionInterpolation::Coefficients& coefficients, double kappa, double xi, double L);

/// Adds to `coefficients` the derivatives of those rows, from the derivatives of κ, of the fraction
/// `xi` and of the length.
void addRowSensitivities(SectionInterpolation::Coefficients& coefficients, double kappa,
                         double dKappa, double xi, double dxi, double L, double dL);

/// The warping shear at the fraction `xi` of the length, as factors of Q_I and Q_J.
std::array<double, 2> shearRow(double kappa, double xi, double L);

/// Whether some section has both a bimoment and a warping shear, without which the warping forces
/// would have no flexibility.
bool anyCarries(std::span<const std::unique_ptr<SectionForceDeformation>> sections);

/// The ten end forces of a member: at each end the axial force, the shear, the warping shear,
/// the moment and the warping force. `p0` holds the reactions of member loads; κ at each end is
/// that of the section nearest it.
EndVector localForces(const Vector& q, const Vector& p0, double L, double kappaI, double kappaJ);

/// Writes the forces of one end in the order P V M R Q, each after a blank.
void printEnd(VLM_Stream& out, const Vector& forces, int end);

/// Writes the forces of both ends, a line each.
void printEndForces(VLM_Stream& out, const Vector& forces);

/// The responses of a member whose nodes warp, up to its inflection point, then `further`.
std::vector<FrameResponse> responses(std::vector<FrameResponse> further);

/// The block of print flag 2, for a post-processor: the nodes, the end forces and the plastic
/// rotations among the basic deformations `plastic`.
void printHingeBlock(VLM_Stream& out, const char* title, std::span<Node* const> nodes,
                     const Vector& forces, const Vector& plastic, double L);

} // namespace warping

} // namespace velmora
