#pragma once

#include <string>
#include <vector>

namespace velmora {

class Vector;

/// A store of named tables of numbers, which a `DatabaseStream` fills row by row.
class TableStore {
public:
    virtual ~TableStore() = default;

    /// Both give 0, or a negative value on failure.
    virtual int createTable(const std::string& table, const std::vector<std::string>& columns) = 0;
    virtual int insertData(const std::string& table, const std::vector<std::string>& columns,
                           int commitTag, const Vector& row) = 0;
    /// Lets go of what the store keeps for adding rows to the table; a later row takes it again.
    virtual void closeTable(const std::string&) {}
    /// The name of the file of the store's own that a table of this name would take the place of,
    /// or nothing when the table would be a file of its own.
    virtual std::string ownFileOfTable(const std::string&) const { return {}; }
};

} // namespace velmora
