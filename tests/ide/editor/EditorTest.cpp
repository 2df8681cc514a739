/*
 * Drives the script editor through a complete main window: keys, clicks, menu entries and console
 * commands go in, and the page's text, the tab titles, the console transcript and the bytes on
 * disk are compared with what they should be. The fixture's accessors look up the current tab at
 * each call, so they follow whichever page is on top. A dialog blocks the action that opens it, so
 * its answer is registered before that action. The console shares the window with the editor,
 * which lets a test open a page by command and read a script's output back. The line-end
 * bookkeeping is also tested alone, without a window.
 */
#include "ide/MainWindow.h"
#include "ide/console/VelmoraInterpreter.h"
#include "ide/editor/CodeEdit.h"
#include "ide/editor/LineEnds.h"
#include "ide/editor/NotepadWidget.h"
#include "ide/editor/TabNotepadWidget.h"
#include "ide/support/Files.h"
#include "ide/support/IdeTest.h"
#include "interpreter/Command.h"
#include "interpreter/Interpreter.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCodec>
#include <QTimer>
#include <QToolButton>

#include <random>

namespace velmora {
namespace {

/// Two bars at 45 degrees: the apex sinks by P L / (E A), with L / (E A) = 0.01.
constexpr const char* frameScript = R"(# A frame of two bars
wipe
model Basic -ndm 2 -ndf 2
set a [expr sqrt(0.5)]
node 1 0 0
node 2 [expr 2*$a] 0
node 3 $a $a
fix 1 1 1
fix 2 1 1
uniaxialMaterial Elastic 1 100
element truss 1 1 3 1 1
element truss 2 2 3 1 1
timeSeries Linear 1
pattern Plain 1 1 {
load 3 0 -25.0
}
analysis Static
analyze 1
puts [format "sinks %.2f" [nodeDisp 3 2]])";

/// Queues keys and a click as the display does, for the window to see when it processes events.
void postKeys(QWidget& widget, const QString& text) {
    // Qt's key codes for ASCII letters are the upper-case character codes, while the event's text
    // keeps the case: 'w' goes out as key 0x57 with the text "w". A newline has to become Return
    // with the text "\r", as a keyboard sends it.
    for (const QChar character : text) {
        const int key = character == '\n' ? int{Qt::Key_Return} : character.toUpper().unicode();
        const QString typed = character == '\n' ? QString("\r") : QString(character);
        // The event queue takes ownership of a posted event and deletes it after delivery, so
        // these must come from new and must not be deleted here.
        QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, key, {}, typed));
        QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyRelease, key, {}, typed));
    }
}

// The point is in the widget's own coordinates. Press and release are both queued, so nothing
// happens until events are next processed, unlike with QTest::mouseClick, which delivers them at
// once.
void postClick(QWidget& widget, const QPoint& point) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            &widget, new QMouseEvent(type, point, Qt::LeftButton, Qt::LeftButton, {}));
}

// Gives the tests short names for the parts of the editor. The references are good for the page
// that is current at the time of the call; a test that switches, opens or closes tabs has to ask
// again.
class Editor : public IdeTest {
protected:
    // Keys typed by a test go to the widget with the focus, so each test starts with it in the
    // first page's text.
    Editor() { focus(pane()); }

    TabNotepadWidget& editor() const { return window().getEditorTabs(); }
    QTabWidget& tabs() const { return *editor().findChild<QTabWidget*>(); }
    // Needs an open tab, as do pane(), text() and page-based checks built on it; after the last
    // tab is closed only tabs(), editor() and button() may be used.
    NotepadWidget& page() const { return *editor().currentNotepad(); }
    CodeEdit& pane() const { return page().getActivePane(); }
    QString text() const { return pane().toPlainText(); }
    QString title() const { return tabs().tabText(tabs().currentIndex()); }

    /// Presses a shortcut in the editor, wherever the focus was.
    void shortcut(const QString& key) {
        focus(pane());
        press(key);
    }

    // Compares the caption without surrounding blanks and returns the first match among the
    // descendants of the editor. A caption that is not there throws, which fails the test at that
    // point instead of dereferencing null.
    QAbstractButton& button(const QString& caption) const {
        for (QAbstractButton* button : editor().findChildren<QAbstractButton*>())
            if (button->text().trimmed() == caption)
                return *button;
        throw std::runtime_error("no button " + caption.toStdString());
    }

    void click(const QString& caption) const {
        QTest::mouseClick(&button(caption), Qt::LeftButton);
    }

    // Relies on Ctrl+F leaving the focus in the find field and on Tab leading from there to the
    // replacement field. On return one search has already been made, so the first match after the
    // cursor is selected.
    void search(const QString& word, const QString& replacement) {
        shortcut("Ctrl+F");
        type(word + "\t" + replacement);
        click("Find");
    }

    /// The colour, and "bold" or "italic", of the first character of a piece of the text.
    QString styleOf(const QString& piece) const {
        // The piece must occur in the text, and its first occurrence is the one judged. A test
        // therefore picks a piece long enough to be found where it means, such as "node in" for
        // the word inside a comment.
        const int position = text().indexOf(piece);
        // The highlighter puts its formats in the block's layout and not in the document's own
        // character formats, so the piece's position is turned into a block and a column to look
        // them up there.
        const QTextBlock block = pane().document()->findBlock(position);
        const int column = position - block.position();
        // Ranges are half open: one with start 4 and length 4 covers columns 4 to 7. A column that
        // no range covers counts as plain.
        for (const auto& [start, length, format] : block.layout()->formats())
            if (start <= column && column < start + length)
                return format.foreground().color().name() +
                       (format.fontWeight() == QFont::Bold ? " bold" : "") +
                       (format.fontItalic() ? " italic" : "");
        return "plain";
    }

    // To be called before the action that asks, because the question is answered from within that
    // action.
    void expectSaveQuestion(const QString& answer) {
        expectMessage("The document has been modified.", answer);
    }
};

// Follows one script through its whole life. The load of 25 times 0.01 sinks the apex by 0.25, and
// doubling it to 50 must give 0.50, which shows that the run used the changed text.
TEST_F(Editor, AFrameIsTypedSavedRunChangedAndReopened) {
    press("Ctrl+N");
    EXPECT_EQ(tabs().count(), 2);
    // Measured while the page has one line; the script has 19, so the line numbers grow to two
    // digits and the area beside the text must widen.
    const int oneDigit = pane().numberAreaWidth();
    type(frameScript);
    // Return after the line ending in "{" indents the next one by four. The closing brace is first
    // typed at that indent too, but Return after it moves it back, so just the load line differs
    // from the script.
    const QString typed = QString(frameScript).replace("\nload", "\n    load");
    EXPECT_EQ(text(), typed);
    EXPECT_GT(pane().numberAreaWidth(), oneDigit);
    // The viewport has to start exactly where the line numbers end; a stale margin would let them
    // cover the text.
    EXPECT_EQ(pane().viewport()->x() - pane().frameWidth(), pane().numberAreaWidth());

    expectFileDialog("my frame.tcl");
    press("Ctrl+S");
    EXPECT_EQ(title(), "my frame.tcl");
    shortcut("Ctrl+R");
    EXPECT_TRUE(transcript().contains("Velmora> cd  "));
    EXPECT_TRUE(transcript().contains("; \nsource {my frame.tcl}\n"));
    EXPECT_TRUE(transcript().endsWith("\nsinks -0.25\nVelmora> "));

    // Searching runs forward from the cursor, which typing left at the end of the script.
    pane().moveCursor(QTextCursor::Start);
    search("25.0", "50.0");
    click("ReplaceAll");
    // The page has unsaved changes here. Run writes them to the file first, as the file's content
    // below confirms.
    click("Run");
    EXPECT_TRUE(transcript().endsWith("\nsinks -0.50\nVelmora> "));
    const QString saved = QString(typed).replace("25.0", "50.0");
    EXPECT_EQ(contentOf("my frame.tcl"), saved);

    focus(pane());
    type("# ");
    expectSaveQuestion("Cancel");
    shortcut("Ctrl+W");
    EXPECT_EQ(text(), "# " + saved);
    expectSaveQuestion("Discard");
    shortcut("Ctrl+W");
    EXPECT_EQ(tabs().count(), 1);
    enter("edit {my frame.tcl}");
    EXPECT_EQ(text(), saved);
    trigger("Editor", "New");
    // The same file under another spelling of its path. It must be recognised and its tab brought
    // forward, since two pages on one file could overwrite each other's changes.
    enter("edit {./my frame.tcl}");
    EXPECT_EQ(tabs().currentIndex(), 0) << "a file that is open is only shown";
}

TEST_F(Editor, ColoursTheScript) {
    pane().setPlainText("set x(1) 2 ;# node in a comment\nnode 1; exit; nodeDisp1 Qabc\n"
                        "puts \"wipe\" list(2)\na /* open\nstill */ after\n/*/ closed");
    // Just the first character of each piece is judged: "x(1)" has the style of x, and "(1)" that
    // of the parenthesis, where the variable's style has ended. "nodeDisp1" is plain because a
    // command has to match as a whole word.
    const std::pair<const char*, QString> styles[] = {
        {"set", "#0000ff bold"},   {"x(1)", "#0000ff italic"},    {"(1)", "plain"},
        {"node in", "#008000"},    {"node 1", "#ff0000 bold"},    {"exit", "#ff0000 bold"},
        {"nodeDisp1", "plain"},    {"Qabc", "#800080 bold"},      {"wipe", "#008000"},
        {"open", "#ff0000"},       {"list(2)", "#0000ff italic"}, {"still", "#ff0000"},
        {"after", "#0000ff bold"}, {"closed", "plain"},
    };
    for (const auto& [piece, style] : styles)
        EXPECT_EQ(styleOf(piece), style) << piece;
}

// Return corrects the line being left and indents the new one. In "        }" the brace moves back
// from 8 to 4 and the next line starts at 4; "        }}" also moves back to 4, but its second
// brace brings the next line to 0. Braces that balance, as in "    {} x", change nothing, and "
// }" stays since it lacks a full step of four.
TEST_F(Editor, ReturnIndents) {
    const std::pair<const char*, QString> cases[] = {
        {"    if x {", "    if x {\n        "},
        {"a\tb", "a\tb\n    "},
        {"        }", "    }\n    "},
        {"\t}", "}\n"},
        {"  }", "  }\n"},
        {"    } else {", "} else {\n    "},
        {"    {} x", "    {} x\n    "},
        {"        }}", "    }}\n"},
    };
    for (const auto& [line, result] : cases) {
        pane().setPlainText(line);
        pane().moveCursor(QTextCursor::End);
        press("Return");
        EXPECT_EQ(text(), result);
    }
}

// Two Returns are typed but one line break results: the first takes the completion picked with
// Down, the second breaks the line.
TEST_F(Editor, TemplatesAndCompletionsReachBothPanesAndTheFile) {
    type("nodeDi");
    press("Down");
    type("\n\n");
    EXPECT_EQ(text(), "nodeDisp\n");
    expectFileDialog("a.tcl");
    press("Ctrl+S");

    const auto insertTemplate = [&](const QStringList& path) {
        // The button runs its menu in an event loop of its own.
        QTimer chooser;
        // Polls until the menu is up, because click() does not return before the menu has closed
        // and nothing after it could choose an entry. For the same reason the locals captured by
        // reference outlive the calls.
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            if (QApplication::activePopupWidget() == nullptr)
                return;
            // Stopped before choosing, so that events processed while the entry is picked cannot
            // start a second choice.
            chooser.stop();
            choose(path);
        });
        // With an interval of zero the timer fires whenever the running event loop has nothing
        // else to do, the menu's own loop included.
        chooser.start(0);
        click("Command");
    };
    // The template must land in the page even though the console has the focus when the button is
    // pressed.
    focus(console());
    insertTemplate({"model", "model", "Basic", "model Basic -ndm $ndm"});
    const QString expected = "nodeDisp\nmodel Basic -ndm $ndm\n";
    // Both panes show the same page, so an insertion in one has to appear in the other.
    for (const QPlainTextEdit* eitherPane : page().findChildren<QPlainTextEdit*>())
        EXPECT_EQ(eitherPane->toPlainText(), expected);
    trigger("Editor", "Save");
    EXPECT_EQ(contentOf("a.tcl"), expected);

    // A template is a line of its own before the cursor's, which stays whole.
    const QString script = "proc run {} {\n    # the analysis\n    analyze 1\n}";
    // The columns stand before the indent, at the "#", after "the" and inside "analysis". Wherever
    // the cursor is, the template goes above the line and takes its indent of four, and the line
    // is not split.
    for (const int column : {0, 4, 9, 16}) {
        pane().setPlainText(script);
        QTextCursor cursor(pane().document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, column);
        pane().setTextCursor(cursor);
        insertTemplate({"analysis", "system", "UmfPack", "system UmfPack"});
        insertTemplate({"analysis", "algorithm", "Linear", "algorithm Linear"});
        EXPECT_EQ(text(), "proc run {} {\n    system UmfPack\n    algorithm Linear\n"
                          "    # the analysis\n    analyze 1\n}")
            << column;
        // Two templates above it push the cursor's line from block 1 to block 3; the column within
        // the line stays, so typing can go on where it was.
        EXPECT_EQ(pane().textCursor().blockNumber(), 3);
        EXPECT_EQ(pane().textCursor().positionInBlock(), column);
    }
}

/// The find bar opens where the model view, which floats over the lower right of the window, leaves
/// it in sight.
TEST_F(Editor, TheFindBarOpensClearOfTheModelView) {
    trigger("View", "Renderer");
    QDockWidget* view = nullptr;
    for (QDockWidget* dock : window().findChildren<QDockWidget*>())
        if (dock->windowTitle() == "Renderer")
            view = dock;
    ASSERT_NE(view, nullptr);
    // Showing and floating the dock takes some passes of the event loop, and its geometry means
    // nothing before that.
    ASSERT_TRUE(waitFor([&] { return view->isVisible() && view->isFloating(); }));
    shortcut("Ctrl+F");
    const QWidget& findBar = *button("Find").parentWidget();
    ASSERT_TRUE(waitFor([&] { return findBar.isVisible(); }));
    // The bar's rectangle is moved to screen coordinates because frameGeometry() of a floating
    // dock is in those, with the window frame included.
    const QRect bar(findBar.mapToGlobal(QPoint()), findBar.size());
    EXPECT_FALSE(bar.intersects(view->frameGeometry()));
}

// In "a A ab a a" the whole words "a" end at 1, 8 and 10; "A" differs in case and "ab" is longer.
// After the last match a search goes back to position 0 without selecting, and the next one starts
// over, hence 1, 8, 10, 0, 1, 8.
TEST_F(Editor, FindsWholeWordsForwardAndReplacesFromTheSelection) {
    pane().setPlainText("a A ab a a");
    search("a", "a a");
    QList<int> ends{pane().textCursor().position()};
    for (int i = 0; i < 5; ++i) {
        click("Find");
        ends.append(pane().textCursor().position());
    }
    EXPECT_EQ(ends, (QList<int>{1, 8, 10, 0, 1, 8}));
    // The selection is the "a" at 7, so the matches at 7 and 9 are replaced and the one at 0
    // stays. The second click changes nothing: the replacement itself contains "a", and replacing
    // it again would make the text grow with each click.
    click("ReplaceAll");
    click("ReplaceAll");
    EXPECT_EQ(text(), "a A ab a a a a");
    // A single undo takes back both replacements of ReplaceAll, which gives the next steps the
    // first text again.
    pane().undo();
    pane().moveCursor(QTextCursor::Start);
    click("Find");
    click("Replace");
    EXPECT_EQ(text(), "a a A ab a a");
    // Replace goes on to the next match beyond what it inserted: in the new text that is the "a"
    // from 9 to 10, not the one at 2 that belongs to the replacement.
    EXPECT_EQ(pane().textCursor().selectionEnd(), 10);

    expectSaveQuestion("Discard");
    trigger("Editor", "Close All");
    // With the last tab closed there is no current page for these buttons to act on. They must
    // neither fail nor bring a page back.
    for (const char* button : {"Find", "Replace", "ReplaceAll", "Open", "Save", "SaveAs", "Print",
                               "Reload", "Run", "Close"})
        click(button);
    EXPECT_EQ(tabs().count(), 0);
    press("Ctrl+N");
    EXPECT_EQ(tabs().count(), 1);
}

// Lists the ways in which a page can be lost, leaving the program included. Each is tried with the
// question cancelled and with saves that do not succeed, and the page has to be whole after each
// round, since the next round starts from it.
TEST_F(Editor, UnsavedTextSurvivesEveryCancelAndFailedSave) {
    makeFile("other.tcl", "other");
    type("unsaved 1");
    const std::function<void()> ways[] = {
        [&] { trigger("Editor", "Close"); },
        [&] { trigger("Editor", "Close All"); },
        [&] { trigger("Editor", "Open"); },
        [&] { enter("edit {other.tcl}"); },
        [&] { enter("exit 3"); },
        [&] { window().close(); },
    };
    for (const auto& loseIt : ways) {
        expectSaveQuestion("Cancel");
        loseIt();
        expectSaveQuestion("Save");
        expectFileDialog("");
        loseIt();
        expectSaveQuestion("Save");
        // Linux does not let files be created in /proc, so this save fails after a name has been
        // chosen. The page must not take over that name, or a later save would go there without
        // asking.
        expectFileDialog("/proc/a.tcl");
        expectMessage("Could not write");
        loseIt();
        ASSERT_EQ(tabs().count(), 1);
        EXPECT_EQ(text(), "unsaved 1");
        EXPECT_TRUE(page().isModified() && page().fileName().isEmpty() && window().isVisible());
    }
    expectSaveQuestion("Save");
    expectFileDialog("kept.tcl");
    enter("edit {other.tcl}");
    EXPECT_EQ(contentOf("kept.tcl"), "unsaved 1");
    // Once saved under a name the page keeps its tab, and the file asked for opens in a second
    // one.
    EXPECT_EQ(tabs().count(), 2);
    EXPECT_EQ(text(), "other");
}

// Each case ends in the content of the file, the text of the page, its modified state and whether
// the script ran. Cancel leaves both sides as they were; Overwrite takes the page's text, Reload
// the file's.
TEST_F(Editor, SaveAndRunAskBeforeTheyOverwriteAFileChangedOnDisk) {
    // Each text is "puts " and one word. A run prints that word, which is why mid(5) below gives
    // the expected output.
    const QString read = "puts read", edited = "puts edited", elsewhere = "puts elsewhere";
    struct Case {
        const char* action;
        bool edit;
        const char* answer;
        QString file, page;
        bool modified, ran;
    };
    // Run asks of an unchanged page too, for it runs the file and shows the page; but all that it
    // asks is whether to run what the file holds now.
    const Case cases[] = {
        {"Save", true, "Overwrite", edited, edited, false, false},
        {"Save", true, "Reload", elsewhere, elsewhere, false, false},
        {"Save", true, "Cancel", elsewhere, edited, true, false},
        {"Run", true, "Overwrite", edited, edited, false, true},
        {"Run", true, "Reload", elsewhere, elsewhere, false, false},
        {"Run", true, "Cancel", elsewhere, edited, true, false},
        {"Run", false, "Reload and Run", elsewhere, elsewhere, false, true},
        {"Run", false, "Cancel", elsewhere, read, false, false},
    };
    makeFile("a.tcl");
    enter("edit a.tcl");
    for (const auto& [action, edit, answer, file, shown, modified, ran] : cases) {
        // Brings file and page back to the same text before each case. The previous one may have
        // left unsaved edits, and then the reload asks about them first.
        makeFile("a.tcl", read);
        if (page().isModified())
            expectMessage("Do you want to reload it and lose your changes?", "Reload");
        trigger("Editor", "Reload");
        if (edit) {
            pane().selectAll();
            pane().insertPlainText(edited);
        }
        // Written behind the page's back after it read the file, which makes the two disagree and
        // brings up the question.
        makeFile("a.tcl", elsewhere);
        const QString before = transcript();
        expectMessage(edit ? "Do you want to overwrite it, or to reload it and lose your changes?"
                           : "Do you want to reload it and run what it holds now?",
                      answer);
        trigger("Editor", action);
        const std::string what = std::string(action) + (edit ? " edited, " : ", ") + answer;
        EXPECT_EQ(contentOf("a.tcl"), file) << what;
        EXPECT_EQ(text(), shown) << what;
        EXPECT_EQ(page().isModified(), modified) << what;
        if (ran)
            EXPECT_TRUE(transcript().endsWith("\nsource a.tcl\n" + file.mid(5) + "\nVelmora> "))
                << what;
        else
            EXPECT_EQ(transcript(), before) << what;
    }
    // An unchanged page whose file has gone writes it again to run it.
    QFile::remove("a.tcl");
    // The last case was cancelled, so the page still holds "puts read" while the file held other
    // text. What Run writes and prints must therefore be the page's text.
    trigger("Editor", "Run");
    EXPECT_EQ(contentOf("a.tcl"), read);
    EXPECT_TRUE(transcript().endsWith("\nsource a.tcl\nread\nVelmora> "));

    // What the page read or wrote itself, and a file that has gone, are written without a question.
    for (const bool gone : {false, false, true}) {
        // Two saves in a row come first: the second finds the file as the first left it, and that
        // must not pass for a change made by someone else.
        if (gone)
            QFile::remove("a.tcl");
        pane().insertPlainText(" 1");
        trigger("Editor", "Save");
        EXPECT_EQ(contentOf("a.tcl"), text());
    }
}

TEST_F(Editor, ReloadAsksBeforeItDropsChanges) {
    makeFile("a.tcl", "puts read");
    enter("edit a.tcl");
    pane().insertPlainText("# ");
    expectMessage("Do you want to reload it and lose your changes?", "Cancel");
    trigger("Editor", "Reload");
    EXPECT_EQ(text(), "# puts read");
    EXPECT_TRUE(page().isModified());
    expectMessage("Do you want to reload it and lose your changes?", "Reload");
    press("Ctrl+Shift+O");
    EXPECT_EQ(text(), "puts read");
    EXPECT_FALSE(page().isModified());
    makeFile("a.tcl", "puts changed");
    trigger("Editor", "Reload");
    EXPECT_EQ(text(), "puts changed") << "an unchanged page reloads without a question";
}

// A page is tied to its file by a successful read. A cancelled dialog, a folder given as a file
// and a file that has vanished leave the tab, its title and its text as they were.
TEST_F(Editor, APageKeepsItsFileUnlessAnotherWasRead) {
    makeFile("a.tcl", "é");
    expectFileDialog("a.tcl");
    press("Ctrl+O");
    expectFileDialog("");
    trigger("Editor", "Open");
    QDir().mkdir("folder");
    expectMessage("Could not open file");
    EXPECT_EQ(enter("edit {folder}"), "edit - folder was not opened");
    EXPECT_EQ(tabs().count(), 1);
    EXPECT_EQ(title(), "a.tcl");

    QFile::remove("a.tcl");
    expectMessage("Could not open file");
    trigger("Editor", "Reload");
    EXPECT_EQ(text(), "é");
    // A lone 0xB0 is not valid UTF-8, so the file is read as Latin-1, where it is the degree sign.
    // The second file has a UTF-16 mark; its length is given because the bytes contain zeros, at
    // which a plain string would end.
    const std::pair<QByteArray, QString> encodings[] = {
        {"# 20 \xB0", "# 20 °"},
        {QByteArray("\xFF\xFE#\0\xB0\0", 6), "#°"},
    };
    for (const auto& [bytes, shown] : encodings) {
        ASSERT_TRUE(writeBinaryFile("a.tcl", bytes));
        trigger("Editor", "Reload");
        EXPECT_EQ(text(), shown);
    }

    // The page is opened under a relative name and the working directory then changes. Saving must
    // still go to the first directory, seen from the new one as "../new.tcl".
    enter("edit {new.tcl}; cd {folder}");
    pane().insertPlainText("new");
    trigger("Editor", "Save");
    EXPECT_EQ(contentOf("../new.tcl"), "new");
}

// A name without a suffix gets the first one of the chosen filter, so "part" under "*.cpp *.h"
// becomes "part.cpp". A name that has a suffix keeps it: "frame.txt" stays so under the Tcl
// filter.
TEST_F(Editor, SaveAsGivesANameTheSuffixOfItsFilterAndOpenListsEveryFile) {
    struct Case {
        const char *filter, *typed, *written;
    };
    const Case cases[] = {
        {"Tcl Files(*.tcl)", "truss240", "truss240.tcl"},
        {"Text Files (*.txt)", "notes", "notes.txt"},
        {"C++ Files (*.cpp *.h)", "part", "part.cpp"},
        {"Tcl Files(*.tcl)", "frame.txt", "frame.txt"},
    };
    type("set a 1");
    for (const auto& [filter, typed, written] : cases) {
        expectDialog([&](QWidget& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            // The dialog opens with the first filter.
            if (filter != cases[0].filter)
                files.selectNameFilter(filter);
            // The name belongs to the line edit inside Qt's own file dialog; a dialog of the
            // platform would have no such child.
            files.findChild<QLineEdit*>("fileNameEdit")->setText(typed);
            // QFileDialog declares accept() protected, while QDialog has it public. The call
            // through the base is virtual and still runs the file dialog's version.
            static_cast<QDialog&>(files).accept();
        });
        trigger("Editor", "SaveAs");
        EXPECT_EQ(contentOf(written), QString("set a 1")) << written;
        EXPECT_EQ(title(), QString(written));
    }
    makeFile("plain");
    expectDialog([](QWidget& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(listedBy(files, "Tcl Files (*.tcl)", {"truss240.tcl"}),
                  QStringList{"truss240.tcl"});
        // "plain" has no suffix at all, so a filter such as "*.*" on some systems' terms would
        // miss it; "*" must list it.
        const QStringList all{"frame.txt", "notes.txt", "part.cpp", "plain", "truss240.tcl"};
        EXPECT_EQ(listedBy(files, "All Files (*)", all), all);
        files.reject();
    });
    trigger("Editor", "Open");
}

// The star follows the document's modified state and not the number of edits, so undoing back to
// the saved text removes it.
TEST_F(Editor, ATabNamesItsPageAndMarksUnsavedEdits) {
    EXPECT_EQ(title(), "Untitled 1");
    type("set a 1");
    EXPECT_EQ(title(), "Untitled 1*");
    press("Ctrl+Z");
    EXPECT_EQ(title(), "Untitled 1") << "undone to the text as it was";
    type("set a 2");
    press("Ctrl+N");
    EXPECT_EQ(title(), "Untitled 2");
    tabs().setCurrentIndex(0);
    expectFileDialog("a&b.tcl");
    trigger("Editor", "Save");
    // A tab reads a single "&" as the mark of a shortcut key, so it is doubled in the title. The
    // tooltip shows the path as it is.
    EXPECT_EQ(title(), "a&&b.tcl");
    EXPECT_EQ(tabs().tabToolTip(0), QDir::current().absoluteFilePath("a&b.tcl"));
    focus(pane());
    type("\n");
    EXPECT_EQ(title(), "a&&b.tcl*");
    expectMessage("Do you want to reload it and lose your changes?", "Reload");
    trigger("Editor", "Reload");
    EXPECT_EQ(title(), "a&&b.tcl");

    // A page that a command opens, and one that loses its name to a failed Save As.
    enter("edit b.tcl");
    EXPECT_EQ(title(), "b.tcl");
    pane().insertPlainText("x");
    EXPECT_EQ(title(), "b.tcl*");
    expectFileDialog("/proc/b.tcl");
    expectMessage("Could not write");
    trigger("Editor", "SaveAs");
    EXPECT_EQ(title(), "b.tcl*");
}

/// With its byte-order mark.
QByteArray inUtf16(const QString& text, QSysInfo::Endian order) {
    // U+FEFF in the chosen byte order: FF FE for little endian and FE FF for big endian. The
    // characters follow in the same order, so U+00E9 becomes E9 00 or 00 E9.
    QByteArray bytes = order == QSysInfo::LittleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // Goes by UTF-16 units, so a character beyond U+FFFF is written as its two surrogates without
    // special treatment.
    for (const QChar character : text) {
        const char high = static_cast<char>(character.unicode() >> 8);
        const char low = static_cast<char>(character.unicode() & 0xFF);
        bytes.append(order == QSysInfo::LittleEndian ? low : high);
        bytes.append(order == QSysInfo::LittleEndian ? high : low);
    }
    return bytes;
}

TEST_F(Editor, SavingKeepsTheEncodingAndTheLineEndsOfTheFile) {
    // Each pair is a file and the same file after "# 1" was typed as a new first line, which takes
    // the end of the line it was put before: CRLF in the first pair, a lone CR in the fifth. E2 80
    // A9 is U+2029, which a text document treats as a paragraph break, and A0 is the no-break
    // space, which toPlainText() turns into a blank; both must be written back unchanged. The
    // literals are split after A9 because "b" would be read as another hex digit.
    const std::pair<QByteArray, QByteArray> files[] = {
        {"set a 1\r\nset b 2\r\n", "# 1\r\nset a 1\r\nset b 2\r\n"},
        {"set a 1\nset b 2\n", "# 1\nset a 1\nset b 2\n"},
        {"a\r\nb\r\nc\n", "# 1\r\na\r\nb\r\nc\n"},
        {"a\r\nb\nc\n", "# 1\r\na\r\nb\nc\n"},
        {"a\rb\r", "# 1\ra\rb\r"},
        {"a\r\nb\nc\rd\n", "# 1\r\na\r\nb\nc\rd\n"},
        {"set s \"a\xE2\x80\xA9"
         "b\"\n",
         "# 1\nset s \"a\xE2\x80\xA9"
         "b\"\n"},
        {"set a \"caf\xE9\"\nputs \"\xA0$a\"\n", "# 1\nset a \"caf\xE9\"\nputs \"\xA0$a\"\n"},
        {"puts \"\xC2\xA0\xC3\xA9\"\n", "# 1\nputs \"\xC2\xA0\xC3\xA9\"\n"},
        {"\xEF\xBB\xBFputs \xC3\xA9\n", "\xEF\xBB\xBF# 1\nputs \xC3\xA9\n"},
        {inUtf16("puts \u00E9\r\nputs 2\r\n", QSysInfo::LittleEndian),
         inUtf16("# 1\r\nputs \u00E9\r\nputs 2\r\n", QSysInfo::LittleEndian)},
        {inUtf16("puts \u00E9\n", QSysInfo::BigEndian),
         inUtf16("# 1\nputs \u00E9\n", QSysInfo::BigEndian)},
    };
    for (const auto& file : files) {
        const auto& [before, after] = file;
        ASSERT_TRUE(writeBinaryFile("a.tcl", before));
        enter("edit a.tcl");
        // From the second round on the file is already open, and the edit command just shows its
        // page. The reload is what reads the new bytes.
        trigger("Editor", "Reload");
        focus(pane());
        // Typing a character and deleting it leaves the text equal but marks the page modified, so
        // the save really writes and must reproduce the file byte for byte.
        type("X");
        press("Backspace");
        EXPECT_TRUE(page().isModified());
        trigger("Editor", "Save");
        EXPECT_FALSE(page().isModified());
        EXPECT_EQ(readBinaryFile("a.tcl"), before) << "the same text";
        // The reference points into the array, so the difference is the index of the case, and
        // each copy gets its own name: "copy 0.tcl", "copy 1.tcl" and so on.
        const QString copy = QString("copy %1.tcl").arg(&file - files);
        expectFileDialog(copy);
        trigger("Editor", "SaveAs");
        EXPECT_EQ(readBinaryFile(copy), before) << "Save As of the same text";
        // After Save As the page belongs to the copy. It is closed so that the command opens a.tcl
        // in a page that reads it afresh.
        trigger("Editor", "Close");
        enter("edit a.tcl");
        pane().moveCursor(QTextCursor::Start);
        type("# 1\n");
        trigger("Editor", "Save");
        EXPECT_EQ(readBinaryFile("a.tcl"), after) << before.toStdString();
    }

    // A character that the encoding cannot hold changes it only if the user agrees.
    const QByteArray latin1 = "set a caf\xE9\n";
    ASSERT_TRUE(writeBinaryFile("a.tcl", latin1));
    trigger("Editor", "Reload");
    focus(pane());
    pane().moveCursor(QTextCursor::End);
    type("set b 5\u20AC");
    // The euro sign is not in ISO-8859-1, and it stands on the second line, which the question
    // names to help find it.
    const QString question = "a.tcl was read in ISO-8859-1, which cannot hold every character of "
                             "the text: line 2 has \u20AC.\nDo you want to save it in UTF-8?";
    expectMessage(question, "Cancel");
    trigger("Editor", "Save");
    EXPECT_TRUE(page().isModified());
    EXPECT_EQ(readBinaryFile("a.tcl"), latin1);
    expectMessage(question, "Save in UTF-8");
    trigger("Editor", "Save");
    EXPECT_FALSE(page().isModified());
    // Agreeing converts the whole file: the old E9 becomes C3 A9 as well, since one file cannot
    // mix the two encodings.
    EXPECT_EQ(readBinaryFile("a.tcl"), "set a caf\xC3\xA9\nset b 5\xE2\x82\xAC");

    // A page that was never read from a file has no line ends to keep and writes LF.
    trigger("Editor", "New");
    type("set c 3\n");
    expectFileDialog("b.tcl");
    trigger("Editor", "Save");
    EXPECT_EQ(readBinaryFile("b.tcl"), "set c 3\n");
}

// The text handed to the page has a plain newline for each line end, and the ends are kept beside
// it. join() puts them back, so split and join together must return the file unchanged. Six ends
// make seven lines, as the empty rest after the last LF counts.
TEST(LineEnds, KeepEachLinesEndAndGiveAMadeLineTheEndOfItsLine) {
    const QString file = "a\r\nb\nc\rd\u2029e\uFDD0f\n";
    const LineEnds::Split split = LineEnds::split(file);
    EXPECT_EQ(split.text, "a\nb\nc\nd\ne\nf\n");
    EXPECT_EQ(split.ends.lineCount(), 7);
    EXPECT_EQ(split.ends.join(split.text), file);

    struct Case {
        int line, removed, added;
        QString page, file;
    };
    const Case cases[] = {
        // A line broken in two, at either end or inside it.
        {0, 0, 1, "a\n\nb\nc\nd\ne\nf\n", "a\r\n\r\nb\nc\rd\u2029e\uFDD0f\n"},
        {2, 0, 1, "a\nb\nc\nx\nd\ne\nf\n", "a\r\nb\nc\rx\rd\u2029e\uFDD0f\n"},
        // One ended by a character that is not a line end, and the last: most lines end in LF.
        {3, 0, 2, "a\nb\nc\nd\nx\ny\ne\nf\n", "a\r\nb\nc\rd\nx\ny\u2029e\uFDD0f\n"},
        {6, 0, 1, "a\nb\nc\nd\ne\nf\n\n", "a\r\nb\nc\rd\u2029e\uFDD0f\n\n"},
        // Lines joined keep the end of the last; lines replaced keep theirs in order.
        {0, 2, 0, "abc\nd\ne\nf\n", "abc\rd\u2029e\uFDD0f\n"},
        {1, 2, 1, "a\nbc\nd\ne\nf\n", "a\r\nbc\nd\u2029e\uFDD0f\n"},
        {0, 3, 3, "x\ny\nz\nd\ne\nf\n", "x\r\ny\nz\rd\u2029e\uFDD0f\n"},
        // An empty line after a lone CR cannot end in LF: the two would read as one end.
        {3, 0, 1, "a\nb\nc\n\nd\ne\nf\n", "a\r\nb\nc\r\rd\u2029e\uFDD0f\n"},
    };
    for (const auto& [line, removed, added, page, expected] : cases) {
        LineEnds ends = split.ends;
        ends.replace(line, removed, added);
        // The number of ends has to keep step with the page's lines; if it drifted, the lines
        // below the change would be joined with the wrong ends.
        EXPECT_EQ(ends.lineCount(), page.count('\n') + 1) << page.toStdString();
        EXPECT_EQ(ends.join(page), expected) << page.toStdString();
    }
    // The same rule holds when the text changes without replace(): the emptied second line had LF,
    // which after the CR of "a" would merge into one CRLF and lose a line, so CR is written.
    EXPECT_EQ(LineEnds::split("a\rb\nc\n").ends.join("a\n\nc\n"), "a\r\rc\n");
}

// The new line "x" copies the CR of "c". "y" takes over the U+2029 of "d", which gets LF instead,
// and joining "a" and "b" keeps the LF of "b".
TEST_F(Editor, ALineTypedOrJoinedKeepsTheEndsOfTheLinesAroundIt) {
    ASSERT_TRUE(writeBinaryFile("a.tcl", "a\r\nb\nc\rd\xE2\x80\xA9"
                                         "e\n"));
    enter("edit a.tcl");
    focus(pane());
    const auto goTo = [&](int line, QTextCursor::MoveOperation where) {
        QTextCursor cursor(pane().document()->findBlockByNumber(line));
        cursor.movePosition(where);
        pane().setTextCursor(cursor);
    };
    goTo(2, QTextCursor::EndOfBlock);
    type("\nx");
    goTo(4, QTextCursor::EndOfBlock);
    type("\ny");
    goTo(0, QTextCursor::EndOfBlock);
    press("Delete");
    trigger("Editor", "Save");
    EXPECT_EQ(readBinaryFile("a.tcl"), "ab\nc\rx\rd\ny\xE2\x80\xA9"
                                       "e\n");
    focus(pane());
    press("Ctrl+Z");
    trigger("Editor", "Save");
    EXPECT_EQ(readBinaryFile("a.tcl"), "a\nb\nc\rx\rd\ny\xE2\x80\xA9"
                                       "e\n")
        << "a line end taken and put back is a line end made";
}

// A refused file must leave the page and the file alone. The message names the first line at
// fault, counted from 1.
TEST_F(Editor, AFileThatIsNotTextIsNotOpened) {
    // The fixed seed makes the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(96);
    QByteArray noise;
    for (int i = 0; i < 300000; ++i)
        noise += static_cast<char>(random() & 0xFF);
    QByteArray everyByte;
    for (int i = 0; i < 1024; ++i)
        everyByte += static_cast<char>(i & 0xFF);
    const std::pair<QByteArray, int> files[] = {
        {noise, 1},
        {everyByte, 1},
        {QByteArray("p\0u\0t\0s\0 \0a\0", 12), 1}, // UTF-16 without its byte-order mark
        {QByteArray("\xFF\xFEp\0u\0t", 7), 1},     // UTF-16 with its mark, cut in a character
        {QByteArray("puts \"caf\xE9\"\nset a 1\n\0set b 2\n", 29), 3}, // Latin-1 after the NUL
        {QByteArray("puts a\nputs \x01\n", 14), 2},
    };
    type("kept");
    for (const auto& [bytes, line] : files) {
        ASSERT_TRUE(writeBinaryFile("binary.tcl", bytes));
        const QString refusal = QString("binary.tcl is not a text file: line %1 holds").arg(line);
        // The user agrees to drop the text before the file has been looked at. Since the file is
        // then refused, the text must still be there: the page may be replaced only after a
        // successful read.
        expectSaveQuestion("Discard");
        expectFileDialog("binary.tcl");
        expectMessage(refusal);
        trigger("Editor", "Open");
        expectSaveQuestion("Discard");
        expectMessage(refusal);
        EXPECT_EQ(enter("edit binary.tcl"), "edit - binary.tcl was not opened");
        EXPECT_EQ(tabs().count(), 1);
        EXPECT_EQ(text(), "kept");
        EXPECT_TRUE(page().fileName().isEmpty());
        // EXPECT_EQ would print both arrays on a mismatch, and the first file has 300000 bytes.
        EXPECT_TRUE(readBinaryFile("binary.tcl") == bytes);
    }

    // Nor read again once it has become one.
    makeFile("a.tcl", "puts a\n");
    expectSaveQuestion("Discard");
    enter("edit a.tcl");
    // This file was text when the page opened it. The reload is refused, so the page keeps what it
    // had read and does not write it back over the new content.
    ASSERT_TRUE(writeBinaryFile("a.tcl", QByteArray("puts a\n\0\x01", 9)));
    expectMessage("a.tcl is not a text file: line 2 holds a control character (code 0)");
    trigger("Editor", "Reload");
    EXPECT_EQ(text(), "puts a\n");
    EXPECT_EQ(readBinaryFile("a.tcl"), QByteArray("puts a\n\0\x01", 9));
}

/// With its byte-order mark.
QByteArray inUtf32(const QString& text, QSysInfo::Endian order) {
    QByteArray bytes;
    // toStdU32String() joins surrogate pairs, so each code point gives four bytes. U+FEFF goes
    // through the same loop as the text and comes out as FF FE 00 00 or 00 00 FE FF, the mark that
    // fits the order.
    for (const char32_t code : U"\uFEFF" + text.toStdU32String())
        for (int byte = 0; byte < 4; ++byte)
            bytes.append(static_cast<char>(
                code >> (8 * (order == QSysInfo::LittleEndian ? byte : 3 - byte))));
    return bytes;
}

TEST_F(Editor, RunReadsTheFileInTheEncodingOfItsPage) {
    // Long enough for Tcl to read it in several blocks.
    const QString script = "# " + QString(3001, QChar(0xE9)) +
                           "\nputs [expr {\"caf\u00E9 \u20AC \U0001F600\" eq "
                           "\"caf\\u00e9 \\u20ac \\ud83d\\ude00\"}]\r\n";
    // The script compares characters written directly with the same ones written as escapes and
    // prints 1 if they agree. A file read by Tcl in another encoding than the page's would print 0
    // or fail.
    const std::pair<const char*, QByteArray> files[] = {
        {"UTF-16LE", inUtf16(script, QSysInfo::LittleEndian)},
        {"UTF-16BE", inUtf16(script, QSysInfo::BigEndian)},
        {"UTF-32LE", inUtf32(script, QSysInfo::LittleEndian)},
        {"UTF-32BE", inUtf32(script, QSysInfo::BigEndian)},
        {"UTF-8", "\xEF\xBB\xBF" + script.toUtf8()},
    };
    for (const auto& [encoding, bytes] : files) {
        ASSERT_TRUE(writeBinaryFile("a.tcl", bytes));
        enter("edit a.tcl");
        trigger("Editor", "Reload");
        // The page holds plain newlines, so the CR at the end of the script's last line is not in
        // its text.
        ASSERT_EQ(text(), QString(script).remove('\r')) << encoding;
        trigger("Editor", "Run");
        EXPECT_TRUE(transcript().endsWith(" a.tcl\n1\nVelmora> ")) << encoding;
    }
    // Bytes that are not UTF-8 are Latin-1 to the page, and to Tcl too.
    ASSERT_TRUE(
        writeBinaryFile("a.tcl", "puts [expr {\"\xE9\xC3\xA9\" eq \"\\u00e9\\u00c3\\u00a9\"}]"));
    // E9 cannot be followed by C3 in UTF-8, which makes the whole file Latin-1. C3 A9 is then two
    // characters and not one "é", and the run needs the encoding option to see them so.
    trigger("Editor", "Reload");
    trigger("Editor", "Run");
    EXPECT_TRUE(transcript().endsWith("\nsource -encoding iso8859-1 a.tcl\n1\nVelmora> "));

    // Scripts have the encodings too, for text of any length.
    const QString pair = "\\ud83d\\ude00";
    // The two escapes are the surrogates of U+1F600. UTF-32 has to join them into 0001f600,
    // whereas UTF-16 writes them as d83d and de00.
    EXPECT_EQ(enter("binary encode hex [encoding convertto utf-32be a" + pair + "]"),
              "000000610001f600");
    EXPECT_EQ(enter("binary encode hex [encoding convertto utf-16be a" + pair + "]"),
              "0061d83dde00");
    // The string repeats two code points 5000 times: 2 x 4 x 5000 is 40000 bytes in UTF-32. In
    // UTF-16 the second needs two units, so 3 x 2 x 5000 gives 30000.
    EXPECT_EQ(
        enter("set s [string repeat \"\u00e9" + pair +
              "\" 5000]; list "
              "[string length [encoding convertto utf-32le $s]] "
              "[string length [encoding convertto utf-16le $s]] "
              "[expr {[encoding convertfrom utf-32be [encoding convertto utf-32be $s]] eq $s}] "
              "[expr {[encoding convertfrom utf-16be [encoding convertto utf-16be $s]] eq $s}] "),
        "40000 30000 1 1");
}

/// A script reads the words that a Tcl shell gives the script it runs, and no arguments, whatever
/// an earlier script left in them.
TEST_F(Editor, RunGivesTheScriptItsNameAndNoArguments) {
    makeFile("sub/args.tcl",
             "puts [list $argc [llength $argv] [expr {$argv0 eq [file normalize "
             "args.tcl]}] [file tail $argv0]]\nset argv {a b}; set argc 2; return\n");
    editor().openFile("sub/args.tcl");
    // The script leaves two arguments behind when it ends, so the second run prints "0 0" only if
    // they are reset before each run.
    for (int run = 0; run < 2; ++run) {
        trigger("Editor", "Run");
        EXPECT_TRUE(transcript().endsWith("\n0 0 1 args.tcl\nVelmora> ")) << run;
    }
}

TEST_F(Editor, RunTakesAnyFileNameAndSurvivesAFatalError) {
    type("unsaved 1");
    trigger("Editor", "New");
    // The slash makes this a folder and a file in it. Both parts contain characters that Tcl would
    // act on: brackets that run a command, a variable, a quote, a semicolon and an open brace.
    // Unless they are quoted for the cd and source commands, the run would fail before the script
    // starts.
    const QString name = "a [error 1] $x\"/b; {error 2.tcl";
    // The second command fails, so "before" is printed and "after" is not. The program must live
    // on with its other pages, as the unsaved text in the first tab shows.
    makeFile(name, "puts before; video -window film -file missing; puts after");
    editor().openFile(name);
    trigger("Editor", "Run");
    EXPECT_TRUE(transcript().contains("\nbefore\n"));
    EXPECT_TRUE(transcript().endsWith(
        "could not open file missing\n(file \"b; {error 2.tcl\" line 1)\nVelmora> "))
        << transcript().toStdString();
    tabs().setCurrentIndex(0);
    EXPECT_EQ(text(), "unsaved 1");
}

// The script calls back into the test while it runs, and the test queues input for the page, the
// console, the find field and a button. None of it may take effect, neither during the run nor
// when the queue is emptied afterwards.
TEST_F(Editor, WhatIsTypedWhileAScriptRunsReachesNeitherThePageNorTheFile) {
    addTypeMeanwhile();
    const QString script = "# A script that runs a while\nset n 0\n"
                           "for {set i 0} {$i < 1000} {incr i} {incr n}\n"
                           "# after the loop\nset A 0.002\n"
                           "typeMeanwhile\nputs \"A is $A\"\ntypeMeanwhile\n";
    makeFile("a.tcl", script);
    enter("edit a.tcl");
    shortcut("Ctrl+F");
    QLineEdit& findText = *editor().findChild<QLineEdit*>();
    // The first keys come while the script shows a line, the others wait until it has ended.
    meanwhile = [&] {
        // Line five is "set A 0.002". Had the click and the keys after it got through, they would
        // have altered the value that the script prints and the file's text.
        QTextCursor lineFive(pane().document()->findBlockByNumber(4));
        lineFive.movePosition(QTextCursor::EndOfBlock);
        postClick(*pane().viewport(), pane().cursorRect(lineFive).center());
        postKeys(pane(), "QQQ");
        postKeys(console(), "wipe\n");
        postKeys(findText, "A");
        postClick(button("New"), button("New").rect().center());
    };
    // Each call of typeMeanwhile queues 3 keys for the page, 5 for the console, 1 for the find
    // field and 2 clicks, 11 in all. The script calls it twice, which makes the 22 of the note.
    const QString ran = "\nA is 0.002\n" + droppedNote(22) + "\nVelmora> ";
    for (int run = 0; run < 2; ++run) {
        trigger("Editor", "Run");
        // Delivers what is still queued, so that input held back until after the run would show up
        // in the checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(text(), script);
        EXPECT_FALSE(page().isModified());
        EXPECT_EQ(contentOf("a.tcl"), script);
        EXPECT_EQ(findText.text(), "");
        EXPECT_EQ(tabs().count(), 1);
        EXPECT_TRUE(transcript().endsWith(ran)) << transcript().toStdString();
    }

    // Once the script has ended, the page and the console take keys again.
    focus(pane());
    type("#");
    EXPECT_TRUE(page().isModified());
    EXPECT_EQ(enter("expr 6*7"), "42");
}

TEST_F(Editor, NoShortcutOrMenuChosenWhileAScriptRunsIsCarriedOut) {
    addTypeMeanwhile();
    makeFile("a.tcl", "typeMeanwhile\nputs ran\n");
    enter("edit a.tcl");
    QMenuBar& menus = *window().menuBar();
    const QAction& editorMenu = entryOf(menus, "Editor");
    // Two shortcuts and one click on the menu bar are the three inputs that the note below counts.
    meanwhile = [&] {
        focus(pane());
        press("Ctrl+N");
        press("Ctrl+R");
        postClick(menus, menus.actionGeometry(const_cast<QAction*>(&editorMenu)).center());
    };
    trigger("Editor", "Run");
    // The click was posted, not sent. Without this pass it might still be waiting when the test
    // looks for an open menu.
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs().count(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(transcript().endsWith("\nran\n" + droppedNote(3) + "\nVelmora> "))
        << transcript().toStdString();

    // Afterwards the shortcuts and the menus work again.
    focus(pane());
    press("Ctrl+N");
    EXPECT_EQ(tabs().count(), 2);
}

TEST_F(Editor, AfterADialogItsWindowTakesTheKeyboardAgain) {
    makeFile("a.tcl", "puts ran");
    followTheDisplaysFocus();
    window().activateWindow();
    // The window has to be active before the dialog opens; otherwise there would be no keyboard
    // focus for it to get back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    expectDialog([](QWidget& dialog) {
        // Once the display has given the dialog the keyboard, which it gives back to no window.
        EXPECT_TRUE(
            waitFor([&] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }));
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText("a.tcl");
        static_cast<QDialog&>(dialog).accept();
    });
    shortcut("Ctrl+O");
    EXPECT_EQ(text(), "puts ran");
    // Qt takes the keyboard from a window once the display has given it to none for a while.
    QTest::qWait(600);
    EXPECT_EQ(QApplication::activeWindow(), &window());
    // Sent straight to the pane and not through shortcut(), which would set the focus first and so
    // hide a window that had lost the keyboard.
    QTest::keyClick(&pane(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(transcript().endsWith("\nran\nVelmora> ")) << transcript().toStdString();
}

// A command blocks input to the window while it runs, yet a question it asks must still be
// answerable. The button is therefore clicked with the mouse, since closing the box from code
// would not pass through that block.
TEST_F(Editor, AQuestionThatACommandAsksTakesItsClicks) {
    type("unsaved");
    makeFile("other.tcl", "other");
    expectDialog([](QWidget& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        QTest::mouseClick(box.button(QMessageBox::Discard), Qt::LeftButton);
    });
    enter("edit other.tcl");
    EXPECT_EQ(text(), "other");
    // The last line is a bare prompt, so the click was not counted among dropped input.
    EXPECT_EQ(lastLine(), "Velmora> ");
}

// The parent of the print dialog tells which dock it came from: it must contain the widget that
// had the focus.
TEST_F(Editor, ControlPPrintsFromTheDockThatHasTheFocus) {
    type("a page 1");
    enter("list history 1");
    for (QWidget* source : std::initializer_list<QWidget*>{&pane(), &console()}) {
        expectDialog([&](QWidget& dialog) {
            EXPECT_TRUE(dialog.parentWidget()->isAncestorOf(source));
            auto& printDialog = dynamic_cast<QPrintDialog&>(dialog);
            // With a file name set, the printer writes a PDF there and needs no real printer.
            printDialog.printer()->setOutputFileName("print.pdf");
            printDialog.done(QDialog::Accepted);
        });
        focus(*source);
        press("Ctrl+P");
        EXPECT_TRUE(contentOf("print.pdf").startsWith("%PDF"));
        // Removed so that the console's round cannot pass on the file that the page's round
        // printed.
        QFile::remove("print.pdf");
    }
}

} // namespace
} // namespace velmora
