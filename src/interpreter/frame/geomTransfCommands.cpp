// The `geomTransf` command: defines the coordinate transformations of frame elements.

#include "element/transformation/CorotCrdTransf2d.h"
#include "element/transformation/CorotCrdTransf3d.h"
#include "element/transformation/CorotCrdTransfWarping2d.h"
#include "element/transformation/LinearCrdTransf.h"
#include "element/transformation/PDeltaCrdTransf.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"

namespace velmora {

namespace {

/// What the command says of a transformation, whatever its type.
struct Definition {
    int tag = 0;
    // vecxz is filled only for a 3D model, while both offsets are sized to the model's dimension
    // even when the command gives none.
    Vector vecxz, offsetI, offsetJ;
};

/// A type word and its class for each kind of model; null where it has none.
struct TransformationType {
    using Make = std::unique_ptr<CrdTransf> (*)(const Definition&);

    std::vector<std::string_view> words;
    Make plane;
    Make planeWithWarping;
    Make space;
};

// Wraps the constructor of a plane class in the signature of Make, so that the table can hold it
// as a plain function pointer. vecxz is not passed on, as a plane model reads none.
template <class Type>
std::unique_ptr<CrdTransf> inPlane(const Definition& given) {
    return std::make_unique<Type>(given.tag, given.offsetI, given.offsetJ);
}

template <class Type>
std::unique_ptr<CrdTransf> inSpace(const Definition& given) {
    return std::make_unique<Type>(given.tag, given.vecxz, given.offsetI, given.offsetJ);
}

// Linear and PDelta use one class for both plane kinds, while Corotational has a separate one for
// warping. LinearInt serves only the plane without warping, so its other two entries are null.
const TypeTable<TransformationType>& transformationTypes() {
    static const TransformationType types[] = {
        {{"Linear"},
         inPlane<LinearCrdTransf2d>,
         inPlane<LinearCrdTransf2d>,
         inSpace<LinearCrdTransf3d>},
        {{"LinearInt"}, inPlane<LinearCrdTransf2dInt>, nullptr, nullptr},
        {{"PDelta", "LinearWithPDelta"},
         inPlane<PDeltaCrdTransf2d>,
         inPlane<PDeltaCrdTransf2d>,
         inSpace<PDeltaCrdTransf3d>},
        {{"Corotational"},
         inPlane<CorotCrdTransf2d>,
         inPlane<CorotCrdTransfWarping2d>,
         inSpace<CorotCrdTransf3d>},
    };
    static const TypeTable<TransformationType> table{types};
    return table;
}

Definition readDefinition(Arguments& args, int ndm) {
    const char* usage =
        ndm == 2 ? " - want: geomTransf type? tag? <-jntOffset dXi? dYi? dXj? dYj?>"
                 : " - want: geomTransf type? tag? vecxzPlaneX? vecxzPlaneY? vecxzPlaneZ?  "
                   "<-jntOffset dXi? dYi? dZi? dXj? dYj? dZj? >";
    // Counts what follows the type word: the tag alone in 2D, the tag and three components in 3D.
    args.require(ndm == 2 ? 1 : 4, "WARNING insufficient arguments", usage, "\n");

    Definition given{.offsetI = Vector(ndm), .offsetJ = Vector(ndm)};
    given.tag = args.integer("WARNING invalid tag", usage, "\n");
    // A braced list is evaluated from left to right, so X, Y and Z are read in the order of the
    // command. As ordinary function arguments their order would be unspecified.
    if (ndm == 3)
        given.vecxz = {args.real("WARNING invalid vecxzPlaneX", usage, "\n"),
                       args.real("WARNING invalid vecxzPlaneY", usage, "\n"),
                       args.real("WARNING invalid vecxzPlaneZ", usage, "\n")};
    while (args.more()) {
        if (!args.accept("-jntOffset"))
            args.fail("WARNING bad command", usage, ndm == 2 ? "\n" : " ", "invalid: ", args.peek(),
                      "\n");
        given.offsetI = args.reals(ndm, "WARNING invalid jntOffset value", usage, "\n");
        given.offsetJ = args.reals(ndm, "WARNING invalid jntOffset value", usage, "\n");
    }
    return given;
}

void geomTransfCommand(Arguments& args) {
    const std::string_view word = args.word("WARNING insufficient number of geomTransf arguments\n",
                                            "Want: geomTransf type? tag? <specific transf args>\n");
    const int ndm = args.ndm(), ndf = args.ndf();
    // The choice of maker below relies on this check: once it has passed, ndf == 4 can only mean a
    // plane model with warping.
    args.check((ndm == 2 && (ndf == 3 || ndf == 4)) || (ndm == 3 && ndf == 6),
               "WARNING NDM = ", ndm, " and NDF = ", ndf,
               "is imcompatible with available frame elements\n");
    // Read before the type is looked up, so a bad argument is reported ahead of an unknown type.
    const Definition given = readDefinition(args, ndm);

    // Stays null for an unknown word, and becomes null for a known type that lacks this kind of
    // model, such as LinearInt in 3D. The check below catches both before make is called.
    TransformationType::Make make = nullptr;
    if (const TransformationType* type = transformationTypes().find(word))
        make = ndm == 3 ? type->space : ndf == 4 ? type->planeWithWarping : type->plane;
    args.check(make != nullptr, "WARNING TclElmtBuilder - addGeomTransf - invalid Type\n",
               ndm == 2 ? std::string(word) + "\n" : "");
    args.check(addCrdTransf(make(given)), "WARNING TclElmtBuilder - addGeomTransf  - could not add "
                                          "geometric transformation to model Builder\n");
}

} // namespace

Commands geomTransfCommands() {
    static const Command commands[] = {
        {"geomTransf", geomTransfCommand, [] { return transformationTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
