/*
 * Turns pairs of nodes into drift columns and fills one value for each pair at every sample.
 * Describing the columns rebuilds the list of usable pairs, whose order fixes the column order
 * that sampling relies on. Sampling multiplies the relative displacement by a stored inverse
 * length, so the distance is the one found at description and does not follow the motion. The
 * envelope version can pass its settings through a transfer, while the history version only
 * reports the attempt.
 */
#include "recorder/nodal/DriftRecorder.h"

#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <cmath>

namespace velmora {

int DriftRecorderBase::describeColumns() {
    openTag("VelmoraOutput");
    if (echoTime && !isEnvelope())
        describeTime();
    if (selection.iNodes.Size() == 0)
        return fail(cannotRecord, kind.name, "::initialize() - no nodal id's set\n");
    if (selection.iNodes.Size() != selection.jNodes.Size())
        return fail(cannotRecord, kind.name, "::initialize() - error node arrays differ in size\n");

    nodePairs.clear();
    std::vector<int> absent, lacking;
    std::vector<std::string> flat;
    for (int k = 0; k < selection.iNodes.Size(); ++k) {
        Node* i = domain->getNode(selection.iNodes(k));
        Node* j = domain->getNode(selection.jNodes(k));
        const std::pair<int, const Node*> ends[] = {{selection.iNodes(k), i},
                                                    {selection.jNodes(k), j}};
        for (const auto& [tag, node] : ends) {
            // An absent node costs the pair its column, but a missing DOF only causes a warning:
            // the pair is kept and that node contributes 0.
            if (!node)
                absent.push_back(tag);
            else if (selection.dof < 0 || selection.dof >= node->getNumberDOF())
                lacking.push_back(tag);
        }
        if (i && j && !addPair(i, j))
            flat.push_back(std::to_string(i->getTag()) + "-" + std::to_string(j->getTag()));
    }
    if (!absent.empty())
        warnOfMissing("nodes that are not in the domain: ", tagList(absent));
    if (!flat.empty())
        warnOfMissing("pairs that have no length along direction ", selection.perpDirn + 1LL, ": ",
                      listed(flat));
    if (!lacking.empty())
        warnOfMissing("nodes that have no dof ", selection.dof + 1LL, ": ", tagList(lacking));
    if (nodePairs.empty())
        return fail(nothingToRecord, kind.name,
                    "::initialize() - no valid nodes or perpendicular direction\n");
    return static_cast<int>(nodePairs.size());
}

bool DriftRecorderBase::addPair(Node* i, Node* j) {
    const int axis = selection.perpDirn;
    if (axis < 0 || axis >= i->getCrds().Size() || axis >= j->getCrds().Size())
        return false;
    // Only the component along the axis counts. Coordinates 3.0 and 6.0 give a length of 3; if j
    // then moves 0.03 more than i, the drift is 0.01. The sign comes from the displacements alone.
    const double length = std::abs(j->getCrds()(axis) - i->getCrds()(axis));
    // A zero length would make the inverse below infinite.
    if (length == 0.0)
        return false;
    nodePairs.push_back(
        {i, j, 1.0 / length, std::to_string(i->getTag()) + "-" + std::to_string(j->getTag())});

    output->tag("DriftOutput");
    output->attr("node1", i->getTag());
    output->attr("node2", j->getTag());
    output->attr("perpDirn", axis);
    output->attr("lengthPerpDirn", length);
    // In an envelope the time is described within each drift column, in a history once before all
    // of them.
    if (echoTime && isEnvelope())
        describeTime();
    output->tag("ResponseType", "drift");
    output->endTag();
    return true;
}

int DriftRecorderBase::sample(double time) {
    const auto displacement = [this](const Node& node) {
        return entryOrZero(node.getTrialDisp(), selection.dof);
    };
    for (std::size_t k = 0; k < nodePairs.size(); ++k) {
        const auto& [i, j, inverseLength, name] = nodePairs[k];
        // A node that has left the domain leaves its column in place with the value 0, so the
        // columns after it do not shift.
        if (!i || !j)
            markLeft(static_cast<int>(k), 1, "a node of the pair " + name);
        values[k] = i && j ? (displacement(*j) - displacement(*i)) * inverseLength : 0.0;
    }
    return store(isEnvelope() ? time : domain->getCurrentTime());
}

int DriftRecorder::transfer(Transfer& io) {
    report("DriftRecorder::", io.pick("sendSelf", "recvSelf"),
           " - should not be used in Velmorane\n");
    return 0;
}

int EnvelopeDriftRecorder::transfer(Transfer& io) {
    int numINodes = selection.iNodes.Size();
    int numJNodes = selection.jNodes.Size();
    int streamClass = streamClassTag();
    bool noTime = !echoTime;
    // Sizes travel first, because the receiver must resize its lists before their contents arrive.
    // The same statements serve both directions.
    if (io.id(0, numINodes, numJNodes, selection.dof, selection.perpDirn, streamClass, noTime) <
            0 ||
        !io.resize(numINodes, selection.iNodes) || !io.resize(numJNodes, selection.jNodes))
        return transferFailed(io, "send idData", "send idData");
    // The flag travels inverted; on the sending side this restores the value it had.
    echoTime = !noTime;
    if (io.id(0, selection.iNodes) < 0 || io.id(0, selection.jNodes) < 0)
        return transferFailed(io, "send dof id's", "recv dof id's");
    return transferStream(io, streamClass);
}

} // namespace velmora
