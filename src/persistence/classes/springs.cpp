/*
 * Lists the spring and link element classes in a constant table for making blank objects of them.
 */
#include "element/spring/CoupledZeroLength.h"
#include "element/spring/TwoNodeLink.h"
#include "element/spring/ZeroLength.h"
#include "element/spring/ZeroLengthND.h"
#include "element/spring/ZeroLengthRocking.h"
#include "element/spring/ZeroLengthSection.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable springClasses() {
    // Static, so the rows live on after the return; the rows run across the lines, three to a
    // line.
    static constexpr BlankClass classes[] = {
        blank<TwoNodeLink>(),  blank<ZeroLength>(),        blank<ZeroLengthSection>(),
        blank<ZeroLengthND>(), blank<ZeroLengthRocking>(), blank<CoupledZeroLength>(),
    };
    return classes;
}

} // namespace velmora
