#pragma once

#include "material/nd/soil/stressdensity/StressDensityLaws.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace velmora::stressdensity {

// The tensor routines that the two kernels share, over their own records. A kernel describes a
// record by a specialisation of `TensorLayout`: its `capacity` of rows and columns, and
// `dimension` and `terms` (column by column, first index fastest) of a record. Operations on
// records of different dimensions throw `KernelStop` with the kernel's line.

template <class Tensor>
struct TensorLayout;

/// The layout of a record whose dimension and terms are the members `Dimension` and `Terms`.
template <int Capacity, auto Dimension, auto Terms>
struct MemberLayout {
    static constexpr int capacity = Capacity;
    template <class Tensor>
    static auto& dimension(Tensor& t) {
        return t.*Dimension;
    }
    template <class Tensor>
    static auto& terms(Tensor& t) {
        return t.*Terms;
    }
};

inline constexpr const char* sumMessage =
    "STRESS DILATANCY MODEL::TENSOR_HANDLE::SUM, TENSORS ARE OF DIFFERENT SIZES";
inline constexpr const char* subtractMessage =
    "STRESS DILATANCY MODEL::TENSOR_HANDLE::SUBTRACT, TENSORS ARE OF DIFFERENT SIZES";
inline constexpr const char* contractMessage =
    "STRESS DILATANCY MODEL::TENSOR_HANDLE::CONTRACT, TENSORS ARE OF DIFFERENT SIZE";
inline constexpr const char* productMessage =
    "STRESS DILATANCY MODEL::TENSOR_HANDLE::TENSORMULTIPLY222, TENSORS ARE OF DIFFERENT SIZES";

namespace tensors {

template <class Tensor>
constexpr int capacity = TensorLayout<Tensor>::capacity;

template <class Tensor>
int dimensionOf(const Tensor& t) {
    return TensorLayout<Tensor>::dimension(t);
}

template <class Tensor>
auto& termsOf(Tensor& t) {
    return TensorLayout<Tensor>::terms(t);
}
template <class Tensor>
const auto& termsOf(const Tensor& t) {
    return TensorLayout<Tensor>::terms(t);
}

/// The rows and columns in use.
template <class Tensor>
int span(const Tensor& t) {
    return std::clamp(dimensionOf(t), 0, capacity<Tensor>);
}

template <class Tensor>
void sameSize(const Tensor& a, const Tensor& b, const char* message) {
    if (dimensionOf(a) != dimensionOf(b))
        throw KernelStop(message);
}

/// A zero record of `dimension`.
template <class Tensor>
Tensor zero(int dimension) {
    Tensor t{};
    TensorLayout<Tensor>::dimension(t) = dimension;
    return t;
}

template <class Tensor>
double& at(Tensor& t, int i, int j) {
    return termsOf(t)[(i - 1) + capacity<Tensor> * (j - 1)];
}
template <class Tensor>
double at(const Tensor& t, int i, int j) {
    return termsOf(t)[(i - 1) + capacity<Tensor> * (j - 1)];
}

/// The n x n terms of `values`, column by column with leading dimension n.
template <class Tensor>
Tensor create(const double* values, int n, const char* message) {
    if (n > capacity<Tensor>)
        throw KernelStop(message);
    Tensor t = zero<Tensor>(n);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i)
            at(t, i, j) = values[(i - 1) + n * (j - 1)];
    return t;
}

/// a + sign b over every stored term, of the dimension of a.
template <class Tensor>
Tensor combine(const Tensor& a, const Tensor& b, double sign, const char* message) {
    sameSize(a, b, message);
    Tensor t = zero<Tensor>(dimensionOf(a));
    for (std::size_t k = 0; k < termsOf(t).size(); ++k)
        termsOf(t)[k] = termsOf(a)[k] + sign * termsOf(b)[k];
    return t;
}

template <class Tensor>
double contract(const Tensor& a, const Tensor& b, const char* message) {
    sameSize(a, b, message);
    double sum = 0;
    for (std::size_t k = 0; k < termsOf(a).size(); ++k)
        sum += termsOf(a)[k] * termsOf(b)[k];
    return sum;
}

/// C : a over the last two indices of C.
template <class Tensor, class Tensor4>
Tensor contract42(const Tensor4& C, const Tensor& a, const char* message) {
    if (TensorLayout<Tensor4>::dimension(C) != dimensionOf(a))
        throw KernelStop(message);
    constexpr int m = capacity<Tensor>;
    const auto& c = TensorLayout<Tensor4>::terms(C);
    Tensor t = zero<Tensor>(TensorLayout<Tensor4>::dimension(C));
    const int n = span(t);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            for (int k = 1; k <= n; ++k)
                for (int l = 1; l <= n; ++l)
                    at(t, i, j) +=
                        c[(i - 1) + m * (j - 1) + m * m * (k - 1) + m * m * m * (l - 1)] *
                        at(a, k, l);
    return t;
}

/// The product of a or aᵀ (ia = 1) with b or bᵀ (ib other than 1); the n x n block zero for an ia
/// other than 1 or 2, the other terms those of a.
template <class Tensor>
Tensor product(const Tensor& a, const Tensor& b, int ia, int ib, const char* message) {
    sameSize(a, b, message);
    Tensor t = a;
    const int n = span(a);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            at(t, i, j) = 0;
    if (ia != 1 && ia != 2)
        return t;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            for (int k = 1; k <= n; ++k)
                at(t, i, j) +=
                    (ia == 1 ? at(a, k, i) : at(a, i, k)) * (ib == 1 ? at(b, k, j) : at(b, j, k));
    return t;
}

template <class Tensor>
double norm(const Tensor& a) {
    double sum = 0;
    for (const double x : termsOf(a))
        sum += x * x;
    return std::sqrt(sum);
}

template <class Tensor>
double trace(const Tensor& a) {
    double sum = 0;
    for (int i = 1; i <= span(a); ++i)
        sum += at(a, i, i);
    return sum;
}

template <class Tensor>
Tensor scaled(double s, const Tensor& a) {
    Tensor t = zero<Tensor>(dimensionOf(a));
    for (std::size_t k = 0; k < termsOf(a).size(); ++k)
        termsOf(t)[k] = s * termsOf(a)[k];
    return t;
}

/// a over its norm; zero where the norm is at most `tolerance`.
template <class Tensor>
Tensor unit(const Tensor& a, double tolerance) {
    const double size = norm(a);
    return size <= tolerance ? zero<Tensor>(dimensionOf(a)) : scaled(1 / size, a);
}

/// a less its trace over its dimension on the diagonal.
template <class Tensor>
Tensor deviator(const Tensor& a) {
    Tensor s = a;
    const int n = span(a);
    if (n == 0)
        return s;
    const double m = trace(a) / dimensionOf(a);
    for (int i = 1; i <= n; ++i)
        at(s, i, i) -= m;
    return s;
}

/// The n x n block into `values`, column by column with leading dimension n.
template <class Tensor>
void toArray(const Tensor& a, double* values, int n) {
    for (int j = 1; j <= std::min(n, capacity<Tensor>); ++j)
        for (int i = 1; i <= std::min(n, capacity<Tensor>); ++i)
            values[(i - 1) + n * (j - 1)] = at(a, i, j);
}

/// λ δij δkl + G (δik δjl + δil δjk) over n directions, λ = 2 G ν / (1 - 2 ν).
template <class Tensor4>
Tensor4 elastic(double G, double nu, int n) {
    Tensor4 C{};
    TensorLayout<Tensor4>::dimension(C) = n;
    auto& c = TensorLayout<Tensor4>::terms(C);
    constexpr int m = TensorLayout<Tensor4>::capacity;
    const double lambda = 2 * G * nu / (1 - 2 * nu);
    const auto delta = [](int i, int j) { return i == j ? 1.0 : 0.0; };
    const int size = std::clamp(n, 0, m);
    for (int i = 1; i <= size; ++i)
        for (int j = 1; j <= size; ++j)
            for (int k = 1; k <= size; ++k)
                for (int l = 1; l <= size; ++l)
                    c[(i - 1) + m * (j - 1) + m * m * (k - 1) + m * m * m * (l - 1)] =
                        lambda * delta(i, j) * delta(k, l) +
                        G * (delta(i, k) * delta(j, l) + delta(i, l) * delta(j, k));
    return C;
}

/// The point X on the line from B through A with |X - A| = |X - C|: the centre of the surface
/// that touches the one about B at A and passes through C. B where there is none.
template <class Tensor>
Tensor touchingCentre(const Tensor& A, const Tensor& B, const Tensor& C, double tolerance) {
    const auto minus = [](const Tensor& x, const Tensor& y) {
        return combine(x, y, -1, subtractMessage);
    };
    const auto dot = [](const Tensor& x, const Tensor& y) {
        return contract(x, y, contractMessage);
    };
    const Tensor u = unit(minus(A, B), tolerance);
    const double numerator = dot(minus(A, B), A) + dot(minus(B, C), C) + dot(minus(C, A), B);
    const double den = dot(minus(A, C), u);
    if (std::abs(den) > DBL_MIN)
        return combine(B, scaled(0.5 * numerator / den, u), 1, sumMessage);
    return B;
}

} // namespace tensors

} // namespace velmora::stressdensity
