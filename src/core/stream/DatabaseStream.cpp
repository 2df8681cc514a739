#include "core/stream/DatabaseStream.h"

#include "core/Error.h"
#include "core/Vector.h"
#include "core/stream/TableStore.h"

namespace velmora {

DatabaseStream::DatabaseStream(std::shared_ptr<TableStore> datastore, std::string_view tableName)
    : RowStream(classTag), datastore(std::move(datastore)), tableName(tableName) {}

DatabaseStream::~DatabaseStream() {
    if (hasTable)
        datastore->closeTable(tableName);
}

int DatabaseStream::open() {
    if (!datastore)
        return fail(-1, "DatabaseStream::open() - database has not been set\n");
    if (tableName.empty())
        return fail(-1, "DatabaseStream::open() - no tableName passed or failed to get memory\n");
    return datastore->createTable(tableName, columnNames);
}

int DatabaseStream::tag(std::string_view name, std::string_view value) {
    if (!opened && name == "ResponseType")
        columnNames.emplace_back(value);
    return 0;
}

void DatabaseStream::nameColumns(int count) {
    if (std::ssize(columnNames) == count)
        return;
    columnNames.clear();
    for (int column = 1; column <= count; ++column)
        columnNames.push_back("column" + std::to_string(column));
}

int DatabaseStream::write(const Vector& row) {
    if (!std::exchange(opened, true)) {
        nameColumns(row.Size());
        hasTable = open() >= 0;
    }
    if (row.Size() != std::ssize(columnNames))
        return fail(
            -1,
            "DatabaseStream::write() - Vector not of correct size or open() has not been called\n",
            columnNames.size(), " ", row.Size(), "\n");
    if (!datastore)
        return fail(-1, "DatabaseStream::write() - database has not been set\n");
    return hasTable ? datastore->insertData(tableName, columnNames, nextRow++, row) : -1;
}

int DatabaseStream::transfer(Transfer&) {
    return fail(-1, "DatabaseStream::sendSelf() - not yet implemented\n");
}

} // namespace velmora
