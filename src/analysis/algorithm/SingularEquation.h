#pragma once

namespace velmora {

class AnalysisModel;
class ID;
class LinearSOE;
enum class Singularity;

/// Says why the last solve of the system failed where its solver names the singular unknown: the
/// node and DOF of that unknown and what the factorisation met there, or that Lagrange
/// multipliers need a general system. Both the algorithms and the schemes that solve for a
/// reference load report through it.
void reportSingularEquation(AnalysisModel* model, const LinearSOE& system);

/// Whether the handler gave the model Lagrange multipliers.
bool hasMultipliers(AnalysisModel& model);

/// The equations of the model's Lagrange multipliers.
ID multiplierEquations(AnalysisModel& model);

/// The same for an unknown that the caller found, where a solution met `what` with the solver's
/// `growth`.
void reportSingularUnknown(AnalysisModel* model, int equation, Singularity what,
                           double growth = 0.0);

/// Writes " at node N DOF d" for each DOF of the model whose unknown is `equation`, as a list:
/// " at node 9 DOF 1 and node 10 DOF 1"; a Lagrange multiplier's equation by the DOF that its
/// constraint holds, " at the multiplier that holds node 501 DOF 1". Nothing where there is no
/// equation.
void reportPlaceOf(AnalysisModel& model, int equation);

} // namespace velmora
