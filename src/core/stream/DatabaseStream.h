#pragma once

#include "core/stream/VLM_Stream.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class TableStore;

/// Stores each row as a record of a table, which the first row creates. The columns take the names
/// of the description's "ResponseType" entries when there is one for each, and are numbered when
/// there is not.
class DatabaseStream final : public VLM_Stream {
public:
    static constexpr int classTag = 5;

    DatabaseStream() : VLM_Stream(classTag) {}
    DatabaseStream(std::shared_ptr<TableStore> datastore, std::string_view tableName);

    /// Creates the table.
    int open();

    using VLM_Stream::attr;
    using VLM_Stream::write;
    int tag(std::string_view name, std::string_view value) override;
    int tag(std::string_view) override { return 0; }
    int endTag() override { return 0; }
    int attr(std::string_view, std::string_view) override { return 0; }
    int write(const Vector& row) override;
    int transfer(Transfer& io) override;

private:
    void writeText(std::string_view) override {}
    void nameColumns(int count);

    std::shared_ptr<TableStore> datastore;
    std::string tableName;
    std::vector<std::string> columnNames;
    int nextRow = 0;
    bool opened = false;
    bool hasTable = false;
};

} // namespace velmora
