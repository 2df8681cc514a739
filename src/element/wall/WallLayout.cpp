/*
 * Places the fibers about the middle of the wall and turns sums over them, with the shear spring's
 * share, into end stiffness and end forces. Both follow from the elongation and shear deformation
 * in the header, so their signs have to change together.
 */
#include "element/wall/WallLayout.h"

namespace velmora {

namespace {

enum DOF { Ui, Vi, ThetaI, Uj, Vj, ThetaJ };

} // namespace

WallLayout::WallLayout(const std::vector<double>& widths, double c) : c(c) {
    double wallLength = 0;
    for (const double b : widths)
        wallLength += b;
    double reached = 0;
    for (const double b : widths) {
        reached += b;
        // Widths 1, 2, 1 give centres at -1.5, 0 and 1.5.
        fiberX.push_back(reached - b / 2 - wallLength / 2);
    }
}

void WallLayout::setEndStiffness(const Sums& fibers, double kh, Matrix& K) const {
    const auto [S0, S1, S2] = fibers;
    const double h = height;
    // Writes both triangles by assignment; pairs not named below, such as (Ui, Vi), keep what K
    // held.
    const auto set = [&K](int i, int j, double value) { K(i, j) = K(j, i) = value; };
    set(Ui, Ui, kh);
    set(Ui, ThetaI, -kh * c * h);
    set(Ui, Uj, -kh);
    set(Ui, ThetaJ, -kh * (1 - c) * h);
    set(Vi, Vi, S0);
    set(Vi, ThetaI, S1);
    set(Vi, Vj, -S0);
    set(Vi, ThetaJ, -S1);
    set(ThetaI, ThetaI, h * h * c * c * kh + S2);
    set(ThetaI, Uj, c * h * kh);
    set(ThetaI, Vj, -S1);
    set(ThetaI, ThetaJ, (1 - c) * c * h * h * kh - S2);
    set(Uj, Uj, kh);
    set(Uj, ThetaJ, (1 - c) * kh * h);
    set(Vj, Vj, S0);
    set(Vj, ThetaJ, S1);
    set(ThetaJ, ThetaJ, (1 - c) * (1 - c) * h * h * kh + S2);
}

void WallLayout::setEndMass(double nodeMass, Matrix& M) {
    for (const int dof : {Ui, Vi, Uj, Vj})
        M(dof, dof) = nodeMass;
}

void WallLayout::setEndForces(const Sums& fibers, double V, Vector& P) const {
    P(Ui) = V;
    P(Vi) = -fibers.S0;
    // The two shear moments add up to -height * V, which balances the couple of the end shears
    // whatever c is.
    P(ThetaI) = -fibers.S1 - c * height * V;
    P(Uj) = -V;
    P(Vj) = fibers.S0;
    P(ThetaJ) = fibers.S1 - (1 - c) * height * V;
}

} // namespace velmora
