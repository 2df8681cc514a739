#pragma once

#include <functional>

class QAction;
class QIcon;
class QString;
class QWidget;

namespace velmora {

/// Where the keyboard focus must be for a shortcut to act. Keys that several docks bind can only
/// have `Owner`: an ambiguous shortcut never fires.
enum class ShortcutScope { Owner, Window };

struct ActionDescription {
    const char* text;
    const char* shortcut = "";
    const char* statusTip = "";
    const char* iconName = nullptr;
    ShortcutScope scope = ShortcutScope::Owner;
};

/// The icon `resources/images/<name>.svg`.
QIcon loadIcon(const QString& name);

/// A new action that belongs to `owner`.
QAction* makeAction(QWidget* owner, const ActionDescription& description,
                    std::function<void()> triggered);

} // namespace velmora
