#pragma once

#include <array>

namespace velmora {

class Channel;
class Domain;
class FEM_ObjectBroker;
class Transfer;

/// Writes the committed state of a Domain to a datastore and reads it back.
///
/// A state is a header, the time, a list of (class tag, database tag) pairs for each kind of
/// component, the components' own records, and the damping. The lists are written only when the
/// model has changed, under a key that is new to the store, so that the states of one model share
/// them and no state overwrites those of another. A domain whose lists are those of the state is
/// refreshed in place and keeps its recorders and regions; any other is emptied and rebuilt.
class DomainArchive {
public:
    explicit DomainArchive(Domain& domain) : domain(domain) {}

    /// A component was added or removed.
    void listsChanged() { listsChannel = noChannel; }

    int send(int commitTag, Channel& channel);
    int receive(int commitTag, Channel& channel, FEM_ObjectBroker& broker);

private:
    static constexpr int numKinds = 7;
    static constexpr int noChannel = 0;

    struct Header;
    struct Kind;

    template <class Visit>
    int forEachKind(Visit visit);
    int sendLists(Transfer& io);
    int transferComponents(Transfer& io);
    int rebuildComponents(Transfer& io, const Header& header);
    void placeNodesWhereElementsStand();
    int transferDamping(Transfer& io);
    int transferGradientOrder(Transfer& io);
    int load(Transfer& io, const Header& header, bool inPlace);
    void reapplyElementalLoads();

    Domain& domain;
    std::array<int, numKinds> listDbTags{};
    int dampingDbTag = 0;
    /// The channel that holds the domain's present lists, and their key in it.
    int listsChannel = noChannel;
    int listsKey = 0;
};

} // namespace velmora
