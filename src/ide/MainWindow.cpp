/*
 * Builds the program's window around an interpreter and ties the two together with callbacks kept
 * in the interpreter's state. The constructor makes the menus first, since the docks fill them,
 * then the docks, and the commands after these, because they use the editor, the console and the
 * model view. The destructor clears its hooks and the `edit` command before it deletes the docks.
 * Closing the window passes through two questions, one about a running command and one about the
 * scripts, and either can keep it open.
 */
#include "ide/MainWindow.h"

#include "ide/Actions.h"
#include "ide/Dialogs.h"
#include "ide/FloatingDock.h"
#include "ide/InputHold.h"
#include "ide/Text.h"
#include "ide/console/ConsoleCommandsManager.h"
#include "ide/console/VelmoraInterpreter.h"
#include "ide/editor/TabNotepadWidget.h"
#include "ide/help/CommandHelp.h"
#include "ide/help/VelmoraCommandCompleter.h"
#include "ide/view/VelmoraRenderer.h"
#include "ide/view/modelViewCommands.h"
#include "ide/window/OpenGLRenderer.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/utility/ExitGuard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>

namespace velmora {

namespace {

constexpr const char* welcomeText =
    "<center>Velmora -- Static and Earthquake Response of Structures and Soils</center>"
    "<center>Velmora -- Release @RELEASE@</center>"
    "<font size=1><br>"
    "<center>Copyright the Velmora developers.</center>"
    "<center>This program comes with no warranty of any kind.</center>"
    "<center>Its results are for a qualified engineer to check.</center></font>";

// The result is read straight after `version` has run, as a later command may replace it.
QString welcomeTextOf(Interpreter& interpreter) {
    interpreter.evaluate("version");
    return QString(welcomeText).replace("@RELEASE@", toQString(interpreter.result()));
}

} // namespace

MainWindow::MainWindow(Interpreter& interpreter, QWidget* parent)
    : QMainWindow(parent), interpreter(interpreter) {
    returnKeyboardFromDialogs(*this);
    createMenus();
    createDockWindows();
    // Both registrations use widgets that `createDockWindows` makes; the second dereferences
    // `modelView`, which is null until then.
    registerEditorCommands();
    registerDrawingCommands();
    setWindowTitle(tr("Velmora IDE"));
    QApplication::setWindowIcon(loadIcon("Velmora"));
    console->setFocus();
}

MainWindow::~MainWindow() {
    // The interpreter outlives the window, and these callbacks hold `this`: left in place, they
    // would call into a deleted object.
    interpreter.state<ExitGuard>().mayExit = nullptr;
    interpreter.state<RendererWindows>().open = nullptr;
    interpreter.state<ConsoleCommandsManager>().unregisterCommand(interpreter, "edit");
    // The console goes last: the others print in it.
    delete rendererDock;
    // A dock owns the widget set in it, so the editor goes here as well. Left to Qt, the children
    // would go in the order of its own list, which does not put the console last.
    delete editorDock;
    delete interpreterDock;
}

// Runs once while the docks are made and again whenever the console reports another directory.
void MainWindow::rebuildCompleter() {
    // A completer deletes the previous model that it is the parent of.
    completer->setModel(loadCommandModel(completer));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The command comes first: when the user keeps it running, the question about the scripts is
    // not asked.
    event->setAccepted(mayStopTheCommand() && theEditorTabs->askToSaveAll());
    // Nothing is cancelled until both answers are in, so a refusal at the second question leaves
    // the command running.
    if (event->isAccepted())
        console->cancelCommand();
}

/// The command waits while the question is open: it cannot end under it.
bool MainWindow::mayStopTheCommand() {
    if (!console->isBusy())
        return true;
    QMessageBox question(QMessageBox::Warning, tr("Velmora IDE"),
                         tr("A command is running.\nClosing the window stops it where it is; its "
                            "recorders close their files with what they have recorded.\n"
                            "Do you want to stop it and close the window?"),
                         QMessageBox::Cancel, this);
    const QPushButton* stop =
        question.addButton(tr("Stop and Close"), QMessageBox::DestructiveRole);
    // Return then keeps the command running; stopping it takes a deliberate choice.
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    // Escape or closing the box counts as Cancel, and so gives false.
    return question.clickedButton() == stop;
}

void MainWindow::createMenus() {
    // A menu chosen while a command runs would be carried out after it, unseen.
    holdInputWhileCommandsRun(*menuBar());
    menuBar()->addMenu(tr("&Velmora IDE"));
    // The menus kept in members are still empty here; the console, the editor, the model view and
    // the docks add their actions later.
    interpreterMenu = menuBar()->addMenu(tr("&Interpreter"));
    editorMenu = menuBar()->addMenu(tr("&Editor"));
    rendererMenu = menuBar()->addMenu(tr("&Renderer"));
    viewMenu = menuBar()->addMenu(tr("&View"));
    menuBar()->addMenu(tr("&Help"));
}

// The order matters: the console and the editor share the completer, and the editor and the model
// view are handed the console.
void MainWindow::createDockWindows() {
    completer = new VelmoraCommandCompleter(this);
    completer->setSeparator(" ");
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    completer->setWrapAround(false);
    rebuildCompleter();
    const QStandardItemModel& commandTree = *loadCommandTree(this);

    // The welcome text is made before the console's constructor runs, so `version` is evaluated
    // while `console` is still null.
    console = new VelmoraInterpreter(interpreter, welcomeTextOf(interpreter), this);
    console->attachCompleter(completer);
    console->setCommandTree(commandTree);
    console->addActionsToMenu(*interpreterMenu);
    connect(console, &VelmoraInterpreter::directoryChanged, this, &MainWindow::rebuildCompleter);
    interpreterDock = createDock(tr("Interpreter"), console, Qt::LeftDockWidgetArea);

    theEditorTabs = new TabNotepadWidget(completer, commandTree, this);
    theEditorTabs->setConsole(console);
    theEditorTabs->addEditorActions(*editorMenu);
    editorDock = createDock(tr("Editor"), theEditorTabs, Qt::RightDockWidgetArea);

    createRendererDock();
}

void MainWindow::createRendererDock() {
    modelView = new VelmoraRenderer(interpreter.domain(), this);
    modelView->setConsole(console);
    modelView->addActionsToMenu(*rendererMenu);

    rendererDock = new FloatingDock(tr("Renderer"), modelView, *this);
    // This dock does not pass through `createDock`, so its entry in the View menu is added here.
    viewMenu->addAction(rendererDock->toggleViewAction());
}

/// A dock that can be closed but not moved.
QDockWidget* MainWindow::createDock(const QString& title, QWidget* content,
                                    Qt::DockWidgetArea area) {
    auto* dock = new QDockWidget(title, this);
    dock->setWidget(content);
    dock->setAllowedAreas(area);
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    // The action shows the dock again once the user has closed it, and its check mark follows the
    // dock.
    viewMenu->addAction(dock->toggleViewAction());
    addDockWidget(area, dock);
    return dock;
}

void MainWindow::registerDrawingCommands() {
    addModelViewCommands(interpreter, *modelView);
    // Both lambdas hold the window's address, and `console` is looked up when the inner one runs,
    // not when it is made.
    interpreter.state<RendererWindows>().open = [this](const RendererWindows::Request& request) {
        return OpenGLRenderer::open(request, [this] { console->keepWindowAlive(); });
    };
}

void MainWindow::registerEditorCommands() {
    // Asks about the scripts as `closeEvent` does, but not about a running command.
    interpreter.state<ExitGuard>().mayExit = [this] { return theEditorTabs->askToSaveAll(); };
    interpreter.state<ConsoleCommandsManager>().registerCommand(
        interpreter, "edit", "", [this](Arguments& args) {
            // `openFile` returns 0 on success; after `edit a.tcl` any other value fails the check
            // with "edit - a.tcl was not opened".
            args.check(theEditorTabs->openFile(toQString(args[1])) == 0, "edit - ", args[1],
                       " was not opened\n");
        });
}

} // namespace velmora
