#pragma once

namespace velmora {

class AnalysisModel;
class VLM_Stream;

/// Rayleigh factors that a scheme carries and gives to the domain whenever the model changes.
struct SchemeDamping {
    double alphaM = 0.0, betaK = 0.0, betaKi = 0.0, betaKc = 0.0;

    /// Leaves the domain's own factors alone when all four are zero.
    void applyTo(AnalysisModel& model) const;

    /// Writes the first three, with no line end.
    void print(VLM_Stream& stream) const;
};

} // namespace velmora
