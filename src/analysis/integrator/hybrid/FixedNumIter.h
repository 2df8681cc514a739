#pragma once

#include "analysis/integrator/implicit/ImplicitScheme.h"

namespace velmora {

/// For real-time hybrid simulation with a fixed number of iterations. The displacement moves along
/// the Lagrange polynomial through the last committed displacements and the iteration's target, by
/// the share of the convergence test's iterations that has been used. The commit solves once more
/// and corrects the nodes, but not the elements.
class FixedNumIterScheme : public ImplicitScheme {
public:
    static constexpr int defaultPolyOrder = 2;

    int domainChanged() final;

protected:
    template <class Parameters>
    FixedNumIterScheme(const SchemeIdentity& identity, const Parameters& parameters, int polyOrder)
        : ImplicitScheme(identity, parameters), polyOrder(polyOrder) {
        updateElementsInIterationsOnly();
        reports.update = {.unsized = -3, .wrongSize = -4, .domain = -6};
    }

    void printRule(VLM_Stream& stream) const;

    int polyOrder;
    bool updDomFlag = true; ///< whether the commit solves once more
    bool commitFormsTangent = true;

private:
    static constexpr int highestPolyOrder = 3;

    int restart() final;
    int correct(const Vector& deltaU) final;
    int finishStep() final;
    void advanceHistory() final;

    int solveOnceMore();

    Vector Utm1, Utm2;
    Vector scaledDeltaU;
};

/// Newmark's method with a fixed number of iterations.
class NewmarkHSFixedNumIter final : public FixedNumIterScheme {
public:
    static constexpr int classTag = 22;

    explicit NewmarkHSFixedNumIter(const AlphaParameters& parameters = {},
                                   int polyOrder = defaultPolyOrder);

    int transfer(Transfer& io) override;

private:
    void printDetails(VLM_Stream& stream) const override;
};

/// The generalized HHT method with a fixed number of iterations.
class HHTHSFixedNumIter : public FixedNumIterScheme {
public:
    static constexpr int classTag = 33;

    explicit HHTHSFixedNumIter(const AlphaParameters& parameters = AlphaParameters::midpoint(),
                               int polyOrder = defaultPolyOrder,
                               const SchemeIdentity& identity = {"HHTHSFixedNumIter", classTag})
        : FixedNumIterScheme(identity, parameters, polyOrder) {}

    int transfer(Transfer& io) final;

private:
    void printDetails(VLM_Stream& stream) const final;
};

/// `HHTHSFixedNumIter` with the forces weighted instead of the states.
class HHTHSFixedNumIter_TP final : public HHTHSFixedNumIter {
public:
    static constexpr int classTag = 34;

    explicit HHTHSFixedNumIter_TP(const AlphaParameters& parameters = AlphaParameters::midpoint(),
                                  int polyOrder = defaultPolyOrder)
        : HHTHSFixedNumIter(parameters, polyOrder,
                            {"HHTHSFixedNumIter_TP", classTag, Weighting::Forces}) {}
};

/// The collocation method with a fixed number of iterations.
class CollocationHSFixedNumIter final : public FixedNumIterScheme {
public:
    static constexpr int classTag = 42;

    explicit CollocationHSFixedNumIter(const CollocationParameters& collocation = {},
                                       int polyOrder = defaultPolyOrder);

    int transfer(Transfer& io) override;

private:
    void printDetails(VLM_Stream& stream) const override;
};

} // namespace velmora
