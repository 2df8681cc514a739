/*
 * Steps by Newmark's relations in the displacement form, with the trial acceleration set to zero
 * before the iterations, and gives its own damping factors to the model whenever the domain
 * changes.
 */
#include "analysis/integrator/implicit/Newmark1.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

Newmark1::Newmark1(double gamma, double beta, const SchemeDamping& damping)
    : ImplicitScheme({"Newmark1", classTag}, AlphaParameters{.beta = beta, .gamma = gamma}),
      damping(damping) {
    atCommit = AtCommit::Nothing;
    reports.update.wrongSizeText = "Vectors of incompatable size ";
    reports.printIndent = "\t ";
    reports.printAfterTime = "";
}

int Newmark1::domainChanged() {
    // Without a linked model there is nothing to apply the damping to.
    if (isLinked())
        damping.applyTo(*theAnalysisModel);
    return ImplicitScheme::domainChanged();
}

int Newmark1::checkParameters() const {
    // The displacement form divides by beta, and a zero gamma would cut the velocity off from the
    // displacement increments.
    if (parameters.beta != 0.0 && parameters.gamma != 0.0)
        return 0;
    parameterError() << "gamma = " << parameters.gamma << " beta= " << parameters.beta << "\n";
    return -1;
}

int Newmark1::predict() {
    setDisplacementCoefficients();
    extrapolate();
    // Comes after extrapolate, so that any acceleration it left in the trial state is dropped
    // before the model receives the response.
    trial.Udotdot.Zero();
    domainResponse().handTo(*theAnalysisModel);
    return enterStep(1.0);
}

int Newmark1::transfer(Transfer& io) {
    // Holds a place in the record between beta and the damping factors; a received value is not
    // used.
    double reserved = 1.0;
    const int status =
        transferFields(io, parameters.gamma, parameters.beta, reserved, damping.alphaM,
                       damping.betaK, damping.betaKi, damping.betaKc);
    if (status < 0 && io.receiving())
        parameters = {};
    return status;
}

void Newmark1::printDetails(VLM_Stream& stream) const {
    parameters.printGammaAndBeta(stream);
    stream << " c1: " << c1 << " c2: " << c2 << " c3: " << c3 << "\n";
    damping.print(stream);
    stream << "\n";
}

} // namespace velmora
