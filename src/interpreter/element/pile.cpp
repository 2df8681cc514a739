/*
 * Turns the words of two pile element commands into elements, and lists the two routines under the
 * names a command may use. A routine takes its words from the Arguments cursor strictly in order,
 * gathers them in a Parameters struct and returns the new element for the caller to own. The tag
 * is read first, since later error messages quote it.
 */
#include "element/pile/PY_Macro2D.h"
#include "element/pile/PileToe3D.h"
#include "interpreter/Banner.h"
#include "interpreter/element/ElementType.h"

namespace velmora {

namespace {

std::unique_ptr<Element> VLM_PY_Macro2D(Arguments& args) {
    printBanner("PY_Macro2D element: p-y spring with degradation and recovery");
    args.useApiMessages();
    const auto [tag, iNode, jNode] =
        args.integers<3>("WARNING invalid element data for PY_Macro2D\n");
    PY_Macro2D::Parameters p;
    // The order of the list is the order of the words: each pointer receives the next real number,
    // 14 in all. Moving an entry changes the meaning of existing input.
    args.read({&p.kInit, &p.pUlt, &p.tanhRate, &p.shapeGamma, &p.shapeBeta, &p.zLimitDivisor,
               &p.zLimitScale, &p.energyRef, &p.recoveryExp, &p.reportValue, &p.recoveryRate,
               &p.spare1, &p.spare2, &p.spare3},
              "WARNING error reading element data for PY_Macro2D element with tag: ", tag, "\n");
    return std::make_unique<PY_Macro2D>(tag, std::array{iNode, jNode}, p);
}

std::unique_ptr<Element> VLM_PileToe3D(Arguments& args) {
    printBanner("PileToe3D element: elastic end bearing of a pile");
    args.useApiMessages();
    args.require(7, "Invalid #args,  want: element PileToe3D eleTag?  iNode? BiNode? BjNode? "
                    "radius? k? crdTransf?\n");
    // These four integers, then radius, k and the transformation tag make up the seven words
    // required. The toe node comes first and is stored apart from the other two.
    const auto [tag, toeNode, iNode, jNode] =
        args.integers<4>("WARNING invalid integer data: element PileToe3D\n");
    PileToe3D::Parameters p{toeNode, {iNode, jNode}};
    p.radius = args.real("WARNING invalid radius data: element PileToe3D ", tag, "\n");
    p.k = args.real("WARNING invalid  k data: element PileToe3D ", tag, "\n");
    const int transfTag =
        args.integer("WARNING invalid integer crdTransf data: element PileToe3D", tag, "\n");
    const auto& transformation = args.found(getCrdTransf(transfTag), "WARNING element PileToe3D ",
                                            tag, "\n coordTransf: ", transfTag, "not found\n");
    return std::make_unique<PileToe3D>(tag, p, transformation);
}

} // namespace

std::span<const ElementType> pileTypes() {
    // The span only points into the table, so the table must be static to outlive the call.
    static const ElementType types[] = {
        {{"PY_Macro2D", "pyMacro2D"}, VLM_PY_Macro2D},
        {{"PileToe3D", "PileToe3d"}, VLM_PileToe3D},
    };
    return types;
}

} // namespace velmora
