/*
 * Produces uniform and standard normal numbers, singly or in batches, from two kinds of source.
 * CStdLibRandGenerator draws from one engine shared by the process, while GeneralRandGenerator
 * owns one of three engines behind UniformGenerator. Both turn a uniform into a normal number
 * through the inverse CDF of a standard NormalRV. For batch calls a nonzero seed restarts the
 * source, and 0 carries on with the running sequence.
 */
#include "reliability/RandomGenerators.h"

#include "core/Error.h"
#include "reliability/NormalRV.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <ctime>
#include <random>

namespace velmora {

namespace {

int clockSeed() {
    // The clock counts whole seconds, so two calls within the same second give the same seed.
    return static_cast<int>(static_cast<std::uint32_t>(std::time(nullptr)));
}

NormalRV& standardNormal() {
    static NormalRV variable(1, 0.0, 1.0);
    return variable;
}

/// The double in [1, 2) whose mantissa begins with the given words, minus 1.
double fromWords(std::uint32_t high, std::uint32_t low) {
    // The top 12 bits of `high` must be 0x3FF, the sign and exponent of [1, 2).
    // fromWords(0x3FF80000, 0) reads 1.5 and returns 0.5.
    return std::bit_cast<double>((static_cast<std::uint64_t>(high) << 32) | low) - 1.0;
}

std::uint32_t rotl(std::uint32_t x, int r) {
    // r must lie in 1 to 31, as a shift by 32 is undefined; the callers here use 19 and 27.
    return (x << r) | (x >> (32 - r));
}

std::mt19937_64& sharedEngine() {
    static std::mt19937_64 engine;
    return engine;
}

} // namespace

void sharedGenerator::seed(std::uint64_t value) {
    sharedEngine().seed(value);
}

std::uint64_t sharedGenerator::next() {
    return sharedEngine()();
}

double sharedGenerator::nextUniform() {
    return uniform(next());
}

void CStdLibRandGenerator::setSeed(int newSeed) {
    seed = newSeed != 0 ? newSeed : clockSeed();
    // The cast to 32 bits stops a negative seed from being sign-extended: -1 seeds with
    // 4294967295. Constructing a generator also comes here, with 0, and so restarts the shared
    // engine from the clock.
    sharedGenerator::seed(static_cast<std::uint32_t>(seed));
}

Vector& BatchRandGenerator::sized(int n) {
    n = std::max(n, 0);
    // A batch of another size replaces the storage, which ends references to the old numbers.
    if (!numbers || numbers->Size() != n)
        numbers.emplace(n);
    return *numbers;
}

Vector& CStdLibRandGenerator::batch(int n, int newSeed) {
    if (newSeed != 0)
        setSeed(newSeed);
    Vector& values = sized(n);
    // An empty batch draws no raw word to derive a seed from, so the argument is recorded, even 0.
    if (values.Size() == 0)
        seed = newSeed;
    return values;
}

int CStdLibRandGenerator::generateUniformNumbers(int n, double lower, double upper, int newSeed) {
    Vector& values = batch(n, newSeed);
    for (double& value : values) {
        const std::uint64_t raw = sharedGenerator::next();
        // One raw word gives both number and seed, so recording the seed costs no draw. For raw =
        // 2^63 the uniform is just above 0.5, which on [2, 6] gives about 4, and the seed is 2^30.
        value = sharedGenerator::uniform(raw) * (upper - lower) + lower;
        seed = sharedGenerator::seedOf(raw);
    }
    return 0;
}

int CStdLibRandGenerator::generateStdNormalNumbers(int n, int newSeed) {
    Vector& values = batch(n, newSeed);
    for (double& value : values) {
        const std::uint64_t raw = sharedGenerator::next();
        value = standardNormal().getInverseCDFvalue(sharedGenerator::uniform(raw));
        seed = sharedGenerator::seedOf(raw);
    }
    return 0;
}

double CStdLibRandGenerator::generateSingleStdNormalNumber() {
    // Runs as a batch of one, so it replaces the stored numbers and the recorded seed.
    generateStdNormalNumbers(1, 0);
    return (*numbers)(0);
}

double CStdLibRandGenerator::generateSingleUniformNumber(double lower, double upper) {
    generateUniformNumbers(1, lower, upper, 0);
    return (*numbers)(0);
}

int UniformGenerator::integerInRange(int min, int max) {
    // Needs 64 bits: the full int range has 2^32 values. For 3 to 7 the interval is 5, and u = 0.5
    // gives 3 + 2 = 5.
    const long long interval = static_cast<long long>(max) - min + 1;
    if (interval <= 0)
        return INT_MIN;
    long long r = static_cast<long long>(nextUniform() * static_cast<double>(interval));
    if (r >= interval)
        r = interval - 1;
    return static_cast<int>(min + r);
}

void TRandomMersenne::setSeed(int seed) {
    state[0] = static_cast<std::uint32_t>(seed);
    for (std::uint32_t i = 1; i < 624; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
    // Marks the words as used up, so the next draw regenerates the state before reading it.
    index = 624;
}

std::uint32_t TRandomMersenne::nextBits() {
    constexpr std::uint32_t upper = 0x80000000u, lower = 0x7FFFFFFFu, twist = 0x9908B0DFu;
    if (index >= 624) {
        // The update is in place and must run upwards: from k = 227 on, the index k + 397 wraps to
        // words already renewed in this pass.
        for (int k = 0; k < 624; ++k) {
            const std::uint32_t y = (state[k] & upper) | (state[(k + 1) % 624] & lower);
            state[k] = state[(k + 397) % 624] ^ (y >> 1) ^ ((y & 1) ? twist : 0);
        }
        index = 0;
    }
    std::uint32_t y = state[index++];
    // Tempering changes only the returned copy; the stored word stays as the recurrence needs it.
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

double TRandomMersenne::nextUniform() {
    const std::uint32_t y = nextBits();
    // All 32 bits land at the top of the 52-bit fraction, so the result is exactly y / 2^32:
    // 0x80000000 gives 0.5, and 0 is possible.
    return fromWords(0x3FF00000u | (y >> 12), y << 20);
}

int TRandomMersenne::integerInRange(int min, int max) {
    const double u = nextUniform();
    if (max < min)
        return INT_MIN;
    // The difference is formed in double, because max - min can overflow an int.
    const long long r = min + static_cast<long long>(u * (static_cast<double>(max) - min + 1));
    return static_cast<int>(std::min<long long>(r, max));
}

void TRanrotWGenerator::setSeed(int seed) {
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    for (Pair& pair : buffer) {
        s = 1 - s * 1403630843u;
        pair.a = s;
        s = 1 - s * 1403630843u;
        pair.b = s;
    }
    p1 = 0;
    p2 = 10;
    const std::uint64_t one = std::bit_cast<std::uint64_t>(1.0);
    low = static_cast<std::uint32_t>(one);
    high = static_cast<std::uint32_t>(one >> 32);
    // The snapshot must precede the 31 discarded draws, since nextBits compares the buffer with it
    // after each step.
    std::copy(buffer.begin(), buffer.end(), initial.begin());
    std::copy(buffer.begin(), buffer.end(), initial.begin() + 17);
    for (int i = 0; i < 31; ++i)
        nextBits();
}

std::uint32_t TRanrotWGenerator::nextBits() {
    const std::uint32_t y = rotl(buffer[p1].a, 19) + buffer[p2].a;
    const std::uint32_t z = rotl(buffer[p1].b, 27) + buffer[p2].b;
    buffer[p1].a = z;
    buffer[p1].b = y;
    // Both positions step down together and wrap from 0 to 16, which keeps them 10 apart.
    p1 = p1 > 0 ? p1 - 1 : 16;
    p2 = p2 > 0 ? p2 - 1 : 16;
    // The first word is a cheap filter before the full comparison. The doubled snapshot lets a
    // ring starting at p1 be compared in one run: for p1 = 3 the window starts at 14, so buffer[3]
    // meets initial[17], the copy of initial[0].
    if (buffer[p1].a == initial[0].a &&
        std::equal(buffer.begin(), buffer.end(), initial.begin() + (17 - p1))) {
        const int d = (p2 - p1 + 17) % 17;
        fatalError(d == 10 ? "Random number generator returned to initial state"
                           : "Random number generator not initialized",
                   "\n");
    }
    low = z;
    high = y;
    return z;
}

double TRanrotWGenerator::nextUniform() {
    const std::uint32_t z = nextBits();
    // The mask clears the 12 bits where the exponent goes, which keeps the result in [0, 1).
    high = (z & 0xFFFFFu) | 0x3FF00000u;
    return fromWords(high, z);
}

void TRandomMotherOfAll::setSeed(int seed) {
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    // The list order fixes which state value gets which step of the seed sequence, so reordering
    // it changes the numbers of each seed.
    for (double* x : {&x0, &x1, &x2, &x3, &carry}) {
        s = s * 29943829u - 1;
        *x = s * (1.0 / 4294967296.0);
    }
    for (int i = 0; i < 19; ++i)
        nextUniform();
}

double TRandomMotherOfAll::nextUniform() {
    const double sum = 2111111111.0 * x3 + 1492.0 * x2 + 1776.0 * x1 + 5115.0 * x0 + carry;
    // The history shifts oldest first; another order would overwrite a value before it is copied.
    x3 = x2;
    x2 = x1;
    x1 = x0;
    const double whole = std::floor(sum);
    // The whole part is carried into the next sum, scaled by 2^-32, and the fraction is the
    // result: a sum of 1073741824.25 leaves a carry of 0.25 and returns 0.25.
    carry = whole * (1.0 / 4294967296.0);
    x0 = sum - whole;
    return x0;
}

GeneralRandGenerator::GeneralRandGenerator(int type, int newSeed) {
    // Settled before the engine is built, as each engine seeds itself in its constructor.
    seed = newSeed != 0 ? newSeed : clockSeed();
    if (type == 1)
        uniform = std::make_unique<TRandomMersenne>(seed);
    else if (type == 2)
        uniform = std::make_unique<TRanrotWGenerator>(seed);
    else
        uniform = std::make_unique<TRandomMotherOfAll>(seed);
}

void GeneralRandGenerator::setSeed(int newSeed) {
    seed = newSeed != 0 ? newSeed : clockSeed();
    uniform->setSeed(seed);
}

Vector& GeneralRandGenerator::batch(int n, int newSeed) {
    if (newSeed != 0) {
        seed = newSeed;
        uniform->setSeed(seed);
    }
    return sized(n);
}

int GeneralRandGenerator::generateUniformNumbers(int n, double lower, double upper, int newSeed) {
    for (double& value : batch(n, newSeed))
        value = (upper - lower) * uniform->nextUniform() + lower;
    return 0;
}

int GeneralRandGenerator::generateStdNormalNumbers(int n, int newSeed) {
    for (double& value : batch(n, newSeed)) {
        double u = uniform->nextUniform();
        // These engines can return exactly 0, whose normal quantile is infinite; 1e-10 caps the
        // draw at about -6.36.
        if (u == 0.0)
            u = 1e-10;
        value = standardNormal().getInverseCDFvalue(u);
    }
    return 0;
}

double GeneralRandGenerator::generateSingleUniformNumber(double lower, double upper) {
    if (seed == 0)
        setSeed(0);
    // Draws straight from the engine, so the last batch stays in place.
    const double u = uniform->nextUniform();
    return lower == 0.0 && upper == 1.0 ? u : (upper - lower) * u + lower;
}

double GeneralRandGenerator::generateSingleStdNormalNumber() {
    if (seed == 0)
        setSeed(0);
    double u = uniform->nextUniform();
    if (u == 0.0)
        u = 1e-10;
    static NormalRV single(1, 0.0, 1.0);
    return single.getInverseCDFvalue(u);
}

} // namespace velmora
