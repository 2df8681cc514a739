/*
 * Drives the concrete routine NLU014 through a small host and checks its answers against envelope,
 * unloading and reloading formulas worked out here. The host owns the state arrays and passes
 * their addresses on each call, so strain, stress and branch carry over between steps. Each test
 * initialises the state with start() before it steps the strain. History is read from the arrays
 * by index, so the tests depend on the routine's state layout.
 */
#include "material/uniaxial/external/NLU014.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

/// What a host keeps for one point: the data, the two state arrays, and the last call's answers.
struct Host {
    std::array<double, 3> data{30000, -30, -0.002};
    std::array<double, 17> real{};
    std::array<int, 4> integer{};
    int realCount = 0, integerCount = 0;
    double stressIncrement = 0, tangent = 0;

    // Mode 1 initialises, mode 2 takes a strain step. `increment` and `mode` are local copies, so
    // the routine gets no address of the caller's values.
    void call(int mode, double increment) {
        NLU014(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, data.data(),
               &realCount, real.data(), &integerCount, integer.data(), &increment, &stressIncrement,
               &tangent, nullptr, nullptr, nullptr, &mode);
    }
    void start() { call(1, 0); }
    /// Moves to `target` in `steps` equal increments.
    void strainTo(double target, int steps = 10) {
        // Fixed before the loop because strain() moves with each call. The summed steps can miss
        // `target` by rounding, so formulas needing the last digits take strain() instead.
        const double step = (target - strain()) / steps;
        for (int i = 0; i < steps; ++i)
            call(2, step);
    }
    double strain() const { return real[1]; }
    double stress() const { return real[2]; }
    int branch() const { return integer[0]; }
};

/// The envelope with n = 2 for Ec 30000, fc -30 and eps0 -0.002.
double envelope(double strain) {
    // n = Ec eps0 / (Ec eps0 - fc) = -60 / (-60 + 30) = 2. At -0.001, x is 0.5 and the stress -30
    // / 1.25 = -24.
    const double x = strain / -0.002;
    return -30 * 2 * x / (1 + x * x);
}

TEST(ExportedConcrete, InitialisationReportsTheSizesAndLeavesStrainAndStress) {
    Host host;
    // The sevens reveal which entries initialisation writes: strain and stress keep theirs, so a
    // host must zero them itself. The incoming tangent is kept in real[0].
    host.real.fill(7);
    host.tangent = 123;
    host.start();
    EXPECT_EQ(host.realCount, 17);
    EXPECT_EQ(host.integerCount, 4);
    EXPECT_EQ(host.real[0], 123);
    EXPECT_EQ(host.real[1], 7);
    EXPECT_EQ(host.real[2], 7);
    for (int i = 3; i < 17; ++i)
        EXPECT_EQ(host.real[i], 0) << i + 1;
    EXPECT_EQ(host.integer, (std::array<int, 4>{8, 1, 8, 1}));
}

TEST(ExportedConcrete, CompressionFollowsTheEnvelopeToItsPeakAndTensionCarriesNothing) {
    Host host;
    host.start();
    host.call(2, 0.001);
    EXPECT_EQ(host.stress(), 0);
    EXPECT_EQ(host.tangent, 0);
    EXPECT_EQ(host.branch(), 8);

    host.strainTo(-0.001);
    EXPECT_NEAR(host.stress(), envelope(-0.001), 1e-9);
    EXPECT_NEAR(host.tangent, 30000 * (1 - 0.25) / (1.25 * 1.25), 1e-6);
    const double before = host.stress();
    host.strainTo(-0.002);
    EXPECT_NEAR(host.stress(), -30, 1e-9);
    EXPECT_NEAR(host.tangent, 0, 1e-6);
    // The last of ten steps of -0.0001 starts at -0.0019, and the increment covers that step
    // alone.
    EXPECT_NEAR(host.stressIncrement, host.stress() - envelope(-0.0019), 1e-9);
    EXPECT_NE(before, host.stress());
    EXPECT_EQ(host.branch(), 1);
    EXPECT_EQ(host.real[3], -0.0001);
}

TEST(ExportedConcrete, AZeroIncrementChangesNothing) {
    Host host;
    host.start();
    host.strainTo(-0.0015);
    const Host before = host;
    // Cleared so that the check below proves a zero increment still returns the tangent.
    host.tangent = 0;
    host.call(2, 0);
    EXPECT_EQ(host.real, before.real);
    EXPECT_EQ(host.integer, before.integer);
    EXPECT_EQ(host.stressIncrement, 0);
    EXPECT_EQ(host.tangent, before.tangent);
}

TEST(ExportedConcrete, ShallowUnloadingReturnsToZeroAtZeroStrainAndAimsAtTheUnloadingPoint) {
    Host host;
    host.start();
    host.strainTo(-0.0008);
    const double peak = host.stress();
    host.call(2, 0.0002);
    // The deep-unloading formula would give 0.94 · (-0.0008 + 0.00235) = +0.001457 here, a tensile
    // strain; the plastic strain is zero instead.
    EXPECT_EQ(host.real[8], 0);       // plastic strain
    EXPECT_EQ(host.real[9], peak);    // target stress
    EXPECT_EQ(host.real[5], -0.0008); // target strain
    EXPECT_NEAR(host.stress(), peak * 0.75 * 0.75, 1e-12);
    EXPECT_NEAR(host.tangent, 2 * peak * -0.0006 / (0.0008 * 0.0008), 1e-6);
    host.call(2, 0.0007);
    EXPECT_EQ(host.stress(), 0);
    EXPECT_EQ(host.branch(), 2);
}

TEST(ExportedConcrete, DeepUnloadingSetsThePlasticStrainAndTargetAndReloadingRejoinsTheEnvelope) {
    Host host;
    host.start();
    host.strainTo(-0.005, 50);
    const double unloadingStrain = host.strain(), unloadingStress = host.stress();
    host.call(2, 0.0005);
    // Widened from float to match the routine's constants: a plain 0.94 would fail
    // EXPECT_DOUBLE_EQ. The result is about -0.002491.
    const double plastic =
        static_cast<double>(0.94f) * (unloadingStrain + static_cast<double>(0.00235f));
    EXPECT_DOUBLE_EQ(host.real[8], plastic);
    EXPECT_NEAR(plastic, 0.94 * (-0.005 + 0.00235), 1e-9);
    EXPECT_DOUBLE_EQ(host.real[9], static_cast<double>(0.92f) * unloadingStress);
    const double x = (host.strain() - plastic) / (unloadingStrain - plastic);
    EXPECT_DOUBLE_EQ(host.stress(), unloadingStress * x * x);
    EXPECT_EQ(host.branch(), 3);

    host.strainTo(0.001); // past the plastic strain: the gap opens
    EXPECT_EQ(host.stress(), 0);
    EXPECT_EQ(host.branch(), 2);

    // At -0.0028, y is about 0.123, so the stress is some 3.8% of the unloading stress.
    for (const double strain : {-0.0026, -0.0028}) { // the parabola that closes the gap
        host.strainTo(strain, 1);
        const double y = (strain - plastic) / (unloadingStrain - plastic);
        EXPECT_EQ(host.branch(), 5);
        EXPECT_NEAR(host.stress(), 2.5 * unloadingStress * y * y, 1e-9);
    }
    host.strainTo(-0.008, 100); // closes the gap, reloads along the line, meets the envelope
    EXPECT_EQ(host.branch(), 1);
    EXPECT_NEAR(host.stress(), envelope(host.strain()), 1e-9);
    EXPECT_LT(host.stress(), 0);
}

TEST(ExportedConcrete, AReversalFarAlongTheReloadingLineCountsACycleThatReturningUndoes) {
    Host host;
    host.start();
    host.strainTo(-0.005, 50);
    host.strainTo(0.001);
    host.strainTo(-0.0045, 20);
    ASSERT_EQ(host.branch(), 4);
    // Read before the reversal overwrites them; the undo must bring back these exact values.
    const double plastic = host.real[8], targetStrain = host.real[5], target = host.real[9];
    const double ratio = (host.strain() - plastic) / (targetStrain - plastic);
    ASSERT_GE(ratio, 0.7);
    host.call(2, 0.0001);
    EXPECT_EQ(host.integer[1], 2); // cycle count
    EXPECT_EQ(host.integer[3], 1); // the count before
    EXPECT_EQ(host.real[14], plastic);
    EXPECT_EQ(host.real[15], target);
    const double rest = static_cast<double>(0.2f) * (1 - ratio);
    // With ratio about 0.80, w is about 0.985: the plastic strain moves 1.5% of the way to the
    // target strain, from -0.002491 to -0.002529.
    const double w = static_cast<double>(0.945f) + rest;
    EXPECT_DOUBLE_EQ(host.real[8], w * plastic + (1 - w) * targetStrain);
    EXPECT_DOUBLE_EQ(host.real[9], target * (rest + static_cast<double>(0.945f)));

    host.call(2, -0.00005); // back along the unloading parabola
    EXPECT_EQ(host.branch(), 6);
    // The reversal was at -0.0045. The strain goes to -0.0044, -0.00445 and now -0.00455, which
    // crosses it.
    host.call(2, -0.0001); // past the reversal: the cycle is taken back, the line goes on
    EXPECT_EQ(host.branch(), 4);
    EXPECT_EQ(host.integer[1], 1);
    EXPECT_EQ(host.real[8], plastic);
    EXPECT_EQ(host.real[9], target);
    EXPECT_NEAR(host.stress(), target + host.real[10] * (host.strain() - targetStrain), 1e-12);
}

} // namespace
