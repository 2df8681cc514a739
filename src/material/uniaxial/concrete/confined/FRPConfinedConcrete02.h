#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct FRPConfinedConcrete02Parameters {
    double fc0 = 0; ///< unconfined strength
    double Ec = 0;  ///< initial modulus
    double ec0 = 0; ///< strain at the unconfined strength
    /// The jacket's thickness, modulus, hoop rupture strain and radius; 0 without a jacket.
    double tfrp = 0, Efrp = 0, erup = 0, R = 0;
    double fcc = 0, ecu = 0; ///< the envelope's ultimate point
    double ft = 0;           ///< tensile strength
    double Ets = 0;          ///< softening modulus in tension
    int Unit = 1;            ///< 0 for stresses in ksi, else MPa
};

struct FRPConfinedConcrete02State : UniaxialState {
    double epsT0 = 0, epsTu = 0; ///< tensile strains at the peak and where tension is lost
    double EtLoad = 0, EtRe = 0; ///< tension loading and reloading moduli
    int nUnload = 0;             ///< 0 on the envelope, then the number of unloadings
    int nRepeat = 1;             ///< repeated cycles of about the same amplitude
    int loadFlag = 1;            ///< +1 loading, -1 unloading
    double Ere = 0;              ///< slope of the reloading line
    double epsUnEnv = 0, sigUnEnv = 0, sigUnEnvCopy = 0; ///< the last unloading from the envelope
    double epsJoin = 0;                                  ///< where reloading joins the envelope
    double epsUn = 0, sigUn = 0;                         ///< the last unloading point
    double epsRo = 0, sigRo = 0;                         ///< where the current reloading began
    double epsRe = 0, sigRe = 0;                         ///< the return point of reloading
    double Eun0 = 0; ///< initial slope of the last unloading curve
    double dropRatio = 0;
    double phiRe = 1, gammaRe = 1; ///< stress deterioration on reloading and its cycle factor
    double sigNew = 0;             ///< reloading stress at the return strain
    double strainRatio = 0;
    double omegaPl = 0, omegaBase = 0; ///< weight of the plastic-strain update and its factor
    double epsPl = 0;                  ///< plastic strain
    bool toEnvelope = false;           ///< reloading aims at the envelope's unloading point
    bool failed = false;               ///< the strain has passed ecu
};

/// Concrete confined by a fibre-reinforced-polymer jacket after Lam and Teng: a parabola and a
/// line in compression, a power curve down to a plastic strain on unloading, a reloading line
/// with stress deterioration that joins the envelope along a parabola, and linear tension with
/// softening. The envelope is the unconfined one, given by its ultimate point, or found from the
/// jacket. Compression is negative at the interface and positive inside, where the strain, the
/// stress and the parameters `fc0`, `ec0`, `fcc`, `ecu` and `ft` change sign.
class FRPConfinedConcrete02 final
    : public UniaxialLaw<FRPConfinedConcrete02, FRPConfinedConcrete02Parameters,
                         FRPConfinedConcrete02State> {
public:
    static constexpr int classTag = 5010;
    static constexpr const char* classType = "FRPConfinedConcrete02";

    /// Which of the three ways the envelope is given.
    enum class Form { Unconfined, Ultimate, Jacket };

    FRPConfinedConcrete02() = default;
    FRPConfinedConcrete02(int tag, const Parameters& parameters, Form form);

    double getStrain() const override { return -trial.strain; }
    double getStress() const override { return -trial.stress; }
    double getInitialTangent() const override { return parameters.Ec; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    static constexpr bool answersThroughGetters = true;

    State initialState() const;
    void determineState();

    void compress(double increment);
    void startReloading();
    void startUnloading();
    void updatePlasticStrain();
    void envelope(double strain);
    void unloadingCurve(double strain);
    void reload(double strain);
    void joinEnvelope(double strain);
    void pull(double increment);
    void tensionBranch(double strain);

    /// What the parameters fix.
    double fl = 0;         ///< the jacket's confining pressure
    double E2 = 0;         ///< slope of the straight branch
    double epsT = 0;       ///< end of the parabola
    double unitFactor = 1; ///< of stresses to MPa
};

} // namespace velmora
