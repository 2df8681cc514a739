/*
 * Splits a typed line into one word for each tree level and joins an item's words into such a line
 * again, with the same separator both ways.
 */
#include "ide/help/VelmoraCommandCompleter.h"

namespace velmora {

QStringList VelmoraCommandCompleter::splitPath(const QString& path) const {
    return separator.isNull() ? QCompleter::splitPath(path) : path.split(separator);
}

QString VelmoraCommandCompleter::pathFromIndex(const QModelIndex& index) const {
    if (separator.isNull())
        return QCompleter::pathFromIndex(index);
    QStringList words;
    // Climbs from the item to the top level, so each word goes in front.
    for (QModelIndex item = index; item.isValid(); item = item.parent())
        words.prepend(item.data(completionRole()).toString());
    return words.join(separator);
}

} // namespace velmora
