#pragma once

#include <cmath>

namespace velmora {

/// A value as the unevaluated sum of two doubles, `high` the value rounded and `low` what that
/// rounding left, |low| at most half a unit of `high`'s last place: some 106 bits. Its operations
/// are exact transformations of double arithmetic, a few instructions each where quadruple
/// precision in software takes some 250, and each is within a few units of 2⁻¹⁰⁶ of its exact
/// result (Joldes, Muller and Popescu's bounds: 3u² a sum, 5u² a product, 15u² a quotient, u =
/// 2⁻⁵³), while neither part overflows nor falls below some 1e-290, where `low` loses its digits.
struct DoubleWord {
    double high = 0.0, low = 0.0;

    DoubleWord() = default;
    DoubleWord(double value) : high(value) {}
    DoubleWord(int value) : high(value) {}
    /// Of a quadruple-precision value, rounded to its first 106 bits.
    DoubleWord(__float128 value) {
        high = static_cast<double>(value);
        low = std::isfinite(high) ? static_cast<double>(value - high) : 0.0;
    }
    explicit operator long double() const {
        return static_cast<long double>(high) + static_cast<long double>(low);
    }
    explicit operator __float128() const {
        return static_cast<__float128>(high) + static_cast<__float128>(low);
    }

    friend DoubleWord operator-(DoubleWord a) { return {-a.high, -a.low}; }
    friend DoubleWord operator+(DoubleWord a, DoubleWord b) {
        const auto [sum, sumError] = twoSum(a.high, b.high);
        const auto [lows, lowsError] = twoSum(a.low, b.low);
        const auto [high, low] = fastTwoSum(sum, sumError + lows);
        return fastTwoSum(high, low + lowsError);
    }
    friend DoubleWord operator-(DoubleWord a, DoubleWord b) { return a + (-b); }
    friend DoubleWord operator*(DoubleWord a, DoubleWord b) {
        const double product = a.high * b.high;
        const double error = std::fma(a.high, b.high, -product);
        const double crossed = std::fma(a.low, b.high, std::fma(a.high, b.low, a.low * b.low));
        return fastTwoSum(product, error + crossed);
    }
    friend DoubleWord operator/(DoubleWord a, DoubleWord b) {
        const double first = a.high / b.high;
        const DoubleWord remainder = a - b * DoubleWord(first);
        return fastTwoSum(first, remainder.high / b.high);
    }
    DoubleWord& operator+=(DoubleWord b) { return *this = *this + b; }
    DoubleWord& operator-=(DoubleWord b) { return *this = *this - b; }

    /// Ordered by `high`, then `low`: `high` holds the value rounded, so its sign is the value's.
    friend bool operator<(DoubleWord a, DoubleWord b) {
        return a.high < b.high || (a.high == b.high && a.low < b.low);
    }
    friend bool operator>(DoubleWord a, DoubleWord b) { return b < a; }
    friend bool operator<=(DoubleWord a, DoubleWord b) { return a < b || a == b; }
    friend bool operator==(DoubleWord a, DoubleWord b) {
        return a.high == b.high && a.low == b.low;
    }
    bool isZero() const { return high == 0.0; }
    bool isFinite() const { return std::isfinite(high) && std::isfinite(low); }

private:
    friend struct DoubleWordSum;
    DoubleWord(double high, double low) : high(high), low(low) {}
    struct Pair {
        double high, low;
        operator DoubleWord() const { return {high, low}; }
    };
    /// a + b and its rounding error, exactly (Knuth).
    static Pair twoSum(double a, double b) {
        const double sum = a + b;
        const double b1 = sum - a;
        return {sum, (a - (sum - b1)) + (b - b1)};
    }
    /// a + b and its rounding error, exactly, where |a| ≥ |b| or a is 0 (Dekker).
    static Pair fastTwoSum(double a, double b) {
        const double sum = a + b;
        return {sum, b - (sum - a)};
    }
};

/// A sum of double words and of their products, held as a double and the sum of what its
/// roundings left, which is added in once, at the end: where a sum of double words renormalises
/// at each term, this takes some half the instructions a term, and stays within a few units of
/// 2⁻¹⁰⁴ of the magnitudes of the terms (Ogita, Rump and Oishi's compensated sum): of 200
/// products, 4 units where a sum of double words one after another leaves 1.4.
struct DoubleWordSum {
    double high = 0.0, error = 0.0;

    DoubleWordSum() = default;
    explicit DoubleWordSum(DoubleWord start) : high(start.high), error(start.low) {}

    void add(DoubleWord a) {
        const auto [sum, sumError] = DoubleWord::twoSum(high, a.high);
        high = sum;
        error += sumError + a.low;
    }
    void subtract(DoubleWord a) { add(-a); }
    /// Adds a·b, its product of the high parts exact and the rest rounded as a double word's.
    void addProduct(DoubleWord a, DoubleWord b) {
        const double product = a.high * b.high;
        const double productError = std::fma(a.high, b.high, -product);
        const double crossed = std::fma(a.low, b.high, std::fma(a.high, b.low, a.low * b.low));
        const auto [sum, sumError] = DoubleWord::twoSum(high, product);
        high = sum;
        error += sumError + (productError + crossed);
    }
    void subtractProduct(DoubleWord a, DoubleWord b) { addProduct(-a, b); }
    DoubleWord value() const { return DoubleWord::twoSum(high, error); }
};

} // namespace velmora
