#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct Concrete06Parameters {
    double fc = 0;     ///< compressive strength, negative
    double eo = 0;     ///< strain there, negative
    double r = 0;      ///< exponent of the ascending compression envelope
    double k = 0;      ///< r k is that of the descending one
    double alphaC = 0; ///< of the compression plastic-strain rule
    double fcr = 0;    ///< cracking strength
    double ecr = 0;    ///< cracking strain
    double b = 0;      ///< exponent of the tension softening
    double alphaT = 0; ///< of the tension plastic-strain rule
};

struct Concrete06State : UniaxialState {
    double minStrain = 0;         ///< most compressive strain on the compression envelope
    double zeroStrain = 0;        ///< where the stress is zero now
    double tensionShift = 0;      ///< of the tension envelope's argument
    double minStress = 0;         ///< on the envelope at minStrain
    double compPlasticStrain = 0; ///< left by unloading from the compression envelope
    double tensPlasticStrain = 0; ///< left by unloading from the tension envelope
    double maxStress = 0;         ///< on the tension envelope at maxStrain
    double maxStrain = 0;         ///< largest strain on the tension envelope
    double tensionSlope = 0;      ///< of tension unloading and reloading
    double compUnloadSlope = 0;   ///< of unloading from the compression envelope
    double reloadSlope = 0; ///< from the zero-stress strain to the envelope point, after tension

    /// In record order.
    auto fields() {
        return std::tie(minStrain, zeroStrain, tensionShift, minStress, compPlasticStrain,
                        tensPlasticStrain, maxStress, maxStrain, tensionSlope, compUnloadSlope,
                        reloadSlope, strain, stress, tangent);
    }
};

/// Concrete with a Popovics-type compression envelope whose descending branch has its own
/// exponent, power-law tension softening, and exponential plastic-strain rules for unloading from
/// either envelope. Between them the stress moves elastically, bounded by the unloading line and a
/// shallow line through the zero-stress strain. Compression is negative.
class Concrete06 final : public UniaxialLaw<Concrete06, Concrete06Parameters, Concrete06State> {
public:
    static constexpr int classTag = 34;
    static constexpr const char* classType = "UnknownMovableObject";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Concrete06() = default;
    Concrete06(int tag, const Parameters& parameters);

    double getInitialTangent() const override;
    int getVariable(std::string_view name, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    State initialState() const;
    void determineState();
    void followCompressionEnvelope(double strain);
    void followTensionEnvelope(double argument);
    void betweenEnvelopes(double slope);
    double tensionModulus() const { return parameters.fcr / parameters.ecr; }

    struct PlasticStrain {
        double strain;
        double unloadingSlope;
    };
    PlasticStrain compressionPlasticStrain(double strain, double stress) const;
    PlasticStrain tensionPlasticStrain(double strain, double stress) const;
};

} // namespace velmora
