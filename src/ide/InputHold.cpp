#include "ide/InputHold.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>

namespace velmora {

namespace {

constexpr const char* heldProperty = "velmoraInputHeld";

/// The widget or one of its parents in its window is held, and the widget is no scroll bar or
/// part of one. A dialog or a menu of a held widget is a window of its own, and takes its input.
bool isHeld(const QObject* receiver) {
    for (const auto* widget = qobject_cast<const QWidget*>(receiver); widget != nullptr;
         widget = widget->parentWidget()) {
        if (qobject_cast<const QScrollBar*>(widget) != nullptr)
            return false;
        if (widget->property(heldProperty).toBool())
            return true;
        if (widget->isWindow())
            return false;
    }
    return false;
}

/// A shortcut is taken only in a dialog that a running command waits on; in any other window, the
/// view's floating one among them, it would act in the middle of the command, or open a dialog of
/// its own that the command would wait on.
bool isHeldShortcut(QObject* receiver, const QEvent& event) {
    if (event.type() != QEvent::Shortcut)
        return false;
    QList<QWidget*> owners;
    if (auto* action = qobject_cast<QAction*>(receiver))
        owners = action->associatedWidgets();
    else if (auto* shortcut = qobject_cast<QShortcut*>(receiver))
        owners.append(shortcut->parentWidget());
    else if (auto* widget = qobject_cast<QWidget*>(receiver))
        owners.append(widget);
    const QWidget* dialog = QApplication::activeModalWidget();
    for (const QWidget* owner : owners)
        for (const QWidget* widget = owner; dialog != nullptr && widget != nullptr;
             widget = widget->parentWidget())
            if (widget == dialog)
                return false;
    return true;
}

enum class Input { None, Counted, Uncounted };

Input inputOf(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: {
        const auto& keyEvent = static_cast<const QKeyEvent&>(event);
        const int key = keyEvent.key();
        const bool modifierOnly = (Qt::Key_Shift <= key && key <= Qt::Key_ScrollLock) ||
                                  key == Qt::Key_AltGr ||
                                  (key == Qt::Key_unknown && keyEvent.text().isEmpty());
        return modifierOnly ? Input::Uncounted : Input::Counted;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut:
    case QEvent::Drop: return Input::Counted;
    case QEvent::InputMethod:
        return static_cast<const QInputMethodEvent&>(event).commitString().isEmpty()
                   ? Input::Uncounted
                   : Input::Counted;
    // Taken by the held widget that has the focus, a shortcut's key goes to it as a key press,
    // and goes nowhere with the others.
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove: return Input::Uncounted;
    default: return Input::None;
    }
}

} // namespace

void holdInputWhileCommandsRun(QWidget& widget) {
    widget.setProperty(heldProperty, true);
}

InputHold::InputHold() {
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event) {
    const Input input = inputOf(*event);
    if (input == Input::None || !(isHeld(receiver) || isHeldShortcut(receiver, *event)))
        return false;
    droppedInput += input == Input::Counted ? 1 : 0;
    // Accepted, the event goes no further; a refused drag leaves its text where it was.
    const bool isDrag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                        event->type() == QEvent::Drop;
    event->setAccepted(!isDrag);
    return true;
}

} // namespace velmora
