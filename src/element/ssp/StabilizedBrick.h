#pragma once

#include "element/continuum/Kinematics.h"

#include <array>
#include <tuple>

namespace velmora {

/// What a stabilized brick derives in closed form from the polynomial of its Jacobian determinant,
/// in record order: the coefficients J0 to J19 of the monomials 1, ξ, η, ζ, ηζ, ξζ, ξη, ξ², η², ζ²,
/// η²ζ, ηζ², ξζ², ξ²ζ, ξ²η, ξη², ξηζ, ξ²ηζ, ξη²ζ, ξηζ²; the volume; and the strain operator of the
/// mean gradient, 6 x 24, row by row.
struct BrickClosedForm {
    std::array<double, 20> J{};
    double volume = 0;
    std::array<double, 6 * 24> strainRows{};
};

/// Whether the coefficients of ξ, η and ζ are held at 0, as the plain brick always had them, or
/// take their values, as the brick of a saturated soil does. They enter its nodal weights and the
/// moments of its stabilization.
enum class FirstOrderTerms { Held, Computed };

/// The kinematics of an eight-node brick with one material point at its centre, whose strain is
/// that of the mean gradient, (1/V) ∂V/∂x of the exact volume V of the trilinear map. Mass and body
/// force go to node I by the weight W_I = J0 + (J7 + J8 + J9 + ...)/3 + .../9 + .../27 of the
/// determinant's coefficients, which sum to V. A pore pressure is constant over the element for its
/// storage and its coupling, which takes the mean gradient, and its flow is integrated at the
/// 2 x 2 x 2 Gauss points. The Jacobian must be positive at the centre and at those points.
std::unique_ptr<Kinematics> makeStabilizedBrick(FirstOrderTerms firstOrderTerms);

/// The closed form of kinematics that `makeStabilizedBrick` made.
BrickClosedForm& closedFormOf(Kinematics& kinematics);

/// The stiffness of the stabilized brick against its four hourglass modes ξη, ηζ, ξζ and ξηζ, in
/// the order of its 24 displacements: the energy of those fields over the element, with nine
/// enhanced fields ξ, η, ζ in each direction condensed out (Puso, 2000; McGann, Arduino and
/// Mackenzie-Helnwein, 2012). Only C11, C12 and C44 of the tangent D are read. The moments of
/// ξ²ηζ, ξη²ζ and ξηζ² weigh J17, J18 and J19 with 64/45, and the mode ξηζ keeps only its shear
/// strains and no coupling to the enhanced fields, as the element always had them.
void formBrickStabilization(Kinematics& kinematics, const Matrix& D, Matrix& stiffness);
/// f += S·u for sets u of `numDOF` DOFs one after another, S the stiffness that
/// `formBrickStabilization` formed on the kinematics, with the amplitudes of its modes formed again
/// in extended precision, so that a linear field has none to their round-off.
bool addBrickStabilizationProduct(const Kinematics& kinematics, const Matrix& S, int numDOF,
                                  std::span<const long double> u, std::span<long double> f);
/// P += dS u, dS the derivative of that stiffness in gradient `gradIndex` through the material's
/// initial tangent, u the nodes' trial displacements; nothing where the material does not
/// differentiate its initial tangent.
void addBrickStabilizationSensitivity(Kinematics& kinematics, NDMaterial& material, int gradIndex,
                                      Kinematics::Nodes nodes, Vector& P);

/// K += S at the displacements of the nodes, S being 24 x 24 in the order of the displacements.
void addAtDisplacements(const Kinematics& kinematics, const Matrix& S, Matrix& K);
/// P += S u, u the nodes' trial displacements.
void addAtDisplacements(const Kinematics& kinematics, const Matrix& S, Kinematics::Nodes nodes,
                        Vector& P);

} // namespace velmora
