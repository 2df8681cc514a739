#pragma once

#include <QObject>

class QWidget;

namespace velmora {

/// Has the widget and the children in its window take no keys, shortcuts, clicks, drops or menus
/// while an `InputHold` lives. Its scroll bars and its wheel still scroll it, and its dialogs take
/// input.
void holdInputWhileCommandsRun(QWidget& widget);

/// While a command runs the window repaints, and keys and clicks that it processes then, or that
/// wait in its queue until the command has ended, would land in a text that the user no longer
/// sees as it is: in a script that the next Run saves, or at the next prompt. While a hold lives,
/// they go nowhere, and it counts them. So do the shortcuts of every window but a dialog that the
/// command waits on.
class InputHold final : public QObject {
public:
    InputHold();
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    /// How many keys and clicks have gone nowhere.
    int dropped() const { return droppedInput; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    int droppedInput = 0;
};

} // namespace velmora
