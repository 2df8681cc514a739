#include "core/Information.h"
#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"

#include <cmath>

namespace velmora {
namespace {

TEST(Vector, WritesThroughAWrappedArrayUntilItsSizeChanges) {
    double array[] = {1, 2};
    Vector view(array, 2);
    view = Vector{3, 4};
    EXPECT_EQ(array[1], 4);

    Vector copy;
    copy = Vector(array, 2);
    copy(1) = 9;
    view = Vector{7};
    EXPECT_EQ(Vector(array, 2), (Vector{3, 4}));
}

TEST(Vector, LeavesAWrappedArrayAloneWhenItGrowsAgain) {
    double array[] = {1, 2, 3, 4, 5};
    Vector resized(array, 5), written(array, 5);
    resized.resize(2);
    resized.resize(4);
    written.resize(2);
    written[3] = 7;
    EXPECT_EQ(Vector(array, 5), (Vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(resized, (Vector{1, 2, 0, 0}));
    EXPECT_EQ(written, (Vector{1, 2, 0, 7}));
}

TEST(Vector, GrowsCheaplyAndWithZeros) {
    Vector v{1, 2, 3};
    v.resize(1);
    v[3] = 5;
    EXPECT_EQ(v, (Vector{1, 0, 0, 5}));
    EXPECT_LT(countAllocations([&] {
                  for (int i = 0; i < 10000; ++i)
                      v[i] = i;
              }),
              20);
}

TEST(Vector, AZeroFactorDoesNotReadOldEntries) {
    const Matrix m{{1, 2}, {3, 4}};
    Vector v{NAN, NAN};
    v.addMatrixTransposeVector(0, m, Vector{1, 1}, 2);
    EXPECT_EQ(v, (Vector{8, 12}));
    v = {NAN, NAN};
    v.addMatrixVector(0, m, Vector{1, 1}, -1);
    EXPECT_EQ(v, (Vector{-3, -7}));
}

TEST(Vector, AccumulationsFollowTheirFactors) {
    const Matrix m{{1, 2, 3}, {4, 5, 6}};
    Vector v{1, 2};
    v.addVector(3, Vector{10, 20}, -1);
    EXPECT_EQ(v, (Vector{-7, -14}));
    v.addVector(-1, Vector{1, 1}, 0);
    EXPECT_EQ(v, (Vector{7, 14}));
    v.addMatrixVector(2, m, Vector{1, 0, -1}, 3);
    EXPECT_EQ(v, (Vector{8, 22}));
    Vector w{1, 1, 1};
    w.addMatrixTransposeVector(-1, m, Vector{1, 2}, 0.5);
    EXPECT_EQ(w, (Vector{3.5, 5, 6.5}));
}

TEST(Vector, AssemblySkipsNegativePositionsAndReportsThoseOutside) {
    ErrorCapture errors;
    Vector v(3);
    EXPECT_EQ(v.Assemble(Vector{1, 2, 3, 4}, ID{2, -1, 3, 0}, 2.0), -1);
    EXPECT_EQ(errors.take(), "Vector::Assemble() 3 out of range [1, 3]\n");
    EXPECT_EQ(v.Assemble(Vector{1, 1}, 2), -1);
    EXPECT_EQ(v, (Vector{8, 0, 2}));
}

TEST(Vector, Norms) {
    const Vector v{3, -4};
    EXPECT_EQ(v.pNorm(0), 4);
    EXPECT_EQ(v.pNorm(1), 7);
    EXPECT_EQ(v.pNorm(2), 5);
    EXPECT_DOUBLE_EQ(v.pNorm(3), std::cbrt(91));
    EXPECT_TRUE(std::isnan(Vector{1, NAN, 2}.pNorm(0)));
}

TEST(Vector, DivisionByATallMatrixFitsByLeastSquares) {
    EXPECT_TRUE(near(Vector{1, 2, 6} / Matrix{{1, 0}, {1, 1}, {1, 2}}, Vector{0.5, 2.5}, 1e-13));
}

TEST(Matrix, TripleProductTakesAnyConformingShapes) {
    Matrix result{{1}, {1}};
    result.addMatrixTripleProduct(10, Matrix{{1, 2}, {0, 1}}, Matrix{{1, 2, 3}, {4, 5, 6}},
                                  Matrix{{1}, {0}, {2}}, 2);
    EXPECT_EQ(result, (Matrix{{24}, {70}}));
}

TEST(Matrix, AccumulationsFollowTheirFactors) {
    const Matrix m{{1, 2, 3}, {4, 5, 6}};
    Matrix sum{{1, 1}, {1, 1}};
    sum.addMatrix(2, Matrix{{1, 2}, {3, 4}}, -1);
    EXPECT_EQ(sum, (Matrix{{1, 0}, {-1, -2}}));
    Matrix product{{1, 0}, {0, 1}};
    product.addMatrixProduct(2, m, Matrix{{1, 0}, {0, 1}, {1, 1}}, 3);
    EXPECT_EQ(product, (Matrix{{14, 15}, {30, 35}}));
    Matrix gram(3, 3);
    gram.addMatrixTransposeProduct(0, m, m, -1);
    EXPECT_EQ(gram, (Matrix{{-17, -22, -27}, {-22, -29, -36}, {-27, -36, -45}}));
    Matrix triple{{1, 1}, {1, 1}};
    triple.addMatrixTripleProduct(1, Matrix{{1, 2}, {0, 1}}, Matrix{{2, 0}, {0, 3}}, 2);
    EXPECT_EQ(triple, (Matrix{{5, 9}, {9, 23}}));

    // More than the work area first holds.
    Matrix T(12, 40), B(12, 12), large(40, 40);
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 40; ++j)
            T(i, j) = std::sin(i + 2.0 * j);
        for (int j = 0; j < 12; ++j)
            B(i, j) = std::cos(i * j + 1.0);
    }
    large.addMatrixTripleProduct(0, T, B, 1);
    EXPECT_TRUE(near(large, T.transposeTimes(B * T), 1e-12));
}

TEST(Matrix, SolvesAndInvertsAtEveryOrderAndFindsTheZeroPivot) {
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 25}) {
        Matrix a(n, n), x(n, 2), identity(n, n), solution, inverse;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                a(i, j) = i + j == n - 1 ? n + 1.0 : i == j ? 0.0 : std::sin(i + 3 * j);
            x(i, 0) = i;
            x(i, 1) = identity(i, i) = 1;
        }
        ASSERT_EQ(a.Solve(a * x, solution), 0);
        EXPECT_TRUE(near(solution, x, 1e-12));
        ASSERT_EQ(a.Invert(inverse), 0);
        EXPECT_TRUE(near(a * inverse, identity, 1e-13));
        EXPECT_EQ(countAllocations([&] { a.Invert(inverse); }), 0);
        // The small orders that have inverses of their own eliminate as the solution does, to the
        // bit.
        Matrix solvedInverse;
        ASSERT_EQ(a.Solve(identity, solvedInverse), 0);
        if (n <= 8) {
            EXPECT_EQ(inverse, solvedInverse) << "order " << n;
        }

        identity(n - 1, n - 1) = 0;
        EXPECT_EQ(identity.Solve(x, solution), -n);
        EXPECT_EQ(identity.Invert(inverse), -n);
    }
}

TEST(Matrix, BlocksAreAssembledAndExtractedWithinBounds) {
    ErrorCapture errors;
    Matrix m(2, 3), block(1, 2);
    EXPECT_EQ(m.Assemble(Matrix{{1, 2}}, 0, 1, 2), 0);
    EXPECT_EQ(m.AssembleTranspose(Matrix{{5, 6}}, 0, 0), 0);
    EXPECT_EQ(m.AssembleTranspose(Matrix{{5, 6}}, 1, 0), -1);
    EXPECT_EQ(m.Assemble(Matrix{{7, 8}}, ID{1}, ID{2, -1}), -1);
    EXPECT_EQ(m, (Matrix{{5, 2, 4}, {6, 0, 7}}));
    EXPECT_EQ(block.Extract(m, 1, 1, -1), 0);
    EXPECT_EQ(block, (Matrix{{0, -7}}));
    EXPECT_THROW(m / 0.0, CommandAbandoned);
}

TEST(ID, OrderedInsertionAndRemoval) {
    ID id{1, 3, 7};
    EXPECT_EQ(id.insert(4), 0);
    EXPECT_EQ(id.insert(3), 1);
    EXPECT_EQ(id.getLocationOrdered(7), 3);
    EXPECT_EQ(id.getLocationOrdered(5), -1);
    EXPECT_EQ(id.removeValue(3), 1);
    EXPECT_EQ(id, (ID{1, 4, 7}));
}

TEST(Information, GivesAMatrixRowByRowAndKeepsItsType) {
    EXPECT_EQ(Information(Matrix{{1, 2, 3}, {4, 5, 6}}).getData(), (Vector{1, 2, 3, 4, 5, 6}));
    Information whole(7);
    whole.setDouble(2.5);
    EXPECT_EQ(whole.getData(), Vector{7});
}

} // namespace
} // namespace velmora
