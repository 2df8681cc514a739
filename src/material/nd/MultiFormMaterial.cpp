/*
 * Adds a strain increment to the current strain, and ends the command when a generic object is
 * asked for what needs a form.
 */
#include "material/nd/MultiFormMaterial.h"

#include "core/Error.h"

namespace velmora {

int MultiFormMaterial::setTrialStrainIncr(const Vector& increment) {
    const int order = formFor("setTrialStrainIncr").order();
    if (increment.Size() < order)
        return -1;
    // Local storage, since getStrain may hand out a shared work object.
    SolidComponents values;
    Vector strain(values.data(), order);
    strain = getStrain();
    for (int i = 0; i < order; ++i)
        strain(i) += increment(i);
    return setTrialStrain(strain);
}

void MultiFormMaterial::refuse(const char* operation) const {
    fatalError(getClassType(), "::", operation, " -- subclass responsibility\n");
}

} // namespace velmora
