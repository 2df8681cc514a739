/*
 * Turns the state of chosen nodes into rows of an output stream, as a history or as an envelope.
 * `describeColumns` resolves the tags to nodes, warns of what is lacking and declares the columns;
 * it also sizes `seriesValues`, so it must run before `sample`. `sample` prepares what the
 * quantity needs, lets `readNodes` fill the inherited `values` and stores them, once or once for
 * each mode. A node that later leaves the domain turns null in `nodes` but keeps its columns.
 * `transfer` runs the same sequence of messages for sending and receiving, so a change to it
 * affects both ends.
 */
#include "recorder/nodal/NodeRecorder.h"

#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"
#include "element/frame/TriadRotations.h"

#include <algorithm>
#include <cmath>

namespace velmora {

using Type = NodalQuantity::Type;

NodeRecorderBase::NodeRecorderBase(const Kind& kind, NodeSelection wanted, Domain* domain,
                                   RecorderOutput output)
    : StreamRecorder(kind, domain, std::move(output)), selection(std::move(wanted)) {
    ID validDofs;
    for (const int dof : selection.dofList) {
        if (dof >= 0)
            validDofs.append(dof);
        else
            report(kind.name, "::", kind.name, " - invalid dof  ", dof, " will be ignored\n");
    }
    selection.dofList = validDofs;
    // The list of series is either empty or as long as the DOF list. `updateSeriesValues` uses its
    // index to write into `seriesValues`, which has one entry for each DOF, so a longer list would
    // write past the end.
    if (!selection.seriesList.empty())
        selection.seriesList.resize(validDofs.Size());
    // With the number cleared, `sample` never swaps an envelope of displacements for their
    // sensitivity, and `transfer` can leave the number out of the envelope's message.
    if (isEnvelope())
        selection.gradientNumber = 0;
}

// Returns how many values a row holds, without its time columns: 2 nodes with 3 DOFs give 6, or 2
// for the norm. An empty DOF list ends the work before the domain is searched.
int NodeRecorderBase::describeColumns() {
    if (selection.dofList.Size() == 0)
        return nothingToRecord;
    const ID positions = findNodes();
    warnOfLackingDofs();
    warnOfMissingGradient();
    seriesValues.assign(selection.dofList.Size(), 0.0);

    // Positions refer to the list of tags, so without such a list there is no order to declare.
    // For the tags 7, 9 and 4 with node 9 absent, the positions are 1 and 3, and two entries for
    // each node append 1 1 3 3.
    const bool ordered = writeColumnOrder && selection.nodeTags.Size() > 0;
    const auto declareOrder = [&](int entriesPerNode) {
        ID order = startOrder();
        for (const int position : positions)
            for (int i = 0; i < entriesPerNode; ++i)
                order.append(position);
        output->setOrder(order);
    };

    if (ordered)
        declareOrder(1);
    // The time takes the first column of every row, whichever nodes follow it.
    if (echoTime && !isEnvelope())
        describeTime();
    for (const auto& node : nodes)
        describeNode(*node);
    // An envelope that echoes time has a time column in front of each value, as `describeNode`
    // writes them, so 3 DOFs take 6 entries for a node.
    if (ordered)
        declareOrder(valuesPerNode() * (echoTime && isEnvelope() ? 2 : 1));
    return static_cast<int>(nodes.size()) * valuesPerNode();
}

/// Gives the position of each node found in the list of tags, from 1.
ID NodeRecorderBase::findNodes() {
    // `nodes` and `foundTags` are filled in step, so that an index into one fits the other.
    // `readNodes` needs this to name a node whose pointer has become null.
    nodes.clear();
    foundTags.clear();
    if (selection.nodeTags.Size() == 0) {
        for (Node& node : domain->getNodes()) {
            nodes.emplace_back(&node);
            foundTags.push_back(node.getTag());
        }
        if (nodes.empty())
            warnOfMissing("the domain has no nodes");
    }

    ID positions;
    std::vector<int> absent;
    for (int i = 0; i < selection.nodeTags.Size(); ++i) {
        if (Node* node = domain->getNode(selection.nodeTags(i))) {
            nodes.emplace_back(node);
            foundTags.push_back(node->getTag());
            // The position counts absent tags too, so it can be larger than the node's place in
            // `nodes`.
            positions.append(i + 1);
        } else {
            absent.push_back(selection.nodeTags(i));
        }
    }
    if (!absent.empty())
        warnOfMissing("nodes that are not in the domain: ", tagList(absent));
    return positions;
}

void NodeRecorderBase::warnOfLackingDofs() const {
    for (const int dof : selection.dofList) {
        std::vector<int> lacking;
        for (const auto& node : nodes)
            if (dof >= node->getNumberDOF())
                lacking.push_back(node->getTag());
        // DOFs are stored from 0 but shown from 1. The sum is made as a long long because the
        // largest int plus 1 would overflow.
        if (!lacking.empty())
            warnOfMissing("nodes that have no dof ", dof + 1LL, ": ", tagList(lacking));
    }
}

void NodeRecorderBase::warnOfMissingGradient() const {
    const Type type = selection.quantity.type;
    int gradient = 0;
    // These are the same two ways to a gradient that `sample` takes: a displacement with a
    // gradient number, or one of the sensitivity quantities. For other quantities the number stays
    // 0 and nothing is checked.
    if (type == Type::Disp)
        gradient = selection.gradientNumber;
    else if (type == Type::DispSensitivity || type == Type::VelSensitivity ||
             type == Type::AccSensitivity)
        gradient = selection.quantity.number;
    if (gradient == 0)
        return;
    // A parameter keeps its gradient for life, and a removed one takes its gradient along: the
    // gradients that exist are those of the parameters that do.
    std::vector<int> gradients;
    // Parameters count their gradients from 0, the selection from 1.
    for (const Parameter& parameter : domain->getParameters())
        gradients.push_back(parameter.getGradIndex() + 1);
    std::sort(gradients.begin(), gradients.end());
    if (std::binary_search(gradients.begin(), gradients.end(), gradient))
        return;
    const auto count = static_cast<int>(gradients.size());
    std::string numbered;
    // The gradients are spelled out only if they are not simply 1 to `count`. Sorted gradients 1
    // and 2 add nothing, while 1 and 3 differ at the second place and are listed.
    for (int i = 0; i < count; ++i)
        if (gradients[static_cast<std::size_t>(i)] != i + 1)
            numbered = (count == 1 ? ", whose gradient is " : ", whose gradients are ") +
                       tagList(gradients);
    warnOfMissing("no gradient ", gradient, ": the domain has ", count,
                  count == 1 ? " parameter" : " parameters", numbered, ", and the columns read 0");
}

void NodeRecorderBase::describeNode(const Node& node) {
    output->tag("NodeOutput");
    output->attr("nodeTag", node.getTag());
    if (!isEnvelope())
        for (int axis = 0; axis < 3; ++axis)
            output->attr("coord" + std::to_string(axis + 1), entryOrZero(node.getCrds(), axis));

    const std::string label = selection.quantity.label();
    // The number in a column's name is the place in the DOF list, not the DOF itself: for the DOFs
    // 0 and 2 the names end in 1 and 2.
    for (int position = 1; position <= selection.dofList.Size(); ++position) {
        if (echoTime && isEnvelope())
            describeTime();
        output->tag("ResponseType", label + std::to_string(position));
    }
    output->endTag();
}

int NodeRecorderBase::valuesPerNode() const {
    return selection.quantity.type == Type::DispNorm ? 1 : selection.dofList.Size();
}

int NodeRecorderBase::sample(double time) {
    // This comes first because `storeEveryMode` takes the number of modes from a node's
    // eigenvectors.
    if (lacksEigenvectors())
        return noteWrite(-1);
    NodalQuantity quantity = selection.quantity;
    if (quantity.type == Type::Eigenvector && quantity.number == 0 && !isEnvelope())
        return storeEveryMode(time);

    // Reactions must be computed before `readNodes` fetches them. A failure does not stop the row:
    // it is still stored, and the smaller of the two results is returned.
    int result = 0;
    if (const auto reactions = quantity.reactionType())
        result = computeReactions(*domain, *reactions, selection.midIteration);
    // Only the local copy changes, so the selection still names the displacement at the next call
    // and in `transfer`. The sensitivity gets no series added, since this branch passes over
    // `updateSeriesValues`. The comparison below relies on Disp, Vel and Accel being the first
    // three values of the enum.
    if (quantity.type == Type::Disp && selection.gradientNumber != 0)
        quantity = {Type::DispSensitivity, selection.gradientNumber};
    else if (quantity.type <= Type::Accel || quantity.type == Type::DispNorm)
        updateSeriesValues(time);
    // Tested on the local copy, so a displacement that was just swapped for its sensitivity counts
    // too. Nodes that have gone are passed over.
    if (quantity.isGradient()) {
        const TriadTurnedNodes turned(*domain);
        for (const auto& node : nodes)
            for (int i = 0; node && i < selection.dofList.Size(); ++i)
                turned.noteGradient(*node, selection.dofList(i) + 1);
    }
    readNodes(quantity);
    return std::min(store(time), result);
}

void NodeRecorderBase::updateSeriesValues(double time) {
    // Entries without a series keep the 0 that `describeColumns` gave them, so `readNodes` can add
    // `seriesValues` without a test.
    for (std::size_t i = 0; i < selection.seriesList.size(); ++i)
        if (selection.seriesList[i])
            seriesValues[i] = selection.seriesList[i]->getFactor(time);
}

/// Eigenvectors exist once an eigen analysis has given them; until then this cannot write.
bool NodeRecorderBase::lacksEigenvectors() const {
    if (selection.quantity.type != Type::Eigenvector)
        return false;
    // Nodes that have gone are not counted as lacking, but a single remaining node without
    // eigenvectors holds back the whole row.
    std::vector<int> lacking;
    for (const auto& node : nodes)
        if (node && !node->hasEigenvectors())
            lacking.push_back(node->getTag());
    if (lacking.empty())
        return false;
    if (domain->eigenFailed()) {
        report("WARNING ", kind.name,
               "::record() - the last eigen failed: there are no eigenvectors to record\n");
        return true;
    }
    report("WARNING ", kind.name,
           "::record() - nodes that have no eigenvectors: ", tagList(lacking),
           "; an eigen analysis must come first\n");
    return true;
}

void NodeRecorderBase::readNodes(const NodalQuantity& quantity) {
    // Each path through the loop must advance `column` by `valuesPerNode()`, or the values of all
    // later nodes would land in the wrong columns.
    auto column = values.begin();
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const auto& node = nodes[n];
        if (!node)
            markLeft(static_cast<int>(column - values.begin()), valuesPerNode(),
                     "node " + std::to_string(foundTags[n]));
        // A history repeats the last values of a mode that the node no longer has.
        if (node && !isEnvelope() && quantity.isMissingModeOf(*node)) {
            column += valuesPerNode();
            continue;
        }
        double sumOfSquares = 0.0;
        for (int i = 0; i < selection.dofList.Size(); ++i) {
            // A node that has gone gives 0, without the series. For the norm, displacements 2 and
            // 4 with series values 1 and 0 enter as 3 and 4, and the single column gets 5.
            const double value =
                node ? quantity.read(*node, selection.dofList(i)) + seriesValues[i] : 0.0;
            if (quantity.type == Type::DispNorm)
                sumOfSquares += value * value;
            else
                *column++ = value;
        }
        if (quantity.type == Type::DispNorm)
            *column++ = std::sqrt(sumOfSquares);
    }
}

int NodeRecorderBase::storeEveryMode(double time) {
    // The first node still present sets the number of rows, all with the same time; with none
    // left, nothing is stored and the result is 0. A node with fewer modes repeats its last values
    // in the rows beyond them, as `readNodes` skips its columns.
    const auto first =
        std::find_if(nodes.begin(), nodes.end(), [](const auto& node) { return bool(node); });
    const int numModes = first == nodes.end() ? 0 : (*first)->getEigenvectors().noCols();
    for (int mode = 1; mode <= numModes; ++mode) {
        readNodes({Type::Eigenvector, mode});
        if (store(time) < 0)
            return -1;
    }
    return 0;
}

int NodeRecorderBase::transfer(Transfer& io) {
    if (beginTransfer(io) < 0)
        return -1;
    int numDofs = selection.dofList.Size();
    int numNodes = selection.nodeTags.Size();
    int streamClass = streamClassTag();
    int code = selection.quantity.code();
    bool hasSeries = !selection.seriesList.empty();
    // The two kinds lay out their fields differently, so both ends must be the same kind of
    // recorder. The counts travel first because the receiver must size its lists before their
    // contents arrive.
    const int result = isEnvelope() ? io.id(0, numDofs, numNodes, streamClass, code, echoTime,
                                            tagField(), hasSeries)
                                    : io.id(0, numDofs, numNodes, streamClass, echoTime, code,
                                            selection.gradientNumber, tagField(), hasSeries);
    if (result < 0 || !io.resize(numDofs, selection.dofList) ||
        !io.resize(numNodes, selection.nodeTags))
        return transferFailed(io, "send idData", "send idData");
    // The old series are dropped, so `transferSeries` starts from null entries. From here
    // `hasSeries`, not the list, tells whether series follow.
    if (io.receiving()) {
        selection.quantity = NodalQuantity::fromCode(code);
        selection.seriesList.clear();
    }

    if (io.id(0, selection.dofList) < 0)
        return transferFailed(io, "send dof id's", "recv dof data");
    if (io.id(0, selection.nodeTags) < 0)
        return transferFailed(io, "send nodal tags", "recv dof data");
    if (io.vector(0, interval.deltaT, interval.nextRecordTime) < 0)
        return transferFailed(io, "send data", "receive data");
    if (transferStream(io, streamClass) < 0)
        return -1;
    return hasSeries ? transferSeries(io) : 0;
}

int NodeRecorderBase::transferSeries(Transfer& io) {
    selection.seriesList.resize(selection.dofList.Size());
    ID classTags;
    // A null entry travels as `noMember`, which keeps the other series at their DOFs. On the
    // receiving side this loop only gives `classTags` its size; the tags that arrive replace the
    // entries.
    for (const auto& series : selection.seriesList)
        classTags.append(series ? series->getClassTag() : MemberKey::noMember);
    if (io.id(0, classTags) < 0)
        return transferFailed(io, "send time series tags", "recv time series tags");

    for (int i = 0; i < classTags.Size(); ++i)
        if (io.optionalMember(selection.seriesList[i], {classTags(i)}) < 0)
            return fail(-1, kind.name,
                        io.pick("::sendSelf() - time series failed in send\n",
                                "::recvSelf() - time series failed in recv\n"));
    return 0;
}

} // namespace velmora
