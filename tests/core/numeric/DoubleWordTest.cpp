#include "core/numeric/DoubleWord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace velmora {
namespace {

using Quad = __float128;

Quad magnitude(Quad x) {
    return x < 0 ? -x : x;
}

// How far `got` is from `exact`, in units of 2⁻¹⁰⁶ of |exact|.
double unitsOff(const DoubleWord& got, Quad exact) {
    const Quad off = magnitude(static_cast<Quad>(got) - exact);
    return static_cast<double>(off / magnitude(exact)) * std::ldexp(1.0, 106);
}

// Values of 106 bits and exponents 2⁻⁶⁰..2⁶⁰, signs either way, as a count's factor holds.
DoubleWord randomWord(std::mt19937_64& random) {
    std::uniform_real_distribution<double> unit(1.0, 2.0), exponent(-60.0, 60.0);
    const Quad value = (static_cast<Quad>(unit(random)) +
                        static_cast<Quad>(unit(random)) * static_cast<Quad>(1e-17)) *
                       static_cast<Quad>(std::exp2(std::round(exponent(random))));
    return DoubleWord(random() % 2 ? value : -value);
}

TEST(DoubleWord, EachOperationIsWithinItsBoundOfTheExactResult) {
    // u² units of 2⁻¹⁰⁶: 3 a sum, 5 a product, 15 a quotient.
    std::mt19937_64 random(7);
    double sum = 0.0, product = 0.0, quotient = 0.0;
    for (int trial = 0; trial < 20000; ++trial) {
        const DoubleWord a = randomWord(random), b = randomWord(random);
        const Quad x = static_cast<Quad>(a), y = static_cast<Quad>(b);
        sum = std::max(sum, unitsOff(a + b, x + y));
        product = std::max(product, unitsOff(a * b, x * y));
        quotient = std::max(quotient, unitsOff(a / b, x / y));
    }
    EXPECT_LE(sum, 3.0);
    EXPECT_LE(product, 5.0);
    EXPECT_LE(quotient, 15.0);
}

TEST(DoubleWord, KeepsWhatCancellationLeaves) {
    // A pivot that elimination leaves of terms 1e30 times its size keeps its digits and its sign.
    const Quad large = static_cast<Quad>(1e30),
               soft = static_cast<Quad>(1.0) / 3 + static_cast<Quad>(1e-20);
    const DoubleWord difference = DoubleWord(large + soft) - DoubleWord(large);
    EXPECT_LT(unitsOff(difference, soft), std::ldexp(1.0, 106) * 1e30 * 1e-31);
    const DoubleWord negative = DoubleWord(large) - DoubleWord(large + soft);
    EXPECT_TRUE(negative < 0);
    EXPECT_FALSE(DoubleWord(large) - DoubleWord(large) < 0);
    EXPECT_TRUE((DoubleWord(large) - DoubleWord(large)).isZero());
}

TEST(DoubleWord, RoundsAQuadrupleValueToItsFirstBitsAndBack) {
    const Quad third = static_cast<Quad>(1.0) / 3;
    const DoubleWord word(third);
    EXPECT_EQ(word.high, 1.0 / 3.0);
    EXPECT_LE(magnitude(static_cast<Quad>(word) - third),
              third * static_cast<Quad>(std::ldexp(1.0, -106)));
    EXPECT_EQ(static_cast<long double>(word), static_cast<long double>(third));
    // Beyond double precision's range it is infinite, and not finite.
    EXPECT_FALSE(DoubleWord(static_cast<Quad>(1e300) * static_cast<Quad>(1e100)).isFinite());
    EXPECT_FALSE((DoubleWord(1e300) * DoubleWord(1e300)).isFinite());
}

TEST(DoubleWord, OrdersByTheValueItHolds) {
    const DoubleWord one(1.0), above = DoubleWord(1.0) + DoubleWord(std::ldexp(1.0, -80));
    EXPECT_TRUE(one < above);
    EXPECT_TRUE(above > one);
    EXPECT_TRUE(one <= one);
    EXPECT_FALSE(above <= one);
    EXPECT_TRUE(-above < -one);
}

TEST(DoubleWordSum, KeepsASumOfProductsNearlyAsASumOfDoubleWordsKeepsIt) {
    // Of 200 products each way, their sum within a few units of 2⁻¹⁰⁴ of the sum of their
    // magnitudes, as the same sum of double words one after another (1.4 units), and what a
    // large term's cancellation leaves kept, as they keep it.
    std::mt19937_64 random(11);
    double worst = 0.0, worstOfWords = 0.0;
    for (int trial = 0; trial < 500; ++trial) {
        DoubleWordSum sum;
        DoubleWord words;
        Quad exact = 0, magnitudes = 0;
        for (int term = 0; term < 200; ++term) {
            const DoubleWord a = randomWord(random), b = randomWord(random);
            const Quad product = static_cast<Quad>(a) * static_cast<Quad>(b);
            if (term % 2 == 0) {
                sum.addProduct(a, b);
                words += a * b;
                exact += product;
            } else {
                sum.subtractProduct(a, b);
                words -= a * b;
                exact -= product;
            }
            magnitudes += magnitude(product);
        }
        const auto units = [&](const DoubleWord& got) {
            return static_cast<double>(magnitude(static_cast<Quad>(got) - exact) / magnitudes) *
                   std::ldexp(1.0, 104);
        };
        worst = std::max(worst, units(sum.value()));
        worstOfWords = std::max(worstOfWords, units(words));
    }
    EXPECT_LE(worst, 8.0);
    EXPECT_LE(worst, 4.0 * worstOfWords);
    const Quad large = static_cast<Quad>(1e30),
               soft = static_cast<Quad>(1.0) / 3 + static_cast<Quad>(1e-20);
    DoubleWordSum difference(DoubleWord(large + soft));
    difference.subtract(DoubleWord(large));
    EXPECT_LT(unitsOff(difference.value(), soft), std::ldexp(1.0, 106) * 1e30 * 1e-31);
    EXPECT_TRUE(difference.value() > 0);
}

} // namespace
} // namespace velmora
