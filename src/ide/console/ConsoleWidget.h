#pragma once

#include "ide/console/ConsoleHistory.h"
#include "ide/help/CompletionPopup.h"

#include <QTextEdit>

#include <vector>

namespace velmora {

/// An interactive console that knows no language. The text up to the prompt is a transcript that
/// editing cannot reach; the text after it is the input zone, which Return submits whole. Output
/// that arrives while a prompt is waiting goes above that prompt.
class ConsoleWidget : public QTextEdit {
    Q_OBJECT

public:
    /// The banner is HTML. The first `changePrompt` shows the first prompt.
    ConsoleWidget(const QString& banner, QWidget* parent);

    void changePrompt(const QString& text, bool show);
    void displayPrompt();
    void attachCompleter(QCompleter* completer) { completion.attach(completer); }

    /// Whether a command is under way. The window repaints meanwhile, but takes no other command:
    /// the console, the script editor and the menus take no input, and no window takes keys but a
    /// dialog that the command opens.
    bool isBusy() const { return busy; }
    /// Evaluates a command and shows its result; false if it fails or the console is busy.
    bool runCommand(const QString& command, bool echo, bool showPrompt, QString* result = nullptr);
    /// Writes the commands that succeeded; 0, or -1 when the file cannot be written.
    int writeRecordedScript(const QString& fileName) const;

    /// The transcript keeps its last lines, some ten thousand more at times; a line at its top
    /// counts the lines that have gone. At least 10.
    void setTranscriptLimit(int lines);
    int getTranscriptLimit() const { return transcriptLimit; }

    /// A line shows its first so many characters, and then how many more it had.
    static constexpr int lineLimit = 10000;

    /// Adds whole lines to the transcript, as a result or as a message.
    void showOutput(const QString& text, bool showPrompt);
    void appendAtEnd(const QString& text);

    /// Inserts after the word under the cursor, or at the end if the cursor is in the transcript.
    void insertTextAtCurrentPosition(const QString& text);
    /// Makes a command template the command being typed: at once on an empty input line, else
    /// in place of what is typed there if the user agrees.
    void insertTemplate(const QString& text);
    void cut();
    void del();

    QSize sizeHint() const override { return {600, 600}; }

Q_SIGNALS:
    void commandExecuted(const QString& command);
    /// The command has ended, and the console is no longer busy.
    void commandEnded();

protected:
    virtual bool commandIsComplete(const QString&) const { return true; }
    /// Gives the result text and sets `code`, 0 for success. An override ends by calling this one,
    /// which records the command.
    virtual QString evaluate(const QString& command, int& code);
    /// The candidates for the end of the command; `prefix` is what stays in front of them.
    virtual QStringList completionsFor(const QString& command, QString& prefix);

    /// Adds text to the transcript, going on in its last line unless that was ended. The text is
    /// laid out when events are next processed. Whether the log file of `logFile` has the text
    /// too decides what the transcript says of a line too long to show whole.
    void write(const QString& text, const QColor& colour, bool logged = true);
    /// Processes the window's events from inside a command.
    virtual void processEventsWhileBusy();
    const ConsoleHistory& getHistory() const { return history; }

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

    const QColor commandColour;
    const QColor errorColour{255, 0, 0};
    const QColor outputColour{0, 0, 255};
    const QColor completionColour{0, 128, 0};

private:
    struct Output {
        QString text;
        QColor colour;
    };

    void queue(const QString& text, const QColor& colour);
    void writeLines(const QString& text, const QColor& colour, bool logged = true);
    void endOpenLine();
    void layOutOutput();
    void makeRoom(int newLines);
    void dropPendingLines(int lines);
    void startInputLine(const QString& lead);
    void endInputLine();

    bool isInInputZone(int position) const { return waiting && !busy && position >= inputStart; }
    bool selectionIsInInputZone() const { return isInInputZone(textCursor().selectionStart()); }
    QTextCursor selectInputZone() const;
    QString currentCommandText() const;
    void replaceCommandText(const QString& text);
    QString lineForCompletion() const;

    bool handleConsoleKey(const QKeyEvent& event);
    bool handleBackwardDeletion(const QKeyEvent& event);
    void moveToInputStart(QTextCursor::MoveMode mode);
    void submitLine();
    void completeCommand();

    CompletionPopup completion;
    ConsoleHistory history;
    QString promptText;
    /// The lines of a command that is not complete yet.
    QString pendingCommand;
    std::vector<Output> pendingOutput;
    /// While `waiting`, the positions of the last prompt and of the input zone.
    int promptStart = 0, inputStart = 0;
    bool waiting = false;
    bool busy = false;
    /// Whether the transcript's last line still takes text.
    bool lineIsOpen = false;
    /// Of the last line, written or still to be laid out: how many characters it shows, how many
    /// more it had, and in what colour they came.
    int openLineLength = 0;
    long cutCharacters = 0;
    QColor cutColour;
    /// Whether some of them are in no log file.
    bool cutUnlogged = false;
    int transcriptLimit = 50000;
    /// How many lines of the transcript have been dropped.
    long droppedLines = 0;
    /// Whether the view is at the end of the transcript, and so stays there.
    bool followsEnd = true;
};

} // namespace velmora
