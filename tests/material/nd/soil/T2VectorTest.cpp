#include "material/nd/soil/T2Vector.h"

#include "core/Error.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora::soil {

namespace {

TEST(T2Vector, HalvesEngineeringShearOnlyForFlagOne) {
    const Vector6 strain{1, 2, 3, 0.2, 0.4, 0.6};
    const T2Vector t(strain, engineeringShear);
    EXPECT_EQ(t.volume(), 2);
    EXPECT_TRUE(t.deviator().isApprox(Vector6{-1, 0, 1, 0.1, 0.2, 0.3}));
    EXPECT_TRUE(t.tensor(engineeringShear).isApprox(strain));
    EXPECT_TRUE(t.tensor().isApprox(Vector6{1, 2, 3, 0.1, 0.2, 0.3}));
    // Any other flag takes the shear terms as they are, though any non-zero one doubles them out.
    const T2Vector unhalved(strain, 2);
    EXPECT_TRUE(unhalved.tensor().isApprox(strain));
    EXPECT_TRUE(unhalved.tensor(2).isApprox(Vector6{1, 2, 3, 0.4, 0.8, 1.2}));
}

TEST(T2Vector, DropsTheMeanOfAGivenDeviator) {
    const T2Vector t(Vector6{1, 1, 1, 0, 0, 0}, -5.0);
    EXPECT_TRUE(t.deviator().isZero());
    EXPECT_TRUE(t.tensor().isApprox(Vector6{-5, -5, -5, 0, 0, 0}));
}

TEST(T2Vector, MeasuresTheFullTensor) {
    const Vector6 shear{0, 0, 0, 1, 0, 0};
    EXPECT_EQ(shear && shear, 2);
    const T2Vector t(Vector6{3, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(t.length(), 3);
    EXPECT_DOUBLE_EQ(t.deviatorLength(), std::sqrt(6.0));
    EXPECT_DOUBLE_EQ(t.octahedralShear(), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(t.deviatorRatio(0), std::sqrt(1.5 * 6) / 1);
    EXPECT_FALSE(T2Vector(Vector6::Constant(std::numeric_limits<double>::quiet_NaN())).isZero());
    EXPECT_TRUE(T2Vector().isZero());
    // The unit tensor of nothing is nothing, after a warning.
    EXPECT_TRUE(T2Vector().unitT2Vector().isZero());
    EXPECT_THROW(T2Vector().deviatorRatio(0), CommandAbandoned);
}

TEST(T2Vector, ContractsWithMatricesOverTheFullTensor) {
    Matrix6 M = Matrix6::Identity();
    const Vector6 v{1, 2, 3, 4, 5, 6};
    EXPECT_TRUE((v && M).isApprox(Vector6{1, 2, 3, 8, 10, 12}));
    EXPECT_TRUE(doubledotproduct(M, M).isApprox(Matrix6(Vector6{1, 1, 1, 2, 2, 2}.asDiagonal())));
}

TEST(SecondOrderEquation, GivesTheSmallestNonNegativeRoot) {
    struct Case {
        double A, B, C, root;
    };
    for (const auto& [A, B, C, root] : {Case{1, -3, 2, 1}, Case{1, 0, -4, 2}, Case{2, 5, 0, 0},
                                        Case{1, 1, -2, 1}, Case{-1, 3, -2, 1}}) {
        EXPECT_DOUBLE_EQ(second_order_eqn(A, B, C, 0), root) << A << " " << B << " " << C;
    }
}

TEST(SecondOrderEquation, AbandonsTheCommandWithoutARoot) {
    for (const auto& [A, B, C] : {std::tuple{1.0, 3.0, 2.0}, std::tuple{0.0, 1.0, 1.0},
                                  std::tuple{1.0, 0.0, 1.0}, std::tuple{1.0, 1.0, 1.0}}) {
        EXPECT_THROW(second_order_eqn(A, B, C, 1), CommandAbandoned) << A << " " << B << " " << C;
    }
}

} // namespace

} // namespace velmora::soil
