/*
 * Asks for every listed icon by name, renders it at 24 by 24 and looks for at least one pixel that
 * is not fully transparent, so a blank icon fails as a missing one does.
 */
#include "ide/Actions.h"

#include "ide/support/IdeTest.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace velmora {
namespace {

using Icons = IdeTest;

/// The editor's icons and the model view's, each plain and as a button.
TEST_F(Icons, EveryIconIsDrawn) {
    const QStringList names{"find",   "print",   "Velmora",     "new",      "open",
                            "reload", "save",    "saveAs",      "close",    "closeAll",
                            "run",    "drawEle", "drawEleTags", "drawNode", "drawNodeTags",
                            "12",     "13",      "23",          "123"};
    QStringList wanted = names;
    // The names from index 11, "drawEle", to the end also have a button form: 19 plain names and 8
    // with the suffix make the 27 checked below, so a name added to the list changes that sum.
    for (const QString& name : names.mid(11))
        wanted.append(name + "Button");
    ASSERT_EQ(wanted.size(), 27);
    for (const QString& name : wanted) {
        const QImage image = loadIcon(name).pixmap(24, 24).toImage();
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        bool inked = false;
        // Both loops stop at the first inked pixel.
        for (int y = 0; y < image.height() && !inked; ++y)
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(inked) << name.toStdString();
    }
}

} // namespace
} // namespace velmora
