#pragma once

namespace velmora {

/// Reads an array by an external routine's own numbering, which starts at 1.
struct FromOne {
    const double* values;
    double operator()(int i) const { return values[i - 1]; }
};

/// Writes an array by the same numbering.
struct FromOneOut {
    double* values;
    double& operator()(int i) const { return values[i - 1]; }
};

} // namespace velmora
