#pragma once

#include "core/numeric/Storage.h"

#include <cassert>
#include <initializer_list>
#include <span>

namespace velmora {

class ID;
class Matrix;
class VLM_Stream;

/// A dense vector of doubles, a value type. It may wrap a caller's array instead of owning its
/// entries; assigning a vector of the same size then writes into that array.
///
/// Element access and the in-place operations neither allocate nor check sizes. `Vector(3)` is
/// three zeros, `Vector{3}` the single value 3.
class Vector {
public:
    Vector() = default;
    explicit Vector(int size);
    Vector(std::initializer_list<double> values);
    /// Copies the values.
    explicit Vector(std::span<const double> values);
    /// Wraps the caller's array.
    Vector(double* data, int size) : storage(data, size), length(size) {}

    Vector(const Vector& other);
    Vector(Vector&& other) noexcept
        : storage(std::move(other.storage)), length(std::exchange(other.length, 0)) {}
    Vector& operator=(const Vector& other);
    Vector& operator=(Vector&& other);
    Vector& operator=(std::initializer_list<double> values);
    ~Vector() = default;

    int setData(double* data, int size);
    /// Keeps the leading entries; new ones are zero.
    int resize(int newSize);

    int Size() const { return length; }
    double* data() { return storage.data(); }
    const double* data() const { return storage.data(); }
    double* begin() { return data(); }
    double* end() { return data() + length; }
    const double* begin() const { return data(); }
    const double* end() const { return data() + length; }

    double& operator()(int i) {
        assert(i >= 0 && i < length);
        return data()[i];
    }
    double operator()(int i) const {
        assert(i >= 0 && i < length);
        return data()[i];
    }
    /// Grows the vector when `i` is past its end.
    double& operator[](int i);
    double operator[](int i) const { return (*this)(i); }
    Vector operator()(const ID& positions) const;

    void Zero() { std::fill(begin(), end(), 0.0); }
    Vector& operator+=(double value);
    Vector& operator-=(double value) { return *this += -value; }
    Vector& operator*=(double factor);
    Vector& operator/=(double divisor);
    Vector& operator+=(const Vector& other);
    Vector& operator-=(const Vector& other);

    /// this = thisFact·this + otherFact·other. With `thisFact` 0 the old entries are not read.
    int addVector(double thisFact, const Vector& other, double otherFact);
    /// this = thisFact·this + otherFact·m·v
    int addMatrixVector(double thisFact, const Matrix& m, const Vector& v, double otherFact);
    /// this = thisFact·this + otherFact·mᵀ·v
    int addMatrixTransposeVector(double thisFact, const Matrix& m, const Vector& v,
                                 double otherFact);
    int Normalize();

    /// this(positions(k)) += fact·v(k); negative positions are skipped.
    int Assemble(const Vector& v, const ID& positions, double fact = 1.0);
    /// this(position + k) += fact·v(k)
    int Assemble(const Vector& v, int position, double fact = 1.0);
    /// this(k) = fact·v(position + k)
    int Extract(const Vector& v, int position, double fact = 1.0);

    Vector operator+(double value) const;
    Vector operator-(double value) const { return *this + -value; }
    Vector operator*(double factor) const;
    Vector operator/(double divisor) const;
    Vector operator+(const Vector& other) const;
    Vector operator-(const Vector& other) const;
    /// The x of m·x = this, in the least-squares sense when m is not square.
    Vector operator/(const Matrix& m) const;

    bool operator==(const Vector& other) const;
    /// Whether every entry equals the value.
    bool operator==(double value) const;

    double dot(const Vector& other) const;
    double Norm() const;
    /// The p-norm; the largest magnitude for p ≤ 0.
    double pNorm(int p) const;
    bool isFinite() const;
    Matrix outerProduct(const Vector& other) const;

private:
    void assign(const double* values, int count);

    Storage<double> storage;
    int length = 0;
};

Vector operator*(double factor, const Vector& vector);
VLM_Stream& operator<<(VLM_Stream& stream, const Vector& vector);

} // namespace velmora
