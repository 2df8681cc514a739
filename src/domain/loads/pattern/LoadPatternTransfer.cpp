/*
 * Sends or receives a load pattern through one routine for both directions. A header with the
 * counts, database tags and series key goes first, then the factors, the series, the keys of the
 * three lists and finally their members. `ListTransfer` handles one list: on receipt it refreshes
 * the members in place where a datastore's keys match the store, and otherwise builds them anew.
 * Both sides must keep to the same order, since what is received early decides how the rest is
 * read. After a receipt the load indexes and the domain links are renewed.
 */
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "domain/loads/series/TimeSeries.h"

namespace velmora {
namespace {

/// The result codes and the wording of the failures of one list.
struct ListTexts {
    // `listCode` is returned when the keys cannot be sent, and `memberCode` when a member fails in
    // place. Failures to receive the keys or to rebuild a member have fixed codes of their own.
    int listCode, memberCode;
    const char* sendList;
    const char* receiveList;
    const char* className;
    const char* shortName;
    const char* member;
};

constexpr ListTexts nodalTexts{-4,
                               -7,
                               "LoadPattern::sendSelf - channel failed to send the NodalLoads ID\n",
                               "LoadPAttern::recvSelf - channel failed to recv the NodalLoad ID\n",
                               "NodalLoad",
                               "NodalLoad",
                               "node with tag "};
constexpr ListTexts elementalTexts{
    -5,
    -8,
    "Domain::send - channel failed to send the element ID\n",
    "LoadPattern::recvSelf - channel failed to recv the EleLoad ID\n",
    "ElementalLoad",
    "Ele",
    "element with tag "};
constexpr ListTexts spTexts{
    -6,
    -9,
    "LoadPAttern::sendSelf - channel failed sending SP_Constraint ID\n",
    "LoadPattern::recvSelf - channel failed to recv the SP_Constraints ID\n",
    "SP_Constraint",
    "SP_Constraint",
    "SP_Constraint tagged "};

/// One of a pattern's stores on its way over a channel: first the keys, then the members.
template <class Component>
class ListTransfer {
public:
    // The count starts as the store's own size. On receipt the pattern's header overwrites it with
    // the sender's count before the keys are read, which is why `count` is public.
    ListTransfer(MapOfTaggedObjects<Component>& store, const ListTexts& texts)
        : count(store.getNumComponents()), store(store), texts(texts) {}

    int transferKeys(Transfer io, int dbTag) {
        // Only a sender collects keys from its store. A receiver sizes `keys` by the received
        // count and has them filled.
        if (io.sending())
            for (Component& component : store)
                keys.push_back(io.keyOf(&component));
        if (!io.resize(count, keys) || io.id(dbTag, keys) < 0)
            return io.fail(io.sending() ? texts.listCode : -2, texts.sendList, texts.receiveList);
        return 0;
    }

    int transferMembers(Transfer& io, LoadPattern& pattern) {
        if (io.sending())
            return transferInPlace(io);
        // Parameters stay bound to the members of a list that has not changed.
        if (io.channel.isDatastore() && holdsTheKeys()) {
            if (const int result = transferInPlace(io); result < 0)
                return result;
            // Receiving in place can change a member's tag while the store still files it under
            // the old one. Lookups by tag would then miss it, so the list is rebuilt even though
            // its keys matched.
            if (isFiledByTag())
                return 0;
        }
        return rebuild(io, pattern);
    }

    int count;

private:
    bool holdsTheKeys() const {
        // Checked first because the loop advances through `keys` in step with the store, and equal
        // sizes keep it within bounds. The comparison goes by position, so the same members in
        // another order do not match.
        if (store.getNumComponents() != count)
            return false;
        auto key = keys.begin();
        for (const Component& component : store) {
            if (component.getClassTag() != key->classTag || component.getDbTag() != key->dbTag)
                return false;
            ++key;
        }
        return true;
    }

    bool isFiledByTag() const {
        for (const Component& component : store)
            if (store.getComponentPtr(component.getTag()) != &component)
                return false;
        return true;
    }

    int transferInPlace(Transfer& io) {
        // Stops at the first failure, so the members after it are neither sent nor refreshed.
        for (Component& component : store)
            if (component.transfer(io) < 0)
                return failMember(io, component);
        return 0;
    }

    int failMember(const Transfer& io, Component& component) const {
        const char* operation = io.pick("sendSelf", "recvSelf");
        report("LoadPattern::", operation, " - ");
        if (!std::is_same_v<Component, SP_Constraint>) {
            report(texts.member, component.getTag(), " failed in ");
        } else if (io.receiving()) {
            report(texts.member, component.getTag(), "  failed ");
        } else {
            theErrorStream << "SP_Constraint: " << component << " failed ";
        }
        return fail(texts.memberCode, operation, "\n");
    }

    int rebuild(Transfer& io, LoadPattern& pattern) {
        // The old members are destroyed here, so a failure further on leaves the store with just
        // those rebuilt so far. A domain is told of the change, and the new members are joined to
        // it at the end of `LoadPattern::transfer`.
        store.clearAll();
        if (pattern.getDomain())
            pattern.getDomain()->domainChange();
        for (const MemberKey& key : keys) {
            std::unique_ptr<Component> component;
            if (!io.recreate(component, key))
                return fail(-2, "LoadPattern::recv - cannot create ", texts.className,
                            " with classTag ", key.classTag, "\n");
            if (component->transfer(io) < 0)
                return fail(-2, "LoadPattern::recvSelf - ", texts.shortName, " with dbTag ",
                            key.dbTag, " failed in recvSelf\n");
            component->setLoadPatternTag(pattern.getTag());
            // The failure message still reads the tag through `component`, which relies on the
            // store leaving a refused component with its caller.
            if (!store.addComponent(std::move(component)))
                return fail(-3, "LoadPattern::recvSelf - could not add ", texts.shortName,
                            " with tag ", component->getTag(), " into LP!\n");
        }
        return 0;
    }

    MapOfTaggedObjects<Component>& store;
    const ListTexts& texts;
    std::vector<MemberKey> keys;
};

int transferSeries(Transfer& io, std::shared_ptr<TimeSeries>& series, MemberKey key) {
    // A pattern without a series is a valid state: the receiver drops the series it had, and
    // nothing more is transferred for it.
    if (key.classTag == MemberKey::noMember) {
        series.reset();
        return 0;
    }
    if (!io.recreate(series, key))
        return fail(-3, "LoadPattern::recvSelf - failed to create TimeSeries\n");
    if (series->transfer(io) < 0)
        return io.fail(-3, "LoadPattern::sendSelf - the TimeSeries failed to send\n",
                       "LoadPattern::recvSelf - the TimeSeries failed to recv\n");
    return 0;
}

} // namespace

int LoadPattern::transfer(Transfer& io) {
    ListTransfer nodalList(nodalLoads, nodalTexts);
    ListTransfer elementalList(elementalLoads, elementalTexts);
    ListTransfer spList(sps, spTexts);

    // Each saved state has lists of its own, which no later save can overwrite.
    int listStamp = io.commitTag;
    // The three tags travel in the header below, so they must be settled before it is sent.
    for (int* dbTag : {&nodalListDbTag, &elementalListDbTag, &spListDbTag})
        io.ensureDbTag(*dbTag);
    MemberKey seriesKey = io.keyOf(series.get());
    // On receipt this overwrites `listStamp`, the counts and the series key with the sender's
    // values. The lists are then read under the stamp they were saved with, which need not be the
    // receiver's current commit tag.
    if (io.id(getDbTag(), listStamp, nodalList.count, elementalList.count, spList.count,
              nodalListDbTag, elementalListDbTag, spListDbTag, followsTime, seriesKey,
              tagField()) < 0)
        return io.fail(-1, "LoadPattern::sendSelf - channel failed to send the initial ID\n",
                       "LoadPattern::recvSelf - channel failed to recv the initial ID\n");
    if (io.vector(getDbTag(), loadFactor, scaleFactor, applied) < 0)
        return io.fail(-2, "LoadPattern::sendSelf - channel failed to send the Vector\n",
                       "LoadPattern::recvSelf - channel failed to recv the Vector\n");

    int result = 0;
    const auto succeeds = [&result](int code) { return (result = code) >= 0; };
    // The chain stops at the first failure and leaves that step's code in `result`. The keys of
    // all three lists go before the first member, and a receiver must read them in that order.
    const bool done = succeeds(transferSeries(io, series, seriesKey)) &&
                      succeeds(nodalList.transferKeys(io.at(listStamp), nodalListDbTag)) &&
                      succeeds(elementalList.transferKeys(io.at(listStamp), elementalListDbTag)) &&
                      succeeds(spList.transferKeys(io.at(listStamp), spListDbTag)) &&
                      succeeds(nodalList.transferMembers(io, *this)) &&
                      succeeds(elementalList.transferMembers(io, *this)) &&
                      succeeds(spList.transferMembers(io, *this));
    if (io.receiving()) {
        // Runs even after a failure, so that the indexes match whatever the stores hold by then.
        // Members refreshed in place need it too, as their node or element tags may have changed.
        indexLoads();
        if (getDomain())
            LoadPattern::setDomain(getDomain());
    }
    return done ? 0 : result;
}

} // namespace velmora
