#include "ide/help/CommandMenu.h"

#include "ide/help/CommandHelp.h"

#include <QMenu>
#include <QStandardItemModel>

namespace velmora {

namespace {

using Insert = std::function<void(const QString&)>;

/// A description is the tooltip and status tip of what stands for its entry in the menu, and of the
/// templates below it that have none of their own.
void describe(QAction& action, const QStandardItem* described) {
    if (described == nullptr)
        return;
    action.setToolTip(described->toolTip());
    action.setStatusTip(described->statusTip());
}

/// `line` is the command line up to and including the item; `described` the nearest entry above it
/// that has a description.
void addItem(QMenu& menu, const QStandardItem& item, const QString& line,
             const QStandardItem* described, const Insert& insert) {
    if (item.data(descriptionRole).isValid())
        described = &item;
    if (!item.hasChildren()) {
        describe(*menu.addAction(line, &menu, [insert, line] { insert(line); }), described);
        return;
    }
    QMenu& submenu = *menu.addMenu(item.text());
    submenu.setToolTipsVisible(true);
    describe(*submenu.menuAction(), described);
    for (int row = 0; row < item.rowCount(); ++row) {
        const QStandardItem& child = *item.child(row);
        addItem(submenu, child, child.text() == "." ? line : line + ' ' + child.text(), described,
                insert);
    }
}

} // namespace

QMenu* buildCommandMenu(const QStandardItemModel& tree, QWidget* parent, const Insert& insert) {
    auto* menu = new QMenu("Velmora", parent);
    menu->setToolTipsVisible(true);
    for (int row = 0; row < tree.rowCount(); ++row)
        addItem(*menu, *tree.item(row), QString(), nullptr, insert);
    return menu;
}

} // namespace velmora
