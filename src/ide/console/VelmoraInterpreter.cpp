#include "ide/console/VelmoraInterpreter.h"

#include "core/Error.h"
#include "core/EventPause.h"
#include "core/stream/file/FileOutputStream.h"
#include "ide/Actions.h"
#include "ide/Dialogs.h"
#include "ide/Text.h"
#include "ide/console/ConsoleCommandsManager.h"
#include "ide/console/ExecCommand.h"
#include "ide/help/CommandMenu.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextCodec>
#include <tcl.h>

namespace velmora {

namespace {

void requireWords(const Arguments& args, int count, const std::string& operands) {
    if (args.size() != count)
        args.failWithResult("Usage: " + std::string(args[0]) + operands + "\n");
}

} // namespace

VelmoraInterpreter::VelmoraInterpreter(Interpreter& interpreter, const QString& welcomeText,
                                       QWidget* parent)
    : ConsoleWidget(welcomeText, parent), interpreter(interpreter),
      messages([this] { showCapturedErrors(); }), childOutput([this] {
          QMetaObject::invokeMethod(
              this,
              [this] {
                  showOpenMessageLine();
                  showChildOutput();
              },
              Qt::QueuedConnection);
      }),
      childDecoders{QTextDecoder(QTextCodec::codecForName("UTF-8")),
                    QTextDecoder(QTextCodec::codecForName("UTF-8"))},
      outputChannel(interpreter.tcl(), TCL_STDOUT, "utf-8", channelSink(outputColour),
                    childOutput.descriptor(ChildOutput::Stream::output)),
      errorChannel(interpreter.tcl(), TCL_STDERR, "utf-8", channelSink(errorColour),
                   childOutput.descriptor(ChildOutput::Stream::errors)),
      lastDirectory(QDir::currentPath()),
      scriptPause(EventPause::period, [this](Tcl_Interp& running) { pauseScript(running); }) {
    registerConsoleCommands();
    replaceExecCommand(interpreter.tcl());
    changePrompt("Velmora> ", true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &VelmoraInterpreter::showCommandMenu);

    savedEventPause = theEventPause.setHandler([this] { pauseForEvents(); });
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { waitingSince = Clock::now(); });
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
        if (waitingSince)
            timeWaited += Clock::now() - *std::exchange(waitingSince, std::nullopt);
    });
}

VelmoraInterpreter::~VelmoraInterpreter() {
    theEventPause.setHandler(std::move(savedEventPause));
    for (const char* name : {"history", "set_prompt", "save_script"})
        interpreter.state<ConsoleCommandsManager>().unregisterCommand(interpreter, name);
}

void VelmoraInterpreter::registerConsoleCommands() {
    const auto history = [this](Arguments& args) {
        requireWords(args, 1, "");
        int number = 0;
        for (const QString& line : getHistory().lines())
            args.appendResult(std::to_string(++number) + "\t" + line.toStdString() + "\n");
    };
    const auto setPrompt = [this](Arguments& args) {
        requireWords(args, 2, " new_prompt");
        changePrompt(toQString(args[1]), false);
    };
    const auto saveScript = [this](Arguments& args) {
        requireWords(args, 2, " script_file_name");
        args.check(writeRecordedScript(toQString(args[1])) == 0,
                   "save_script - could not write file ", args[1], "\n");
    };
    auto& manager = interpreter.state<ConsoleCommandsManager>();
    manager.registerOwnCommands(interpreter);
    manager.registerCommand(interpreter, "history", "Shows the commands history", history);
    manager.registerCommand(interpreter, "set_prompt", "Set a new prompt", setPrompt);
    manager.registerCommand(interpreter, "save_script", "Saves a script of executed commands",
                            saveScript);
}

// Evaluation.

bool VelmoraInterpreter::commandIsComplete(const QString& command) const {
    // With its line end, a command that ends in a backslash is seen to go on.
    return Tcl_CommandComplete((command + '\n').toUtf8().constData()) != 0;
}

QString VelmoraInterpreter::evaluate(const QString& command, int& code) {
    QString result;
    if (!command.isEmpty()) {
        eventsPaidUntil = {};
        cancelled = false;
        const auto pauses = scriptPause.arm();
        messagesShown.clear();
        code = interpreter.evaluateAsGiven(command.toStdString());
        showChildOutput();
        result = toQString(interpreter.result());
        // A command that gives the reason of its refusal as its result has just shown it as its
        // messages: the console shows it once. The script still reads the result.
        if (code == TCL_ERROR && messagesShown.endWith(interpreter.result()))
            result.clear();
        FileOutputStream::flushAll();
        result += toQString(messages.take());
        if (const QString place = code == TCL_ERROR ? placeOfError() : QString(); !place.isEmpty())
            result += (result.isEmpty() || result.endsWith('\n') ? "" : "\n") + place;
        ConsoleWidget::evaluate(command, code);
    }
    if (std::exchange(lastDirectory, QDir::currentPath()) != QDir::currentPath())
        Q_EMIT directoryChanged();
    return result;
}

/// Tcl is under this, and nothing may unwind through it: an event that fails, for want of memory
/// as a rule, fails the script.
void VelmoraInterpreter::pauseScript(Tcl_Interp& running) noexcept {
    const char* reason = nullptr;
    try {
        keepWindowAlive();
        return;
    } catch (const std::bad_alloc&) {
        reason = "WARNING the window ran out of memory while the script ran\n";
    } catch (...) {
        reason = "WARNING the window failed while the script ran\n";
    }
    Tcl_CancelEval(&running, Tcl_NewStringObj(reason, -1), nullptr, 0);
}

QString VelmoraInterpreter::placeOfError() const {
    // Tcl's trace names each file that the error passed through, the one a script ran last.
    static const QRegularExpression fileAndLine(R"(\(file "[^\n]*" line \d+\)$)",
                                                QRegularExpression::MultilineOption);
    const char* trace = Tcl_GetVar(interpreter.tcl(), "errorInfo", TCL_GLOBAL_ONLY);
    QRegularExpressionMatchIterator places = fileAndLine.globalMatch(toQString(trace ? trace : ""));
    QString last;
    while (places.hasNext())
        last = places.next().captured();
    return last;
}

QStringList VelmoraInterpreter::completionsFor(const QString& command, QString& prefix) {
    static const QRegularExpression lastCommand(R"([^[{;\s][^[{;\n]*\z|\z)");
    const int start = command.indexOf(lastCommand);
    prefix = command.left(start);
    const QString query = "::info commands " + quoteForTcl(command.mid(start) + '*');
    if (interpreter.evaluate(query.toStdString()) != TCL_OK)
        return {};
    QStringList candidates = toQString(interpreter.result()).split(' ', Qt::SkipEmptyParts);
    candidates.sort();
    return candidates;
}

void VelmoraInterpreter::cancelCommand() {
    if (Tcl_InterpActive(interpreter.tcl()) == 0)
        return;
    // Tcl sees the cancellation between two of its commands; a computation, at its next pause.
    Tcl_CancelEval(interpreter.tcl(), nullptr, nullptr, TCL_CANCEL_UNWIND);
    cancelled = true;
}

void VelmoraInterpreter::pauseForEvents() {
    keepWindowAlive();
    if (cancelled)
        fatalError("WARNING the window was closed: the command stops here\n");
}

// Output.

void VelmoraInterpreter::showCapturedErrors() {
    showChildOutput();
    const std::string text = messages.take();
    messagesShown.add(text);
    appendAtEnd(toQString(text).chopped(1));
    keepWindowAlive();
}

void VelmoraInterpreter::showOpenMessageLine() {
    const std::string text = messages.take();
    messagesShown.add(text);
    write(toQString(text), commandColour);
}

StandardChannel::Sink VelmoraInterpreter::channelSink(const QColor& colour) {
    // The decoder holds the first bytes of a character that two writes share.
    auto decoder = std::make_shared<QTextDecoder>(QTextCodec::codecForName("UTF-8"));
    return [this, colour, decoder](std::string_view bytes) {
        // What came before, from the messages and the children, comes first.
        showOpenMessageLine();
        showChildOutput();
        const QString text = decoder->toUnicode(bytes.data(), static_cast<int>(bytes.size()));
        write(text, colour);
        if (text.endsWith('\n'))
            keepWindowAlive();
    };
}

/// A terminal shows what the children write as it is, and no log file has it.
void VelmoraInterpreter::showChildOutput() {
    for (const auto& [stream, bytes] : childOutput.take()) {
        const bool errors = stream == ChildOutput::Stream::errors;
        QTextDecoder& decoder = childDecoders[errors ? 1 : 0];
        write(decoder.toUnicode(bytes.data(), static_cast<int>(bytes.size())),
              errors ? errorColour : outputColour, false);
    }
}

/// Lets the window repaint after a line of a running script. Every line is shown at once until the
/// script prints faster than the window paints; painting then gets a fixed share of the time.
void VelmoraInterpreter::keepWindowAlive() {
    constexpr int timePerPaintingTime = 5;
    constexpr std::chrono::seconds credit{1};
    const Clock::time_point start = Clock::now();
    if (Tcl_InterpActive(interpreter.tcl()) == 0 || eventsPaidUntil > start + credit)
        return;
    const Clock::time_point paid = std::max(eventsPaidUntil, start);
    eventsPaidUntil = Clock::time_point::max(); // no second pass from inside this one

    // Tcl's timers and file handlers must not change the model under the running command either.
    // An event that fails, for want of memory as a rule, fails the command that writes the line.
    const int serviceMode = Tcl_SetServiceMode(TCL_SERVICE_NONE);
    // Time that a dialog waits for the user is not the window's.
    waitingSince.reset();
    const Clock::duration waitedBefore = timeWaited;
    const auto restore = qScopeGuard([&] {
        Tcl_SetServiceMode(serviceMode);
        const Clock::duration painting = Clock::now() - start - (timeWaited - waitedBefore);
        eventsPaidUntil = paid + timePerPaintingTime * std::max(painting, Clock::duration{});
    });
    processEventsWhileBusy();
}

void VelmoraInterpreter::processEventsWhileBusy() {
    const int serviceMode = Tcl_SetServiceMode(TCL_SERVICE_NONE);
    const auto restore = qScopeGuard([&] { Tcl_SetServiceMode(serviceMode); });
    ConsoleWidget::processEventsWhileBusy();
}

// Menus.

void VelmoraInterpreter::setCommandTree(const QStandardItemModel& tree) {
    delete commandMenu;
    commandMenu =
        buildCommandMenu(tree, this, [this](const QString& text) { insertTemplate(text); });
}

void VelmoraInterpreter::showCommandMenu(const QPoint& point) {
    if (commandMenu != nullptr)
        commandMenu->popup(viewport()->mapToGlobal(point));
}

void VelmoraInterpreter::addActionsToMenu(QMenu& menu) {
    menu.addAction(makeAction(this, {" Save History ", "Ctrl+S", "Save the file"},
                              [this] { saveText(getHistory().script()); }));
    menu.addAction(makeAction(this, {" Print  History ", "Ctrl+P", "Reload the file"},
                              [this] { actionPrintHistory(); }));
    menu.addSeparator();
    menu.addAction(makeAction(this, {" Save All", "Ctrl+Shift+S", "Save History and Results"},
                              [this] { saveText(toPlainText() + '\n'); }));
    menu.addAction(makeAction(this,
                              {"   Print  All  ", "Ctrl+Shift+P", "Print History & Results",
                               nullptr, ShortcutScope::Window},
                              [this] { printDocument(this, *document()); }));
}

void VelmoraInterpreter::saveText(const QString& text) {
    const QString fileName =
        askSaveFileName(this, tr("Save File"), tr("All Files (*);;Text Files (*.txt)"));
    if (!fileName.isEmpty() && !writeTextFile(fileName, text))
        showWriteError(this, fileName);
}

void VelmoraInterpreter::actionPrintHistory() {
    printDocument(this, QTextDocument(getHistory().lines().join('\n')));
}

} // namespace velmora
