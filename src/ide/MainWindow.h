#pragma once

#include <QMainWindow>

namespace velmora {

class Interpreter;
class TabNotepadWidget;
class VelmoraCommandCompleter;
class VelmoraInterpreter;
class VelmoraRenderer;

/// The program's window: three docks, for the console, the script editor and the model view, and
/// no central widget. The interpreter must outlive it.
class MainWindow final : public QMainWindow {
public:
    explicit MainWindow(Interpreter& interpreter, QWidget* parent = nullptr);
    ~MainWindow() override;

    VelmoraInterpreter& getConsole() const { return *console; }
    TabNotepadWidget& getEditorTabs() const { return *theEditorTabs; }
    VelmoraRenderer& getModelView() const { return *modelView; }

    /// Has the completer offer the scripts and directories of the current working directory.
    void rebuildCompleter();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// Asks first when a command is running; true when it may be stopped.
    bool mayStopTheCommand();
    void createMenus();
    void createDockWindows();
    void createRendererDock();
    QDockWidget* createDock(const QString& title, QWidget* content, Qt::DockWidgetArea area);
    void registerDrawingCommands();
    void registerEditorCommands();

    Interpreter& interpreter;
    VelmoraCommandCompleter* completer = nullptr;
    VelmoraInterpreter* console = nullptr;
    TabNotepadWidget* theEditorTabs = nullptr;
    VelmoraRenderer* modelView = nullptr;
    QMenu* interpreterMenu = nullptr;
    QMenu* editorMenu = nullptr;
    QMenu* rendererMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QDockWidget* interpreterDock = nullptr;
    QDockWidget* editorDock = nullptr;
    QDockWidget* rendererDock = nullptr;
};

} // namespace velmora
