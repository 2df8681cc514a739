#pragma once

#include <span>

namespace velmora {

class Matrix;

// Curvature-based displacement interpolation (Neuenhofer and Filippou, 1998). The curvatures or
// shear strains at n points `xi` are fitted by a polynomial of degree n - 1, which is integrated to
// a deflection that is zero at both ends of a beam of unit length.
//
// Every matrix is n by n, and the caller gives it that shape. Row i belongs to point i, column j to
// the monomial ξ^j; multiplied by the monomial inverse, column j belongs to point j.

/// ξ^j.
void buildMonomialMatrix(std::span<const double> xi, Matrix& out);
/// Negative, and the identity, when two points coincide.
int buildMonomialInverse(std::span<const double> xi, Matrix& out);

/// The deflection and the slope under the curvature ξ^j.
void buildDeflectionIntegrals(std::span<const double> xi, Matrix& out);
void buildSlopeIntegrals(std::span<const double> xi, Matrix& out);
/// The deflection and the slope under the shear strain ξ^j.
void buildShearDeflectionIntegrals(std::span<const double> xi, Matrix& out);
void buildShearSlopeIntegrals(std::span<const double> xi, Matrix& out);

/// The matrix that turns the curvatures at the points of a beam of length L into the deflections
/// there. Negative, after a warning, when two points coincide.
int getCBDIinfluenceMatrix(std::span<const double> xi, double L, Matrix& ls);

} // namespace velmora
