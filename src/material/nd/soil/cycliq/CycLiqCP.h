#pragma once

#include "material/nd/soil/cycliq/CycLiqLaw.h"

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

/// A cyclic-liquefaction plasticity model for sand (Wang, Zhang and Wang, 2014): elasticity that
/// follows pressure and void ratio, a projection centre that jumps to the stress ratio at each
/// reversal, a memory of the largest stress ratio, and dilatancy split into reversible and
/// irreversible parts. Stage 0 is nonlinear elastic, 1 elastoplastic; the stage is one for the
/// class. Tension is positive at the interface, compression inside.
class CycLiqCP : public CycLiqLaw<CycLiqCP, CycLiqCPParameters> {
public:
    static constexpr int classTag = 0;
    static constexpr const char* name = "CycLiqCP";
    /// Nonlinear elastic (0) or elastoplastic (1).
    static constexpr int lastStage = 1;

    explicit CycLiqCP(int tag = 0, const Parameters& parameters = {},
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
};

using CycLiqCP3D = MaterialForm<CycLiqCP, forms::threeDimensional, 19, "CycLiqCP3D">;
using CycLiqCPPlaneStrain = MaterialForm<CycLiqCP, forms::planeStrain, 20, "CycLiqCPPlaneStrain">;

} // namespace velmora
