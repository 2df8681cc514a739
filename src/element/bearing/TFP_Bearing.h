#pragma once

#include "element/FixedNodeElement.h"
#include "element/bearing/TriplePendulumKernel.h"

#include <array>
#include <optional>
#include <string_view>

namespace velmora {

/// What the plane and the space triple friction pendulum bearings share: the surfaces' kernel,
/// the state of the surfaces and of the vertical spring, held twice, and their responses.
class TFP_BearingBase : public FixedNodeElement {
public:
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

    int getNumDOF() const override { return numDOF; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix& getTangentStiff() const override { return tangent; }
    const Matrix& getInitialStiff() const override { return tangent; }
    const Vector& getResistingForce() const override { return force; }
    int addInertiaLoadToUnbalance(const Vector&) override { return -1; }

    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;

protected:
    struct State {
        TriplePendulumKernel::State surfaces;
        double verticalForce = 0;

        auto fields() { return std::tuple_cat(surfaces.fields(), std::tie(verticalForce)); }
    };

    TFP_BearingBase(int tag, int classTag, std::array<int, 2> nodes, const Parameters& parameters,
                    TriplePendulumKernel kernel);

    /// The surface and plastic displacements, under their short words or the variant's long ones.
    std::unique_ptr<Response> surfaceResponse(Words words, VLM_Stream& output,
                                              std::string_view surfaceWord,
                                              std::string_view plasticWord);

    /// Sets the element's size, 2 `nodal` DOFs, once the nodes are found.
    void size(int nodal);

    bool hasMass() const override { return false; }

    Parameters parameters;
    TriplePendulumKernel kernel;
    State trial, committed;
    int numDOF = 0; ///< twice a node's DOFs once the nodes are found
    Matrix tangent;
    Vector force;

private:
    enum ResponseID { SurfaceDisp = 2, PlasticDisp = 3 };
};

/// A triple friction pendulum between two nodes of 3 or 6 DOFs, acting in the global x and y
/// (the surfaces) and z (a spring in compression only, node 1 pressing on node 2 while its z
/// displacement is at least node 2's). The rotations carry nothing.
///
/// The surfaces' friction and pendulum terms take the committed vertical force, which starts at
/// the initial vertical load; the trial vertical force counts from the next commit on.
class TFP_Bearing final : public TFP_BearingBase {
public:
    static constexpr int classTag = 130;

    TFP_Bearing();
    TFP_Bearing(int tag, std::array<int, 2> nodes, const Parameters& parameters);

    const char* getClassType() const override { return "TFP_Bearing"; }

    int update() override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;

    int transfer(Transfer& io) override;

private:
    int connect() override;
};

} // namespace velmora
