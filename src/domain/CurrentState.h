#pragma once

namespace velmora {

class Domain;

/// The domain that last updated its elements.
inline Domain* currentDomain = nullptr;

/// Current minus committed time of that domain, for rate-dependent elements and materials.
inline double currentTimeStep = 0.0;

/// While set, soil and plasticity materials keep their state through `revertToStart`.
inline bool theInitialStateAnalysisFlag = false;

} // namespace velmora
