/*
 * Replaces the base model's elastic moduli by a small-strain modulus divided by a reduction T, and
 * keeps the record of the last reversal on which T depends. beforeStep rebuilds the trial memory
 * from the committed one and, where the strain has turned, moves the reversal to the committed
 * state. commitState measures how the strain distance changed, lets the base class commit, then
 * evaluates the moduli at the committed stress for the next step. The trial and committed memories
 * must stay paired with the trial and committed states.
 */
#include "material/nd/soil/manzari/ManzariDafaliasRO.h"

#include "domain/CurrentState.h"
#include "material/nd/soil/manzari/SandModel.h"

#include <algorithm>

namespace velmora {

using namespace sand;

namespace {

/// A stress or strain of the element's convention in the model's.
Vector6 internal(const SolidComponents& values) {
    // Compression is negative in the element and positive in the model.
    return -view<6>(values);
}

} // namespace

ManzariDafaliasRO::ManzariDafaliasRO(int tag, const Parameters& parameters,
                                     const Identity& identity)
    : ManzariDafalias(tag, parameters, identity), B(parameters.B), a1(parameters.a1),
      gamma1(parameters.gamma1), kappa(parameters.kappa) {
    // Needs B, a1, gamma1 and kappa already set, since the initial moduli are computed from them.
    initializeVariant();
}

ManzariDafaliasRO::Parameters ManzariDafaliasRO::allParameters() const {
    Parameters all;
    static_cast<ManzariDafaliasParameters&>(all) = constants();
    all.B = B;
    all.a1 = a1;
    all.gamma1 = gamma1;
    all.kappa = kappa;
    return all;
}

// Callers pass a floored, positive p. At p = P_atm and e = 1 the result is B * P_atm; four times
// the pressure doubles it.
double ManzariDafaliasRO::Gmax(double p, double e) const {
    const double Patm = constants().P_atm;
    return B * Patm * std::sqrt(p / Patm) / (0.3 + 0.7 * e * e);
}

double ManzariDafaliasRO::referenceRatio(double p, double e) const {
    // The pressure is floored as in the moduli, so that a slack soil keeps finite ones.
    p = std::max(p, constants().P_atm / 1000);
    return a1 * gamma1 * Gmax(p, e) / p;
}

void ManzariDafaliasRO::updateModuli(State& state, const SolidComponents& stress,
                                     Memory& memory) const {
    const double minPressure = constants().P_atm / 1000;
    const Vector6 sigma = internal(stress);
    const Vector6 atReversal = view<6>(memory.stressAtReversal);
    const double p = std::max(traceOf(sigma) / 3, minPressure);
    const double pr = std::max(traceOf(atReversal) / 3, minPressure);
    double T = 1;
    if (stage() == 0) {
        // Keeps T at 1 and marks the loading as first again, so a later stage starts without the
        // halving.
        memory.firstLoading = true;
    } else {
        const Vector6 difference = deviatorOf(sigma) / p - deviatorOf(atReversal) / pr;
        memory.stressRatioDistance = std::sqrt(0.5 * contracted(difference, difference));
        double x = memory.stressRatioDistance / memory.referenceStressRatio;
        if (!memory.firstLoading)
            x /= 2;
        // At most the largest reduction, then at least none; the bounds are not ordered when the
        // reduction is negative, as a negative kappa makes it.
        const double largest = 1 + (1 / a1 - 1) * kappa;
        // With a1 = 0.8 and kappa = 2, x = 0.5 gives T = 1 + 0.25 * 2 * 0.5 = 1.25, and from x = 1
        // on T stays at 1.5.
        T = std::max(1.0, std::min(1 + (1 / a1 - 1) * kappa * std::pow(x, kappa - 1), largest));
    }
    state.shearModulus = Gmax(p, state.voidRatio) / T;
    const double nu = constants().nu;
    state.bulkModulus = 2 * (1 + nu) / (3 * (1 - 2 * nu)) * state.shearModulus;
}

double ManzariDafaliasRO::strainDistance(const SolidComponents& strain,
                                         const Memory& memory) const {
    const Vector6 d = deviatorOf(internal(strain)) - view<6>(memory.strainAtReversal);
    // Shear strains are engineering ones, so half their square equals the two tensor components
    // squared.
    const double covariant = d.head<3>().squaredNorm() + 0.5 * d.tail<3>().squaredNorm();
    return std::sqrt(0.5 * covariant);
}

void ManzariDafaliasRO::initializeVariant() {
    const double minPressure = constants().P_atm / 1000;
    State& c = committed;
    Memory& m = committedMemory;
    m = Memory{};
    // The same point as the stress below, with the sign turned, so the stress-ratio distance
    // starts at zero.
    view<6>(m.stressAtReversal) = minPressure * voigt::unit();
    view<6>(c.stress) = -minPressure * voigt::unit();
    m.referenceStressRatio = a1 * gamma1 * Gmax(minPressure, c.voidRatio) / minPressure;
    updateModuli(c, c.stress, m);
    view<6, 6>(c.elasticTangent) = voigt::isotropicStiffness(c.bulkModulus, c.shearModulus);
    c.elastoplasticTangent = c.algorithmicTangent = c.elasticTangent;
    chooseTangent(c);
    trial = committed;
    trialMemory = committedMemory;
}

void ManzariDafaliasRO::beforeStep() {
    Memory& m = trialMemory;
    // Discards a reversal found by an earlier trial of the same step.
    m = committedMemory;
    double b = strainDistance(trial.strain, m), d = strainDistance(committed.strain, m);
    if (m.firstLoading && std::abs(b - d) < 1e-10) {
        m.referenceStressRatio =
            referenceRatio(voigt::trace(internal(committed.stress)) / 3, trial.voidRatio);
        b = d = 0;
    }
    // A last change of 2e-4 followed by -1e-4 gives -2e-8, a reversal; changes of 1e-8 fall under
    // the threshold as noise.
    if ((b - d) * m.strainDistanceChange < -1e-14) {
        // The strain has turned: a reversal at the committed state, with the full Gmax.
        view<6>(m.stressAtReversal) = internal(committed.stress);
        view<6>(m.strainAtReversal) = deviatorOf(internal(committed.strain));
        m.referenceStressRatio =
            referenceRatio(traceOf(Vector6(view<6>(m.stressAtReversal))) / 3, trial.voidRatio);
        m.firstLoading = false;
        updateModuli(trial, committed.stress, m);
    }
}

int ManzariDafaliasRO::commitState() {
    // Taken before the base class commits, while the committed strain is still that of the step's
    // start.
    trialMemory.strainDistanceChange =
        strainDistance(trial.strain, trialMemory) - strainDistance(committed.strain, trialMemory);
    const int result = ManzariDafalias::commitState();
    updateModuli(committed, committed.stress, trialMemory);
    trial = committed;
    committedMemory = trialMemory;
    return result;
}

int ManzariDafaliasRO::revertToLastCommit() {
    trialMemory = committedMemory;
    return ManzariDafalias::revertToLastCommit();
}

int ManzariDafaliasRO::revertToStart() {
    if (theInitialStateAnalysisFlag)
        return 0;
    ManzariDafalias::revertToStart();
    // Follows the base reset, because it overwrites the stress, moduli and tangents.
    initializeVariant();
    return 0;
}

std::unique_ptr<NDMaterial> ManzariDafaliasRO::getCopy(std::string_view type) const {
    if (forms::planeStrain.isNamed(type))
        return std::make_unique<ManzariDafaliasPlaneStrainRO>(getTag(), allParameters());
    if (forms::threeDimensional.isNamed(type))
        return std::make_unique<ManzariDafalias3DRO>(getTag(), allParameters());
    report("ManzariDafaliasRO::getCopy failed to get copy: ", type, "\n");
    return nullptr;
}

int ManzariDafaliasRO::transfer(Transfer& io) {
    const int result = transferWith(io, B, a1, gamma1, kappa, committedMemory);
    // Only the committed memory travels, so the receiver levels its trial memory with it.
    if (result >= 0 && io.receiving())
        trialMemory = committedMemory;
    return result;
}

} // namespace velmora
