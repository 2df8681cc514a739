/*
 * Carries a first derivative through arithmetic by applying the sum, product and quotient rules
 * beside each operation. Seed the variable with slope 1: at x = 3, x * x gives value 9 and slope
 * 6.
 */
#pragma once

namespace velmora {

/// A value with its derivative, so that one formula gives both.
struct Dual {
    double value = 0;
    double slope = 0;

    Dual() = default;
    // A plain double converts implicitly to a constant, with slope 0.
    Dual(double value, double slope = 0) : value(value), slope(slope) {}

    friend Dual operator-(Dual a) { return {-a.value, -a.slope}; }
    friend Dual operator+(Dual a, Dual b) { return {a.value + b.value, a.slope + b.slope}; }
    friend Dual operator-(Dual a, Dual b) { return {a.value - b.value, a.slope - b.slope}; }
    friend Dual operator*(Dual a, Dual b) {
        return {a.value * b.value, a.slope * b.value + a.value * b.slope};
    }
    // Slopes play no part in the ordering.
    friend bool operator<=(Dual a, Dual b) { return a.value <= b.value; }
    friend Dual operator/(Dual a, Dual b) {
        const double quotient = a.value / b.value;
        // Equals (a'b - ab') / b², reusing the quotient.
        return {quotient, (a.slope - quotient * b.slope) / b.value};
    }
};

} // namespace velmora
