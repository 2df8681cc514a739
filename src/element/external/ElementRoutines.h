#pragma once

#include <array>

namespace velmora {

/// The values that an element routine shares with the element that calls it, besides its
/// arguments: one block for the process, filled before every call and read back after it.
struct ElementCommon {
    static constexpr int historyCapacity = 10000;

    double iterationCount = 0;
    /// A negative input channel asks for every report on the standard output as well; a negative
    /// output channel is the standard output. Both lead to the framework's message stream.
    int inputChannel = 0, outputChannel = 0;
    std::array<double, 3> tangentFactors{};
    int elementTag = 0;
    int nen = 0;
    /// Positions from 1 in `historyValues` of the committed, trial and further history values. At
    /// the sizing task a routine leaves the counts of committed and further values in the first
    /// and third.
    int historyBase1 = 0, historyBase2 = 0, historyBase3 = 0;
    std::array<double, historyCapacity> historyValues{};
};

ElementCommon& elementCommon();

/// The routine convention: every argument by address, arrays numbered from 1 and stored column
/// by column. d is the element's data, ul its nodal values (ndf x nen x 6: trial displacement,
/// increment since the commit, increment since the previous call, trial velocity, trial
/// acceleration, committed velocity), xl the coordinates (ndm x nen), ix the node tags, tl an array
/// no routine uses, s the matrix (nst x nst) and r the residual, the negative of the resisting
/// force.
using ElementRoutine = void (*)(double* d, double* ul, double* xl, int* ix, double* tl, double* s,
                                double* r, int* ndf, int* ndm, int* nst, int* task);

/// Fills the block for a call; ends the command when the history does not fit.
void fillCommon(int* nen, double* ignored, int* elementTag, int* inputChannel, int* outputChannel,
                int* historyBase1, int* historyBase2, int* historyBase3, int* size, double* h,
                double* tangentFactors, int* count);
/// Takes the history counts and values back from the block.
void getCommon(int* nh1, int* nh3, int* size, double* h);

/// The data come from the element's constructor: nothing to read.
void readElementData(double* d, int* count);

/// A two-node plane truss of d = (A, E, rho).
void elmt02(double* d, double* ul, double* xl, int* ix, double* tl, double* s, double* r, int* ndf,
            int* ndm, int* nst, int* task);
/// Routines that no program has supplied: they warn and change nothing.
void elmt01(double* d, double* ul, double* xl, int* ix, double* tl, double* s, double* r, int* ndf,
            int* ndm, int* nst, int* task);
void elmt03(double* d, double* ul, double* xl, int* ix, double* tl, double* s, double* r, int* ndf,
            int* ndm, int* nst, int* task);
void elmt05(double* d, double* ul, double* xl, int* ix, double* tl, double* s, double* r, int* ndf,
            int* ndm, int* nst, int* task);

} // namespace velmora
