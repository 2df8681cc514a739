#include "ide/InputHold.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>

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

/// The widget is a dialog that a running command waits on, or lies in one: in a popup of it too.
bool isInWaitedDialog(const QWidget* owner) {
    const QWidget* dialog = QApplication::activeModalWidget();
    for (const QWidget* widget = owner; dialog != nullptr && widget != nullptr;
         widget = widget->parentWidget())
        if (widget == dialog)
            return true;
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
    return std::ranges::none_of(owners, isInWaitedDialog);
}

/// So is a key: it goes to whichever widget has the focus, which the user may not see while the
/// command runs, and in the view's settings it would apply them in the middle of the command.
bool isHeldKey(const QObject* receiver, const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod: {
        // The display's window passes a key on to the widget that has the focus, where it stops.
        const auto* widget = qobject_cast<const QWidget*>(receiver);
        return widget != nullptr && !isInWaitedDialog(widget);
    }
    default: return false;
    }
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

/// A pause that long ends the typing of a line.
constexpr qint64 typingPauseInMs = 1000;

qint64 millisecondsNow() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

bool isReturn(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// Whether the key types a character into a line.
bool typesCharacter(const QKeyEvent& event) {
    constexpr Qt::KeyboardModifiers commandModifiers =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !isReturn(event) && !event.text().isEmpty() && event.text().front().isPrint() &&
           (event.modifiers() & commandModifiers) == 0;
}

/// Drops the keys of a line that was begun while a command ran, to its end: until a Return, which
/// goes too, a pause in the typing or a click. A line typed partly while a command ran and partly
/// after is not run cut short.
class LineRest final : public QObject {
public:
    explicit LineRest(InputHold::KeyTime lastKey)
        : QObject(QCoreApplication::instance()), lastKey(lastKey) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return finish();
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (!isHeldKey(receiver, *event))
                return false;
            const InputHold::KeyTime now = InputHold::timeOf(key);
            if (InputHold::millisecondsBetween(lastKey, now) >= typingPauseInMs)
                return finish();
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                lastKey = now;
                if (isReturn(key))
                    finish();
            }
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::InputMethod: return isHeldKey(receiver, *event);
        default: return false;
        }
    }

private:
    bool finish() {
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        return false;
    }

    InputHold::KeyTime lastKey;
};

QPointer<LineRest> lineRest;

} // namespace

void holdInputWhileCommandsRun(QWidget& widget) {
    widget.setProperty(heldProperty, true);
}

InputHold::KeyTime InputHold::timeOf(const QInputEvent& event) {
    return {event.timestamp(), millisecondsNow()};
}

qint64 InputHold::millisecondsBetween(KeyTime earlier, KeyTime later) {
    // The display's clock counts milliseconds in 32 bits, and goes round every 49 days.
    if (earlier.onDisplay != 0 && later.onDisplay != 0)
        return static_cast<quint32>(later.onDisplay - earlier.onDisplay);
    return later.processed - earlier.processed;
}

InputHold::InputHold() {
    delete lineRest;
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() {
    QCoreApplication::instance()->removeEventFilter(this);
    if (lineOpen)
        lineRest = new LineRest(lastKey);
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event) {
    const Input input = inputOf(*event);
    if (input == Input::None ||
        !(isHeld(receiver) || isHeldKey(receiver, *event) || isHeldShortcut(receiver, *event)))
        return false;
    droppedInput += input == Input::Counted ? 1 : 0;
    noteLine(*event);
    // Accepted, the event goes no further; a refused drag leaves its text where it was.
    const bool isDrag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                        event->type() == QEvent::Drop;
    event->setAccepted(!isDrag);
    return true;
}

void InputHold::noteLine(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        lastKey = timeOf(key);
        if (isReturn(key))
            lineOpen = false;
        else if (typesCharacter(key))
            lineOpen = true;
        break;
    }
    case QEvent::InputMethod:
        lineOpen |= !static_cast<const QInputMethodEvent&>(event).commitString().isEmpty();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Drop: lineOpen = false; break;
    default: break;
    }
}

} // namespace velmora
