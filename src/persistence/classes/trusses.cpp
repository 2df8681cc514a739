/*
 * Lists the truss element classes in a constant table for making blank objects of them.
 */
#include "element/truss/CorotTruss.h"
#include "element/truss/CorotTruss2.h"
#include "element/truss/CorotTrussSection.h"
#include "element/truss/N4BiaxialTruss.h"
#include "element/truss/Truss2.h"
#include "element/truss/TrussSection.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable trussClasses() {
    // Static, so the rows outlive the call. Truss has a row though no include bears its name.
    static constexpr BlankClass classes[] = {
        blank<Truss>(),  blank<TrussSection>(),   blank<CorotTruss>(),  blank<CorotTrussSection>(),
        blank<Truss2>(), blank<N4BiaxialTruss>(), blank<CorotTruss2>(),
    };
    return classes;
}

} // namespace velmora
