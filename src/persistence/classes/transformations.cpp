/*
 * Lists the coordinate transformation classes in a constant table for making blank objects of
 * them.
 */
#include "element/transformation/CorotCrdTransf2d.h"
#include "element/transformation/CorotCrdTransf3d.h"
#include "element/transformation/CorotCrdTransfWarping2d.h"
#include "element/transformation/LinearCrdTransf.h"
#include "element/transformation/PDeltaCrdTransf.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable transformationClasses() {
    // Static, so the rows outlive the call. The 2d, 3d, warping and Int forms are separate types
    // with a row each.
    static constexpr BlankClass classes[] = {
        blank<LinearCrdTransf2d>(),       blank<PDeltaCrdTransf2d>(),    blank<CorotCrdTransf2d>(),
        blank<LinearCrdTransf3d>(),       blank<PDeltaCrdTransf3d>(),    blank<CorotCrdTransf3d>(),
        blank<CorotCrdTransfWarping2d>(), blank<LinearCrdTransf2dInt>(),
    };
    return classes;
}

} // namespace velmora
