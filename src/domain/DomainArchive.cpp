#include "domain/DomainArchive.h"

#include "core/channel/Transfer.h"
#include "domain/CurrentState.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "domain/constraint/SP_Constraint.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "domain/parameter/Parameter.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int domainDbTag = 0;
constexpr int unreadable = -2;
constexpr int refused = -3;

enum KindIndex { Nodes, Elements, SPs, PCs, MPs, Patterns, Parameters };

template <class T>
using Add = bool (Domain::*)(std::unique_ptr<T>&&);

/// A constraint whose node has been removed constrains nothing and could not be added again.
bool isSaved(const Domain& domain, const SP_Constraint& sp) {
    return domain.getNode(sp.getNodeTag());
}

bool isSaved(const Domain& domain, const MP_Constraint& mp) {
    return domain.getNode(mp.getNodeConstrained()) && domain.getNode(mp.getNodeRetained());
}

bool isSaved(const Domain&, const TaggedObject&) {
    return true;
}

/// Makes a list of that many values, or none for a count of 0.
bool resizeOptional(const Transfer& io, std::optional<Vector>& list, int count) {
    if (io.receiving())
        list = count == 0 ? std::nullopt : std::optional(Vector());
    return !list || io.resize(count, *list);
}

std::span<double> valuesOf(std::optional<Vector>& list) {
    return list ? std::span<double>(*list) : std::span<double>();
}

} // namespace

struct DomainArchive::Header {
    int listsKey = 0;
    std::array<int, numKinds> counts{};
    std::array<int, numKinds> dbTags{};
    double time = 0.0;

    auto fields() {
        return std::tie(listsKey, counts[Nodes], counts[Elements], counts[SPs], counts[MPs],
                        counts[Patterns], dbTags[Nodes], dbTags[Elements], dbTags[SPs], dbTags[MPs],
                        dbTags[Patterns], counts[Parameters], dbTags[Parameters], counts[PCs],
                        dbTags[PCs]);
    }
};

/// How one kind of component is named in messages, and its failure codes.
struct DomainArchive::Kind {
    KindIndex index;
    const char* name;
    int listCode;
    int componentCode;
    const char* listName = name;
    const char* rebuiltName = name;
    const char* addEnding = " into domain!\n";
    const char* rebuildEnding = " failed in recvSelf\n";
    const char* beforeRefreshedTag = " with tag ";
    const char* refreshEnding = " failed in recvSelf\n";
};

/// Calls `visit(kind, store, add)` until it fails. Pressure constraints precede the elements,
/// which would otherwise make new ones as they join.
template <class Visit>
int DomainArchive::forEachKind(Visit visit) {
    static constexpr Kind kinds[numKinds] = {
        {Nodes, "node", -2, -7, "node", "node", " into domain\n!"},
        {Elements, "element", -3, -8, "Ele", "Ele", " into domain!\n", " failed in recvSelf()\n"},
        {SPs, "SP_Constraint", -4, -9, "SP_Constraints"},
        {PCs, "Pressure_Constraint", -4, -9, "Pressure_Constraints"},
        {MPs, "MP_Constraint", -5, -10, "MP_Constraints"},
        {.index = Patterns,
         .name = "LoadPattern",
         .listCode = -6,
         .componentCode = -11,
         .addEnding = " into the Domain\n",
         .beforeRefreshedTag = " with tag",
         .refreshEnding = " failed in recvSelf"},
        {.index = Parameters,
         .name = "Parameter",
         .listCode = -6,
         .componentCode = -12,
         .beforeRefreshedTag = " with tag",
         .refreshEnding = " failed in recvSelf"},
    };
    int result = 0;
    const auto next = [&]<class T>(KindIndex index, const MapOfTaggedObjects<T>& store,
                                   std::type_identity_t<Add<T>> add) {
        if (result >= 0)
            result = visit(kinds[index], store, add);
    };
    next(Nodes, domain.getNodes(), &Domain::addNode);
    next(PCs, domain.getPCs(), &Domain::addPressure_Constraint);
    next(Elements, domain.getElements(), &Domain::addElement);
    next(SPs, domain.getSPs(), &Domain::addSP_Constraint);
    next(MPs, domain.getMPs(), &Domain::addMP_Constraint);
    next(Patterns, domain.getLoadPatterns(), &Domain::addLoadPattern);
    next(Parameters, domain.getParameters(), &Domain::addParameter);
    return result;
}

int DomainArchive::send(int commitTag, Channel& channel) {
    Transfer io(commitTag, channel);
    domain.setCommitTag(commitTag);
    for (int& dbTag : listDbTags)
        io.ensureDbTag(dbTag);
    const bool listsAreStored = listsChannel == channel.getTag();
    if (!listsAreStored) {
        listsChanged();
        listsKey = channel.getDbTag();
    }

    Header header{.listsKey = listsKey, .dbTags = listDbTags};
    forEachKind([&](const Kind& kind, const auto& store, auto) {
        for (const auto& component : store)
            header.counts[kind.index] += isSaved(domain, component) ? 1 : 0;
        return 0;
    });
    if (io.id(domainDbTag, header) < 0)
        return fail(-1, "Domain::send - channel failed to send the initial ID\n");
    if (io.vector(domainDbTag, domain.getCommittedTime()) < 0)
        return fail(-2, "Domain::send - channel failed to send the time Vector\n");

    // A datastore is sent the lists with every state, so that each state holds all that its
    // restore reads; lists that have not changed cost no write.
    if (!listsAreStored || channel.isDatastore()) {
        if (const int result = sendLists(io); result < 0)
            return result;
        listsChannel = channel.getTag();
    }
    if (const int result = transferComponents(io); result < 0)
        return result;
    if (transferDamping(io) < 0)
        return fail(-2, "Domain::send - channel failed to send the damping\n");
    if (transferGradientOrder(io) < 0)
        return fail(-2, "Domain::send - channel failed to send the order of the gradients\n");
    return commitTag;
}

int DomainArchive::sendLists(Transfer& io) {
    return forEachKind([&](const Kind& kind, const auto& store, auto) {
        std::vector<MemberKey> keys;
        for (auto& component : store)
            if (isSaved(domain, component))
                keys.push_back(io.keyOf(&component));
        if (!keys.empty() && io.at(listsKey).id(listDbTags[kind.index], keys) < 0)
            return fail(kind.listCode, "Domain::send - channel failed to send the ", kind.name,
                        " ID\n");
        return 0;
    });
}

int DomainArchive::transferComponents(Transfer& io) {
    return forEachKind([&]<class T>(const Kind& kind, const MapOfTaggedObjects<T>& store, auto) {
        if (kind.index == Elements && io.receiving())
            placeNodesWhereElementsStand();
        for (T& component : store) {
            if (isSaved(domain, component) && component.transfer(io) < 0) {
                if (io.sending())
                    return fail(kind.componentCode, "Domain::send - ", kind.name, " with tag ",
                                component.getTag(), " failed in sendSelf\n");
                return fail(kind.componentCode, "Domain::recv - ", kind.name,
                            kind.beforeRefreshedTag, component.getTag(), kind.refreshEnding);
            }
            if constexpr (std::is_same_v<T, Element>)
                if (io.receiving())
                    component.update();
        }
        return 0;
    });
}

int DomainArchive::rebuildComponents(Transfer& io, const Header& header) {
    return forEachKind([&]<class T>(const Kind& kind, const MapOfTaggedObjects<T>&, Add<T> add) {
        if (kind.index == Elements)
            placeNodesWhereElementsStand();
        std::vector<MemberKey> keys;
        if (!io.resize(header.counts[kind.index], keys) ||
            (!keys.empty() && io.at(header.listsKey).id(header.dbTags[kind.index], keys) < 0))
            return fail(unreadable, "Domain::recv - channel failed to recv the ", kind.listName,
                        " ID\n");
        for (const MemberKey key : keys) {
            std::unique_ptr<T> component;
            if (!io.recreate(component, key))
                return fail(unreadable, "Domain::recv - cannot create ", kind.name,
                            " with classTag ", key.classTag, "\n");
            if (component->transfer(io) < 0)
                return fail(unreadable, "Domain::recv - ", kind.rebuiltName, " with dbTag ",
                            key.dbTag, kind.rebuildEnding);
            if (!(domain.*add)(std::move(component)))
                return fail(refused, "Domain::recv - could not add ", kind.rebuiltName,
                            " with tag ", component->getTag(), kind.addEnding);
        }
        return 0;
    });
}

/// A scheme that moves the nodes on at its commit without their elements leaves each element where
/// its last iteration left it. The elements take up the motion they were committed at, which the
/// nodes hold, and the nodes go back to their committed motion once all have joined.
void DomainArchive::placeNodesWhereElementsStand() {
    for (Node& node : domain.getNodes())
        node.placeAtElementMotion();
}

/// The Rayleigh factors and committed tangents of all elements, and the modal damping with its
/// eigenvalues. The nodes keep their own factor and their part of the mode shapes.
int DomainArchive::transferDamping(Transfer& io) {
    int numEigenvalues = static_cast<int>(valuesOf(domain.eigenvalues).size());
    int numFactors = static_cast<int>(valuesOf(domain.modalDampingFactors).size());
    if (io.id(domainDbTag, io.ensureDbTag(dampingDbTag), numEigenvalues, numFactors,
              domain.modalDampingMatrix) < 0 ||
        !resizeOptional(io, domain.eigenvalues, numEigenvalues) ||
        !resizeOptional(io, domain.modalDampingFactors, numFactors))
        return -1;

    std::vector<decltype(RayleighFactors().fields())> factors;
    for (Element& element : domain.getElements())
        factors.push_back(element.rayleigh.fields());
    if (io.vector(dampingDbTag, domain.timeEigenvaluesSet, valuesOf(domain.eigenvalues),
                  valuesOf(domain.modalDampingFactors), factors) < 0)
        return -1;

    std::vector<std::span<double>> tangents;
    int numEntries = 0;
    for (Element& element : domain.getElements()) {
        element.Element::setRayleighDampingFactors(element.rayleigh);
        if (element.Kc) {
            tangents.emplace_back(*element.Kc);
            numEntries += static_cast<int>(tangents.back().size());
        }
    }
    if (numEntries == 0)
        return 0;
    // As a matrix, it cannot be taken for the vector above.
    Matrix packed(numEntries, 1);
    double* next = packed.data();
    for (std::span<double> tangent : tangents)
        next = std::ranges::copy(tangent, next).out;
    if (io.matrix(dampingDbTag, packed) < 0)
        return -1;
    next = packed.data();
    for (std::span<double> tangent : tangents)
        next = std::ranges::copy_n(next, std::ssize(tangent), tangent.begin()).in;
    return 0;
}

/// The gradient index of each parameter, in the order of their tags. The parameters are rebuilt in
/// that order, which need not be the order in which they were defined, and the sensitivities that
/// the nodes and laws hold are kept by gradient index. The indices of parameters removed before the
/// save are not given again: the nodes tell how many there were.
int DomainArchive::transferGradientOrder(Transfer& io) {
    std::vector<Parameter*> inTagOrder;
    for (Parameter& parameter : domain.getParameters())
        inTagOrder.push_back(&parameter);
    std::vector<int> indices;
    for (const Parameter* parameter : inTagOrder)
        indices.push_back(parameter->getGradIndex());
    if (io.id(dampingDbTag, indices) < 0)
        return -1;
    if (io.sending())
        return 0;
    std::vector<std::pair<int, Parameter*>> byIndex;
    for (std::size_t i = 0; i < inTagOrder.size(); ++i) {
        if (indices[i] < 0)
            return -1;
        byIndex.emplace_back(indices[i], inTagOrder[i]);
    }
    std::ranges::sort(byIndex, {}, &std::pair<int, Parameter*>::first);
    if (std::ranges::adjacent_find(byIndex, {}, &std::pair<int, Parameter*>::first) !=
        byIndex.end())
        return -1;
    int numGradients = byIndex.empty() ? 0 : byIndex.back().first + 1;
    for (const Node& node : domain.getNodes())
        numGradients = std::max(numGradients, node.getNumGradients());
    domain.parametersByIndex.clear();
    for (const auto& [index, parameter] : byIndex) {
        parameter->setGradIndex(index);
        domain.parametersByIndex.push_back(parameter);
    }
    domain.numGradients = std::max(domain.numGradients, numGradients);
    return 0;
}

int DomainArchive::receive(int commitTag, Channel& channel, FEM_ObjectBroker& broker) {
    Transfer io(commitTag, channel, broker);
    Header header;
    if (io.id(domainDbTag, header) < 0)
        return fail(-1, "Domain::recv - channel failed to recv the initial ID\n");
    if (io.vector(domainDbTag, header.time) < 0)
        return fail(-1, "Domain::recv - channel failed to recv the time Vector\n");

    // The state is a committed one: no time passes while the elements take it up.
    currentTimeStep = 0.0;
    // Prove the whole state readable before touching the model.
    Transfer trial(commitTag, channel, broker);
    if (const int result = Domain().archive->load(trial, header, false); result < 0)
        return result;
    if (!trial.receivedEachOnce())
        return unreadable;
    const bool inPlace = listsChannel == channel.getTag() && listsKey == header.listsKey;
    Transfer reading(commitTag, channel, broker);
    if (const int result = load(reading, header, inPlace); result < 0)
        return result;
    reapplyElementalLoads();
    return 0;
}

/// The elements' records do not hold their loads, but the patterns' hold the factors and the time
/// last applied.
void DomainArchive::reapplyElementalLoads() {
    for (Element& element : domain.getElements())
        if (!element.isSubdomain())
            element.zeroLoad();
    // A load that an element refuses is reported here, and fails the next step.
    for (LoadPattern& pattern : domain.getLoadPatterns())
        pattern.reapplyElementLoads();
}

int DomainArchive::load(Transfer& io, const Header& header, bool inPlace) {
    if (!inPlace) {
        const int stamp = domain.changeStamp;
        domain.clearAll();
        domain.changeStamp = stamp;
    }
    // Whatever the analysis remembers belongs to another state.
    domain.domainChange();
    domain.stateRestored();
    domain.setCommitTag(io.commitTag);
    domain.setCurrentTime(header.time);
    domain.setCommittedTime(header.time);
    const int result = inPlace ? transferComponents(io) : rebuildComponents(io, header);
    for (Node& node : domain.getNodes())
        node.revertToLastCommit();
    if (result < 0)
        return result;
    if (transferDamping(io) < 0)
        return fail(unreadable, "Domain::recv - channel failed to recv the damping\n");
    if (transferGradientOrder(io) < 0)
        return fail(unreadable,
                    "Domain::recv - channel failed to recv the order of the gradients\n");

    listDbTags = header.dbTags;
    listsKey = header.listsKey;
    listsChannel = io.channel.getTag();
    return 0;
}

} // namespace velmora
