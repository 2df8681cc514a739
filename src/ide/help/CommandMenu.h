#pragma once

#include <functional>

class QMenu;
class QStandardItemModel;
class QString;
class QWidget;

namespace velmora {

/// A new menu with a submenu for each branch of the command tree. Choosing a leaf calls `insert`
/// with its command line: the entries from the command down to the leaf, each after a blank.
QMenu* buildCommandMenu(const QStandardItemModel& tree, QWidget* parent,
                        const std::function<void(const QString&)>& insert);

} // namespace velmora
