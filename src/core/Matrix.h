#pragma once

#include "core/numeric/Storage.h"

#include <cassert>
#include <initializer_list>

namespace velmora {

class ID;
class Vector;
class VLM_Stream;

/// A dense matrix of doubles, stored column by column. A value type that may wrap a caller's array;
/// assigning a matrix of the same shape then writes into that array.
///
/// Element access and the in-place operations do not check shapes. Triple products, solutions and
/// inverses share a work area that grows to the largest size met, so they allocate only once.
class Matrix {
public:
    Matrix() = default;
    Matrix(int rows, int cols);
    /// Row by row, as it is written: `Matrix{{1, 2}, {3, 4}}`.
    Matrix(std::initializer_list<std::initializer_list<double>> rowValues);
    /// Wraps the caller's array.
    Matrix(double* data, int rows, int cols) { setData(data, rows, cols); }

    Matrix(const Matrix& other) { *this = other; }
    Matrix(Matrix&& other) noexcept
        : storage(std::move(other.storage)), rows(std::exchange(other.rows, 0)),
          cols(std::exchange(other.cols, 0)) {}
    Matrix& operator=(const Matrix& other);
    Matrix& operator=(Matrix&& other);
    ~Matrix() = default;

    int setData(double* data, int newRows, int newCols);
    /// Keeps the stored values, read anew with the new row count; further ones are zero.
    int resize(int newRows, int newCols);

    int noRows() const { return rows; }
    int noCols() const { return cols; }
    std::size_t numEntries() const { return static_cast<std::size_t>(rows) * cols; }
    double* data() { return storage.data(); }
    const double* data() const { return storage.data(); }
    double* column(int j) { return data() + static_cast<std::size_t>(j) * rows; }
    const double* column(int j) const { return data() + static_cast<std::size_t>(j) * rows; }
    /// All entries, column after column.
    double* begin() { return data(); }
    double* end() { return data() + numEntries(); }
    const double* begin() const { return data(); }
    const double* end() const { return data() + numEntries(); }

    double& operator()(int i, int j) {
        assert(i >= 0 && i < rows && j >= 0 && j < cols);
        return column(j)[i];
    }
    double operator()(int i, int j) const {
        assert(i >= 0 && i < rows && j >= 0 && j < cols);
        return column(j)[i];
    }

    void Zero() { std::fill(begin(), end(), 0.0); }
    Matrix& operator*=(double factor);
    Matrix& operator/=(double divisor);
    Matrix& operator+=(const Matrix& other);
    Matrix& operator-=(const Matrix& other);

    /// this = thisFact·this + otherFact·other. With `thisFact` 0 the old entries are not read.
    int addMatrix(double thisFact, const Matrix& other, double otherFact);
    /// this = thisFact·this + otherFact·B·C
    int addMatrixProduct(double thisFact, const Matrix& B, const Matrix& C, double otherFact);
    /// this = thisFact·this + otherFact·Bᵀ·C
    int addMatrixTransposeProduct(double thisFact, const Matrix& B, const Matrix& C,
                                  double otherFact);
    /// this = thisFact·this + otherFact·Tᵀ·B·T
    int addMatrixTripleProduct(double thisFact, const Matrix& T, const Matrix& B, double otherFact);
    /// this = thisFact·this + otherFact·Aᵀ·B·C
    int addMatrixTripleProduct(double thisFact, const Matrix& A, const Matrix& B, const Matrix& C,
                               double otherFact);

    int Assemble(const Matrix& V, const ID& rowPositions, const ID& colPositions,
                 double fact = 1.0);
    /// Adds fact·V, or fact·Vᵀ, with its first entry at (initRow, initCol).
    int Assemble(const Matrix& V, int initRow, int initCol, double fact = 1.0);
    int AssembleTranspose(const Matrix& V, int initRow, int initCol, double fact = 1.0);
    /// Becomes fact times the block of V that starts at (initRow, initCol).
    int Extract(const Matrix& V, int initRow, int initCol, double fact = 1.0);

    /// These three give 0, or minus the position of the zero pivot of a singular matrix.
    int Solve(const Vector& b, Vector& x) const;
    int Solve(const Matrix& B, Matrix& X) const;
    int Invert(Matrix& inverse) const;

    Matrix operator*(double factor) const;
    Matrix operator/(double divisor) const;
    Matrix operator+(const Matrix& other) const;
    Matrix operator-(const Matrix& other) const;
    Vector operator*(const Vector& v) const;
    Matrix operator*(const Matrix& other) const;
    Vector transposeTimes(const Vector& v) const;
    Matrix transposeTimes(const Matrix& other) const;
    bool operator==(const Matrix& other) const;

    void Output(VLM_Stream& stream) const;

private:
    bool holdsBlock(int initRow, int initCol, int blockRows, int blockCols) const;

    Storage<double> storage;
    int rows = 0;
    int cols = 0;
};

Matrix operator*(double factor, const Matrix& matrix);
VLM_Stream& operator<<(VLM_Stream& stream, const Matrix& matrix);

} // namespace velmora
