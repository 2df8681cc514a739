#include "element/bearing/ElastomericBearingPlasticity2d.h"
#include "element/bearing/ElastomericBearingPlasticity3d.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable bearingClasses() {
    static constexpr BlankClass classes[] = {
        blank<ElastomericBearingPlasticity3d>(),
        blank<ElastomericBearingPlasticity2d>(),
    };
    return classes;
}

} // namespace velmora
