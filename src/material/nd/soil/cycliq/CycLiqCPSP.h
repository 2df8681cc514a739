#pragma once

#include "material/nd/soil/cycliq/CycLiqLaw.h"

namespace velmora {

struct CycLiqCPSPParameters {
    double G0 = 0;     ///< shear-modulus coefficient
    double kappa = 0;  ///< compressibility of the bulk modulus
    double h = 0;      ///< plastic-modulus coefficient
    double M = 0;      ///< critical-state stress ratio in triaxial compression
    double dre1 = 0;   ///< reversible-dilatancy coefficient
    double Mdc = 0;    ///< the dilatancy stress ratio, stored as a second copy of M
    double dre2 = 0;   ///< reversible contraction after dilation
    double rdr = 0;    ///< reference shear strain of the decay of irreversible dilatancy
    double eta = 0;    ///< decay of irreversible dilatancy with reversible volumetric strain
    double dir = 0;    ///< irreversible-dilatancy coefficient
    double lamdac = 0; ///< critical-state line: e_c = e0 - lamdac (p / pat)^ksi
    double ksi = 0;
    double e0 = 0;
    double nb = 0;  ///< peak stress ratio M exp(-nb psi)
    double nd = 0;  ///< dilatancy stress ratio M exp(nd psi)
    double ein = 0; ///< initial void ratio
    double rho = 0; ///< mass density
};

/// The cyclic-liquefaction sand model with a state parameter (Wang, Zhang and Wang, 2014): the
/// peak and dilatancy stress ratios and the dilatancy follow the distance of the void ratio from
/// a critical-state line, and the surfaces follow the Lode angle. Stage 0 is nonlinear elastic,
/// 1 elastoplastic, 2 linear elastic with the moduli at 1000; the stage is one for the class,
/// apart from that of the model without a state parameter.
class CycLiqCPSP : public CycLiqLaw<CycLiqCPSP, CycLiqCPSPParameters> {
public:
    static constexpr int classTag = 0;
    static constexpr const char* name = "CycLiqCPSP";
    /// Nonlinear elastic (0), elastoplastic (1) or linear elastic with fixed moduli (2).
    static constexpr int lastStage = 2;

    explicit CycLiqCPSP(int tag = 0, const Parameters& parameters = {},
                        const Identity& identity = generic);

    using NDLaw::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    int transfer(Transfer& io) override;

private:
    friend NDLaw;
    friend CycLiqLaw;
    static constexpr Identity generic{classTag, name};

    SolidStiffness initialStiffness() const;
    int determineState();
    /// The constant of the Lode-angle function, from M.
    void deriveConstants();

    double lodeConstant = 0;
};

using CycLiqCPSP3D = MaterialForm<CycLiqCPSP, forms::threeDimensional, 39, "CycLiqCPSP3D">;
using CycLiqCPSPPlaneStrain =
    MaterialForm<CycLiqCPSP, forms::planeStrain, 40, "CycLiqCPSPPlaneStrain">;

} // namespace velmora
