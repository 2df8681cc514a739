/*
 * Supplies the fallbacks a transformation inherits where it overrides nothing, and keeps the
 * transformations that scripts define under their tags. A derivative that a class does not provide
 * is reported and comes back as a vector from `zeros`, sized by the basic system or the DOFs, so
 * the caller still has a result to add.
 */
#include "element/transformation/CrdTransf.h"

#include "core/numeric/WorkArea.h"
#include "material/Registry.h"

namespace velmora {

namespace {

Registry<CrdTransf>& registry() {
    static Registry<CrdTransf> instance("CrdTransf");
    return instance;
}

void reportUnavailable(const char* operation) {
    report("ERROR CrdTransf::", operation,
           "() - has not been implemented yet for the chosen transformation.\n");
}

} // namespace

const Vector& CrdTransf::zeros(int size) {
    static WorkArea<Vector> vectors;
    return vectors.get(size);
}

int CrdTransf::getLocalAxes(Vector&, Vector&, Vector&) const {
    return -1;
}

const Vector& CrdTransf::getBasicDisplSensitivity(int) const {
    report("WARNING CrdTransf::getBasicDisplSensitivity() - this method  should not be called.\n");
    return zeros(getNumBasic());
}

// The qualified call bypasses virtual dispatch: a class that overrides only
// getBasicDisplSensitivity still gets the warning and zeros here, so it has to override this one
// too.
const Vector& CrdTransf::getBasicDisplTotalSensitivity(int gradIndex) const {
    return CrdTransf::getBasicDisplSensitivity(gradIndex);
}

const Vector& CrdTransf::getBasicTrialDispShapeSensitivity() const {
    reportUnavailable("getBasicTrialDispShapeSensitivity");
    return zeros(getNumBasic());
}

const Vector& CrdTransf::getGlobalResistingForceSensitivity(const Vector&) const {
    reportUnavailable("getGlobalResistingForceSensitivity");
    return zeros(getNumDOF());
}

// Here too the call is qualified, so an override of getGlobalResistingForceSensitivity is not
// reached.
const Vector& CrdTransf::getGlobalResistingForceShapeSensitivity(const Vector& q, const Vector&,
                                                                 int) const {
    return CrdTransf::getGlobalResistingForceSensitivity(q);
}

bool addCrdTransf(std::unique_ptr<CrdTransf>&& transformation) {
    return registry().add(std::move(transformation));
}

CrdTransf* getCrdTransf(int tag) {
    return registry().get(tag);
}

void clearAllCrdTransf() {
    registry().clear();
}

} // namespace velmora
