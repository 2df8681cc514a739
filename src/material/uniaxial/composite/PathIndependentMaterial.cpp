/*
 * Passes sensitivity requests straight to the wrapped material and handles copying, printing and
 * transfer for a wrapper that has no state of its own beyond its tag.
 */
#include "material/uniaxial/composite/PathIndependentMaterial.h"

#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"

namespace velmora {

double PathIndependentMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    return wrapped->getStressSensitivity(gradIndex, conditional);
}

double PathIndependentMaterial::getStrainSensitivity(int gradIndex) {
    return wrapped->getStrainSensitivity(gradIndex);
}

double PathIndependentMaterial::getInitialTangentSensitivity(int gradIndex) {
    return wrapped->getInitialTangentSensitivity(gradIndex);
}

double PathIndependentMaterial::getDampTangentSensitivity(int gradIndex) {
    return wrapped->getDampTangentSensitivity(gradIndex);
}

double PathIndependentMaterial::getRhoSensitivity(int gradIndex) {
    return wrapped->getRhoSensitivity(gradIndex);
}

// The base's copy constructor copies the wrapped material too, so the two wrappers share no state.
std::unique_ptr<UniaxialMaterial> PathIndependentMaterial::getCopy() const {
    return std::make_unique<PathIndependentMaterial>(*this);
}

void PathIndependentMaterial::Print(VLM_Stream& stream, int) {
    stream << "PathIndependentMaterial tag: " << getTag() << "\n";
    stream << "\tmaterial: " << wrapped->getTag() << "\n";
}

// Writes its own records in place of `transferWith`: the key comes before the tag in the ID, and
// there is no vector of fields. Sending and receiving run the same lines, which keeps the order
// equal on both sides.
int PathIndependentMaterial::transfer(Transfer& io) {
    const char* where = io.pick("PathIndependentMaterial::sendSelf -- could not send ",
                                "PathIndependentMaterial::recvSelf -- could not receive ");
    MemberKey key = io.keyOf(wrapped);
    if (const int result = io.id(getDbTag(), key, tagField()); result < 0)
        return fail(result, where, "ID\n");
    // A default-constructed wrapper has no material yet, so this must succeed before `wrapped` is
    // used below.
    if (!io.recreate(wrapped, key))
        return fail(-1, wrapped ? "" : " ",
                    "PathIndependentMaterial::recvSelf -- could not get a UniaxialMaterial\n");
    const int result = wrapped->transfer(io);
    return result < 0 ? fail(result, where, "UniaxialMaterial\n") : 0;
}

} // namespace velmora
