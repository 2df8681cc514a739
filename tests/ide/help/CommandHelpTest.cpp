#include "ide/help/CommandHelp.h"
#include "ide/help/CommandMenu.h"

#include "ide/support/Files.h"
#include "ide/support/IdeTest.h"
#include "interpreter/Interpreter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QStandardItemModel>
#include <QToolTip>

namespace velmora {
namespace {

using CommandHelp = IdeTest;

/// The sorted texts of the children of the item at the end of a path.
QStringList below(const QStandardItemModel& model, const QStringList& path) {
    QList<const QStandardItem*> items{model.invisibleRootItem()};
    QStringList texts;
    for (int depth = 0; depth <= path.size(); ++depth)
        for (const QStandardItem* item : std::exchange(items, {}))
            for (int row = 0; row < item->rowCount(); ++row) {
                if (depth == path.size())
                    texts.append(item->child(row)->text());
                else if (item->child(row)->text() == path[depth])
                    items.append(item->child(row));
            }
    texts.sort();
    return texts;
}

TEST_F(CommandHelp, OnlyTheTreeHasCategoriesAndDots) {
    QObject owner;
    const QString option = "<-lvalueFact $LVALUE=10>";
    EXPECT_EQ(below(*loadCommandTree(&owner), {"analysis", "system", "UmfPack"}),
              (QStringList{".", option}));
    EXPECT_EQ(below(*loadCommandModel(&owner), {"system", "UmfPack"}), QStringList{option});
}

/// Every command that exists after one or another of the scripts that bring commands with them.
QSet<QString> existingCommands(Interpreter& interpreter) {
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
        EXPECT_EQ(interpreter.evaluate(script), 0) << script;
        interpreter.evaluate("info commands");
        for (const QString& name : toQString(interpreter.result()).split(' '))
            names.insert(name);
    }
    return names;
}

std::vector<Command> commandRows() {
    std::vector<Command> rows;
    for (const auto& topics : {startUpTopics(), modelTopics()})
        for (Commands topic : topics)
            rows.insert(rows.end(), topic.begin(), topic.end());
    return rows;
}

TEST_F(CommandHelp, ListsEveryCommandThatDoesSomethingAndNoOther) {
    // Internal, or there only to say that they are not available.
    QStringList needNoHelp = {"oldputs", "mp"};
    for (const Command& command : commandRows())
        if (command.handler == noOpCommand)
            needNoHelp.append(command.name);
    interpreter().evaluate(
        "concat [info procs] [[interp create plain] eval {info commands}] plain");
    needNoHelp += toQString(interpreter().result()).split(' ');

    QObject owner;
    const QStringList listed = below(*loadCommandModel(&owner), {});
    const QSet<QString> existing = existingCommands(interpreter());
    for (const QString& name : existing)
        EXPECT_TRUE(listed.contains(name) || needNoHelp.contains(name))
            << name.toStdString() << " is missing from src/ide/help";
    for (const QString& name : listed)
        EXPECT_TRUE(existing.contains(name)) << name.toStdString() << " is not a command";
}

TEST_F(CommandHelp, ListsEveryTypeWord) {
    QObject owner;
    const QStandardItemModel& model = *loadCommandModel(&owner);
    for (const Command& command : commandRows()) {
        if (command.typeWords == nullptr)
            continue;
        QStringList listed = below(model, {command.name}).join(' ').split(' ');
        if (command.name == std::string_view("recorder")) // the two share one table
            listed += below(model, {"algorithmRecorder"});
        for (const auto& spellings : command.typeWords())
            EXPECT_TRUE(listed.contains(toQString(spellings.front())))
                << command.name << " " << spellings.front() << " is missing from src/ide/help";
    }
}

/// Every item of the model, depth first.
std::vector<const QStandardItem*> itemsOf(const QStandardItemModel& model) {
    std::vector<const QStandardItem*> items{model.invisibleRootItem()};
    for (std::size_t next = 0; next < items.size(); ++next)
        for (int row = 0; row < items[next]->rowCount(); ++row)
            items.push_back(items[next]->child(row));
    return items;
}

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
    ASSERT_GE(paragraphs.size(), 2);
    EXPECT_TRUE(paragraphs[0].startsWith("Makes the nodes `$cNodeTag1 ...` move with the master "
                                         "node `$rNodeTag` as a body that is rigid in its own "
                                         "plane"))
        << paragraphs[0].toStdString();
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
    ASSERT_EQ(penalty.text(), "Penalty");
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
    const QString reached = commandItem(tree, popup->currentIndex().data().toString()).toolTip();
    EXPECT_FALSE(reached.isEmpty());
    EXPECT_TRUE(waitFor([&] { return QToolTip::text() == reached; }))
        << QToolTip::text().toStdString();
    press("Escape");
}

TEST_F(CommandHelp, OffersNestedScriptsOnlyWhileTheyAreFew) {
    QObject owner;
    for (const char* name : {"a.tcl", "notes.txt", "sub/deep/c.tcl"})
        makeFile(name);
    QFile::link("sub", "link");
    EXPECT_EQ(below(*loadCommandModel(&owner), {"source"}).join(' '), "a.tcl sub/deep/c.tcl");
    EXPECT_EQ(below(*loadCommandModel(&owner), {"cd"}).join(' '), "sub sub/deep");
    for (int i = 0; i < 100; ++i)
        QFile::copy("a.tcl", QString("sub/%1.tcl").arg(i));
    EXPECT_EQ(below(*loadCommandModel(&owner), {"source"}).join(' '), "a.tcl");
}

} // namespace
} // namespace velmora
