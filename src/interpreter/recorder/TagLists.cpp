/*
 * Turns the words after a recorder option into lists of tags or DOF indices. The readers start
 * with the cursor just after the option, and a bad range or region fails the command with a
 * warning that the tag kind chooses. The lists come back by value, so that a caller can gather
 * several with appendAll.
 */
#include "interpreter/recorder/TagLists.h"

#include "domain/Domain.h"
#include "domain/MeshRegion.h"
#include "interpreter/Arguments.h"

#include <limits>
#include <numeric>

namespace velmora {
namespace {

// The longest range accepted, 16,777,216 tags. It is checked before the list is sized, and a count
// within it fits the cast to int.
constexpr long long longestRange = 1 << 24;

const char* warningFor(TagKind kind) {
    return kind == TagKind::Node ? "WARNING recorder Node " : "WARNING recorder Element ";
}

} // namespace

ID readTagRange(Arguments& args, TagKind kind) {
    const char* warning = warningFor(kind);
    const std::string usage = std::string(args.previous()) + " start? end? ";
    args.require(2, warning, ".. ", usage, " .. - no ele tags specified\n");
    const int start = args.integer(warning, usage, "- invalid start ", args.peek(), "\n");
    const int end = args.integer(warning, usage, "- invalid end ", args.peek(), "\n");

    // The bounds may come in either order: 5 and 3 give first 3 and count 3, so tags 3, 4 and 5.
    // In long long, the count of the widest int range does not overflow.
    const long long first = std::min(start, end);
    const long long count = std::max(start, end) - first + 1;
    args.check(count <= longestRange, warning, usage, "- out of memory\n");
    ID tags(static_cast<int>(count));
    std::iota(tags.begin(), tags.end(), first);
    return tags;
}

ID readRegionTags(Arguments& args, TagKind kind) {
    const char* warning = warningFor(kind);
    args.require(1, warning, ".. -region tag?  .. - no region specified\n");
    const int tag = args.integer(warning, "-region tag? - invalid tag ", args.peek(), "\n");
    const MeshRegion& region = args.found(args.domain().getRegion(tag), warning, "-region ", tag,
                                          " - region does not exist\n");
    return args.found(kind == TagKind::Node ? region.getNodes() : region.getElements());
}

ID readTagList(Arguments& args) {
    const std::string option(args.previous());
    ID tags = args.leadingIntegers();
    args.check(!beginsAsNumber(args.peek()), "WARNING recorder ", args[1], " - after ", option,
               ", ", args.peek(), " is not an integer\n");
    return tags;
}

ID readDofs(Arguments& args) {
    ID dofs = readTagList(args);
    for (int& dof : dofs)
        dof = toIndex(dof);
    return dofs;
}

int toIndex(int number) {
    // The smallest int is returned as it is, since subtracting 1 would overflow; otherwise 1 gives
    // 0 and 0 gives -1.
    return number == std::numeric_limits<int>::min() ? number : number - 1;
}

void appendAll(ID& list, const ID& more) {
    for (const int entry : more)
        list.append(entry);
}

} // namespace velmora
