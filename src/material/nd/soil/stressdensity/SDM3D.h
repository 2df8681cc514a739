#pragma once

#include "material/nd/soil/stressdensity/StressDensityLaws.h"

#include <array>

namespace velmora {

/// The three-dimensional stress-density kernel: one strain-driven stress update of the
/// stress-density sand model. Compression is positive; six-term vectors are in the order 11, 22,
/// 33, 12, 23, 31 with tensor shear terms, and matrices column by column. The working state of a
/// call lives in a block on the caller's stack, so calls for different points may run side by
/// side.
namespace sdm3d {

inline constexpr double eps = 2.220446049250313e-14;
inline constexpr int maxLevels = 35;
inline constexpr int stateSize = 458;

using stressdensity::KernelStop;

/// A second-order tensor of dimension up to 3, its terms column by column, indices from 1.
struct TENSOR {
    int dimension = 3;
    std::array<double, 9> component{};
    double& operator()(int i, int j) { return component[(i - 1) + 3 * (j - 1)]; }
    double operator()(int i, int j) const { return component[(i - 1) + 3 * (j - 1)]; }
};

/// A fourth-order tensor of dimension up to 3, first index fastest.
struct TENSOR4 {
    int dimension = 3;
    std::array<double, 81> component{};
    double& operator()(int i, int j, int k, int l) {
        return component[(i - 1) + 3 * (j - 1) + 9 * (k - 1) + 27 * (l - 1)];
    }
    double operator()(int i, int j, int k, int l) const {
        return component[(i - 1) + 3 * (j - 1) + 9 * (k - 1) + 27 * (l - 1)];
    }
};

// The tensor routines. A size mismatch throws `KernelStop` with the routine's line.
TENSOR CREATETENSOR(const double* values, int n);
TENSOR SUM(const TENSOR& a, const TENSOR& b);
TENSOR SUBTRACT(const TENSOR& a, const TENSOR& b);
double CONTRACT(const TENSOR& a, const TENSOR& b);
TENSOR TENSORMULTIPLY422(const TENSOR4& C, const TENSOR& a);
TENSOR TENSORMULTIPLY222(const TENSOR& a, const TENSOR& b, int ia, int ib);
TENSOR NORMALIZE(const TENSOR& a);
TENSOR DEVIATOR(const TENSOR& a);
TENSOR SCALE_TENSOR(double s, const TENSOR& a);
TENSOR SCALE_TENSOR_SINGLE(float s, const TENSOR& a);
double TRACE(const TENSOR& a);
TENSOR ISOTROPIC_PART(const TENSOR& a);
/// sqrt(½ dev(a) : dev(a))
double DEVIATORIC_SIZE(const TENSOR& a);
double NORM(const TENSOR& a);
void TENSOR_TO_ARRAY(const TENSOR& a, double* values, int n);
TENSOR4 ELASTIC_TENSOR4(double G, double nu, int n);

/// Everything one call works on: its inputs, the derived state of the step and the results.
/// Levels run from 1 to 35; slot 0 of the level arrays is not used.
struct Block {
    double volStrainIncrement = 0;
    int level = 0, started = 0;
    std::array<double, 36> tangentIn{};
    TENSOR stress;
    double pAtm = 0, pRef = 0, pSmall = 0, meanStress = 0, exponentM = 0, maxLevelStrain = 0,
           voidRatio = 0, shearModulus = 0, constA = 0;
    std::array<double, 10> hslPressure{}, hslVoidRatio{};
    double eHsl = 0, eSsl = 0, stateIndex = 0, coef2 = 0, alpha2 = 0, beta2 = 0, coef3 = 0,
           alpha3 = 0, beta3 = 0;
    std::array<double, 10> sslPressure{}, sslVoidRatio{};
    double coef1 = 0, alpha1 = 0, beta1 = 0, outerRadius = 0, poissonRatio = 0;
    TENSOR4 elasticTensor;
    TENSOR strainCommitted, strainTrial;
    std::array<TENSOR, maxLevels + 1> center{}, reversal{};
    double muCyclic = 0, muMin = 0, degradation = 0, hardening1 = 0, initialStrain = 0,
           hardening2 = 0, dilatancyStrain = 0, muMax = 0, mu1 = 0, mu2 = 0;
    std::array<double, maxLevels + 1> levelStrain{};
    std::array<double, 36> elasticMatrix{};
    TENSOR stressNew, surfaceCenter;
    double secantStiffness = 0;
    std::array<double, 36> tangentOut{};
};

/// The driver's working values of one call, which the plastic correction reads and writes.
struct Step {
    TENSOR strainIncrement, ratio, loadingDirection, ratioNew;
    bool finished = false;
};

void UNPACK_ARRAY(Block& b, const double* array, int count, int code);
void PACK_ARRAY(const Block& b, double* array, int count, int code);

void SSL_VOID_RATIO(Block& b);
void ELASTIC_MATRIX(Block& b);
/// The point where the ray from x along the unit u leaves the outer surface, with the state of
/// the outer surface refreshed first. Throws `KernelStop` where the line misses the surface.
TENSOR IMAGE_POINT(Block& b, const TENSOR& x, const TENSOR& u);

void UPDATE_MEMORY(Block& b, const Step& step);
void UPDATE_LEVEL(Block& b, int k, const TENSOR& ratioNew, double gamma);
/// The point X on the line from B through A with |X - A| = |X - C|; B where there is none.
TENSOR SURFACE_CENTER(const TENSOR& A, const TENSOR& B, const TENSOR& C);

void PLASTIC_CORRECTION(Block& b, Step& step);
TENSOR ELASTOPLASTIC_STEP(Block& b, const TENSOR& A, const TENSOR& B, const TENSOR& x, bool& failed,
                          bool reversal);
void OUTER_SURFACE_RETURN(Block& b, const TENSOR& strainIncrement);
void ELASTOPLASTIC_TANGENT(Block& b, const TENSOR& m, const TENSOR& n);

// The state routines, the same computations the driver and the image point do inline.
void MEAN_STRESS(Block& b);
void SHEAR_MODULUS(Block& b);
void HSL_VOID_RATIO(Block& b);
void STATE_INDEX(Block& b);
void COEF1_UPDATE(Block& b);
void COEF2_UPDATE(Block& b);
void COEF3_UPDATE(Block& b);
void OUTER_RADIUS_UPDATE(Block& b);
void VOLUMETRIC_STRAIN(Block& b);
void VOID_RATIO_UPDATE(Block& b);
void GET_LINE_STATE(const Block& b, double* out);
TENSOR ORIGIN_IMAGE_POINT(Block& b, const TENSOR& u);
void REFERENCE_PRESSURES(Block& b);
void SET_FLAGS(Block& b, const int* values, int n);
void GET_FLAGS(const Block& b, int* values, int n);
void SET_TANGENT_IN(Block& b, const double* values, int n);
void GET_TANGENT_OUT(const Block& b, double* values, int n);
void NO_OPERATION();
/// The shear strain of the first-loading curve at the stress ratio q = τ/p.
double INITIAL_STRAIN(const Block& b, double q);

/// One step, all arguments read and written in place. Returns 0, or -1 after writing the line
/// of a check that stopped the step; the arguments are then as they came in.
int SDM3D_DRIVER(double* stress, double* strainCommitted, const double* strainTrial,
                 double* constants, const double* sslVoidRatio, const double* sslPressure,
                 const double* hslVoidRatio, const double* hslPressure, double* state, int* flags,
                 const double* surfaceCenter, double* tangent);

} // namespace sdm3d

/// The kernel's entry, exported for outside hosts under its own name.
extern "C" int SDM3D(double* stress, double* strainCommitted, const double* strainTrial,
                     double* constants, const double* sslVoidRatio, const double* sslPressure,
                     const double* hslVoidRatio, const double* hslPressure, double* state,
                     int* flags, const double* surfaceCenter, double* tangent);

} // namespace velmora
