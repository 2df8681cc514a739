#include "element/wall/MVLEM.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable wallClasses() {
    static constexpr BlankClass classes[] = {
        blank<MVLEM>(),
    };
    return classes;
}

} // namespace velmora
