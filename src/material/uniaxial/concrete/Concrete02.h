#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/concrete/ConcreteCompression.h"

namespace velmora {

struct Concrete02Parameters : KentParkEnvelope {
    double rat = 0; ///< reloading slope at epscu over the initial modulus
    double ft = 0;  ///< tensile strength
    double Ets = 0; ///< tension softening stiffness, positive
};

struct Concrete02State : UniaxialState {
    double minStrain = 0;
    double tensionExcursion = 0; ///< the largest strain beyond the zero-stress point
};

/// The rule of Concrete02 for one trial, over the parameters it is given: `trial` starts equal to
/// `committed` but for its strain.
class Concrete02Rule {
public:
    Concrete02Rule(const Concrete02Parameters& parameters, const Concrete02State& committed,
                   Concrete02State& trial)
        : parameters(parameters), committed(committed), trial(trial) {}

    void run();

private:
    UniaxialState compressionEnvelope(double strain) const;
    UniaxialState tensionEnvelope(double strain) const;
    UnloadingLine reloadingLine() const;
    void cycleInCompression(const UnloadingLine& line);
    void loadInTension(double strain);
    void respond(double stress, double tangent) {
        trial.stress = stress;
        trial.tangent = tangent;
    }

    const Concrete02Parameters& parameters;
    const Concrete02State& committed;
    Concrete02State& trial;
};

/// Concrete after Yassin: the Kent-Scott-Park envelope, reloading lines through one focal point,
/// and linear tension softening. Compression is negative; its parameters may have either sign.
class Concrete02 final : public UniaxialLaw<Concrete02, Concrete02Parameters, Concrete02State> {
public:
    static constexpr int classTag = 25;
    static constexpr const char* classType = "Concrete02";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Concrete02() = default;
    Concrete02(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.initialModulus(); }
    int getVariable(std::string_view name, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();

    static constexpr bool copiesStartAnew = true;
};

} // namespace velmora
