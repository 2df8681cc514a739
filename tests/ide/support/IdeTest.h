#pragma once

#include <QStringList>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

class QAction;
class QTimer;
class QWidget;

/// Lets GoogleTest print a `QString`.
void PrintTo(const QString& text, std::ostream* stream);

namespace velmora {

class Interpreter;
class MainWindow;
class VelmoraInterpreter;

/// Gives each test a new interpreter and the real window, in the empty working directory that
/// `ScratchDirectories` gives every test, and drives the window as a user does. A modal dialog that
/// the test has not announced fails it.
class IdeTest : public testing::Test {
protected:
    IdeTest();
    ~IdeTest() override;

    Interpreter& interpreter() const { return *theInterpreter; }
    MainWindow& window() const { return *theWindow; }
    VelmoraInterpreter& console() const;

    /// Processes events until the condition holds; false if it never comes to.
    [[nodiscard]] static bool waitFor(const std::function<bool()>& condition);

    // The keyboard. Keys go to the open popup or else to the widget that has the focus.

    static void focus(QWidget& widget);
    /// A line feed is the Return key.
    static void type(const QString& text);
    /// `press("Ctrl+S")`.
    static void press(const QString& key);

    // The console.

    /// Types a command and Return in the console, and gives what it prints there.
    QString enter(const QString& command);
    /// Has the console evaluate a script that must succeed, without typing it.
    void run(const QString& script);
    QString transcript() const;
    QString lastLine() const { return transcript().section('\n', -1); }
    /// The line that says how many keys and clicks went nowhere while a command ran.
    static QString droppedNote(int count, bool lineOpen = false);

    // Menus. Entries are named without their ampersands and outer blanks.

    static QStringList entriesOf(const QWidget& menu);
    static QAction& entryOf(const QWidget& menu, const QString& text);
    void trigger(const QString& menu, const QString& entry);
    /// Clicks through the open popup menu.
    static void choose(const QStringList& path);

    /// Gives the test's scripts the command `typeMeanwhile`, which does what `meanwhile` holds:
    /// what a user does while a script runs.
    void addTypeMeanwhile() const;
    static std::function<void()> meanwhile;

    /// Has the window's next event fail for want of memory, as an allocation in it would.
    void failNextEvent();

    /// Has the windows learn from the display which of them takes the keyboard, for the rest of
    /// the test, as they do in the program; with no window manager, the display decides alone.
    static void followTheDisplaysFocus();

    // Modal dialogs, announced in the order in which they will open.

    void expectDialog(std::function<void(QWidget&)> answer);
    /// A message box whose text contains `text`, answered with the button of that caption.
    void expectMessage(const QString& text, const QString& button = "OK");
    /// An empty name cancels.
    void expectFileDialog(const QString& fileName);

private:
    void answerDialog();

    QString startDirectory;
    std::unique_ptr<Interpreter> theInterpreter;
    std::unique_ptr<MainWindow> theWindow;
    std::unique_ptr<QTimer> dialogWatch, failingEvent;
    std::deque<std::function<void(QWidget&)>> answers;
};

} // namespace velmora
