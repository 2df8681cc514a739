#include "persistence/BlankClass.h"

namespace velmora {

// Each is defined in its own file of classes/.
ClassTable streamClasses();

std::span<const ClassTable> classTables() {
    static const ClassTable tables[] = {
        // One family a line.
        streamClasses(),
    };
    return tables;
}

} // namespace velmora
