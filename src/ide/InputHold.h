#pragma once

#include <QObject>

class QInputEvent;
class QWidget;

namespace velmora {

/// Has the widget and the children in its window take no keys, shortcuts, clicks, drops or menus
/// while an `InputHold` lives. Its scroll bars and its wheel still scroll it, and its dialogs take
/// input.
void holdInputWhileCommandsRun(QWidget& widget);

/// While a command runs the window repaints, and keys and clicks that it processes then, or that
/// wait in its queue until the command has ended, would land in a text that the user no longer
/// sees as it is: in a script that the next Run saves, or at the next prompt. While a hold lives,
/// they go nowhere, and it counts them. So do the keys and the shortcuts of every other window but
/// a dialog that the command waits on; clicks there still act.
///
/// A line whose typing began while the hold lived goes nowhere to its end, its Return included,
/// unless the typing pauses or a click comes first: it is never run cut short.
class InputHold final : public QObject {
public:
    InputHold();
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    /// How many keys and clicks have gone nowhere.
    int dropped() const { return droppedInput; }
    /// Whether a line was being typed, so that its rest goes too once the hold has ended.
    bool leavesLineOpen() const { return lineOpen; }

    /// When a key was pressed: by the display's clock, which events from elsewhere may not have,
    /// and by the time at which it was processed.
    struct KeyTime {
        unsigned long onDisplay = 0;
        qint64 processed = 0;
    };
    static KeyTime timeOf(const QInputEvent& event);
    static qint64 millisecondsBetween(KeyTime earlier, KeyTime later);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void noteLine(const QEvent& event);

    int droppedInput = 0;
    bool lineOpen = false;
    KeyTime lastKey;
};

} // namespace velmora
