#pragma once

#include "core/ID.h"
#include "domain/ComponentPtr.h"
#include "recorder/StreamRecorder.h"

#include <string>
#include <vector>

namespace velmora {

class Node;

/// The pairs of nodes of a drift recorder. Directions count from 0.
struct DriftSelection {
    ID iNodes, jNodes;
    int dof = 0;
    /// The axis along which the distance of a pair is measured.
    int perpDirn = 1;
};

/// Records, for pairs of nodes, the displacement of j relative to i over their distance. A pair
/// with a missing node or no distance has no column; a DOF that a node lacks reads 0.
class DriftRecorderBase : public StreamRecorder {
protected:
    DriftRecorderBase(const Kind& kind, DriftSelection selection, Domain* domain,
                      RecorderOutput output)
        : StreamRecorder(kind, domain, std::move(output)), selection(std::move(selection)) {}

    DriftSelection selection;

private:
    struct Pair {
        ComponentPtr<Node> i, j;
        double inverseLength;
        /// The pair's name, which stays when a node has gone.
        std::string name;
    };

    int describeColumns() override;
    int sample(double time) override;
    /// False for a pair with no length.
    bool addPair(Node* i, Node* j);

    std::vector<Pair> nodePairs;
};

/// The history of drifts, against the domain's own time.
class DriftRecorder final : public DriftRecorderBase {
public:
    static constexpr int classTag = 9;

    explicit DriftRecorder(DriftSelection selection = {}, Domain* domain = nullptr,
                           RecorderOutput output = {})
        : DriftRecorderBase({classTag, "DriftRecorder", Rows::History}, std::move(selection),
                            domain, std::move(output)) {}

    int transfer(Transfer& io) override;
};

/// The envelope of drifts. It looks at every step, whatever the interval.
class EnvelopeDriftRecorder final : public DriftRecorderBase {
public:
    static constexpr int classTag = 15;

    explicit EnvelopeDriftRecorder(DriftSelection selection = {}, Domain* domain = nullptr,
                                   RecorderOutput output = {})
        : DriftRecorderBase({classTag, "EnvelopeDriftRecorder", Rows::Envelope},
                            std::move(selection), domain, std::move(output)) {
        interval = {};
    }

    int transfer(Transfer& io) override;
};

} // namespace velmora
