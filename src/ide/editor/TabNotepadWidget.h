#pragma once

#include <QWidget>

class QCompleter;
class QMenu;
class QStandardItemModel;
class QTabWidget;
class QToolBar;

namespace velmora {

class ConsoleWidget;
class FindReplaceWidget;
class NotepadWidget;

/// The script editor: a tool bar, a tab for each page, and a find bar on request. Its actions work
/// on the current page, and do nothing when there is none.
class TabNotepadWidget final : public QWidget {
public:
    TabNotepadWidget(QCompleter* completer, const QStandardItemModel& commandTree, QWidget* parent);

    /// Where Run sends its command.
    void setConsole(ConsoleWidget* newConsole) { console = newConsole; }
    void addEditorActions(QWidget& menu) const;

    NotepadWidget* currentNotepad() const;
    /// The tab that holds the file, or -1.
    int indexOfFile(const QString& name) const;
    /// Shows the file's tab, loading it if need be; -1 if that fails or the user cancels.
    int openFile(const QString& name);
    /// Asks about every modified page; true when all their text may go.
    bool askToSaveAll();

private:
    QToolBar* createToolBar();
    NotepadWidget* page(int index) const;
    NotepadWidget& addPage();
    /// An empty title leaves the page its name.
    void setTitle(NotepadWidget& notepad, const QString& title);
    /// The page's name, and an asterisk when it has unsaved edits.
    void showTitle(NotepadWidget& notepad);
    /// Runs an operation of the current page, after which its tab shows the file's name.
    bool onCurrentPage(bool (NotepadWidget::*operation)());
    void insertTextFromAction(const QString& text);

    void actionFindReplace();
    bool actionClose();
    void actionCloseAll();
    void actionRun();
    void actionPrint();

    QCompleter* completer;
    ConsoleWidget* console = nullptr;
    QTabWidget* tabs;
    QMenu* commandMenu;
    FindReplaceWidget* findBar;
    QList<QAction*> menuActions;
    /// How many pages have been made without a file.
    int untitledPages = 0;
};

} // namespace velmora
