/*
 * Gives the same strain to all components and answers for the group with factor-weighted sums of
 * what they report. Its own strain and rate are kept as a trial and a committed state, which the
 * commit and revert methods copy one way or the other before passing the operation on. Errors do
 * not stop these loops: each component is still driven, so that none is left behind the others.
 */
#include "material/uniaxial/composite/ParallelMaterial.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"

namespace velmora {

ParallelMaterial::ParallelMaterial(int tag, Prototypes materials, const Vector& factors)
    : CombinedMaterial(tag, classTag, materials), factors(factors) {}

// With several failures the code of the last failing component is returned; an earlier one is
// overwritten.
int ParallelMaterial::setTrialStrain(double strain, double strainRate) {
    trial = {strain, strainRate};
    int result = 0;
    for (const auto& component : components)
        if (const int code = component->setTrialStrain(strain, strainRate); code != 0)
            result = code;
    return result;
}

// The getter is passed as a member pointer, so one loop serves stress and all tangents. With
// factors 2 and 0.5 and stresses 10 and 40 the total is 2 * 10 + 0.5 * 40 = 40.
double ParallelMaterial::sum(double (UniaxialMaterial::*quantity)() const) const {
    double total = 0;
    for (int i = 0; i < numComponents(); ++i)
        total += factor(i) * (*components[i].*quantity)();
    return total;
}

// Runs a state operation on every component, reports and prints each that returns a nonzero code,
// and returns the last such code. `name` is used for the message alone.
int ParallelMaterial::applyToAll(int (UniaxialMaterial::*operation)(), const char* name) {
    int result = 0;
    for (const auto& component : components) {
        if (const int code = (*component.*operation)(); code != 0) {
            report("WARNING ParallelMaterial::", name, "() MaterialModel failed to ", name, "():");
            component->Print(theErrorStream, 0);
            result = code;
        }
    }
    return result;
}

double ParallelMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    double total = 0;
    for (int i = 0; i < numComponents(); ++i)
        total += factor(i) * components[i]->getStressSensitivity(gradIndex, conditional);
    return total;
}

double ParallelMaterial::getInitialTangentSensitivity(int gradIndex) {
    double total = 0;
    for (int i = 0; i < numComponents(); ++i)
        total += factor(i) * components[i]->getInitialTangentSensitivity(gradIndex);
    return total;
}

// The strain is shared, so its gradient goes to each component unchanged and without the factor,
// which weighs stresses only. Only negative codes count as failure here, and they are all returned
// as -1.
int ParallelMaterial::commitSensitivity(double strainGradient, int gradIndex, int numGradients) {
    int result = 0;
    for (const auto& component : components)
        if (component->commitSensitivity(strainGradient, gradIndex, numGradients) < 0)
            result = -1;
    return result;
}

int ParallelMaterial::commitState() {
    committed = trial;
    return applyToAll(&UniaxialMaterial::commitState, "commitState");
}

int ParallelMaterial::revertToLastCommit() {
    trial = committed;
    return applyToAll(&UniaxialMaterial::revertToLastCommit, "revertToLastCommit");
}

// Sets both states to zero strain and rate, so that a later revert to the last commit also finds
// the start.
int ParallelMaterial::revertToStart() {
    committed = {};
    trial = committed;
    return applyToAll(&UniaxialMaterial::revertToStart, "revertToStart");
}

std::unique_ptr<UniaxialMaterial> ParallelMaterial::getCopy() const {
    return std::make_unique<ParallelMaterial>(*this);
}

void ParallelMaterial::Print(VLM_Stream& stream, int flag) {
    stream << "Parallel tag: " << getTag() << "\n";
    for (const auto& component : components) {
        stream << " ";
        component->Print(stream, flag);
    }
}

int ParallelMaterial::transfer(Transfer& io) {
    const char* where = io.pick("ParallelMaterial::sendSelf() - failed to send ",
                                "ParallelMaterial::recvSelf() - failed to receive ");
    // The count and the presence of factors travel first, because the receiver needs them to size
    // the factors and the component keys that follow.
    int count = numComponents();
    bool hasFactors = factors.Size() > 0;
    if (const int result = io.id(getDbTag(), tagField(), count, hasFactors); result < 0)
        return fail(result, where, "data\n");
    // Without factors the vector has size zero, which `factor` reads as all ones.
    if (!io.resize(hasFactors ? count : 0, factors) || io.vector(getDbTag(), factors) < 0)
        return fail(-1, where, "factors\n");
    std::vector<MemberKey> keys;
    if (const int result = transferKeys(io, count, keys); result < 0)
        return fail(result, where, "classTags\n");
    // Each component must exist with the right type before it can read its own record, so making
    // it and transferring it alternate. The first failure ends the transfer.
    for (int i = 0; i < count; ++i) {
        if (!io.recreate(components[i], keys[i]))
            return fail(-1,
                        "FATAL ParallelMaterial::recvSelf()  could not get a UniaxialMaterial \n");
        if (const int result = components[i]->transfer(io); result < 0)
            return result;
    }
    return 0;
}

} // namespace velmora
