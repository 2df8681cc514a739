#pragma once

#include "core/Notice.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct FRPConfinedConcreteParameters {
    double fpc1 = 0, fpc2 = 0; ///< strengths of the core and of the cover, positive
    double epsc0 = 0;          ///< strain at the unconfined strength
    double D = 0;              ///< diameter of the section
    double c = 0;              ///< cover
    double Ej = 0;             ///< modulus of the jacket
    double Sj = 0;             ///< clear spacing of its strips, 0 for a continuous jacket
    double tj = 0;             ///< its thickness
    double eju = 0;            ///< its rupture strain
    double S = 0;              ///< spacing of the ties
    double fyh = 0;            ///< their yield strength
    double dlong = 0;          ///< diameter of the longitudinal bars
    double dtrans = 0;         ///< diameter of the ties
    double Es = 0;             ///< modulus of the steel
    double vo = 0;             ///< Poisson's ratio of the concrete
    double k = 0;              ///< reduction of the jacket's rupture strain
};

struct FRPConfinedConcreteState : UniaxialState {
    double epsMin = 0;      ///< the most compressive strain reached
    double Eun = 0;         ///< modulus of unloading and reloading
    double epsPl = 0;       ///< where the unloading line ends
    double flGuess = 1e-5;  ///< second start of the pressure search
    bool converged = false; ///< a pressure was found in the step
    double Kc = 1;          ///< confined over unconfined strength
    double epsCC = 0;       ///< strain at the confined peak
    double epsLat = 0;      ///< lateral strain at the last solution
    double flFRP = 0;       ///< jacket pressure at the last solution
};

/// Concrete of a circular column confined by a fibre-reinforced-polymer jacket and by internal
/// ties. At every new compressive maximum it finds, by regula falsi, the jacket pressure that
/// agrees with the lateral dilation of Mander's confined core and cover; unloading and reloading
/// are lines, and tension carries nothing. Compression is negative; the strengths are positive,
/// in MPa. Strains enter the confinement in magnitude, so that `epsc0` may have either sign.
/// It gives no sensitivities: the pressure that its stress follows is not differentiated.
class FRPConfinedConcrete final
    : public UniaxialLaw<FRPConfinedConcrete, FRPConfinedConcreteParameters,
                         FRPConfinedConcreteState> {
public:
    static constexpr int classTag = 62;
    static constexpr const char* classType = "FRPConfinedConcrete";

    FRPConfinedConcrete() = default;
    FRPConfinedConcrete(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return section.EcAvg; }
    int revertToStart() override;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    using UniaxialLaw::getCopy;
    int getVariable(std::string_view name, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    /// What the parameters fix of the section.
    struct Section {
        double Rg = 0, Ag = 0, Rcore = 0, Acore = 0, Acover = 0;
        double fcAvg = 0;
        double betaCore = 0, betaCover = 0;
        double EcCore = 0, EcCover = 0, EcAvg = 0;
        double Asp = 0;   ///< area of a tie
        double epsYh = 0; ///< yield strain of the ties
        double rhoS = 0;  ///< volumetric ratio of the ties
    };
    /// What the section answers at a strain for an assumed jacket pressure.
    struct Confinement {
        double stress = 0;   ///< the average over core and cover, positive
        double strength = 0; ///< the average confined strength
        double lateralStrain = 0;
        double residual = 0; ///< the jacket's pressure from that strain less the assumed one
        double jacketPressure = 0;
    };
    static ParameterTable<Parameters> namedParameters();
    void parametersChanged();
    State initialState() const;
    int determineState();

    void computeSection();
    Confinement respondAt(double strain, double pressure) const;
    int findConfinement();
    void updateUnloading();

    Section section;
    /// A ruptured jacket stays ruptured: every later trial would say so again.
    Notice rupture;
};

} // namespace velmora
