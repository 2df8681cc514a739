/*
 * Holds the accumulated plastic deformation of a hardening law as a committed and a trial state,
 * and derives the plastic stiffness from the trial one. A trial is set outright or as an
 * increment, then committed or reverted. The multilinear law interpolates in a table and the
 * exponential law follows a saturating curve; in both, usesOwnStiffness() chooses between that
 * value times the residual and the initial stiffness times the trial factor.
 */
#include "material/yieldsurface/PlasticHardeningMaterial.h"

#include "core/Error.h"

#include <algorithm>
#include <cmath>

namespace velmora {

int PlasticHardeningMaterial::setTrialValue(double xVal, double factor) {
    trial.sFactor = factor;
    trial.value = std::max(xVal, 0.0);
    return 0;
}

int PlasticHardeningMaterial::setTrialIncrValue(double dxVal) {
    trial.sFactor = 1.0;
    // Counts from the committed value, so repeated trials replace each other: from 0.03, steps of
    // 0.02 and then 0.01 give 0.04. A step of -0.05 stops at 0.
    trial.value = std::max(committed.value + dxVal, 0.0);
    return 0;
}

int PlasticHardeningMaterial::commitState() {
    // Reset before the copy, so a later revert brings back a factor of 1 as well.
    trial.sFactor = 1.0;
    committed = trial;
    return 0;
}

int PlasticHardeningMaterial::revertToLastCommit() {
    trial = committed;
    return 0;
}

int PlasticHardeningMaterial::revertToStart() {
    committed = trial = State{};
    // The residual lies outside State, so only this method resets it; revertToLastCommit leaves it
    // as it is.
    residual = 1.0;
    return 0;
}

void PlasticHardeningMaterial::Print(VLM_Stream& stream, int) {
    stream << "+Plastic Material: " << getTag() << "\n"
           << "|  sFactor =  " << trial.sFactor << "\n"
           << "|  val_hist = " << committed.value << ", val_trial = " << trial.value << "\n";
}

MultiLinearKp::MultiLinearKp(int tag, const Vector& sumPlasDefo, const Vector& Kp)
    : PlasticHardeningMaterial(tag) {
    // Bad input is reported but does not stop construction.
    if (sumPlasDefo.Size() != Kp.Size())
        report("ERROR MultiLinear() - incompatible vector sizes\n");
    // Only the points that both vectors have.
    numPoints = std::min(sumPlasDefo.Size(), Kp.Size());
    // The parameters hide the members of the same name, so this-> is what reaches the stored
    // tables.
    this->sumPlasDefo = Vector(numPoints + 1);
    this->Kp = Vector(numPoints + 1);
    for (int i = 0; i < numPoints; ++i) {
        this->sumPlasDefo(i) = sumPlasDefo(i);
        this->Kp(i) = Kp(i);
        if (sumPlasDefo(i) < 0)
            report("ERROR MultiLinear() -  sumPlasDefo < 0\n");
    }
    if (numPoints > 0) {
        if (sumPlasDefo(0) != 0)
            report("WARNING MultiLinear() -  sumPlasDefo(0) != 0\n");
        // The extra point repeats the last stiffness far out, which keeps the access to entry i +
        // 1 valid for the last real point. Points 0, 0.01, 0.05 with stiffnesses 100, 50, 10 gain
        // the point 50 with stiffness 10.
        this->Kp(numPoints) = Kp(numPoints - 1);
        this->sumPlasDefo(numPoints) = 1000 * sumPlasDefo(numPoints - 1);
    }
}

double MultiLinearKp::getTrialPlasticStiffness() const {
    if (numPoints == 0)
        return 0;
    const double x = trial.value;
    const int n = numPoints;
    if (x > sumPlasDefo(n - 1))
        return usesOwnStiffness() ? Kp(n - 1) * residual : trial.sFactor * Kp(0);
    double K = 0;
    for (int i = 0; i < n; ++i) {
        const double x1 = sumPlasDefo(i), x2 = sumPlasDefo(i + 1);
        if (x < x1 || x >= x2)
            continue;
        if (x == x1)
            return Kp(i);
        if (x2 == x1) {
            report("WARNING - MultiLinear::getTangent() x2 -x1 = 0 \n");
            return 0;
        }
        // In that table x = 0.03 lies halfway between 0.01 and 0.05, so K is 50 - 40 * 0.5 = 30.
        K = Kp(i) + (Kp(i + 1) - Kp(i)) * (x - x1) / (x2 - x1);
        break;
    }
    return usesOwnStiffness() ? K * residual : trial.sFactor * Kp(0);
}

// Leaves out the extra point, since the constructor appends it again; passing the stored vectors
// whole would lengthen the table with every copy. The accumulated deformation and the residual are
// not carried over.
std::unique_ptr<PlasticHardeningMaterial> MultiLinearKp::getCopy() const {
    Vector points(numPoints), stiffnesses(numPoints);
    for (int i = 0; i < numPoints; ++i) {
        points(i) = sumPlasDefo(i);
        stiffnesses(i) = Kp(i);
    }
    return std::make_unique<MultiLinearKp>(getTag(), points, stiffnesses);
}

void MultiLinearKp::Print(VLM_Stream& stream, int flag) {
    PlasticHardeningMaterial::Print(stream, flag);
    stream << "+-MultiLinear"
           << "\n"
           << "    Kp = " << getTrialPlasticStiffness()
           << "    SumPlasDefo Vector = " << sumPlasDefo << "    Kp Vector          = " << Kp
           << "\n";
}

ExponReducing::ExponReducing(int tag, double kp0, double alpha, double minFactor)
    : PlasticHardeningMaterial(tag), kp0(kp0), alpha(alpha), res_fact(minFactor) {}

double ExponReducing::getTrialPlasticStiffness() const {
    const double x = trial.value;
    // Rises from 0 towards kp0 as deformation accumulates: with kp0 = 1000, alpha = 10 and x = 0.1
    // it is about 632 before the residual.
    double K =
        usesOwnStiffness() ? (1 - std::exp(-alpha * x)) * kp0 * residual : trial.sFactor * kp0;
    // The floor holds for both branches. At x = 0 the curve gives 0, so a res_fact of 0.05 yields
    // 50 for a kp0 of 1000.
    K = std::max(K, kp0 * res_fact);
    if (K < 0)
        report("Ri = ", x, ", Factor = ", K / kp0, ", res_fact = ", res_fact, "\n", "\a");
    return K;
}

std::unique_ptr<PlasticHardeningMaterial> ExponReducing::getCopy() const {
    return std::make_unique<ExponReducing>(getTag(), kp0, alpha, res_fact);
}

void ExponReducing::Print(VLM_Stream& stream, int) {
    stream << "ExponReducing, tag: " << getTag() << "\n"
           << "Kp0 = " << kp0 << "\n"
           << "Alpha = " << alpha << "\n";
}

// Built on the first call and kept until the program ends, so callers may hold the reference; they
// all share one object.
const NullPlasticMaterial& sharedNullPlasticMaterial() {
    static const NullPlasticMaterial shared(-1);
    return shared;
}

} // namespace velmora
