/*
 * Checks watched elements at each due step and removes those that meet a criterion, or waits for
 * them all to vanish before removing a node or a secondary group. The constructor validates the
 * tags, opens the log and obtains a response from each element; record then asks those responses,
 * moves mass and weight, and removes. What has been removed is kept in the shared Removals object,
 * so one recorder sees what another has taken out. Loads and constraints are cleaned up last in
 * each step, when all its removals are known.
 */
#include "recorder/element/RemoveRecorder.h"

#include "core/stream/DummyStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/loads/NodalLoad.h"
#include "recorder/StreamRecorder.h"
#include "recorder/element/Removals.h"

namespace velmora {
namespace {

/// The last name given to any recorder serves all later ones.
std::string infillFileName;

constexpr const char* constructorWarning = "WARNING RemoveRecorder::RemoveRecorder() - ";

// Gives each node of an element its own load tag: element 12, node index 1 yields 360 + 1 + 987654
// = 988015. Tags of different elements stay apart while the index is below 30. The sum is formed
// in 64 bits.
int weightLoadTag(int elementTag, int nodeIndex) {
    return static_cast<int>(30LL * elementTag + nodeIndex + 987654);
}

} // namespace

RemoveRecorder::RemoveRecorder(Parameters given, Domain& domain)
    : Recorder(classTag), parameters(std::move(given)), domain(domain), interval{parameters.deltaT},
      removals(Removals::shared()) {
    // A lone 0 means no secondary elements. It must be cleared before the check below, which would
    // otherwise look for an element with tag 0 and abandon the command.
    if (parameters.secondaryTags == ID{0})
        parameters.secondaryTags.clear();
    checkComponentsExist();
    if (!parameters.logFileName.empty() && !removals->openLog(parameters.logFileName))
        fatalError(constructorWarning, "could not open file ", parameters.logFileName, "\n");
    // This must precede watchElements, which chooses the request by this name. A recorder given no
    // name keeps the one set earlier.
    if (!parameters.infillFileName.empty())
        infillFileName = parameters.infillFileName;
    watchElements();
}

void RemoveRecorder::checkComponentsExist() const {
    for (const int tag : parameters.secondaryTags)
        if (!domain.getElement(tag))
            fatalError(constructorWarning, "no element with tag: ", tag, " exists in Domain\n");
    if (parameters.nodeTag != 0 && !domain.getNode(parameters.nodeTag))
        fatalError(constructorWarning, "no node with tag: ", parameters.nodeTag,
                   " exists in Domain\n");
}

void RemoveRecorder::watchElements() {
    const std::string_view request[] = {infillFileName.empty() ? "getRemCriteria1"
                                                               : "getRemCriteria2"};
    DummyStream description;
    for (int i = 0; i < parameters.elementTags.Size(); ++i) {
        const int tag = parameters.elementTags(i);
        // A missing element keeps its entry without a response. It can meet no criterion here, but
        // allWatchedRemoved still looks for its tag among the removals of every recorder.
        watched.push_back({tag, entryOrZero(parameters.elementMass, i)});
        Element* element = domain.getElement(tag);
        if (!element) {
            report(constructorWarning, "no element with tag: ", tag, " exists in Domain\n");
        } else if (WatchedResponse response{*element, request, description}) {
            // The file name travels in the response's information, which is filled before the
            // first query.
            response.information().setString(infillFileName);
            watched.back().response = std::move(response);
        } else {
            report("WARNING :: getRemCriteria - not a response quantity of element\n");
        }
    }
}

int RemoveRecorder::record(int, double timeStamp) {
    if (!interval.isDue(timeStamp))
        return 0;

    if (parameters.nodeTag != 0) {
        if (allWatchedRemoved())
            elimNode(parameters.nodeTag, timeStamp);
    } else {
        for (Watched& element : watched) {
            if (checkRemoval(element) == 0)
                continue;
            // The mass goes first, because finding the element and its nodes needs the element
            // still in the domain.
            removeElementMass(*domain.getElement(element.tag), element.mass);
            elimElem(element.tag, timeStamp);
        }
        // This follows the loop so that the secondaries can go in the same step as the last
        // watched element.
        if (parameters.secondaryTags.Size() > 0 && allWatchedRemoved())
            elimSecondaries(timeStamp);
    }
    removals->removeLoadsAndConstraints(domain);
    return 0;
}

// Removals by other recorders count too, as the record is shared. An empty watch list gives true.
bool RemoveRecorder::allWatchedRemoved() const {
    return std::all_of(watched.begin(), watched.end(), [this](const Watched& element) {
        return removals->hasElement(element.tag);
    });
}

// Asks every limit at every section, even after one is met: 2 sections with 3 limits give at most
// 6. The caller only needs to know whether the count is zero, and without sections or limits it
// always is.
int RemoveRecorder::checkRemoval(Watched& element) {
    if (!element.response || element.response->isRemoved())
        return 0;
    int numMet = 0;
    for (const int section : parameters.sectionTags)
        for (const Limit& limit : parameters.limits)
            numMet += exceeds(element, section, limit);
    return numMet;
}

bool RemoveRecorder::exceeds(Watched& element, int section, const Limit& limit) {
    const int code = static_cast<int>(limit.criterion);
    int request[] = {section,
                     code,
                     parameters.bottomNode,
                     parameters.middleNode,
                     parameters.topNode,
                     parameters.gravityAxis};
    Information& information = element.response->information();
    information.setID(ID(request, std::size(request)));

    const bool isWall = limit.criterion == Criterion::InfillWall;
    // This is a reference, so it shows the values that the refresh below brings in.
    const Vector& answer = information.vectorValue;
    if (element.response->refresh() < 0 || answer.Size() < (isWall ? 2 : 1)) {
        // Each criterion has its own bit, 1 << 7 = 128 for an infill wall. The exchange sets the
        // bit and returns the earlier mask, so a criterion that stays unanswered is reported once
        // per element, not at every step.
        const unsigned bit = 1u << code;
        if (!(std::exchange(element.unanswered, element.unanswered | bit) & bit))
            report("WARNING RemoveRecorder - element ", element.tag,
                   " does not answer removal criterion ", code, "\n");
        return false;
    }
    // The minimum strain is met from below: with a limit of -0.004, an answer of -0.005 meets it.
    // The others are met from above, an infill wall against the capacity it returned instead of
    // the given limit.
    if (limit.criterion == Criterion::MinStrain)
        return answer(0) <= limit.value;
    return answer(0) >= (isWall ? answer(1) : limit.value);
}

void RemoveRecorder::removeElementMass(const Element& element, double mass) {
    if (mass == 0.0)
        return;
    int nodeIndex = 0;
    for (Node* node : element.getNodePtrs()) {
        // This is a copy, so the change takes effect only through setMass. A mass of 10 takes 5
        // off each nonzero diagonal entry, while zero entries stay zero.
        Matrix nodeMass = node->getMass();
        for (int dof = 0; dof < nodeMass.noRows(); ++dof)
            if (nodeMass(dof, dof) != 0.0)
                nodeMass(dof, dof) -= mass / 2;
        if (domain.setMass(nodeMass, node->getTag()) != 0)
            report("Remove Recorder::WARNING failed to set mass at node ", node->getTag(), "\n");
        if (parameters.gAcc != 0.0)
            addWeight(*node, weightLoadTag(element.getTag(), nodeIndex), parameters.gAcc * mass);
        ++nodeIndex;
    }
}

void RemoveRecorder::addWeight(const Node& node, int loadTag, double weight) {
    Vector load(node.getNumberDOF());
    // The direction counts from 1 and the vector from 0, so direction 3 fills entry 2. A direction
    // that the node lacks ends in the same warning as a load the domain refuses.
    if (parameters.gDir >= 1 && parameters.gDir <= load.Size()) {
        load(parameters.gDir - 1) = weight / 2;
        report("eleWeight ", weight, " NodalForces ", load(0), " ", load.Size(), "\n");
        if (domain.addNodalLoad(std::make_unique<NodalLoad>(loadTag, node.getTag(), load, true),
                                parameters.gPat))
            return;
    }
    report("RemoveRecorder::WARNING could not add updated nodal load to domain\n");
}

void RemoveRecorder::elimSecondaries(double time) {
    // A node can only go after all its elements, but the log names it before the first of them.
    std::vector<const Element*> elements;
    // Emptying the list makes this happen once. All elements leave before any node is tried, so a
    // node shared by two of them is free by then; a tag already gone is skipped.
    for (const int tag : std::exchange(parameters.secondaryTags, ID()))
        if (const Element* element = removals->removeElement(domain, tag))
            elements.push_back(element);

    for (const Element* element : elements) {
        // A shared node comes up again with its next element, but removeNode then finds nothing,
        // so it is logged once. Nodes that other elements still use stay.
        for (const int nodeTag : element->getExternalNodes())
            elimNode(nodeTag, time);
        noteWrite(removals->log(time, "Elem", element->getTag()));
    }
}

void RemoveRecorder::elimElem(int tag, double time) {
    removals->removeElement(domain, tag);
    noteWrite(removals->log(time, "Elem", tag));
}

void RemoveRecorder::elimNode(int tag, double time) {
    // A node that is absent or still in use is passed over without a log line.
    if (!removals->removeNode(domain, tag))
        return;
    noteWrite(removals->log(time, "Node", tag));
    if (parameters.echoTime)
        report("Node ", tag, " removed, Time/Load Factor = ", time, "\n");
}

std::string RemoveRecorder::writtenFile() const {
    return removals->logPath();
}

int RemoveRecorder::restart() {
    interval.restart();
    removals->restartLog();
    return 0;
}

} // namespace velmora
