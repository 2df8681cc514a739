/*
 * Condenses a subdomain to its external equations and later recovers the internal response.
 * `setComponents` takes ownership of the parts and links them; `domainChanged` then numbers the
 * equations and sizes the system. Two pieces of state steer the rest: `domainStamp` tells whether
 * that set-up still matches the domain, and `tangent` whether a condensed tangent exists and may
 * serve one more request. Forming a residual or a product first makes sure of a tangent, while the
 * internal response is refused until the set-up is current.
 */
#include "analysis/decomposition/DomainDecompositionAnalysis.h"

#include "analysis/decomposition/DomainDecompAlgo.h"
#include "analysis/decomposition/Subdomain.h"
#include "analysis/equations/DomainSolver.h"
#include "analysis/equations/LinearSOE.h"
#include "analysis/handler/ConstraintHandler.h"
#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/numberer/DOF_Numberer.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <array>

namespace velmora {
namespace {

using Components = DomainDecompositionAnalysis::Components;

/// The six components and the solver, in the order of the record.
constexpr int numParts = 7;

// The order here must match the tags in `blankComponents` and the names in `transfer`. The solver
// belongs to the system, so it comes last as a plain pointer, null where there is no system.
std::array<MovableObject*, numParts> partsOf(const Components& components) {
    const auto& [handler, numberer, model, algorithm, integrator, system] = components;
    return {handler.get(),
            numberer.get(),
            model.get(),
            algorithm.get(),
            integrator.get(),
            system.get(),
            system ? system->getSolver() : nullptr};
}

Components blankComponents(FEM_ObjectBroker& broker, const std::array<int, numParts>& classTags) {
    return {broker.getNew<ConstraintHandler>(classTags[0]),
            broker.getNew<DOF_Numberer>(classTags[1]),
            broker.getNew<AnalysisModel>(classTags[2]),
            broker.getNew<DomainDecompAlgo>(classTags[3]),
            broker.getNewIncrementalIntegrator(classTags[4]),
            broker.getNewLinearSOE(classTags[5], classTags[6])};
}

int refuse(const char* operation, const char* reason) {
    return fail(-1, "DomainDecompositionAnalysis::", operation, "() - ", reason, "\n");
}

} // namespace

DomainDecompositionAnalysis::DomainDecompositionAnalysis(Subdomain& subdomain)
    : Analysis(subdomain.getDomain()), MovableObject(classTag), theSubdomain(subdomain) {
    subdomain.setDomainDecompAnalysis(*this);
}

DomainDecompositionAnalysis::~DomainDecompositionAnalysis() = default;

int DomainDecompositionAnalysis::setComponents(Components newComponents) {
    const auto parts = partsOf(newComponents);
    // The cast gives null both for a missing solver and for one that is not a `DomainSolver`. All
    // checks come before `clearAll`, so a refused set leaves the present components in use.
    auto* solver = dynamic_cast<DomainSolver*>(parts.back());
    if (!solver || std::find(parts.begin(), parts.end(), nullptr) != parts.end())
        return refuse("setComponents", "a component or the DomainSolver is missing");

    clearAll();
    components = std::move(newComponents);
    theSolver = solver;
    // Bound to the members and not to the argument, which has been moved from. The links and
    // `theSolver` stay valid because moving the owners does not move the objects.
    const auto& [handler, numberer, model, algorithm, integrator, system] = components;
    model->setLinks(theDomain, *handler);
    handler->setLinks(theDomain, *model, *integrator);
    numberer->setLinks(*model);
    integrator->setLinks(*model, *system, nullptr);
    algorithm->setLinks(*integrator, *system, *theSolver, theSubdomain);
    return 0;
}

int DomainDecompositionAnalysis::clearAll() {
    components = {};
    theSolver = nullptr;
    // Makes the next request set everything up again, even if the domain itself has not changed.
    domainStamp = neverSetUp;
    return 0;
}

bool DomainDecompositionAnalysis::isSetUp() const {
    return domainStamp == theDomain.hasDomainChanged();
}

int DomainDecompositionAnalysis::domainChanged() {
    if (!theSolver)
        return refuse("domainChanged", "no components have been set");
    const auto& [handler, numberer, model, algorithm, integrator, system] = components;
    const int stamp = theDomain.hasDomainChanged();
    // The stamp is stored only at the end, so a set-up that fails halfway does not pass for a
    // finished one. The old tangent belongs to the old numbering and is given up as well.
    domainStamp = neverSetUp;
    tangent = Tangent::Missing;
    model->clearAll();
    handler->clearAll();
    numExtEqn = handler->handle(&theSubdomain.getExternalNodes());
    if (numExtEqn < 0)
        return -1;

    // Collects the groups of external nodes that hold an equation marked to be numbered last, each
    // tag once: groups 3, 5, 3 give 3, 5. Numbering them last puts the internal equations first,
    // which is why the solver can be told where to split by their count alone.
    ID lastDOFs;
    for (int nodeTag : theSubdomain.getExternalNodes()) {
        const Node* node = theDomain.getNode(nodeTag);
        const DOF_Group* group = node ? node->getDOF_GroupPtr() : nullptr;
        if (group && group->getID().getLocation(DOF_Group::numberedLast) >= 0 &&
            lastDOFs.getLocation(group->getTag()) < 0)
            lastDOFs.append(group->getTag());
    }
    // The order matters: the graph that sizes the system needs the equation numbers, and the
    // integrator and algorithm are told of the change once the system has its size. The first
    // failure stops the chain.
    if (numberer->numberDOF(lastDOFs) < 0 || handler->doneNumberingDOF() < 0 ||
        system->setSize(model->getDOFGraph()) < 0 || integrator->domainChanged() < 0 ||
        algorithm->domainChanged() < 0)
        return -1;
    numEqn = system->getNumEqn();
    domainStamp = stamp;
    return 0;
}

int DomainDecompositionAnalysis::newStep(double dT) {
    if (setUpIfNeeded() < 0)
        return -1;
    if (auto* transient = dynamic_cast<TransientIntegrator*>(components.integrator.get()))
        return transient->newStep(dT);
    // A static integrator takes no time step, so dT is dropped. An integrator of neither kind
    // makes the reference cast throw `std::bad_cast`.
    return dynamic_cast<StaticIntegrator&>(*components.integrator).newStep();
}

int DomainDecompositionAnalysis::computeInternalResponse() {
    // Does not set up on demand, because the internal unknowns follow from a condensation made
    // with the current numbering, and a fresh set-up would have none.
    return isSetUp() ? components.algorithm->solveCurrentStep()
                     : refuse("computeInternalResponse", "nothing has been condensed");
}

int DomainDecompositionAnalysis::formTangent() {
    if (setUpIfNeeded() < 0)
        return -1;
    if (tangent != Tangent::FormedInAdvance) {
        // Marked missing first, so that a failure in forming or condensing does not leave the
        // former tangent looking usable.
        tangent = Tangent::Missing;
        if (const int result = components.integrator->formTangent(); result < 0)
            return result;
        if (const int result = theSolver->condenseA(getNumInternalEqn()); result < 0)
            return result;
    }
    // Uses up an advance: the call that finds `FormedInAdvance` does no work, and the one after it
    // forms the tangent again.
    tangent = Tangent::Formed;
    return 0;
}

/// A tangent formed for the sake of another request also serves the next `formTangent`.
int DomainDecompositionAnalysis::requireTangent() {
    // An existing tangent is reused whatever its age. On a fresh set-up, `formResidual` therefore
    // forms one here, the next `formTangent` takes it over, and a second `formTangent` forms a new
    // one.
    if (isSetUp() && tangent != Tangent::Missing)
        return 0;
    const int result = formTangent();
    if (result == 0)
        tangent = Tangent::FormedInAdvance;
    return result;
}

int DomainDecompositionAnalysis::formResidual() {
    // Condensing the right side relies on a condensed tangent, so one has to be there before the
    // unbalance is formed.
    if (const int result = requireTangent(); result < 0)
        return result;
    if (const int result = components.integrator->formUnbalance(); result < 0)
        return result;
    return theSolver->condenseRHS(getNumInternalEqn());
}

int DomainDecompositionAnalysis::formTangVectProduct(const Vector& u) {
    const int result = requireTangent();
    return result < 0 ? result : theSolver->computeCondensedMatVect(getNumInternalEqn(), u);
}

const Matrix& DomainDecompositionAnalysis::getTangent() {
    // Calls `formTangent` and not `requireTangent`, so a tangent formed here is not kept as an
    // advance and the next `formTangent` forms it again.
    if ((!isSetUp() || tangent == Tangent::Missing) && formTangent() < 0)
        fatalError("DomainDecompositionAnalysis::getTangent() - failed to form the tangent\n");
    return theSolver->getCondensedA();
}

const Vector& DomainDecompositionAnalysis::getResidual() {
    if (!isSetUp() && formResidual() < 0)
        fatalError("DomainDecompositionAnalysis::getResidual() - failed to form the residual\n");
    return theSolver->getCondensedRHS();
}

const Vector& DomainDecompositionAnalysis::getTangVectProduct() {
    if (setUpIfNeeded() < 0)
        fatalError("DomainDecompositionAnalysis::getTangVectProduct() - domainChanged() failed\n");
    return theSolver->getCondensedMatVect();
}

int DomainDecompositionAnalysis::eigenAnalysis() {
    return refuse("eigenAnalysis", "should not be called");
}

int DomainDecompositionAnalysis::setEigenSOE(EigenSOE&) {
    return refuse("setEigenSOE", "should not be called");
}

// A single component cannot be exchanged, here or in the setters below; `setComponents` replaces
// the whole linked set.
int DomainDecompositionAnalysis::setAlgorithm(EquiSolnAlgo&) {
    return refuse("setAlgorithm", "not implemented");
}

int DomainDecompositionAnalysis::setIntegrator(IncrementalIntegrator&) {
    return refuse("setIntegrator", "not implemented");
}

int DomainDecompositionAnalysis::setLinearSOE(LinearSOE&) {
    return refuse("setLinearSOE", "not implemented");
}

int DomainDecompositionAnalysis::setConvergenceTest(ConvergenceTest&) {
    return refuse("setConvergenceTest", "not implemented");
}

int DomainDecompositionAnalysis::transfer(Transfer& io) {
    static constexpr const char* partNames[] = {
        "ConstraintHandler",  "DOF Numberer",          "AnalysisModel",
        "Domain Decomp Algo", "IncrementalIntegrator", "LinearSOE and the DomainSolver ",
    };

    // The class and database tags of all parts travel first, in the order of `partsOf`, so that
    // the receiver can create blank parts before their contents arrive.
    std::array<int, numParts> classTags{}, dbTags{};
    if (io.sending()) {
        if (!theSolver)
            return refuse("sendSelf", "no components have been set");
        for (int i = 0; MovableObject * part : partsOf(components)) {
            const MemberKey key = io.keyOf(part);
            classTags[i] = key.classTag;
            dbTags[i++] = key.dbTag;
        }
        // Replaces the tag taken from the solver's own key; the receiver passes it on when it
        // creates the system.
        classTags.back() = DomainSolver::classTag;
    }
    if (io.id(getDbTag(), classTags, dbTags) < 0)
        return -1;

    // Received parts stay in a local set until all have arrived, so a failed transfer leaves the
    // present components in place.
    Components received = io.receiving() ? blankComponents(*io.broker, classTags) : Components();
    const auto parts = partsOf(io.receiving() ? received : components);
    for (std::size_t i = 0; i < std::size(partNames); ++i)
        if (!parts[i])
            return fail(-1, "DomainDecompositionAnalysis::recvSelf - failed to get the ",
                        partNames[i], "\n");
    for (int i = 0; i < numParts; ++i) {
        // Set before the part's own transfer, which may file its record under this tag as
        // `transfer` does here.
        parts[i]->setDbTag(dbTags[i]);
        if (parts[i]->transfer(io) < 0)
            return -1;
    }
    // Linking comes last, and it resets the stamp, so the receiver numbers its equations afresh on
    // first use.
    return io.receiving() ? setComponents(std::move(received)) : 0;
}

} // namespace velmora
