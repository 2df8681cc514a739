#pragma once

#include "core/numeric/EigenViews.h"

#include <cmath>

/// Symmetric tensors as six components in the order 11, 22, 33, 12, 23, 31. A stress-like vector
/// holds the tensor's own shear components, a strain-like one twice those; a stiffness maps the
/// second kind to the first, and their dot product is the double contraction.
namespace velmora::voigt {

using Vector6 = FixedVector<6>;
using Matrix6 = FixedMatrix<6>;

inline const double rootTwoThirds = std::sqrt(2.0 / 3.0);

/// The second-order unit tensor.
inline Vector6 unit() {
    return {1, 1, 1, 0, 0, 0};
}

inline double trace(const Vector6& tensor) {
    return tensor.head<3>().sum();
}

/// Serves both kinds of vector.
inline Vector6 deviator(const Vector6& tensor) {
    return tensor - trace(tensor) / 3 * unit();
}

/// A strain-like vector with the tensor's own shear components.
inline Vector6 stressLike(Vector6 strain) {
    strain.tail<3>() /= 2;
    return strain;
}

inline Vector6 strainLike(Vector6 tensor) {
    tensor.tail<3>() *= 2;
    return tensor;
}

/// The norm over all nine components of a stress-like vector.
inline double norm(const Vector6& tensor) {
    return std::sqrt(tensor.dot(strainLike(tensor)));
}

/// Maps a strain to its deviator, stress-like.
inline Matrix6 deviatoricProjector() {
    return Matrix6(stressLike(Vector6::Ones()).asDiagonal()) - unit() * unit().transpose() / 3;
}

inline Matrix6 isotropicStiffness(double bulkModulus, double shearModulus) {
    return bulkModulus * unit() * unit().transpose() + 2 * shearModulus * deviatoricProjector();
}

} // namespace velmora::voigt
