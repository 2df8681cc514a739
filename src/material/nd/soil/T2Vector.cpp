/*
 * Does the arithmetic of symmetric tensors held as six terms, and fits a set of yield surfaces to
 * a stress. An off-diagonal term stands for two entries of the full tensor, so contractions weigh
 * it twice. A surface set is scaled to the confinement before it is centred, because centring
 * reads the scaled sizes. The quadratic solver serves the surface motion, where only a
 * non-negative root has a meaning.
 */
#include "material/nd/soil/T2Vector.h"

#include "core/Error.h"

#include <cmath>

namespace velmora::soil {

namespace {

const Vector6 shearWeights{1, 1, 1, 2, 2, 2};

const char* contextOf(int which) {
    return which ? " when moving active surface."
                 : " when finding reference point on outer surface.";
}

} // namespace

Vector6 operator&&(const Vector6& v, const Matrix6& M) {
    return M.transpose() * v.cwiseProduct(shearWeights);
}

Matrix6 doubledotproduct(const Matrix6& A, const Matrix6& B) {
    return A * shearWeights.asDiagonal() * B;
}

double second_order_eqn(double A, double B, double C, int which) {
    if (A == 0)
        fatalError("FATAL:second_order_eqn: A=0.", "\n", contextOf(which), "\n");
    if (C == 0)
        return 0;
    if (B == 0) {
        if (C / A > 0)
            fatalError("FATAL:second_order_eqn: Complex roots.\n");
        return std::sqrt(-C / A);
    }

    const double b2 = B * B;
    const double ac4 = (A * 4) * C;
    const double det = b2 - ac4;
    if (det < 0)
        fatalError("FATAL:second_order_eqn: Complex roots.\n", contextOf(which), "\n", "B2=", b2,
                   " 4AC=", ac4, "\n");

    // The root that does not cancel, and the other from their product.
    const double x1 = B > 0 ? (-B - std::sqrt(det)) / (2 * A) : (std::sqrt(det) - B) / (2 * A);
    // x1 is not zero, because B is not zero here and both terms of its numerator have the same
    // sign. For x² - 3x + 2 = 0, x1 is 2, x2 is 2 / (1 * 2) = 1, and 1 is returned.
    const double x2 = C / (A * x1);
    if (x1 < 0) {
        if (x2 >= 0)
            return x2;
        if (std::abs(x1) < ZERO_TOLERANCE || std::abs(x2) < ZERO_TOLERANCE)
            return 0;
        fatalError("FATAL:second_order_eqn: Negative roots.\n", contextOf(which), "\n", "A=", A,
                   " B=", B, " C=", C, " det=", det, " x1=", x1, " x2=", x2, "\n");
    }
    return x2 < 0 ? x1 : std::min(x1, x2);
}

void T2Vector::setData(const Vector6& tensor, int engStrainFlag) {
    full = tensor;
    if (engStrainFlag == engineeringShear)
        full.tail<3>() *= 0.5;
    vol = voigt::trace(full) / 3;
    dev = full;
    dev.head<3>().array() -= vol;
}

void T2Vector::setData(const Vector6& deviator, double volume) {
    vol = volume;
    dev = deviator;
    // Normal terms 3, 0, 0 have mean 1 and become 2, -1, -1; with a volume of 5 the full normal
    // terms are 7, 4, 4.
    dev.head<3>().array() -= voigt::trace(deviator) / 3;
    full = dev;
    full.head<3>().array() += volume;
}

double T2Vector::deviatorRatio(double residualPress) const {
    const double divisor = std::abs(vol) + std::abs(residualPress);
    if (divisor <= ZERO_TOLERANCE)
        fatalError("FATAL:T2Vector::deviatorRatio(): volume <=", ZERO_TOLERANCE, "\n");
    return std::sqrt(1.5 * (dev && dev)) / divisor;
}

Vector6 T2Vector::unitT2Vector() const {
    double len = length();
    if (len <= ZERO_TOLERANCE) {
        report("WARNING:T2Vector::unitT2Vector(): vector length <=", ZERO_TOLERANCE, "\n");
        len = ZERO_TOLERANCE;
    }
    return full / len;
}

double scaleToConfinement(std::vector<MultiYieldSurface>& surfaces, int n, double apexPress,
                          double refPressNeg, double pressDependCoe, double volume) {
    const double confinement = apexPress - volume;
    const double factor = std::pow(confinement / (apexPress - refPressNeg), pressDependCoe);
    for (int j = 1; j <= n; ++j) {
        // Sizes fitted with friction are per unit of confinement, and this product turns them into
        // stresses, so scaling one set twice would compound. With apex 0, reference -100, volume
        // -400 and exponent 0.5, sizes grow 400 times and moduli (400 / 100)^0.5 = 2 times.
        MultiYieldSurface& surface = surfaces[j];
        surface.setData(Vector6::Zero(), surface.getSize() * confinement,
                        surface.getPlasticShearModulus() * factor);
    }
    return factor;
}

void centerInnerSurfaces(std::vector<MultiYieldSurface>& surfaces, int active, int n,
                         const Vector6& s) {
    if (active == 0)
        return;
    const double q = std::sqrt(1.5 * (s && s));
    // The centre is set back from s by exactly the size of the surface: with q = 100 and size 40
    // it is 0.6 s.
    if (active < n)
        surfaces[active].setCenter(s * (1 - surfaces[active].getSize() / q));
    for (int j = 1; j < active; ++j)
        surfaces[j].setCenter(s * (1 - surfaces[j].getSize() / q));
}

} // namespace velmora::soil
