#pragma once

#include "core/Vector.h"
#include "domain/random/RandomNumberGenerator.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace velmora {

/// The process-wide generator: the standard library's 64-bit Mersenne twister, whose uniform
/// numbers have a double's resolution and lie strictly inside (0, 1), the midpoints of 2^52
/// equal cells. No draw is an end of the interval, whose normal quantile is infinite, and no
/// coarse lattice of draws stands for a whole tail at its ends. Seeding it reseeds every user.
namespace sharedGenerator {
void seed(std::uint64_t value);
/// The next raw word.
std::uint64_t next();
/// The uniform number of a raw word.
constexpr double uniform(std::uint64_t raw) {
    return (static_cast<double>(raw >> 12) + 0.5) * 0x1.0p-52;
}
double nextUniform();
/// The seed that a raw word stands for: its top 31 bits, a non-negative int.
constexpr int seedOf(std::uint64_t raw) {
    return static_cast<int>(raw >> 33);
}
} // namespace sharedGenerator

/// A generator that keeps its last batch of numbers and its seed.
class BatchRandGenerator : public RandomNumberGenerator {
public:
    const Vector* getGeneratedNumbers() const override { return numbers ? &*numbers : nullptr; }
    int getSeed() const override { return seed; }

protected:
    /// The batch of `n` numbers, none for a negative `n`, in the storage of the last batch when
    /// that was of the same size.
    Vector& sized(int n);

    std::optional<Vector> numbers;
    int seed = 0;
};

/// Draws from the process-wide generator, strictly inside the interval. After a batch the
/// recorded seed is the one that the last raw word drawn stands for, a start of a new sequence.
class CStdLibRandGenerator final : public BatchRandGenerator {
public:
    CStdLibRandGenerator() { CStdLibRandGenerator::setSeed(0); }

    int generateStdNormalNumbers(int n, int seed = 0) override;
    int generateUniformNumbers(int n, double lower, double upper, int seed = 0) override;
    double generateSingleStdNormalNumber() override;
    double generateSingleUniformNumber(double lower = 0.0, double upper = 1.0) override;
    void setSeed(int seed) override;

private:
    Vector& batch(int n, int seed);
};

/// A source of uniform numbers in [0, 1).
class UniformGenerator {
public:
    virtual ~UniformGenerator() = default;
    virtual void setSeed(int seed) = 0;
    /// min + ⌊u (max - min + 1)⌋ of the next uniform u, at most max; the smallest integer, with
    /// nothing drawn, when max < min.
    virtual int integerInRange(int min, int max);
    virtual double nextUniform() = 0;
};

/// MT19937.
class TRandomMersenne final : public UniformGenerator {
public:
    explicit TRandomMersenne(int seed) { TRandomMersenne::setSeed(seed); }
    void setSeed(int seed) override;
    /// Draws its uniform first, also when max < min.
    int integerInRange(int min, int max) override;
    double nextUniform() override;
    /// The next tempered word.
    std::uint32_t nextBits();

private:
    std::array<std::uint32_t, 624> state{};
    int index = 624;
};

/// RANROT type W: 17 pairs of words, lag 10, rotations 19 and 27.
class TRanrotWGenerator final : public UniformGenerator {
public:
    explicit TRanrotWGenerator(int seed) { TRanrotWGenerator::setSeed(seed); }
    void setSeed(int seed) override;
    double nextUniform() override;

private:
    struct Pair {
        std::uint32_t a, b;
        bool operator==(const Pair&) const = default;
    };
    std::uint32_t nextBits();

    int p1 = 0, p2 = 10;
    std::uint32_t low = 0, high = 0;
    std::array<Pair, 17> buffer{};
    /// The buffer as it stood after seeding, twice in a row.
    std::array<Pair, 34> initial{};
};

/// A multiply-with-carry generator on doubles.
class TRandomMotherOfAll final : public UniformGenerator {
public:
    explicit TRandomMotherOfAll(int seed) { TRandomMotherOfAll::setSeed(seed); }
    void setSeed(int seed) override;
    double nextUniform() override;

private:
    double x0 = 0, x1 = 0, x2 = 0, x3 = 0, carry = 0;
};

/// Wraps one of the uniform generators: 1 the Mersenne twister, 2 RANROT-W, any other type the
/// multiply-with-carry generator. A seed of 0 takes the clock.
class GeneralRandGenerator final : public BatchRandGenerator {
public:
    GeneralRandGenerator(int type, int seed);

    int generateStdNormalNumbers(int n, int seed = 0) override;
    int generateUniformNumbers(int n, double lower, double upper, int seed = 0) override;
    double generateSingleStdNormalNumber() override;
    double generateSingleUniformNumber(double lower = 0.0, double upper = 1.0) override;
    void setSeed(int seed) override;

private:
    Vector& batch(int n, int seed);

    std::unique_ptr<UniformGenerator> uniform;
};

} // namespace velmora
