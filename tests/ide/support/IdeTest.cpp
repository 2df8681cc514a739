/*
 * Runs the window tests in one Qt application and drives a real main window with synthetic keys,
 * clicks and menu actions. The main function sets up Qt, Tcl and the display filter once; each
 * test then builds its own interpreter and window and takes them down again. A modal dialog blocks
 * the code that opens it, so a timer polls for dialogs, applies the announced answers in order and
 * closes what stays open. Two variables outlive a test: the focus flag, which the destructor
 * resets, and the action held for typeMeanwhile.
 */
#include "ide/support/IdeTest.h"

#include "core/platform/HeapPages.h"

#include "ide/MainWindow.h"
#include "ide/QtTclNotifier.h"
#include "ide/Text.h"
#include "ide/console/VelmoraInterpreter.h"
#include "interpreter/Command.h"
#include "interpreter/Interpreter.h"
#include "support/ScratchDirectories.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <tcl.h>

void PrintTo(const QString& text, std::ostream* stream) {
    *stream << testing::PrintToString(text.toStdString());
}

namespace velmora {

// Static, because the lambda behind typeMeanwhile captures no fixture. It keeps its value after a
// test, so a test sets it before its script calls the command.
std::function<void()> IdeTest::meanwhile;

namespace {

QString plainCaption(QString text) {
    return text.remove('&').trimmed();
}

// Asked anew for each key, since a key may open a popup or move the focus. Without a receiver it
// throws, so the test fails instead of losing the key.
QWidget* keyReceiver() {
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* receiver = popup != nullptr ? popup : QApplication::focusWidget();
    if (receiver == nullptr)
        throw std::runtime_error("no widget has the focus");
    return receiver;
}

bool displaysFocusFollowed = false;

/// Leaves the focus to the tests. The display reports each popup's taking and releasing of the
/// keyboard, and on a busy machine so late that Qt deactivates the window in between.
class DisplayFocusFilter final : public QAbstractNativeEventFilter {
    bool nativeEventFilter(const QByteArray& kind, void* event, long*) override {
        constexpr int x11FocusIn = 9, x11FocusOut = 10;
        // The cast below relies on the XCB layout, so an event of another kind goes on to Qt
        // untouched.
        if (kind != "xcb_generic_event_t" || displaysFocusFollowed)
            return false;
        const int code = *static_cast<const unsigned char*>(event);
        return code == x11FocusIn || code == x11FocusOut;
    }
};

} // namespace

IdeTest::IdeTest() : startDirectory(QDir::currentPath()), dialogWatch(std::make_unique<QTimer>()) {
    // The test's scratch directory; Tcl remembers the working directory, so it is set through Tcl.
    theInterpreter = std::make_unique<Interpreter>();
    // Handed over as a variable, so that blanks or brackets in the path are not read as Tcl.
    theInterpreter->setVariable("scratch", startDirectory.toStdString());
    theInterpreter->evaluate("cd $scratch; unset scratch");

    theWindow = std::make_unique<MainWindow>(*theInterpreter);
    theWindow->resize(1280, 760);
    theWindow->show();
    focus(console());

    // The timer also fires in the event loop that a modal dialog runs, which is how a dialog gets
    // its answer while the call that opened it still waits.
    QObject::connect(dialogWatch.get(), &QTimer::timeout, [this] { answerDialog(); });
    dialogWatch->start(10);
}

IdeTest::~IdeTest() {
    displaysFocusFollowed = false;
    EXPECT_TRUE(answers.empty()) << "an announced dialog did not open";
    theInterpreter->wipe();
    // The window was given a reference to the interpreter, so it goes first.
    theWindow.reset();
    theInterpreter.reset();
    QDir::setCurrent(startDirectory);
}

void IdeTest::addTypeMeanwhile() const {
    static const Command rows[] = {{"typeMeanwhile", [](Arguments&) { meanwhile(); }}};
    theInterpreter->addCommands(rows);
}

VelmoraInterpreter& IdeTest::console() const {
    return theWindow->getConsole();
}

bool IdeTest::waitFor(const std::function<bool()>& condition) {
    constexpr int patienceInMilliseconds = 30000;
    return QTest::qWaitFor(condition, patienceInMilliseconds);
}

void IdeTest::focus(QWidget& widget) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget.window(), 30000));
    // A widget has the focus only while its window is the active one, so the window is exposed and
    // activated before the focus is set.
    QApplication::setActiveWindow(widget.window());
    widget.setFocus();
    EXPECT_TRUE(widget.hasFocus());
}

void IdeTest::type(const QString& text) {
    for (const QChar character : text) {
        // The key click takes a plain character, so one beyond ASCII goes as the text of an
        // unknown key.
        if (character == '\n')
            QTest::keyClick(keyReceiver(), Qt::Key_Return);
        else if (character.unicode() < 128)
            QTest::keyClick(keyReceiver(), character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, keyReceiver(), Qt::Key_unknown, character, {});
    }
}

void IdeTest::press(const QString& key) {
    // Key and modifiers share one integer: Ctrl+S is 0x04000053, which the mask splits into Ctrl
    // (0x04000000) and S (0x53). Further chords of a sequence are ignored.
    const int code = QKeySequence(key)[0];
    QTest::keyClick(keyReceiver(), static_cast<Qt::Key>(code & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(code & Qt::KeyboardModifierMask));
}

QString IdeTest::enter(const QString& command) {
    if (!console().hasFocus())
        focus(console());
    type(command);
    // Measured before Return, and one further to skip the line feed that Return adds. With
    // "Velmora> puts 5" on the first line it is 16; what follows is "5", a line feed and the
    // prompt, and cutting at the last line feed leaves "5". A command that prints nothing gives an
    // empty string.
    const int start = transcript().size() + 1;
    type("\n");
    const QString printed = transcript().mid(start);
    return printed.left(std::max(printed.lastIndexOf('\n'), 0));
}

void IdeTest::run(const QString& script) {
    EXPECT_TRUE(console().runCommand(script, false, true)) << transcript().toStdString();
}

QString IdeTest::transcript() const {
    return console().toPlainText();
}

// Spells out the console's wording in full, so a change of that wording must be made here too.
QString IdeTest::droppedNote(int count, bool lineOpen) {
    const QString what = count == 1 ? "A key or click made while the command ran was dropped"
                                    : QString("%1 keys and clicks made while the command ran were "
                                              "dropped")
                                          .arg(count);
    return "(" + what +
           ": until it ends, no window takes keys but a dialog that it opens, and the editor, the "
           "console and the menus take no clicks" +
           (lineOpen ? "; the rest of the line being typed goes too)" : ")");
}

QStringList IdeTest::entriesOf(const QWidget& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            entries.append(plainCaption(action->text()));
    return entries;
}

// The first match in menu order wins. It throws instead of returning null, so callers use the
// result unchecked.
QAction& IdeTest::entryOf(const QWidget& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (plainCaption(action->text()) == text)
            return *action;
    throw std::runtime_error("no menu entry " + text.toStdString());
}

void IdeTest::trigger(const QString& menu, const QString& entry) {
    entryOf(*entryOf(*window().menuBar(), menu).menu(), entry).trigger();
}

void IdeTest::choose(const QStringList& path) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (const QString& text : path) {
        // A submenu may take a moment to show. A path that goes on below an entry without a
        // submenu finds a null menu here and fails.
        ASSERT_TRUE(menu != nullptr && waitFor([&] { return menu->isVisible(); }));
        QAction& entry = entryOf(*menu, text);
        QMenu* submenu = entry.menu();
        // The entry is reached as the keys reach it, which opens its submenu at once. A pointer
        // moved on the display would come to the menu when the display tells of it: where that
        // comes after the click, the crossing into the menu takes the entry away again and the
        // submenu never opens.
        menu->setActiveAction(&entry);
        if (submenu == nullptr)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&entry).center());
        menu = submenu;
    }
}

void IdeTest::failNextEvent() {
    // The timer is made once and restarted. It is single-shot, so a call gives one failure, thrown
    // from the event loop and not from here.
    if (!failingEvent) {
        failingEvent = std::make_unique<QTimer>();
        failingEvent->setSingleShot(true);
        QObject::connect(failingEvent.get(), &QTimer::timeout, [] { throw std::bad_alloc(); });
    }
    failingEvent->start(0);
}

void IdeTest::followTheDisplaysFocus() {
    displaysFocusFollowed = true;
}

void IdeTest::expectDialog(std::function<void(QWidget&)> answer) {
    answers.push_back(std::move(answer));
}

void IdeTest::expectMessage(const QString& text, const QString& button) {
    // Text and button are copied in, because the answer runs after this call has returned.
    expectDialog([text, button](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(text)) << box->text().toStdString();
        // Desktops word some buttons in their own way.
        const QAbstractButton* discard = box->button(QMessageBox::Discard);
        for (QAbstractButton* candidate : box->buttons())
            if (button == (candidate == discard ? "Discard" : plainCaption(candidate->text())))
                return candidate->click();
        ADD_FAILURE() << "no button " << button.toStdString();
    });
}

void IdeTest::expectFileDialog(const QString& fileName) {
    expectDialog([fileName](QWidget& dialog) {
        ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
        // Left open here, the dialog is closed by answerDialog, which cancels it.
        if (fileName.isEmpty())
            return;
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(fileName);
        // QFileDialog makes accept protected, while its base class has it public.
        static_cast<QDialog&>(dialog).accept();
    });
}

void IdeTest::answerDialog() {
    // Guarded, because an answer may close and destroy the dialog before the last check below.
    const QPointer<QWidget> dialog = QApplication::activeModalWidget();
    if (!dialog)
        return;
    // An unannounced dialog fails the test but is still closed below, or the test would hang in
    // it.
    if (answers.empty()) {
        const auto* box = qobject_cast<const QMessageBox*>(dialog.data());
        ADD_FAILURE() << "unexpected dialog: " << dialog->windowTitle().toStdString()
                      << (box != nullptr ? ": " + box->text().toStdString() : "");
    } else {
        // Taken off the queue before it runs, so that an answer can itself announce further
        // dialogs.
        const auto answer = std::move(answers.front());
        answers.pop_front();
        answer(*dialog);
    }
    if (dialog && dialog->isVisible())
        dialog->close();
}

} // namespace velmora

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded, so that `leaks.supp` can tell its leaks by its name.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    // As the program does, before the application starts its threads.
    velmora::placeHeapInHugePages();
    // Takes GoogleTest's own flags out of the arguments before Qt reads the rest.
    testing::InitGoogleTest(&argc, argv);
    velmora::ScratchDirectories::install();
    Tcl_FindExecutable(nullptr);
    // Dialogs are answered before the display has mapped them, which it would complain of.
    QLoggingCategory::setFilterRules("qt.qpa.xcb.warning=false");
    QStandardPaths::setTestModeEnabled(true);
    // File dialogs are answered through the widgets of Qt's own dialog, which a native one lacks.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication application(argc, argv);
    // The application's constructor takes the locale from the environment, so this comes after it.
    velmora::settleLocale();
    velmora::installQtTclNotifier(application);
    // Declared after the application, so that it is destroyed first.
    velmora::DisplayFocusFilter focusFilter;
    application.installNativeEventFilter(&focusFilter);
    return RUN_ALL_TESTS();
}
