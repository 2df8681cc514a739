#include "ide/help/CommandMenu.h"

#include "ide/help/CommandHelp.h"
#include "ide/help/DescriptionTip.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStandardItemModel>

namespace velmora {

namespace {

using Insert = std::function<void(const QString&)>;

/// A description is the tooltip and status tip of what stands for its entry in the menu, and of the
/// templates below it that have none of their own. A template too long to read in a menu shows its
/// start, and its tip the whole of it.
void describe(QAction& action, const QStandardItem* described, const QString& whole = {}) {
    const QString tip = described != nullptr ? described->toolTip() : QString();
    action.setToolTip(whole.isEmpty()
                          ? tip
                          : "<p><code>" + whole.trimmed().toHtmlEscaped() + "</code></p>" + tip);
    action.setStatusTip(described != nullptr ? described->statusTip() : QString());
}

/// The widest that a template may be shown: three quarters of the screen, so that the menu fits on
/// it beside a little of the menus that lead to it.
int widestRow(const QMenu& menu) {
    const QScreen* screen =
        menu.screen() != nullptr ? menu.screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry().width() * 3 / 4;
}

/// Shows the tip of the entry that the pointer or the keys reach beside the menu: to its right, or
/// to its left for an entry whose submenu opens on the right.
void showTips(QMenu& menu, DescriptionTip& tip) {
    QObject::connect(&menu, &QMenu::hovered, &tip, [&menu, &tip](QAction* action) {
        // The menus that lead to a submenu hear of its entries too.
        if (!menu.actions().contains(action))
            return;
        const QRect entry = menu.actionGeometry(action);
        tip.showBeside(action->toolTip() == action->text() ? QString() : action->toolTip(),
                       menu.geometry(), menu.mapToGlobal(entry.topLeft()).y(),
                       action->menu() != nullptr ? DescriptionTip::Side::Left
                                                 : DescriptionTip::Side::Right);
    });
    QObject::connect(&menu, &QMenu::aboutToHide, &tip, &QWidget::hide);
}

/// `line` is the command line up to and including the item; `described` the nearest entry above it
/// that has a description.
void addItem(QMenu& menu, const QStandardItem& item, const QString& line,
             const QStandardItem* described, const Insert& insert, DescriptionTip& tip) {
    if (item.data(descriptionRole).isValid())
        described = &item;
    if (!item.hasChildren()) {
        const QString shown = menu.fontMetrics().elidedText(line, Qt::ElideRight, widestRow(menu));
        describe(*menu.addAction(shown, &menu, [insert, line] { insert(line); }), described,
                 shown == line ? QString() : line);
        return;
    }
    QMenu& submenu = *menu.addMenu(item.text());
    showTips(submenu, tip);
    describe(*submenu.menuAction(), described);
    for (int row = 0; row < item.rowCount(); ++row) {
        const QStandardItem& child = *item.child(row);
        addItem(submenu, child, child.text() == "." ? line : line + ' ' + child.text(), described,
                insert, tip);
    }
}

} // namespace

QMenu* buildCommandMenu(const QStandardItemModel& tree, QWidget* parent, const Insert& insert) {
    auto* menu = new QMenu("Velmora", parent);
    auto* tip = new DescriptionTip(*menu);
    showTips(*menu, *tip);
    for (int row = 0; row < tree.rowCount(); ++row)
        addItem(*menu, *tree.item(row), QString(), nullptr, insert, *tip);
    return menu;
}

} // namespace velmora
