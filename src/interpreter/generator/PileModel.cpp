/*
 * Reads nodes, springs and pile elements into tables keyed by node tag, then derives from them
 * which end of a spring is on the pile and what length of pile a node stands for. A node is on the
 * pile when a pile element names it, so the queries need all three files read first, in whichever
 * order.
 */
#include "interpreter/generator/PileModel.h"

#include "core/Error.h"
#include "interpreter/generator/DataFile.h"

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

/// Moves to the next line that begins with `keyword`, and past that word.
bool nextRecord(DataFile& file, const char* keyword) {
    while (file.nextLine())
        if (file.word() == keyword)
            return true;
    return false;
}

/// The two nodes that follow an element's type and tag.
std::pair<int, int> readEnds(DataFile& file) {
    file.word();
    file.integer();
    const int first = file.integer();
    return {first, file.integer()};
}

} // namespace

void PileModel::ReadNodeFile(const std::string& name) {
    DataFile file(name);
    while (nextRecord(file, "node")) {
        const int tag = file.integer();
        file.real(); // x
        // Taken before the row is added, so the size is the index of the new row. A repeated tag
        // makes the later row count. An index stays valid when the vector grows, where a pointer
        // would not.
        lastRowOfNode[tag] = nodes.size();
        nodes.push_back({tag, file.real()});
    }
}

void PileModel::ReadSpringElements(const std::string& name) {
    DataFile file(name);
    while (nextRecord(file, "element")) {
        const auto [first, second] = readEnds(file);
        file.word(); // -mat
        springs.push_back({first, second, file.integer()});
        file.word(); // -dir
        file.integer();
        // Both ends are counted, so the order of a spring's nodes does not matter.
        ++numSpringsOfNode[first];
        ++numSpringsOfNode[second];
    }
}

void PileModel::ReadPileElements(const std::string& name) {
    DataFile file(name);
    while (nextRecord(file, "element")) {
        const auto [first, second] = readEnds(file);
        // Each element is stored at both ends; true marks the node it starts from.
        links[first].push_back({second, true});
        links[second].push_back({first, false});
    }
}

int PileModel::countSprings(int tag) const {
    const auto found = numSpringsOfNode.find(tag);
    return found == numSpringsOfNode.end() ? 0 : found->second;
}

const PileModel::NodeRow* PileModel::findNode(int tag) const {
    const auto found = lastRowOfNode.find(tag);
    return found == lastRowOfNode.end() ? nullptr : &nodes[found->second];
}

double PileModel::elevationOf(int tag) const {
    const NodeRow* node = findNode(tag);
    if (!node)
        fatalError("WARNING node ", tag, " of a pile element is not in the node file\n");
    return node->elevation;
}

/// Between two piles, the node that the node file gives later.
const PileModel::NodeRow* PileModel::pileNodeOf(const Spring& spring) const {
    const NodeRow* chosen = nullptr;
    for (const int tag : {spring.firstNode, spring.secondNode}) {
        const NodeRow* node = isPileNode(tag) ? findNode(tag) : nullptr;
        // Both pointers lead into the same vector, so comparing them compares the order of the
        // rows.
        if (node && (!chosen || node > chosen))
            chosen = node;
    }
    return chosen;
}

/// The first element that is not level gives the direction of the pile at the node.
TributaryRange PileModel::tributaryRange(int tag, bool towardsSpringsOnly) const {
    const double elevation = elevationOf(tag);
    double lowest = elevation;
    double highest = elevation;
    std::optional<bool> pointsUp;
    // `at` throws for a tag outside the pile, so callers check `isPileNode` first.
    for (const Link& link : links.at(tag)) {
        if (towardsSpringsOnly && countSprings(link.neighbour) == 0)
            continue;
        // A node at -2 with neighbours at -1 and -4 spans -1.5 to -3. A neighbour that is skipped
        // adds no length, and the range then ends at the node on that side.
        const double halfway = elevation + (elevationOf(link.neighbour) - elevation) / 2;
        lowest = std::min(lowest, halfway);
        highest = std::max(highest, halfway);
        // An element points up if it leaves this node for a higher one or arrives from a lower
        // one.
        if (!pointsUp && halfway != elevation)
            pointsUp = link.leadsAway == (halfway > elevation);
    }
    // When every counted element is level, the direction stays unset, the comparison is false and
    // the range has no length.
    return pointsUp == true ? TributaryRange{highest, lowest} : TributaryRange{lowest, highest};
}

} // namespace velmora
