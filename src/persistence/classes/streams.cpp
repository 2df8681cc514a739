#include "core/stream/DummyStream.h"
#include "core/stream/StandardStream.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable streamClasses() {
    static constexpr BlankClass classes[] = {
        blank<StandardStream>(),
        blank<DummyStream>(),
    };
    return classes;
}

} // namespace velmora
