/*
 * Stands between an analysis and its domain: it owns the FE elements and DOF groups, builds graphs
 * of equations and of groups from them on demand, and passes responses, loads, updates and commits
 * on. A response vector goes to the DOF groups, which pick out their nodes' entries, while loads,
 * updates and commits go to both the domain and the constraint handler, in an order that depends
 * on the operation. These need setLinks to have been called. The graphs are cached, so after a
 * change of numbering or content they must be cleared before they are asked for again.
 */
#include "analysis/model/AnalysisModel.h"

#include "analysis/handler/ConstraintHandler.h"
#include "core/Error.h"
#include "core/graph/Graph.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"

namespace velmora {

AnalysisModel::AnalysisModel() : MovableObject(classTag) {}

AnalysisModel::~AnalysisModel() = default;

// Sets both pointers together. The methods that test only the domain, through isLinked, rely on
// this when they go on to use the handler.
void AnalysisModel::setLinks(Domain& domain, ConstraintHandler& handler) {
    myDomain = &domain;
    myHandler = &handler;
}

// A null element or a tag already taken is refused before the move, so the caller's pointer still
// owns the element in that case.
bool AnalysisModel::addFE_Element(std::unique_ptr<FE_Element>&& element) {
    if (!element)
        return false;
    if (theFEs.getComponentPtr(element->getTag()))
        return fail(false, "AnalysisModel::addFE_Element - element with tag ", element->getTag(),
                    "already exists in model\n");
    // Must come before the move, which leaves `element` null.
    element->setAnalysisModel(*this);
    return theFEs.addComponent(std::move(element));
}

bool AnalysisModel::addDOF_Group(std::unique_ptr<DOF_Group>&& group) {
    if (!group)
        return false;
    if (theDOFs.getComponentPtr(group->getTag()))
        return fail(false, "AnalysisModel::addDOF_Group - group with tag ", group->getTag(),
                    "already exists in model\n");
    return theDOFs.addComponent(std::move(group));
}

// Empties the model for a new build. The cached graphs go too, since their vertices are made from
// the equation numbers and tags of the groups deleted here.
void AnalysisModel::clearAll() {
    // The handler keeps pointers to what it made here.
    if (myHandler)
        myHandler->clearAll();
    ++build;
    clearDOFGraph();
    clearDOFGroupGraph();
    ties.clear();
    theFEs.clearAll();
    theDOFs.clearAll();
    numEqn = 0;
}

// Vertices are the distinct equation numbers found in the groups' IDs, and edges come from
// cliques, one for each FE element and each transformed group. The cliques are pointers to the IDs
// themselves, negative entries included, so nothing may renumber the model until addCliques is
// done.
Graph& AnalysisModel::getDOFGraph() {
    if (myDOFGraph)
        return *myDOFGraph;

    std::vector<int> equations;
    std::vector<const ID*> cliques;
    for (DOF_Group& group : theDOFs) {
        const ID& id = group.getID();
        std::copy_if(id.begin(), id.end(), std::back_inserter(equations),
                     [](int entry) { return entry >= 0; });
        // The mass of a transformed node couples the equations of other nodes.
        if (group.getT())
            cliques.push_back(&id);
    }
    // std::unique drops only neighbouring repeats, so the list is sorted first: 2, 0, 2, 1 becomes
    // 0, 1, 2, 2 and then 0, 1, 2.
    std::sort(equations.begin(), equations.end());
    equations.erase(std::unique(equations.begin(), equations.end()), equations.end());
    for (const FE_Element& element : theFEs)
        cliques.push_back(&element.getID());

    auto graph = std::make_unique<Graph>();
    graph->reserve(equations.size());
    for (const int equation : equations)
        graph->addVertex(Vertex(equation, equation));
    graph->addCliques(cliques);
    myDOFGraph = std::move(graph);
    return *myDOFGraph;
}

Graph& AnalysisModel::getGroupGraph() {
    if (myGroupGraph)
        return *myGroupGraph;
    // A model without groups is a fatal error here, whereas getDOFGraph makes no such check.
    if (getNumDOF_Groups() == 0)
        fatalError("WARNING AnalysisMode::getGroupGraph",
                   "  - 0 vertices, has the Domain been populated?\n");

    auto graph = std::make_unique<Graph>();
    graph->reserve(getNumDOF_Groups());
    // The vertex takes the group's tag because the cliques below list group tags. The node tag is
    // -1 for a group without a node.
    for (const DOF_Group& group : theDOFs)
        graph->addVertex(Vertex(group.getTag(), group.getNodeTag(), 0.0, group.getNumFreeDOF()));
    std::vector<const ID*> cliques;
    for (const FE_Element& element : theFEs)
        cliques.push_back(&element.getDOFtags());
    graph->addCliques(cliques);
    myGroupGraph = std::move(graph);
    return *myGroupGraph;
}

// Destroys the graph, so a reference from an earlier getDOFGraph must not be used afterwards; the
// next call builds a new one.
void AnalysisModel::clearDOFGraph() {
    myDOFGraph.reset();
}

void AnalysisModel::clearDOFGroupGraph() {
    myGroupGraph.reset();
}

std::span<const ConstraintHandler::MovedDOF> AnalysisModel::getMovedDOFs() const {
    return myHandler ? myHandler->getMovedDOFs() : std::span<const ConstraintHandler::MovedDOF>{};
}

std::span<const ConstraintHandler::MovedDOF> AnalysisModel::getRatedDOFs() const {
    return myHandler ? myHandler->getRatedDOFs() : std::span<const ConstraintHandler::MovedDOF>{};
}

// Entries past the equations follow the order of getMovedDOFs. With 10 equations and 2 moved DOFs,
// a vector of 12 gives entries 10 and 11 to the nodes, while one of 10 has none for them and
// changes nothing.
void AnalysisModel::setMoved(const Vector& values, NodeSetter setter) {
    const auto moved = getMovedDOFs();
    if (values.Size() < numEqn + std::ssize(moved))
        return;
    for (int i = 0; i < std::ssize(moved); ++i)
        (moved[i].node->*setter)(values(numEqn + i), moved[i].dof);
}

void AnalysisModel::setMovedResponse(const Vector& disp, const Vector& vel, const Vector& accel) {
    setMoved(disp, &Node::setTrialDisp);
    setMoved(vel, &Node::setTrialVel);
    setMoved(accel, &Node::setTrialAccel);
    // Comes after the three setters, so that the DOFs that follow find displacement, velocity and
    // acceleration already in place.
    if (myHandler)
        myHandler->followMovedDOFs();
}

// Hands the same full vectors to each group, which takes its own entries. Only nodes are set here;
// updating the domain is left to the caller.
void AnalysisModel::setResponse(const Vector& disp, const Vector& vel, const Vector& accel) {
    for (DOF_Group& group : theDOFs) {
        group.setNodeDisp(disp);
        group.setNodeVel(vel);
        group.setNodeAccel(accel);
    }
}

void AnalysisModel::setDisp(const Vector& disp) {
    for (DOF_Group& group : theDOFs)
        group.setNodeDisp(disp);
}

void AnalysisModel::setVel(const Vector& vel) {
    for (DOF_Group& group : theDOFs)
        group.setNodeVel(vel);
}

void AnalysisModel::setAccel(const Vector& accel) {
    for (DOF_Group& group : theDOFs)
        group.setNodeAccel(accel);
}

void AnalysisModel::incrDisp(const Vector& increment) {
    for (DOF_Group& group : theDOFs)
        group.setNodeIncrDisp(increment);
}

void AnalysisModel::incrVel(const Vector& increment) {
    for (DOF_Group& group : theDOFs)
        group.setNodeIncrVel(increment);
}

void AnalysisModel::incrAccel(const Vector& increment) {
    for (DOF_Group& group : theDOFs)
        group.setNodeIncrAccel(increment);
}

// Goes through the domain's nodes and not the groups, so a node that has no group is reached as
// well.
void AnalysisModel::setNumEigenvectors(int numModes) {
    if (!isLinked("setNumEigenvectors"))
        return;
    for (Node& node : myDomain->getNodes())
        node.setNumEigenvectors(numModes);
}

void AnalysisModel::setEigenvector(int mode, const Vector& vector) {
    for (DOF_Group& group : theDOFs)
        group.setEigenvector(mode, vector);
}

void AnalysisModel::setEigenvalues(const Vector& values) {
    if (isLinked("setEigenvalues"))
        myDomain->setEigenvalues(values);
}

const Vector& AnalysisModel::getEigenvalues() {
    // Static, so that the reference returned without a domain stays valid after the call.
    static const Vector none;
    return isLinked("getEigenvalues") ? myDomain->getEigenvalues() : none;
}

const Vector* AnalysisModel::getModalDampingFactors() {
    return myDomain ? myDomain->getModalDampingFactors() : nullptr;
}

long AnalysisModel::getMatricesStamp() const {
    return myDomain ? myDomain->getMatricesStamp() : 0;
}

bool AnalysisModel::inclModalDampingMatrix() {
    return myDomain && myDomain->inclModalDampingMatrix();
}

// The handler applies its part after the domain, and only if the domain did not fail. Only a
// negative domain result counts as failure; a positive one is dropped in favour of the handler's.
int AnalysisModel::applyLoadDomain(double time) {
    if (!isLinked("applyLoadDomain"))
        return -1;
    const int result = myDomain->applyLoad(time);
    return result < 0 ? result : myHandler->applyLoad();
}

// Stricter than applyLoadDomain: any nonzero result from the domain, positive or negative, keeps
// the handler from updating and is returned.
int AnalysisModel::updateDomain() {
    if (!isLinked("updateDomain"))
        return -1;
    const int result = myDomain->update();
    return result != 0 ? result : myHandler->update();
}

// The save and restore enclose the loading alone. The restore runs even when the loading fails,
// and it is done before the update starts. The step size has no effect.
int AnalysisModel::updateDomain(double time, double /*dT*/) {
    if (!isLinked("updateDomain"))
        return -1;
    myHandler->saveSupportRates();
    const int result = applyLoadDomain(time);
    myHandler->restoreSupportRates();
    return result != 0 ? result : updateDomain();
}

int AnalysisModel::moveSupports(double time) {
    return isLinked("moveSupports") ? myHandler->moveSupports(time) : -1;
}

bool AnalysisModel::equationsMustMoveSupports(double from, double to) const {
    return myHandler && myHandler->equationsMustMoveSupports(from, to);
}

int AnalysisModel::newStepDomain(double dT) {
    return isLinked("newStep") ? myDomain->newStep(dT) : -1;
}

int AnalysisModel::eigenAnalysis(int numModes, bool generalized, bool findSmallest) {
    return isLinked("eigenAnalysis") ? myDomain->eigen(numModes, generalized, findSmallest) : -1;
}

// Returns -1 without a domain and -2 when the domain's commit gives a negative result; a positive
// one still counts as success.
int AnalysisModel::commitDomain() {
    if (!isLinked("commitDomain"))
        return -1;
    // The nodes commit even when an element or a recorder then fails, so the handler does too.
    myHandler->commit();
    if (myDomain->commit() < 0)
        return fail(-2, "WARNING: AnalysisModel::commitDomain - Domain::commit() failed\n");
    return 0;
}

int AnalysisModel::revertDomainToLastCommit() {
    if (!isLinked("revertDomainToLastCommit"))
        return -1;
    // The handler goes back before the domain, the same order as in commitDomain, and does so even
    // if the domain then fails.
    myHandler->revertToLastCommit();
    if (myDomain->revertToLastCommit() < 0)
        return fail(-2, "WARNING: AnalysisModel::revertDomainToLastCommit.",
                    " Domain::revertToLastCommit() failed.\n");
    return 0;
}

// Removes an earlier entry first, so an element has at most one: a scale of 4 followed by 2 leaves
// only 2. A scale of 1 leaves no entry, which lets stiffnessScaleOf return at once when the list
// is empty.
void AnalysisModel::setStiffnessScale(const FE_Element& fe, double scale) {
    std::erase_if(stiffnessScales, [&fe](const auto& entry) { return entry.first == &fe; });
    if (scale != 1.0)
        stiffnessScales.emplace_back(&fe, scale);
}

double AnalysisModel::getCurrentDomainTime() {
    return isLinked("getCurrentDomainTime") ? myDomain->getCurrentTime() : 0.0;
}

void AnalysisModel::setCurrentDomainTime(double time) {
    if (isLinked("setCurrentDomainTime"))
        myDomain->setCurrentTime(time);
}

int AnalysisModel::setRayleighDampingFactors(double alphaM, double betaK, double betaK0,
                                             double betaKc) {
    if (!isLinked("setRayleighDampingFactors"))
        return -1;
    return myDomain->setRayleighDampingFactors({alphaM, betaK, betaK0, betaKc});
}

// Tests the domain only, which is enough for the handler too because setLinks sets both.
// `operation` serves just to name the caller in the warning.
bool AnalysisModel::isLinked(const char* operation) const {
    if (!myDomain)
        report("WARNING: AnalysisModel::", operation, ". No Domain linked.\n");
    return myDomain != nullptr;
}

} // namespace velmora
