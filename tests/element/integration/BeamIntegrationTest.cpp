/*
 * Checks beam integration rules: the polynomial degree they integrate exactly, their points and
 * weights against hand-worked values, their parameter sensitivities, their refusals and their
 * printed text. One table of rules feeds both the hand-worked test and the sensitivity test, so a
 * new row is covered by both. Points and weights are fractions of the beam length, while hinge
 * lengths are absolute and are divided by it. The last test checks the matrices that integrate
 * curvature or shear strain into deflections and slopes.
 */
#include "domain/parameter/Parameter.h"
#include "element/integration/CBDI.h"
#include "element/integration/CompositeRules.h"
#include "element/integration/DistHingeIntegration.h"
#include "element/integration/EndHingeRules.h"
#include "element/integration/GivenPointRules.h"
#include "element/integration/RegularizedHingeIntegration.h"
#include "element/integration/TabulatedRules.h"
#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"

#include <cmath>

namespace velmora {
namespace {

// Hinge lengths of 1 and 0.5 on this beam become the fractions 0.1 and 0.05 seen in the table.
constexpr double L = 10;
// The two-point Gauss abscissa on [-1, 1], which is scaled by half the length of the interior
// between the hinges.
const double g = 1 / std::sqrt(3.0);

// The rule gets no separate count: the size of the vector says how many points are wanted.
Vector locations(const BeamIntegration& rule, int count, double length = L) {
    Vector values(count);
    rule.getSectionLocations(length, values);
    return values;
}

Vector weights(const BeamIntegration& rule, int count, double length = L) {
    Vector values(count);
    rule.getSectionWeights(length, values);
    return values;
}

// Compares the weighted sum of xi^k with the integral of x^k over [0, 1], which is 1 / (k + 1), up
// to the given degree. It does not show that the next degree fails, so a degree is a lower bound.
// A point at 0 still counts for k = 0, since pow(0, 0) is 1.
testing::AssertionResult isExact(const BeamIntegration& rule, int count, int degree) {
    // Asked first, because a refused count has no points to sum.
    if (!rule.accepts(count))
        return testing::AssertionFailure() << "refuses " << count << " points";
    const Vector xi = locations(rule, count), wt = weights(rule, count);
    for (int k = 0; k <= degree; ++k) {
        double sum = 0;
        for (int i = 0; i < count; ++i)
            sum += wt(i) * std::pow(xi(i), k);
        // Written as a negated comparison so that a NaN sum fails too.
        if (!(std::abs(sum - 1.0 / (k + 1)) < 3e-9))
            return testing::AssertionFailure() << count << " points, degree " << k << ": " << sum;
    }
    return testing::AssertionSuccess();
}

TEST(BeamIntegration, ClassicalRulesHaveTheirDegree) {
    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(isExact(LegendreBeamIntegration(), n, 2 * n - 1));
        EXPECT_TRUE(isExact(RadauBeamIntegration(), n, 2 * n - 2));
        // Simpson's rule needs an even number of intervals, hence the odd count 2n + 1.
        EXPECT_TRUE(isExact(CompositeSimpsonBeamIntegration(), 2 * n + 1, 3));
        // Lobatto and the trapezoidal rule need a point at both ends and refuse a single one.
        if (n == 1)
            continue;
        EXPECT_TRUE(isExact(LobattoBeamIntegration(), n, 2 * n - 3));
        // An odd number of equally spaced points gains a degree by symmetry: three points and four
        // points both reach degree 3.
        EXPECT_TRUE(isExact(NewtonCotesBeamIntegration(), n, n - 1 + n % 2));
        EXPECT_TRUE(isExact(TrapezoidalBeamIntegration(), n, 1));
    }
}

// The words that select a parameter and the value the rule was built with, around which the
// sensitivity test steps. A value that differs from the rule's own would put the differences at
// another point than the derivatives.
struct Quantity {
    std::vector<std::string_view> words;
    double value;
};

// One rule with its expected points and weights. The length of locations is also the number of
// points asked for.
struct RuleRow {
    const char* name;
    std::shared_ptr<BeamIntegration> rule;
    int degree;
    Vector locations, weights;
    std::vector<Quantity> sensitiveTo = {};
    // False makes the hand-worked test use a copy in place of a restored rule. The sensitivity
    // test restores without asking, so a row with false has to leave sensitiveTo empty.
    bool restorable = true;
};

// Turns a temporary rule into a shared copy that outlives it. The pointer has to be copyable,
// because the rows are copied out of an initializer list.
template <class Rule>
std::shared_ptr<BeamIntegration> own(const Rule& rule) {
    return rule.getCopy();
}

std::vector<RuleRow> ruleRows() {
    const LobattoBeamIntegration lobatto;
    const std::vector<Quantity> hinges{{{"lpI"}, 1}, {{"lpJ"}, 0.5}};
    // The word lp sets both hinge lengths at once, so it fits only a rule whose hinges are equally
    // long.
    const std::vector<Quantity> bothHinges{{{"lp"}, 1}};
    // With hinges of 1 and 0.5 the interior has its centre at 0.525 and half of it weighs 0.425.
    const double before = 0.525 - 0.425 * g, after = 0.525 + 0.425 * g;
    // HingeRadau integrates over four hinge lengths at each end, 0 to 0.4, with its second point
    // at 8/3 * 0.1 = 4/15; its interior is 0.4 to 0.6. RegularizedHinge keeps the end weight of
    // the four-point trapezoidal rule: 0.1 + 1/15 = 1/6. LowOrder solves for the two weights not
    // given, 0.375 each. MidDistance splits at the midpoints 0.3 and 0.6, so the weights are 0.3,
    // 0.3 and 0.4.
    return {
        {"HingeMidpoint",
         own(HingeMidpointBeamIntegration(1, 0.5)),
         1,
         {0.05, before, after, 0.975},
         {0.1, 0.425, 0.425, 0.05},
         hinges},
        {"HingeEndpoint",
         own(HingeEndpointBeamIntegration(1, 0.5)),
         0,
         {0, before, after, 1},
         {0.1, 0.425, 0.425, 0.05},
         hinges},
        {"HingeRadauTwo",
         own(HingeRadauTwoBeamIntegration(1, 0.5)),
         2,
         {0, 1. / 15, before, after, 29. / 30, 1},
         {0.025, 0.075, 0.425, 0.425, 0.0375, 0.0125},
         hinges},
        {"HingeRadau",
         own(HingeRadauBeamIntegration(1, 1)),
         2,
         {0, 4. / 15, 0.5 - 0.1 * g, 0.5 + 0.1 * g, 11. / 15, 1},
         {0.1, 0.3, 0.1, 0.1, 0.3, 0.1},
         bothHinges},
        {"DistHinge",
         own(DistHingeIntegration(1, 0.5, lobatto)),
         1,
         {0, 0.1, 0.95, 1, before, after},
         {0.05, 0.05, 0.025, 0.025, 0.425, 0.425},
         hinges},
        {"RegularizedHinge",
         own(RegularizedHingeIntegration(TrapezoidalBeamIntegration(), 1, 1, 0.5, 0.5)),
         1,
         {0, 0.05, 0.95, 1, 1. / 3, 2. / 3},
         {0.1, 1. / 15, 1. / 15, 0.1, 1. / 3, 1. / 3},
         {{{"lp"}, 1}, {{"lpJ"}, 1}, {{"zetaI"}, 0.5}, {{"zeta"}, 0.5}}},
        {"UserHinge",
         own(UserDefinedHingeIntegration({{0.05}, {0.1}}, {{0.975}, {0.05}})),
         1,
         {0.05, 0.975, before, after},
         {0.1, 0.05, 0.425, 0.425},
         {},
         false},
        {"UserDefined",
         own(UserDefinedBeamIntegration({0.25, 0.75}, {0.5, 0.5})),
         1,
         {0.25, 0.75},
         {0.5, 0.5}},
        {"FixedLocation",
         own(FixedLocationBeamIntegration({1, 0, 0.5})),
         3,
         {1, 0, 0.5},
         {1. / 6, 1. / 6, 2. / 3},
         {},
         false},
        {"LowOrder",
         own(LowOrderBeamIntegration({0, 1, 1. / 3, 2. / 3}, {0.125, 0.125})),
         3,
         {0, 1, 1. / 3, 2. / 3},
         {0.125, 0.125, 0.375, 0.375},
         {{{"xf", "2"}, 2. / 3}, {{"xc", "2"}, 1}, {{"wc", "1"}, 0.125}}},
        {"MidDistance",
         own(MidDistanceBeamIntegration({0.1, 0.5, 0.7})),
         0,
         {0.1, 0.5, 0.7},
         {0.3, 0.3, 0.4},
         {},
         false},
        {"Trapezoidal", own(TrapezoidalBeamIntegration()), 1, {0, 0.5, 1}, {0.25, 0.5, 0.25}},
        {"CompositeSimpson",
         own(CompositeSimpsonBeamIntegration()),
         3,
         {0, 0.25, 0.5, 0.75, 1},
         {1. / 12, 1. / 3, 1. / 6, 1. / 3, 1. / 12}},
    };
}

TEST(BeamIntegration, RulesGiveThePointsWorkedByHandAlsoFromTheirRecords) {
    for (const RuleRow& row : ruleRows()) {
        SCOPED_TRACE(row.name);
        const int count = row.locations.Size();
        EXPECT_TRUE(isExact(*row.rule, count, row.degree));

        const auto restored = row.restorable ? roundTrip(*row.rule) : row.rule->getCopy();
        ASSERT_TRUE(restored);
        // Made before the count starts, so that only allocations by the rule itself are seen.
        Vector xi(count), wt(count);
        EXPECT_EQ(countAllocations([&] {
                      restored->getSectionLocations(L, xi);
                      restored->getSectionWeights(L, wt);
                  }),
                  0);
        EXPECT_TRUE(near(xi, row.locations, 1e-14));
        EXPECT_TRUE(near(wt, row.weights, 1e-14));
    }
}

TEST(BeamIntegration, SensitivitiesMatchFiniteDifferences) {
    // The length moves with the parameter too, at rate 0.7. For the first HingeEndpoint weight,
    // lpI / L, the total derivative is 1 / 10 - 1 * 0.7 / 100 = 0.093.
    constexpr double h = 1e-6, dLdh = 0.7;
    for (const RuleRow& row : ruleRows()) {
        for (const Quantity& quantity : row.sensitiveTo) {
            SCOPED_TRACE(testing::Message() << row.name << " " << quantity.words[0]);
            const int count = row.locations.Size();
            // A new rule for each quantity, since the updates below leave it at a shifted value.
            const auto rule = roundTrip(*row.rule);
            Parameter parameter(1);
            ASSERT_EQ(rule->setParameter(quantity.words, parameter), 0);

            // The parameter has to be active when sensitivities are asked for, and they are taken
            // before the first update, while the rule still has its original values.
            parameter.activate(true);
            Vector dxi(count), dwt(count);
            rule->getSectionLocationsSensitivity(L, dLdh, dxi);
            rule->getSectionWeightsSensitivity(L, dLdh, dwt);

            parameter.update(quantity.value + h);
            // Evaluated and stored now, because the next update moves the same rule to the other
            // side.
            const Vector xi = locations(*rule, count, L + h * dLdh);
            const Vector wt = weights(*rule, count, L + h * dLdh);
            parameter.update(quantity.value - h);
            EXPECT_TRUE(near(dxi, (xi - locations(*rule, count, L - h * dLdh)) / (2 * h), 1e-8));
            EXPECT_TRUE(near(dwt, (wt - weights(*rule, count, L - h * dLdh)) / (2 * h), 1e-8));
        }
    }
}

TEST(BeamIntegration, RefusesWhatItCannotServeAndSaysWhy) {
    const LobattoBeamIntegration lobatto;
    // Among the reasons are too few or too many points, an even count for Simpson and repeated
    // locations, which leave no unique weights. DistHinge with 4 points keeps 2 for the interior
    // and so has 1 per hinge, which Lobatto refuses.
    const std::pair<std::shared_ptr<BeamIntegration>, int> cases[] = {
        {own(lobatto), 1},
        {own(lobatto), 11},
        {own(RadauBeamIntegration()), 0},
        {own(CompositeSimpsonBeamIntegration()), 4},
        {own(CompositeSimpsonBeamIntegration()), 1},
        {own(TrapezoidalBeamIntegration()), 1},
        {own(FixedLocationBeamIntegration({0.2, 0.7, 0.2})), 3},
        {own(LowOrderBeamIntegration({0, 0.5, 0.5}, {0.1})), 3},
        {own(DistHingeIntegration(1, 1, lobatto)), 4},
        {own(RegularizedHingeIntegration(LegendreBeamIntegration(), 1, 1, 1, 1)), 3},
        {own(RegularizedHingeIntegration(TrapezoidalBeamIntegration(), 1, 1, 1, 1)), 101},
    };
    ErrorCapture messages;
    for (const auto& [rule, count] : cases) {
        EXPECT_FALSE(rule->accepts(count)) << rule->getClassTag() << " with " << count;
        // Taking the text also empties the capture, so each case has to write its own message.
        EXPECT_NE(messages.take(), "");
    }
}

TEST(BeamIntegration, PrintsItsNameAndData) {
    // The FixedLocation weights follow from w1 + w2 = 1 and 0.25 w2 = 0.5, which give w2 = 2 and
    // w1 = -1.
    const std::pair<std::shared_ptr<BeamIntegration>, const char*> cases[] = {
        {own(HingeRadauTwoBeamIntegration(1, 0.5)), "HingeRadauTwo\n lpI = 1 lpJ = 0.5\n"},
        {own(RegularizedHingeIntegration(NewtonCotesBeamIntegration(), 1, 2, 0.1, 0.2)),
         "RegularizedHinge\n lpI = 1 lpJ = 2\n epsI = 0.1 epsJ = 0.2\nNewtonCotes\n"},
        {own(FixedLocationBeamIntegration({0, 0.25})),
         "FixedLocation\n Points: 0 0.25 \n Weights: -1 2 \n Condition Number: 3\n"},
        {own(UserDefinedHingeIntegration({{0}, {0.1}}, {{1}, {0.2}})),
         "UserHinge\n Points hinge I: 0 \n Weights hinge I: 0.1 \n"
         " Points hinge J: 1 \n Weights hinge J: 0.2 \n"},
    };
    ErrorCapture messages;
    for (const auto& [rule, text] : cases) {
        rule->Print(theErrorStream, 0);
        EXPECT_EQ(messages.take(), text);
    }
}

TEST(UserDefinedBeamIntegration, ParametersReachTheFirstTenPointsOnly) {
    UserDefinedBeamIntegration rule(Vector(11), Vector(11));
    Parameter parameter(1);
    // Point numbers in the words count from 1, so "10" reaches index 9.
    const std::string_view eleventh[] = {"pt", "11"}, tenth[] = {"wt", "10"};
    EXPECT_EQ(rule.setParameter(eleventh, parameter), -1);
    EXPECT_EQ(rule.setParameter(tenth, parameter), 0);
    parameter.update(0.4);
    EXPECT_EQ(locations(rule, 11), Vector(11));
    // The rule holds 11 weights; a twelfth point asked for gets weight 1.
    EXPECT_EQ(weights(rule, 12), (Vector{0, 0, 0, 0, 0, 0, 0, 0, 0, 0.4, 0, 1}));
}

TEST(CBDI, IntegratesAPolynomialExactly) {
    // The curvature or shear strain is 6 xi: the deflections are xi³ - xi and 3 xi² - 3 xi.
    const Vector xi{0, 0.5, 1}, strains{0, 3, 6};
    Matrix inverse(3, 3), factor(3, 3);
    ASSERT_EQ(buildMonomialInverse(xi, inverse), 0);
    // The inverse turns strains at the points into polynomial coefficients, here {0, 6, 0}, and
    // build fills factor with the integrals of the monomials. The inverse has to be built first,
    // and factor is overwritten by each call.
    const auto integrate = [&](auto build) {
        build(xi, factor);
        return factor * (inverse * strains);
    };
    EXPECT_TRUE(near(integrate(buildDeflectionIntegrals), {0, -0.375, 0}, 1e-14));
    EXPECT_TRUE(near(integrate(buildSlopeIntegrals), {-1, -0.25, 2}, 1e-14));
    EXPECT_TRUE(near(integrate(buildShearDeflectionIntegrals), {0, -0.75, 0}, 1e-14));
    EXPECT_TRUE(near(integrate(buildShearSlopeIntegrals), {-3, 0, 3}, 1e-14));

    // For a beam of length 2 the deflections grow with the length squared: -0.375 * 4 = -1.5.
    EXPECT_EQ(getCBDIinfluenceMatrix(xi, 2, factor), 0);
    EXPECT_TRUE(near(factor * strains, {0, -1.5, 0}, 1e-14));
    ErrorCapture messages;
    // Two equal locations make the monomial matrix singular, which is reported by a negative
    // result.
    EXPECT_LT(getCBDIinfluenceMatrix(Vector{0, 0.5, 0.5}, 2, factor), 0);
}

} // namespace
} // namespace velmora
