#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct pyZOTHParameters {
    int soilType = 1; ///< has no effect on the response
    double pult = 0;
    double y50 = 0;
    double Cd = 0; ///< the capacity of the drag, over pult
};

struct pyZOTHState : UniaxialState {
    /// The soil on one side of the pile.
    struct Side {
        double anchor = 0;  ///< the displacement at which its elastic line has no force
        double reached = 0; ///< the magnitude of its force on the backbone; 0 before it yields
    };

    Side negative;
    Side positive;
    double slip = 0; ///< of the drag
};

/// A p-y spring with the cube-root backbone p = (pult / 2) (y / y50)^(1/3). The soil on each side
/// of the pile is a spring that pushes and, smoothly cut off at one unit of force, hardly pulls;
/// a rigid-plastic drag acts in parallel with the two.
class pyZOTH final : public UniaxialLaw<pyZOTH, pyZOTHParameters, pyZOTHState> {
public:
    static constexpr int classTag = 49;
    static constexpr const char* classType = "pyZOTH";

    pyZOTH() = default;
    pyZOTH(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return 0.5 * parameters.pult / parameters.y50; }
    /// The last trial's results stand until the next, which starts from the committed history.
    int revertToLastCommit() override { return 0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    UniaxialState pushSide(State::Side& side, double direction) const;
    void addSide(State::Side& side, double direction);
    void addDrag();
};

} // namespace velmora
