#pragma once

#include "material/nd/soil/stressdensity/StressDensityLaws.h"

#include <array>
#include <string>

namespace velmora {

/// The two-dimensional stress-density kernel: one strain-driven stress update of the
/// stress-density sand model in plane strain. Compression is positive; second-order quantities
/// cross the interface as (x11, x22, x12) with x12 the tensor shear term. The working state of a
/// call lives in a block on the caller's stack, so calls for different points may run side by
/// side.
namespace sdm2d {

inline constexpr double tol = 2.220446049250313e-14;
inline constexpr int maxInterfaces = 35;
inline constexpr int stateSize = 248;

using stressdensity::KernelStop;

/// A second-order tensor of dimension 1 or 2, its terms column by column, indices from 1.
struct TENSOR2 {
    int dim = 2;
    std::array<double, 4> comp{};
    double& operator()(int i, int j) { return comp[(i - 1) + 2 * (j - 1)]; }
    double operator()(int i, int j) const { return comp[(i - 1) + 2 * (j - 1)]; }
};

/// A fourth-order tensor of dimension 1 or 2, first index fastest.
struct TENSOR4 {
    int dim = 2;
    std::array<double, 16> comp{};
    double& operator()(int i, int j, int k, int l) {
        return comp[(i - 1) + 2 * (j - 1) + 4 * (k - 1) + 8 * (l - 1)];
    }
    double operator()(int i, int j, int k, int l) const {
        return comp[(i - 1) + 2 * (j - 1) + 4 * (k - 1) + 8 * (l - 1)];
    }
};

// The tensor routines. A size mismatch throws `KernelStop` with the routine's line.
TENSOR2 CREATETENSOR(const double* a, int n);
TENSOR2 SUM(const TENSOR2& a, const TENSOR2& b);
TENSOR2 SUBTRACT(const TENSOR2& a, const TENSOR2& b);
double CONTRACT(const TENSOR2& a, const TENSOR2& b);
TENSOR2 TENSORMULTIPLY422(const TENSOR4& a, const TENSOR2& b);
TENSOR2 TENSORMULTIPLY222(const TENSOR2& a, const TENSOR2& b, int ia, int ib);
TENSOR2 DEVIATOR(const TENSOR2& t);
TENSOR2 UNITTENSOR(const TENSOR2& t);
double NORM(const TENSOR2& t);
double TRACE(const TENSOR2& t);
TENSOR2 SPHERICAL(const TENSOR2& t);
double SQRTJ2(const TENSOR2& t);
TENSOR2 SCALARMULTIPLY(double a, const TENSOR2& t);
TENSOR2 SCALARMULTIPLYSINGLE(float a, const TENSOR2& t);
void TENSORTOARRAY(const TENSOR2& t, double* a, int n);
TENSOR4 ELASTICTENSOR4(double g, double nu, int n);

/// Everything one call works on: its inputs, the derived state of the step and the results.
struct Block {
    TENSOR2 stress, strainStart, strainEnd;
    double voidRatio = 0, constA = 0, exponentM = 0, nu = 0, alpha1 = 0, beta1 = 0, alpha2 = 0,
           beta2 = 0, alpha3 = 0, beta3 = 0, degradation = 0, muMin = 0, muCyclic = 0,
           dilatancyStrain = 0, muMax = 0, pa = 0;
    std::array<double, 10> eSSLTable{}, pSSLTable{}, eHSLTable{}, pHSLTable{};
    /// Indices 1 to 35; slot 0 is not used.
    std::array<TENSOR2, maxInterfaces + 1> interfaceCentre{}, interfaceOrigin{};
    std::array<double, maxInterfaces + 1> interfaceShearStrain{};
    double largestClosedShearStrain = 0, secantShearRatio = 0, initialShearStrain = 0;
    int activeInterface = 0, loadingStarted = 0;
    std::array<double, 9> incomingTangent{}; ///< column by column
    double minimumPressure = 0, pressureTolerance = 0, meanPressure = 0, shearModulus = 0;
    double eSSLAtP = 0, eHSLAtP = 0, stateIndex = 0;
    double peakRatio = 0, stiffnessStart = 0, stiffnessEnd = 0, peakRadius = 0;
    std::array<double, 9> elasticMatrix{};
    TENSOR4 elasticTensor;
    double interfaceStiffness = 0, referenceStiffness = 0, interfaceDilatancy = 0,
           referenceDilatancy = 0;
    double volumetricStrainIncrement = 0;
    TENSOR2 newStress;
    std::array<double, 9> newTangent{};
    double plasticMultiplier = 0;
    TENSOR2 plasticStrainIncrement;
    // The driver's frame.
    TENSOR2 strainIncrement, ratioStart, ratioEnd, loadingDirection;
    bool unchangedFlag = false;
};

void UNPACKARGUMENT(Block& b, const double* array, int size, int which);
void PACKARGUMENT(const Block& b, double* array, int size, int which);
void INTERPOLATESSL(Block& b);
TENSOR2 CIRCLEPROJECTION(Block& b, const TENSOR2& x, const TENSOR2& n);
TENSOR2 PLASTICCORRECTOR(Block& b, const TENSOR2& dirFlow, const TENSOR2& dirLoad, const TENSOR2& x,
                         bool& flag, bool marker);
void PEAKLINECORRECTION(Block& b, const TENSOR2& d);
void SEARCHLOADINGDIRECTION(Block& b);
void UPDATEINTERFACES(Block& b, const TENSOR2& direction, const TENSOR2& ratioStart,
                      const TENSOR2& ratioEnd);
void LOCATEINTERFACE(Block& b, int& index, const TENSOR2& point, double& strain);
TENSOR2 INTERFACECENTRE(const TENSOR2& origin, const TENSOR2& enclosingCentre,
                        const TENSOR2& point);

// The model-state routines, the same computations the driver does inline.
void SETFLAGS(Block& b, const int* f, int n);
void GETFLAGS(const Block& b, int* f, int n);
void SETINCOMINGTANGENT(Block& b, const double* a, int n);
void GETNEWTANGENT(const Block& b, double* a, int n);
double MEANPRESSURE(Block& b);
double SHEARMODULUS(Block& b);
void INTERPOLATEHSL(Block& b);
double STATEINDEX(Block& b);
double PEAKRATIO(Block& b);
double STIFFNESSSTART(Block& b);
double STIFFNESSEND(Block& b);
double PEAKRADIUS(Block& b);
std::array<double, 3> STATEVOIDRATIOS(const Block& b);
double PRESSURELIMITS(Block& b);
void VOLUMETRICSTRAININCREMENT(Block& b);
double UPDATEVOIDRATIO(Block& b);
void ELASTICMATRIX(Block& b);
/// The shear strain of the first-loading curve at the stress ratio q (tau / p).
double SHEARSTRAINFROMRATIO(const Block& b, double q);
void ELASTOPLASTICTANGENT(Block& b, const TENSOR2& m, const TENSOR2& nL);

/// One step, all arguments read and written in place. Returns 0, or -1 after writing the line
/// of a check that stopped the step; the arguments are then as they came in.
int SDM2DDRIVER(double* stress, double* strainStart, const double* strainEnd, double* parameters,
                const double* eSSL, const double* pSSL, const double* eHSL, const double* pHSL,
                double* state, int* flags, double* tangent);

} // namespace sdm2d

/// The plane package's model block, exported by name for outside hosts. The package works on a
/// block of its own for each call and never reads or writes this one.
extern "C" sdm2d::Block MLSVAL;

/// The kernel's entry, exported for outside hosts under its own name.
extern "C" int SDM2D(double* stress, double* strainStart, const double* strainEnd,
                     double* parameters, const double* eSSL, const double* pSSL, const double* eHSL,
                     const double* pHSL, double* state, int* flags, double* tangent);

} // namespace velmora
