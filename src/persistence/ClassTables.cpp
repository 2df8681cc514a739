#include "persistence/BlankClass.h"

namespace velmora {

// Each is defined in its own file of classes/.
ClassTable analysisClasses();
ClassTable beamIntegrationClasses();
ClassTable continuumElementClasses();
ClassTable domainClasses();
ClassTable frameClasses();
ClassTable loadClasses();
ClassTable integratorClasses();
ClassTable ndMaterialClasses();
ClassTable recorderClasses();
ClassTable springClasses();
ClassTable sectionClasses();
ClassTable contactClasses();
ClassTable pileClasses();
ClassTable streamClasses();
ClassTable systemClasses();
ClassTable transformationClasses();
ClassTable trussClasses();
ClassTable uniaxialMaterialClasses();

std::span<const ClassTable> classTables() {
    // clang-format off
    static const ClassTable tables[] = {
        // One family a line.
        analysisClasses(),
        beamIntegrationClasses(),
        continuumElementClasses(),
        domainClasses(),
        frameClasses(),
        loadClasses(),
        integratorClasses(),
        ndMaterialClasses(),
        recorderClasses(),
        springClasses(),
        sectionClasses(),
        contactClasses(),
        pileClasses(),
        streamClasses(),
        systemClasses(),
        transformationClasses(),
        trussClasses(),
        uniaxialMaterialClasses(),
    };
    // clang-format on
    return tables;
}

} // namespace velmora
