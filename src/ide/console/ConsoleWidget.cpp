#include "ide/console/ConsoleWidget.h"

#include "ide/InputHold.h"
#include "ide/Text.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include <cmath>
#include <exception>

namespace velmora {

namespace {

QTextCharFormat formatOf(const QColor& colour) {
    QTextCharFormat format;
    format.setForeground(colour);
    return format;
}

QString commonPrefix(const QStringList& words) {
    QString common = words.first();
    for (const QString& word : words)
        while (!word.startsWith(common))
            common.chop(1);
    return common;
}

QString cutNote(long characters, bool unlogged) {
    return (unlogged ? ConsoleWidget::tr(" ... (%1 more characters of this line are not shown "
                                         "here; logFile keeps what a script puts in a file, but "
                                         "not the result of a command)")
                     : ConsoleWidget::tr(" ... (%1 more characters of this line are not shown "
                                         "here; logFile keeps every line in a file)"))
        .arg(characters);
}

/// Whether the key only looks at the text or moves about in it.
bool leavesTextAlone(const QKeyEvent& event) {
    const int key = event.key();
    return event.matches(QKeySequence::Copy) || event.matches(QKeySequence::SelectAll) ||
           (Qt::Key_Home <= key && key <= Qt::Key_PageDown) ||
           (Qt::Key_Shift <= key && key <= Qt::Key_ScrollLock);
}

} // namespace

ConsoleWidget::ConsoleWidget(const QString& banner, QWidget* parent)
    : QTextEdit(parent), commandColour(palette().color(QPalette::Text)),
      completion(*this, CompletionPopup::Preselect::Yes,
                 [this](const QString& rest) { insertTextAtCurrentPosition(rest); }) {
    QFont typewriter = font();
    typewriter.setFamily("Courier");
    typewriter.setStyleHint(QFont::TypeWriter);
    setFont(typewriter);
    setTabStopDistance(4 * QFontMetricsF(typewriter).horizontalAdvance('a'));
    setUndoRedoEnabled(false);
    setHtml(banner);
    holdInputWhileCommandsRun(*this);

    // A narrower console wraps its lines again, and a lower one shows fewer of them: a view at the
    // end of the transcript stays there, with the prompt. The view is at the end when its last line
    // is in sight, as the text edit leaves it after a key, whether or not it is scrolled to the
    // last pixel.
    QScrollBar& scrollBar = *verticalScrollBar();
    connect(&scrollBar, &QScrollBar::valueChanged, this, [this, &scrollBar](int value) {
        const int lastLine = fontMetrics().lineSpacing() +
                             2 * static_cast<int>(std::ceil(document()->documentMargin()));
        followsEnd = value >= scrollBar.maximum() - lastLine;
    });
    connect(&scrollBar, &QScrollBar::rangeChanged, this, [this, &scrollBar](int, int maximum) {
        if (followsEnd)
            scrollBar.setValue(maximum);
    });
}

// The transcript and the prompt.

void ConsoleWidget::changePrompt(const QString& text, bool show) {
    promptText = text;
    if (show)
        displayPrompt();
}

void ConsoleWidget::displayPrompt() {
    startInputLine(promptText);
}

void ConsoleWidget::startInputLine(const QString& lead) {
    endInputLine();
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(QTextBlockFormat(), formatOf(commandColour));
    promptStart = cursor.position();
    cursor.insertText(lead);
    inputStart = cursor.position();
    setTextCursor(cursor);
    setUndoRedoEnabled(true);
    waiting = true;
}

/// Makes the input line, if there is one, part of the transcript.
void ConsoleWidget::endInputLine() {
    endOpenLine();
    setUndoRedoEnabled(false);
    waiting = false;
}

void ConsoleWidget::showOutput(const QString& text, bool showPrompt) {
    writeLines(text, outputColour);
    layOutOutput();
    if (showPrompt && !waiting && !busy)
        displayPrompt();
}

void ConsoleWidget::appendAtEnd(const QString& text) {
    write(text + '\n', commandColour);
}

/// A text edit lays out a long line in a time that grows faster than its length, and a line of a
/// megabyte takes a minute: a line shows its first `lineLimit` characters only.
void ConsoleWidget::write(const QString& text, const QColor& colour, bool logged) {
    if (text.isEmpty())
        return;
    QString shown;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype found = text.indexOf('\n', start);
        const qsizetype end = found < 0 ? text.size() : found;
        const qsizetype taken = std::min<qsizetype>(end - start, lineLimit - openLineLength);
        shown.append(text.constData() + start, static_cast<int>(taken));
        openLineLength += static_cast<int>(taken);
        if (end - start > taken) {
            cutCharacters += end - start - taken;
            cutColour = colour;
            cutUnlogged |= !logged;
        }
        if (found >= 0) {
            if (cutCharacters > 0)
                shown += cutNote(cutCharacters, cutUnlogged);
            shown += '\n';
            openLineLength = 0;
            cutCharacters = 0;
            cutUnlogged = false;
        }
        start = end + 1;
    }
    queue(shown, colour);
}

void ConsoleWidget::queue(const QString& text, const QColor& colour) {
    if (text.isEmpty())
        return;
    if (pendingOutput.empty())
        QTimer::singleShot(0, this, &ConsoleWidget::layOutOutput);
    if (pendingOutput.empty() || pendingOutput.back().colour != colour)
        pendingOutput.push_back({QString(), colour});
    pendingOutput.back().text += text;
}

void ConsoleWidget::writeLines(const QString& text, const QColor& colour, bool logged) {
    endOpenLine();
    write(text.isEmpty() || text.endsWith('\n') ? text : text + '\n', colour, logged);
}

/// Has what comes next begin a line, and the line that it ends say how much it did not show.
void ConsoleWidget::endOpenLine() {
    if (cutCharacters > 0)
        queue(cutNote(std::exchange(cutCharacters, 0), std::exchange(cutUnlogged, false)),
              cutColour);
    layOutOutput();
    lineIsOpen = false;
    openLineLength = 0;
}

void ConsoleWidget::layOutOutput() {
    if (pendingOutput.empty())
        return;
    setUndoRedoEnabled(false);
    int newLines = 0;
    for (const Output& output : pendingOutput)
        newLines += static_cast<int>(output.text.count('\n'));
    makeRoom(newLines + 1);

    QTextCursor cursor(document());
    cursor.setPosition(waiting ? promptStart - 1 : document()->characterCount() - 1);
    const int start = cursor.position();
    cursor.beginEditBlock();
    for (auto& [text, colour] : std::exchange(pendingOutput, {})) {
        if (!lineIsOpen)
            cursor.insertBlock(QTextBlockFormat());
        lineIsOpen = !text.endsWith('\n');
        cursor.insertText(lineIsOpen ? text : text.chopped(1), formatOf(colour));
    }
    cursor.endEditBlock();
    promptStart += cursor.position() - start;
    inputStart += cursor.position() - start;
    setUndoRedoEnabled(waiting);
    ensureCursorVisible();
}

void ConsoleWidget::setTranscriptLimit(int lines) {
    constexpr int fewest = 10;
    transcriptLimit = std::max(lines, fewest);
    layOutOutput();
    setUndoRedoEnabled(false);
    makeRoom(0);
    setUndoRedoEnabled(waiting);
}

/// A text edit lays out every line that it holds, and grows slower with each, until it cannot
/// repaint at all. The oldest lines go by the thousand, so that each line printed costs little,
/// and before the new ones come, so that a flood of them is never laid out whole.
void ConsoleWidget::makeRoom(int newLines) {
    const int batch = std::min(transcriptLimit / 5, 10000);
    const int notice = droppedLines > 0 ? 1 : 0;
    const int transcriptBlocks =
        waiting ? document()->findBlock(promptStart).blockNumber() : document()->blockCount();
    const int excess = transcriptBlocks + newLines - transcriptLimit;
    if (excess < batch)
        return;
    const int fromTranscript = std::min(excess, transcriptBlocks - notice);
    dropPendingLines(excess - fromTranscript);
    droppedLines += excess;

    const int before = document()->characterCount();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    if (fromTranscript + notice < document()->blockCount())
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                            fromTranscript + notice);
    else
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.insertText(tr("(%1 earlier lines are no longer shown here; logFile keeps the messages "
                         "and what a script puts in a file)")
                          .arg(droppedLines),
                      formatOf(commandColour));
    if (fromTranscript + notice == transcriptBlocks)
        lineIsOpen = false; // it has gone
    if (!cursor.atEnd())
        cursor.insertBlock(QTextBlockFormat());
    cursor.endEditBlock();
    promptStart += document()->characterCount() - before;
    inputStart += document()->characterCount() - before;
}

/// Drops the first lines of the output still to come.
void ConsoleWidget::dropPendingLines(int lines) {
    while (lines > 0 && !pendingOutput.empty()) {
        QString& text = pendingOutput.front().text;
        int end = -1;
        for (; lines > 0; --lines)
            if ((end = text.indexOf('\n', end + 1)) < 0)
                break;
        if (end < 0 || end + 1 == text.size())
            pendingOutput.erase(pendingOutput.begin());
        else
            text.remove(0, end + 1);
    }
}

// Commands.

bool ConsoleWidget::runCommand(const QString& command, bool echo, bool showPrompt,
                               QString* result) {
    if (busy)
        return false;
    if (echo) {
        if (!waiting || !currentCommandText().isEmpty() || !pendingCommand.isEmpty())
            displayPrompt();
        replaceCommandText(command.endsWith('\n') ? command.chopped(1) : command);
    }
    pendingCommand.clear();
    endInputLine();
    moveCursor(QTextCursor::End);

    int code = 0;
    int droppedInput = 0;
    bool lineOpen = false;
    std::exception_ptr failedEvent;
    {
        const InputHold hold;
        const QScopedValueRollback whileBusy(busy, true);
        const QString output = evaluate(command, code);
        if (result != nullptr)
            *result = output;
        writeLines(output, code == 0 ? outputColour : errorColour, false);
        // What was typed meanwhile waits in the window's queue; it goes nowhere, not to the prompt
        // or a page that shows nothing of it yet. An event that fails there fails as it would have
        // in the event loop, once the prompt is back.
        try {
            processEventsWhileBusy();
        } catch (...) {
            failedEvent = std::current_exception();
        }
        droppedInput = hold.dropped();
        lineOpen = hold.leavesLineOpen();
    }
    Q_EMIT commandEnded();

    if (droppedInput > 0)
        writeLines((droppedInput == 1
                        ? tr("(A key or click made while the command ran was dropped: until it "
                             "ends, no window takes keys but a dialog that it opens, and the "
                             "editor, the console and the menus take no clicks")
                        : tr("(%1 keys and clicks made while the command ran were dropped: until "
                             "it ends, no window takes keys but a dialog that it opens, and the "
                             "editor, the console and the menus take no clicks")
                              .arg(droppedInput)) +
                       (lineOpen ? tr("; the rest of the line being typed goes too)") : ")"),
                   commandColour);
    layOutOutput();
    if (showPrompt)
        displayPrompt();
    if (failedEvent)
        std::rethrow_exception(failedEvent);
    return code == 0;
}

QString ConsoleWidget::evaluate(const QString& command, int& code) {
    history.record(command, code == 0);
    Q_EMIT commandExecuted(history.lastLine());
    return {};
}

QStringList ConsoleWidget::completionsFor(const QString&, QString& prefix) {
    prefix.clear();
    return {};
}

void ConsoleWidget::processEventsWhileBusy() {
    const QScopedValueRollback whileBusy(busy, true);
    layOutOutput();
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}

int ConsoleWidget::writeRecordedScript(const QString& fileName) const {
    return writeTextFile(fileName, history.script()) ? 0 : -1;
}

// The input zone.

QTextCursor ConsoleWidget::selectInputZone() const {
    QTextCursor cursor(document());
    cursor.setPosition(inputStart);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    return cursor;
}

QString ConsoleWidget::currentCommandText() const {
    return selectInputZone().selectedText().replace(QChar::ParagraphSeparator, '\n');
}

void ConsoleWidget::replaceCommandText(const QString& text) {
    QTextCursor cursor = selectInputZone();
    cursor.insertText(text, formatOf(commandColour));
    setTextCursor(cursor);
}

QString ConsoleWidget::lineForCompletion() const {
    const QTextBlock block = textCursor().block();
    return block.text().mid(std::max(inputStart - block.position(), 0));
}

void ConsoleWidget::insertTextAtCurrentPosition(const QString& text) {
    if (!isInInputZone(inputStart))
        return;
    QTextCursor cursor = textCursor();
    cursor.movePosition(selectionIsInInputZone() ? QTextCursor::EndOfWord : QTextCursor::End);
    cursor.insertText(text, formatOf(commandColour));
    setTextCursor(cursor);
}

void ConsoleWidget::insertTemplate(const QString& text) {
    if (!isInInputZone(inputStart))
        return;
    if (!currentCommandText().trimmed().isEmpty()) {
        QMessageBox question(QMessageBox::Question, tr("Interpreter"),
                             tr("Replace the command being typed with %1?").arg(text.trimmed()),
                             QMessageBox::Cancel, this);
        const QPushButton* replace = question.addButton(tr("Replace"), QMessageBox::AcceptRole);
        question.setDefaultButton(QMessageBox::Cancel);
        question.exec();
        // The question lets events through, among them the end of a command.
        if (question.clickedButton() != replace || !isInInputZone(inputStart))
            return;
    }
    replaceCommandText(text.trimmed());
    ensureCursorVisible();
}

void ConsoleWidget::cut() {
    if (selectionIsInInputZone())
        QTextEdit::cut();
    else
        copy();
}

void ConsoleWidget::del() {
    if (selectionIsInInputZone())
        textCursor().deleteChar();
}

// Keys.

void ConsoleWidget::keyPressEvent(QKeyEvent* event) {
    if (completion.takesKey(*event) || handleConsoleKey(*event))
        return;
    if (!leavesTextAlone(*event) && !selectionIsInInputZone()) {
        moveCursor(QTextCursor::End);
        if (!selectionIsInInputZone())
            return;
    }
    if (!completion.isShortcut(*event))
        QTextEdit::keyPressEvent(event);
    if (selectionIsInInputZone() && !event->matches(QKeySequence::Copy))
        completion.update(*event, lineForCompletion(), cursorRect());
}

/// False for the keys that are left to the text edit.
bool ConsoleWidget::handleConsoleKey(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Cut)) {
        cut();
        return true;
    }
    const bool editable = selectionIsInInputZone();
    switch (event.key()) {
    case Qt::Key_Tab:
        if (editable)
            completeCommand();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (editable)
            submitLine();
        return true;
    case Qt::Key_Home:
        if (completion.isVisible())
            return false;
        moveToInputStart(event.modifiers().testFlag(Qt::ShiftModifier) ? QTextCursor::KeepAnchor
                                                                       : QTextCursor::MoveAnchor);
        return true;
    case Qt::Key_Up:
        if (editable)
            replaceCommandText(history.back(currentCommandText()));
        return true;
    case Qt::Key_Down:
        if (editable)
            replaceCommandText(history.forward(currentCommandText()));
        return true;
    default: return handleBackwardDeletion(event);
    }
}

/// Stops the keys that delete to the left of the cursor at the prompt.
bool ConsoleWidget::handleBackwardDeletion(const QKeyEvent& event) {
    QTextCursor cursor = textCursor();
    if (event.matches(QKeySequence::DeleteCompleteLine)) {
        if (selectionIsInInputZone())
            replaceCommandText(QString());
        return true;
    }
    if (event.key() != Qt::Key_Backspace || event.matches(QKeySequence::Undo))
        return false;
    if (!selectionIsInInputZone() || cursor.selectionEnd() == inputStart)
        return true;
    if (cursor.hasSelection() || !event.matches(QKeySequence::DeleteStartOfWord))
        return false;
    cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    cursor.setPosition(std::max(cursor.position(), inputStart), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return true;
}

void ConsoleWidget::moveToInputStart(QTextCursor::MoveMode mode) {
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    cursor.setPosition(waiting && block.contains(inputStart) ? inputStart : block.position(), mode);
    setTextCursor(cursor);
}

void ConsoleWidget::submitLine() {
    const QString command = pendingCommand + currentCommandText();
    if (commandIsComplete(command)) {
        // Its lines stand in the transcript as they were typed.
        runCommand(command, false, true);
    } else {
        pendingCommand = command + '\n';
        startInputLine(QString(promptText.size(), ' '));
    }
}

void ConsoleWidget::completeCommand() {
    QString prefix;
    const QStringList candidates = completionsFor(currentCommandText(), prefix);
    if (candidates.isEmpty()) {
        insertPlainText("\t");
        return;
    }
    if (candidates.size() > 1) {
        endInputLine();
        writeLines(candidates.join(", "), completionColour);
        displayPrompt();
    }
    replaceCommandText(prefix + commonPrefix(candidates));
}

void ConsoleWidget::inputMethodEvent(QInputMethodEvent* event) {
    if (!selectionIsInInputZone() && !event->commitString().isEmpty())
        moveCursor(QTextCursor::End);
    if (selectionIsInInputZone())
        QTextEdit::inputMethodEvent(event);
}

void ConsoleWidget::focusInEvent(QFocusEvent* event) {
    completion.takeFocus();
    QTextEdit::focusInEvent(event);
}

// The mouse and the clipboard.

void ConsoleWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) {
        QTextEdit::mousePressEvent(event);
        return;
    }
    copy();
    setTextCursor(cursorForPosition(event->pos()));
    paste();
}

void ConsoleWidget::mouseMoveEvent(QMouseEvent* event) {
    // Text dragged to another widget is taken out of an editable one.
    const bool draggingTranscript = event->buttons() != Qt::NoButton && !selectionIsInInputZone();
    setTextInteractionFlags(draggingTranscript ? Qt::TextSelectableByMouse
                                               : Qt::TextEditorInteraction);
    QTextEdit::mouseMoveEvent(event);
    setTextInteractionFlags(Qt::TextEditorInteraction);
}

void ConsoleWidget::mouseReleaseEvent(QMouseEvent* event) {
    // On X11 the text edit would paste a second time.
    if (event->button() != Qt::MiddleButton)
        QTextEdit::mouseReleaseEvent(event);
}

void ConsoleWidget::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Undo"), this, &QTextEdit::undo, tr("Ctrl+Z"));
    menu->addAction(tr("Redo"), this, &QTextEdit::redo, tr("Ctrl+Y"));
    menu->addSeparator();
    menu->addAction(tr("Cut"), this, &ConsoleWidget::cut, tr("Ctrl+X"));
    menu->addAction(tr("Copy"), this, &QTextEdit::copy, tr("Ctrl+Ins"));
    menu->addAction(tr("Paste"), this, &QTextEdit::paste, tr("Ctrl+V"));
    menu->addAction(tr("Delete"), this, &ConsoleWidget::del, tr("Del"));
    menu->addSeparator();
    menu->addAction(tr("Select All"), this, &QTextEdit::selectAll, tr("Ctrl+A"));
    menu->popup(event->globalPos());
}

void ConsoleWidget::dragMoveEvent(QDragMoveEvent* event) {
    const QTextCursor target = cursorForPosition(event->pos());
    if (isInInputZone(target.position()))
        event->accept(cursorRect(target));
    else
        event->ignore(cursorRect(target));
}

void ConsoleWidget::dropEvent(QDropEvent* event) {
    // Always a copy: a move out of the transcript would delete the text there.
    setTextCursor(cursorForPosition(event->pos()));
    insertFromMimeData(event->mimeData());
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QDragLeaveEvent leave; // ends the text edit's scrolling and drop caret
    dragLeaveEvent(&leave);
}

void ConsoleWidget::insertFromMimeData(const QMimeData* source) {
    if (!selectionIsInInputZone())
        return;
    textCursor().insertText(source->text(), formatOf(commandColour));
    ensureCursorVisible();
}

} // namespace velmora
