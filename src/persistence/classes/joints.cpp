/*
 * Lists the two joint elements that have a `BlankClass` entry, in a static table fixed at compile
 * time.
 */
#include "element/joint/ElasticTubularJoint.h"
#include "element/joint/Joint2D.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable jointClasses() {
    static constexpr BlankClass classes[] = {
        blank<Joint2D>(),
        blank<ElasticTubularJoint>(),
    };
    return classes;
}

} // namespace velmora
