#pragma once

#include "core/Matrix.h"

#include <map>
#include <string>

namespace velmora {

/// The stiffness of each form for E = 300 and ν = 0.25, that is K = 200 and λ = G = 120.
inline const std::map<std::string, Matrix> isotropicStiffnessOf{
    {"ThreeDimensional",
     {{360, 120, 120, 0, 0, 0},
      {120, 360, 120, 0, 0, 0},
      {120, 120, 360, 0, 0, 0},
      {0, 0, 0, 120, 0, 0},
      {0, 0, 0, 0, 120, 0},
      {0, 0, 0, 0, 0, 120}}},
    {"PlaneStrain", {{360, 120, 0}, {120, 360, 0}, {0, 0, 120}}},
    {"PlaneStress", {{320, 80, 0}, {80, 320, 0}, {0, 0, 120}}},
    {"AxiSymmetric", {{360, 120, 120, 0}, {120, 360, 120, 0}, {120, 120, 360, 0}, {0, 0, 0, 120}}},
    {"PlateFiber",
     {{320, 80, 0, 0, 0},
      {80, 320, 0, 0, 0},
      {0, 0, 120, 0, 0},
      {0, 0, 0, 120, 0},
      {0, 0, 0, 0, 120}}},
    {"BeamFiber", {{300, 0, 0}, {0, 120, 0}, {0, 0, 120}}},
    {"BeamFiber2d", {{300, 0}, {0, 120}}},
};

} // namespace velmora
