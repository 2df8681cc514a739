#pragma once

#include "core/stream/RowStream.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class TableStore;

/// Stores each row as a record of a table, which the first row creates. The columns take the names
/// of the description's "ResponseType" entries when there is one for each, and are numbered when
/// there is not.
class DatabaseStream final : public RowStream {
public:
    static constexpr int classTag = 5;

    DatabaseStream() : RowStream(classTag) {}
    DatabaseStream(std::shared_ptr<TableStore> datastore, std::string_view tableName);
    /// Closes the table.
    ~DatabaseStream() override;

    /// Creates the table.
    int open();

    using RowStream::tag;
    using VLM_Stream::write;
    int tag(std::string_view name, std::string_view value) override;
    int write(const Vector& row) override;
    int transfer(Transfer& io) override;

private:
    void nameColumns(int count);

    std::shared_ptr<TableStore> datastore;
    std::string tableName;
    std::vector<std::string> columnNames;
    int nextRow = 0;
    bool opened = false;
    bool hasTable = false;
};

} // namespace velmora
