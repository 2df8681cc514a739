#pragma once

#include "element/bearing/TFP_Bearing.h"

namespace velmora {

/// A triple friction pendulum between two nodes of a plane model with 2 or 3 DOFs: the surfaces
/// act along the model's x, driven in x alone, and y is a spring in compression only, node 1
/// pressing on node 2 while its y displacement is at least node 2's. The rotations carry nothing.
///
/// The surfaces' friction and pendulum terms take the committed vertical force, which starts at
/// the initial vertical load.
class TFP_Bearing2d final : public FixedNodeElement {
public:
    static constexpr int classTag = 131;

    using Parameters = TFP_Bearing::Parameters;

    TFP_Bearing2d(int tag, std::array<int, 2> nodes, const Parameters& parameters);

    const char* getClassType() const override { return "TFP_Bearing2d"; }
    int getNumDOF() const override { return numDOF; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix& getTangentStiff() const override { return tangent; }
    const Matrix& getInitialStiff() const override { return tangent; }
    const Vector& getResistingForce() const override { return force; }
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return -1; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer&, int, float, Words) override { return 0; }
    void Print(VLM_Stream& out, int flag) override;
    /// Its state is not recorded: a save fails.
    int transfer(Transfer& io) override;

private:
    enum ResponseID { SurfaceDisp = 2, PlasticDisp = 3 };

    struct State {
        TriplePendulumKernel::State surfaces;
        double verticalForce = 0;
    };

    int connect() override;
    bool hasMass() const override { return false; }

    Parameters parameters;
    TriplePendulumKernel kernel;
    State trial, committed;
    int numDOF = 0; ///< 4 or 6 once the nodes are found
    Matrix tangent;
    Vector force;
};

} // namespace velmora
