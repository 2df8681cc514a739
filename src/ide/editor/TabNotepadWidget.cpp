/*
 * Keeps the script pages in tabs and turns tool bar, menu and shortcut actions into calls on the
 * current page. File operations pass through onCurrentPage, which runs a NotepadWidget member and
 * then refreshes the tab, since the operation may have given the page another file. The tab's data
 * holds the bare name, and showTitle derives the visible label from it. Closing and opening first
 * ask about text that would be lost, and Run brings the file up to date before it sends the
 * console a Tcl command to source it.
 */
#include "ide/editor/TabNotepadWidget.h"

#include "ide/Actions.h"
#include "ide/InputHold.h"
#include "ide/Text.h"
#include "ide/console/ConsoleWidget.h"
#include "ide/editor/FindReplaceWidget.h"
#include "ide/editor/NotepadWidget.h"
#include "ide/help/CommandMenu.h"

#include <QFileInfo>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmora {

TabNotepadWidget::TabNotepadWidget(QCompleter* completer, const QStandardItemModel& commandTree,
                                   QWidget* parent)
    : QWidget(parent), completer(completer), tabs(new QTabWidget(this)),
      commandMenu(buildCommandMenu(commandTree, this,
                                   [this](const QString& text) { insertTextFromAction(text); })),
      findBar(new FindReplaceWidget(*this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(createToolBar(), 0, Qt::AlignTop);
    // Under the tool bar, the find bar stays clear of the model view, which floats over the lower
    // part of the window.
    layout->addWidget(findBar);
    layout->addWidget(tabs);
    findBar->hide();

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { commandMenu->popup(mapToGlobal(point)); });
    // The editor starts with one unnamed page, which openFile can reuse for a file.
    addPage();
    setWindowTitle(tr("Velmora Text Editor"));
    // What is typed or clicked while a command runs would change a page unseen.
    holdInputWhileCommandsRun(*this);
    // Run has Tcl read a file as its page did.
    addTclUnicodeEncodings();
}

QToolBar* TabNotepadWidget::createToolBar() {
    constexpr auto anywhere = ShortcutScope::Window;
    constexpr const char* closeTip = "Close the File & Tabbed Window";
    // The operation is captured by value, because the action outlives this call. The result is
    // dropped: the page has already told the user of a failure.
    const auto pageAction = [this](const ActionDescription& description,
                                   bool (NotepadWidget::*operation)()) {
        return makeAction(this, description, [this, operation] { onCurrentPage(operation); });
    };
    QAction* create =
        makeAction(this, {" New ", "Ctrl+N", "New File", "new"}, [this] { addPage(); });
    QAction* open =
        pageAction({" Open ", "Ctrl+O", "Open File", "open", anywhere}, &NotepadWidget::actionOpen);
    QAction* save =
        pageAction({" Save ", "Ctrl+S", "Save the file", "save"}, &NotepadWidget::actionSave);
    QAction* saveAs = pageAction({" SaveAs ", "Ctrl+Shift+S", "Save the file As", "saveAs"},
                                 &NotepadWidget::actionSave_As);
    QAction* find = makeAction(this, {" Find/Replace ", "Ctrl+F", "Find/Replace", "find", anywhere},
                               [this] { actionFindReplace(); });
    QAction* print = makeAction(this, {"   Print    ", "Ctrl+P", "Reload the file", "print"},
                                [this] { actionPrint(); });
    QAction* reload =
        pageAction({" Reload ", "Ctrl+Shift+O", "Reload the file", "reload", anywhere},
                   &NotepadWidget::actionReload);
    QAction* close = makeAction(this, {" Close ", "Ctrl+W", closeTip, "close", anywhere},
                                [this] { actionClose(); });
    QAction* closeAll =
        makeAction(this, {" Close All ", "Ctrl+Shift+W", closeTip, "closeAll", anywhere},
                   [this] { actionCloseAll(); });
    QAction* run =
        makeAction(this, {" Run ", "Ctrl+R", closeTip, "run", anywhere}, [this] { actionRun(); });
    // The tool bar and the menus filled by addEditorActions share these QAction objects. The list
    // leaves out Find/Replace, and it is empty until this line has run.
    menuActions = {create, open, save, print, saveAs, reload, close, closeAll, run};

    // Made without a parent, the button passes to the tool bar in addWidget. It has no action of
    // its own, so a click opens the menu at once.
    auto* commandButton = new QToolButton;
    commandButton->setIcon(loadIcon("Velmora"));
    commandButton->setText(" Command ");
    commandButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    commandButton->setPopupMode(QToolButton::InstantPopup);
    commandButton->setMenu(commandMenu);

    auto* toolBar = new QToolBar(this);
    toolBar->setIconSize({15, 15});
    toolBar->addWidget(commandButton);
    toolBar->addSeparator();
    for (QAction* action :
         {create, open, save, saveAs, find, print, reload, close, closeAll, run}) {
        toolBar->addAction(action);
        toolBar->addSeparator();
    }
    return toolBar;
}

void TabNotepadWidget::addEditorActions(QWidget& menu) const {
    menu.addActions(menuActions);
}

// Pages.

NotepadWidget* TabNotepadWidget::page(int index) const {
    // The cast holds because addPage, which adds the tabs, puts in nothing but NotepadWidgets. For
    // an index out of range, such as the -1 of an empty tab widget, the result is null, and
    // callers rely on that.
    return static_cast<NotepadWidget*>(tabs->widget(index));
}

NotepadWidget* TabNotepadWidget::currentNotepad() const {
    return page(tabs->currentIndex());
}

NotepadWidget& TabNotepadWidget::addPage() {
    auto* notepad = new NotepadWidget(*commandMenu, tabs);
    notepad->attachCompleter(completer);
    const int index = tabs->addTab(notepad, QString());
    // The count does not fall when a page closes, so a name does not come back. A page made by
    // openFile uses up a number too: if it takes 2, the next new page is "Untitled 3".
    tabs->tabBar()->setTabData(index, tr("Untitled %1").arg(++untitledPages));
    showTitle(*notepad);
    // The flag also changes when undo returns to the saved text, and the asterisk then goes.
    connect(&notepad->getDocument(), &QTextDocument::modificationChanged, notepad,
            [this, notepad] { showTitle(*notepad); });
    tabs->setCurrentIndex(index);
    notepad->setFocus();
    return *notepad;
}

void TabNotepadWidget::setTitle(NotepadWidget& notepad, const QString& title) {
    // A page without a file has an empty file name, and so keeps its "Untitled" name.
    if (!title.isEmpty())
        tabs->tabBar()->setTabData(tabs->indexOf(&notepad), title);
    showTitle(notepad);
}

void TabNotepadWidget::showTitle(NotepadWidget& notepad) {
    const int index = tabs->indexOf(&notepad);
    // A single ampersand would mark a shortcut letter.
    const QString title = tabs->tabBar()->tabData(index).toString().replace("&", "&&");
    // With unsaved edits, a page named "a&b.tcl" gets the label "a&&b.tcl*", which is drawn with
    // one ampersand.
    tabs->setTabText(index, notepad.isModified() ? title + '*' : title);
    tabs->setTabToolTip(index, notepad.fileName());
}

bool TabNotepadWidget::onCurrentPage(bool (NotepadWidget::*operation)()) {
    NotepadWidget* notepad = currentNotepad();
    if (notepad == nullptr)
        return false;
    const bool done = (notepad->*operation)();
    // Done after a failure as well, since the name is read afresh from the page and is right in
    // either case.
    setTitle(*notepad, QFileInfo(notepad->fileName()).fileName());
    return done;
}

int TabNotepadWidget::indexOfFile(const QString& name) const {
    // Pages store their path in this same absolute form, so a relative name finds its tab by plain
    // comparison.
    const QString path = QFileInfo(name).absoluteFilePath();
    for (int index = 0; index < tabs->count(); ++index)
        if (page(index)->fileName() == path)
            return index;
    return -1;
}

// A file that is already open is only brought to the front, not read again. Otherwise an unnamed
// current page is asked about its text and then reused, and a named one is left alone while a new
// tab is added.
int TabNotepadWidget::openFile(const QString& name) {
    if (const int index = indexOfFile(name); index >= 0) {
        tabs->setCurrentIndex(index);
        return 0;
    }
    const auto currentIsUnnamed = [this] {
        return currentNotepad() != nullptr && currentNotepad()->fileName().isEmpty();
    };
    if (currentIsUnnamed() && !onCurrentPage(&NotepadWidget::askToSave))
        return -1;
    // Saving has given the page a name, and so keeps it open.
    const bool reused = currentIsUnnamed();
    NotepadWidget& notepad = reused ? *currentNotepad() : addPage();
    if (!notepad.loadFile(name)) {
        // A page made for this file goes again, and deleting it removes its tab. A reused page
        // stays, with the text that it had before the failed read.
        if (!reused)
            delete &notepad;
        return -1;
    }
    setTitle(notepad, name);
    return 0;
}

bool TabNotepadWidget::askToSaveAll() {
    for (int index = 0; index < tabs->count(); ++index) {
        if (!page(index)->isModified())
            continue;
        // onCurrentPage works on the current tab, and the user sees which page the question is
        // about. A cancel stops the round, but pages saved before it remain saved.
        tabs->setCurrentIndex(index);
        if (!onCurrentPage(&NotepadWidget::askToSave))
            return false;
    }
    return true;
}

// Actions.

void TabNotepadWidget::insertTextFromAction(const QString& text) {
    if (NotepadWidget* notepad = currentNotepad())
        notepad->insertLine(text);
}

void TabNotepadWidget::actionFindReplace() {
    // isHidden tells whether the bar itself was hidden, whatever the state of its parents, so the
    // toggle does not depend on the editor being on screen.
    findBar->setVisible(findBar->isHidden());
    if (!findBar->isHidden())
        findBar->setFocus();
    else if (NotepadWidget* notepad = currentNotepad())
        notepad->setFocus();
}

bool TabNotepadWidget::actionClose() {
    NotepadWidget* notepad = currentNotepad();
    // This is false also when there is no page, so the lines below have a valid pointer.
    if (!onCurrentPage(&NotepadWidget::askToSave))
        return false;
    tabs->removeTab(tabs->indexOf(notepad));
    // removeTab takes the page out of the tabs but does not delete it.
    delete notepad;
    // With no page left the editor itself keeps the focus, and with it its shortcuts.
    (tabs->count() > 0 ? tabs->currentWidget() : this)->setFocus();
    return true;
}

// Closes from the last tab to the first: three tabs go in the order 2, 1, 0. The loop ends when
// the user cancels or a save fails, or when no page is left, as actionClose then gives false.
void TabNotepadWidget::actionCloseAll() {
    do
        tabs->setCurrentIndex(tabs->count() - 1);
    while (actionClose());
}

void TabNotepadWidget::actionRun() {
    // Saving comes last, so a missing or busy console causes no question and no write. Its success
    // also means that there is a current page to use below.
    if (console == nullptr || console->isBusy() || !onCurrentPage(&NotepadWidget::saveToRun))
        return;
    const NotepadWidget& notepad = *currentNotepad();
    // For /work/a.tcl the command changes to /work, sets argv0 to /work/a.tcl and sources a.tcl.
    // The change of directory must come first, because the name given to source is relative.
    const QFileInfo file(notepad.fileName());
    // The script finds the words of a Tcl shell that runs it, and no arguments.
    console->runCommand(
        "cd  " + quoteForTcl(file.path()) + "; set argv {}; set argc 0; set argv0 " +
            quoteForTcl(file.absoluteFilePath()) + "; \nsource " +
            sourceEncodingOption(notepad.fileEncoding()) + quoteForTcl(file.fileName()) + "\n",
        true, true);
}

void TabNotepadWidget::actionPrint() {
    if (NotepadWidget* notepad = currentNotepad())
        notepad->print();
}

} // namespace velmora
