/*
 * Holds the command help to what the interpreter really accepts and to what menus, popups and tips
 * show of it. The data comes as two item models, a tree with categories and a completion model
 * with the commands at its top. Small helpers read a model by path or by text, and others press
 * keys in a menu and look for the tip that is visible. Each test keeps the QObject that it hands
 * to the loaders alive while it uses their models, and waits for a popup or tip to appear before
 * it examines it.
 */
#include "ide/help/CommandHelp.h"
#include "ide/console/VelmoraInterpreter.h"
#include "ide/help/CommandMenu.h"
#include "ide/help/DescriptionTip.h"

#include "ide/support/Files.h"
#include "ide/support/IdeTest.h"
#include "interpreter/Interpreter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QStandardItemModel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace velmora {
namespace {

using CommandHelp = IdeTest;

/// The sorted texts of the children of the item at the end of a path.
QStringList below(const QStandardItemModel& model, const QStringList& path) {
    // Entries with equal texts on one level are all followed and their children pooled. A path
    // that matches nothing gives an empty list.
    QList<const QStandardItem*> items{model.invisibleRootItem()};
    QStringList texts;
    // One pass more than the path has parts: for {"system", "UmfPack"}, passes 0 and 1 narrow the
    // items down and pass 2 collects the texts. The exchange empties the list before the loop body
    // fills it with the next level.
    for (int depth = 0; depth <= path.size(); ++depth)
        for (const QStandardItem* item : std::exchange(items, {}))
            for (int row = 0; row < item->rowCount(); ++row) {
                if (depth == path.size())
                    texts.append(item->child(row)->text());
                else if (item->child(row)->text() == path[depth])
                    items.append(item->child(row));
            }
    // Sorting frees the expectations from the order of the model's rows; duplicates stay.
    texts.sort();
    return texts;
}

TEST_F(CommandHelp, OnlyTheTreeHasCategoriesAndDots) {
    QObject owner;
    const QString option = "<-lvalueFact $LVALUE=10>";
    // The dot stands first because the lists are sorted and '.' precedes '<'.
    EXPECT_EQ(below(*loadCommandTree(&owner), {"analysis", "system", "UmfPack"}),
              (QStringList{".", option}));
    EXPECT_EQ(below(*loadCommandModel(&owner), {"system", "UmfPack"}), QStringList{option});
}

/// Every command that exists after one or another of the scripts that bring commands with them.
QSet<QString> existingCommands(Interpreter& interpreter) {
    // The video script below names this file, so it has to exist before the loop.
    makeFile("film", "Film\n0 0 50 50\n");
    QSet<QString> names;
    for (const char* script : {
             "model test",
             "model sectionTest",
             "model Basic -ndm 2; node 1 0 0",
             "database File store",
             "recorder display view 0 0 50 50",
             "video -window film -file film",
             "reliability",
             "optimization",
         }) {
        // The scripts share one interpreter, so each starts from the state that the earlier ones
        // left. Names are gathered after every script, so a command that a later script removes
        // still counts.
        EXPECT_EQ(interpreter.evaluate(script), 0) << script;
        interpreter.evaluate("info commands");
        // Splitting the Tcl list at blanks works as long as no command name contains one, since
        // Tcl would put such a name in braces.
        for (const QString& name : toQString(interpreter.result()).split(' '))
            names.insert(name);
    }
    return names;
}

std::vector<Command> commandRows() {
    std::vector<Command> rows;
    // The braced list compiles only while both functions return the same type. Rows are copied as
    // they come, so a name that stands in two tables appears twice.
    for (const auto& topics : {startUpTopics(), modelTopics()})
        for (Commands topic : topics)
            rows.insert(rows.end(), topic.begin(), topic.end());
    return rows;
}

// Checks both directions: an existing command must be listed or be exempt, and a listed one must
// exist, with no exemption.
TEST_F(CommandHelp, ListsEveryCommandThatDoesSomethingAndNoOther) {
    // Internal, or there only to say that they are not available.
    QStringList needNoHelp = {"oldputs", "mp"};
    for (const Command& command : commandRows())
        if (command.handler == noOpCommand)
            needNoHelp.append(command.name);
    // Exempts the procedures, the commands of a fresh child interpreter, and `plain`, the command
    // that creating the child adds to this interpreter. This runs before the scripts of
    // existingCommands, so a procedure that one of them defines is not exempt.
    interpreter().evaluate(
        "concat [info procs] [[interp create plain] eval {info commands}] plain");
    needNoHelp += toQString(interpreter().result()).split(' ');

    QObject owner;
    // With an empty path the first pass already collects, which gives the top level.
    const QStringList listed = below(*loadCommandModel(&owner), {});
    const QSet<QString> existing = existingCommands(interpreter());
    for (const QString& name : existing)
        EXPECT_TRUE(listed.contains(name) || needNoHelp.contains(name))
            << name.toStdString() << " is missing from src/ide/help";
    for (const QString& name : listed)
        EXPECT_TRUE(existing.contains(name)) << name.toStdString() << " is not a command";
}

// Goes one way only: a listed word that is in no table of type words passes.
TEST_F(CommandHelp, ListsEveryTypeWord) {
    QObject owner;
    const QStandardItemModel& model = *loadCommandModel(&owner);
    for (const Command& command : commandRows()) {
        if (command.typeWords == nullptr)
            continue;
        // An entry may hold several words, so the entries are joined and split again, and a type
        // word has to match one whole word.
        QStringList listed = below(model, {command.name}).join(' ').split(' ');
        if (command.name == std::string_view("recorder")) // the two share one table
            listed += below(model, {"algorithmRecorder"});
        // Only the first spelling has to be listed; the others are not checked.
        for (const auto& spellings : command.typeWords())
            EXPECT_TRUE(listed.contains(toQString(spellings.front())))
                << command.name << " " << spellings.front() << " is missing from src/ide/help";
    }
}

/// Every item of the model, depth first.
std::vector<const QStandardItem*> itemsOf(const QStandardItemModel& model) {
    // The list is its own queue: children go to its end, so items come level by level, beginning
    // with the invisible root, whose text is empty. The loop uses an index because push_back may
    // move the elements.
    std::vector<const QStandardItem*> items{model.invisibleRootItem()};
    for (std::size_t next = 0; next < items.size(); ++next)
        for (int row = 0; row < items[next]->rowCount(); ++row)
            items.push_back(items[next]->child(row));
    return items;
}

// Finds an entry of any kind by its exact text, and the one nearest the root if several match. It
// throws when there is none, so callers need no null check.
const QStandardItem& commandItem(const QStandardItemModel& model, const QString& name) {
    for (const QStandardItem* item : itemsOf(model))
        if (item->text() == name)
            return *item;
    throw std::runtime_error("no entry " + name.toStdString());
}

TEST_F(CommandHelp, DescriptionsAreTheTipsOfTheirEntriesAndNoEntries) {
    QObject owner;
    const QStandardItemModel& tree = *loadCommandTree(&owner);
    const QStandardItemModel& completions = *loadCommandModel(&owner);
    for (const QStandardItemModel* model : {&tree, &completions})
        for (const QStandardItem* item : itemsOf(*model))
            EXPECT_FALSE(item->text().startsWith(':')) << item->text().toStdString();

    // Its lines join into paragraphs, which `:` alone parts, and its code words are code.
    const QStandardItem& diaphragm = commandItem(tree, "rigidDiaphragm");
    const QStringList paragraphs = diaphragm.data(descriptionRole).toStringList();
    // Stops the test here if the list is too short, since the next line reads its first element.
    ASSERT_GE(paragraphs.size(), 2);
    EXPECT_TRUE(paragraphs[0].startsWith("Makes the nodes `$cNodeTag1 ...` move with the master "
                                         "node `$rNodeTag` as a body that is rigid in its own "
                                         "plane"))
        << paragraphs[0].toStdString();
    // The tool tip is HTML with one <p> for each paragraph and backquoted words in <code>, while
    // the status tip is plain text without either mark.
    EXPECT_EQ(diaphragm.toolTip().count("<p>"), paragraphs.size());
    EXPECT_TRUE(diaphragm.toolTip().startsWith(
        "<p>Makes the nodes <code>$cNodeTag1 ...</code> move with the master node <code>$rNodeTag"
        "</code> as"));
    EXPECT_TRUE(diaphragm.statusTip().startsWith("Makes the nodes $cNodeTag1 ... move"));
    EXPECT_FALSE(diaphragm.statusTip().contains('`'));
    EXPECT_EQ(commandItem(completions, "rigidDiaphragm").toolTip(), diaphragm.toolTip());

    // A link to a part of the reference is its words alone.
    const QStandardItem& recorder = commandItem(tree, "recorder");
    EXPECT_TRUE(recorder.data(descriptionRole).toStringList().join(' ').contains("](#recorders)"));
    EXPECT_TRUE(recorder.toolTip().contains("See Recorders for what they write"));
    EXPECT_TRUE(recorder.statusTip().contains("See Recorders for what they write"));
}

/// The text of the description that the widget's tip shows, if it shows one.
QString shownTip(const QWidget& owner) {
    // Searches children at every depth. The empty result stands for no visible tip, which lets the
    // tests wait for a tip to vanish.
    for (const DescriptionTip* tip : owner.findChildren<DescriptionTip*>())
        if (tip->isVisible())
            return tip->text();
    return {};
}

// Without a visible tip this is a null rectangle, which intersects nothing, so a check for overlap
// means something only after a wait for the tip.
QRect tipPlace(const QWidget& owner) {
    for (const DescriptionTip* tip : owner.findChildren<DescriptionTip*>())
        if (tip->isVisible())
            return tip->geometry();
    return {};
}

/// Presses Down in the menu until the entry, named without its outer blanks, is active, and Right
/// to open its submenu, if it has one.
QMenu* reachByKeys(QMenu& menu, const QString& text) {
    // The text is compared before each press, so an entry that is already active needs none. The
    // bound ends the search when the entry is missing, and the expectation below then reports it.
    for (int presses = 0; presses < 300; ++presses) {
        if (menu.activeAction() != nullptr && menu.activeAction()->text().trimmed() == text)
            break;
        QTest::keyClick(&menu, Qt::Key_Down);
    }
    EXPECT_EQ(menu.activeAction() ? menu.activeAction()->text().trimmed() : QString(), text);
    // Null for an entry without a submenu, such as a template.
    QMenu* submenu = menu.activeAction() ? menu.activeAction()->menu() : nullptr;
    if (submenu != nullptr) {
        QTest::keyClick(&menu, Qt::Key_Right);
        EXPECT_TRUE(QTest::qWaitFor([&] { return submenu->isVisible(); })) << text.toStdString();
    }
    return submenu;
}

TEST_F(CommandHelp, TheMenuAndThePopupShowTheDescriptions) {
    QObject owner;
    const QStandardItemModel& tree = *loadCommandTree(&owner);
    const QString described = commandItem(tree, "constraints").toolTip();
    const std::unique_ptr<QMenu> menu(buildCommandMenu(tree, nullptr, [](const QString&) {}));
    const QMenu& analysis = *entryOf(*menu, "analysis").menu();
    QAction& command = entryOf(analysis, "constraints");
    EXPECT_EQ(command.toolTip(), described);
    // A template without a description of its own shows that of the entry above it.
    const QStandardItem& penalty = *commandItem(tree, "constraints").child(1);
    // Pins the row number used above to the entry that is meant.
    ASSERT_EQ(penalty.text(), "Penalty");
    // Works out the expected tip either way, so the test holds whether or not Penalty gets a
    // description of its own.
    const QString penaltyTip = penalty.toolTip().isEmpty() ? described : penalty.toolTip();
    EXPECT_EQ(entryOf(*command.menu(), "Penalty").toolTip(), penaltyTip);
    EXPECT_EQ(entryOf(*entryOf(*command.menu(), "Penalty").menu(),
                      "constraints Penalty $alphaSP $alphaMP")
                  .toolTip(),
              penaltyTip);

    // The popup shows the description of the row that the keys reach.
    type("constrain");
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    press("Down");
    const auto* popup = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    // Looks up whatever row became current instead of assuming which one comes first.
    const QString reached = commandItem(tree, popup->currentIndex().data().toString()).toolTip();
    // An empty tip would equal the empty result of shownTip, and the wait below would pass with
    // nothing shown.
    EXPECT_FALSE(reached.isEmpty());
    EXPECT_TRUE(waitFor([&] { return shownTip(console()) == reached; }))
        << shownTip(console()).toStdString();
    press("Escape");
}

/// A menu entry reached by the keys, and a row of the completer's list as soon as it opens, show
/// their descriptions beside the menu or the list and never over it; a template too long for a
/// menu shows its start there and the whole of it in its tip.
TEST_F(CommandHelp, TipsStandBesideWhatTheyDescribe) {
    QObject owner;
    const QStandardItemModel& tree = *loadCommandTree(&owner);
    const std::unique_ptr<QMenu> menu(buildCommandMenu(tree, nullptr, [](const QString&) {}));
    menu->popup({20, 20});
    ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
    QMenu& model = *reachByKeys(*menu, "model");
    QMenu* beam = reachByKeys(*reachByKeys(model, "element"), "elasticBeamColumn");
    ASSERT_NE(beam, nullptr);
    const QString section = "element elasticBeamColumn $eleTag $iNode $jNode $secTag $transfTag";
    reachByKeys(*beam, section);
    const QString tip = entryOf(*beam, section).toolTip();
    EXPECT_TRUE(tip.contains("in space only")) << tip.toStdString();
    EXPECT_TRUE(waitFor([&] { return shownTip(*menu) == tip; })) << shownTip(*menu).toStdString();
    EXPECT_FALSE(tipPlace(*menu).intersects(beam->geometry()));
    menu->hide();
    EXPECT_TRUE(waitFor([&] { return shownTip(*menu).isEmpty(); }));

    const QMenu& pinching =
        *entryOf(*entryOf(model, "uniaxialMaterial").menu(), "PinchingLimitStateMaterial").menu();
    const QAction& longest = *pinching.actions().front();
    // The limit is three quarters of the usable screen width, so 1440 pixels on a screen with
    // 1920.
    EXPECT_LE(pinching.fontMetrics().horizontalAdvance(longest.text()),
              pinching.screen()->availableGeometry().width() * 3 / 4);
    // Together these two check the beginning and the end of the template, so a tip cut short like
    // the menu text would fail.
    EXPECT_TRUE(longest.toolTip().startsWith("<p><code>uniaxialMaterial PinchingLimitStateMaterial "
                                             "$matTag $nodeT $nodeB $driftAxis $Kelas"));
    EXPECT_TRUE(longest.toolTip().contains("$dmgSCyc</code></p>"));

    focus(console());
    type("fix");
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    const QWidget& list = *QApplication::activePopupWidget();
    // No key has moved the selection here, unlike in the test above, so the tip must come with the
    // opening of the list.
    EXPECT_TRUE(waitFor([&] { return shownTip(console()) == commandItem(tree, "fix").toolTip(); }))
        << shownTip(console()).toStdString();
    EXPECT_FALSE(tipPlace(console()).intersects(list.geometry()));
    press("Escape");
    EXPECT_TRUE(waitFor([&] { return shownTip(console()).isEmpty(); }));
}

/// A tip keeps an option and its hyphen on one line, whatever its width.
TEST_F(CommandHelp, TipsKeepOptionsWhole) {
    QObject owner;
    const QString tip = commandItem(*loadCommandTree(&owner), "elasticBeamColumn").toolTip();
    // Without the option in the text, the count of broken lines would be zero for no reason.
    ASSERT_TRUE(tip.contains("cMass"));
    QTextDocument document;
    document.setHtml(tip);
    int broken = 0;
    // Lays the tip out at 271 widths, from 60 to 600 in steps of 2, so that line ends fall at many
    // places in the text.
    for (int width = 60; width <= 600; width += 2) {
        document.setTextWidth(width);
        static_cast<void>(document.size()); // lays it out
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout& layout = *block.layout();
            // Compares each line with the one before it, so a block of a single line has nothing
            // to check.
            for (int line = 1; line < layout.lineCount(); ++line) {
                const QTextLine before = layout.lineAt(line - 1), after = layout.lineAt(line);
                const QString end = block.text().mid(before.textStart(), before.textLength());
                const QString start =
                    block.text().mid(after.textStart(), after.textLength()).remove(QChar(0x2060));
                // Adds 1 when a line ends in a hyphen and the next begins with the option's name.
                // The word joiner U+2060 was removed from that start, since it would hide the name
                // from startsWith.
                broken +=
                    end.endsWith('-') && (start.startsWith("cMass") || start.startsWith("mass"));
            }
        }
    }
    EXPECT_EQ(broken, 0);
}

TEST_F(CommandHelp, OffersNestedScriptsOnlyWhileTheyAreFew) {
    QObject owner;
    for (const char* name : {"a.tcl", "notes.txt", "sub/deep/c.tcl"})
        makeFile(name);
    // Makes `link` point to `sub`. Neither list below contains it, so links are neither offered
    // nor followed.
    QFile::link("sub", "link");
    EXPECT_EQ(below(*loadCommandModel(&owner), {"source"}).join(' '), "a.tcl sub/deep/c.tcl");
    EXPECT_EQ(below(*loadCommandModel(&owner), {"cd"}).join(' '), "sub sub/deep");
    // Adds sub/0.tcl to sub/99.tcl, which makes 101 nested scripts with c.tcl. The test thus
    // places the limit somewhere between 1 and 101 without fixing it.
    for (int i = 0; i < 100; ++i)
        QFile::copy("a.tcl", QString("sub/%1.tcl").arg(i));
    // Each check loads a new model to take in the files made since the last one. The script at the
    // top stays on offer when the nested ones are dropped.
    EXPECT_EQ(below(*loadCommandModel(&owner), {"source"}).join(' '), "a.tcl");
}

} // namespace
} // namespace velmora
