#pragma once

#include <QCompleter>

namespace velmora {

/// Completes a line word by word from a tree whose top level holds the commands, and in which an
/// item's children are what may follow it. Without a separator it is Qt's plain completer.
class VelmoraCommandCompleter final : public QCompleter {
public:
    using QCompleter::QCompleter;

    void setSeparator(const QString& newSeparator) { separator = newSeparator; }

    QStringList splitPath(const QString& path) const override;
    QString pathFromIndex(const QModelIndex& index) const override;

private:
    QString separator;
};

} // namespace velmora
