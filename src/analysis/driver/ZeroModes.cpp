// The zero modes of a model, the motions that strain no element, and the modes beside them.
//
// Where the stiffnesses of a model span many orders, K assembled in double is some ε·‖K‖ off
// being singular, and a solution cannot tell a rigid-body mode from an elastic one whose
// eigenvalue is within that: a free chain of bars from 1e-4 to 1e11 gave its rigid-body mode as
// 2.9e-15 and its first elastic mode, 2.0e-12, as 1.9968e-12, the two shapes mixed. The motions
// that strain no element are known without K: a rigid-body motion of each part that the
// elements hold together, wherever every element, constraints among them, leaves it unstrained
// to round-off of its own stiffness. These are the zero modes, and the other modes are found by
// Rayleigh-Ritz over the shapes given, M-orthogonal to them, with K·φ element by element in
// extended precision.

#include "analysis/driver/ModeCheck.h"

#include "analysis/algorithm/SingularEquation.h"
#include "analysis/equations/EigenSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/graph/JoinedSets.h"
#include "core/stream/HeldMessages.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace velmora {

namespace {

constexpr double infiniteEigenvalue = std::numeric_limits<double>::max();
/// How far, in units of ε of an element's own stiffness, a motion may strain it and still be one
/// that strains none: a rigid rotation of a frame, of coordinates in double, leaves a few.
constexpr double unstrainedUnits = 1e3;
/// The share of the lowest mode above them beyond which the zero modes found may have mixed with
/// it in the seven digits that eigen gives.
constexpr double mixedShare = 1e-7;
/// The most rigid-body motions, of all the parts of a model, that are sought, and the most
/// entries of their candidates, one column of the model's equations each: 1,200 motions are 200
/// free bodies in space or 400 in a plane.
constexpr int mostMotions = 1200;
constexpr double mostMotionEntries = 1e7;
/// The most candidates of a part made of bodies that elements of no length join, whose pencil
/// costs their cube: beyond, the part's own rigid-body motions are its candidates.
constexpr int mostBodyMotions = 60;
/// The most equations of nodes of a part whose candidates are each node's own unit motions.
constexpr int mostNodeEquations = 100;
/// The most zero modes ordered by what the shapes hold of them all at once, of their r by r
/// product: beyond, the ones that the shapes hold most are found of the shapes' own Gram.
constexpr int denseZeroModes = 64;
/// The share of a shape's M-norm, θ², that the zero modes may hold of an elastic shape, or the
/// elastic modes of a zero one, for the shapes to hold the two apart: θ of 1e-8 moves no digit
/// that eigen gives of a shape, and θ²·λ none of an eigenvalue.
constexpr double heldApart = 1e-16;
/// The least share of the shapes' M-norm that a direction keeps once the zero modes are taken
/// from them, for it to hold a mode: a shape that was a zero mode keeps nothing but round-off.
constexpr double leastRemainder = 1e-2;

/// A small symmetric matrix in extended precision, row by row.
struct Symmetric {
    int size = 0;
    std::vector<long double> entries;

    explicit Symmetric(int m) : size(m), entries(static_cast<std::size_t>(m) * m, 0.0L) {}
    long double& operator()(int i, int j) {
        return entries[static_cast<std::size_t>(i) * size + j];
    }
};

/// Cyclic Jacobi: the eigenvalues of `a` in ascending order, its eigenvectors the columns of
/// `vectors`. Each rotation keeps the small eigenvalues of a matrix near diagonal to their own
/// digits, where a reduction to tridiagonal form keeps them only to those of the largest.
std::vector<long double> eigenvaluesOf(Symmetric a, Symmetric& vectors) {
    const int m = a.size;
    vectors = Symmetric(m);
    for (int i = 0; i < m; ++i)
        vectors(i, i) = 1.0L;
    for (int sweep = 0; sweep < 60; ++sweep) {
        long double off = 0.0L;
        for (int i = 0; i < m; ++i)
            for (int j = i + 1; j < m; ++j)
                off = std::max(off, std::abs(a(i, j)) /
                                        std::sqrt(std::abs(a(i, i) * a(j, j)) + 1e-4900L));
        if (!(off > 1e-19L))
            break;
        for (int p = 0; p < m; ++p)
            for (int q = p + 1; q < m; ++q) {
                if (a(p, q) == 0.0L)
                    continue;
                const long double theta = (a(q, q) - a(p, p)) / (2.0L * a(p, q));
                const long double t = (theta >= 0 ? 1.0L : -1.0L) /
                                      (std::abs(theta) + std::sqrt(theta * theta + 1.0L));
                const long double c = 1.0L / std::sqrt(t * t + 1.0L), s = t * c;
                for (int k = 0; k < m; ++k) {
                    const long double kp = a(k, p), kq = a(k, q);
                    a(k, p) = c * kp - s * kq;
                    a(k, q) = s * kp + c * kq;
                }
                for (int k = 0; k < m; ++k) {
                    const long double pk = a(p, k), qk = a(q, k);
                    a(p, k) = c * pk - s * qk;
                    a(q, k) = s * pk + c * qk;
                }
                for (int k = 0; k < m; ++k) {
                    const long double kp = vectors(k, p), kq = vectors(k, q);
                    vectors(k, p) = c * kp - s * kq;
                    vectors(k, q) = s * kp + c * kq;
                }
            }
    }
    std::vector<int> order(m);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&a](int i, int j) { return a(i, i) < a(j, j); });
    std::vector<long double> values(m);
    Symmetric sorted(m);
    for (int j = 0; j < m; ++j) {
        values[j] = a(order[j], order[j]);
        for (int i = 0; i < m; ++i)
            sorted(i, j) = vectors(i, order[j]);
    }
    vectors = std::move(sorted);
    return values;
}

/// The eigenpairs of the pencil (a, b), b positive definite, in ascending order, the vectors of
/// unit b-norm the columns of `vectors`; none where b is not positive definite.
std::vector<long double> eigenvaluesOf(const Symmetric& a, Symmetric b, Symmetric& vectors) {
    const int m = a.size;
    // b = L·Lᵀ, L in the lower triangle of b.
    for (int j = 0; j < m; ++j) {
        for (int k = 0; k < j; ++k)
            b(j, j) -= b(j, k) * b(j, k);
        if (!(b(j, j) > 0.0L))
            return {};
        b(j, j) = std::sqrt(b(j, j));
        for (int i = j + 1; i < m; ++i) {
            long double entry = 0.5L * (b(i, j) + b(j, i));
            for (int k = 0; k < j; ++k)
                entry -= b(i, k) * b(j, k);
            b(i, j) = entry / b(j, j);
        }
    }
    // L⁻¹·a·L⁻ᵀ, column by column twice.
    const auto solveLower = [&b, m](Symmetric x) {
        for (int c = 0; c < m; ++c)
            for (int i = 0; i < m; ++i) {
                for (int k = 0; k < i; ++k)
                    x(i, c) -= b(i, k) * x(k, c);
                x(i, c) /= b(i, i);
            }
        Symmetric turned(m);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j)
                turned(i, j) = x(j, i);
        return turned;
    };
    Symmetric reduced = solveLower(solveLower(a));
    for (int i = 0; i < m; ++i)
        for (int j = i + 1; j < m; ++j)
            reduced(i, j) = reduced(j, i) = 0.5L * (reduced(i, j) + reduced(j, i));
    Symmetric u(m);
    std::vector<long double> values = eigenvaluesOf(reduced, u);
    // y = L⁻ᵀ·u.
    vectors = Symmetric(m);
    for (int c = 0; c < m; ++c)
        for (int i = m - 1; i >= 0; --i) {
            long double entry = u(i, c);
            for (int k = i + 1; k < m; ++k)
                entry -= b(k, i) * vectors(k, c);
            vectors(i, c) = entry / b(i, i);
        }
    return values;
}

/// The columns of x times the columns of `coefficients` (x's column count by `count`).
Matrix combine(const Matrix& x, Symmetric& coefficients, int count,
               const std::vector<long double>* scales = nullptr) {
    const int n = x.noRows(), m = x.noCols();
    Matrix result(n, count);
    for (int j = 0; j < count; ++j)
        for (int i = 0; i < m; ++i) {
            const double c =
                static_cast<double>(coefficients(i, j) * (scales ? (*scales)[j] : 1.0L));
            if (c != 0.0)
                for (int k = 0; k < n; ++k)
                    result(k, j) += c * x(k, i);
        }
    return result;
}

/// The first `count` columns of `coefficients`, of null vectors of a pencil of the motions of
/// bodies, with each entry that is round-off of the solution beside the column's largest made 0:
/// the body that such an entry moves stands still in the motion. Of a lattice that turns about a
/// support, each node a body of its own, the turn moved the support by 2.3e-19 beside 0.3
/// elsewhere, which the support's penalty of 1e88 gave a stiffness of 4.5e51 beside modes
/// from 7.47: no σ held the turn apart from them, and every mode was refused.
bool dropRoundOff(Symmetric& coefficients, int count) {
    const long double roundOff = unstrainedUnits * std::numeric_limits<long double>::epsilon();
    bool dropped = false;
    for (int j = 0; j < count; ++j) {
        long double largest = 0.0L;
        for (int i = 0; i < coefficients.size; ++i)
            largest = std::max(largest, std::abs(coefficients(i, j)));
        for (int i = 0; i < coefficients.size; ++i)
            if (coefficients(i, j) != 0.0L && std::abs(coefficients(i, j)) <= roundOff * largest) {
                coefficients(i, j) = 0.0L;
                dropped = true;
            }
    }
    return dropped;
}

/// Of the r zero modes, the `numModes` that the shapes, whose shares of them `along` holds, a row
/// for each zero mode, hold most of, the columns of `vectors`: those of the left singular vectors
/// of `along` first, from the eigenvectors of its numModes by numModes Gram, then unit
/// directions M-orthogonal to them. The r by r product that holds them all took 600³ a step of
/// its eigenvalues, 47 s for 450 zero modes of 150 free portals asked for 8 modes.
void heldMost(const std::vector<long double>& along, int r, int numModes, Symmetric& vectors) {
    Symmetric gram(numModes), small(numModes);
    for (int a = 0; a < numModes; ++a)
        for (int b = 0; b < numModes; ++b)
            for (int i = 0; i < r; ++i)
                gram(a, b) -= along[static_cast<std::size_t>(i) * numModes + a] *
                              along[static_cast<std::size_t>(i) * numModes + b];
    const std::vector<long double> shares = eigenvaluesOf(gram, small);
    vectors = Symmetric(r);
    int filled = 0;
    std::vector<long double> column(r);
    const auto lengthOf = [&] {
        long double sum = 0.0L;
        for (int i = 0; i < r; ++i)
            sum += column[i] * column[i];
        return std::sqrt(sum);
    };
    // A direction is kept where half its length stands apart from those kept.
    const auto keep = [&] {
        const long double before = lengthOf();
        for (int pass = 0; pass < 2; ++pass)
            for (int j = 0; j < filled; ++j) {
                long double share = 0.0L;
                for (int i = 0; i < r; ++i)
                    share += vectors(i, j) * column[i];
                for (int i = 0; i < r; ++i)
                    column[i] -= share * vectors(i, j);
            }
        const long double length = lengthOf();
        if (!(length > 0.5L * before))
            return;
        for (int i = 0; i < r; ++i)
            vectors(i, filled) = column[i] / length;
        ++filled;
    };
    const long double largest = shares.empty() ? 0.0L : -shares.front();
    for (int c = 0; c < numModes && filled < numModes; ++c) {
        if (!(-shares[c] > 1e-24L * largest))
            break;
        for (int i = 0; i < r; ++i) {
            column[i] = 0.0L;
            for (int a = 0; a < numModes; ++a)
                column[i] += along[static_cast<std::size_t>(i) * numModes + a] * small(a, c);
        }
        keep();
    }
    for (int k = 0; k < r && filled < numModes; ++k) {
        std::fill(column.begin(), column.end(), 0.0L);
        column[k] = 1.0L;
        keep();
    }
}

/// A product of two columns, as that of a shape and M·φ; K·φ is what needs extended precision.
long double dotOf(const Matrix& a, int i, const Matrix& b, int j) {
    const double* x = a.column(i);
    const double* y = b.column(j);
    double sum = 0.0;
    for (int k = 0; k < a.noRows(); ++k)
        sum += x[k] * y[k];
    return sum;
}

/// Whether the shapes, M·φ `shapesMass`, hold apart the zero modes, the M-orthonormal columns
/// of `zero`, M·z `zeroMass`: as many shapes as there are zero modes lie in them but for
/// `apartShare` of their M-norm, and the others hold no more of them. `inZero` marks the shapes
/// that lie in them.
bool holdApart(const Matrix& shapes, const Matrix& shapesMass, const Matrix& zero,
               const Matrix& zeroMass, std::vector<bool>& inZero, double apartShare = heldApart) {
    const int n = shapes.noRows(), numModes = shapes.noCols(), r = zero.noCols();
    std::vector<double> along(r);
    int inZeroModes = 0;
    inZero.assign(numModes, false);
    for (int j = 0; j < numModes; ++j) {
        const long double modalMass = dotOf(shapes, j, shapesMass, j);
        long double held = 0.0L;
        for (int i = 0; i < r; ++i) {
            along[i] = static_cast<double>(dotOf(zeroMass, i, shapes, j));
            held += static_cast<long double>(along[i]) * along[i];
        }
        // What the shape keeps beside them, formed apart: the modal mass less `held` keeps only
        // ε of the modal mass of it.
        const double* shape = shapes.column(j);
        const double* shapeMass = shapesMass.column(j);
        long double remainder = 0.0L;
        for (int k = 0; k < n; ++k) {
            double rest = shape[k], restMass = shapeMass[k];
            for (int i = 0; i < r; ++i) {
                rest -= along[i] * zero(k, i);
                restMass -= along[i] * zeroMass(k, i);
            }
            remainder += static_cast<long double>(rest) * restMass;
        }
        if (remainder <= apartShare * modalMass) {
            ++inZeroModes;
            inZero[j] = true;
        } else if (!(held <= apartShare * modalMass))
            return false;
    }
    return inZeroModes == r;
}

/// A sum in twice double precision: `high` and the round-off that it left, `low`.
struct TwiceDouble {
    double high = 0.0, low = 0.0;
    /// Adds a·b, whose round-off the fused product gives exactly.
    void addProduct(double a, double b) {
        const double product = a * b;
        const double rest = std::fma(a, b, -product);
        const double sum = high + product, part = sum - high;
        low += (high - (sum - part)) + (product - part) + rest;
        high = sum;
    }
};

/// The displacement of DOF `dof` of a node at `x`, of `ndf` DOFs in `ndm` dimensions, under the
/// rigid-body motion `motion`: translations along the axes first, then rotations about them
/// through `centre`, in 2-D the rotation about z alone.
double rigidMotionAt(int motion, const double* x, const double* centre, int ndm, int ndf, int dof) {
    const int translations = ndm;
    if (motion < translations)
        return dof == motion && dof < std::min(ndm, ndf) ? 1.0 : 0.0;
    const int axis = ndm == 2 ? 2 : motion - translations;
    double relative[3] = {0.0, 0.0, 0.0};
    for (int d = 0; d < ndm; ++d)
        relative[d] = x[d] - centre[d];
    if (dof < ndm && dof < ndf) {
        // ω × r, ω the unit vector of the axis.
        const int next = (axis + 1) % 3, after = (axis + 2) % 3;
        if (dof == next)
            return -relative[after];
        if (dof == after)
            return relative[next];
        return 0.0;
    }
    const bool rotations = (ndm == 2 && ndf == 3) || (ndm == 3 && ndf == 6);
    if (rotations && dof - ndm == (ndm == 2 ? 0 : axis))
        return 1.0;
    return 0.0;
}

/// Whether the `count` by `count` tangent of an element is 0, as a bar of a material of no
/// stiffness: it strains no motion of its nodes, and holds none of them to another.
bool strainsNothing(const Matrix& tangent, int count) {
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b)
            if (tangent(a, b) != 0.0)
                return false;
    return true;
}

/// Joins in `tiedTo` the equations that a constraint's tangent ties to move alike: a penalty's
/// α·(eₐ - e_b)(eₐ - e_b)ᵀ, a row of a multiplier of c·(eₐ - e_b), as equalDOF makes them.
void tieEquations(const Matrix& tangent, const ID& id, int count, int n, JoinedSets& tiedTo) {
    const auto onEquation = [&](int a) { return id(a) >= 0 && id(a) < n; };
    for (int a = 0; a < count; ++a) {
        int first = -1, second = -1, others = 0;
        for (int b = 0; b < count; ++b)
            if (b != a && tangent(a, b) != 0.0) {
                if (first < 0)
                    first = b;
                else if (second < 0)
                    second = b;
                ++others;
            }
        const double diagonal = tangent(a, a);
        if (diagonal > 0.0 && others == 1 && tangent(a, first) == -diagonal &&
            tangent(first, first) == diagonal && onEquation(a) && onEquation(first))
            tiedTo.join(id(a), id(first));
        else if (diagonal == 0.0 && others == 2 && tangent(a, first) == -tangent(a, second) &&
                 onEquation(first) && onEquation(second))
            tiedTo.join(id(first), id(second));
    }
}

/// Each motion moves the equations that a tie joins by their mean, exactly alike: round-off of
/// the pencil's combinations moved them 1e-17 apart, which a tie's penalty of 1e14 gave a
/// stiffness of 1e-20 beside a mass of 5e-12, no longer a motion that strains nothing.
void moveTiedAlike(JoinedSets& tiedTo, Matrix& motions) {
    const int n = motions.noRows();
    std::vector<int> members(n, 0);
    for (int i = 0; i < n; ++i)
        ++members[tiedTo.root(i)];
    if (std::none_of(members.begin(), members.end(), [](int count) { return count > 1; }))
        return;
    std::vector<long double> sums(n);
    for (int j = 0; j < motions.noCols(); ++j) {
        std::fill(sums.begin(), sums.end(), 0.0L);
        for (int i = 0; i < n; ++i)
            sums[tiedTo.root(i)] += motions(i, j);
        for (int i = 0; i < n; ++i)
            if (const int root = tiedTo.root(i); members[root] > 1)
                motions(i, j) = static_cast<double>(sums[root] / members[root]);
    }
}

} // namespace

bool isBar(const Matrix& tangent, int count, double barUnits) {
    int pivot = -1;
    for (int a = 0; a < count; ++a)
        if (pivot < 0 || tangent(a, a) > tangent(pivot, pivot))
            pivot = a;
    if (pivot < 0 || !(tangent(pivot, pivot) > 0.0))
        return false;
    const double largest = tangent(pivot, pivot);
    const double allowed = barUnits * std::numeric_limits<double>::epsilon() * largest;
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b)
            if (!(std::abs(tangent(a, b) - tangent(a, pivot) / largest * tangent(pivot, b)) <=
                  allowed))
                return false;
    return true;
}

std::vector<long double> ModeCheck::extendedProducts(const Matrix& x) {
    const int n = x.noRows(), m = x.noCols();
    std::vector<long double> products(static_cast<std::size_t>(n) * m, 0.0L);
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
        const ID& id = element.getID();
        for (int a = 0; a < count; ++a) {
            if (id(a) < 0 || id(a) >= n)
                continue;
            for (int b = 0; b < count; ++b)
                if (id(b) >= 0 && id(b) < n && tangent(a, b) != 0.0)
                    for (int j = 0; j < m; ++j)
                        products[static_cast<std::size_t>(j) * n + id(a)] +=
                            static_cast<long double>(tangent(a, b)) * x(id(b), j);
        }
    });
    return products;
}

const std::vector<Matrix>& ModeCheck::elementStiffnesses() {
    if (!elementStiffness.empty())
        return elementStiffness;
    if (formedStiffnesses)
        elementStiffness = formedStiffnesses->matrices(theModel.getNumFE_Elements());
    if (elementStiffness.empty())
        for (FE_Element& element : theModel.getFEs()) {
            elementStiffness.push_back(stiffnessOf(element));
        }
    return elementStiffness;
}

const std::vector<Matrix>* ModeCheck::keptStiffnesses() {
    if (elementStiffness.empty() && formedStiffnesses)
        elementStiffness = formedStiffnesses->matrices(theModel.getNumFE_Elements());
    return elementStiffness.empty() ? nullptr : &elementStiffness;
}

void ModeCheck::forEachElementStiffness(
    const std::function<void(FE_Element&, const Matrix&, int)>& visit) {
    const std::vector<Matrix>& tangents = elementStiffnesses();
    std::size_t index = 0;
    for (FE_Element& element : theModel.getFEs()) {
        const Matrix& tangent = tangents[index++];
        const ID& id = element.getID();
        visit(element, tangent, std::min({id.Size(), tangent.noRows(), tangent.noCols()}));
    }
}

void ModeCheck::unformableFactors(double shiftShare, bool& own, bool& shifted) {
    own = shifted = false;
    const RigidMotions& rigidBody = motionsStrainingNothing();
    const int n = shapes.noRows(), m = rigidBody.motions.noCols();
    if (m == 0 || rigidBody.inverseGram.empty() || multipliers.Size() > 0)
        return;
    const Matrix& motions = rigidBody.motions;
    // ΨᵀKΨ, each element's share summed in twice double precision, within (2·size + 4)² units
    // of 2⁻¹⁰⁴ of |Ψ|ᵀ|K||Ψ|, and their sum in quadruple precision; and the diagonal of K. The
    // round-off that the tangents leave the motions is some ε of the stiffness of their entries,
    // which cancel: ε of them would bound it by far more than itself.
    const double unit = std::ldexp(1.0, -104);
    const auto at = [m](int i, int l) { return static_cast<std::size_t>(i) * m + l; };
    std::vector<Quad> held(static_cast<std::size_t>(m) * m, Quad(0));
    std::vector<double> error(held.size(), 0.0), sizeShare(held.size());
    std::vector<TwiceDouble> ownShare(held.size());
    std::vector<long double> diagonal(n, 0.0L);
    std::vector<double> along;
    // The sum of the elements' Frobenius norms bounds ‖K‖.
    long double normOfK = 0.0L;
    // The terms of all the elements, whose sum in quadruple precision rounds each share.
    std::vector<double> terms(held.size(), 0.0);
    int numElements = 0;
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int size) {
        const ID& id = element.getID();
        long double squares = 0.0L;
        for (int a = 0; a < size; ++a)
            for (int b = 0; b < size; ++b)
                squares += static_cast<long double>(tangent(a, b)) * tangent(a, b);
        normOfK += std::sqrt(squares);
        along.assign(static_cast<std::size_t>(size) * m, 0.0);
        for (int a = 0; a < size; ++a)
            if (id(a) >= 0 && id(a) < n) {
                diagonal[id(a)] += tangent(a, a);
                for (int l = 0; l < m; ++l)
                    along[static_cast<std::size_t>(l) * size + a] = motions(id(a), l);
            }
        std::fill(ownShare.begin(), ownShare.end(), TwiceDouble{});
        std::fill(sizeShare.begin(), sizeShare.end(), 0.0);
        for (int l = 0; l < m; ++l) {
            const double* motion = along.data() + static_cast<std::size_t>(l) * size;
            for (int a = 0; a < size; ++a) {
                TwiceDouble force;
                double magnitude = 0.0;
                for (int b = 0; b < size; ++b)
                    if (const double entry = tangent(a, b); entry != 0.0 && motion[b] != 0.0) {
                        force.addProduct(entry, motion[b]);
                        magnitude += std::abs(entry * motion[b]);
                    }
                if (magnitude == 0.0)
                    continue;
                for (int i = 0; i < m; ++i)
                    if (const double share = along[static_cast<std::size_t>(i) * size + a];
                        share != 0.0) {
                        ownShare[at(i, l)].addProduct(share, force.high);
                        ownShare[at(i, l)].addProduct(share, force.low);
                        sizeShare[at(i, l)] += std::abs(share) * magnitude;
                    }
            }
        }
        ++numElements;
        for (std::size_t k = 0; k < held.size(); ++k) {
            held[k] += Quad(ownShare[k].high) + Quad(ownShare[k].low);
            terms[k] += sizeShare[k];
            error[k] += static_cast<double>((2 * size + 4) * (2 * size + 4)) * unit * sizeShare[k];
        }
    });
    for (std::size_t k = 0; k < held.size(); ++k)
        error[k] += numElements * std::ldexp(1.0, -112) * terms[k];
    Symmetric stiffness(m), mass(m), coefficients(m), lengths(m);
    for (int i = 0; i < m; ++i)
        for (int l = 0; l < m; ++l) {
            stiffness(i, l) = static_cast<long double>(held[at(i, l)]);
            for (int k = 0; k < n; ++k)
                mass(i, l) += static_cast<long double>(motions(k, i)) * rigidBody.mass(k, l);
            for (int k = 0; k < n; ++k)
                lengths(i, l) += static_cast<long double>(motions(k, i)) * motions(k, l);
        }
    const std::vector<long double> values = eigenvaluesOf(stiffness, mass, coefficients);
    if (values.empty())
        return;
    // The shift of K - σ·M is its share of the largest diagonal of K over the heaviest diagonal of
    // a mass, which a node's alone bounds from below.
    long double stiffest = 0.0L;
    for (const long double entry : diagonal)
        stiffest = std::max(stiffest, std::abs(entry));
    double heaviest = generalized ? 0.0 : 1.0;
    for (DOF_Group& group : theModel.getDOFs()) {
        if (!generalized)
            break;
        group.zeroTangent();
        group.addMtoTang(1.0);
        const Matrix& groupMass = group.getTangent(nullptr);
        const ID& id = group.getID();
        for (int i = 0; i < std::min({id.Size(), groupMass.noRows(), groupMass.noCols()}); ++i)
            if (id(i) >= 0 && id(i) < n)
                heaviest = std::max(heaviest, std::abs(groupMass(i, i)));
    }
    const long double largestShift = heaviest > 0.0 ? shiftShare * stiffest / heaviest
                                                    : std::numeric_limits<long double>::infinity();
    for (int c = 0; c < m; ++c) {
        Quad sum = 0;
        long double bound = 0.0L, modalMass = 0.0L, length = 0.0L;
        for (int i = 0; i < m; ++i)
            for (int l = 0; l < m; ++l) {
                const Quad product = Quad(coefficients(i, c)) * Quad(coefficients(l, c));
                sum += product * held[at(i, l)];
                bound += std::abs(static_cast<long double>(product)) * 1.01L * error[at(i, l)];
                modalMass += static_cast<long double>(product) * mass(i, l);
                length += static_cast<long double>(product) * lengths(i, l);
            }
        // Twice the bound of the elements' round-off, and twice σ·M at most.
        const long double energy = static_cast<long double>(sum);
        // A factor in quadruple precision with no pivot below 0 is of K + E, E within some n²
        // units of it of ‖K‖, under which that energy would be above 0.
        bound =
            2.0L * bound + std::abs(energy) * std::numeric_limits<long double>::epsilon() +
            static_cast<long double>(n) * n * std::ldexp(1.0L, -108) * normOfK * std::abs(length);
        own = own || energy + bound < 0.0L;
        shifted = shifted || energy + bound + 2.0L * largestShift * std::abs(modalMass) < 0.0L;
    }
}

const std::vector<int>& ModeCheck::equationParts() {
    const int n = shapes.noRows();
    if (static_cast<int>(partOfEquation.size()) == n)
        return partOfEquation;
    // The parts that the elements hold together, equation by equation.
    if (!assembledParts || assembledParts->numEquations() != n) {
        EquationParts parts;
        parts.reset(n);
        const std::vector<Matrix>& tangents = elementStiffnesses();
        std::size_t index = 0;
        for (FE_Element& element : theModel.getFEs())
            parts.add(tangents[index++], element.getID());
        numParts = parts.number(partOfEquation);
    } else
        numParts = assembledParts->number(partOfEquation);
    // M·1, each DOF's mass where M is lumped, of operands that nothing fills first.
    if (generalized && n > 0) {
        const auto area = std::make_unique_for_overwrite<double[]>(2 * static_cast<std::size_t>(n));
        Matrix ones(area.get(), n, 1), masses(area.get() + n, n, 1);
        std::fill_n(ones.data(), n, 1.0);
        multiplyByMass(ones, masses);
        rowMasses.assign(masses.data(), masses.data() + n);
    } else
        rowMasses.assign(n, 1.0);
    // A multiplier's row bounds no eigenvalue of its part: taken as of infinite mass.
    for (const int equation : multipliers)
        if (equation >= 0 && equation < n)
            rowMasses[equation] = std::numeric_limits<double>::infinity();
    return partOfEquation;
}

const Matrix& ModeCheck::unstrainedMotions() {
    // Sought once for the equations: where none is found the search gives an empty matrix, whose
    // rows tell nothing of what it was sought over.
    if (!foundMotions || motionsSoughtOver != shapes.noRows()) {
        // First with the nodes that a tie holds joined into one body, whose motions move the
        // tied DOFs exactly alike; where the bodies apart find more, those, as each motion of
        // either strains nothing. Apart alone, the null vectors of the pencil moved a truss's
        // heavy node of 2e12 in each of its three motions of 0, and its mode of 1.05e-8 above
        // them, beside a mass of 5e-12, was refused as unbalanced.
        bool tied = false;
        std::vector<int> bodies;
        foundMotions = searchUnstrainedMotions(false, tied, bodies);
        const auto takeIfMore = [&](Matrix apart, Matrix still) {
            if (apart.noCols() > foundMotions->noCols())
                foundMotions = std::move(apart);
            else
                stillMotions = std::move(still);
        };
        if (tied) {
            Matrix still = std::move(stillMotions);
            takeIfMore(searchUnstrainedMotions(true, tied, bodies), std::move(still));
        }
        // Last, of a small part, each node a body of its own, that no element joins: columns
        // pinned at their feet below a floor that a diaphragm ties swing each about its own
        // foot, a motion of no rigid body, and the three modes of 0 of such a floor were refused
        // as left a residual of 1 of |K·φ|.
        // Only a part of a few equations beside its multipliers' is searched so.
        const std::vector<int>& partOf = equationParts();
        std::vector<int> sizeOfPart(numParts, 0);
        for (const int part : partOf)
            ++sizeOfPart[part];
        for (const int equation : multipliers)
            if (equation >= 0 && equation < static_cast<int>(partOf.size()))
                --sizeOfPart[partOf[equation]];
        if (std::any_of(sizeOfPart.begin(), sizeOfPart.end(),
                        [](int size) { return size > 1 && size <= mostNodeEquations; })) {
            Matrix still = std::move(stillMotions);
            takeIfMore(searchUnstrainedMotions(true, tied, bodies, true), std::move(still));
        }
        motionsSoughtOver = shapes.noRows();
    }
    return *foundMotions;
}

Matrix ModeCheck::searchUnstrainedMotions(bool tiesApart, bool& tied,
                                          std::vector<int>& joinedBodies, bool nodesApart) {
    tied = false;
    stillMotions = Matrix();
    const int n = shapes.noRows();
    Domain* domain = theModel.getDomain();
    if (!domain)
        return Matrix();
    // Each equation's node and DOF.
    int ndm = 0;
    std::vector<const Node*> nodeOf(n, nullptr);
    std::vector<int> dofOf(n, -1);
    for (DOF_Group& group : theModel.getDOFs()) {
        const Node* node = group.getNodeTag() >= 0 ? domain->getNode(group.getNodeTag()) : nullptr;
        if (!node)
            continue;
        ndm = std::max(ndm, node->getCrds().Size());
        for (int dof = 0; dof < group.getNumDOF(); ++dof)
            if (const int equation = group.getEquationOf(dof); equation >= 0 && equation < n) {
                nodeOf[equation] = node;
                dofOf[equation] = dof;
            }
    }
    if (ndm < 1 || ndm > 3)
        return Matrix();
    const int motions = ndm == 1 ? 1 : ndm == 2 ? 3 : 6;
    const std::vector<int>& partOf = equationParts();
    const int parts = numParts;
    if (parts * motions > mostMotions ||
        static_cast<double>(n) * parts * motions > mostMotionEntries)
        return Matrix();
    // Of nodes apart, a node's candidates are no more than its equations, each a unit motion; a
    // part of one node, or of more equations, has its own motions, as the searches before.
    std::vector<int> equationsOfPart(parts, 0);
    if (nodesApart) {
        std::vector<const Node*> firstNode(parts, nullptr);
        std::vector<bool> ofNodes(parts, false);
        for (int i = 0; i < n; ++i)
            if (const Node* node = nodeOf[i]) {
                const int p = partOf[i];
                ++equationsOfPart[p];
                if (!firstNode[p])
                    firstNode[p] = node;
                ofNodes[p] = ofNodes[p] || firstNode[p] != node;
            }
        bool anyToSplit = false;
        for (int p = 0; p < parts && !anyToSplit; ++p)
            anyToSplit = ofNodes[p] && equationsOfPart[p] <= mostNodeEquations;
        if (!anyToSplit)
            return Matrix();
    }
    motionsSought = true;
    const std::vector<Matrix>& tangents = elementStiffnesses();
    // The candidates are the rigid-body motions of each body of a part: of the equations that its
    // elements of some length join, each node's together. An element whose nodes all lie at one
    // point, as a spring between two frames, strains some of their motions apart and not others,
    // which the pencil below tells: two free frames tied by a spring along x alone move apart in
    // their other two motions, five motions that strain nothing where the part's own are three,
    // and the first elastic mode mixed with the other two came out 7e-6 of itself low.
    const auto samePlace = [&nodeOf](int a, int b) {
        if (!nodeOf[a] || !nodeOf[b])
            return false;
        const Vector& x = nodeOf[a]->getCrds();
        const Vector& y = nodeOf[b]->getCrds();
        if (x.Size() != y.Size())
            return false;
        for (int d = 0; d < x.Size(); ++d)
            if (x(d) != y(d))
                return false;
        return true;
    };
    // So does a bar, which strains its nodes apart along it alone: two masses hung on collinear
    // bars and bars that join a frame to a support, one of them free to swing, moved in three
    // motions that strain nothing, where the rigid-body motions of the whole held one of them,
    // and the modes of 0 of the other two, 6e-42 and 5e-39, were refused as modes short of the
    // digits given. Most models have neither, and their bodies are their parts.
    std::vector<bool> atOnePoint;
    atOnePoint.reserve(tangents.size());
    JoinedSets tiedTo(n);
    bool anyAtOnePoint = false;
    // The parts that such an element strains.
    std::vector<bool> pointOrBar(parts, false);
    {
        std::size_t index = 0;
        for (FE_Element& element : theModel.getFEs()) {
            const Matrix& tangent = tangents[index++];
            const ID& id = element.getID();
            const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            int first = -1;
            bool onePoint = element.holdsElement();
            for (int k = 0; k < count && onePoint; ++k)
                if (id(k) >= 0 && id(k) < n) {
                    if (first < 0)
                        first = id(k);
                    else
                        onePoint = samePlace(id(k), first);
                }
            onePoint = (onePoint && first >= 0) ||
                       (element.holdsElement() && count > 0 &&
                        (isBar(tangent, count) || strainsNothing(tangent, count)));
            // With the ties apart, nor does a constraint join the bodies that it ties: it strains
            // them apart in the DOFs that it ties alone, as the pencil below tells. A square of
            // bars free to sway, one corner tied along y to a node beside it, swayed in a motion
            // that the two nodes' joined rigid-body motions did not hold.
            const bool constraint = !element.holdsElement() && count > 0;
            tied = tied || constraint;
            atOnePoint.push_back(onePoint || (tiesApart && constraint));
            if (tiesApart && constraint)
                tieEquations(tangent, id, count, n, tiedTo);
            anyAtOnePoint = anyAtOnePoint || onePoint;
            for (int k = 0; k < count && onePoint; ++k)
                if (id(k) >= 0 && id(k) < n)
                    pointOrBar[partOf[id(k)]] = true;
        }
    }
    JoinedSets bodyOf(n);
    if (nodesApart) {
        // Each node's equations of a part one body; an equation that nodes share, the first's.
        std::vector<bool> taken(n, false);
        std::vector<int> own;
        for (DOF_Group& group : theModel.getDOFs()) {
            own.clear();
            for (int dof = 0; dof < group.getNumDOF(); ++dof)
                if (const int equation = group.getEquationOf(dof);
                    equation >= 0 && equation < n && !taken[equation]) {
                    taken[equation] = true;
                    const auto joined = std::find_if(own.begin(), own.end(), [&](int other) {
                        return partOf[other] == partOf[equation];
                    });
                    if (joined != own.end())
                        bodyOf.join(equation, *joined);
                    own.push_back(equation);
                }
        }
    } else if (anyAtOnePoint) {
        // A node's equations move together. With the ties apart, but for one that it shares
        // with another node, as a DOF that a tie makes the equation of another node's, and one
        // of another part, which nothing strains with the rest: a truss's swaying square, its
        // corner tied along y to another node, and a node free along x beside its bars, were
        // each joined to that node, and their modes of 0 were refused as short of the digits
        // given.
        std::vector<int> holders(n, 0);
        for (DOF_Group& group : theModel.getDOFs())
            for (int dof = 0; dof < group.getNumDOF(); ++dof)
                if (const int equation = group.getEquationOf(dof); equation >= 0 && equation < n)
                    ++holders[equation];
        std::vector<int> own;
        for (DOF_Group& group : theModel.getDOFs()) {
            own.clear();
            for (int dof = 0; dof < group.getNumDOF(); ++dof)
                if (const int equation = group.getEquationOf(dof); equation >= 0 && equation < n) {
                    const bool shared = holders[equation] > 1;
                    const auto joined = std::find_if(own.begin(), own.end(), [&](int other) {
                        return partOf[other] == partOf[equation];
                    });
                    tied = tied || shared || (!own.empty() && joined == own.end());
                    if (!tiesApart && !own.empty())
                        bodyOf.join(equation, own.front());
                    else if (tiesApart && !shared && joined != own.end())
                        bodyOf.join(equation, *joined);
                    if (!tiesApart || !shared)
                        own.push_back(equation);
                }
        }
        std::size_t index = 0;
        for (FE_Element& element : theModel.getFEs()) {
            const Matrix& tangent = tangents[index];
            if (atOnePoint[index++])
                continue;
            const ID& id = element.getID();
            const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            int first = -1;
            for (int k = 0; k < count; ++k)
                if (id(k) >= 0 && id(k) < n) {
                    if (first >= 0)
                        bodyOf.join(id(k), first);
                    first = id(k);
                }
        }
    }
    // Bodies numbered part by part; a part of more than its share of candidates, or a body
    // beyond its part, leaves the part one body.
    std::vector<int> bodiesOfPart(parts, 0), bodyNumber(n, -1), partOfRoot(n, -1);
    bool withinParts = anyAtOnePoint || nodesApart;
    for (int i = 0; i < n && withinParts; ++i) {
        const int root = bodyOf.root(i);
        if (partOfRoot[root] < 0) {
            partOfRoot[root] = partOf[i];
            ++bodiesOfPart[partOf[i]];
        }
        withinParts = withinParts && partOfRoot[root] == partOf[i];
    }
    const auto splits = [&](int p) {
        return withinParts && (nodesApart ? equationsOfPart[p] <= mostNodeEquations
                                          : bodiesOfPart[p] * motions <= mostBodyMotions);
    };
    int bodies = 0;
    for (int p = 0; p < parts; ++p)
        bodies += splits(p) ? bodiesOfPart[p] : 1;
    if (bodies * motions > mostMotions ||
        static_cast<double>(n) * bodies * motions > mostMotionEntries)
        bodies = parts;
    std::vector<int> body(n), partOfBody;
    std::vector<int> wholePart(parts, -1);
    // The parts whose candidates are the motions of more than one body.
    std::vector<bool> ofBodies(parts, false);
    for (int i = 0; i < n; ++i) {
        const int p = partOf[i];
        const bool split = bodies > parts && splits(p);
        ofBodies[p] = split && bodiesOfPart[p] > 1;
        int& number = split ? bodyNumber[bodyOf.root(i)] : wholePart[p];
        if (number < 0) {
            number = static_cast<int>(partOfBody.size());
            partOfBody.push_back(p);
        }
        body[i] = number;
    }
    // Of the same bodies the candidates, and all that follows of them, are those of the search
    // with the ties joined, but for the ties' DOFs moved alike: it finds as many motions, which
    // do not stand in place of those. Where no element lies at one point, nor is a bar, both
    // searches take each part one body: the second search of 12 floors tied by penalties, 14M
    // instructions, doubled the search's cost.
    if (!tiesApart)
        joinedBodies = body;
    else if (body == joinedBodies || (nodesApart && bodies == parts))
        return Matrix();
    bodies = static_cast<int>(partOfBody.size());
    // Each body's centre, that its rotations keep the scale of its translations.
    std::vector<double> centres(static_cast<std::size_t>(bodies) * 3, 0.0);
    std::vector<int> counts(bodies, 0);
    for (int i = 0; i < n; ++i)
        if (nodeOf[i]) {
            const Vector& x = nodeOf[i]->getCrds();
            for (int d = 0; d < x.Size(); ++d)
                centres[body[i] * 3 + d] += x(d);
            ++counts[body[i]];
        }
    for (int b = 0; b < bodies; ++b)
        for (int d = 0; d < 3; ++d)
            centres[b * 3 + d] /= std::max(counts[b], 1);
    // A part's candidates move its own equations alone, and each is kept over those alone, in
    // their order, whose sums the zeros of the others leave the same: of 12 floors tied by
    // penalties and their columns, 2022 equations in 37 parts, the search took 1.48e7
    // instructions where its 222 candidates were kept, scaled and summed over every equation,
    // and 8.8e6 over their own parts'.
    std::vector<std::vector<int>> rowsOfPart(parts);
    std::vector<int> rowInPart(n);
    for (int i = 0; i < n; ++i) {
        rowInPart[i] = static_cast<int>(rowsOfPart[partOf[i]].size());
        rowsOfPart[partOf[i]].push_back(i);
    }
    const int numCandidates = bodies * motions;
    std::vector<std::size_t> startOf(static_cast<std::size_t>(numCandidates) + 1, 0);
    for (int j = 0; j < numCandidates; ++j)
        startOf[j + 1] = startOf[j] + rowsOfPart[partOfBody[j / motions]].size();
    std::vector<double> kept(startOf[numCandidates], 0.0);
    // The entry of candidate j at equation i of its own part.
    const auto candidate = [&](int i, int j) -> double& { return kept[startOf[j] + rowInPart[i]]; };
    // The largest coordinate of each body, whose round-off its centre keeps.
    std::vector<double> reach(bodies, 0.0);
    for (int i = 0; i < n; ++i)
        if (nodeOf[i]) {
            const Vector& x = nodeOf[i]->getCrds();
            double at[3] = {0.0, 0.0, 0.0};
            for (int d = 0; d < x.Size(); ++d) {
                at[d] = x(d);
                reach[body[i]] = std::max(reach[body[i]], std::abs(x(d)));
            }
            for (int motion = 0; motion < motions; ++motion)
                candidate(i, body[i] * motions + motion) = rigidMotionAt(
                    motion, at, &centres[body[i] * 3], ndm, nodeOf[i]->getNumberDOF(), dofOf[i]);
        }
    // An equation that no element stiffens, as a DOF across a bar that has only axial
    // stiffness, moves alone and strains nothing: its own unit motion is one, whatever its part's
    // rigid-body motions, which are taken without it. Beside a frame whose bars hang masses free to
    // swing across them, the first mode of one such, 9.5e-216, was refused as if the stiff parts'
    // round-off had left it so.
    std::vector<int> loose;
    {
        std::vector<bool> stiffened(n, false);
        forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
            const ID& id = element.getID();
            for (int a = 0; a < count; ++a)
                if (id(a) >= 0 && id(a) < n && !stiffened[id(a)])
                    for (int b = 0; b < count && !stiffened[id(a)]; ++b)
                        stiffened[id(a)] = tangent(a, b) != 0.0 || tangent(b, a) != 0.0;
        });
        if (std::find(stiffened.begin(), stiffened.end(), false) != stiffened.end()) {
            const Vector mass = heldDiagonalOfMass();
            for (int i = 0; i < n; ++i)
                if (!stiffened[i] && mass(i) > 0.0) {
                    loose.push_back(i);
                    for (int j = 0; j < numCandidates; ++j)
                        if (partOfBody[j / motions] == partOf[i])
                            candidate(i, j) = 0.0;
                }
        }
    }
    const auto looseAlone = [&] {
        Matrix alone(loose.empty() ? 0 : n, static_cast<int>(loose.size()));
        for (std::size_t c = 0; c < loose.size(); ++c)
            alone(loose[c], static_cast<int>(c)) = 1.0;
        return alone;
    };
    const auto partDot = [&](int a, int b) {
        const double* x = kept.data() + startOf[a];
        const double* y = kept.data() + startOf[b];
        double sum = 0.0;
        for (std::size_t k = 0; k < startOf[a + 1] - startOf[a]; ++k)
            sum += x[k] * y[k];
        return sum;
    };
    // Of unit length, those that move anything, part by part.
    std::vector<std::vector<int>> ofPart(parts);
    for (int j = 0; j < numCandidates; ++j) {
        const int p = partOfBody[j / motions];
        const double length = std::sqrt(partDot(j, j));
        // A rotation of a body whose nodes lie at one point moves them by the round-off of its
        // centre alone, and scaled to a unit length it would be a motion of no body.
        const int b = j / motions;
        const bool roundOff = j % motions >= ndm &&
                              length <= unstrainedUnits * std::numeric_limits<double>::epsilon() *
                                            reach[b] * std::sqrt(static_cast<double>(counts[b]));
        if (!(length > 0.0) || roundOff)
            continue;
        for (std::size_t k = startOf[j]; k < startOf[j + 1]; ++k)
            kept[k] /= length;
        ofPart[p].push_back(j);
    }
    // A part's motions move no DOF of another, and strain no element of another, each of whose
    // equations the elements join into one part: the pencil below is of a block for each part,
    // solved part by part, so that a model of 200 loose masses or free bars costs 200 pencils of
    // one or three motions, where one pencil of 600 would cost 600³.
    // The strain of each combination, each element's K·x in extended precision over its largest
    // entry, against the motion itself: g and h of the pencil (g, h), whose null vectors strain
    // no element.
    std::vector<Symmetric> strains, sizes;
    strains.reserve(parts);
    sizes.reserve(parts);
    for (int p = 0; p < parts; ++p) {
        const std::vector<int>& own = ofPart[p];
        const int m = static_cast<int>(own.size());
        strains.emplace_back(m);
        sizes.emplace_back(m);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j)
                sizes[p](i, j) = partDot(own[i], own[j]);
    }
    // Each element's entries on equations, over its largest entry, and the motions at them, once:
    // the terms that it adds are those of all its entries in their order, the zero ones left out.
    ElementEquations equations;
    const std::vector<int>& local = equations.local;
    const std::vector<int>& equation = equations.equation;
    std::vector<long double> entries, motion, force;
    const auto largestOf = [](const Matrix& tangent, int count) {
        long double largest = 0.0L;
        for (int a = 0; a < count; ++a)
            for (int b = 0; b < count; ++b)
                largest = std::max(largest, static_cast<long double>(std::abs(tangent(a, b))));
        return largest;
    };
    // The strain of the elements summed so far bounds that of them all from below, and each
    // element adds to h no more than the motions' own sizes at its equations, each of which
    // weighs no more than h of the motions themselves: h of them all is within 1 + k times that,
    // k the most elements that share an equation, and the pencil of the strain so far over that
    // bounds the lowest eigenvalue from below. A part whose bound stands far above round-off has
    // no motion that strains nothing, and once every part has such a bound, the model has none:
    // the first column of a building fixed at its foot strains every rigid-body motion of it,
    // where the strains of all its elements took 5 % of its eigen.
    std::vector<int> holding(n, 0);
    std::size_t index = 0;
    for (FE_Element& element : theModel.getFEs()) {
        const Matrix& tangent = tangents[index++];
        const ID& id = element.getID();
        const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        if (!(largestOf(tangent, count) > 0.0L))
            continue;
        equations.of(id, count, n);
        for (const int k : equation)
            ++holding[k];
    }
    const long double widest =
        1.0L + (n > 0 ? *std::max_element(holding.begin(), holding.end()) : 0);
    std::vector<Symmetric> widened = sizes;
    for (Symmetric& size : widened)
        for (long double& entry : size.entries)
            entry *= widest;
    // A part without candidates has no motion to strain.
    std::vector<int> summed(parts, 0);
    std::vector<bool> strained(parts, false);
    int unproven = 0;
    for (int p = 0; p < parts; ++p) {
        strained[p] = ofPart[p].empty();
        unproven += strained[p] ? 0 : 1;
    }
    constexpr long double strainedLevel = 1e-12L;
    // The lowest eigenvalue of the pencil is no more than the quotient of any diagonal: where one
    // lies far below the level, no pencil is solved. A part's first elements, as the members of a
    // frame on springs, strain none of its rigid-body motions until the springs come, and the
    // pencils that could not pass took a fifth of the search of a portal of 12 equations.
    constexpr long double diagonalShare = 1e-3L;
    const auto proveStrained = [&](int p, const Symmetric& strain) {
        for (int i = 0; i < widened[p].size; ++i)
            if (!(strain.entries[static_cast<std::size_t>(i) * strain.size + i] >=
                  diagonalShare * strainedLevel * widened[p](i, i)))
                return;
        Symmetric coefficients(widened[p].size);
        const std::vector<long double> values = eigenvaluesOf(strain, widened[p], coefficients);
        if (values.empty() || !(values[0] >= strainedLevel))
            return;
        strained[p] = true;
        --unproven;
    };
    // Of an element on the equations of one part, adds its strain of the part's candidates to
    // `strain`, and their sizes at its equations to `size` where given.
    const auto addStrain = [&](const Matrix& tangent, long double largest, int part,
                               Symmetric& strain, Symmetric* size) {
        const int held = static_cast<int>(local.size());
        const std::vector<int>& own = ofPart[part];
        const int m = static_cast<int>(own.size());
        entries.resize(static_cast<std::size_t>(held) * held);
        motion.resize(static_cast<std::size_t>(held) * m);
        // Of nodes apart, each row over its own largest entry, as `unstrainedByRows`: over the
        // element's largest, the torsion of a column 1e6 times as stiff in bending strained the
        // turn of its foot by some 1e-16, which left the floor's swings 1e-3 of that turn.
        for (int a = 0; a < held; ++a) {
            long double scale = largest;
            if (nodesApart && ofBodies[part]) {
                scale = 0.0L;
                for (int b = 0; b < held; ++b)
                    scale = std::max(
                        scale, static_cast<long double>(std::abs(tangent(local[a], local[b]))));
            }
            for (int b = 0; b < held; ++b)
                entries[static_cast<std::size_t>(a) * held + b] =
                    scale > 0.0L ? tangent(local[a], local[b]) / scale : 0.0L;
            for (int j = 0; j < m; ++j)
                motion[static_cast<std::size_t>(j) * held + a] = candidate(equation[a], own[j]);
        }
        force.assign(static_cast<std::size_t>(held) * m, 0.0L);
        for (int a = 0; a < held; ++a)
            for (int b = 0; b < held; ++b) {
                const long double entry = entries[static_cast<std::size_t>(a) * held + b];
                if (entry == 0.0L)
                    continue;
                for (int j = 0; j < m; ++j)
                    force[static_cast<std::size_t>(j) * held + a] +=
                        entry * motion[static_cast<std::size_t>(j) * held + b];
            }
        for (int i = 0; i < m; ++i) {
            const long double* forceI = force.data() + static_cast<std::size_t>(i) * held;
            const long double* motionI = motion.data() + static_cast<std::size_t>(i) * held;
            for (int j = 0; j <= i; ++j) {
                const long double* forceJ = force.data() + static_cast<std::size_t>(j) * held;
                const long double* motionJ = motion.data() + static_cast<std::size_t>(j) * held;
                long double strainSum = strain(i, j);
                for (int a = 0; a < held; ++a)
                    strainSum += forceI[a] * forceJ[a];
                strain(i, j) = strain(j, i) = strainSum;
                if (size) {
                    long double sizeSum = (*size)(i, j);
                    for (int a = 0; a < held; ++a)
                        sizeSum += motionI[a] * motionJ[a];
                    (*size)(i, j) = (*size)(j, i) = sizeSum;
                }
            }
        }
    };
    // Tried at the first element of a part, its second, fourth and so on. Not of a part of bodies
    // that elements at one point or bars join: the limit of its null motions is of its largest
    // strain, which the elements so far do not bound.
    const auto triedAt = [&](int part, int numSummed) {
        return !strained[part] && !ofBodies[part] && (numSummed & (numSummed - 1)) == 0;
    };
    // The elements of one equation first, as the supports that penalties hold, on strains of
    // their own: the strain of any of the elements bounds that of them all from below as well.
    // Of 12 floors tied by penalties, the 150 supports at their columns' feet came after the 300
    // columns, and the building's motions were proved strained at its 512th element, where its
    // eighth support proves them.
    {
        std::vector<std::optional<Symmetric>> supportStrains(parts);
        std::vector<int> supportsSummed(parts, 0);
        index = 0;
        for (FE_Element& element : theModel.getFEs()) {
            const Matrix& tangent = tangents[index++];
            const ID& id = element.getID();
            const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            int held = 0;
            for (int a = 0; a < count && held < 2; ++a)
                held += id(a) >= 0 && id(a) < n ? 1 : 0;
            if (held != 1)
                continue;
            const long double largest = largestOf(tangent, count);
            if (!(largest > 0.0L))
                continue;
            equations.of(id, count, n);
            if (strained[partOf[equation[0]]])
                continue;
            const int part = partOf[equation[0]];
            std::optional<Symmetric>& strain = supportStrains[part];
            if (!strain)
                strain.emplace(static_cast<int>(ofPart[part].size()));
            addStrain(tangent, largest, part, *strain, nullptr);
            if (triedAt(part, ++supportsSummed[part])) {
                proveStrained(part, *strain);
                if (unproven == 0)
                    return looseAlone();
            }
        }
    }
    index = 0;
    for (FE_Element& element : theModel.getFEs()) {
        const Matrix& tangent = tangents[index++];
        const ID& id = element.getID();
        const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        const long double largest = largestOf(tangent, count);
        if (!(largest > 0.0L))
            continue;
        equations.of(id, count, n);
        const int held = static_cast<int>(local.size());
        if (held == 0)
            continue;
        const int part = partOf[equation[0]];
        for (int a = 1; a < held; ++a)
            if (partOf[equation[a]] != part)
                return Matrix();
        addStrain(tangent, largest, part, strains[part], &sizes[part]);
        if (triedAt(part, ++summed[part])) {
            proveStrained(part, strains[part]);
            if (unproven == 0)
                return looseAlone();
        }
    }
    constexpr long double eps = std::numeric_limits<double>::epsilon();
    const long double limit = (unstrainedUnits * eps) * (unstrainedUnits * eps);
    std::vector<Matrix> nullOfPart, stillOfPart;
    int null = 0;
    for (int p = 0; p < parts; ++p) {
        const std::vector<int>& own = ofPart[p];
        const int m = static_cast<int>(own.size());
        if (m == 0)
            continue;
        Symmetric coefficients(m);
        const std::vector<long double> values = eigenvaluesOf(strains[p], sizes[p], coefficients);
        if (values.empty())
            return Matrix();
        // Of bodies that elements of no length or bars join, the largest strain is theirs, and
        // reducing the pencil leaves each of its eigenvalues some ε of extended precision of it:
        // the three motions of two frames that their spring does not strain came out at 2.2e-21
        // to 6e-22 beside 0.16, far above the round-off of the frames' own rigid-body motions, and
        // of the two nodes of a free bar in space, as many candidates as a body has motions, one
        // of the five at 2.9e-20 beside 3.06. So of one body on such springs to supports: the
        // turns of a block of bricks free along z about the axes x and y through its base, which
        // its springs along x and y do not strain, came out at 2.7e-21 and 5.8e-21 beside 0.21.
        constexpr long double pencilUnits = 1e2L;
        const long double partLimit =
            ofBodies[p] || pointOrBar[p]
                ? std::max(limit, pencilUnits * std::numeric_limits<long double>::epsilon() *
                                      values.back())
                : limit;
        const auto nullBelow = [&](long double level) {
            int count = 0;
            while (count < m && values[count] <= level)
                ++count;
            return count;
        };
        int partNull = nullBelow(partLimit);
        if (partNull == 0)
            continue;
        Matrix basis(n, m);
        for (int j = 0; j < m; ++j)
            for (const int i : rowsOfPart[p])
                basis(i, j) = candidate(i, own[j]);
        Matrix nullMotions = combine(basis, coefficients, partNull);
        // Of nodes apart, the pencil's rows are already each its own, and what it finds strains
        // no element's energy either, or the part gives none.
        if (nodesApart && ofBodies[p]) {
            if (!strainsNoElement(nullMotions))
                continue;
            nullOfPart.push_back(std::move(nullMotions));
            null += partNull;
            continue;
        }
        // Below the largest strain of the part a stiffness that its elements have strains a
        // motion as little as round-off does a null one, and only its energy tells them apart: a
        // node on a spring of 6e7, 0.0047 and 1888 in its three directions to a node that a
        // penalty of 1e13 holds moved across the soft one as a null motion, and its mode of
        // 5.05e-4 came out 0 with success.
        if (partLimit > limit && !strainsNoElement(nullMotions)) {
            partNull = nullBelow(limit);
            if (partNull == 0)
                continue;
            nullMotions = combine(basis, coefficients, partNull);
        }
        // Nor does the energy of an element always: the terms of a stiff row that a motion
        // leaves unstrained outweigh those of a soft one that it strains. A portal's beam on
        // joints of 8e11 across and 0.08 in rotation swayed as a null motion, its pencil value
        // -3.2e-20, and its mode of 1.14e-7 came out 0 with success. Each row's strain over
        // that row's own largest entry tells them apart.
        if (partLimit > limit) {
            Matrix byRows = unstrainedByRows(nullMotions, partLimit);
            if (byRows.noCols() < partNull) {
                partNull = byRows.noCols();
                if (partNull == 0)
                    continue;
                nullMotions = std::move(byRows);
            }
        }
        if (ofBodies[p]) {
            Symmetric still = coefficients;
            if (dropRoundOff(still, partNull)) {
                stillOfPart.resize(nullOfPart.size());
                stillOfPart.push_back(combine(basis, still, partNull));
            }
        }
        nullOfPart.push_back(std::move(nullMotions));
        null += partNull;
    }
    if (null == 0 && loose.empty())
        return Matrix();
    Matrix result(n, null + static_cast<int>(loose.size()));
    int column = 0;
    for (const Matrix& motionsOfPart : nullOfPart)
        for (int j = 0; j < motionsOfPart.noCols(); ++j)
            std::copy_n(motionsOfPart.column(j), n, result.column(column++));
    for (const int equation : loose)
        result(equation, column++) = 1.0;
    if (!stillOfPart.empty()) {
        stillOfPart.resize(nullOfPart.size());
        stillMotions = result;
        column = 0;
        for (std::size_t p = 0; p < nullOfPart.size(); ++p) {
            const Matrix& motionsOfPart =
                stillOfPart[p].noCols() > 0 ? stillOfPart[p] : nullOfPart[p];
            for (int j = 0; j < motionsOfPart.noCols(); ++j)
                std::copy_n(motionsOfPart.column(j), n, stillMotions.column(column++));
        }
    }
    moveTiedAlike(tiedTo, result);
    moveTiedAlike(tiedTo, stillMotions);
    return result;
}

Matrix ModeCheck::unstrainedByRows(const Matrix& motions, long double limit) {
    const int n = motions.noRows(), m = motions.noCols();
    Symmetric strain(m), size(m);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
            size(i, j) = dotOf(motions, i, motions, j);
    ElementEquations equations;
    const std::vector<int>& local = equations.local;
    const std::vector<int>& equation = equations.equation;
    std::vector<long double> force(m);
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
        equations.of(element.getID(), count, n);
        const int held = static_cast<int>(local.size());
        for (int a = 0; a < held; ++a) {
            long double largest = 0.0L;
            for (int b = 0; b < held; ++b)
                largest = std::max(largest,
                                   static_cast<long double>(std::abs(tangent(local[a], local[b]))));
            if (!(largest > 0.0L))
                continue;
            std::fill(force.begin(), force.end(), 0.0L);
            for (int b = 0; b < held; ++b) {
                const long double entry = tangent(local[a], local[b]) / largest;
                if (entry != 0.0L)
                    for (int j = 0; j < m; ++j)
                        force[j] += entry * motions(equation[b], j);
            }
            for (int i = 0; i < m; ++i)
                for (int j = 0; j <= i; ++j) {
                    strain(i, j) += force[i] * force[j];
                    strain(j, i) = strain(i, j);
                }
        }
    });
    Symmetric coefficients(m);
    const std::vector<long double> values = eigenvaluesOf(strain, size, coefficients);
    if (values.empty())
        return motions;
    int count = 0;
    while (count < m && values[count] <= limit)
        ++count;
    return combine(motions, coefficients, count);
}

bool ModeCheck::strainsNoElement(const Matrix& motions) {
    constexpr long double energyLevel = 1e-12L;
    constexpr long double eps = std::numeric_limits<double>::epsilon();
    const int n = motions.noRows();
    // A motion that strains an element by no more than 1e3 units of ε of the motion's own largest
    // entry strains it by round-off alone, whatever the element's own terms: of a frame turning
    // about the node that two collinear bars hold, the bars kept 1e-20 of the turn, and their
    // energy, all of their terms, took the turn for a strained one.
    std::vector<long double> roundOffMotion(motions.noCols(), 0.0L);
    for (int j = 0; j < motions.noCols(); ++j) {
        long double largest = 0.0L;
        for (int k = 0; k < n; ++k)
            largest = std::max(largest, static_cast<long double>(std::abs(motions(k, j))));
        roundOffMotion[j] = unstrainedUnits * eps * largest;
    }
    const std::vector<Matrix>& tangents = elementStiffnesses();
    ElementEquations equations;
    const std::vector<int>& local = equations.local;
    const std::vector<int>& equation = equations.equation;
    std::size_t index = 0;
    for (FE_Element& element : theModel.getFEs()) {
        const Matrix& tangent = tangents[index++];
        const int count = std::min({element.getID().Size(), tangent.noRows(), tangent.noCols()});
        equations.of(element.getID(), count, n);
        const int held = static_cast<int>(local.size());
        long double stiffest = 0.0L;
        for (int a = 0; a < held; ++a)
            for (int b = 0; b < held; ++b)
                stiffest = std::max(
                    stiffest, static_cast<long double>(std::abs(tangent(local[a], local[b]))));
        for (int j = 0; j < motions.noCols(); ++j) {
            long double energy = 0.0L, scale = 0.0L;
            for (int a = 0; a < held; ++a)
                for (int b = 0; b < held; ++b) {
                    const long double term = static_cast<long double>(tangent(local[a], local[b])) *
                                             motions(equation[a], j) * motions(equation[b], j);
                    energy += term;
                    scale += std::abs(term);
                }
            const long double roundOff = held * stiffest * roundOffMotion[j] * roundOffMotion[j];
            if (std::abs(energy) > energyLevel * scale && std::abs(energy) > roundOff)
                return false;
        }
    }
    return true;
}

bool ModeCheck::separateZeroModes(const std::vector<ModeSize>& modeSizes) {
    const int n = shapes.noRows(), numModes = shapes.noCols();
    if (!lowest)
        return false;
    // Whether a mode lies near 0 the sizes summed already tell; the modal masses in extended
    // precision, a pass over each shape, are summed only where one does.
    bool nearZero = false;
    for (int j = 0; j < numModes; ++j) {
        if (eigenvalues(j) == infiniteEigenvalue)
            return false;
        nearZero = nearZero || std::abs(eigenvalues(j)) <= zeroLevel(modeSizes[j]);
    }
    if (!nearZero)
        return false;
    for (int j = 0; j < numModes; ++j)
        if (!(dotOf(shapes, j, massProducts, j) > 0.0L))
            return false;
    // After a refusal, the motions with each body that the search's round-off alone moves held
    // still: see `check`.
    Matrix zero = unstrainedMotions();
    if (stillMotions.noRows() == zero.noRows() && stillMotions.noCols() == zero.noCols()) {
        roundOffMoved = true;
        if (roundOffStill)
            zero = stillMotions;
    }
    const int r = zero.noCols();
    if (r == 0)
        return false;
    // A shape that mixes a zero mode with one of eigenvalue λ by an angle θ has the quotient
    // θ²·λ, and moves that mode by as much: where the lowest r found are within 1e-7 of the next,
    // the modes stand as found, but for the zero modes' own quotients below.
    std::vector<double> sizes(numModes);
    for (int j = 0; j < numModes; ++j)
        sizes[j] = std::abs(eigenvalues(j));
    std::sort(sizes.begin(), sizes.end());
    const bool standAsFound = r < numModes && sizes[r - 1] <= mixedShare * sizes[r];
    // M-orthonormal zero modes; a motion without mass has no eigenvalue, and is left alone.
    Matrix zeroMass;
    if (!makeMassOrthonormal(zero, zeroMass))
        return false;
    Symmetric vectors(r);
    // Where the solution held them apart already, the modes stand as found, and their Rayleigh
    // quotients give the zero modes 0 to round-off: a free beam's rigid-body modes came out at
    // -8.9e-7 to 8.1e-8 beside 2.48, but its elastic shapes held no more than 1.5e-17 of them.
    // Beside a stiff body its own rigid motion, held apart to ε, keeps a quotient of ε²·K: a body
    // held by a bar of 1e30 that a bar of 0 frees gave 0.037 beside 19.8. Such a shape is its
    // share of the zero modes, whose quotient is 0 to round-off, where that is the smaller.
    std::vector<bool> inZero;
    // Standing as found, a shape that holds the modes beside the zero modes by θ² keeps its
    // quotient of θ²·λ, which passes as 0 and was given as it stood: beside a tie's penalty of
    // 1e14 the dense solver's shape of a free body's motion held 1.8e-9 of its modes of 55.7 and
    // up, and came out 9.971221e-08 with success. Where the shapes hold the two apart to the
    // share that stands, the zero ones are their share of the zero modes too.
    const bool apart = holdApart(shapes, massProducts, zero, zeroMass, inZero) ||
                       (standAsFound && !byElements &&
                        holdApart(shapes, massProducts, zero, zeroMass, inZero, mixedShare));
    // Standing as found but not held apart, the shapes are separated as below: the lowest r may
    // be the zero modes mixed with a stiff part's motion, whose quotients stand far from 0 and
    // from the next. Beside a bar of 5e80, Lagrange multipliers on a truss with two such motions,
    // the iteration gave 3.895199e+21 4.424817e+22 1.993856e+23 for 0 0 0.725 with success.
    // Under `judgeByElements` the shapes as found are bounded as strictly as any, and where the
    // modes so separated are refused, the analysis judges them so as well: see
    // `keepShapesStanding`.
    if (standAsFound && !apart && byElements) {
        separatedStanding = true;
        if (keepStanding)
            return false;
    }
    if (apart) {
        Matrix projected(n, numModes), projectedMass(n, numModes);
        for (int j = 0; j < numModes; ++j)
            for (int i = 0; inZero[j] && i < r; ++i) {
                const double share = static_cast<double>(dotOf(zeroMass, i, shapes, j));
                for (int k = 0; k < n; ++k) {
                    projected(k, j) += share * zero(k, i);
                    projectedMass(k, j) += share * zeroMass(k, i);
                }
            }
        const std::vector<long double> products = extendedProducts(projected);
        std::vector<double> values(numModes);
        Matrix modes = shapes, modesMass = massProducts;
        bool changed = false;
        for (int j = 0; j < numModes; ++j) {
            values[j] = eigenvalues(j);
            if (!inZero[j])
                continue;
            long double energy = 0.0L;
            for (int k = 0; k < n; ++k)
                energy += products[static_cast<std::size_t>(j) * n + k] * projected(k, j);
            const double value =
                static_cast<double>(energy / dotOf(projected, j, projectedMass, j));
            if (!(std::abs(value) < std::abs(values[j])))
                continue;
            values[j] = value;
            std::copy_n(projected.column(j), n, modes.column(j));
            std::copy_n(projectedMass.column(j), n, modesMass.column(j));
            changed = true;
        }
        if (!changed)
            return false;
        const Matrix givenMass = massProducts;
        takeLowest(modes, modesMass, values, givenMass);
        return true;
    }

    // The shapes of unit modal mass, and what of them the zero modes hold.
    Matrix given, givenMass;
    if (!unitShapes(given, givenMass))
        return false;
    std::vector<long double> along(static_cast<std::size_t>(r) * numModes);
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < numModes; ++j)
            along[static_cast<std::size_t>(i) * numModes + j] = dotOf(zeroMass, i, given, j);
    // The zero modes that the shapes hold most of come first, as the solution ordered them.
    const int used = r > denseZeroModes && r > numModes ? numModes : r;
    if (used == r) {
        Symmetric held(r);
        for (int i = 0; i < r; ++i)
            for (int j = 0; j < r; ++j)
                for (int c = 0; c < numModes; ++c)
                    held(i, j) -= along[static_cast<std::size_t>(i) * numModes + c] *
                                  along[static_cast<std::size_t>(j) * numModes + c];
        eigenvaluesOf(held, vectors);
    } else
        heldMost(along, r, numModes, vectors);
    const Matrix zeroModes = combine(zero, vectors, used);
    const Matrix zeroModesMass = combine(zeroMass, vectors, used);
    // Their eigenvalues are the Rayleigh quotients of their shapes, 0 to round-off.
    std::vector<double> values(used, 0.0);
    const std::vector<long double> zeroProducts = extendedProducts(zeroModes);
    for (int j = 0; j < used; ++j) {
        long double energy = 0.0L;
        for (int k = 0; k < n; ++k)
            energy += zeroProducts[static_cast<std::size_t>(j) * n + k] * zeroModes(k, j);
        values[j] = static_cast<double>(energy / dotOf(zeroModes, j, zeroModesMass, j));
    }
    // A motion that strains nothing has a quotient of round-off; where modes were found beside
    // the zero modes, one above every mode found is none of theirs, and the modes stand as found:
    // beside a bar of 1e100 the search's turn of a lattice pinned at a node, its entries some ε
    // off along the bar, came out 2.4e53, and the Ritz pairs M-orthogonal to it lost the mode of
    // 2.08e-6, every mode after it shifted.
    if (r < numModes && std::any_of(values.begin(), values.end(), [&](double value) {
            return !(std::abs(value) <= sizes.back());
        }))
        return false;
    Matrix modes(n, used + numModes), modesMass(n, used + numModes);
    std::copy_n(zeroModes.data(), zeroModes.numEntries(), modes.data());
    std::copy_n(zeroModesMass.data(), zeroModesMass.numEntries(), modesMass.data());

    // The rest: the shapes without their zero modes, in the directions that hold a share of a
    // shape, by Rayleigh-Ritz. A shape that was a zero mode, mixed or not with the modes beside
    // it, leaves nothing but round-off in a direction of its own, whose quotient may fall
    // anywhere among the modes.
    Matrix rest = given, restMass = givenMass;
    for (int j = 0; j < numModes; ++j)
        for (int i = 0; i < r; ++i) {
            const double share =
                static_cast<double>(along[static_cast<std::size_t>(i) * numModes + j]);
            for (int k = 0; k < n; ++k) {
                rest(k, j) -= share * zero(k, i);
                restMass(k, j) -= share * zeroMass(k, i);
            }
        }
    std::vector<double> ritzValues;
    Matrix ritzShapes, ritzMass;
    if (!ritzPairsBeyond(rest, restMass, numModes, numModes - r, ritzValues, ritzShapes, ritzMass))
        return false;
    if (ritzShapes.noCols() > 0) {
        std::copy_n(ritzShapes.data(), ritzShapes.numEntries(), modes.column(used));
        std::copy_n(ritzMass.data(), ritzMass.numEntries(), modesMass.column(used));
        values.insert(values.end(), ritzValues.begin(), ritzValues.end());
    }
    takeLowest(modes, modesMass, values, givenMass);
    return true;
}

bool ModeCheck::ritzPairsBeyond(const Matrix& rest, const Matrix& restMass, int numModes,
                                int needed, std::vector<double>& values, Matrix& ritzShapes,
                                Matrix& ritzMass) {
    Symmetric kept(numModes), vectors(numModes);
    for (int i = 0; i < numModes; ++i)
        for (int j = 0; j <= i; ++j)
            kept(i, j) = kept(j, i) =
                -0.5L * (dotOf(rest, i, restMass, j) + dotOf(rest, j, restMass, i));
    std::vector<long double> remainders = eigenvaluesOf(kept, vectors);
    int others = 0;
    while (others < numModes && -remainders[others] > leastRemainder)
        ++others;
    if (others < needed)
        return false;
    if (others == 0)
        return true;
    for (int j = 0; j < others; ++j)
        remainders[j] = 1.0L / std::sqrt(-remainders[j]);
    ritzShapes = ritzPairs(combine(rest, vectors, others, &remainders),
                           combine(restMass, vectors, others, &remainders), values, ritzMass);
    return ritzShapes.noCols() == others;
}

bool ModeCheck::takeRigidBodyModes(int numModes) {
    const int n = theModel.getNumEqn();
    // No model has more rigid-body motions than equations, nor more than the motions sought.
    if (!lowest || numModes <= 0 || numModes > std::min(n, mostMotions))
        return false;
    shapes = Matrix(n, numModes);
    eigenvalues.resize(numModes);
    multipliers = multiplierEquations(theModel);
    bordered = Matrix();
    std::vector<bool> ofMultiplier(n, false);
    for (const int equation : multipliers)
        if (equation >= 0 && equation < n)
            ofMultiplier[equation] = true;
    Matrix zero = unstrainedMotions();
    const int r = zero.noCols();
    if (r < numModes)
        return false;
    // A multiplier's element is not semi-definite, but the motions are judged by it too, and on the
    // motions that its constraint allows K is the others' sum.
    if (!elementsSemiDefinite(ofMultiplier))
        return false;
    Matrix zeroMass;
    if (!makeMassOrthonormal(zero, zeroMass))
        return false;
    const std::vector<long double> products = extendedProducts(zero);
    std::vector<double> values(r);
    for (int j = 0; j < r; ++j) {
        long double energy = 0.0L;
        for (int k = 0; k < n; ++k)
            energy += products[static_cast<std::size_t>(j) * n + k] * zero(k, j);
        values[j] = static_cast<double>(energy / dotOf(zero, j, zeroMass, j));
    }
    massProducts = Matrix(n, numModes);
    takeLowest(zero, zeroMass, values, zeroMass);
    // K is semi-definite, and a quotient within what round-off of K·φ leaves of 0 is 0: beside
    // penalties of 1e100 a diaphragm's rigid-body motion came out -8e+78. One beyond it strains
    // what the search took for unstrained, and the motions are no modes.
    for (int j = 0; j < numModes; ++j)
        if (std::abs(eigenvalues(j)) <= zeroLevel(j))
            eigenvalues(j) = 0.0;
        else
            return false;
    return true;
}

// Where round-off of the assembled K ate a stiffness beside a stiff part, no solution of that K
// gives the rigid-body motion of the part: beside a bar of 1e300, a chain's free end on a bar of
// 1e20 came out -1.3e21 for 0 from every solver, and the modes of the rest of the chain, which
// moves nothing that round-off ate, were refused with it. The motions that strain nothing are the
// zero modes, and the other shapes, M-orthogonal to them, the Ritz pairs of K·φ in extended
// precision, refined by the factor of K + τ·M of the elements. They are the model's where each
// leaves a residual within the digits given of the elements' K, and the counts of K - σ·M of the
// elements, each stiff bar held apart, prove that none lies beside them: no eigenvalue below the
// lowest of them but the zero modes, and about each as many as were found there. That proof is
// the counts' and the residuals', whatever gave the shapes.
bool ModeCheck::takeModesBesideRigidMotions(int numModes, bool joined) {
    constexpr double margins[] = {1e-8, 1e-7, 1e-6}, digitsGiven = 1e-7, zeroShare = 1e-10;
    // The widest gap about a mode, of its eigenvalue, that the counts are asked to prove empty of
    // others, and how far beyond the gap that its residual needs the one taken lies.
    constexpr double widestGap = 0.5, gapUnits = 2.0;
    constexpr int refinements = 12;
    const int n = theModel.getNumEqn();
    if (!lowest || numModes <= 0 || numModes > n || !massIsDiagonal())
        return false;
    multipliers = knownMultipliers ? *knownMultipliers : multiplierEquations(theModel);
    if (multipliers.Size() > 0)
        return false;
    bordered = Matrix();
    shapes = Matrix(n, numModes);
    eigenvalues.resize(numModes);
    {
        // A solution that failed keeps no shapes, and says so of each asked for: its shapes of 0
        // are refused below, and that is no news.
        HeldMessages missing;
        for (int mode = 0; mode < numModes; ++mode) {
            const Vector& shape = theSystem.getEigenvector(mode + 1);
            if (shape.Size() != n)
                return false;
            std::copy_n(shape.begin(), n, shapes.column(mode));
        }
    }
    Matrix zero = unstrainedMotions();
    const int r = zero.noCols();
    Matrix zeroMass;
    if (r >= numModes || !elementsSemiDefinite(std::vector<bool>(n, false)) ||
        (r > 0 && !makeMassOrthonormal(zero, zeroMass)))
        return false;
    const Vector mass = heldDiagonalOfMass();
    // M·x, of the standard problem x.
    const auto massTimes = [&](const Matrix& x) {
        Matrix product = x;
        if (generalized)
            multiplyByMass(x, product);
        return product;
    };
    for (int k = 0; k < n; ++k)
        if (!(mass(k) > 0.0))
            return false;
    // The zero modes, and the Ritz pairs of the shapes without their share of them in the
    // directions that keep a share of a shape once those are taken: a shape that was a zero mode
    // keeps round-off alone.
    std::vector<double> zeroValues(r);
    {
        const std::vector<long double> zeroProducts = extendedProducts(zero);
        for (int j = 0; j < r; ++j) {
            long double energy = 0.0L;
            for (int k = 0; k < n; ++k)
                energy += zeroProducts[static_cast<std::size_t>(j) * n + k] * zero(k, j);
            zeroValues[j] = static_cast<double>(energy);
        }
    }
    const auto separate = [&] {
        Matrix rest = shapes, restMass = massTimes(shapes);
        for (int j = 0; j < numModes; ++j) {
            const long double own = dotOf(rest, j, restMass, j);
            if (!(own > 0.0L))
                return false;
            const double scale = static_cast<double>(1.0L / std::sqrt(own));
            for (int k = 0; k < n; ++k) {
                rest(k, j) *= scale;
                restMass(k, j) *= scale;
            }
            for (int i = 0; i < r; ++i) {
                const double share = static_cast<double>(dotOf(zeroMass, i, rest, j));
                for (int k = 0; k < n; ++k) {
                    rest(k, j) -= share * zero(k, i);
                    restMass(k, j) -= share * zeroMass(k, i);
                }
            }
        }
        std::vector<double> values = zeroValues, ritzValues;
        Matrix ritzShapes, ritzMass;
        if (!ritzPairsBeyond(rest, restMass, numModes, numModes - r, ritzValues, ritzShapes,
                             ritzMass))
            return false;
        const int others = ritzShapes.noCols();
        Matrix modes(n, r + others), modesMass(n, r + others);
        std::copy_n(zero.data(), zero.numEntries(), modes.data());
        std::copy_n(zeroMass.data(), zeroMass.numEntries(), modesMass.data());
        std::copy_n(ritzShapes.data(), ritzShapes.numEntries(), modes.column(r));
        std::copy_n(ritzMass.data(), ritzMass.numEntries(), modesMass.column(r));
        values.insert(values.end(), ritzValues.begin(), ritzValues.end());
        const Matrix givenMass = modesMass;
        takeLowest(modes, modesMass, values, givenMass);
        // The zero modes come first, of quotients 0 to round-off; the others above them.
        if (!(eigenvalues(r) > 0.0))
            return false;
        for (int j = 0; j < numModes; ++j)
            if (j < r ? !(std::abs(eigenvalues(j)) <= zeroShare * eigenvalues(r))
                      : !(eigenvalues(j) > 0.0 && std::isfinite(eigenvalues(j))))
                return false;
        return true;
    };
    // A stiff bar or penalty keeps of the shapes the solver's round-off of its stretch, which its
    // stiffness multiplies: beside a support's penalty of 1e50 and a tie's, the modes of a chain
    // stretched them by 1e-28 of their largest motion, and left them 6e22 unbalanced. Each such
    // part, of K = c·cᵀ/k, c its column of the largest diagonal k, is given the stretch that
    // balances it by a motion along M⁻¹·c, which moves no mass's centre, and the others by less
    // than its share of the stiffness beside it.
    constexpr long double stiffUnits = 1e8L;
    const std::vector<Matrix>& tangents = elementStiffnesses();
    std::vector<long double> diagonal(n, 0.0L);
    {
        std::size_t index = 0;
        for (FE_Element& element : theModel.getFEs()) {
            const Matrix& tangent = tangents[index++];
            const ID& id = element.getID();
            for (int a = 0; a < std::min({id.Size(), tangent.noRows(), tangent.noCols()}); ++a)
                if (id(a) >= 0 && id(a) < n)
                    diagonal[id(a)] += std::abs(static_cast<long double>(tangent(a, a)));
        }
    }
    struct StiffPart {
        std::vector<std::pair<int, long double>> column;
        long double stiffness;
    };
    std::vector<StiffPart> stiffParts;
    const auto findStiffParts = [&] {
        stiffParts.clear();
        const long double highest = eigenvalues(numModes - 1);
        std::size_t index = 0;
        for (FE_Element& element : theModel.getFEs()) {
            const Matrix& tangent = tangents[index++];
            const ID& id = element.getID();
            const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            int pivot = -1;
            for (int a = 0; a < count; ++a)
                if (id(a) >= 0 && id(a) < n && (pivot < 0 || tangent(a, a) > tangent(pivot, pivot)))
                    pivot = a;
            if (pivot < 0 || !(tangent(pivot, pivot) > 0.0) || !isBar(tangent, count))
                continue;
            StiffPart part{{}, tangent(pivot, pivot)};
            bool stiff = true;
            for (int a = 0; a < count && stiff; ++a) {
                if (id(a) < 0 || id(a) >= n || tangent(a, pivot) == 0.0)
                    continue;
                const int k = id(a);
                const long double own = std::abs(static_cast<long double>(tangent(a, a)));
                stiff = own > stiffUnits * (diagonal[k] - own + highest * mass(k));
                part.column.emplace_back(k, tangent(a, pivot));
            }
            if (stiff && !part.column.empty())
                stiffParts.push_back(std::move(part));
        }
    };
    // Of each other mode, the stretches that balance its stiff parts where the shape's motion
    // there cannot hold them: the mode is its shape and these, summed. Of the standard problem of
    // a chain whose free part swings its ends against a bar of 2e100 held still, taking the zero
    // modes out left both ends of the bar moved by -3.75e-31, beside which the stretch of 5e-99
    // that balances the bar is lost, and the residual of the mode of 200 stood at 200. Each step
    // of a stiff part's stretch is summed into the two, the shape keeping what it holds of the
    // sum and this the rest, exactly; a new shape holds none.
    Matrix stretches(n, numModes);
    bool stretched = false;
    // Of each stiff bar of a tree of joined parts (below), its element, its DOFs from the root
    // out, and of each mode its stretch, the motion of the end away from the root less that of the
    // other: the sums take its force from this, which the two ends' motions cannot hold where the
    // parts beside it stretch by scales of their own. Of a support's penalty of 1e12, a bar of 1e29
    // and one of 5e48 in a row, a mode that moves them by 7.5e-12 stretches the bars by 7.5e-29 and
    // 1.5e-48, and the ends of the second, each a sum of the motion and the first stretch, lose
    // its.
    struct HeldBar {
        std::size_t element;
        int inner, outer;
        double stiffness;
    };
    std::vector<HeldBar> heldBars;
    std::vector<int> heldBarOf;
    std::vector<double> barStretches;
    // Of each mode and DOF, a bound of how far its motion as held lies from the tree's, which
    // the elements beside the tree see.
    std::vector<long double> heldOff;
    bool barsHeld = false;
    const auto clearStretches = [&] {
        stretches.Zero();
        stretched = false;
        std::fill(barStretches.begin(), barStretches.end(), 0.0);
        std::fill(heldOff.begin(), heldOff.end(), 0.0L);
    };
    // K·φ of the elements of each other mode, its stretches' products added, summed exactly
    // (`ExactRowSums`): in extended precision the ends of a bar of 2e100 moved alike by 1.3e-31
    // left terms of 2.6e69, beside which the forces of 141 that its stretch must balance were lost.
    const auto sumProducts = [&] {
        ExactRowSums sums(static_cast<std::size_t>(n) * numModes);
        std::size_t index = 0;
        forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
            const ID& id = element.getID();
            const std::size_t place = index++;
            if (barsHeld && heldBarOf[place] >= 0) {
                const int bar = heldBarOf[place];
                const HeldBar& held = heldBars[bar];
                for (int j = r; j < numModes; ++j) {
                    const double stretch =
                        barStretches[static_cast<std::size_t>(bar) * numModes + j];
                    const std::size_t column = static_cast<std::size_t>(j) * n;
                    sums.addProduct(column + held.outer, held.stiffness, stretch);
                    sums.addProduct(column + held.inner, -held.stiffness, stretch);
                }
                return;
            }
            for (int a = 0; a < count; ++a)
                for (int b = 0; b < count; ++b)
                    if (id(a) >= 0 && id(a) < n && id(b) >= 0 && id(b) < n && tangent(a, b) != 0.0)
                        for (int j = r; j < numModes; ++j) {
                            const std::size_t at = static_cast<std::size_t>(j) * n + id(a);
                            sums.addProduct(at, tangent(a, b), shapes(id(b), j));
                            if (stretched && stretches(id(b), j) != 0.0)
                                sums.addProduct(at, tangent(a, b), stretches(id(b), j));
                        }
        });
        return sums;
    };
    const auto productsOfModes = [&] {
        const ExactRowSums sums = sumProducts();
        std::vector<long double> products(static_cast<std::size_t>(n) * numModes, 0.0L);
        for (std::size_t at = static_cast<std::size_t>(r) * n; at < products.size(); ++at)
            products[at] = sums.sum(at);
        return products;
    };
    const auto motionAt = [&](int k, int j) {
        return static_cast<long double>(shapes(k, j)) + stretches(k, j);
    };
    // Each other mode's quotient of the elements' K, its shape as it stands.
    const auto takeQuotients = [&] {
        const std::vector<long double> products = productsOfModes();
        for (int j = r; j < numModes; ++j) {
            long double energy = 0.0L, modalMass = 0.0L;
            for (int k = 0; k < n; ++k) {
                const long double product = products[static_cast<std::size_t>(j) * n + k];
                energy += product * shapes(k, j) + product * stretches(k, j);
                modalMass += static_cast<long double>(mass(k)) * motionAt(k, j) * motionAt(k, j);
            }
            eigenvalues(j) = static_cast<double>(energy / modalMass);
        }
    };
    // Adds `step` to a mode's motion at `k`: the shape keeps the sum in double, and the stretch
    // its exact rest.
    const auto addMotion = [&](int k, int j, long double step) {
        const double shape = shapes(k, j), added = static_cast<double>(stretches(k, j) + step);
        const double sum = shape + added, ofAdded = sum - shape;
        shapes(k, j) = sum;
        stretches(k, j) = (shape - (sum - ofAdded)) + (added - ofAdded);
        stretched = stretched || stretches(k, j) != 0.0;
    };
    // Stiff parts joined at a DOF, each a bar or tie between two DOFs along one direction or a
    // support at one, far stiffer than the modes and than what else lies at their DOFs: beside
    // a bar of 5e48, a bar of 1e29 to a support's penalty of 1e12 is no stiff part alone, and
    // the one-part steps, each balancing its own part as if the rest stood, leave it unbalanced
    // or, the stiffer pulling the softer, diverge. Where they form a tree, with one support at
    // most, the stretch of each is what the forces beyond it sum to, from the leaves in, and the
    // support's motion what all of them sum to: of each such tree its DOFs from the root out,
    // of each the place of its parent among them and the stiffness to it, and the support's
    // stiffness at the root.
    struct JoinedParts {
        std::vector<int> order, parent, bar;
        std::vector<long double> toParent;
        long double support = 0.0L;
    };
    std::vector<JoinedParts> joinedParts;
    const auto findJoinedParts = [&] {
        joinedParts.clear();
        heldBars.clear();
        const long double highest = eigenvalues(numModes - 1);
        struct Part {
            int a, b;
            long double stiffness;
            std::size_t element;
        };
        std::vector<Part> parts;
        // Of each DOF, the diagonal of the other elements, summed apart: taken from the whole,
        // the round-off of a sum of 5e48 and 1e29 would stand for a stiffness of 5e29.
        std::vector<long double> others(n, 0.0L);
        std::size_t index = 0;
        for (FE_Element& element : theModel.getFEs()) {
            const Matrix& tangent = tangents[index++];
            const ID& id = element.getID();
            const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            const std::optional<Part> part = [&]() -> std::optional<Part> {
                if (count < 1 || count > 2 || !(tangent(0, 0) > 0.0))
                    return std::nullopt;
                if (count == 2 &&
                    !(tangent(1, 1) == tangent(0, 0) && tangent(0, 1) == -tangent(0, 0) &&
                      tangent(1, 0) == -tangent(0, 0)))
                    return std::nullopt;
                const int a = id(0), b = count == 2 ? id(1) : -1;
                if (a < 0 || a >= n || (count == 2 && (b < 0 || b >= n || b == a)))
                    return std::nullopt;
                const long double k = tangent(0, 0);
                const auto far = [&](int at) {
                    return at < 0 || k > stiffUnits * highest * mass(at);
                };
                if (!far(a) || !far(b))
                    return std::nullopt;
                return Part{a, b, k, index - 1};
            }();
            if (part) {
                parts.push_back(*part);
                continue;
            }
            for (int a = 0; a < count; ++a)
                if (id(a) >= 0 && id(a) < n)
                    others[id(a)] += std::abs(static_cast<long double>(tangent(a, a)));
        }
        const auto kept = [&](const Part& part) {
            const auto stiffAt = [&](int at) {
                return at < 0 || part.stiffness > stiffUnits * (others[at] + highest * mass(at));
            };
            return stiffAt(part.a) && stiffAt(part.b);
        };
        std::erase_if(parts, [&](const Part& part) { return !kept(part); });
        std::vector<std::vector<std::tuple<int, long double, std::size_t>>> joints(n);
        std::vector<long double> supports(n, 0.0L);
        std::vector<int> supportsAt(n, 0);
        for (const Part& part : parts)
            if (part.b < 0) {
                supports[part.a] += part.stiffness;
                ++supportsAt[part.a];
            } else {
                joints[part.a].emplace_back(part.b, part.stiffness, part.element);
                joints[part.b].emplace_back(part.a, part.stiffness, part.element);
            }
        std::vector<bool> seen(n, false);
        std::vector<int> placeOf(n, -1);
        for (int start = 0; start < n; ++start) {
            if (seen[start] || joints[start].empty())
                continue;
            std::vector<int> members{start};
            seen[start] = true;
            int ends = 0, supported = 0;
            for (std::size_t at = 0; at < members.size(); ++at) {
                const int k = members[at];
                supported += supportsAt[k];
                for (const auto& [other, stiffness, element] : joints[k]) {
                    ++ends;
                    if (!seen[other]) {
                        seen[other] = true;
                        members.push_back(other);
                    }
                }
            }
            const int bars = ends / 2, size = static_cast<int>(members.size());
            // One bar alone the one-part step balances; a loop, or two supports, are no tree.
            if (bars != size - 1 || supported > 1 || bars + supported < 2)
                continue;
            int root = members.front();
            for (const int k : members)
                if (supportsAt[k] > 0)
                    root = k;
            JoinedParts tree{{root}, {-1}, {-1}, {0.0L}, supports[root]};
            placeOf[root] = 0;
            for (std::size_t at = 0; at < tree.order.size(); ++at)
                for (const auto& [other, stiffness, element] : joints[tree.order[at]])
                    if (placeOf[other] < 0) {
                        placeOf[other] = static_cast<int>(tree.order.size());
                        tree.order.push_back(other);
                        tree.parent.push_back(static_cast<int>(at));
                        tree.bar.push_back(static_cast<int>(heldBars.size()));
                        tree.toParent.push_back(stiffness);
                        heldBars.push_back(
                            {element, tree.order[at], other, static_cast<double>(stiffness)});
                    }
            joinedParts.push_back(std::move(tree));
        }
        heldBarOf.assign(tangents.size(), -1);
        for (std::size_t bar = 0; bar < heldBars.size(); ++bar)
            heldBarOf[heldBars[bar].element] = static_cast<int>(bar);
        barStretches.assign(heldBars.size() * numModes, 0.0);
        heldOff.assign(static_cast<std::size_t>(n) * numModes, 0.0L);
        barsHeld = !heldBars.empty();
        // The one-part steps of the parts within a tree would move its DOFs apart of it.
        std::vector<bool> inTree(n, false);
        for (const JoinedParts& tree : joinedParts)
            for (const int k : tree.order)
                inTree[k] = true;
        std::erase_if(stiffParts, [&](const StiffPart& part) {
            return std::all_of(part.column.begin(), part.column.end(),
                               [&](const auto& entry) { return inTree[entry.first]; });
        });
    };
    const auto balanceJoinedParts = [&] {
        if (joinedParts.empty())
            return;
        const std::vector<long double> unbalanced = productsOfModes();
        std::vector<long double> beyond, stretch;
        for (int j = r; j < numModes; ++j) {
            const long double value = eigenvalues(j);
            for (const JoinedParts& tree : joinedParts) {
                const std::size_t size = tree.order.size();
                beyond.resize(size);
                stretch.resize(size);
                for (std::size_t at = 0; at < size; ++at) {
                    const int k = tree.order[at];
                    beyond[at] = unbalanced[static_cast<std::size_t>(j) * n + k] -
                                 value * mass(k) * motionAt(k, j);
                }
                for (std::size_t at = size - 1; at > 0; --at)
                    beyond[tree.parent[at]] += beyond[at];
                // Each bar's stretch is taken apart of its ends' motions, and the support's
                // motion moves the whole tree: the motion of each DOF is then the root's and the
                // stretches from it out, held as the shape and its exact rest as far as two doubles
                // hold them, and how far they miss is bounded beside it.
                const long double common = tree.support > 0.0L ? -beyond[0] / tree.support : 0.0L;
                addMotion(tree.order[0], j, common);
                const int root = tree.order[0];
                const double rootShape = shapes(root, j), rootStretch = stretches(root, j);
                stretch[0] = 0.0L;
                std::vector<long double> along(size, 0.0L);
                for (std::size_t at = 1; at < size; ++at) {
                    double& held =
                        barStretches[static_cast<std::size_t>(tree.bar[at]) * numModes + j];
                    held = static_cast<double>(held - beyond[at] / tree.toParent[at]);
                    stretch[at] = stretch[tree.parent[at]] + held;
                    along[at] = along[tree.parent[at]] + std::abs(static_cast<long double>(held));
                    const int k = tree.order[at];
                    shapes(k, j) = rootShape;
                    stretches(k, j) = rootStretch;
                    addMotion(k, j, stretch[at]);
                    constexpr long double units = 4.0L * std::numeric_limits<double>::epsilon();
                    heldOff[static_cast<std::size_t>(j) * n + k] =
                        units * (std::abs(static_cast<long double>(rootStretch)) + along[at] +
                                 std::abs(static_cast<long double>(stretches(k, j))));
                }
            }
        }
    };
    const auto balanceStiffParts = [&] {
        constexpr int sweeps = 3;
        // A new shape's quotient of the assembled K holds its round-off of the trees' stretches,
        // which their bars multiply: beside a bar of 1e300 it stood at 1.7e232 for a mode of 0.005,
        // and the support's motion that balances the tree, taken beside that inertia, diverged.
        // The quotient is taken again with the bars' forces of their stretches held, none yet.
        if (barsHeld)
            takeQuotients();
        for (int sweep = 0; sweep < sweeps && !(stiffParts.empty() && joinedParts.empty());
             ++sweep) {
            const std::vector<long double> unbalanced = productsOfModes();
            for (int j = r; j < numModes; ++j) {
                const long double value = eigenvalues(j);
                for (const StiffPart& part : stiffParts) {
                    long double along = 0.0L, weight = 0.0L;
                    for (const auto& [k, c] : part.column) {
                        const long double force = unbalanced[static_cast<std::size_t>(j) * n + k] -
                                                  value * mass(k) * motionAt(k, j);
                        along += c * force / mass(k);
                        weight += c * c / mass(k);
                    }
                    const long double step = -along * part.stiffness / (weight * weight);
                    for (const auto& [k, c] : part.column)
                        addMotion(k, j, step * c / mass(k));
                }
            }
            balanceJoinedParts();
            takeQuotients();
        }
    };
    // The residual of each other mode, K·φ - λ·M·φ of the elements in extended precision, in the
    // norm of M⁻¹ over the M-norm of φ, within which an eigenvalue lies.
    std::vector<long double> residual(numModes, 0.0L);
    // K·φ of the elements is summed exactly (`ExactRowSums`).
    const auto takeResiduals = [&] {
        const ExactRowSums sums = sumProducts();
        // Of the DOFs of the trees, the forces of the elements beside them, and the inertia, on
        // how far their motions as held miss the trees'.
        std::vector<long double> offForces(barsHeld ? static_cast<std::size_t>(n) * numModes : 0,
                                           0.0L);
        if (barsHeld) {
            std::size_t index = 0;
            forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
                const ID& id = element.getID();
                if (heldBarOf[index++] >= 0)
                    return;
                for (int a = 0; a < count; ++a)
                    for (int b = 0; b < count; ++b)
                        if (id(a) >= 0 && id(a) < n && id(b) >= 0 && id(b) < n)
                            for (int j = r; j < numModes; ++j) {
                                const std::size_t column = static_cast<std::size_t>(j) * n;
                                offForces[column + id(a)] +=
                                    std::abs(static_cast<long double>(tangent(a, b))) *
                                    heldOff[column + id(b)];
                            }
            });
            for (int j = r; j < numModes; ++j)
                for (int k = 0; k < n; ++k) {
                    const std::size_t at = static_cast<std::size_t>(j) * n + k;
                    offForces[at] +=
                        std::abs(static_cast<long double>(eigenvalues(j))) * mass(k) * heldOff[at];
                }
        }
        long double largest = 0.0L;
        for (int j = r; j < numModes; ++j) {
            long double sum = 0.0L, modalMass = 0.0L;
            for (int k = 0; k < n; ++k) {
                // The inertia of the stretch, which the sum in extended precision may lose, is
                // bounded beside it.
                const long double inertia =
                    static_cast<long double>(eigenvalues(j)) * mass(k) * motionAt(k, j);
                const long double force =
                    sums.residualBound(static_cast<std::size_t>(j) * n + k, inertia) +
                    std::abs(static_cast<long double>(eigenvalues(j)) * mass(k) * stretches(k, j)) +
                    (barsHeld ? offForces[static_cast<std::size_t>(j) * n + k] : 0.0L);
                sum += force * force / mass(k);
                modalMass += static_cast<long double>(mass(k)) * motionAt(k, j) * motionAt(k, j);
            }
            residual[j] = std::sqrt(sum / modalMass);
            largest = std::max(largest, residual[j] / eigenvalues(j));
        }
        return largest;
    };
    if (!separate())
        return false;
    findStiffParts();
    if (joined)
        findJoinedParts();
    balanceStiffParts();
    // The solver's factor of the assembled K lost what round-off ate, and its shapes with it: each
    // shape is refined by inverse iteration of K - σ·M of the elements, by the factor that holds
    // each stiff bar apart of the sums, as the counts do, where one forms (beside a tie's penalty
    // of 1e50 the pivot of the tied DOFs in K - σ·M is what the penalty leaves of their sum, which
    // round-off ate), else by that of K + τ·M. The first steps, σ = -τ, τ the lowest quotient
    // beside the zero modes, bring the shapes toward the lowest modes, where the solver's held
    // others; the later ones, σ just below each shape's own quotient, converge on its mode.
    constexpr double shiftBelow = 1e-4;
    constexpr int towardLowest = 4;
    std::optional<BorderedFactor> belowModes;
    std::optional<StiffnessFactor> factor;
    for (int refinement = 0; refinement < refinements; ++refinement) {
        if (takeResiduals() <= digitsGiven * margins[0])
            break;
        const Matrix given = shapes, givenStretches = stretches;
        const std::vector<double> givenBarStretches = barStretches;
        const std::vector<long double> givenHeldOff = heldOff;
        const bool givenStretched = stretched;
        const Vector givenValues = eigenvalues;
        const Matrix moved = massTimes(shapes);
        for (int j = r; j < numModes; ++j) {
            std::vector<long double> force(n);
            for (int k = 0; k < n; ++k)
                force[k] = moved(k, j);
            std::vector<Quad> solved;
            if (refinement < towardLowest) {
                if (j == r)
                    belowModes = borderedFactorAt(-eigenvalues(r));
                if (belowModes)
                    solved = solveBordered(*belowModes, force);
            } else if (const std::optional<BorderedFactor> near =
                           borderedFactorAt(eigenvalues(j) * (1.0 - shiftBelow)))
                solved = solveBordered(*near, force);
            if (solved.empty()) {
                if (!factor)
                    factor.emplace(stiffnessFactor(true, -eigenvalues(r)));
                if (!factor->empty())
                    solved = solve(*factor, force);
            }
            if (static_cast<int>(solved.size()) != n)
                return false;
            for (int k = 0; k < n; ++k)
                shapes(k, j) = static_cast<double>(solved[k]);
        }
        // Two shapes that the steps took to one mode leave fewer directions than modes: the
        // shapes stand as they were, and the residuals judge them.
        if (!separate()) {
            shapes = given;
            stretches = givenStretches;
            barStretches = givenBarStretches;
            heldOff = givenHeldOff;
            stretched = givenStretched;
            eigenvalues = givenValues;
            break;
        }
        clearStretches();
        balanceStiffParts();
    }
    takeResiduals();
    for (int j = r + 1; j < numModes; ++j)
        if (!(eigenvalues(j) >= eigenvalues(j - 1)))
            return false;
    const auto countAt = [&](double shift) -> std::optional<int> {
        if (const std::optional<int> beside = countBelowBesideStiffBars(shift))
            return beside;
        const StiffnessFactor below = countBelow(shift);
        if (below.empty() || below.tooLarge)
            return std::nullopt;
        return below.negativePivots;
    };
    for (const double margin : margins) {
        // Within the gap that the counts hold each mode apart by, the residual bounds the shape
        // too: its angle to the mode's is within the residual over that gap. The margin brackets
        // the eigenvalue; the gap may be wider, where the counts at its ends find no other mode
        // in it: a shape in double keeps some ε of the stiffest element's K·φ in its residual,
        // and beside a bar of 1.45e10 a truss's mode of 1495.49965 left 2.2e-7, which no margin
        // of 1e-6 takes, where the modes beside it lie some 1e20 off.
        bool balanced = true;
        double needed = 0.0;
        for (int j = r; j < numModes; ++j) {
            balanced = balanced && residual[j] <= digitsGiven * margin * eigenvalues(j);
            const double share = static_cast<double>(residual[j] / (digitsGiven * eigenvalues(j)));
            needed = share >= 0.0 ? std::max(needed, share) : infiniteEigenvalue;
        }
        const double gap = balanced ? margin : gapUnits * needed;
        if (!(gap <= widestGap))
            continue;
        bool counted = true;
        for (int first = r; first < numModes && counted;) {
            int last = first;
            while (last + 1 < numModes &&
                   eigenvalues(last + 1) * (1.0 - margin) <= eigenvalues(last) * (1.0 + margin))
                ++last;
            const std::optional<int> below = countAt(eigenvalues(first) * (1.0 - margin));
            const std::optional<int> within =
                below ? countAt(eigenvalues(last) * (1.0 + margin)) : std::nullopt;
            if (!within) {
                counted = false;
                break;
            }
            // No eigenvalue lies below a mode found but those found below it. The highest asked
            // for may lie in a cluster whose eigenvalues beyond it are not asked for: the bracket
            // then holds more than were found, and the model's eigenvalues up to it lie in the
            // bracket all the same. A mass on a bar of 100 beside a free part tied by a penalty
            // of 1e100, whose modes are 0, 100 twice and 200, was refused so for `eigen 2`, 0 100.
            if (*below != first || *within < last + 1 ||
                (*within > last + 1 && last + 1 < numModes))
                return false;
            // A gap wider than the margin holds none but the cluster's own, at both ends.
            if (gap > margin) {
                const std::optional<int> belowGap = countAt(eigenvalues(first) * (1.0 - gap));
                const std::optional<int> withinGap =
                    belowGap ? countAt(eigenvalues(last) * (1.0 + gap)) : std::nullopt;
                if (!withinGap || *belowGap != first || *withinGap != last + 1) {
                    counted = false;
                    break;
                }
            }
            first = last + 1;
        }
        if (!counted)
            continue;
        for (int j = 0; j < r; ++j)
            eigenvalues(j) = 0.0;
        return true;
    }
    return false;
}

// K is the sum of the elements' stiffnesses, each over the equations it adds to: where each is
// positive semi-definite, so is K, and no eigenvalue lies below the 0 of a motion that strains
// none. A multiplier's element is not, and is left out.
bool ModeCheck::elementsSemiDefinite(const std::vector<bool>& ofMultiplier) {
    constexpr long double eps = std::numeric_limits<double>::epsilon();
    const int n = shapes.noRows();
    ElementEquations equations;
    bool semiDefinite = true;
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
        equations.of(element.getID(), count, n);
        const int held = static_cast<int>(equations.local.size());
        if (!semiDefinite || std::any_of(equations.equation.begin(), equations.equation.end(),
                                         [&](int equation) { return ofMultiplier[equation]; }))
            return;
        long double largest = 0.0L;
        for (const int a : equations.local)
            for (const int b : equations.local)
                largest = std::max(largest, static_cast<long double>(std::abs(tangent(a, b))));
        if (!(largest > 0.0L))
            return;
        Symmetric entries(held), vectors(held);
        for (int a = 0; a < held; ++a)
            for (int b = 0; b < held; ++b) {
                const long double upper = tangent(equations.local[a], equations.local[b]) / largest;
                const long double lower = tangent(equations.local[b], equations.local[a]) / largest;
                semiDefinite = semiDefinite && std::abs(upper - lower) <= unstrainedUnits * eps;
                entries(a, b) = 0.5L * (upper + lower);
            }
        semiDefinite =
            semiDefinite && eigenvaluesOf(entries, vectors).front() >= -unstrainedUnits * eps;
    });
    return semiDefinite;
}

namespace {

/// Of motions whose masses, the diagonal of their Gram matrix `gram`, lie too far apart for its
/// eigenvalues to tell a light one from one that moves no mass, the combinations of them that are
/// M-orthogonal, `vectors`, and their masses, from `gram` scaled to unit masses: false where a
/// motion's mass is no more than what round-off of its largest entry would give it on every mass
/// of `total`, or where they are not independent to within their digits so scaled.
bool ofUnitMasses(const Matrix& motions, Symmetric gram, long double total, Symmetric& vectors,
                  std::vector<long double>& masses) {
    constexpr long double eps = std::numeric_limits<double>::epsilon();
    const int n = motions.noRows(), r = motions.noCols();
    std::vector<long double> scale(r);
    for (int i = 0; i < r; ++i) {
        long double largest = 0.0L;
        for (int k = 0; k < n; ++k)
            largest = std::max(largest, static_cast<long double>(std::abs(motions(k, i))));
        if (!(gram(i, i) > 1e6L * eps * eps * largest * largest * total))
            return false;
        scale[i] = 1.0L / std::sqrt(gram(i, i));
    }
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < r; ++j)
            gram(i, j) *= scale[i] * scale[j];
    Symmetric unit(r);
    masses = eigenvaluesOf(gram, unit);
    if (!(masses.front() > 1e-12L))
        return false;
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < r; ++j)
            vectors(i, j) = unit(i, j) * scale[i];
    return true;
}

} // namespace

bool ModeCheck::makeMassOrthonormal(Matrix& motions, Matrix& motionsMass) {
    const int n = motions.noRows(), r = motions.noCols();
    motionsMass = Matrix(n, r);
    if (generalized)
        multiplyByMass(motions, motionsMass);
    else
        motionsMass = motions;
    Symmetric gram(r), vectors(r);
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < r; ++j)
            gram(i, j) =
                0.5L * (dotOf(motions, i, motionsMass, j) + dotOf(motions, j, motionsMass, i));
    std::vector<long double> masses = eigenvaluesOf(gram, vectors);
    // The pencil tells a motion's mass to some 1e-19 of the largest; below, a motion may still
    // move a light node alone: a lattice pinned at one end, whose corner of 7.25e-9 swings free on
    // a bar beside a mass of 5e12, had its five motions given up, and its modes of 0 refused.
    if (!(masses.front() > 1e-16L * masses.back())) {
        long double total = 0.0L;
        const Vector diagonal = generalized ? heldDiagonalOfMass() : Vector();
        for (int k = 0; k < n; ++k)
            total += generalized ? std::abs(diagonal(k)) : 1.0L;
        if (!ofUnitMasses(motions, gram, total, vectors, masses))
            return false;
    }
    for (long double& mass : masses)
        mass = 1.0L / std::sqrt(mass);
    motions = combine(motions, vectors, r, &masses);
    motionsMass = combine(motionsMass, vectors, r, &masses);
    return true;
}

Matrix ModeCheck::ritzPairs(const Matrix& basis, const Matrix& basisMass,
                            std::vector<double>& values, Matrix& shapesMass,
                            const Matrix* basisStiffness) {
    const int n = basis.noRows(), m = basis.noCols();
    // K and M over the basis, K of the elements in extended precision, or as given.
    const std::vector<long double> products =
        basisStiffness ? std::vector<long double>() : extendedProducts(basis);
    Symmetric stiffness(m), mass(m), coefficients(m);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j <= i; ++j) {
            long double sum = 0.0L;
            if (basisStiffness)
                sum = 0.5L *
                      (dotOf(basis, i, *basisStiffness, j) + dotOf(basis, j, *basisStiffness, i));
            else {
                const long double* product = products.data() + static_cast<std::size_t>(j) * n;
                const double* shape = basis.column(i);
                for (int k = 0; k < n; ++k)
                    sum += product[k] * shape[k];
            }
            stiffness(i, j) = stiffness(j, i) = sum;
            mass(i, j) = mass(j, i) =
                0.5L * (dotOf(basis, i, basisMass, j) + dotOf(basis, j, basisMass, i));
        }
    const std::vector<long double> ritzValues = eigenvaluesOf(stiffness, mass, coefficients);
    if (static_cast<int>(ritzValues.size()) != m)
        return Matrix();
    values.assign(ritzValues.begin(), ritzValues.end());
    shapesMass = combine(basisMass, coefficients, m);
    return combine(basis, coefficients, m);
}

void ModeCheck::takeLowest(const Matrix& modes, const Matrix& modesMass,
                           const std::vector<double>& values, const Matrix& givenMass) {
    const int n = shapes.noRows(), numModes = shapes.noCols();
    // The lowest in ascending order, each shape of the sign of the one that the solution gave in
    // its place and scaled as the system scales them.
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&values](int i, int j) { return values[i] < values[j]; });
    Matrix sortedModes(n, numModes), sortedMass(n, numModes);
    const bool unitMass = theSystem.givesUnitModalMass();
    for (int j = 0; j < numModes; ++j) {
        const int from = order[j];
        const long double sign = dotOf(modes, from, givenMass, j) < 0.0L ? -1.0L : 1.0L;
        const long double own = dotOf(modes, from, modesMass, from);
        long double largest = 0.0L;
        for (int k = 0; k < n; ++k)
            largest = std::max(largest, static_cast<long double>(std::abs(modes(k, from))));
        const double scale =
            static_cast<double>(sign * (unitMass ? 1.0L / std::sqrt(own) : 1.0L / largest));
        for (int k = 0; k < n; ++k) {
            sortedModes(k, j) = scale * modes(k, from);
            sortedMass(k, j) = scale * modesMass(k, from);
        }
        eigenvalues(j) = values[from];
    }
    shapes = std::move(sortedModes);
    massProducts = std::move(sortedMass);
    bordered = Matrix();
    formProducts(false);
}

bool ModeCheck::refineByRitz() {
    Matrix given, givenMass;
    if (!unitShapes(given, givenMass))
        return false;
    // Of the highest modes, the motions that strain nothing are not found, and no mode but theirs
    // holds a share of them: each shape is taken M-orthogonal to them, which raises its quotient
    // by what that share lowered it; not where a mode found is mostly such a motion, whose span
    // with the others holds it.
    if (!lowest) {
        bool rigid = false;
        for (int j = 0; j < shapes.noCols() && !rigid; ++j)
            rigid = shareBeyondRigidMotions(j) < 0.5;
        if (!rigid)
            motionsStrainingNothing().project(given, givenMass);
        // Beside Lagrange multipliers, a shape that breaks their constraints by more than
        // round-off has its quotient of K alone raised or lowered by the energy of that break: of
        // a lattice's highest nine beside bars of 1e14, its support held by multipliers, shapes
        // that moved the support by 1e-4 of themselves gave Ritz pairs 1.8e-4 off, 5.089498e-07
        // 18.83330 for 5.088577e-07 18.83187, which passed with success. They are taken within
        // the constraints.
        if (!constraintForces.empty()) {
            Vector column(given.noRows());
            for (int j = 0; j < given.noCols(); ++j) {
                std::copy_n(given.column(j), given.noRows(), column.begin());
                constraintForces.remove(column);
                std::copy_n(column.begin(), given.noRows(), given.column(j));
            }
            if (generalized)
                multiplyByMass(given, givenMass);
            else
                givenMass = given;
        }
    }
    // K·φ of the elements' geometry, as the quotients took it: beside bars of 1e30 the sums of
    // their tangents' products, some ε of each term off, moved the Ritz values of a pair 2.7e-5
    // apart by 1e-5 of themselves, 9.999874e-13 and 9.999815e-13 for 9.999710e-13 and
    // 9.999980e-13, where the quotients were right.
    const int n = shapes.noRows(), numModes = shapes.noCols();
    if (bordered.noCols() > 0 || exactProducts.size() != static_cast<std::size_t>(n) * numModes)
        return takeRitzPairs(given, givenMass, nullptr, givenMass);
    Matrix stiffness(n, numModes);
    for (int j = 0; j < numModes; ++j) {
        const long double scale = 1.0L / std::sqrt(dotOf(shapes, j, massProducts, j));
        for (int k = 0; k < n; ++k)
            stiffness(k, j) =
                static_cast<double>(exactProducts[static_cast<std::size_t>(j) * n + k] * scale);
    }
    return takeRitzPairs(given, givenMass, &stiffness, givenMass);
}

bool ModeCheck::takeRitzPairs(const Matrix& basis, const Matrix& basisMass,
                              const Matrix* basisStiffness, const Matrix& givenMass) {
    std::vector<double> values;
    Matrix modesMass;
    const Matrix modes = ritzPairs(basis, basisMass, values, modesMass, basisStiffness);
    // Pairs that overflowed are none.
    if (modes.noCols() != basis.noCols() ||
        !std::ranges::all_of(values, [](double value) { return std::isfinite(value); }) ||
        !std::ranges::all_of(modes, [](double entry) { return std::isfinite(entry); }) ||
        !std::ranges::all_of(modesMass, [](double entry) { return std::isfinite(entry); }))
        return false;
    // Each pair is of unit modal mass over the basis; a combination of the columns that cancels
    // keeps none of that norm, and its shape is the round-off of the columns, whose quotient the
    // Ritz value is not: such a pair is none. Of a lattice's ten lowest under support penalties
    // of 1e43, a step's fifth came out of M-norm -5.2e-10, its Ritz value 76.44321 where the
    // quotient of its shape is 1.4e8 and the model has no mode between 25.01668 and 86.62870,
    // and passed.
    constexpr long double keptNorm = 0.5L;
    std::vector<int> kept;
    for (int j = 0; j < modes.noCols(); ++j)
        if (std::abs(dotOf(modes, j, modesMass, j) - 1.0L) <= keptNorm)
            kept.push_back(j);
    const int n = modes.noRows(), numKept = static_cast<int>(kept.size());
    if (numKept < shapes.noCols())
        return false;
    if (numKept == modes.noCols()) {
        takeLowest(modes, modesMass, values, givenMass);
        return true;
    }
    Matrix keptModes(n, numKept), keptMass(n, numKept);
    std::vector<double> keptValues(numKept);
    for (int a = 0; a < numKept; ++a) {
        std::copy_n(modes.column(kept[a]), n, keptModes.column(a));
        std::copy_n(modesMass.column(kept[a]), n, keptMass.column(a));
        keptValues[a] = values[kept[a]];
    }
    takeLowest(keptModes, keptMass, keptValues, givenMass);
    return true;
}

// The Ritz pairs of the span of the columns of `basis`, each column kept only where a share of
// its M-norm stands apart from those before it: the steps from shapes that round-off mixed may
// all hold one mode alone, and the Ritz pairs of columns so near each other's span carry the
// round-off of their difference.
bool ModeCheck::takeRitzPairsOfSpan(const Matrix& basis, const Matrix& basisMass,
                                    const Matrix& basisStiffness, const Matrix& givenMass) {
    constexpr long double apartShare = 1e-8L;
    const int n = basis.noRows(), columns = basis.noCols(), numModes = shapes.noCols();
    // The Cholesky factor of the Gram of the columns kept, of unit M-norm, grown column by
    // column.
    std::vector<int> kept;
    std::vector<long double> lengths(columns), lower;
    for (int j = 0; j < columns; ++j) {
        lengths[j] = std::sqrt(std::max(dotOf(basis, j, basisMass, j), 0.0L));
        if (!(lengths[j] > 0.0L) || !std::isfinite(static_cast<double>(lengths[j])))
            continue;
        const int r = static_cast<int>(kept.size());
        std::vector<long double> row(r + 1);
        long double remainder = 1.0L;
        for (int a = 0; a < r; ++a) {
            long double entry =
                dotOf(basis, kept[a], basisMass, j) / (lengths[kept[a]] * lengths[j]);
            for (int b = 0; b < a; ++b)
                entry -= row[b] * lower[static_cast<std::size_t>(a) * columns + b];
            row[a] = entry / lower[static_cast<std::size_t>(a) * columns + a];
            remainder -= row[a] * row[a];
        }
        if (!(remainder > apartShare))
            continue;
        row[r] = std::sqrt(remainder);
        lower.resize(static_cast<std::size_t>(r + 1) * columns, 0.0L);
        std::copy(row.begin(), row.end(), lower.begin() + static_cast<std::ptrdiff_t>(r) * columns);
        kept.push_back(j);
    }
    const int r = static_cast<int>(kept.size());
    if (r < numModes)
        return false;
    Matrix keptBasis(n, r), keptMass(n, r), keptStiffness(n, r);
    for (int a = 0; a < r; ++a) {
        std::copy_n(basis.column(kept[a]), n, keptBasis.column(a));
        std::copy_n(basisMass.column(kept[a]), n, keptMass.column(a));
        std::copy_n(basisStiffness.column(kept[a]), n, keptStiffness.column(a));
    }
    return takeRitzPairs(keptBasis, keptMass, &keptStiffness, givenMass);
}

bool ModeCheck::unitShapes(Matrix& given, Matrix& givenMass) const {
    given = shapes;
    givenMass = massProducts;
    for (int j = 0; j < shapes.noCols(); ++j) {
        const long double modalMass = dotOf(given, j, givenMass, j);
        if (eigenvalues(j) == infiniteEigenvalue || !(modalMass > 0.0L))
            return false;
        const double scale = 1.0 / std::sqrt(static_cast<double>(modalMass));
        for (int k = 0; k < shapes.noRows(); ++k) {
            given(k, j) *= scale;
            givenMass(k, j) *= scale;
        }
    }
    return true;
}

} // namespace velmora
