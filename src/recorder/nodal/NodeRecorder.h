#pragma once

#include "core/ID.h"
#include "domain/ComponentPtr.h"
#include "domain/loads/series/TimeSeries.h"
#include "recorder/StreamRecorder.h"
#include "recorder/nodal/NodalQuantity.h"

#include <vector>

namespace velmora {

/// What a node recorder watches.
struct NodeSelection {
    /// Empty for every node. Tags that the domain lacks at the first call are skipped.
    ID nodeTags;
    /// From 0.
    ID dofList;
    NodalQuantity quantity;
    /// When not 0, a history of displacements holds their sensitivity to the parameter of this
    /// gradient number, counted from 1 as the sensitivity words count.
    int gradientNumber = 0;
    /// Added to the displacement, velocity or acceleration, one for each DOF, to turn motion
    /// relative to the ground into total motion. The list may be empty, and its entries null.
    std::vector<std::unique_ptr<TimeSeries>> seriesList;
    /// The recorder is called during the iterations of a step rather than after its commit.
    bool midIteration = false;
};

/// Records one quantity of some nodes: for each node a column for each DOF, or a single one for
/// the norm. The history of every eigenvector has a row for each mode at each step.
class NodeRecorderBase : public StreamRecorder {
public:
    int transfer(Transfer& io) override;

protected:
    NodeRecorderBase(const Kind& kind, NodeSelection selection, Domain* domain,
                     RecorderOutput output);

private:
    int describeColumns() override;
    int sample(double time) override;

    ID findNodes();
    void warnOfLackingDofs() const;
    void warnOfMissingGradient() const;
    void describeNode(const Node& node);
    int valuesPerNode() const;
    void updateSeriesValues(double time);
    void readNodes(const NodalQuantity& quantity);
    bool lacksEigenvectors() const;
    int storeEveryMode(double time);
    int transferSeries(Transfer& io);

    NodeSelection selection;
    std::vector<ComponentPtr<Node>> nodes;
    /// Of `nodes`, which keep them after they have gone.
    std::vector<int> foundTags;
    std::vector<double> seriesValues;
};

/// The history of a nodal quantity.
class NodeRecorder final : public NodeRecorderBase {
public:
    static constexpr int classTag = 2;

    explicit NodeRecorder(NodeSelection selection = {}, Domain* domain = nullptr,
                          RecorderOutput output = {})
        : NodeRecorderBase({classTag, "NodeRecorder", Rows::History}, std::move(selection), domain,
                           std::move(output)) {}
};

/// The envelope of a nodal quantity.
class EnvelopeNodeRecorder final : public NodeRecorderBase {
public:
    static constexpr int classTag = 3;

    explicit EnvelopeNodeRecorder(NodeSelection selection = {}, Domain* domain = nullptr,
                                  RecorderOutput output = {})
        : NodeRecorderBase({classTag, "EnvelopeNodeRecorder", Rows::Envelope}, std::move(selection),
                           domain, std::move(output)) {}
};

} // namespace velmora
