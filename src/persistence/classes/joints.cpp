#include "element/joint/Joint2D.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable jointClasses() {
    static constexpr BlankClass classes[] = {
        blank<Joint2D>(),
    };
    return classes;
}

} // namespace velmora
