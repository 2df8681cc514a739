#pragma once

namespace velmora {

class AnalysisModel;
class LinearSOE;

/// Says why the last solve of the system failed where its solver names the singular unknown: the
/// node and DOF of that unknown and what the factorisation met there, or that Lagrange
/// multipliers need a general system. Both the algorithms and the schemes that solve for a
/// reference load report through it.
void reportSingularEquation(AnalysisModel* model, const LinearSOE& system);

} // namespace velmora
