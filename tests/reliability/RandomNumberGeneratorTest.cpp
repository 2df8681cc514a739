#include "reliability/NormalRV.h"
#include "reliability/RandomGenerators.h"

#include <gtest/gtest.h>

#include <climits>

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

TEST(CStdLibRandGenerator, DrawsFifteenBitValues) {
    // The portable generator of the C standard, from seed 1.
    shortGenerator::seed(1);
    EXPECT_EQ(shortGenerator::next(), 16838);
    EXPECT_EQ(shortGenerator::next(), 5758);

    CStdLibRandGenerator generator;
    generator.generateUniformNumbers(2, 0.0, 32767.0, 1);
    EXPECT_EQ(*generator.getGeneratedNumbers(), (Vector{16838, 5758}));
    EXPECT_EQ(generator.getSeed(), 5758);
    EXPECT_EQ(generator.generateSingleUniformNumber(0.0, 1.0), 10113 / 32767.0);
    EXPECT_EQ(generator.getGeneratedNumbers()->Size(), 1);
    generator.generateUniformNumbers(0, 0.0, 1.0, 0);
    EXPECT_EQ(generator.getSeed(), 0);

    // Seeding one generator reseeds every other.
    CStdLibRandGenerator other;
    generator.setSeed(1);
    other.generateStdNormalNumbers(1);
    NormalRV standard(1, 0.0, 1.0);
    EXPECT_EQ((*other.getGeneratedNumbers())(0), standard.getInverseCDFvalue(16838 / 32767.0));
}

TEST(CStdLibRandGenerator, NeverInvertsZeroOrOne) {
    // Find seeds whose first raw value is 0 and 32767.
    NormalRV standard(1, 0.0, 1.0);
    int found = 0;
    for (unsigned seed = 1; seed < 2000000 && found < 2; ++seed) {
        shortGenerator::seed(seed);
        const int raw = shortGenerator::next();
        if (raw != 0 && raw != 32767)
            continue;
        ++found;
        CStdLibRandGenerator generator;
        generator.generateStdNormalNumbers(1, static_cast<int>(seed));
        EXPECT_EQ((*generator.getGeneratedNumbers())(0),
                  standard.getInverseCDFvalue(raw == 0 ? 1e-7 : 0.9999999));
    }
    EXPECT_EQ(found, 2);
}

} // namespace
} // namespace velmora
