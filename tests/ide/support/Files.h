#pragma once

#include "ide/Text.h"

#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {

inline QString contentOf(const QString& fileName) {
    return readTextFile(fileName).value_or("(no such file)");
}

/// Makes the file's directory too.
inline void makeFile(const QString& fileName, const QString& text = {}) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()) && writeTextFile(fileName, text));
}

/// What a file dialog lists under one of its filters, sorted, once it shows the names expected or
/// has had a few seconds to read its directory.
inline QStringList listedBy(QFileDialog& dialog, const QString& filter,
                            const QStringList& expected) {
    dialog.selectNameFilter(filter);
    EXPECT_EQ(dialog.selectedNameFilter(), filter);
    const auto* view = dialog.findChild<QListView*>("listView");
    QStringList names;
    (void)QTest::qWaitFor(
        [&] {
            names.clear();
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                names.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
            names.sort();
            return names == expected;
        },
        5000);
    return names;
}

} // namespace velmora
