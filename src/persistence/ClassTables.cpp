/*
 * Gathers the tables of blank-object makers, one for each family, into a single list. The broker's
 * constructor walks that list once to fill its map, so a class can be recreated by tag only if its
 * table is listed here.
 */
#include "core/Table.h"
#include "persistence/BlankClass.h"

namespace velmora {

// The list is a local static, so the returned span stays valid after the call. When two rows share
// family and class tag, the broker keeps the one from the earlier table.
std::span<const ClassTable> classTables() {
    // clang-format off
    static const ClassTable tables[] = {
        // One family a line.
        VELMORA_TABLE(BlankClass, analysisClasses),
        VELMORA_TABLE(BlankClass, beamIntegrationClasses),
        VELMORA_TABLE(BlankClass, bearingClasses),
        VELMORA_TABLE(BlankClass, contactClasses),
        VELMORA_TABLE(BlankClass, continuumElementClasses),
        VELMORA_TABLE(BlankClass, domainClasses),
        VELMORA_TABLE(BlankClass, experimentalClasses),
        VELMORA_TABLE(BlankClass, frameClasses),
        VELMORA_TABLE(BlankClass, integratorClasses),
        VELMORA_TABLE(BlankClass, jointClasses),
        VELMORA_TABLE(BlankClass, loadClasses),
        VELMORA_TABLE(BlankClass, ndMaterialClasses),
        VELMORA_TABLE(BlankClass, pileClasses),
        VELMORA_TABLE(BlankClass, recorderClasses),
        VELMORA_TABLE(BlankClass, sectionClasses),
        VELMORA_TABLE(BlankClass, springClasses),
        VELMORA_TABLE(BlankClass, streamClasses),
        VELMORA_TABLE(BlankClass, systemClasses),
        VELMORA_TABLE(BlankClass, transformationClasses),
        VELMORA_TABLE(BlankClass, trussClasses),
        VELMORA_TABLE(BlankClass, wallClasses),
        VELMORA_TABLE(BlankClass, uniaxialMaterialClasses),
    };
    // clang-format on
    return tables;
}

} // namespace velmora
