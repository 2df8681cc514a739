#pragma once

#include "material/nd/Voigt.h"

#include <vector>

namespace velmora::soil {

using voigt::Matrix6;
using voigt::Vector6;

/// The smallest admissible divisor, and the band within which a negative root counts as zero.
constexpr double ZERO_TOLERANCE = 4.440892098500626e-15;
/// The cap on the plastic shear modulus of a yield surface.
constexpr double UP_LIMIT = 1e30;

/// How the shear terms of a strain are given: `engStrainFlag` 1 says they are engineering terms.
constexpr int tensorShear = 0;
constexpr int engineeringShear = 1;

/// The double contraction of two symmetric tensors held as six terms, shear terms weighed twice.
inline double operator&&(const Vector6& a, const Vector6& b) {
    return a.head<3>().dot(b.head<3>()) + 2 * a.tail<3>().dot(b.tail<3>());
}

/// r(j) = sum over k of w(k) v(k) M(k, j).
Vector6 operator&&(const Vector6& v, const Matrix6& M);
/// R(i, j) = sum over k of A(i, k) w(k) B(k, j).
Matrix6 doubledotproduct(const Matrix6& A, const Matrix6& B);
inline Matrix6 outerProduct(const Vector6& a, const Vector6& b) {
    return a * b.transpose();
}

/// The smallest non-negative root of A x² + B x + C = 0, roots just below zero read as zero.
/// `which` names what is being solved for in the message when there is no such root, which
/// abandons the command.
double second_order_eqn(double A, double B, double C, int which);

/// A symmetric second-order tensor with its deviator and volume (the mean of its normal terms),
/// always with the tensor's own shear terms. Terms 11, 22, 33, 12, 23, 31.
class T2Vector {
public:
    T2Vector() = default;
    explicit T2Vector(const Vector6& tensor, int engStrainFlag = tensorShear) {
        setData(tensor, engStrainFlag);
    }
    T2Vector(const Vector6& deviator, double volume) { setData(deviator, volume); }

    /// From a full tensor; flag 1 (only) halves the shear terms given.
    void setData(const Vector6& tensor, int engStrainFlag = tensorShear);
    /// From a deviator, whose own mean normal term is removed, and a volume.
    void setData(const Vector6& deviator, double volume);

    const Vector6& tensor() const { return full; }
    const Vector6& deviator() const { return dev; }
    /// With any non-zero flag the shear terms are doubled into engineering terms.
    Vector6 tensor(int engStrainFlag) const { return shearFor(full, engStrainFlag); }
    Vector6 deviator(int engStrainFlag) const { return shearFor(dev, engStrainFlag); }
    double volume() const { return vol; }

    double length() const { return std::sqrt(full && full); }
    double deviatorLength() const { return std::sqrt(dev && dev); }
    double octahedralShear(int engStrainFlag = tensorShear) const {
        return (engStrainFlag ? 2 : 1) * std::sqrt(1.0 / 3.0) * deviatorLength();
    }
    /// sqrt(3/2 s:s) / (|volume| + |residualPress|); abandons the command when that divisor
    /// vanishes.
    double deviatorRatio(double residualPress = 0) const;
    /// The tensor divided by its length, or by `ZERO_TOLERANCE` after a warning when that is
    /// shorter.
    Vector6 unitT2Vector() const;

    bool isZero() const { return (full.array() == 0.0).all(); }
    void setZero() { *this = T2Vector(); }

    /// The tensor, deviator and volume as fields of a record.
    auto fields() { return std::tie(full, dev, vol); }

private:
    static Vector6 shearFor(Vector6 v, int engStrainFlag) {
        if (engStrainFlag)
            v.tail<3>() *= 2;
        return v;
    }

    Vector6 full = Vector6::Zero();
    Vector6 dev = Vector6::Zero();
    double vol = 0;
};

/// One yield surface of a multi-yield model: a von Mises surface in deviatoric stress space of
/// radius `size` in the measure sqrt(3/2 (s - a):(s - a)) about the centre a (its back stress),
/// with the plastic shear modulus of its stretch of the backbone.
class MultiYieldSurface {
public:
    MultiYieldSurface() = default;
    MultiYieldSurface(const Vector6& center, double size, double plasticShearModulus)
        : theCenter(center), theSize(size), plasticModulus(plasticShearModulus) {}

    void setData(const Vector6& center, double size, double plasticShearModulus) {
        *this = MultiYieldSurface(center, size, plasticShearModulus);
    }
    void setCenter(const Vector6& center) { theCenter = center; }

    double getSize() const { return theSize; }
    const Vector6& getCenter() const { return theCenter; }
    double getPlasticShearModulus() const { return plasticModulus; }

    bool operator==(const MultiYieldSurface&) const = default;

private:
    Vector6 theCenter = Vector6::Zero();
    double theSize = 0;
    double plasticModulus = 0;
};

/// Scales surfaces 1 to `n`, fitted at the reference pressure `refPressNeg`, to the mean stress
/// `volume`: each is centred at the origin, its size grows with the confinement above the apex
/// and its plastic modulus with the moduli. Gives the factor of the moduli.
double scaleToConfinement(std::vector<MultiYieldSurface>& surfaces, int n, double apexPress,
                          double refPressNeg, double pressDependCoe, double volume);

/// Centres the surfaces inside the active one `active`, and it too unless it is the outermost
/// `n`, so that each passes through the deviator `s`.
void centerInnerSurfaces(std::vector<MultiYieldSurface>& surfaces, int active, int n,
                         const Vector6& s);

} // namespace velmora::soil
