/*
 * Lists the pile element classes in a constant table, from which blank objects of them can be
 * made.
 */
#include "element/pile/PY_Macro2D.h"
#include "element/pile/PileToe3D.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable pileClasses() {
    // Static, so that the rows outlast the call that returns them.
    static constexpr BlankClass classes[] = {
        blank<PY_Macro2D>(),
        blank<PileToe3D>(),
    };
    return classes;
}

} // namespace velmora
