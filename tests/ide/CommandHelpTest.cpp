/*
 * Checks the command help by looking up paths in its two models, partly against files made for the
 * test. below() returns the texts sorted, so the expectations do not depend on the order of rows.
 */
#include "ide/help/CommandHelp.h"

#include "ide/support/Files.h"
#include "ide/support/IdeTest.h"
#include "interpreter/Interpreter.h"

#include <QStandardItemModel>

namespace velmora {
namespace {

using CommandHelp = IdeTest;

/// The sorted texts of the children of the item at the end of a path.
QStringList below(const QStandardItemModel& model, const QStringList& path) {
    QList<const QStandardItem*> items{model.invisibleRootItem()};
    QStringList texts;
    // Goes down one level per pass, and the pass after the last path entry collects the texts.
    // Items with equal texts are all followed; a path without a match gives an empty list.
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

TEST_F(CommandHelp, OffersNestedScriptsOnlyWhileTheyAreFew) {
    QObject owner;
    for (const char* name : {"a.tcl", "notes.txt", "sub/deep/c.tcl"})
        makeFile(name);
    // The link must be neither followed nor offered as a directory.
    QFile::link("sub", "link");
    EXPECT_EQ(below(*loadCommandModel(&owner), {"source"}).join(' '), "a.tcl sub/deep/c.tcl");
    EXPECT_EQ(below(*loadCommandModel(&owner), {"cd"}).join(' '), "sub sub/deep");
    // Brings the scripts to 102, and the nested ones are then left out.
    for (int i = 0; i < 100; ++i)
        QFile::copy("a.tcl", QString("sub/%1.tcl").arg(i));
    EXPECT_EQ(below(*loadCommandModel(&owner), {"source"}).join(' '), "a.tcl");
}

} // namespace
} // namespace velmora
