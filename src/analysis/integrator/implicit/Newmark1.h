#pragma once

#include "analysis/integrator/implicit/ImplicitScheme.h"
#include "analysis/integrator/stepping/SchemeDamping.h"

namespace velmora {

/// Newmark's method with iterations that start from zero acceleration at the end of the step.
class Newmark1 final : public ImplicitScheme {
public:
    static constexpr int classTag = 10;

    explicit Newmark1(double gamma = 0.0, double beta = 0.0, const SchemeDamping& damping = {});

    int domainChanged() override;
    int transfer(Transfer& io) override;

private:
    int checkParameters() const override;
    int predict() override;
    void printDetails(VLM_Stream& stream) const override;

    SchemeDamping damping;
};

} // namespace velmora
