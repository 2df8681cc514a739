// The element whose state an element routine determines.

#include "element/external/fElement.h"
#include "interpreter/element/ElementType.h"

namespace velmora {

namespace {

void VLM_fTruss(Arguments& args) {
    // The dimensions are checked before any word is read, so a model of the wrong kind fails with
    // this message even if arguments are missing too.
    args.check(args.ndm() == 2 && args.ndf() == 2,
               "WARNING - fTruss eleTag? iNode? jNode? A? E? needs ndm=2, ndf=2\n");
    args.check(args.remaining() >= 5, "WARNING insufficient arguments\n", args.echo(),
               "Want: element fTruss eleTag? iNode? jNode? A? E?\n");
    const int tag = args.integer("WARNING invalid truss eleTag", "\n");
    // Defined only once the tag is known, since the text contains it. A bad tag is therefore
    // reported without this line.
    const auto suffix = [&] { return std::string("truss element: ") + std::to_string(tag) + "\n"; };
    const int iNode = args.integer("WARNING invalid iNode\n", suffix());
    const int jNode = args.integer("WARNING invalid jNode\n", suffix());
    const double A = args.real("WARNING invalid A\n", suffix());
    const double E = args.real("WARNING invalid E\n", suffix());
    // The last argument is fixed at zero, as the command has no word for it.
    addElement(args, std::make_unique<fElmt02>(tag, iNode, jNode, A, E, 0.0),
               "WARNING could not add element to the domain\n", suffix());
}

} // namespace

// The span refers to the array, which must therefore outlive the call.
std::span<const ElementType> externalTypes() {
    static const ElementType types[] = {
        {{"fTruss"}, VLM_fTruss},
    };
    return types;
}

} // namespace velmora
