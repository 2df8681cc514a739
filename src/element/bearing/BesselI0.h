#pragma once

namespace velmora {

/// The modified Bessel function of the first kind and order zero, I0(x), to double precision.
/// Even in x; large arguments overflow to infinity, and not-a-number gives not-a-number.
double besselI0(double x);

} // namespace velmora
