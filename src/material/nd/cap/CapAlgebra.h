#pragma once

#include "material/nd/Voigt.h"
#include "material/nd/cap/CapFamily.h"

// The tensor algebra of the cap laws, for their implementations only.
namespace velmora::cap {

/// The strain of an element in the internal signs.
inline voigt::Vector6 internalStrain(const SolidComponents& strain) {
    return -voigt::stressLike(view<6>(strain));
}

/// Entry (i, j) is u(i) w(j), doubled where j is a shear component, so that the product maps a
/// strain with the tensor's own shear components.
inline voigt::Matrix6 outer(const voigt::Vector6& u, const voigt::Vector6& w) {
    return u * voigt::strainLike(w).transpose();
}

/// a : M : b, with the shear terms doubled.
inline double tripleProduct(const voigt::Vector6& a, const voigt::Matrix6& M,
                            const voigt::Vector6& b) {
    return voigt::strainLike(a).dot(M * b);
}

/// The elastic stiffness on strains with the tensor's own shear components.
inline voigt::Matrix6 elasticStiffness(double K, double G) {
    voigt::Matrix6 C = voigt::Matrix6::Zero();
    C.topLeftCorner<3, 3>().setConstant(K - 2 * G / 3);
    C.diagonal().array() += 2 * G;
    return C;
}

/// The tangent on the element's engineering shear strains.
inline voigt::Matrix6 onEngineeringShear(voigt::Matrix6 tangent) {
    tangent.rightCols<3>() /= 2;
    return tangent;
}

/// The identity less a third in each normal-normal entry.
inline voigt::Matrix6 deviatoricIdentity() {
    voigt::Matrix6 P = voigt::Matrix6::Identity();
    P.topLeftCorner<3, 3>().array() -= 1.0 / 3;
    return P;
}

/// Stores a return given in the internal signs; see `storeCapReturn`.
inline void store(CapState& state, const CapTrial& trial, const voigt::Vector6& s, double I1,
                  const voigt::Vector6& dep, double deltaVolumetric,
                  const voigt::Matrix6& tangent) {
    SolidComponents deviatoric, plastic;
    SolidStiffness stiffness;
    view<6>(deviatoric) = s;
    view<6>(plastic) = dep;
    view<6, 6>(stiffness) = tangent;
    storeCapReturn(state, trial, deviatoric, I1, plastic, deltaVolumetric, stiffness);
}

} // namespace velmora::cap
