#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

/// The length of pile that a node stands for: the elevations t0 and t1, in the order that is
/// opposite to the direction of the pile's elements.
struct TributaryRange {
    double t0 = 0;
    double t1 = 0;
};

/// The nodes, springs and pile elements of a model, read from the text of its commands.
class PileModel {
public:
    struct NodeRow {
        int tag;
        double elevation;
    };
    struct Spring {
        int firstNode;
        int secondNode;
        int materialTag;
    };

    void ReadNodeFile(const std::string& name);
    void ReadSpringElements(const std::string& name);
    void ReadPileElements(const std::string& name);

    const std::vector<NodeRow>& getNodes() const { return nodes; }
    const std::vector<Spring>& getSprings() const { return springs; }

    bool isPileNode(int tag) const { return links.contains(tag); }
    int countSprings(int tag) const;
    /// The node by which a spring holds the pile, or null.
    const NodeRow* pileNodeOf(const Spring& spring) const;

    /// Halfway to the neighbours of a pile node that carry a spring.
    TributaryRange SpringTributaryRange(int tag) const { return tributaryRange(tag, true); }
    /// Halfway to all its neighbours.
    TributaryRange PileTributaryRange(int tag) const { return tributaryRange(tag, false); }

private:
    /// A pile element, seen from one of its nodes.
    struct Link {
        int neighbour;
        bool leadsAway;
    };

    const NodeRow* findNode(int tag) const;
    double elevationOf(int tag) const;
    TributaryRange tributaryRange(int tag, bool towardsSpringsOnly) const;

    std::vector<NodeRow> nodes;
    std::vector<Spring> springs;
    std::unordered_map<int, std::size_t> lastRowOfNode;
    std::unordered_map<int, int> numSpringsOfNode;
    std::unordered_map<int, std::vector<Link>> links;
};

} // namespace velmora
