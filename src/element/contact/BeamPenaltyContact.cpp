/*
 * Holds the steps that penalty beam contacts have in common: taking a copy of the contact
 * material, resetting the flags, forwarding friction parameters and transferring the shared state.
 * Derived elements supply a Kind, kept by reference, so it must outlive the element.
 */
#include "element/contact/BeamPenaltyContact.h"

#include "element/RecordFailure.h"
#include "element/contact/ContactParts.h"

namespace velmora {

BeamPenaltyContact::BeamPenaltyContact(int tag, const Kind& kind, std::span<const int> nodeTags,
                                       const NDMaterial& original, double penalty, int cSwitch)
    : FixedNodeElement(tag, kind.classTag, nodeTags), kind(kind),
      material(asContactMaterial(original.getCopy(kind.materialType))), penalty(penalty),
      cSwitch(cSwitch) {
    // Empty when no contact material comes out of the requested copy, in which case no usable
    // element can be built.
    if (!material)
        fatalError(kind.name, "::", kind.name, " - material needs to be ", kind.materialMessage,
                   " for ele: ", tag, "\n", kind.name, "::", kind.name,
                   " - failed allocate material model pointer\n");
    resetFlags();
}

void BeamPenaltyContact::resetFlags() {
    // projectionInside is left to its default of true until the derived element projects the
    // slave.
    flags = {.contactOn = cSwitch == 0, .gapClosed = cSwitch == 0};
    normalForce = 0;
    hasHistory = false;
}

int BeamPenaltyContact::setParameter(Words words, Parameter& parameter) {
    // A default-constructed element has no material until a record brings one, and then answers
    // -1.
    return material ? setFrictionParameter(wordAt(words, 0), parameter, *this, *material) : -1;
}

int BeamPenaltyContact::updateParameter(int parameterID, Information& info) {
    return material->updateParameter(parameterID, info);
}

// The derived element must transfer its own first record before this call, since `key` comes from
// it. The gap and the geometry are passed by reference so that receiving can fill them in place.
int BeamPenaltyContact::transferRest(Transfer& io, const MemberKey& key, double& gap,
                                     std::span<double> geometry) {
    const RecordFailure failure{io, kind.name, getTag()};
    if (io.id(getDbTag(), externalNodes) < 0)
        return failure.id();
    if (const int result = transferContactMaterial(io, material, key, kind.stressSize, failure);
        result < 0)
        return result;
    if (io.vector(getDbTag(), flags.contactOn, flags.gapClosed, flags.projectionInside, hasHistory,
                  normalForce, gap, geometry) < 0)
        return failure.vector();
    return 0;
}

} // namespace velmora
