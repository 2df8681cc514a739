/*
 * Answers the sensitivity queries below from the law that `wrapped()` returns, asked anew at each
 * call; nothing here forwards commits or parameter activation, so a derived class sees to those
 * itself.
 */
#pragma once

#include "material/nd/NDMaterial.h"

namespace velmora {

/// A law that wraps another and gives the wrapped law's sensitivities as its own.
class ForwardedSensitivities : public NDMaterial {
public:
    using NDMaterial::NDMaterial;

    // The result comes back unconverted, so it fits only a wrapper with the wrapped law's strain
    // and stress components.
    const Vector& getStressSensitivity(int gradIndex, bool conditional) override {
        return wrapped().getStressSensitivity(gradIndex, conditional);
    }
    const Vector& getStrainSensitivity(int gradIndex) override {
        return wrapped().getStrainSensitivity(gradIndex);
    }
    const Matrix& getTangentSensitivity(int gradIndex) override {
        return wrapped().getTangentSensitivity(gradIndex);
    }
    const Matrix& getInitialTangentSensitivity(int gradIndex) override {
        return wrapped().getInitialTangentSensitivity(gradIndex);
    }
    // Asks the same law that supplies the matrix, so that the answer and
    // `getInitialTangentSensitivity` agree.
    bool givesInitialTangentSensitivity() const override {
        return wrapped().givesInitialTangentSensitivity();
    }
    const Matrix& getDampTangentSensitivity(int gradIndex) override {
        return wrapped().getDampTangentSensitivity(gradIndex);
    }
    // Passed on unscaled, so a wrapper that alters the density needs its own override.
    double getRhoSensitivity(int gradIndex) override {
        return wrapped().getRhoSensitivity(gradIndex);
    }

protected:
    /// The law whose sensitivities these are.
    virtual NDMaterial& wrapped() const = 0;
};

} // namespace velmora
