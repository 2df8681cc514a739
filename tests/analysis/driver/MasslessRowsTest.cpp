#include "analysis/driver/MasslessRows.h"
#include "core/ID.h"
#include "core/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace velmora {
namespace {

/// Elements as their equations and stiffnesses, walked as the check walks the model's.
struct Elements {
    std::vector<std::pair<ID, Matrix>> stiffnesses;
    void add(ID id, Matrix k) { stiffnesses.emplace_back(std::move(id), std::move(k)); }
    MasslessRows::EachStiffness each() const {
        return [this](const auto& visit) {
            for (const auto& [id, k] : stiffnesses)
                visit(id, k, id.Size());
        };
    }
    std::vector<double> diagonal(int n) const {
        std::vector<double> sums(n, 0.0);
        for (const auto& [id, k] : stiffnesses)
            for (int a = 0; a < id.Size(); ++a)
                sums[id(a)] += k(a, a);
        return sums;
    }
};

// A sway of mass s on a spring of 1, beside two rotations without mass that a spring of 1e6 ties
// and springs of 0.05 hold: K_zz ≥ γ·S with γ = 5e-8 only, its soft direction their turn
// together. A residual along it, which a weight of 1e6 on each row's own stiffness took as within
// the digits (its share of the distance and the turn at half what they allow), is r_zᵀ·K_zz⁻¹·r_z
// = 2δ²/0.05, 20 times what those weights gave: up to a mass of 1 beyond what the turn allows,
// and at 1e-12, of the eigenvalue 1e12, a shift of 100 times the digits. The bound declines it
// there, and passes it where the mass leaves it within them.
TEST(MasslessRows, DeclinesASoftPairThatAStiffnessWeightPassed) {
    constexpr double tie = 1e6, hold = 0.05, gamma = hold / (tie + hold);
    Elements elements;
    elements.add(ID{0}, Matrix{{1.0}});
    elements.add(ID{1, 2}, Matrix{{tie, -tie}, {-tie, tie}});
    elements.add(ID{1}, Matrix{{hold}});
    elements.add(ID{2}, Matrix{{hold}});
    const std::vector<double> diagonal = elements.diagonal(3);
    for (const double s : {1e-12, 1e-9, 1e-6, 1.0, 1e6, 1e12}) {
        SCOPED_TRACE(s);
        const std::vector<double> weights{s, 0.0, 0.0};
        const MasslessRows rows(weights, diagonal, elements.each());
        EXPECT_GT(gamma, rows.discFloor() * (1.0 - 1e-9));
        EXPECT_GE(rows.weighedStiffness(), 1.0 / s);
        const double value = 1.0 / s, modalMass = s;
        const double allowed = 1e-7 * value, turnLimit = 1e-3 * 1e-6 * value;
        const double weighed = 0.5 * std::pow(std::min(allowed, turnLimit), 2) * modalMass / 1e6;
        const double delta = std::sqrt(weighed * (tie + hold) / 2.0);
        const std::vector<long double> residual{0.0L, delta, delta};
        EXPECT_NEAR(static_cast<double>(rows.weighedByDiagonal(residual)), weighed,
                    1e-12 * weighed);
        const double condensed = 2.0 * delta * delta / hold;
        const double largest =
            largestCondensedShift(modalMass, 0.0, allowed, turnLimit, rows.weighedStiffness());
        ASSERT_GT(largest, 0.0);
        if (s <= 1.0) {
            EXPECT_GT(condensed, largest);
        }
        if (s == 1e-12) {
            EXPECT_GT(condensed / modalMass, 50.0 * allowed);
        }
        EXPECT_EQ(rows.holdsFloor(weighed / largest, elements.each()), condensed <= largest);
    }
}

// Three rotations tied by an element whose entries beside the diagonal are 0.6 of it: its discs
// reach 1.2 beyond their centres, yet its least eigenvalue is 0.4 of its diagonal, and of two
// such elements in a row K_zz ≥ 0.4·S: the elements prove the floor that the discs do not. Where
// the rows outweigh their neighbours, as a beam's ends of 4 and 2, the discs prove it alone.
TEST(MasslessRows, BoundsTheRowsWithoutMassByDiscsOrElements) {
    Elements plate;
    const Matrix tied{{1.0, 0.6, 0.6}, {0.6, 1.0, 0.6}, {0.6, 0.6, 1.0}};
    plate.add(ID{1, 2, 3}, tied);
    plate.add(ID{3, 4, 5}, tied);
    plate.add(ID{0, 1}, Matrix{{2.0, -1.0}, {-1.0, 1.0}});
    const std::vector<double> weights{3.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const MasslessRows rows(weights, plate.diagonal(6), plate.each());
    EXPECT_LE(rows.discFloor(), 0.0);
    EXPECT_TRUE(rows.holdsFloor(0.39, plate.each()));
    EXPECT_FALSE(rows.holdsFloor(0.41, plate.each()));
    // K_mm = 2 weighed by 3.
    EXPECT_NEAR(rows.weighedStiffness(), 2.0 / 3.0, 1e-12);

    Elements beams;
    for (int k = 0; k < 3; ++k)
        beams.add(ID{k, k + 1}, Matrix{{4.0, 2.0}, {2.0, 4.0}});
    const std::vector<double> none(4, 0.0);
    const MasslessRows ends(none, beams.diagonal(4), beams.each());
    // A middle row: 8 beside 2 and 2, of an end of 4 and a middle row.
    EXPECT_NEAR(ends.discFloor(), 1.0 - 2.0 / std::sqrt(32.0) - 2.0 / 8.0, 1e-9);
    EXPECT_TRUE(ends.holdsFloor(0.29, beams.each()));
    // A row without mass and without stiffness leaves nothing proven.
    beams.add(ID{4}, Matrix{{0.0}});
    const std::vector<double> fewer(5, 0.0);
    const MasslessRows loose(fewer, beams.diagonal(5), beams.each());
    EXPECT_LE(loose.discFloor(), 0.0);
    const std::vector<long double> there{0.0L, 0.0L, 0.0L, 0.0L, 1e-9L};
    EXPECT_TRUE(std::isinf(static_cast<double>(loose.weighedByDiagonal(there))));
}

TEST(MasslessRows, LargestShiftLeavesTheDistanceAndTurnWithin) {
    // Of a residual in the rows with mass that alone takes the distance allowed, no room.
    EXPECT_LT(largestCondensedShift(1.0, 1.0, 0.5, 1.0, 1.0), 0.0);
    // √(0.01) + √(Λ·q) = 0.5 at Λ = 4: q = 0.04; the shift q/m = 0.04 within 0.5.
    EXPECT_NEAR(largestCondensedShift(1.0, 0.01, 0.5, 1.0, 4.0), 0.04, 1e-15);
    // The turn's limit the nearer, and the mass's scale: q = m·(0.2 - 0.1)²/Λ.
    EXPECT_NEAR(largestCondensedShift(1e-6, 1e-8, 0.5, 0.2, 4.0), 1e-6 * 0.01 / 4.0, 1e-20);
    // Without K_mm the shift alone bounds it.
    EXPECT_NEAR(largestCondensedShift(2.0, 0.0, 0.5, 0.2, 0.0), 1.0, 1e-15);
}

// Of w^(-1/2)·K_mz·S^(-1/2), the bound C² of its norm's square lies above it, and beside a stiff
// pair far below Λ: a node without mass held by 2e14 to the support and by 2 to the end of a bar
// of 2e300 couples to the rows with mass by the 2 alone. Where a row without mass that an element
// couples has no scale, nothing bounds it.
TEST(MasslessRows, BoundsTheCouplingOfTheRowsWithoutMass) {
    const auto bar = [](double k) { return Matrix{{k, -k}, {-k, k}}; };
    Elements pair;
    pair.add(ID{2}, Matrix{{2e14}});
    pair.add(ID{2, 0}, bar(2.0));
    pair.add(ID{0, 1}, bar(2e300));
    const std::vector<double> pairWeights{1.0, 3.0, 0.0};
    const MasslessRows beside(pairWeights, pair.diagonal(3), pair.each());
    const double single = 4.0 / (2e14 + 2.0);
    EXPECT_GE(beside.coupledStiffness(pair.each()), single);
    EXPECT_LE(beside.coupledStiffness(pair.each()), single * (1.0 + 1e-12));
    EXPECT_GE(beside.weighedStiffness(), 2e300);

    // Two rows of each kind, A = [[a, 0], [b, c]] scaled: its norm's square is the larger
    // eigenvalue of AᵀA.
    Elements crossed;
    crossed.add(ID{0, 2}, bar(3.0));
    crossed.add(ID{1, 2}, bar(5.0));
    crossed.add(ID{1, 3}, bar(7.0));
    crossed.add(ID{2, 3}, bar(1.0));
    const std::vector<double> weights{2.0, 0.5, 0.0, 0.0};
    const std::vector<double> diagonal = crossed.diagonal(4);
    const MasslessRows rows(weights, diagonal, crossed.each());
    const double a = 3.0 / std::sqrt(2.0 * diagonal[2]), b = 5.0 / std::sqrt(0.5 * diagonal[2]),
                 c = 7.0 / std::sqrt(0.5 * diagonal[3]);
    const double p = a * a + b * b, q = c * c, r = b * c;
    const double norm = 0.5 * (p + q) + std::sqrt(0.25 * (p - q) * (p - q) + r * r);
    EXPECT_GE(rows.coupledStiffness(crossed.each()), norm);
    EXPECT_LE(rows.coupledStiffness(crossed.each()), 4.0 * norm);

    // Of an unsymmetric tangent, the rows with mass take K_mz, whichever side is larger.
    Elements leaning;
    leaning.add(ID{0, 1}, Matrix{{1.0, -8.0}, {-2.0, 2.0}});
    const std::vector<double> one{1.0, 0.0};
    EXPECT_GE(
        MasslessRows(one, leaning.diagonal(2), leaning.each()).coupledStiffness(leaning.each()),
        32.0);

    std::vector<double> unscaled = diagonal;
    unscaled[3] = 0.0;
    EXPECT_TRUE(std::isinf(
        MasslessRows(weights, unscaled, crossed.each()).coupledStiffness(crossed.each())));
}

} // namespace
} // namespace velmora
