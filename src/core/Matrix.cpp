/*
 * Computes with dense matrices stored by columns: scaled sums and products, block assembly,
 * solutions and inverses. The operators that return a new object size or copy a result, then leave
 * the arithmetic to the in-place operations. Elimination destroys its input, so it works on a
 * copy, with LAPACK taking over for larger orders. Triple products and most of those copies share
 * one static work area, so their uses must not overlap.
 */
#include "core/Matrix.h"

#include "core/Error.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "core/numeric/Lapack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

namespace velmora {
namespace {

constexpr double quotientByZero = 1e213;

/// Up to this order, calling LAPACK costs more than the elimination itself.
constexpr int largestInlineOrder = 8;

// Each call hands out the same static area, and growth may move it, so a pointer from an earlier
// call must not be used after a later one.
double* matrixWork(std::size_t count) {
    static std::vector<double> area(400);
    if (count > area.size())
        area.resize(count);
    return area.data();
}

int* pivotWork(std::size_t count) {
    static std::vector<int> area(20);
    if (count > area.size())
        area.resize(count);
    return area.data();
}

/// Gaussian elimination with row pivoting: destroys `a` and turns the columns of `x` into the
/// solutions. Gives the position of a zero pivot, as LAPACK does. An order or count known when
/// compiling (a `std::integral_constant`) lets the loops unfold; the arithmetic stays the same.
template <class Order, class Count>
int eliminate(Order n, double* a, double* x, Count numColumns) {
    // Step k moves the largest entry on or below the diagonal to the pivot row. Columns further
    // left keep their row order, since only their entries above the diagonal are read again.
    for (int k = 0; k < n; ++k) {
        double* pivotColumn = a + k * n;
        int pivot = k;
        for (int i = k + 1; i < n; ++i)
            if (std::abs(pivotColumn[i]) > std::abs(pivotColumn[pivot]))
                pivot = i;
        if (pivotColumn[pivot] == 0.0)
            return k + 1;
        std::swap(pivotColumn[k], pivotColumn[pivot]);
        // Dividing the pivot row here implies a unit diagonal, so the back substitution never
        // divides. With columns (2, 4) and (6, 8), the rows swap, then the second column becomes 8
        // / 4 = 2 and 6 - 2 * 2 = 2.
        const auto reduce = [&](double* column) {
            std::swap(column[k], column[pivot]);
            column[k] /= pivotColumn[k];
            for (int i = k + 1; i < n; ++i)
                column[i] -= pivotColumn[i] * column[k];
        };
        for (int j = k + 1; j < n; ++j)
            reduce(a + j * n);
        for (int j = 0; j < numColumns; ++j)
            reduce(x + j * n);
    }
    // Starts from the last unknown, which is already final, and subtracts its share from the rows
    // above it.
    for (int j = 0; j < numColumns; ++j)
        for (int k = n - 1; k > 0; --k)
            for (int i = 0; i < k; ++i)
                x[i + j * n] -= a[i + k * n] * x[k + j * n];
    return 0;
}

/// The inverse of a matrix of order `n`, stored by columns, on work space of its own.
template <int n>
int invertOfOrder(const double* matrix, double* inverse) {
    // The copy is complete before `inverse` is written, so both pointers may name one array.
    std::array<double, n * n> work;
    std::copy_n(matrix, n * n, work.begin());
    std::fill_n(inverse, n * n, 0.0);
    for (int i = 0; i < n; ++i)
        inverse[i * n + i] = 1.0;
    constexpr std::integral_constant<int, n> order;
    return -eliminate(order, work.data(), inverse, order);
}

/// The orders whose inverse is called for in every iteration: a section's flexibility, a beam's.
constexpr std::array invertByOrder = {&invertOfOrder<1>, &invertOfOrder<2>, &invertOfOrder<3>,
                                      &invertOfOrder<4>, &invertOfOrder<5>, &invertOfOrder<6>};

double* copyToWork(const Matrix& matrix) {
    double* work = matrixWork(matrix.numEntries());
    std::copy(matrix.begin(), matrix.end(), work);
    return work;
}

int solveInPlace(int n, double* a, double* x, int numColumns) {
    if (n <= largestInlineOrder)
        return -eliminate(n, a, x, numColumns);
    int* pivots = pivotWork(n);
    int info = 0;
    dgetrf_(&n, &n, a, &n, pivots, &info);
    if (info == 0)
        dgetrs_("N", &n, &numColumns, a, &n, pivots, x, &n, &info);
    // LAPACK gives a zero pivot as a positive position and a bad argument as a negative one; both
    // leave here negative.
    return -std::abs(info);
}

int reportBlockOutside(const char* operation) {
    return fail(-1, "WARNING: Matrix::", operation,
                "(const Matrix &V, int init_row, int init_col, double fact): ",
                "position outside bounds \n");
}

bool conforms(bool sizesAgree, const char* operand) {
    if (!sizesAgree)
        report("Matrix::operator*(", operand, "): incompatable sizes\n");
    return sizesAgree;
}

} // namespace

// Negative sizes count as 0. The resize keeps 0 old entries, so all start at zero.
Matrix::Matrix(int rows, int cols) : rows(std::max(rows, 0)), cols(std::max(cols, 0)) {
    storage.resize(numEntries(), 0);
}

// The first row sets the column count; no later row may be longer, and a shorter one leaves zeros
// at its end.
Matrix::Matrix(std::initializer_list<std::initializer_list<double>> rowValues)
    : Matrix(static_cast<int>(rowValues.size()),
             rowValues.size() == 0 ? 0 : static_cast<int>(rowValues.begin()->size())) {
    for (int i = 0; i < rows; ++i)
        for (int j = 0; double value : rowValues.begin()[i])
            (*this)(i, j++) = value;
}

Matrix& Matrix::operator=(const Matrix& other) {
    if (this == &other)
        return *this;
    // A wrapped array is let go when the shape differs, even with equal entry counts, as from 2 x
    // 3 to 3 x 2, so the caller's values stay.
    if ((rows != other.rows || cols != other.cols) && storage.isBorrowed())
        storage = {};
    storage.assign(other.data(), other.numEntries());
    rows = other.rows;
    cols = other.cols;
    return *this;
}

Matrix& Matrix::operator=(Matrix&& other) {
    // Storage changes hands only when both matrices own theirs. Otherwise the named `other`
    // selects the copy assignment, which writes into a wrapped array of the same shape.
    if (this == &other || storage.isBorrowed() || other.storage.isBorrowed())
        return *this = other;
    storage = std::move(other.storage);
    rows = std::exchange(other.rows, 0);
    cols = std::exchange(other.cols, 0);
    return *this;
}

// Nothing is copied, so the array must outlive its use here. The sizes come first because
// `numEntries` reads them.
int Matrix::setData(double* data, int newRows, int newCols) {
    rows = newRows;
    cols = newCols;
    storage = Storage<double>(data, numEntries());
    return 0;
}

int Matrix::resize(int newRows, int newCols) {
    if (newRows <= 0 || newCols <= 0)
        return fail(-1, "Matrix::resize) - rows ", newRows, " or cols ", newCols,
                    " specified <= 0\n");
    // `numEntries()` still gives the old count, the number of values to keep. Columns (1, 2) and
    // (3, 4) resized to 3 x 2 become (1, 2, 3) and (4, 0, 0).
    storage.resize(static_cast<std::size_t>(newRows) * newCols, numEntries());
    rows = newRows;
    cols = newCols;
    return 0;
}

Matrix& Matrix::operator*=(double factor) {
    if (factor != 1.0)
        for (double& entry : *this)
            entry *= factor;
    return *this;
}

Matrix& Matrix::operator/=(double divisor) {
    if (divisor != 0.0)
        return *this *= 1.0 / divisor;
    report("WARNING:Matrix::operator/= - 0 factor specified all values in Matrix set to ",
           quotientByZero, "\n");
    std::fill(begin(), end(), quotientByZero);
    return *this;
}

Matrix& Matrix::operator+=(const Matrix& other) {
    addMatrix(1.0, other, 1.0);
    return *this;
}

Matrix& Matrix::operator-=(const Matrix& other) {
    addMatrix(1.0, other, -1.0);
    return *this;
}

int Matrix::addMatrix(double thisFact, const Matrix& other, double otherFact) {
    if (thisFact == 1.0 && otherFact == 0.0)
        return 0;
    const std::size_t count = numEntries();
    assert(other.numEntries() >= count);
    double* x = data();
    const double* y = other.data();
    // Scaling by 0 would turn an old NaN or infinity into NaN, so old entries are overwritten
    // instead.
    if (thisFact == 0.0) {
        for (std::size_t i = 0; i < count; ++i)
            x[i] = otherFact * y[i];
    } else {
        for (std::size_t i = 0; i < count; ++i)
            x[i] = thisFact * x[i] + otherFact * y[i];
    }
    return 0;
}

int Matrix::addMatrixProduct(double thisFact, const Matrix& B, const Matrix& C, double otherFact) {
    if (thisFact == 1.0 && otherFact == 0.0)
        return 0;
    assert(B.rows == rows && C.rows == B.cols && C.cols == cols);
    // This matrix changes before B and C are read, so it must be neither of them.
    if (thisFact == 0.0)
        Zero();
    else
        *this *= thisFact;
    for (int j = 0; j < cols; ++j) {
        double* target = column(j);
        for (int k = 0; k < B.cols; ++k) {
            const double factor = otherFact * C(k, j);
            const double* source = B.column(k);
            for (int i = 0; i < rows; ++i)
                target[i] += factor * source[i];
        }
    }
    return 0;
}

int Matrix::addMatrixTransposeProduct(double thisFact, const Matrix& B, const Matrix& C,
                                      double otherFact) {
    if (thisFact == 1.0 && otherFact == 0.0)
        return 0;
    assert(B.cols == rows && C.rows == B.rows && C.cols == cols);
    // Entries are written while B and C are still being read, so neither may be this matrix.
    for (int j = 0; j < cols; ++j) {
        const double* right = C.column(j);
        for (int i = 0; i < rows; ++i) {
            const double* left = B.column(i);
            double sum = 0.0;
            for (int k = 0; k < C.rows; ++k)
                sum += left[k] * right[k];
            double& entry = (*this)(i, j);
            entry = (thisFact == 0.0 ? 0.0 : thisFact * entry) + otherFact * sum;
        }
    }
    return 0;
}

int Matrix::addMatrixTripleProduct(double thisFact, const Matrix& T, const Matrix& B,
                                   double otherFact) {
    return addMatrixTripleProduct(thisFact, T, B, T, otherFact);
}

int Matrix::addMatrixTripleProduct(double thisFact, const Matrix& A, const Matrix& B,
                                   const Matrix& C, double otherFact) {
    if (thisFact == 1.0 && otherFact == 0.0)
        return 0;
    // `BC` wraps the work area, which neither product below asks for, so it stays intact. B and C
    // are fully read before this matrix changes, so either may be this matrix, but A may not.
    // `otherFact` is already applied in `BC`.
    Matrix BC(matrixWork(static_cast<std::size_t>(B.rows) * cols), B.rows, cols);
    BC.addMatrixProduct(0.0, B, C, otherFact);
    return addMatrixTransposeProduct(thisFact, A, BC, 1.0);
}

int Matrix::Assemble(const Matrix& V, const ID& rowPositions, const ID& colPositions, double fact) {
    int result = 0;
    for (int j = 0; j < colPositions.Size(); ++j) {
        for (int i = 0; i < rowPositions.Size(); ++i) {
            const int row = rowPositions(i);
            const int col = colPositions(j);
            // A position outside is reported and skipped while the others are still added, so -1
            // can leave a partial sum. Repeated positions accumulate.
            if (holdsBlock(row, col, 1, 1) && i < V.rows && j < V.cols)
                (*this)(row, col) += fact * V(i, j);
            else
                result = fail(-1, "WARNING: Matrix::Assemble(const Matrix &V, const ID &l): ",
                              " - position (", row, ",", col, ") outside bounds \n");
        }
    }
    return result;
}

bool Matrix::holdsBlock(int initRow, int initCol, int blockRows, int blockCols) const {
    // Subtracting the block size avoids overflow in a sum, and a block too large gives a negative
    // limit. With 6 rows, a block of 3 may start at rows 0 to 3.
    return initRow >= 0 && initCol >= 0 && initRow <= rows - blockRows &&
           initCol <= cols - blockCols;
}

int Matrix::Assemble(const Matrix& V, int initRow, int initCol, double fact) {
    if (!holdsBlock(initRow, initCol, V.rows, V.cols))
        return reportBlockOutside("Assemble");
    for (int j = 0; j < V.cols; ++j)
        for (int i = 0; i < V.rows; ++i)
            (*this)(initRow + i, initCol + j) += fact * V(i, j);
    return 0;
}

int Matrix::AssembleTranspose(const Matrix& V, int initRow, int initCol, double fact) {
    // The sizes change places because the transpose lands here: a V of 2 x 3 covers 3 x 2.
    if (!holdsBlock(initRow, initCol, V.cols, V.rows))
        return reportBlockOutside("AssembleTranspose");
    for (int j = 0; j < V.cols; ++j)
        for (int i = 0; i < V.rows; ++i)
            (*this)(initRow + j, initCol + i) += fact * V(i, j);
    return 0;
}

int Matrix::Extract(const Matrix& V, int initRow, int initCol, double fact) {
    // The block has this matrix's present shape, so the caller must size it before the call.
    if (!V.holdsBlock(initRow, initCol, rows, cols))
        return reportBlockOutside("Extract");
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i)
            (*this)(i, j) = fact * V(initRow + i, initCol + j);
    return 0;
}

int Matrix::Solve(const Vector& b, Vector& x) const {
    assert(rows == cols && b.Size() == rows);
    x = b;
    return solveInPlace(rows, copyToWork(*this), x.data(), 1);
}

int Matrix::Solve(const Matrix& B, Matrix& X) const {
    assert(rows == cols && B.rows == rows);
    // The order and the copy are taken first because X may be this matrix, which `X = B`
    // overwrites.
    const int n = rows;
    double* factors = copyToWork(*this);
    X = B;
    return solveInPlace(n, factors, X.data(), X.cols);
}

int Matrix::Invert(Matrix& inverse) const {
    assert(rows == cols);
    const int n = rows;
    // An `inverse` of the right shape keeps its storage, so a wrapped array receives the result.
    // Order 0 goes on to the elimination below, which gives 0.
    if (n >= 1 && n <= std::ssize(invertByOrder)) {
        if (inverse.rows != n || inverse.cols != n)
            inverse = Matrix(n, n);
        return invertByOrder[n - 1](data(), inverse.data());
    }
    // Copied first, since `inverse` may be this matrix. Beyond the inline orders, `inverse` itself
    // is factored and this area becomes scratch for `dgetri_`.
    double* work = copyToWork(*this);
    inverse = *this;
    if (n <= largestInlineOrder) {
        inverse.Zero();
        for (int i = 0; i < n; ++i)
            inverse(i, i) = 1.0;
        return -eliminate(n, work, inverse.data(), n);
    }
    int* pivots = pivotWork(n);
    // Stays within the n * n entries behind `work`: order 100 uses 6400 of its 10000.
    const int workSize = n * std::min(n, 64);
    int info = 0;
    dgetrf_(&n, &n, inverse.data(), &n, pivots, &info);
    if (info == 0)
        dgetri_(&n, inverse.data(), &n, pivots, work, &workSize, &info);
    return -std::abs(info);
}

Matrix Matrix::operator*(double factor) const {
    Matrix result(*this);
    result *= factor;
    return result;
}

Matrix Matrix::operator/(double divisor) const {
    if (divisor == 0.0)
        fatalError("Matrix::operator/(const double &fact): ERROR divide-by-zero\n");
    return *this * (1.0 / divisor);
}

Matrix Matrix::operator+(const Matrix& other) const {
    Matrix result(*this);
    result += other;
    return result;
}

Matrix Matrix::operator-(const Matrix& other) const {
    Matrix result(*this);
    result -= other;
    return result;
}

// After a size mismatch the caller still gets a vector of `rows` entries, with no product
// computed.
Vector Matrix::operator*(const Vector& v) const {
    Vector result(rows);
    if (conforms(v.Size() == cols, "Vector"))
        result.addMatrixVector(0.0, *this, v, 1.0);
    return result;
}

Vector Matrix::transposeTimes(const Vector& v) const {
    Vector result(cols);
    if (conforms(v.Size() == rows, "Vector"))
        result.addMatrixTransposeVector(0.0, *this, v, 1.0);
    return result;
}

Matrix Matrix::operator*(const Matrix& other) const {
    Matrix result(rows, other.cols);
    if (conforms(other.rows == cols, "Matrix"))
        result.addMatrixProduct(0.0, *this, other, 1.0);
    return result;
}

Matrix Matrix::transposeTimes(const Matrix& other) const {
    Matrix result(cols, other.cols);
    if (conforms(other.rows == rows, "Matrix"))
        result.addMatrixTransposeProduct(0.0, *this, other, 1.0);
    return result;
}

bool Matrix::operator==(const Matrix& other) const {
    // Comparison is exact, so a NaN makes matrices unequal. With equal nonzero row counts, equal
    // entry counts imply equal column counts.
    return rows == other.rows && std::equal(begin(), end(), other.begin(), other.end());
}

void Matrix::Output(VLM_Stream& stream) const {
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j)
            stream << (*this)(i, j) << " ";
        stream << "\n";
    }
}

Matrix operator*(double factor, const Matrix& matrix) {
    return matrix * factor;
}

VLM_Stream& operator<<(VLM_Stream& stream, const Matrix& matrix) {
    stream << "\n";
    matrix.Output(stream);
    return stream << "\n";
}

} // namespace velmora
