#pragma once

#include "analysis/integrator/explicit/ExplicitScheme.h"

namespace velmora {

/// Newmark's method with beta 0. With gamma 1/2 it is the central difference method, stable for
/// steps below the shortest period over pi.
class NewmarkExplicit final : public ExplicitScheme {
public:
    static constexpr int classTag = 19;

    explicit NewmarkExplicit(double gamma = 0.5)
        : ExplicitScheme({"NewmarkExplicit", classTag}, {.beta = 0.0, .gamma = gamma}, false) {}

    int transfer(Transfer& io) override;

private:
    void printDetails(VLM_Stream& stream) const override;
};

} // namespace velmora
