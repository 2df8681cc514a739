#pragma once

#include "core/channel/Channel.h"
#include "core/stream/TableStore.h"

namespace velmora {

class Domain;

/// A channel that keeps what it is sent, by database tag and commit tag, so that states of a
/// domain can be saved and restored. It may also keep the tables of a DatabaseStream.
class FE_Datastore : public Channel, public TableStore {
public:
    FE_Datastore(Domain& domain, FEM_ObjectBroker& broker)
        : theDomain(domain), theObjBroker(broker) {}

    bool isDatastore() const final { return true; }
    /// From one counter for the whole process, which every save and restore first raises above the
    /// tags of the store.
    int getDbTag() override;

    /// Saves the domain; returns the commit tag, or a negative code.
    virtual int commitState(int commitTag);
    /// Restores the domain; on failure the domain stays as it was.
    virtual int restoreState(int commitTag);

    int createTable(const std::string& table, const std::vector<std::string>& columns) override;
    int insertData(const std::string& table, const std::vector<std::string>& columns, int commitTag,
                   const Vector& row) override;
    virtual int getData(const std::string& table, int commitTag, Vector& row);

protected:
    /// Where the counter of database tags is kept, as an ID of one entry.
    static constexpr int counterDbTag = 0;
    static constexpr int counterCommitTag = 0;

    /// Whether a state has ever been saved here. By default, whether the counter can be read.
    virtual bool holdsStates();
    /// Says, after the counter of database tags could not be read for the save or restore under
    /// the commit tag, where the datastore keeps it; nothing by default.
    virtual void reportUnreadableCounter(const char* /*operation*/, int /*commitTag*/) {}

private:
    bool readCounter();
    int counterUnreadable(const char* operation, int commitTag);

    Domain& theDomain;
    FEM_ObjectBroker& theObjBroker;
};

} // namespace velmora
