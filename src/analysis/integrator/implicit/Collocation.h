#pragma once

#include "analysis/integrator/implicit/ImplicitScheme.h"

namespace velmora {

/// The collocation method of Hilber and Hughes (1978): equilibrium at t + theta deltaT.
class Collocation final : public ImplicitScheme {
public:
    static constexpr int classTag = 39;

    explicit Collocation(const CollocationParameters& collocation = {})
        : ImplicitScheme({"Collocation", classTag}, collocation) {}

    int transfer(Transfer& io) override;

private:
    void printDetails(VLM_Stream& stream) const override;
};

/// Wilson's theta method: collocation with a linear acceleration, unconditionally stable for theta
/// from 1.37.
class WilsonTheta final : public ImplicitScheme {
public:
    static constexpr int classTag = 4;

    explicit WilsonTheta(double theta = 0.0);

    int transfer(Transfer& io) override;

private:
    void printDetails(VLM_Stream& stream) const override;
};

} // namespace velmora
