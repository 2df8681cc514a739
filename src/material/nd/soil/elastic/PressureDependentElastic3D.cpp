/*
 * Computes the stress and stiffness of an isotropic elastic solid whose Young's modulus follows
 * the mean stress of the last commit. A trial update multiplies the total strain by the stiffness
 * at that committed mean stress and records the mean stress that results. The commit puts this
 * value in force and works out stiffness and stress anew, so the modulus changes between steps and
 * not within one.
 */
#include "material/nd/soil/elastic/PressureDependentElastic3D.h"

#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "material/nd/Voigt.h"

namespace velmora {

using namespace voigt;

namespace {

using Constants = PressureDependentElasticParameters;

constexpr NamedParameter<Constants> parameterRows[] = {
    {1, &Constants::E, {"E"}},
    {2, &Constants::v, {"nu", "v"}},
    {3, &Constants::rho, {"rho"}},
};

} // namespace

PressureDependentElastic3D::PressureDependentElastic3D(int tag, const Parameters& parameters)
    : NDLaw(tag, parameters, identity) {
    restart();
}

ParameterTable<PressureDependentElasticParameters> PressureDependentElastic3D::namedParameters() {
    return parameterRows;
}

double PressureDependentElastic3D::scale() const {
    // The modulus follows the confinement, compression being negative.
    const double p = std::max(-committed.meanStress, parameters.p_cutoff);
    // With the default constants a committed mean stress of -25 gives (25 / 100)^0.6, about 0.44,
    // while zero or tension falls back to p = 0.5 and gives about 0.04. With no positive floor,
    // tension would put a negative base under a fractional power, which yields NaN.
    return std::pow(p / parameters.p_ref, parameters.exp);
}

SolidStiffness PressureDependentElastic3D::stiffness(double factor) const {
    const double E = factor * parameters.E, v = parameters.v;
    const double twoG = E / (1 + v);
    const double lambda = v * twoG / (1 - 2 * v);
    SolidStiffness D{};
    // The arguments are the bulk and the shear modulus: E = 100 and v = 0.25 give twoG = 80 and
    // lambda = 40, hence 66.7 and 40. The division in lambda rules out v = 0.5.
    view<6, 6>(D) = isotropicStiffness(lambda + twoG / 3, twoG / 2);
    return D;
}

void PressureDependentElastic3D::completeAtCommittedPressure(State& state) const {
    state.tangent = stiffness(scale());
    view<6>(state.stress) = view<6, 6>(state.tangent) * view<6>(state.strain);
}

int PressureDependentElastic3D::determineState() {
    completeAtCommittedPressure(trial);
    // Kept in the trial alone until the commit; scale() reads the committed value, so iterations
    // within a step meet one stiffness.
    trial.meanStress = trace(view<6>(trial.stress)) / 3;
    return 0;
}

int PressureDependentElastic3D::commitState() {
    committed = trial;
    // The stress and tangent answered from now on are those of the new confinement.
    completeAtCommittedPressure(committed);
    trial = committed;
    return 0;
}

int PressureDependentElastic3D::revertToStart() {
    if (theInitialStateAnalysisFlag)
        return 0;
    committed.strain = {};
    committed.meanStress = 0;
    completeAtCommittedPressure(committed);
    trial = committed;
    return 0;
}

std::unique_ptr<NDMaterial> PressureDependentElastic3D::getCopy() const {
    auto copy = std::make_unique<PressureDependentElastic3D>(getTag(), parameters);
    // Must be set before the tangent and stress are completed, because the copy's scale() reads
    // it.
    copy->committed.meanStress = committed.meanStress;
    copy->completeAtCommittedPressure(copy->committed);
    copy->trial = copy->committed;
    copy->trial.meanStress = trial.meanStress;
    return copy;
}

std::unique_ptr<NDMaterial> PressureDependentElastic3D::getCopy(std::string_view type) const {
    if (type == "ThreeDimensional")
        return getCopy();
    report("PressureDependentElastic3D::getCopy ", type, " not supported\n");
    return nullptr;
}

void PressureDependentElastic3D::Print(VLM_Stream& stream, int) {
    stream << "PressureDependentElastic3D\n"
           << "tag: " << getTag() << "\n"
           << "E: " << parameters.E << "\n"
           << "v: " << parameters.v << "\n"
           << "exp: " << parameters.exp << "\n"
           << "p_ref: " << parameters.p_ref << "\n"
           << "p_cutoff: " << parameters.p_cutoff << "\n";
}

int PressureDependentElastic3D::transfer(Transfer& io) {
    Parameters& p = parameters;
    // The density and the committed strain follow the documented entries.
    const int result = io.vector(getDbTag(), tagField(), p.E, p.v, p.exp, p.p_ref, p.p_cutoff,
                                 committed.meanStress, p.rho, committed.strain);
    if (result < 0)
        return fail(result,
                    io.pick("PressureDependentElastic3D::sendSelf -- could not send Vector\n",
                            "PressureDependentElastic3D::recvSelf -- could not recv Vector\n"));
    // The record carries neither stress nor tangent; both are rebuilt from the received strain and
    // mean stress.
    if (io.receiving()) {
        completeAtCommittedPressure(committed);
        trial = committed;
    }
    return result;
}

} // namespace velmora
