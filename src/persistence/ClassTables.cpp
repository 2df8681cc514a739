#include "persistence/BlankClass.h"

namespace velmora {

// Each is defined in its own file of classes/.
ClassTable domainClasses();
ClassTable loadClasses();
ClassTable streamClasses();
ClassTable systemClasses();
ClassTable uniaxialMaterialClasses();

std::span<const ClassTable> classTables() {
    static const ClassTable tables[] = {
        // One family a line.
        domainClasses(), loadClasses(), streamClasses(), systemClasses(), uniaxialMaterialClasses(),
    };
    return tables;
}

} // namespace velmora
