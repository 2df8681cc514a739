#include "reliability/NormalRV.h"
#include "reliability/RandomGenerators.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>

namespace velmora {
namespace {

TEST(UniformGenerators, ReproduceTheirReferenceSequences) {
    TRandomMersenne mersenne(5489);
    EXPECT_EQ(mersenne.nextBits(), 3499211612u);
    EXPECT_EQ(mersenne.nextBits(), 581869302u);
    EXPECT_EQ(mersenne.nextBits(), 3890346734u);

    TRanrotWGenerator ranrot(1);
    EXPECT_EQ(ranrot.nextUniform(), 0.29307097575931595);
    EXPECT_EQ(ranrot.nextUniform(), 0.7982889457601794);
    EXPECT_EQ(ranrot.nextUniform(), 0.25096377503382117);

    TRandomMotherOfAll mother(1);
    EXPECT_EQ(mother.nextUniform(), 0.014127254486083984);
    EXPECT_EQ(mother.nextUniform(), 0.06339561939239502);
    EXPECT_EQ(mother.nextUniform(), 0.3483985662460327);
}

TEST(UniformGenerators, IntegersInRange) {
    TRandomMersenne mersenne(7);
    TRanrotWGenerator ranrot(7);
    TRandomMotherOfAll mother(7);
    for (UniformGenerator* generator :
         std::initializer_list<UniformGenerator*>{&mersenne, &ranrot, &mother}) {
        EXPECT_EQ(generator->integerInRange(3, 2), INT_MIN);
        bool sawLow = false, sawHigh = false;
        for (int i = 0; i < 200; ++i) {
            const int value = generator->integerInRange(-2, 1);
            ASSERT_GE(value, -2);
            ASSERT_LE(value, 1);
            sawLow |= value == -2;
            sawHigh |= value == 1;
        }
        EXPECT_TRUE(sawLow && sawHigh);
    }
}

TEST(GeneralRandGenerator, BatchesAndSeeds) {
    GeneralRandGenerator first(2, 11), second(2, 11);
    first.generateUniformNumbers(5, 2.0, 4.0);
    second.generateUniformNumbers(5, 2.0, 4.0);
    EXPECT_EQ(*first.getGeneratedNumbers(), *second.getGeneratedNumbers());
    for (double value : *first.getGeneratedNumbers()) {
        EXPECT_GE(value, 2.0);
        EXPECT_LT(value, 4.0);
    }
    const Vector kept = *first.getGeneratedNumbers();
    first.generateUniformNumbers(5, 2.0, 4.0, 11);
    EXPECT_EQ(*first.getGeneratedNumbers(), kept);
    first.generateUniformNumbers(3, 1.5, 1.5);
    EXPECT_EQ(*first.getGeneratedNumbers(), (Vector{1.5, 1.5, 1.5}));
    // A single number leaves the batch as it was.
    first.generateSingleStdNormalNumber();
    EXPECT_EQ(first.getGeneratedNumbers()->Size(), 3);
    EXPECT_EQ(first.getSeed(), 11);

    // Standard normal numbers are the normal quantiles of the uniform stream.
    GeneralRandGenerator normal(1, 3);
    TRandomMersenne uniform(3);
    normal.generateStdNormalNumbers(4);
    NormalRV standard(1, 0.0, 1.0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((*normal.getGeneratedNumbers())(i),
                  standard.getInverseCDFvalue(uniform.nextUniform()));
    EXPECT_EQ(GeneralRandGenerator(3, 0).getGeneratedNumbers(), nullptr);
}

TEST(CStdLibRandGenerator, DrawsTheSharedStreamStrictlyInsideItsInterval) {
    // The 64-bit Mersenne twister from the seed, each word the midpoint of one of 2^52 cells.
    std::mt19937_64 reference(5);
    CStdLibRandGenerator generator;
    generator.generateUniformNumbers(2, 0.0, 1.0, 5);
    const std::uint64_t first = reference(), second = reference();
    EXPECT_EQ(*generator.getGeneratedNumbers(),
              (Vector{((first >> 12) + 0.5) / 0x1.0p52, ((second >> 12) + 0.5) / 0x1.0p52}));
    // The seed recorded is the start that the last word stands for.
    EXPECT_EQ(generator.getSeed(), static_cast<int>(second >> 33));
    generator.generateSingleUniformNumber(0.0, 1.0);
    EXPECT_EQ(generator.getGeneratedNumbers()->Size(), 1);
    generator.generateUniformNumbers(0, 0.0, 1.0, 0);
    EXPECT_EQ(generator.getSeed(), 0);

    // The ends of the words' range are strictly inside (0, 1).
    EXPECT_EQ(sharedGenerator::uniform(0), 0x1.0p-53);
    EXPECT_EQ(sharedGenerator::uniform(~std::uint64_t{0}), 1.0 - 0x1.0p-53);

    // Seeding one generator reseeds every other.
    CStdLibRandGenerator other;
    generator.setSeed(5);
    other.generateStdNormalNumbers(1);
    NormalRV standard(1, 0.0, 1.0);
    EXPECT_EQ((*other.getGeneratedNumbers())(0),
              standard.getInverseCDFvalue(((first >> 12) + 0.5) / 0x1.0p52));
}

TEST(CStdLibRandGenerator, DrawsNormalTailsInTheirProportion) {
    // P(|Z| > 4.5) = 6.795e-6: some 20 of 3 million draws, where a lattice of 15-bit draws would
    // put each of its two ends, 1 in 32768 of them, beyond; and finer than such a lattice.
    CStdLibRandGenerator generator;
    int beyond = 0;
    std::set<double> distinct;
    for (int seed : {1, 2, 3}) {
        generator.generateStdNormalNumbers(1000000, seed);
        for (double z : *generator.getGeneratedNumbers()) {
            beyond += std::fabs(z) > 4.5;
            if (distinct.size() < 40000)
                distinct.insert(z);
        }
    }
    // Poisson of mean 20.4: within five of its standard deviations.
    EXPECT_LE(beyond, 43);
    EXPECT_GE(beyond, 1);
    EXPECT_EQ(distinct.size(), 40000u);
}

} // namespace
} // namespace velmora
