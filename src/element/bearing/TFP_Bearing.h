#pragma once

#include "element/FixedNodeElement.h"
#include "element/bearing/TriplePendulumKernel.h"

#include <array>
#include <optional>

namespace velmora {

/// A triple friction pendulum between two nodes of 3 or 6 DOFs, acting in the global x and y
/// (the surfaces) and z (a spring in compression only, node 1 pressing on node 2 while its z
/// displacement is at least node 2's). The rotations carry nothing.
///
/// The surfaces' friction and pendulum terms take the committed vertical force, which starts at
/// the initial vertical load; the trial vertical force counts from the next commit on.
class TFP_Bearing final : public FixedNodeElement {
public:
    static constexpr int classTag = 130;

    struct Parameters {
        TriplePendulumKernel::Surfaces surfaces;
        double H0 = 0; ///< the total height, kept but unused
        double a = 0;  ///< the initial vertical load
        double K = 0;  ///< the stiffness of the vertical spring
        double slipDisplacement = 0;

        auto fields() {
            return std::tuple_cat(surfaces.fields(), std::tie(H0, a, K, slipDisplacement));
        }
    };

    TFP_Bearing();
    TFP_Bearing(int tag, std::array<int, 2> nodes, const Parameters& parameters);

    const char* getClassType() const override { return "TFP_Bearing"; }
    int getNumDOF() const override { return numDOF; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix& getTangentStiff() const override { return tangent; }
    const Matrix& getInitialStiff() const override { return tangent; }
    const Vector& getResistingForce() const override { return force; }
    int addInertiaLoadToUnbalance(const Vector&) override { return -1; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { SurfaceDisp = 2, PlasticDisp = 3 };

    struct State {
        TriplePendulumKernel::State surfaces;
        double verticalForce = 0;

        auto fields() { return std::tuple_cat(surfaces.fields(), std::tie(verticalForce)); }
    };

    int connect() override;
    bool hasMass() const override { return false; }

    Parameters parameters;
    TriplePendulumKernel kernel;
    State trial, committed;
    int numDOF = 0; ///< 6 or 12 once the nodes are found
    Matrix tangent;
    Vector force;
};

} // namespace velmora
