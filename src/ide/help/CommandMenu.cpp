#include "ide/help/CommandMenu.h"

#include <QMenu>
#include <QStandardItemModel>

namespace velmora {

namespace {

using Insert = std::function<void(const QString&)>;

/// `line` is the command line up to and including the item.
void addItem(QMenu& menu, const QStandardItem& item, const QString& line, const Insert& insert) {
    if (!item.hasChildren()) {
        menu.addAction(line, &menu, [insert, line] { insert(line); });
        return;
    }
    QMenu& submenu = *menu.addMenu(item.text());
    for (int row = 0; row < item.rowCount(); ++row) {
        const QStandardItem& child = *item.child(row);
        addItem(submenu, child, child.text() == "." ? line : line + ' ' + child.text(), insert);
    }
}

} // namespace

QMenu* buildCommandMenu(const QStandardItemModel& tree, QWidget* parent, const Insert& insert) {
    auto* menu = new QMenu("Velmora", parent);
    for (int row = 0; row < tree.rowCount(); ++row)
        addItem(*menu, *tree.item(row), QString(), insert);
    return menu;
}

} // namespace velmora
