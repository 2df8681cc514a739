/*
 * Lists the wall element classes in a constant table for making blank objects of them.
 */
#include "element/wall/MVLEM.h"
#include "element/wall/SFI_MVLEM.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable wallClasses() {
    // Static, so that the rows outlast the call that returns them.
    static constexpr BlankClass classes[] = {
        blank<MVLEM>(),
        blank<SFI_MVLEM>(),
    };
    return classes;
}

} // namespace velmora
