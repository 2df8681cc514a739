#pragma once

#include "core/stream/VLM_Stream.h"
#include "element/bearing/Sign.h"

#include <cmath>
#include <tuple>

namespace velmora {

/// The constants of an elastomeric bearing's shear: the stiffness `k0` and the strength `qYield`
/// of its hysteretic part, and a hardening part k2 u + k3 sign(u) |u|^mu in each direction.
struct ShearStrength {
    /// The words of a command.
    struct Parameters {
        double kInit = 0, fy = 0;
        double alpha1 = 0; ///< of kInit, the linear hardening stiffness
        double alpha2 = 0; ///< of kInit, the coefficient of the power-law hardening
        double mu = 2;     ///< the exponent of the power-law hardening
    };

    double k0 = 0, qYield = 0, k2 = 0, k3 = 0, mu = 2;

    static ShearStrength from(const Parameters& p) {
        return {(1 - p.alpha1) * p.kInit,
                p.fy * (1 - p.alpha1 - p.alpha2 * std::pow(p.fy / p.kInit, p.mu - 1)),
                p.alpha1 * p.kInit, p.alpha2 * p.kInit, p.mu};
    }

    auto fields() { return std::tie(k0, qYield, k2, k3, mu); }

    /// "  k0: ...  qYield: ...  k2: ..." and "  k3: ...  mu: ...", on two lines.
    void print(VLM_Stream& out) const {
        out << "  k0: " << k0 << "  qYield: " << qYield << "  k2: " << k2 << "\n";
        out << "  k3: " << k3 << "  mu: " << mu << "\n";
    }

    // Without a power term its derivative would be 0 times infinity at u = 0 for mu < 1.

    double hardening(double u) const {
        return k2 * u + (k3 != 0 ? k3 * sign(u) * std::pow(std::abs(u), mu) : 0);
    }
    double hardeningTangent(double u) const {
        return k2 + (k3 != 0 ? k3 * mu * std::pow(std::abs(u), mu - 1) : 0);
    }
};

} // namespace velmora
