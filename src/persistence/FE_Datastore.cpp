/*
 * Saves and restores a whole domain through the channel interface, under a commit tag given by the
 * caller. Both directions depend on the process-wide counter of database tags: the stored value
 * raises it before the domain is sent or received, and a save writes it back. If the counter of a
 * store with states cannot be read, neither goes ahead.
 */
#include "persistence/FE_Datastore.h"

#include "core/Error.h"
#include "core/ID.h"
#include "domain/Domain.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

/// A stored counter beyond this is damage, and would leave no tags to hand out.
constexpr int largestCounter = std::numeric_limits<int>::max() / 2;

int lastDbTag = 0;

int counterFailed(const char* operation) {
    return fail(-1, "FE_Datastore::", operation,
                " - failed to get max lastDbTag data from database - problems may ariise\n");
}

} // namespace

int FE_Datastore::getDbTag() {
    return ++lastDbTag;
}

bool FE_Datastore::holdsStates() {
    return readCounter();
}

// A missing, negative or too large counter leaves `lastDbTag` alone. A readable one can only raise
// it: with 40 in memory and 25 stored, 40 stays, so this process does not hand out a tag twice.
bool FE_Datastore::readCounter() {
    ID counter(1);
    if (recvID(counterDbTag, counterCommitTag, counter) < 0 || counter(0) < 0 ||
        counter(0) > largestCounter)
        return false;
    lastDbTag = std::max(lastDbTag, counter(0));
    return true;
}

int FE_Datastore::counterUnreadable(const char* operation, int commitTag) {
    counterFailed(operation);
    reportUnreadableCounter(operation, commitTag);
    return -1;
}

int FE_Datastore::commitState(int commitTag) {
    if (commitTag < 0)
        return fail(-1, "FE_Datastore::commitState - the commit tag must not be negative\n");
    // A store without states has no counter yet, and its first save goes ahead.
    if (holdsStates() && !readCounter())
        return counterUnreadable("commitState", commitTag);
    const int result = theDomain.sendSelf(commitTag, *this);
    if (result < 0)
        return fail(result, "FE_Datastore::commitState - domain failed to sendSelf\n");
    // Written after the domain, since objects may draw new tags while they are sent.
    if (sendID(counterDbTag, counterCommitTag, ID{lastDbTag}) < 0)
        return counterFailed("commitState");
    return result;
}

int FE_Datastore::restoreState(int commitTag) {
    // Without the counter, new tags could collide with the restored ones.
    const int result = readCounter() ? theDomain.recvSelf(commitTag, *this, theObjBroker)
                                     : counterUnreadable("restoreState", commitTag);
    if (result < 0)
        report("FE_Datastore::restoreState - domain failed to recvSelf\n");
    return result;
}

int FE_Datastore::createTable(const std::string&, const std::vector<std::string>&) {
    return fail(-1, "FE_Datastore::createTable - not yet implemented\n");
}

int FE_Datastore::insertData(const std::string&, const std::vector<std::string>&, int,
                             const Vector&) {
    return fail(-1, "FE_Datastore::insertData - not yet implemented\n");
}

int FE_Datastore::getData(const std::string&, int, Vector&) {
    return fail(-1, "FE_Datastore::getData - not yet implemented\n");
}

} // namespace velmora
