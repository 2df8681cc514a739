#include "element/experimental/GenericCopy.h"
#include "persistence/BlankClass.h"

namespace velmora {

// The elements that exchange with an outside program are not made blank: a restored one would
// wait for, or call, a program that is not there.
ClassTable experimentalClasses() {
    static constexpr BlankClass classes[] = {
        blank<GenericCopy>(),
    };
    return classes;
}

} // namespace velmora
