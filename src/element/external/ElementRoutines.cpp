/*
 * Supplies element routines that take their arguments by address, and the process-wide block
 * through which they share further values with the calling element. A call runs in three steps:
 * fillCommon loads the block, the routine works on it and on the arrays, and getCommon takes the
 * history back. One routine computes a plane truss; the others just warn. Since there is a single
 * block, two calls must not overlap.
 */
#include "element/external/ElementRoutines.h"

#include "core/Error.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace velmora {

namespace {

/// An array by the routines' numbering, column by column.
struct Columns {
    double* values;
    int rows;
    // Indices start at 1 and rows is the stride between columns: with 2 rows, (1, 2) is values[2].
    double& operator()(int i, int j) const { return values[(i - 1) + rows * (j - 1)]; }
};

/// A report line of the routines. Their channels and the standard output all lead to the
/// framework's message stream, so a line asked for on both is written once.
void write(const std::string& line) {
    report(line, "\n");
}

std::string formatted(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string formatted(const char* format, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Stays silent at task 0. The arrays are left alone, so the caller finds in them whatever it put
// there.
void placeholder(int task, const char* name) {
    if (task > 0)
        write(std::string("WARNING: ") + name + "()-dummy subroutine, no " + name + "() linked");
}

} // namespace

ElementCommon& elementCommon() {
    static ElementCommon common;
    return common;
}

void fillCommon(int* nen, double*, int* elementTag, int* inputChannel, int* outputChannel,
                int* historyBase1, int* historyBase2, int* historyBase3, int* size, double* h,
                double* tangentFactors, int* count) {
    ElementCommon& common = elementCommon();
    common.nen = *nen;
    common.elementTag = *elementTag;
    common.inputChannel = *inputChannel;
    common.outputChannel = *outputChannel;
    common.historyBase1 = *historyBase1;
    common.historyBase2 = *historyBase2;
    common.historyBase3 = *historyBase3;
    common.iterationCount = *count;
    // The size is checked before the copy, which would otherwise run past the end of the fixed
    // array.
    if (*size > ElementCommon::historyCapacity) {
        write("fillCommon - allocated common block of");
        fatalError("needs to be of size: ", *size, "\n");
    }
    for (int i = 0; i < *size; ++i)
        common.historyValues[static_cast<std::size_t>(i)] = h[i];
    for (int i = 0; i < 3; ++i)
        common.tangentFactors[static_cast<std::size_t>(i)] = tangentFactors[i];
}

// Here size is an input, the number of values to copy. With size 0 just the two counts come back
// and h is not touched.
void getCommon(int* nh1, int* nh3, int* size, double* h) {
    const ElementCommon& common = elementCommon();
    *nh1 = common.historyBase1;
    *nh3 = common.historyBase3;
    for (int i = 0; i < *size; ++i)
        h[i] = common.historyValues[static_cast<std::size_t>(i)];
}

void readElementData(double*, int*) {}

// Task 0 prints a title, 1 sets up, 3 adds to the matrix and sets the residual, 4 reports, 5 gives
// the lumped mass and 6 the residual from the axial force. Other tasks return at once. The data
// are read ahead of the switch, so d must hold three values whatever the task.
void elmt02(double* d, double* ul, double* xl, int* ix, double*, double* s, double* r, int* ndf,
            int* ndm, int* nst, int* task) {
    ElementCommon& common = elementCommon();
    const double A = d[0], E = d[1], rho = d[2];
    const auto data = [&] {
        return "Area: " + formatted("%8.3f", A) + " Youngs Modulus: " + formatted("%8.3f", E) +
               " Rho: " + formatted("%8.3f", rho);
    };
    switch (*task) {
    case 0: write("   Elmt02: 2d Truss Element."); return;
    case 1: {
        int count = 3;
        readElementData(d, &count);
        write("  Element type: elmt02 " + data());
        // The truss keeps no history, so it reports zero counts.
        common.historyBase1 = common.historyBase3 = 0;
        return;
    }
    case 3:
    case 4:
    case 5:
    case 6: break;
    default: return;
    }

    const Columns x{xl, *ndm};
    const int nen = common.nen;
    const Columns u{ul, *ndf};
    // Acceleration is the fifth block of ul: with 2 DOFs and 2 nodes it starts at index 16.
    const Columns acceleration{ul + 4 * (*ndf) * nen, *ndf};
    const Columns S{s, *nst};
    const double dx = x(1, 2) - x(1, 1), dy = x(2, 2) - x(2, 1);
    // The length is a divisor below, so the two nodes must not coincide; fElmt02::setDomain
    // refuses such an element.
    const double L = std::sqrt(dx * dx + dy * dy);
    const double cx = dx / L, cy = dy / L;
    // These signs give the residual, not the resisting force: under tension the first node is
    // pulled towards the second.
    const double t[4] = {cx, cy, -cx, -cy};
    // Elongation along the original axis, for small displacements. For nodes at (0, 0) and (3, 4),
    // L = 5 and the cosines are 0.6 and 0.8; moving the second node by 0.1 in x gives e = 0.06 and
    // a strain of 0.012.
    const double e = cx * (u(1, 2) - u(1, 1)) + cy * (u(2, 2) - u(2, 1));
    const double* factors = common.tangentFactors.data();

    if (*task == 3) {
        if (factors[0] != 0.0) {
            // The terms are added to S, so the caller clears it first. The second tangent factor
            // is not used, so a request for damping alone adds nothing.
            const double k = factors[0] * A * E / L;
            for (int i = 1; i <= 4; ++i)
                for (int j = 1; j <= 4; ++j)
                    S(i, j) += k * t[i - 1] * t[j - 1];
        }
        // Half the bar's mass sits at each node and acts in both directions: A = 2, rho = 3 and L
        // = 5 give 15 per DOF.
        const double M = L * A / 2 * rho;
        if (factors[2] != 0.0)
            for (int i = 1; i <= 4; ++i)
                S(i, i) += factors[2] * M;
        const double N = A * E * e / L;
        r[0] = cx * N - M * acceleration(1, 1);
        r[1] = cy * N - M * acceleration(2, 1);
        r[2] = -cx * N - M * acceleration(1, 2);
        r[3] = -cy * N - M * acceleration(2, 2);
        return;
    }
    // Sets the diagonal and leaves the other entries alone, so S must arrive cleared. The residual
    // receives the same diagonal masses.
    if (*task == 5) {
        const double m = factors[2] * rho * A * L / 2;
        for (int i = 1; i <= 4; ++i) {
            S(i, i) = m;
            r[i - 1] = m;
        }
        return;
    }
    const double strain = e / L;
    const double N = A * strain * E;
    for (int i = 0; i < 4; ++i)
        r[i] = t[i] * N;
    if (*task == 4) {
        write("  Element:" + formatted("%5d", common.elementTag) + " type: elmt02   iNode: " +
              formatted("%5d", ix[0]) + " jNode: " + formatted("%5d", ix[1]));
        write(std::string(16, ' ') + data());
        write(std::string(16, ' ') + "strain: " + formatted("%12.5f", strain) +
              std::string(5, ' ') + "axial force: " + formatted("%12.5f", N));
    }
}

void elmt01(double*, double*, double*, int*, double*, double*, double*, int*, int*, int*,
            int* task) {
    placeholder(*task, "elmt01");
}

void elmt03(double*, double*, double*, int*, double*, double*, double*, int*, int*, int*,
            int* task) {
    placeholder(*task, "elmt03");
}

void elmt05(double*, double*, double*, int*, double*, double*, double*, int*, int*, int*,
            int* task) {
    placeholder(*task, "elmt05");
}

} // namespace velmora
