/*
 * Drives the main window as a user would, by keys, mouse, menus and dialogs, and compares the
 * console's transcript, colours, history and files with exact expectations. Most tests submit a
 * line with enter(), which gives the text shown for it, and look at the end of the transcript for
 * the prompt that follows. Answers to dialogs, failures and timers are set up before the action
 * that meets them, because a running command or an open dialog holds the test until it ends. The
 * tests of closing call runCommand() directly, and those of child processes compare with fixed
 * results or with a batch run of the same script. Within a test the interpreter, history and
 * working directory carry over from one command to the next.
 */
#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "ide/MainWindow.h"
#include "ide/console/VelmoraInterpreter.h"
#include "ide/editor/NotepadWidget.h"
#include "ide/editor/TabNotepadWidget.h"
#include "ide/support/Files.h"
#include "ide/support/IdeTest.h"
#include "interpreter/Command.h"
#include "interpreter/Interpreter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <signal.h>
#include <sys/resource.h>
#include <tcl.h>

#include <cmath>
#include <fstream>
#include <iostream>

namespace velmora {
namespace {

class Console : public IdeTest {
protected:
    /// The colour of the text's last occurrence.
    QColor colourOf(const QString& text) const {
        QTextCursor cursor(console().document());
        // A cursor reports the format of the character before it, so it stands one past the text's
        // first character.
        cursor.setPosition(transcript().lastIndexOf(text) + 1);
        return cursor.charFormat().foreground().color();
    }

    // The anchor goes to the first position and the caret to the second, so a selection can run
    // backwards; two equal positions just place the caret.
    void select(int from, int to) const {
        QTextCursor cursor(console().document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        console().setTextCursor(cursor);
    }

    qint64 closeDuringSilentCommand(const QString& command);
    void closeDuringExec(const QString& command);

    // The rows of the completion popup, or an empty list when no popup is open or the open one is
    // not an item view.
    static QStringList offered() {
        QStringList rows;
        if (auto* popup = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget()))
            for (int row = 0; row < popup->model()->rowCount(); ++row)
                rows.append(popup->model()->index(row, 0).data().toString());
        return rows;
    }
};

TEST_F(Console, TheWindowStartsWithItsMenusAndDocks) {
    EXPECT_EQ(window().windowTitle(), "Velmora IDE");
    EXPECT_EQ(entriesOf(*window().menuBar()).join(','),
              "Velmora IDE,Interpreter,Editor,Renderer,View,Help");
    EXPECT_EQ(entriesOf(*entryOf(*window().menuBar(), "View").menu()).join(','),
              "Interpreter,Editor,Renderer");
    // Keyed by title, so that the layout can be checked by name, whatever order the docks are
    // found in.
    QMap<QString, QDockWidget*> docks;
    for (QDockWidget* dock : window().findChildren<QDockWidget*>())
        docks[dock->windowTitle()] = dock;
    EXPECT_LT(docks["Interpreter"]->geometry().right(), docks["Editor"]->geometry().left());
    EXPECT_TRUE(docks["Renderer"]->isFloating() && docks["Renderer"]->isHidden());
    EXPECT_EQ(lastLine(), "Velmora> ");
}

TEST_F(Console, ResultsAreBlueAndErrorsRed) {
    EXPECT_EQ(enter("expr 6*7"), "42");
    EXPECT_EQ(colourOf("42"), Qt::blue);
    EXPECT_EQ(enter("nodeDisp"), "WARNING want - nodeDisp nodeTag? <dof?>");
    EXPECT_EQ(enter("error broken"), "broken");
    EXPECT_EQ(colourOf("broken"), Qt::red);
    makeFile("frame.tcl", "set a 1\n\nerror {no frame}\n");
    EXPECT_EQ(enter("source frame.tcl"), "no frame\n(file \"frame.tcl\" line 3)");
    // An empty result adds no line of its own, and an empty command just brings the next prompt.
    enter("set x {}");
    enter("");
    EXPECT_TRUE(transcript().endsWith("Velmora> set x {}\nVelmora> \nVelmora> "));
}

TEST_F(Console, ARefusalGivenAsItsMessagesAndItsResultIsShownOnce) {
    const QString reason =
        "WARNING DirectIntegrationAnalysis::eigen() - EigenSOE failed in solve()";
    // Two nodes and a truss without any mass, for which the eigenvalue solver is expected to
    // refuse.
    enter("model basic -ndm 1 -ndf 1; node 1 0; node 2 1; fix 1 1");
    enter("uniaxialMaterial Elastic 1 1; element truss 1 1 2 1 1");
    const QString refused = enter("eigen 1");
    EXPECT_EQ(refused.count(reason), 1) << refused.toStdString();
    EXPECT_TRUE(refused.endsWith(reason)) << refused.toStdString();
    // The catch does not silence the messages, so the same text is shown again; the 1 after it is
    // the match, which proves that m holds the reason too.
    EXPECT_EQ(enter("catch {eigen 1} m; string match *solve()* $m"), refused + "\n1")
        << "the script still reads the reason";
    // An error result that repeats no message of its command is shown, once, in red.
    EXPECT_EQ(enter("puts stderr solve(); error solve()"), "solve()\nsolve()");
    // The last occurrence is the result; the one before it came through the error channel.
    EXPECT_EQ(colourOf("solve()"), Qt::red);
    EXPECT_EQ(enter("error x"), "x");
}

TEST_F(Console, UpAndDownWalkTheHistoryAndSkipRepeats) {
    // With nothing in the history, Up leaves the prompt empty.
    press("Up");
    EXPECT_EQ(lastLine(), "Velmora> ");
    // Four commands make three stops, since the repeated "list b" is kept as one. The command that
    // fails is kept as well.
    for (const char* command : {"list a", "list b", "list b", "nodeDisp"})
        enter(command);
    // The second "list a" and the second "nodeDisp" show that the walk stops at both ends: it
    // neither wraps round nor falls back to an empty line.
    const std::pair<const char*, QString> steps[] = {
        {"Up", "nodeDisp"}, {"Up", "list b"},     {"Up", "list a"},     {"Up", "list a"},
        {"Down", "list b"}, {"Down", "nodeDisp"}, {"Down", "nodeDisp"},
    };
    for (const auto& [key, command] : steps) {
        press(key);
        EXPECT_EQ(lastLine(), "Velmora> " + command) << key;
    }
}

TEST_F(Console, ACommandIsSubmittedWholeAndUnchanged) {
    enter("proc twice {x} {\n# doubles it\nexpr 2*$x}");
    // Lines after the first are indented by nine spaces, the width of "Velmora> ". That indent is
    // for display and must not become part of the command.
    EXPECT_TRUE(transcript().endsWith("\nVelmora> proc twice {x} {\n         # doubles it\n"
                                      "         expr 2*$x}\nVelmora> "))
        << "the lines are shown once, as they were typed";
    press("Up");
    EXPECT_EQ(enter(""), "") << "the recalled lines still make the same command";
    EXPECT_EQ(enter("twice 21"), "42");
    // The history writes a line break as the two characters \n, and the nine spaces of the display
    // are absent from it.
    EXPECT_TRUE(enter("history").startsWith("1\tproc twice {x} {\\n# doubles it\\nexpr 2*$x}\n"));

    enter("set items {a\nb}");
    EXPECT_EQ(enter("llength $items"), "2");
    // A backslash before the line break joins the lines, so the list has the items a, b and c.
    enter("set items [list a \\\nb c]");
    EXPECT_EQ(enter("llength $items"), "3");
    // The backslashes must reach Tcl as typed: the pattern asks for a colon, a blank and a digit.
    EXPECT_EQ(enter(R"(regexp {:\s\d} {: 1})"), "1");
    // Sixty times "word " is 300 characters, a line long enough to wrap, which must still be read
    // as one.
    EXPECT_EQ(enter("llength {" + QString("word ").repeated(60) + "}"), "60");
    EXPECT_EQ(enter("string toupper é"), "É");

    // Both pasted lines wait for Return and run as one command: a becomes 2, and 2+3 gives the 5.
    QApplication::clipboard()->setText("set a 2\nexpr $a+3");
    press("Ctrl+V");
    EXPECT_EQ(enter(""), "5");
}

TEST_F(Console, EveryWriteIsShown) {
    // Text without a line break is continued by the next write, so a and b share a line, while an
    // empty puts leaves a blank one.
    EXPECT_EQ(enter("puts -nonewline stdout a; puts stdout b; puts stderr bad; puts {}; puts end"),
              "ab\nbad\n\nend");
    EXPECT_EQ(colourOf("ab\n"), Qt::blue);
    EXPECT_EQ(colourOf("bad"), Qt::red);
    EXPECT_EQ(enter("puts -nonewline unfinished; list result"), "resultunfinished");
    // Messages and channels share a line in the order of their writes.
    EXPECT_EQ(enter("puts -nonewline {A }; puts -nonewline stderr {B }; puts {end A}"),
              "A B end A");
    EXPECT_EQ(colourOf("B "), Qt::red);
    EXPECT_EQ(colourOf("end A"), colourOf("A B"));
    // Each é takes two bytes, and the leading x puts them at odd offsets, so output that is cut
    // after an even number of bytes is cut within a character. The pieces must be joined before
    // they are decoded.
    const QString accents = QString("é").repeated(5000);
    EXPECT_EQ(enter("puts stdout x[string repeat é 5000]"), "x" + accents);

    // These come from C++ code while no command runs. They are expected above the prompt, with an
    // empty prompt left at the end.
    std::cout << "one " << 1 << std::endl;
    std::cerr << "two\n";
    report("tag ", 1234567, "\n");
    EXPECT_TRUE(
        waitFor([&] { return transcript().endsWith("one 1\ntwo\ntag 1234567\nVelmora> "); }));
}

/// What a child process writes to the console's channels shows there as it would on a terminal,
/// before the result and the lines that the script writes after it.
TEST_F(Console, AChildWritesToTheConsoleAsToATerminal) {
    // The command's own output is in shown, while result is what exec or the list returns to the
    // script; colour is that of the shown part.
    struct Case {
        QString command, shown, result;
        QColor colour;
    };
    // A channel named with >@ or 2>@ decides the colour, not the stream the child thinks it writes
    // to. With -ignorestderr the errors are shown in red and the standard output still becomes the
    // result.
    const Case cases[] = {
        {"exec echo hi >@stdout", "hi", "", Qt::blue},
        {"exec echo hi >@stderr", "hi", "", Qt::red},
        {"exec -ignorestderr sh -c {echo fine; echo noise >&2}", "noise", "fine", Qt::red},
        {"exec -ignorestderr sh -c {echo noise >&2; echo status $?}", "noise", "status 0", Qt::red},
        {"exec sh -c {echo é >&2; exit 0} 2>@stderr", "é", "", Qt::red},
        {"set c [open {|sh -c {echo in; echo out >&2} 2>@stderr}]; list [gets $c] [close $c]",
         "out", "in {}", Qt::red},
        {"catch {exec -ignorestderr ls /nonexistent}",
         "ls: cannot access '/nonexistent': No such file or directory", "1", Qt::red},
    };
    for (const auto& [command, shown, result, colour] : cases) {
        // The two puts bracket the child, so the comparison fixes its place among the script's own
        // lines. An empty result adds no line, hence no line break for it.
        EXPECT_EQ(enter("puts before; set r [" + command + "]; puts after; set r"),
                  "before\n" + shown + "\nafter" + (result.isEmpty() ? "" : "\n" + result))
            << command.toStdString();
        // Searching with the following line included finds the child's output rather than another
        // use of the same word.
        EXPECT_EQ(colourOf(shown + "\nafter"), colour) << command.toStdString();
    }
    // A child that the script leaves running writes when it comes to.
    enter("exec sh -c {sleep 0.2; echo later} >@stdout &");
    // The command has long ended by then, so the text must go above the new prompt.
    EXPECT_TRUE(waitFor([&] { return transcript().endsWith("\nlater\nVelmora> "); }));
}

TEST_F(Console, OutputWhileIdleLeavesTheInputAlone) {
    // The timer comes due after the input has been typed in part, which is the state that the
    // output must not disturb.
    enter("after 20 {puts tick}");
    type("expr 1");
    EXPECT_TRUE(waitFor([&] { return transcript().endsWith("\ntick\nVelmora> expr 1"); }));
    console().showOutput("picked", true);
    EXPECT_TRUE(transcript().endsWith("\ntick\npicked\nVelmora> expr 1"));
    // Completing the line proves that "expr 1" was still the input and that the caret was still at
    // its end.
    EXPECT_EQ(enter("+1"), "2");
}

TEST_F(Console, EditingCannotReachTheTranscript) {
    enter("expr 6*7");
    const QString before = transcript();
    QApplication::clipboard()->setText("pasted");
    // Every key is tried with the caret at the empty input, with a selection that runs from there
    // back into the transcript, and with the same selection made forwards.
    for (const char* key : {"Backspace", "Ctrl+Backspace", "Ctrl+U", "Ctrl+Z", "Del", "Ctrl+X"}) {
        select(before.size(), before.size());
        press(key);
        // Twelve characters from the end is the start of "42": two for the result, one for the
        // line break and nine for the prompt.
        select(before.size(), before.size() - 12);
        press(key);
        select(before.size() - 12, before.size());
        press(key);
        EXPECT_EQ(transcript(), before) << key;
    }
    // The same count picks out just the two digits of the result. Copying is allowed where editing
    // is not.
    select(before.size() - 12, before.size() - 10);
    press("Ctrl+C");
    EXPECT_EQ(QApplication::clipboard()->text(), "42");
    // The selection still lies in the transcript, so pasting and deleting must leave it alone, as
    // must the middle click and the drop, which point near its top.
    console().paste();
    console().del();
    QTest::mouseClick(console().viewport(), Qt::MiddleButton, {}, {5, 5});
    QMimeData dragged;
    dragged.setText("dropped");
    QDragEnterEvent arrive({5, 5}, Qt::MoveAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(console().viewport(), &arrive);
    QDropEvent drop({5, 5}, Qt::MoveAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(console().viewport(), &drop);
    EXPECT_EQ(transcript(), before);

    type("  ");
    // Deleting a word over blanks must stop at the prompt instead of taking the prompt for the
    // word before them.
    press("Ctrl+Backspace");
    type("b");
    // Home goes to the start of the input, after the prompt, so the a lands before the b and makes
    // "ab".
    press("Home");
    type("a");
    EXPECT_EQ(transcript(), before + "ab");
}

TEST_F(Console, TabCompletesCommandNames) {
    type("nodeDi");
    EXPECT_EQ(offered(), QStringList{"nodeDisp"});
    // The popup is closed first, so that Tab is answered by the console and not by the list.
    press("Esc");
    press("Tab");
    EXPECT_EQ(lastLine(), "Velmora> nodeDisp");

    press("Ctrl+U");
    // The name to complete is the one after the bracket, a blank between them included, and the
    // text before it stays.
    type("set x [ lrepl");
    press("Tab");
    EXPECT_EQ(lastLine(), "Velmora> set x [ lreplace");

    press("Ctrl+U");
    // With several matches Tab lists them above the prompt and leaves the input as typed.
    type("list [ls");
    press("Tab");
    EXPECT_TRUE(transcript().endsWith("\nlsearch, lset, lsort\nVelmora> list [ls"));
    EXPECT_EQ(colourOf("lsort"), QColor(0, 128, 0));
    // The brace ends the name, and with nothing to complete Tab puts in a tab character.
    type("}]");
    press("Tab");
    EXPECT_EQ(lastLine(), "Velmora> list [ls}]\t");
}

TEST_F(Console, ThePopupAndTheMenuOfferTemplates) {
    // Two letters do not open the popup. Once the command and a blank are there, Ctrl+E asks for
    // its templates.
    type("sy");
    EXPECT_TRUE(offered().isEmpty());
    type("stem ");
    press("Esc");
    press("Ctrl+E");
    EXPECT_TRUE(offered().contains("BandGeneral") && offered().contains("UmfPack"));
    // The line break accepts the popup's choice and does not submit it: the template stays on the
    // input line.
    type("Umf\n");
    EXPECT_EQ(lastLine(), "Velmora> system UmfPack");

    press("Ctrl+U");
    // The caret is put at the top of the transcript, to show that a template from the menu goes to
    // the input line wherever the caret is.
    select(0, 0);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {20, 20});
    QApplication::sendEvent(console().viewport(), &rightClick);
    choose({"analysis", "system", "UmfPack", "system UmfPack"});
    EXPECT_EQ(lastLine(), "Velmora> system UmfPack");
}

TEST_F(Console, AMenuTemplateTakesTheInputLineAndAsksBeforeReplacingACommand) {
    const auto chooseFix = [&] {
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {20, 20});
        QApplication::sendEvent(console().viewport(), &rightClick);
        choose({"model", "fix", "fix $nodeTag (ndf $fixities)"});
    };
    const QString fix = "fix $nodeTag (ndf $fixities)";
    // The caret is moved into the middle of the word, so a template inserted at the caret would
    // show as a broken line.
    type("puts midline");
    for (int i = 0; i < 4; ++i)
        press("Left");
    // The question holds chooseFix() until it is answered, so the answer must be arranged before
    // the call.
    expectMessage("Replace the command being typed with " + fix + "?", "Cancel");
    chooseFix();
    EXPECT_EQ(lastLine(), "Velmora> puts midline");
    expectMessage("Replace the command being typed", "Replace");
    chooseFix();
    EXPECT_EQ(lastLine(), "Velmora> " + fix);

    press("Ctrl+U");
    type("  ");
    chooseFix();
    EXPECT_EQ(lastLine(), "Velmora> " + fix) << "an empty line takes it without a question";
    press("Ctrl+U");
    // The open brace keeps the command going on a second line. That line is empty, so the template
    // fills it without a question, after the nine spaces of the indent, and the first line stays.
    type("if 1 {\n");
    chooseFix();
    EXPECT_EQ(lastLine(), "         " + fix) << "on a line of its own in a command";
}

TEST_F(Console, ThePopupFollowsTheWorkingDirectoryAndQuotesItsNames) {
    // Blanks would split these names into words and the brackets would run a command, so the popup
    // must offer them in braces.
    makeFile("top/my work/a [frame].tcl", "puts framed");
    enter("cd top");
    type("cd ");
    EXPECT_EQ(offered(), QStringList{"{my work}"});
    // The first line break takes the popup's choice, the second submits the line.
    type("\n\n");
    type("source ");
    // The path is relative to the directory that cd has just entered, not to the one where the
    // test began.
    EXPECT_EQ(offered(), QStringList{"{a [frame].tcl}"});
    type("\n\n");
    EXPECT_TRUE(transcript().endsWith("source {a [frame].tcl}\nframed\nVelmora> "))
        << transcript().toStdString();
}

TEST_F(Console, ItsOwnCommands) {
    EXPECT_EQ(enter("help"), "Commands :\n==========\n"
                             "help:        displays this help message\n"
                             "history:     Shows the commands history\n"
                             "save_script: Saves a script of executed commands\n"
                             "set_prompt:  Set a new prompt");
    // The history command is not yet in the list that it prints, since it is still running.
    EXPECT_EQ(enter("history"), "1\thelp");
    EXPECT_EQ(enter("help me"), "Usage: help");
    EXPECT_EQ(enter("history 1"), "Usage: history");
    EXPECT_EQ(enter("set_prompt"), "Usage: set_prompt new_prompt");
    EXPECT_EQ(enter("save_script"), "Usage: save_script script_file_name");
    // The command fails under its new name, which catch reports as 1 at the end of the output.
    EXPECT_EQ(enter("rename history past; catch past").back(), '1');
    enter("set_prompt {% }");
    // The command itself still stands after the old prompt; the new one holds from the next line
    // on.
    EXPECT_TRUE(transcript().endsWith("Velmora> set_prompt {% }\n% "));
    EXPECT_EQ(enter("expr 1"), "1");
}

TEST_F(Console, SavingWritesWhatSucceededAndReportsFailure) {
    enter("set a 1");
    enter("nodeDisp");
    enter("save_script h.tcl");
    // The command that failed is left out, and so is save_script itself, which had not yet ended
    // when the file was written.
    EXPECT_EQ(contentOf("h.tcl"), "set a 1\n");
    EXPECT_EQ(enter("save_script no/h.tcl"), "save_script - could not write file no/h.tcl");

    expectFileDialog("menu.tcl");
    press("Ctrl+S");
    // By now the first save_script has succeeded and is kept, while the one that could not write
    // its file is not.
    EXPECT_EQ(contentOf("menu.tcl"), "set a 1\nsave_script h.tcl\n");
    expectFileDialog("all.txt");
    trigger("Interpreter", "Save All");
    EXPECT_EQ(contentOf("all.txt"), transcript() + "\n");
    // No file can be created in /proc, so this save fails and must say so in a message.
    expectFileDialog("/proc/all.txt");
    expectMessage("Could not write");
    trigger("Interpreter", "Save All");
}

TEST_F(Console, TheSaveDialogsListEveryFile) {
    for (const char* name : {"a.tcl", "b.txt", "plain"})
        makeFile(name);
    for (const char* action : {"Save History", "Save All"}) {
        // The dialog runs its own event loop inside trigger(), so its checks are handed over
        // beforehand.
        expectDialog([](QWidget& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            const QStringList all{"a.tcl", "b.txt", "plain"};
            EXPECT_EQ(files.selectedNameFilter(), QString("All Files (*)"));
            EXPECT_EQ(listedBy(files, "All Files (*)", all), all);
            EXPECT_EQ(listedBy(files, "Text Files (*.txt)", {"b.txt"}), QStringList{"b.txt"});
            // A name without an extension is given, and the file that appears must have .txt
            // added.
            files.findChild<QLineEdit*>("fileNameEdit")->setText("kept");
            // QFileDialog makes accept() protected while QDialog has it public. The call through
            // the base still reaches the override, as it is virtual.
            static_cast<QDialog&>(files).accept();
        });
        trigger("Interpreter", action);
        EXPECT_TRUE(QFileInfo::exists("kept.txt")) << action;
        // Removed so that the second action starts without the first one's file, which would
        // otherwise pass its check for it.
        for (const char* name : {"kept", "kept.txt"})
            QFile::remove(name);
    }
}

TEST(ConsoleHistory, MasksTheUploadPassword) {
    // The word after -pass is masked as Tcl reads it, in braces, in quotes with an escaped quote,
    // or on a continued line, where the brace that closes the if body must survive. The same
    // option of another command is left alone.
    const std::pair<const char*, QString> cases[] = {
        {"palvonUpload -user a -pass s3cret -expID 1", "palvonUpload -user a -pass * -expID 1"},
        {"palvonUpload -pass {a {b} c} -user a", "palvonUpload -pass * -user a"},
        {R"(palvonUpload -pass "a \" b"; list)", "palvonUpload -pass *; list"},
        {"if 1 {palvonUpload -pass \\\n  a}b}", "if 1 {palvonUpload -pass \\\n  *}"},
        {"other -pass word", "other -pass word"},
    };
    for (const auto& [typed, kept] : cases) {
        ConsoleHistory history;
        history.record(typed, true);
        // The star stands for eight, whatever the length of the word it hides.
        const QString masked = QString(kept).replace("*", "********");
        // Recall and the saved script are both checked, since each gives the typed text out again.
        EXPECT_EQ(history.back(""), masked);
        EXPECT_EQ(history.script(), masked + "\n");
    }
}

TEST_F(Console, ARunningCommandShowsItsLinesAndAdmitsNoOther) {
    // The timer is due before puts runs, but the script must not be interrupted by its own events:
    // the value returned has to be 0 although the window handles events to show the line.
    enter(
        "set wiped 0; proc work {} {after 0 {incr ::wiped}; after 2; puts first; return $::wiped}");
    const auto interfere = [&] {
        EXPECT_TRUE(console().isBusy());
        EXPECT_EQ(lastLine(), "first");
        type("incr wiped\n");
        // A command is refused while another runs, also when it comes through the call and not
        // from the keys.
        EXPECT_FALSE(console().runCommand("incr wiped", true, true));
    };
    // Typed without a line break, so that the interference can be scheduled before the line is
    // submitted.
    type("work");
    QTimer::singleShot(0, &console(), interfere);
    QKeyEvent submit(QEvent::KeyPress, Qt::Key_Return, {});
    QApplication::sendEvent(&console(), &submit);
    // Eleven keys are dropped: ten for "incr wiped" and one for the line break.
    EXPECT_TRUE(transcript().endsWith("work\nfirst\n0\n" + droppedNote(11) + "\nVelmora> "));
    // The timer that came due meanwhile is not lost.
    EXPECT_TRUE(waitFor([&] { return interpreter().evaluate("expr {1/$wiped}") == 0; }));
    // Exactly 1 means that the timer ran once, and that neither the typed nor the refused incr ran
    // at all.
    EXPECT_EQ(enter("set wiped"), "1");
}

/// Types the key p as the display does, for the window to see once it processes events.
void typePCommand(Arguments&) {
    // Posted events wait in the queue, where a sent one would be handled at once, and Qt deletes
    // them after delivery.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(QApplication::focusWidget(),
                                    new QKeyEvent(type, Qt::Key_P, {}, "p"));
}

TEST_F(Console, ALineTypedPartlyWhileACommandRanGoesWhole) {
    static const Command rows[] = {{"typeP", typePCommand}};
    interpreter().addCommands(rows);
    const QString dropped = "\n" + droppedNote(1, true) + "\nVelmora> ";
    // The first key comes while the command runs, the others once it has ended.
    enter("typeP");
    // Together the keys spell "puts AFTER1". Its p is dropped with the command, and running the
    // remaining "uts AFTER1" would run something that was never typed, so the rest goes with it.
    type("uts AFTER1\n");
    EXPECT_TRUE(transcript().endsWith("typeP" + dropped)) << transcript().toStdString();
    EXPECT_EQ(enter("expr 6*7"), "42") << "the next line is taken";

    enter("typeP");
    // The pause separates what is typed next from the dropped key, so the line counts as a new
    // one.
    QTest::qWait(1100);
    EXPECT_EQ(enter("expr 6*7"), "42") << "after a pause, so is the same line";
    EXPECT_TRUE(transcript().endsWith("typeP" + dropped + "expr 6*7\n42\nVelmora> "));

    enter("typeP; expr 1");
    QTest::mouseClick(console().viewport(), Qt::LeftButton);
    EXPECT_EQ(enter("expr 6*7"), "42") << "and so after a click";
}

TEST_F(Console, ThePromptStaysInSightWhenTheWindowShrinks) {
    enter("for {set i 1} {$i <= 300} {incr i} {puts \"line $i [string repeat x 60]\"}");
    const auto promptInSight = [&] {
        // The new layout and scroll position come with events, so these are handled before the
        // caret is looked at.
        QApplication::processEvents();
        return console().viewport()->rect().contains(console().cursorRect());
    };
    ASSERT_TRUE(promptInSight());
    // Two sizes that shrink the window and one that enlarges it again.
    for (const QSize size : {QSize(900, 500), QSize(700, 400), QSize(1280, 760)}) {
        window().resize(size);
        EXPECT_TRUE(waitFor([&] { return window().size() == size; }));
        EXPECT_TRUE(promptInSight()) << size.width();
    }
    // A view that the user has scrolled elsewhere stays where it is.
    console().verticalScrollBar()->setValue(100);
    window().resize(700, 400);
    EXPECT_TRUE(waitFor([&] { return window().size() == QSize(700, 400); }));
    QApplication::processEvents();
    EXPECT_EQ(console().verticalScrollBar()->value(), 100);
}

TEST_F(Console, AConsoleBackAtItsEndAfterAScrollStaysThere) {
    addTypeMeanwhile();
    const auto resizeTo = [&](const QSize size) {
        window().resize(size);
        EXPECT_TRUE(waitFor([&] { return window().size() == size; }));
        QApplication::processEvents();
    };
    // Looks at the end of the document and not at the caret, which may be elsewhere.
    const auto endInSight = [&] {
        QApplication::processEvents();
        QTextCursor end(console().document());
        end.movePosition(QTextCursor::End);
        return console().viewport()->rect().contains(console().cursorRect(end));
    };
    struct Case {
        const char* output;
        const char* command;
    };
    // The second case has 30000 lines of some 300 characters, about nine million in all, so that
    // long wrapped lines have to be laid out too.
    const Case cases[] = {
        {"for {set i 1} {$i <= 150} {incr i} {puts \"short line $i\"}", "puts x"},
        {"for {set i 1} {$i <= 30000} {incr i} {puts \"line $i [string repeat x 300]\"}", "puts x"},
        // The window shrinks while a command prints, and the view follows its lines.
        {"for {set i 1} {$i <= 150} {incr i} {puts \"short line $i\"}",
         "puts x; typeMeanwhile; puts y"},
    };
    for (const auto& [output, command] : cases) {
        resizeTo({1520, 950});
        enter(output);
        // Leaves the end as a user does who scrolls to the top.
        console().verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        ASSERT_FALSE(endInSight());
        bool inSightMeanwhile = false;
        // Set before the command that calls it. It resizes the window from within that command,
        // between its two lines, and notes whether the view followed.
        meanwhile = [&] {
            resizeTo({1000, 600});
            inSightMeanwhile = endInSight();
        };
        // Submitting a line from the top must bring the view back to the end.
        type("puts x\n");
        EXPECT_TRUE(endInSight()) << output;
        enter(command);
        // The third case has shrunk the window already, while its command ran; the others shrink
        // it now, when idle.
        if (QString(command).contains("Meanwhile"))
            EXPECT_TRUE(inSightMeanwhile) << output;
        else
            resizeTo({1000, 600});
        EXPECT_TRUE(endInSight()) << output;
        resizeTo({1520, 950});
        EXPECT_TRUE(endInSight()) << output;
    }
}

TEST_F(Console, AFloodOfLinesArrivesWhole) {
    const QString printed = enter("for {set i 1} {$i <= 10000} {incr i} {puts \"line $i\"}");
    // One less than the lines, since the text given back has no line break at its end.
    EXPECT_EQ(printed.count('\n'), 9999);
    EXPECT_TRUE(printed.startsWith("line 1\n") && printed.endsWith("\nline 10000"));
}

TEST_F(Console, TheTranscriptKeepsItsLastLines) {
    console().setTranscriptLimit(100);
    const auto lines = [&] { return transcript().split('\n'); };
    // The banner's paragraphs, then the line of the command that prints "line 1" and on.
    const int before = console().document()->blockCount();
    const auto expectTheLinesGoneCounted = [&] {
        const QStringList shown = lines();
        // The limit of 100, a fifth more that may gather before lines are dropped, and the note.
        EXPECT_LE(shown.size(), 100 + 20 + 1);
        ASSERT_TRUE(shown[1].startsWith("line ")) << shown[1].toStdString();
        const int first = shown[1].mid(5).toInt();
        EXPECT_EQ(shown[0], QString("(%1 earlier lines are no longer shown here; logFile keeps "
                                    "the messages and what a script puts in a file)")
                                .arg(before + first - 1));
    };
    EXPECT_EQ(enter("for {set i 1} {$i <= 1000} {incr i} {puts \"line $i\"}").section('\n', -1),
              "line 1000");
    expectTheLinesGoneCounted();

    // Lines that arrive while a command is being typed go above it and leave it whole.
    type("expr 6*");
    for (int i = 1001; i <= 1500; ++i)
        console().showOutput(QString("line %1").arg(i), true);
    expectTheLinesGoneCounted();
    // The 7 completes the input left at the prompt to 6*7.
    EXPECT_EQ(enter("7"), "42");
    EXPECT_TRUE(transcript().endsWith("\nline 1500\nVelmora> expr 6*7\n42\nVelmora> "));
}

TEST_F(Console, HalfAMillionLinesLeaveTheConsoleAsSmallAndAnswering) {
    const int limit = console().getTranscriptLimit();
    EXPECT_EQ(enter("for {set i 1} {$i <= 500000} {incr i} {puts \"line $i\"}").section('\n', -1),
              "line 500000");
    // The paragraphs kept are bounded by the limit and a fifth more, however many were printed.
    EXPECT_LE(console().document()->blockCount(), limit + limit / 5 + 2);
    // The transcript now begins with the note on dropped lines, not with the banner.
    EXPECT_TRUE(transcript().startsWith("("));
    EXPECT_EQ(enter("expr 6*7"), "42");
}

TEST_F(Console, ALineShowsItsStartAndTheConsoleAnswersAfterLinesOfAMegabyte) {
    constexpr int limit = ConsoleWidget::lineLimit;
    const QString note = " ... (%1 more characters of this line are not shown here; logFile keeps "
                         "every line in a file)";
    // The digit and 999999 letters make lines of a million characters. The y line comes in two
    // writes of 6000, and the z line has no line break.
    makeFile("long.tcl", "for {set i 1} {$i <= 3} {incr i} {puts $i[string repeat x 999999]}\n"
                         "puts -nonewline stdout [string repeat y 6000]; puts stdout [string "
                         "repeat y 6000]\n"
                         "puts -nonewline stdout [string repeat z 20000]\n");
    QElapsedTimer clock;
    clock.start();
    const QStringList lines = enter("source long.tcl").split('\n');
    EXPECT_EQ(enter("expr 6*7"), "42");
    // A generous bound that covers the three long lines and the next command, so that work growing
    // with the hidden text is noticed.
    EXPECT_LT(clock.elapsed(), 10000);
    ASSERT_EQ(lines.size(), 5);
    // The digit takes one place of the limit, so one x less is shown, and the note counts the rest
    // of the million.
    EXPECT_EQ(lines[0], '1' + QString(limit - 1, 'x') + note.arg(1000000 - limit));
    EXPECT_EQ(lines[2], '3' + QString(limit - 1, 'x') + note.arg(1000000 - limit));
    // The limit applies to the line and not to the write: both halves count, and the note gives
    // what is missing of 12000.
    EXPECT_EQ(lines[3], QString(limit, 'y') + note.arg(12000 - limit)) << "one line in two writes";
    EXPECT_EQ(lines[4], QString(limit, 'z') + note.arg(20000 - limit)) << "ended by the result";
    EXPECT_EQ(colourOf(note.arg(20000 - limit)), Qt::blue);
    const QString resultNote = " ... (%1 more characters of this line are not shown here; logFile "
                               "keeps what a script puts in a file, but not the result of a "
                               "command)";
    // A result is not written to the log, so its note must not send the reader there for it.
    EXPECT_EQ(enter("string repeat r 30000"), QString(limit, 'r') + resultNote.arg(30000 - limit));
}

TEST_F(Console, TheLogFileKeepsTheLinesThatTheConsoleCuts) {
    // The stream outlives the test; pointing it elsewhere lets go of the log in the test's
    // directory even if a check fails first.
    const auto closeLog = qScopeGuard([] { theErrorStream.setFile("/dev/null"); });
    // The last two letters tell whether the end of the line reached the file, and the two-byte
    // letters whether it was cut within one.
    const QString line = QString("é").repeated(12000) + "ab";
    const auto expectLogged = [&](const QString& after) {
        const QString log = contentOf("run.log");
        EXPECT_TRUE(log.startsWith(line)) << log.size() << " characters";
        EXPECT_EQ(log.mid(line.size()), after);
    };
    enter("logFile run.log");
    // Standard output, the error channel and a plain puts go to the same log in the order of the
    // writes, so "bad", which has no line break, is joined by "message".
    enter("puts stdout [string repeat é 12000]ab; puts -nonewline stderr bad; puts message");
    expectLogged("\nbadmessage\n");
    enter("logFile run.log -append -noEcho");
    // With -noEcho the plain puts goes to the file alone, while a write to stdout is shown as
    // before.
    EXPECT_EQ(enter("puts stdout shown; puts hidden"), "shown");
    expectLogged("\nbadmessage\nshown\nhidden\n");

    // The same bytes as the batch driver's log.
    enter("logFile lf.log; puts \"A\"; puts stdout \"B\"; puts -nonewline stdout \"C \"; "
          "puts \"C end\"; puts stderr \"D\"; puts \"E\"");
    // Read as bytes, so that a stray or missing line break shows. The unfinished "C " is continued
    // by the next message though that comes through another stream.
    EXPECT_EQ(readBinaryFile("lf.log"), "A\nB\nC C end\nD\nE\n");
}

/// Whether the next message written cannot be shown, for want of memory.
bool memoryIsShort = false;

/// Runs out of memory as an element of a huge mesh does, where memory is so short that the report
/// of it fails too.
void runOutOfMemoryCommand(Arguments&) {
    // Set before the throw, so that the first attempt to report this failure fails as well.
    memoryIsShort = true;
    throw std::bad_alloc();
}

// Stands in front of the console's listener for as long as it lives and passes on what it is
// given, except for one message that it fails on request. The constructor keeps the listener it
// replaces and the destructor puts it back, so nothing else may change the listener in between
// without restoring it.
class ShortOfMemory final : public TextListener {
public:
    ShortOfMemory() : next(theErrorStream.setListener(this)) {}
    ~ShortOfMemory() { theErrorStream.setListener(next); }

private:
    void textWritten(std::string_view text) override {
        // The flag is cleared as it is read, so one message fails and a second attempt gets
        // through.
        if (std::exchange(memoryIsShort, false))
            throw std::bad_alloc();
        next->textWritten(text);
    }
    void lineCompleted() override { next->lineCompleted(); }

    TextListener* next;
};

TEST_F(Console, ACommandThatRunsOutOfMemoryFailsAndTheConsoleGoesOn) {
    static const Command rows[] = {{"runOutOfMemory", runOutOfMemoryCommand}};
    interpreter().addCommands(rows);
    const ShortOfMemory shortOfMemory;
    const QString message = "WARNING runOutOfMemory ran out of memory";
    EXPECT_EQ(enter("runOutOfMemory"), message);
    EXPECT_EQ(colourOf(message), Qt::red);
    makeFile("mesh.tcl", "proc mesh {} {\n    runOutOfMemory\n}\nset a 1\nmesh\n");
    // The line named is that of the call at the top level of the file, the fifth, not the one
    // inside the procedure.
    EXPECT_EQ(enter("source mesh.tcl"), message + "\n(file \"mesh.tcl\" line 5)");
    // What is shown here is the result that p returns; the next check tells that the caught
    // failure prints nothing itself.
    EXPECT_EQ(enter("proc p {} {catch runOutOfMemory m; return $m}; p"), message);
    EXPECT_EQ(enter("p; p; expr 6*7"), "42");

    // An event that fails while a line is shown fails the command that wrote it.
    for (const char* channel : {"stdout", "stderr"}) {
        failNextEvent();
        // The line is already shown when the failure comes, so it appears once, and the script
        // gets the error of a failed write that it can catch.
        EXPECT_EQ(enter(QString("catch {puts %1 line} m; set m").arg(channel)),
                  QString("line\nerror writing \"%1\": not enough memory").arg(channel));
    }
    failNextEvent();
    // A plain puts fails as a command, so "list shown" does not run and its result is missing.
    EXPECT_EQ(enter("puts line; list shown"), "line\nWARNING puts ran out of memory");
    // Later events arrive as before.
    EXPECT_EQ(enter("after 0 {set ticked 1}; vwait ticked; puts ticked"), "ticked");
}

/// What the process has of a kind of memory, in megabytes: `VmRSS` is what it holds, `VmSize`
/// its address space.
long megabytesOf(const std::string& kind) {
    std::ifstream status("/proc/self/status");
    // The file gives kilobytes, as in "VmRSS: 204800 kB". The number is read up to the unit and
    // divided by 1024, here to 200; a kind that is not listed gives -1.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(kind + ":"))
            return std::stol(line.substr(kind.size() + 1)) >> 10;
    return -1;
}

TEST_F(Console, RunningOutOfMemoryAgainIsAsQuickAndAsCleanAsTheFirstTime) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer reserves terabytes";
#endif
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    // The limit holds for the whole test process, so it must be put back on each way out, a failed
    // assertion included, or later tests would run short of memory.
    const auto restore = qScopeGuard([&] {
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_AS, &limit);
    });
    constexpr long spare = 1536;
    // What the process has now and 1536 MB more, turned from megabytes into bytes by the shift.
    // Setting it relative to the present size keeps the room the same whatever ran before.
    limit.rlim_cur = static_cast<rlim_t>(megabytesOf("VmSize") + spare) << 20;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);

    const long before = megabytesOf("VmRSS");
    std::vector<double> seconds;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        enter("model basic -ndm 2 -ndf 2");
        enter("nDMaterial ElasticIsotropic 1 1000 0.25");
        QElapsedTimer clock;
        clock.start();
        // 2000 by 2000 asks for four million elements, far more than the room allows.
        const QString printed =
            enter("block2D 2000 2000 1 1 quad {1 PlaneStrain 1} {1 0 0 2 1 0 3 1 1 4 0 1}");
        seconds.push_back(clock.elapsed() / 1000.0);
        EXPECT_TRUE(printed.endsWith("ran out of memory")) << printed.toStdString();
        // Nodes and elements made before the failure must be gone, so both lists are empty.
        EXPECT_EQ(enter("getNodeTags; getEleTags"), "") << "nothing half-made";
        // Measured before the wipe, since the failure has to give its memory back by itself.
        const long failed = megabytesOf("VmRSS");
        enter("wipe");
        const long wiped = megabytesOf("VmRSS");
        RecordProperty("attempt" + std::to_string(attempt),
                       QString("%1 s, %2 MB after, %3 MB after wipe, from %4 MB")
                           .arg(seconds.back())
                           .arg(failed)
                           .arg(wiped)
                           .arg(before)
                           .toStdString());
        // An eighth of the room is 192 MB, the growth allowed over the size before the first
        // attempt, so that a leak in each attempt adds up and shows.
        EXPECT_LT(failed, before + spare / 8) << attempt;
        EXPECT_LT(wiped, before + spare / 8) << attempt;
        // The first attempt sets the measure; the two seconds keep a very short one from making it
        // too strict.
        EXPECT_LT(seconds.back(), 2 * seconds.front() + 2) << attempt;
        EXPECT_EQ(enter("expr 6*7"), "42");
    }
}

/// Runs a command that prints nothing, and closes the window twice meanwhile: the first close
/// is cancelled while the question stays open for a time, the second stops the command. Gives the
/// longest time for which the window took no events while the command ran.
qint64 Console::closeDuringSilentCommand(const QString& command) {
    QElapsedTimer clock;
    qint64 lastTick = 0, longestPause = 0;
    QTimer ticks;
    // The timer is due every 10 ms, so the largest gap between two ticks is the longest time for
    // which events were not handled.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestPause = std::max(longestPause, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    const auto closeAt = [&](int milliseconds) {
        QTimer::singleShot(milliseconds, &window(), [this] { window().close(); });
    };
    const QString running = "A command is running";
    // Answers the first question. The references it holds stay valid, because runCommand() below
    // does not return until the command has stopped.
    expectDialog([&](QWidget& question) {
        EXPECT_TRUE(static_cast<QMessageBox&>(question).text().contains(running));
        EXPECT_LT(clock.elapsed(), 1000) << "the question came late";
        // As a user who reads it for a time: the window waits for events meanwhile.
        QEventLoop reading;
        QTimer::singleShot(500, &reading, &QEventLoop::quit);
        reading.exec();
        static_cast<QMessageBox&>(question).button(QMessageBox::Cancel)->click();
        // The second close is scheduled from here, so it comes 300 ms after the first question is
        // gone and cannot fall into it.
        closeAt(300);
    });
    // Registered second, this answer belongs to the second close.
    expectMessage(running, "Stop and Close");
    closeAt(200);
    ticks.start(10);
    // Started last, just before the command, so that the times measured are the command's own.
    // With closes near 200 and 1000 ms, the bound of 3000 leaves two seconds for stopping.
    clock.start();
    EXPECT_FALSE(console().runCommand(command, true, true));
    EXPECT_LT(clock.elapsed(), 3000) << "the command did not stop";
    EXPECT_FALSE(window().isVisible());
    return longestPause;
}

// A spring of stiffness 1 under a load that equals the time, so the displacement at node 2 equals
// the time as well, which lets a test check that the state is whole.
constexpr const char* oneSpring =
    "model basic -ndm 1 -ndf 1; node 1 0; node 2 1; fix 1 1; uniaxialMaterial Elastic 1 1\n"
    "element zeroLength 1 1 2 -mat 1 -dir 1; timeSeries Linear 1; pattern Plain 1 1 {load 2 1}\n"
    "integrator LoadControl 1e-9; analysis Static\n";

TEST_F(Console, AnAnalysisThatPrintsNothingLetsTheWindowRepaintAndClose) {
    run(oneSpring);
    // A hundred million steps of 1e-9 would reach 0.1, so a time below that means the analysis was
    // stopped on its way.
    EXPECT_LT(closeDuringSilentCommand("analyze 100000000"), 500);
    EXPECT_TRUE(transcript().contains("WARNING the window was closed: the command stops here"));
    // It stopped between two steps, after some.
    const Domain& domain = interpreter().domain();
    // Both times agree when no step is left half done.
    EXPECT_EQ(domain.getCurrentTime(), domain.getCommittedTime());
    EXPECT_GT(domain.getCommittedTime(), 0);
    EXPECT_LT(domain.getCommittedTime(), 0.1);
    // The displacement belongs to the same step as the time.
    EXPECT_DOUBLE_EQ(domain.getNode(2)->getDisp()(0), domain.getCommittedTime());
}

TEST_F(Console, AScriptThatPrintsNothingLetsTheWindowRepaintAndClose) {
    EXPECT_LT(closeDuringSilentCommand("while 1 {}"), 500);
}

/// The pauses leave the limits of Tcl's interpreters, and so what Tcl compiles, to the script.
TEST_F(Console, AScriptComputesInItsChildInterpretersAsInABatchRun) {
    // Long enough for the window's pauses to come due within the loop. When it completes, i is
    // 300000.
    const QString loop = "for {set i 0} {$i < 300000} {incr i} {}";
    enter("proc count {} {" + loop +
          "; set i}; proc thousand {} {for {set i 0} {$i < 1000} "
          "{incr i} {}}");
    // A child made in one command works in the next, after the window's pauses have come due.
    enter("set c [interp create]; $c alias count count; interp create [list $c grandchild]");
    QTest::qWait(100);
    // The cases share the child c and depend on their order: the limit of 5000 commands stops the
    // loop, and the next case must lift it before the time limits are tried, one a minute ahead
    // that passes and one already gone by. The 4 tells that the 1000 turns of the compiled loop
    // are not counted one by one.
    const std::pair<QString, QString> cases[] = {
        {"$c eval {" + loop + "; set i}", "300000"},
        {"$c eval {catch count}", "0"},
        {"$c eval {grandchild eval {" + loop + "; set i}}", "300000"},
        {"set c2 [interp create]; after 100; $c2 eval {" + loop + "; set i}", "300000"},
        {"set a [info cmdcount]; thousand; expr {[info cmdcount] - $a}", "4"},
        {"interp limit $c commands -value 5000\n"
         "list [catch {$c eval {" +
             loop + "}} m] $m",
         "1 {command count limit exceeded}"},
        {"interp limit $c commands -value {}\n"
         "interp limit $c time -seconds [expr {[clock seconds] + 60}]\n"
         "$c eval {" +
             loop + "; set i}",
         "300000"},
        {"interp limit $c time -seconds [expr {[clock seconds] - 1}]\n"
         "list [catch {$c eval {" +
             loop + "}} m] $m",
         "1 {time limit exceeded}"},
    };
    for (const auto& [command, expected] : cases)
        EXPECT_EQ(enter(command), expected) << command.toStdString();
}

TEST_F(Console, AChildInterpreterThatPrintsNothingLetsTheWindowRepaintAndClose) {
    run("set c [interp create]");
    EXPECT_LT(closeDuringSilentCommand("$c eval {while 1 {}}"), 500);
}

/// The window takes its events while `exec` waits, and gives what a batch run gives: the cases'
/// results are those of velmora-script.
TEST_F(Console, ExecLetsTheWindowWorkAndGivesWhatABatchRunGives) {
    // The second item of errorCode is the process number, which differs from run to run, so
    // lreplace takes it out. In the case near the end the program closes its standard output at
    // once and writes through its errors later, so exec has to wait for both.
    const std::pair<QString, QString> cases[] = {
        {R"(exec sh -c {printf 'a\n\n'})", "a\n"},
        {R"(exec -keepnewline sh -c {printf 'a\n\n'})", "a\n\n"},
        {"list [catch {exec sh -c {exit 3}} m] $m [lreplace $::errorCode 1 1]",
         "1 {child process exited abnormally} {CHILDSTATUS 3}"},
        {"list [catch {exec sh -c {kill $$}} m] $m [lreplace $::errorCode 1 1]",
         "1 {child killed: software termination signal} {CHILDKILLED SIGTERM {software "
         "termination signal}}"},
        {"list [catch {exec sh -c {echo out; echo err >&2}} m] $m", "1 {out\nerr}"},
        {"exec echo a | tr a b", "b"},
        {"exec echo é", "é"},
        {"exec echo hi > out.txt; exec cat out.txt", "hi"},
        {"exec cat << {in put}", "in put"},
        {"llength [exec sleep 0 &]", "1"},
        {"list [catch {exec -bad x} m] $m",
         R"(1 {bad option "-bad": must be -ignorestderr, -keepnewline, or --})"},
        {"list [catch {exec} m] $m",
         R"(1 {wrong # args: should be "exec ?-option ...? arg ?arg ...?"})"},
        {"list [catch {exec nonexistentprogram} m] $m",
         R"(1 {couldn't execute "nonexistentprogram": no such file or directory})"},
        {"exec sh -c {exec >&-; sleep 0.2; echo late >&2} 2>@1", "late"},
        {"exec -- echo -n", ""},
    };
    for (const auto& [command, expected] : cases) {
        QString result;
        // The result is taken from the call and not from the transcript, because some of them end
        // in line breaks that matter.
        console().runCommand(command, true, true, &result);
        EXPECT_EQ(result, expected) << command.toStdString();
    }
    // Closing the window ends the program, which the window does not wait for.
    closeDuringExec("exec %1");
}

/// Closes the window while the command's `exec` waits for the program that stands for %1, and
/// checks that the program has ended.
void Console::closeDuringExec(const QString& command) {
    // The shell writes its own process number and then turns into sleep, which keeps that number,
    // so the file names the program that must end. Its 30 seconds are far longer than the closing
    // takes.
    EXPECT_LT(closeDuringSilentCommand(command.arg("sh -c {echo $$ > child.pid; exec sleep 30}")),
              500);
    const pid_t id = contentOf("child.pid").trimmed().toInt();
    // A missing number reads as 0, and kill() would take that for the test's own process group.
    ASSERT_GT(id, 0);
    // Signal 0 sends nothing and just tells whether the process exists.
    EXPECT_NE(kill(id, 0), 0) << "the program runs on";
}

/// What velmora-script prints, its errors among its output, running the script in the test's
/// directory.
QString batchRunOf(const QString& fileName) {
    QProcess batch;
    // One channel for both streams keeps their order, as the console shows it.
    batch.setProcessChannelMode(QProcess::MergedChannels);
    batch.start(VELMORA_SCRIPT, {fileName});
    EXPECT_TRUE(batch.waitForFinished(30000)) << fileName.toStdString();
    return QString::fromUtf8(batch.readAll());
}

/// Wherever an `exec` or a pipeline sends the children's output and errors, for however long they
/// run, the console gives what velmora-script gives, in the interpreter and in one that it made:
/// the result, what the children show and the files that they write.
TEST_F(Console, ExecGivesWhatABatchRunGivesWhereverItsOutputGoes) {
    // The pauses make a child outlast the start of exec, and "quick" is there for one that does
    // not. Both channels are sent to files, to the console, to each other or down a pipeline.
    const char* const commands[] = {
        "exec sh -c {sleep 0.2; echo out} > a.txt 2> b.txt",
        "exec sh -c {sleep 0.2; echo out; echo err >&2} >& a.txt",
        "exec sh -c {sleep 0.2; echo out; echo err >&2} > a.txt 2>@1",
        "exec sh -c {sleep 0.2; echo out; sleep 0.1; echo err >&2} >@stdout 2>@stderr",
        "exec sh -c {sleep 0.2; echo out; echo err >&2} 2> a.txt >@stdout",
        "exec -ignorestderr sh -c {sleep 0.2; echo o; echo e >&2} > a.txt",
        "exec sleep 0.2 | cat > a.txt 2> b.txt",
        "exec echo quick > a.txt 2> b.txt",
        "exec sh -c {echo G >&2; echo OUT} 2>@stdout",
        "exec sh -c {echo G >&2; sleep 0.2; echo OUT} > a.txt 2>@stdout",
        "exec sh -c {echo G >&2; echo OUT} 2>@stdout | tr A-Z a-z",
        "exec sh -c {echo G >&2; echo OUT} 2>@stdout >@stdout",
        "set c [open {|sh -c {echo G >&2; echo OUT} 2>@stdout}]; list [read $c] [close $c]",
    };
    for (const char* command : commands) {
        // The command runs twice, in the interpreter and in a child of it. The procedure gives a
        // file's text and deletes the file, or gives "-" if there is none, so the second run and
        // the other program do not see what an earlier run wrote.
        makeFile("case.tcl", QString("proc taken {name} {\n"
                                     "    if {![file exists $name]} {return -}\n"
                                     "    set f [open $name]; set text [read $f]; close $f\n"
                                     "    file delete $name; return $text\n"
                                     "}\n"
                                     "interp create child\n"
                                     "foreach run {eval {child eval}} {\n"
                                     "    set code [catch {{*}$run {%1}} result]\n"
                                     "    puts [list $code $result [taken a.txt] [taken b.txt]]\n"
                                     "}\n"
                                     "interp delete child\n")
                                 .arg(command));
        const QString batch = batchRunOf("case.tcl");
        // The script ends with a puts, whose last line break enter() leaves out and the batch
        // output has.
        EXPECT_EQ(enter("source case.tcl") + "\n", batch) << command;
    }
}

TEST_F(Console, ExecInAChildInterpreterLetsTheWindowWorkToo) {
    run("set c [interp create]; $c eval {interp create grandchild}");
    EXPECT_EQ(enter("$c eval {grandchild eval {exec echo hi}}"), "hi");
    // The command is nested in two interpreters, and the place for the program is passed on to be
    // filled in.
    closeDuringExec("$c eval {grandchild eval {exec %1}}");
}

TEST_F(Console, ClosingTheWindowEndsAScriptThatWaitsForEver) {
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] { window().close(); });
    closer.setSingleShot(true);
    // Due at once, so the close comes as soon as the running wait handles events.
    closer.start(0);
    expectMessage("A command is running", "Stop and Close");
    // The catch would swallow an ordinary error and the loop would wait again, so the stop has to
    // get past both.
    EXPECT_FALSE(console().runCommand("while 1 {catch {vwait never}}", true, true));
}

TEST_F(Console, ClosingTheWindowWhileACommandRunsAsksFirst) {
    const QString running = "A command is running.\nClosing the window stops it where it is";
    const QString unsaved = "The document has been modified.";
    // The answers are in the order in which the questions come. The one about the document is
    // asked after the one about the command, and cancelling either keeps the window open and lets
    // the command finish.
    struct Case {
        bool unsavedPage;
        std::vector<std::pair<QString, QString>> answers;
        bool stops;
    };
    // A stopped command leaves the interpreter to the end of the program, and so comes last.
    const Case cases[] = {
        {false, {{running, "Cancel"}}, false},
        {true, {{running, "Cancel"}}, false},
        {true, {{running, "Stop and Close"}, {unsaved, "Cancel"}}, false},
        {true, {{running, "Stop and Close"}, {unsaved, "Discard"}}, true},
    };
    // Forty steps with 20 ms after each take at least 800 ms, so a close at 100 ms falls in the
    // middle of the run. The row for node 2 is written once per step.
    makeFile("recorded.tcl", "model basic -ndm 1 -ndf 1; node 1 0; node 2 1; fix 1 1\n"
                             "uniaxialMaterial Elastic 1 1; element truss 1 1 2 1 1\n"
                             "timeSeries Linear 1; pattern Plain 1 1 {load 2 1}\n"
                             "recorder Node -file u.out -node 2 -dof 1 disp\n"
                             "analysis Static\n"
                             "for {set i 1} {$i <= 40} {incr i} {analyze 1; puts $i; after 20}\n");
    for (const auto& [unsavedPage, answers, stops] : cases) {
        // The page stays modified from one case to the next, so it is typed into just once.
        if (unsavedPage && !window().getEditorTabs().currentNotepad()->isModified()) {
            focus(*window().getEditorTabs().currentNotepad());
            type("unsaved");
        }
        for (const auto& [text, button] : answers)
            expectMessage(text, button);
        QTimer::singleShot(100, &console(), [&] { window().close(); });
        // The leading wipe gives each case a fresh model, whose time starts from zero again.
        const bool ended = console().runCommand("wipe; source recorded.tcl", true, true);
        EXPECT_EQ(ended, !stops) << answers.back().second.toStdString();
        EXPECT_EQ(window().isVisible(), !stops);
        // Stopped or not, the recorder's file has every step that the analysis took: a step is a
        // unit of load.
        const long steps = std::lround(interpreter().domain().getCommittedTime());
        // All 40 steps are there when the window stayed open, and fewer when the command was
        // stopped.
        EXPECT_EQ(steps == 40, !stops);
        // Done before the file is read, so that the recorder has finished with it; the number of
        // steps was taken beforehand because the wipe clears the model.
        interpreter().wipe();
        EXPECT_EQ(contentOf("u.out").count('\n'), steps);
    }
}

} // namespace
} // namespace velmora
