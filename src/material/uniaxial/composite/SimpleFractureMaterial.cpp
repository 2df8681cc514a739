#include "material/uniaxial/composite/SimpleFractureMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

SimpleFractureMaterial::SimpleFractureMaterial(int tag, const UniaxialMaterial& material,
                                               double maxStrain)
    : ForwardingMaterial(tag, classTag, material), maxStrain(maxStrain) {
    committed.stress = wrapped->getStress();
    committed.tangent = wrapped->getTangent();
    committed.strain = wrapped->getStrain();
    trial = committed;
}

double SimpleFractureMaterial::stressAt(double strain, double temperature, double strainRate) {
    wrapped->setTrialStrain(strain, temperature, strainRate);
    return wrapped->getStress();
}

// The zero lies on the grid strain - k h with h a ten-thousandth of the larger of the strain and
// the fracture strain. With the wrapped stress falling as the strain falls, doubling k until the
// stress is not positive and bisecting between finds the same first point as stepping through
// the grid, in a few dozen trials instead of thousands.
std::optional<double> SimpleFractureMaterial::findZeroStress(double strain, double temperature,
                                                             double strainRate) {
    constexpr long long farthest = 1LL << 40;
    const double step = std::max(std::abs(strain), std::abs(maxStrain)) / 10000;
    if (!(step > 0))
        return std::nullopt;
    const auto at = [&](long long k) { return strain - static_cast<double>(k) * step; };
    long long below = 0; // the last step with positive stress
    long long above = 1;
    while (stressAt(at(above), temperature, strainRate) > 0) {
        below = above;
        if (above >= farthest)
            return std::nullopt;
        above *= 2;
    }
    while (above - below > 1) {
        const long long middle = below + (above - below) / 2;
        if (stressAt(at(middle), temperature, strainRate) > 0)
            below = middle;
        else
            above = middle;
    }
    // The wrapped material is left at the zero, as stepping would leave it.
    stressAt(at(above), temperature, strainRate);
    return at(above);
}

int SimpleFractureMaterial::setTrialStrain(double strain, double temperature, double strainRate) {
    trial = committed;
    trial.strain = strain;
    wrapped->revertToLastCommit();
    const auto noZero = [] {
        return fail(-1, "SimpleFractureMaterial::setTrialStrain() - no strain of zero stress "
                        "found below the fracture\n");
    };

    if (trial.failed && strain >= trial.zeroStrain) {
        trial.stress = trial.tangent = 0;
        return 0;
    }
    if (!trial.failed && strain > maxStrain) {
        trial.failed = true;
        fracture = {temperature, strainRate};
        trial.stress = trial.tangent = 0;
        wrapped->setTrialStrain(maxStrain, 0);
        if (!(wrapped->getStress() > 0)) {
            trial.zeroStrain = strain;
            return 0;
        }
        const auto zero = findZeroStress(strain, temperature, strainRate);
        if (!zero)
            return noZero();
        trial.zeroStrain = *zero;
        return 0;
    }
    if (const int result = wrapped->setTrialStrain(strain, temperature, strainRate); result < 0)
        return result;
    trial.stress = wrapped->getStress();
    trial.tangent = wrapped->getTangent();
    if (!trial.failed)
        return 0;
    if (trial.stress > 0) {
        // The crack opens again: it closes further down.
        trial.stress = trial.tangent = 0;
        const auto zero = findZeroStress(strain, temperature, strainRate);
        if (!zero)
            return noZero();
        trial.zeroStrain = *zero;
    }
    return 0;
}

// The step that fractures may pass the fracture strain by any amount. Finer steps would have
// carried the wrapped material up to the fracture strain and committed it there before breaking,
// so the strain of zero stress is sought again from that state: the crack then closes where the
// strain path puts it, not where the steps fall.
int SimpleFractureMaterial::commitState() {
    if (trial.failed && !committed.failed) {
        wrapped->revertToLastCommit();
        wrapped->setTrialStrain(maxStrain, 0);
        if (const int result = wrapped->commitState(); result < 0)
            return result;
        if (wrapped->getStress() > 0) {
            const auto zero =
                findZeroStress(trial.strain, fracture.temperature, fracture.strainRate);
            if (!zero)
                return fail(-1, "SimpleFractureMaterial::commitState() - no strain of zero stress "
                                "found below the fracture\n");
            trial.zeroStrain = *zero;
        } else {
            trial.zeroStrain = trial.strain;
        }
    }
    committed = trial;
    return wrapped->commitState();
}

int SimpleFractureMaterial::revertToLastCommit() {
    trial = committed;
    return wrapped->revertToLastCommit();
}

int SimpleFractureMaterial::revertToStart() {
    committed.failed = false;
    committed.strain = 0;
    committed.zeroStrain = 0;
    const int result = wrapped->revertToStart();
    committed.tangent = wrapped->getTangent();
    committed.stress = wrapped->getStress();
    trial = committed;
    return result;
}

// A copy wraps a copy of the wrapped material as it is, unfractured.
std::unique_ptr<UniaxialMaterial> SimpleFractureMaterial::getCopy() const {
    return std::make_unique<SimpleFractureMaterial>(getTag(), *wrapped, maxStrain);
}

void SimpleFractureMaterial::Print(VLM_Stream& stream, int) {
    stream << "SimpleFractureMaterial tag: " << getTag() << "\n";
    stream << "\tMaterial: " << wrapped->getTag() << "\n";
    stream << "\tMax strain: " << maxStrain << "\n";
}

int SimpleFractureMaterial::transfer(Transfer& io) {
    State& c = committed;
    const int result =
        transferWith(io, maxStrain, c.failed, c.stress, c.strain, c.tangent, c.zeroStrain);
    if (io.receiving())
        trial = committed;
    return result;
}

} // namespace velmora
