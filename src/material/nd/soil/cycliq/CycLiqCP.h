#pragma once

#include "material/nd/NDLaw.h"

namespace velmora {

struct CycLiqCPParameters {
    double G0 = 0;    ///< shear-modulus coefficient
    double kappa = 0; ///< compressibility of the bulk modulus
    double h = 0;     ///< plastic-modulus coefficient
    double Mfc = 0;   ///< failure stress ratio
    double dre1 = 0;  ///< reversible-dilatancy coefficient
    double Mdc = 0;   ///< stress ratio of phase transformation
    double dre2 = 0;  ///< reversible contraction after dilation
    double rdr = 0;   ///< reference shear strain of the decay of irreversible dilatancy
    double eta = 0;   ///< decay of irreversible dilatancy with reversible volumetric strain
    double dir = 0;   ///< irreversible-dilatancy coefficient
    double ein = 0;   ///< initial void ratio
    double rho = 0;   ///< mass density
};

/// The history of the model, in its own convention: compression positive, stress-like tensors.
struct CycLiqCPState : SolidState {
    SolidComponents alpha{};       ///< projection centre, a stress ratio
    double strainReversible = 0;   ///< reversible volumetric strain
    double strainIrreversible = 0; ///< irreversible volumetric strain
    double strainElastic = 0;      ///< elastic volumetric strain from the reference pressure
    double gamma = 0;              ///< plastic multiplier accumulated since the last reversal
    double etaMax = 0;             ///< the largest stress ratio of the plastic stage
    double strainAtFloor = 0;      ///< the elastic volumetric strain at which p reaches its floor
    double p0 = 0.5;               ///< reference pressure of the elastic volumetric law
    bool plasticStarted = true;    ///< clear until a plastic update has fixed the three above
    double K = 0, G = 0;           ///< the moduli of the last update
};

/// A cyclic-liquefaction plasticity model for sand (Wang, Zhang and Wang, 2014): elasticity that
/// follows pressure and void ratio, a projection centre that jumps to the stress ratio at each
/// reversal, a memory of the largest stress ratio, and dilatancy split into reversible and
/// irreversible parts. Stage 0 is nonlinear elastic, 1 elastoplastic; the stage is one for the
/// class. Tension is positive at the interface, compression inside.
class CycLiqCP : public NDLaw<CycLiqCP, CycLiqCPParameters, CycLiqCPState> {
public:
    static constexpr int classTag = 0;

    explicit CycLiqCP(int tag = 0, const Parameters& parameters = {},
                      const Identity& identity = generic);

    double getRho() const override { return parameters.rho; }
    int revertToStart() override;

    using NDLaw::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    static double stage() { return materialStage; }

private:
    friend NDLaw;
    static constexpr Identity generic{classTag, "CycLiqCP"};

    SolidStiffness initialStiffness() const;
    int determineState();
    /// The start state, as the update at zero strain leaves it.
    void start();

    static inline double materialStage = 0;
};

using CycLiqCP3D = MaterialForm<CycLiqCP, forms::threeDimensional, 19, "CycLiqCP3D">;
using CycLiqCPPlaneStrain = MaterialForm<CycLiqCP, forms::planeStrain, 20, "CycLiqCPPlaneStrain">;

} // namespace velmora
