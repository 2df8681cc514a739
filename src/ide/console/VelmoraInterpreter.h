#pragma once

#include "ide/console/ChildOutput.h"
#include "ide/console/ConsoleWidget.h"
#include "ide/console/MessageCapture.h"
#include "ide/console/ScriptPause.h"
#include "interpreter/utility/ShownMessages.h"
#include "interpreter/utility/StandardChannel.h"

#include <QTextCodec>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

class QStandardItemModel;

namespace velmora {

class Interpreter;

/// The console of the Tcl interpreter. While it lives it shows the framework's messages and what
/// scripts write on `stdout` and `stderr`, and provides the commands `help`, `history`,
/// `set_prompt` and `save_script`.
class VelmoraInterpreter final : public ConsoleWidget {
    Q_OBJECT

public:
    VelmoraInterpreter(Interpreter& interpreter, const QString& welcomeText, QWidget* parent);
    ~VelmoraInterpreter() override;

    /// Makes the tree's command templates the context menu.
    void setCommandTree(const QStandardItemModel& tree);
    void addActionsToMenu(QMenu& menu);
    /// Has the running script, if any, fail as soon as its current Tcl command returns.
    void cancelCommand();
    /// Lets the windows repaint in the middle of a command.
    void keepWindowAlive();
    /// Lets the windows repaint between two steps of a computation, which stops there when
    /// `cancelCommand` has been called meanwhile.
    void pauseForEvents();

Q_SIGNALS:
    void directoryChanged();

protected:
    bool commandIsComplete(const QString& command) const override;
    QString evaluate(const QString& command, int& code) override;
    QStringList completionsFor(const QString& command, QString& prefix) override;
    /// Tcl's timers and file handlers wait meanwhile.
    void processEventsWhileBusy() override;

private:
    /// The line of Tcl's trace of the last error that names a file and a line; nothing when the
    /// error passed through no file.
    QString placeOfError() const;

    using Clock = std::chrono::steady_clock;

    void registerConsoleCommands();
    /// Lets the windows repaint while a script runs that prints nothing.
    void pauseScript(Tcl_Interp& running) noexcept;
    void showCapturedErrors();
    /// Shows what a script writes on a channel, in UTF-8.
    StandardChannel::Sink channelSink(const QColor& colour);
    /// Shows, in UTF-8, what child processes have written to the console's channels so far.
    void showChildOutput();
    /// Shows the start of a line that the messages wrote, which comes before what follows it.
    void showOpenMessageLine();
    void showCommandMenu(const QPoint& point);

    void saveText(const QString& text);
    void actionPrintHistory();

    Interpreter& interpreter;
    MessageCapture messages;
    ChildOutput childOutput;
    std::array<QTextDecoder, 2> childDecoders;
    StandardChannel outputChannel, errorChannel;
    QMenu* commandMenu = nullptr;
    QString lastDirectory;
    /// The messages shown since the command began.
    ShownMessages messagesShown;
    /// When the time spent on the window's events will have been made up for; see
    /// `keepWindowAlive`.
    Clock::time_point eventsPaidUntil;
    /// How long the window has waited for events in all, as it does under a dialog that asks the
    /// user something, and since when it waits now, if it does.
    Clock::duration timeWaited{};
    std::optional<Clock::time_point> waitingSince;
    std::function<void()> savedEventPause;
    /// Whether `cancelCommand` has been called since the command began.
    bool cancelled = false;
    ScriptPause scriptPause; // last: it stops before what its handler uses goes
};

} // namespace velmora
