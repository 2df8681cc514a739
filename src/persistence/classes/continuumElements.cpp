#include "element/continuum/Brick.h"
#include "element/continuum/FourNodeQuad.h"
#include "element/continuum/plane/FourNodeQuad3d.h"
#include "element/continuum/plane/Tri31.h"
#include "element/shell/ShellMITC4.h"
#include "element/ssp/SSPquad.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable continuumElementClasses() {
    static constexpr BlankClass classes[] = {
        blank<FourNodeQuad>(), blank<FourNodeQuad3d>(), blank<Tri31>(),
        blank<Brick>(),        blank<SSPquad>(),        blank<ShellMITC4>(),
    };
    return classes;
}

} // namespace velmora
