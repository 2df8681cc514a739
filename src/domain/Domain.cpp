// The Domain in time: loading, stepping, recording and queries of its state.

#include "domain/Domain.h"

#include "core/Error.h"
#include "core/StatusSum.h"
#include "core/stream/DummyStream.h"
#include "domain/CurrentState.h"
#include "domain/DomainArchive.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/StartRefusals.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "domain/constraint/SP_Constraint.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Recorder.h"
#include "domain/response/Response.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// Visits every element even after one reports a failure, since the loop has no early exit. The
// statuses are gathered in a StatusSum, so one bad element does not leave the later ones behind in
// an older state.
template <class Operation>
int sumOver(const MapOfTaggedObjects<Element>& elements, Operation operation) {
    StatusSum status;
    for (Element& element : elements)
        status += operation(element);
    return status.result();
}

template <class T>
void printStore(VLM_Stream& out, const char* heading, const MapOfTaggedObjects<T>& store, int flag,
                const char* afterCount = "\n") {
    out << heading << store.getNumComponents() << afterCount;
    store.Print(out, flag);
}

// A null list prints nothing and a tag that the store does not hold is passed over silently. The
// order and repeats of the list are kept: tags 3, 1, 3 print component 3 twice.
template <class T>
void printListed(VLM_Stream& out, const ID* tags, const MapOfTaggedObjects<T>& store, int flag) {
    if (!tags)
        return;
    for (int tag : *tags)
        if (T* component = store.getComponentPtr(tag))
            component->Print(out, flag);
}

/// What no pattern has applied: the nodes' and the elements' loads cleared.
void zeroLoads(const MapOfTaggedObjects<Node>& nodes, const MapOfTaggedObjects<Element>& elements) {
    for (Node& node : nodes)
        node.zeroUnbalancedLoad();
    for (Element& element : elements)
        if (!element.isSubdomain())
            element.zeroLoad();
}

} // namespace

// The returned matrices are dropped, so the calls count only for what an element does while
// forming its initial stiffness. The result is 0 whatever the elements do.
int Domain::initialize() {
    for (const Element& element : elements)
        element.getInitialStiff();
    return 0;
}

// Loads are cleared before the patterns run, so that applying the same time twice starts from
// nothing both times. The own constraints of the domain follow the patterns. The step is measured
// from the committed time: time 1.5 over a committed 1.0 gives 0.5.
int Domain::applyLoad(double time) {
    currentTime = time;
    zeroLoads(nodes, elements);

    StatusSum status;
    for (LoadPattern& pattern : patterns) {
        status += pattern.applyLoad(time);
        pattern.markApplied();
    }
    for (MP_Constraint& mp : mps)
        status += mp.applyConstraint(time);
    for (SP_Constraint& sp : sps)
        status += sp.applyConstraint(time);
    currentTimeStep = currentTime - committedTime;
    // A positive sum is cut to 0, so callers see either 0 or a negative code.
    return std::min(status.result(), 0);
}

void Domain::setLoadConst() {
    for (LoadPattern& pattern : patterns)
        pattern.setLoadConst();
}

void Domain::unsetLoadConst() {
    for (LoadPattern& pattern : patterns)
        pattern.unsetLoadConst();
}

// The domain and its time step are published before the elements run, because elements and
// materials read them from CurrentState.h while they update. Clearing the outdated flag here is
// what lets newStep skip a second determination.
int Domain::update() {
    statesOutdated = false;
    currentDomain = this;
    currentTimeStep = currentTime - committedTime;
    const int result = sumOver(elements, [](Element& element) { return element.update(); });
    if (result != 0)
        report("Domain::update - domain failed in update\n");
    return result;
}

int Domain::velocitiesGiven() {
    // What a parameter left outdated is still determined again, with its tangents, at the next
    // step.
    const bool outdated = statesOutdated;
    const int result = update();
    // By now update() has cleared the flag, so the value saved above is put back.
    statesOutdated = outdated;
    return result;
}

// The given dT is not used; applyLoad derives the step from newTime and the committed time. The
// elements are updated even when the loading failed, and either failure makes the result negative.
int Domain::update(double newTime, double /*dT*/) {
    StatusSum status;
    status += applyLoad(newTime);
    status += update();
    return std::min(status.result(), 0);
}

// Sections and materials hold the forces of their last state determination, and under a load that
// stays no iteration would ask for another. Determined again from the same trial displacements, a
// state changes only by the new value; a failure is reported here and met again in the step. At the
// start of a step those are the committed ones, whose tangent the committed damping takes again.
void Domain::determineOutdatedStates() {
    if (!statesOutdated)
        return;
    update();
    // This must follow the update, which forms the tangents that the elements take as committed
    // here.
    for (Element& element : elements)
        element.recommitTangent();
}

int Domain::newStep(double /*dT*/) {
    determineOutdatedStates();
    return 0;
}

// Prepares for a search and does not run one; the arguments are ignored. The modes are marked as
// refused in advance and setEigenvalues lifts the mark, so a search that stops anywhere in between
// counts as failed. Outdated states come first, so that the matrices of the search reflect the
// latest parameter values.
int Domain::eigen(int /*numModes*/, bool /*generalized*/, bool /*findSmallest*/) {
    determineOutdatedStates();
    eigenvalues.reset();
    for (Node& node : nodes)
        node.clearEigenvectors();
    modesRefused = true;
    return 0;
}

int Domain::commit() {
    ++stateStamp;
    for (Node& node : nodes)
        node.commitState();
    const int result = sumOver(elements, [](Element& element) { return element.commitState(); });
    // Elements ask for their removal while the loop above walks the store, so it waits until that
    // loop has ended. The exchange empties the list before the first removal, and the pointer
    // handed back is dropped, which destroys the element.
    for (int tag : std::exchange(elementsToDiscard, {}))
        removeElement(tag);
    // The time moves after the elements have committed, so currentTimeStep and the committed time
    // still describe the step during their commit, and before the recorders run, so they see the
    // new committed time. What record() returns does not enter the result.
    committedTime = currentTime;
    holdsRestored = false;
    record();
    return result < 0 ? fail(result, "Domain::commit - an element failed to commit\n") : 0;
}

int Domain::revertToLastCommit() {
    ++stateStamp;
    for (Node& node : nodes)
        node.revertToLastCommit();
    // Removals requested during the abandoned trial are forgotten with it.
    elementsToDiscard.clear();
    sumOver(elements, [](Element& element) { return element.revertToLastCommit(); });
    // This also sets the current time back to the committed one, which makes the time step 0 for
    // the update that follows.
    applyLoad(committedTime);
    return update();
}

int Domain::revertToStart() {
    ++stateStamp;
    holdsRestored = false;
    for (Node& node : nodes)
        node.revertToStart();
    elementsToDiscard.clear();
    sumOver(elements, [](Element& element) {
        // The tag is set before each call so that what is noted in StartRefusals meanwhile belongs
        // to this element. It is cleared after the loop, so that nothing later is put down to the
        // last element.
        StartRefusals::setElement(element.getTag());
        return element.revertToStart();
    });
    StartRefusals::setElement(std::nullopt);
    for (MP_Constraint& constraint : mps)
        constraint.revertToStart();
    for (SP_Constraint* constraint : getDomainAndLoadPatternSPs())
        constraint->revertToStart();
    for (const auto& recorder : recorders)
        if (recorder)
            recorder->restart();
    committedTime = 0.0;
    currentTime = 0.0;
    currentTimeStep = 0.0;
    // Loads are cleared and the patterns withdrawn, not applied at time 0, so the final update
    // runs without pattern loads. They return with the next applyLoad.
    zeroLoads(nodes, elements);
    for (LoadPattern& pattern : patterns) {
        pattern.withdrawLoad();
        pattern.revertToStart();
    }
    return update();
}

// Both marks are set before the value is sent, so even an update that reports failure leads to a
// new state determination at the next step and to rebuilt matrices.
int Domain::updateParameter(Parameter& parameter, double value) {
    statesOutdated = true;
    matricesChanged();
    return parameter.update(value);
}

int Domain::updateParameter(Parameter& parameter, int value) {
    statesOutdated = true;
    matricesChanged();
    return parameter.update(value);
}

int Domain::updateParameter(int tag, double value) {
    if (Parameter* parameter = getParameter(tag))
        return updateParameter(*parameter, value);
    return fail(0, "Domain::updateParameter(int tag, double value) - parameter with tag not "
                   "present\n");
}

int Domain::updateParameter(int tag, int value) {
    Parameter* parameter = getParameter(tag);
    return parameter ? updateParameter(*parameter, value) : 0;
}

// Nodes take only the mass-proportional factor, since they hold mass but no stiffness; the
// elements receive the whole set.
int Domain::setRayleighDampingFactors(const RayleighFactors& factors) {
    matricesChanged();
    for (Node& node : nodes)
        node.setRayleighDampingFactor(factors.alphaM);
    return sumOver(elements, [&factors](Element& element) {
        return element.setRayleighDampingFactors(factors);
    });
}

int Domain::setEigenvalues(const Vector& values) {
    eigenvalues = values;
    timeEigenvaluesSet = currentTime;
    modesRefused = false;
    return 0;
}

// The first test tells a failed search from one that never took place. The final line relies on
// fatalError not returning, as the optional is empty in both cases.
const Vector& Domain::getEigenvalues() const {
    if (!eigenvalues && modesRefused)
        fatalError("Domain::getEigenvalues - the last eigen failed: there are no modes\n");
    if (!eigenvalues)
        fatalError("Domain::getEigenvalues - Eigenvalues were never set\n");
    return *eigenvalues;
}

int Domain::setModalDampingFactors(const Vector* factors, bool withMatrix) {
    matricesChanged();
    if (factors)
        modalDampingFactors = *factors;
    else
        modalDampingFactors.reset();
    modalDampingMatrix = withMatrix;
    return 0;
}

const Vector* Domain::getModalDampingFactors() const {
    return modalDampingFactors ? &*modalDampingFactors : nullptr;
}

void Domain::domainChange() {
    changed = true;
    ++stateStamp;
    archive->listsChanged();
}

// Any number of changes between two calls gives one new stamp: three calls of domainChange at
// stamp 4 make this return 5, and the next call returns 5 again. The graphs are only marked as not
// built, to be made again on demand.
int Domain::hasDomainChanged() {
    if (std::exchange(changed, false)) {
        ++changeStamp;
        elementGraph.built = false;
        nodeGraph.built = false;
    }
    return changeStamp;
}

int Domain::addRecorder(std::unique_ptr<Recorder>&& recorder) {
    // The recorder is moved from only after it has accepted the domain, so on refusal the caller
    // still owns it.
    if (recorder->setDomain(*this) != 0)
        return fail(-1, "Domain::addRecorder() - recorder could not be added\n");
    const auto emptySlot = std::find(recorders.begin(), recorders.end(), nullptr);
    if (emptySlot == recorders.end())
        recorders.push_back(std::move(recorder));
    else
        *emptySlot = std::move(recorder);
    return 0;
}

int Domain::removeRecorder(int tag) {
    for (auto& recorder : recorders) {
        if (recorder && recorder->getTag() == tag) {
            // The slot is emptied and not erased, so the other recorders keep their places, also
            // under a record() loop that is under way.
            recorder.reset();
            return 0;
        }
    }
    return -1;
}

int Domain::removeRecorders() {
    for (auto& recorder : recorders)
        recorder.reset();
    recorders.clear();
    return 0;
}

int Domain::record() {
    StatusSum status;
    // By index, since a recorder may change the domain while it records.
    for (std::size_t slot = 0; slot < recorders.size(); ++slot)
        if (recorders[slot])
            status += recorders[slot]->record(commitTag, currentTime);
    // Wraps to 0 at the largest int, where adding one would overflow.
    commitTag = commitTag == std::numeric_limits<int>::max() ? 0 : commitTag + 1;
    return status.result();
}

bool Domain::checkRecorderOutput(bool flush) {
    return Recorder::checkOutput(recorders, flush);
}

const Vector* Domain::getNodeResponse(int nodeTag, NodeResponseType type) const {
    const Node* node = getNode(nodeTag);
    return node ? node->getResponse(type) : nullptr;
}

// "forces" returns the element's own vector, while the other paths fill elementResponse, which the
// next such query overwrites. The response object dies on return, hence the copy of its data.
const Vector* Domain::getElementResponse(int eleTag, Words words) {
    Element* element = getElement(eleTag);
    if (!element || words.empty())
        return nullptr;
    if (words.size() == 1 && words[0] == "forces")
        return &element->getResistingForce();
    if (words.size() == 1 && words[0] == "nodeTags") {
        elementResponse = Vector(element->getNumExternalNodes());
        std::ranges::copy(element->getExternalNodes(), elementResponse.begin());
        return &elementResponse;
    }
    DummyStream unwanted;
    const std::unique_ptr<Response> response = element->setResponse(words, unwanted);
    if (!response || response->getResponse() < 0)
        return nullptr;
    elementResponse = response->getInformation().getData();
    return &elementResponse;
}

double Domain::getNodeDisp(int nodeTag, int dof, int& error) const {
    const Node* node = getNode(nodeTag);
    error = node ? 0 : -1;
    return node && dof >= 0 && dof < node->getNumberDOF() ? node->getTrialDisp()(dof) : 0.0;
}

int Domain::setMass(const Matrix& mass, int nodeTag) {
    Node* node = getNode(nodeTag);
    if (!node)
        return -1;
    matricesChanged();
    return node->setMass(mass);
}

int Domain::calculateNodalReactions(ReactionType type) {
    bool allHeld = true;
    for (const LoadPattern& pattern : patterns)
        allHeld = allHeld && pattern.holdsLoads();
    // Which patterns held their loads must be noted before applyLoad, which marks every pattern as
    // applied. For two patterns with held true and false, the first is applied again after the sum
    // and the second withdrawn.
    std::vector<bool> held;
    if (!allHeld)
        for (const LoadPattern& pattern : patterns)
            held.push_back(pattern.holdsLoads());
    StatusSum status;
    status += applyLoad(committedTime);
    status += sumNodalReactions(type);
    // Any later commit, revert or model change moves stateStamp on, and reactionsAreCurrent then
    // turns false.
    reactionsStamp = stateStamp;
    if (!allHeld) {
        // The loads stand again as the held patterns alone apply them at this time.
        zeroLoads(nodes, elements);
        auto wasHeld = held.begin();
        for (LoadPattern& pattern : patterns) {
            if (*wasHeld++)
                pattern.applyLoad(committedTime);
            else
                pattern.withdrawLoad();
        }
    }
    return status.result();
}

// The reactions are reset first because the elements add to them. Subdomains add nothing and count
// as successful.
int Domain::sumNodalReactions(ReactionType type) {
    for (Node& node : nodes)
        node.resetReactionForce(type);
    return sumOver(elements, [type](Element& element) {
        return element.isSubdomain() ? 0 : element.addResistingForceToNodalReaction(type);
    });
}

void Domain::Print(VLM_Stream& out, int flag) const {
    out << "Current Domain Information\n\tCurrent Time: " << currentTime;
    out << "\ntCommitted Time: " << committedTime << "\n";
    printStore(out, "\nNODE DATA: NumNodes: ", nodes, flag);
    printStore(out, "\nELEMENT DATA: NumEle: ", elements, flag);
    printStore(out, "\nSP_Constraints: numConstraints: ", sps, flag);
    printStore(out, "\nPressure_Constraints: numConstraints: ", pcs, flag);
    printStore(out, "\nMP_Constraints: numConstraints: ", mps, flag);
    printStore(out, "\nLOAD PATTERNS: numPatterns: ", patterns, flag, "\n\n");
    printStore(out, "\nPARAMETERS: numParameters: ", parameters, flag, "\n\n");
}

void Domain::Print(VLM_Stream& out, const ID* nodeTags, const ID* eleTags, int flag) const {
    printListed(out, nodeTags, nodes, flag);
    printListed(out, eleTags, elements, flag);
}

int Domain::sendSelf(int tag, Channel& channel) {
    return archive->send(tag, channel);
}

int Domain::recvSelf(int tag, Channel& channel, FEM_ObjectBroker& broker) {
    // The stamp moves before the read, so earlier reactions count as outdated even when the read
    // fails.
    ++stateStamp;
    return archive->receive(tag, channel, broker);
}

VLM_Stream& operator<<(VLM_Stream& out, const Domain& domain) {
    domain.Print(out, 0);
    return out;
}

} // namespace velmora
