/*
 * Lists the solid elements that have a `BlankClass` entry. Besides the plane and brick elements
 * these are the UP, SSP and sensitivity variants, the fiber overlays and the shells, so a shell is
 * to be looked for here and not in a table of its own.
 */
#include "element/continuum/BbarBrick.h"
#include "element/continuum/Brick.h"
#include "element/continuum/FourNodeQuad.h"
#include "element/continuum/Twenty_Node_Brick.h"
#include "element/continuum/overlay/FiberOverlay.h"
#include "element/continuum/plane/ConstantPressureVolumeQuad.h"
#include "element/continuum/plane/EnhancedQuad.h"
#include "element/continuum/plane/FourNodeQuad3d.h"
#include "element/continuum/plane/NineNodeMixedQuad.h"
#include "element/continuum/plane/Tri31.h"
#include "element/continuum/sensitivity/BbarBrickWithSensitivity.h"
#include "element/continuum/sensitivity/FourNodeQuadWithSensitivity.h"
#include "element/continuum/up/BrickUP.h"
#include "element/continuum/up/FourNodeQuadUP.h"
#include "element/continuum/up/NineFourNodeQuadUP.h"
#include "element/continuum/up/TwentyEightNodeBrickUP.h"
#include "element/shell/ShellDKGQ.h"
#include "element/shell/ShellMITC4.h"
#include "element/shell/ShellMITC9.h"
#include "element/shell/ShellNLDKGQ.h"
#include "element/ssp/SSPbrick.h"
#include "element/ssp/SSPbrickUP.h"
#include "element/ssp/SSPquad.h"
#include "element/ssp/SSPquadUP.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable continuumElementClasses() {
    // The array takes its length from the list, and every entry is a constant expression, so a
    // type that `blank` cannot handle at compile time stops the build here instead of failing in a
    // run. Some headers supply more than one of the types, so the includes and the entries do not
    // match one to one.
    static constexpr BlankClass classes[] = {
        blank<FourNodeQuad>(),
        blank<FourNodeQuad3d>(),
        blank<Tri31>(),
        blank<FourNodeQuadUP>(),
        blank<BBarFourNodeQuadUP>(),
        blank<BrickUP>(),
        blank<NineFourNodeQuadUP>(),
        blank<TwentyEightNodeBrickUP>(),
        blank<BBarBrickUP>(),
        blank<Brick>(),
        blank<Twenty_Node_Brick>(),
        blank<BbarBrick>(),
        blank<FourNodeQuadWithSensitivity>(),
        blank<BbarBrickWithSensitivity>(),
        blank<EnhancedQuad>(),
        blank<ConstantPressureVolumeQuad>(),
        blank<NineNodeMixedQuad>(),
        blank<SSPquad>(),
        blank<SSPquadUP>(),
        blank<SSPbrick>(),
        blank<SSPbrickUP>(),
        blank<Quad4FiberOverlay>(),
        blank<Brick8FiberOverlay>(),
        blank<ShellMITC4>(),
        blank<ShellMITC9>(),
        blank<ShellDKGQ>(),
        blank<ShellNLDKGQ>(),
    };
    // Returns the same static entries on each call.
    return classes;
}

} // namespace velmora
