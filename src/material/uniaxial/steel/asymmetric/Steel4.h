#pragma once

#include "core/channel/RefusedTransfer.h"
#include "material/uniaxial/UniaxialLaw.h"

#include <vector>

namespace velmora {

/// The hardening of one side: tension, or compression.
struct Steel4Side {
    double kinSlopeRatio = 0; ///< slope of the kinematic asymptote over E0
    double kinR0 = 50;        ///< curvature of the reversal branch ...
    double kinCR1 = 0.1;      ///< ... reduced with the excursion by these two
    double kinCR2 = 0.15;
    double isoInitRatio = 0; ///< initial slope of the isotropic hardening function
    double isoTransition = 1;
    double isoFinalRatio = 0;
    double isoShape = 50;
    double fUlt = 0;  ///< ultimate strength, a magnitude
    double RUlt = 50; ///< sharpness of the transition to it
};

struct Steel4Parameters {
    double fy = 0;
    double E0 = 0;
    Steel4Side tension;
    Steel4Side compression;
    double plateauLength = 0; ///< in yield strains, for both sides
    int memCycles = 50;       ///< step of the reversal memory; 0 switches it off
    double sigInit = 0;
};

/// The start and centre of a branch, as the memory keeps them.
struct Steel4Reversal {
    double eps0 = 0;
    double sig0 = 0;
    double epsCenter = 0;
    double sigCenter = 0;
};

struct Steel4State : UniaxialState {
    enum class Branch { Virgin, Positive, Negative, Initial };

    Branch branch = Branch::Virgin;
    double epsRevMin = 0;
    double epsRevMax = 0;
    double epsUlt = 0; ///< where the branch's asymptote reaches the ultimate strength
    double epsTarget = 0;
    double sigTarget = 0;
    double eps0 = 0; ///< start of the branch
    double sig0 = 0;
    double epsCenter = 0; ///< centre of the elastic range of the branch
    double sigCenter = 0;
    double epsYieldBranch = 0; ///< where plastic straining starts on the branch
    double epsPlAcc = 0;       ///< plastic strain of the completed branches
    double epsPlBranch = 0;
    double epsBeyondUlt = 0;
    double sigIsoShift = 0;
    double sigKinShift = 0;
    int memCount = 0; ///< the records of the memory in use
    Steel4Reversal lastPosRev;
    Steel4Reversal lastNegRev;
};

/// Asymmetric steel: Menegotto-Pinto branches with distinct kinematic and isotropic hardening
/// in tension and compression, a smooth cap at an ultimate strength, an initial stress, and a
/// memory of earlier branches that an ended inner cycle takes up again. Its strain includes the
/// offset of the initial stress; its tangent is a difference quotient.
class Steel4 final : public UniaxialLaw<Steel4, Steel4Parameters, Steel4State> {
public:
    static constexpr int classTag = 87;
    static constexpr const char* classType = "Steel4";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Steel4(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E0; }
    int commitState() override;
    int revertToStart() override;
    int commitSensitivity(double, int, int) override { return -1; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return refuseTransfer(io, getClassType()); }

private:
    friend UniaxialLaw;
    using Branch = State::Branch;

    struct Record {
        Branch branch = Branch::Virgin;
        double isoShift = 0;
        double kinShift = 0;
        Steel4Reversal pos;
        Steel4Reversal neg;
    };
    struct Target {
        double eps;
        double sig;
        double epsUlt;
    };

    void determineState();
    State initialState() const;
    const Steel4Side& side(Branch branch) const {
        return branch == Branch::Positive ? parameters.tension : parameters.compression;
    }
    double isoHardening(double accumulated, const Steel4Side& set) const;
    Target targetPoint(Branch branch, double epsC, double sigC, double accumulated, double isoShift,
                       double kinShift) const;
    double branchStress(Branch branch, double e, const Steel4Reversal& start, double isoShift,
                        double kinShift, bool record);
    void onReversal(Branch newBranch);
    void resumeRemembered();

    /// The records, with room kept ahead for a step of them, in a copy too.
    struct Memory : std::vector<Record> {
        std::size_t room = 0;
        Memory() = default;
        Memory(const Memory& other) : std::vector<Record>(other), room(other.room) {
            reserve(room);
        }
        Memory& operator=(const Memory&) = default;
    };

    /// Records 1 to the committed count; record 0 stays zero. Trials only read them.
    Memory memory;
};

} // namespace velmora
