/*
 * Builds actions from plain descriptions and ties their lifetime and signal connection to the
 * owning widget.
 */
#include "ide/Actions.h"

#include <QAction>

namespace velmora {

QIcon loadIcon(const QString& name) {
    return QIcon(":/images/" + name + ".svg");
}

QAction* makeAction(QWidget* owner, const ActionDescription& description,
                    std::function<void()> triggered) {
    auto* action = new QAction(description.text, owner);
    action->setShortcut(QAction::tr(description.shortcut));
    // Owner scope needs the focus in the owner or a child of it; window scope needs only its
    // window to be active.
    action->setShortcutContext(description.scope == ShortcutScope::Owner
                                   ? Qt::WidgetWithChildrenShortcut
                                   : Qt::WindowShortcut);
    action->setStatusTip(QAction::tr(description.statusTip));
    if (description.iconName != nullptr)
        action->setIcon(loadIcon(description.iconName));
    QObject::connect(action, &QAction::triggered, owner, std::move(triggered));
    // Attaching the action to the widget lets its shortcut act without a menu or tool bar entry.
    owner->addAction(action);
    return action;
}

} // namespace velmora
