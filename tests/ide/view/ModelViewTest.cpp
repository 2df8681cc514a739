/*
 * Tests the view that draws the model: its colours, standard views, mouse and keys, picking, the
 * draw and saveImage commands, the preferences, and what happens while a command runs. The fixture
 * brings the view to exactly 800 by 600 pixels, so that a model position has a pixel that can be
 * worked out by hand. Tests then look at three things: where a point is projected, the colour of a
 * grabbed pixel, and the lists of points, lines and tags in the current picture. Console output
 * serves for what commands and clicks print.
 */
#include "ide/MainWindow.h"
#include "ide/console/VelmoraInterpreter.h"
#include "ide/support/Files.h"
#include "ide/support/IdeTest.h"
#include "ide/view/HotColdCMap.h"
#include "ide/view/Pixels.h"
#include "ide/view/VelmoraRenderer.h"
#include "interpreter/Command.h"
#include "interpreter/Interpreter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <cmath>

namespace velmora {
namespace {

/// Two rafters from the supports 1 and 2 up to node 3, and a tie.
const QString triangle =
    "model basic -ndm 2 -ndf 2; node 1 0 0; node 2 8 0; node 3 4 3; fix 1 1 1; fix 2 0 1;"
    "uniaxialMaterial Elastic 1 1000; element truss 10 1 3 1 1; element truss 300 2 3 1 1;"
    "element truss 70000 1 2 1 1";

/// A column 4 high, with a mass at its top.
const QString column = "model basic -ndm 2 -ndf 3; node 1 0 0; node 2 0 4 -mass 1 1 0; fix 1 1 1 1;"
                       "geomTransf Linear 1; element elasticBeamColumn 1 1 2 1 1000 0.01 1";

class ModelView : public IdeTest {
protected:
    // The window is resized by the difference between the view and 800 by 600, which leaves room
    // for whatever frames the view. The pixel numbers in the tests depend on that size, so it is
    // awaited before going on.
    void show(const QString& script) {
        run(script);
        trigger("View", "Renderer");
        focus(view);
        view.window()->resize(view.window()->size() - view.size() + QSize(800, 600));
        ASSERT_TRUE(waitFor([&] { return view.size() == QSize(800, 600); }));
    }

    QPoint at(const Triple& position) {
        // Pixel n covers n to n + 1 and has its centre at n + 0.5, so half a pixel comes off
        // before rounding: 400.5 gives pixel 400.
        return (view.project(position) - QPointF(0.5, 0.5)).toPoint();
    }
    // Paints the view on the spot, so it cannot tell whether the view asked for a repaint;
    // onScreen can.
    QImage shown() { return view.grab().toImage(); }
    /// What the display shows of the view, painted when the view last asked to be.
    QImage onScreen() {
        // Handles what is pending but requests no repaint, so a view that did not ask for one
        // still shows its old picture.
        QCoreApplication::processEvents();
        const QPoint corner = view.mapTo(view.window(), QPoint());
        return view.screen()
            ->grabWindow(view.window()->winId(), corner.x(), corner.y(), view.width(),
                         view.height())
            .toImage();
    }
    QString colourAt(QPoint point) { return shown().pixelColor(point).name(); }
    /// Just below and to the left of a position, where its tag is not.
    QString colourOf(const Triple& position) { return colourAt(at(position) + QPoint(-3, 3)); }

    void expectAt(const Triple& position, QPointF expected) {
        const QPointF found = view.project(position);
        EXPECT_NEAR(found.x(), expected.x(), 0.01);
        EXPECT_NEAR(found.y(), expected.y(), 0.01);
    }

    /// All in one go, so that the time between the events does not depend on the machine's load.
    void send(QEvent::Type type, Qt::MouseButton button, QPoint point) {
        QMouseEvent event(type, point, button, button, {});
        QApplication::sendEvent(&view, &event);
    }
    // No release is sent. The next press sets a new starting point, so drags can follow one
    // another.
    void drag(Qt::MouseButton button, QPoint movement) {
        send(QEvent::MouseButtonPress, button, {100, 100});
        send(QEvent::MouseMove, button, QPoint(100, 100) + movement);
    }

    /// What a click prints.
    QString click(Qt::MouseButton button, QPoint point) {
        // The last line feed stands before the prompt, so earlier picks are not searched and the
        // result begins with that line feed.
        const int start = transcript().lastIndexOf('\n');
        QTest::mouseClick(&view, button, {}, point);
        EXPECT_TRUE(waitFor([&] { return transcript().indexOf("::pick", start) >= 0; }));
        QApplication::processEvents();
        return transcript().mid(start);
    }

    // Each line has two ends in the list.
    std::size_t numLines() { return view.currentPicture().lines.positions.size() / 2; }

    // Bound after the base class has built the window, once for each test.
    VelmoraRenderer& view = window().getModelView();
};

TEST(HotColdCMap, SpansTheValuesOfAllArrays) {
    // The values are replaced in place by colours. The range of 0 to 100 comes from both arrays
    // together, and infinity does not stretch it but takes the colour of the maximum. From blue,
    // green rises up to 30, blue falls up to 50, red rises up to 75 and green falls up to 100; so
    // 15 is halfway to cyan.
    std::vector<Triple> first{{0}, {15}, {30}, {40}}, second{{50}, {75}, {100}, {INFINITY}};
    HotColdCMap map;
    map.mapValues({first, second});
    EXPECT_EQ(first, (std::vector<Triple>{{0, 0, 1}, {0, 0.5, 1}, {0, 1, 1}, {0, 1, 0.5}}));
    EXPECT_EQ(second, (std::vector<Triple>{{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(map.getMinMax(), std::pair(0.0F, 100.0F));
}

TEST_F(ModelView, FloatsClearOfTheMenusAndTheConsoleAndCannotBeDocked) {
    EXPECT_FALSE(view.isVisible());
    trigger("View", "Renderer");
    focus(view);
    // A floating dock is a window of its own, so the view's window is the dock and not the main
    // window.
    QWidget& dock = *view.window();
    const QPoint corner = window().mapFromGlobal(dock.mapToGlobal(QPoint()));
    EXPECT_GE(corner.x(), window().width() / 2);
    EXPECT_GT(corner.y(), window().menuBar()->height());

    // A double click on the title bar would dock an ordinary dock widget again.
    QTest::mouseDClick(&dock, Qt::LeftButton, {}, {100, 8});
    EXPECT_NE(view.window(), &window());
    EXPECT_EQ(std::ranges::count_if(dock.findChildren<QAbstractButton*>(), &QWidget::isVisible), 1)
        << "only the button that closes";
}

TEST_F(ModelView, ColoursNodesByTheirConstraints) {
    show(triangle + "; node 4 0 3; node 5 8 3; equalDOF 3 4 1; pattern Plain 1 Linear {sp 5 1 0}");
    EXPECT_EQ(colourOf({0, 0}), "#ff0000");
    EXPECT_EQ(colourOf({4, 3}), "#00ff00");
    EXPECT_EQ(colourOf({0, 3}), "#ff00ff");
    // One of the two directions is held, at node 2 by fix and at node 5 by the load pattern, so
    // green is at half of 255. Node 4, which follows another node, was magenta above, while the
    // node it follows stays green.
    for (const Triple& partlyFixed : {Triple{8, 0}, Triple{8, 3}})
        EXPECT_NEAR(QColor(colourOf(partlyFixed)).green(), 127.5, 1);
    EXPECT_EQ(colourAt(at({2, 0})), "#0000ff");
    EXPECT_FALSE(view.currentPicture().legend);
}

TEST_F(ModelView, KeysAndButtonsHideWhatTheyName) {
    show(triangle);
    const auto inkNear = [&](const Triple& position, QPoint offset) {
        return !inkOf(shown().copy(QRect(at(position) + offset, QSize(6, 6)))).isNull();
    };
    const std::tuple<const char*, Triple, QPoint> cases[] = {
        {"Ctrl+Shift+N", {4, 3}, {3, -13}},
        {"Ctrl+Shift+E", {4, 0}, {3, -10}},
        {"Ctrl+E", {2, 0}, {-3, -3}},
        {"Ctrl+N", {4, 3}, {-3, -3}},
    };
    // The keys add up, as nothing is shown again in between. Each patch has ink before its key and
    // none after, which ties the key to the thing it names.
    for (const auto& [key, position, offset] : cases) {
        EXPECT_TRUE(inkNear(position, offset)) << key;
        press(key);
        EXPECT_FALSE(inkNear(position, offset)) << key;
    }
    // What is left is the column of eight buttons, 22 pixels square, at the left edge.
    EXPECT_EQ(inkOf(shown()).size(), QSize(22, 8 * 22));
    // The middle of the seventh button, which brings the nodes back.
    click(Qt::LeftButton, {11, 6 * 22 + 11});
    EXPECT_EQ(colourOf({4, 3}), "#00ff00");

    focus(console());
    // The first case switched the node tags off; the key switches them on again although the
    // console has the focus.
    press("Ctrl+Shift+N");
    EXPECT_TRUE(view.displaySettings().showNodeTags) << "no other dock binds this key";
}

TEST_F(ModelView, StandardViewsFillTheWindow) {
    // The largest extent, 10, takes 500 of the 600 pixels.
    show("model basic -ndm 3 -ndf 3; node 1 0 0 0; node 2 10 6 4");
    const Triple corner{10, 6, 4};
    const double turn = 70 * M_PI / 180, tilt = 80 * M_PI / 180;
    // At 50 pixels a unit the corner lies (5, 3, 2) from the centre of the model, which is drawn
    // at (400, 300). Turned by 70 degrees and then tilted by 80, it comes to about (626.5, 233.4).
    const double across = 5 * std::cos(turn) + 3 * std::sin(turn);
    const double away = -5 * std::sin(turn) + 3 * std::cos(turn);
    const QPointF inSpace(400 + 50 * across,
                          300 - 50 * (away * std::cos(tilt) + 2 * std::sin(tilt)));
    expectAt(corner, inSpace);
    // Each flat view shows two of the offsets 5, 3 and 2: x and y give (650, 150), x and z (650,
    // 200), y and z (550, 200).
    const std::pair<const char*, QPointF> views[] = {{"Ctrl+3", {650, 150}},
                                                     {"Ctrl+4", {650, 200}},
                                                     {"Ctrl+5", {550, 200}},
                                                     {"Ctrl+6", inSpace}};
    for (const auto& [key, expected] : views) {
        press(key);
        expectAt(corner, expected);
    }
    focus(console());
    press("Ctrl+3");
    expectAt(corner, {650, 150});
}

TEST_F(ModelView, AModelOfNoExtentIsSeenAtTheSizeOfWhatItDraws) {
    // A bearing between two nodes at the origin, whose bounds are that point.
    show("model basic -ndm 2 -ndf 3; node 1 0 0; node 2 0 0 -mass 1 1 1; fix 1 1 1 1;"
         "uniaxialMaterial Elastic 1 100; element elastomericBearing 1 1 2 100 10 0.1 0 0 -P 1"
         " -Mz 1 -orient 0 1 0 -1 0 0; eigen 1");
    // With nothing of any length to draw, one unit takes 300 pixels, half the height.
    expectAt({1, 0}, {700, 300});
    enter("draw -displayFact 5 -eigen 1");
    ASSERT_EQ(numLines(), 1U);
    const Triple end = view.currentPicture().lines.positions[1];
    // Longer than the unit that was assumed for the bare point, so the scale checked next must
    // come from the drawn shape.
    EXPECT_GT(std::hypot(end[0], end[1]), 1);
    // The far end lies where the largest extent of another model would: 250 pixels out.
    expectAt(end, {400 + 250 * end[0] / std::hypot(end[0], end[1]),
                   300 - 250 * end[1] / std::hypot(end[0], end[1])});
    EXPECT_EQ(colourAt(at({end[0] / 2, end[1] / 2})), "#0000ff");
    // Without the mode shape the picture is a point again, and the scale must go back with it.
    enter("draw -eleMat");
    expectAt({1, 0}, {700, 300});
}

TEST_F(ModelView, MouseTurnsShiftsAndZoomsUntilTheBoundsChange) {
    show("model basic -ndm 2 -ndf 2; node 1 0 0; node 2 10 6");
    const Triple corner{10, 6};
    drag(Qt::LeftButton, {0, 120});
    // 120 pixels turn the model by 60 degrees, half a degree a pixel. The corner was 150 above the
    // centre, and the cosine of 60 halves that to 75.
    expectAt(corner, {650, 225});
    drag(Qt::RightButton, {-50, 15});
    expectAt(corner, {600, 240});
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, {570, 240});
    // The clicked point moves to the centre and the picture grows by 4/3: the corner, 30 pixels
    // right of the click, ends 40 right of the centre.
    expectAt(corner, {440, 300});
    // The right button shrinks the picture by the inverse, 3/4, so 40 becomes 30. Node 3 lies
    // within the old bounds and must leave the view as it is.
    send(QEvent::MouseButtonDblClick, Qt::RightButton, {400, 300});
    run("node 3 5 5");
    expectAt(corner, {430, 300});

    run("resetDraw");
    expectAt(corner, {650, 150});
    drag(Qt::LeftButton, {120, 0});
    // Turned by 60 degrees about the upright axis, the 250 pixels across become 125.
    expectAt(corner, {525, 150});
    run("node 4 0 10");
    // Node 4 raises the bounds to 10 by 10, which undoes the turn. From the new centre (5, 5) the
    // corner is 5 across and 1 up.
    expectAt(corner, {650, 250});
}

TEST_F(ModelView, ClicksPrintWhatIsUnderThem) {
    show(triangle + "; equalDOF 3 2 1");
    // The second click falls on the element's tag.
    EXPECT_TRUE(click(Qt::LeftButton, at({7, 0.75})).contains("Element: 300 "));
    EXPECT_TRUE(click(Qt::LeftButton, at({4, 0}) + QPoint(4, -3)).contains("Element: 70000 "));
    // Node 2 is held by fix and follows node 3 in one direction, so both kinds of constraint are
    // printed. The dot of QRegExp also matches line feeds, so the pattern spans the lines.
    EXPECT_TRUE(click(Qt::RightButton, at({8, 0}))
                    .contains(QRegExp("clicked right mode: 2.*Node: 2.*SP_Con.*MP_Con")));
    EXPECT_EQ(click(Qt::LeftButton, {700, 50}),
              "\nOpenGlWidget::pick (x,y): 700 50  clicked Left mode: 1\nVelmora> ");
}

TEST_F(ModelView, NearerFacesHideFartherOnesAndArePickedAtAnyZoom) {
    // Three plates lie 0.01 apart. The nearest from above is the second of them, so neither the
    // first nor the last one drawn would be the right answer by chance.
    show(R"(model basic -ndm 3 -ndf 6
        section ElasticMembranePlateSection 1 1000 0.2 0.1 0
        foreach {tag z} {1 0  2 0.01  3 -0.01} {
            foreach {i x y} {1 0 0  2 10 0  3 10 10  4 0 10} {node $tag$i $x $y $z}
            element ShellMITC4 $tag ${tag}1 ${tag}2 ${tag}3 ${tag}4 1
        })");
    press("Ctrl+3");
    EXPECT_TRUE(click(Qt::LeftButton, {300, 200}).contains("Element Number: 2"));
    // Zooming in must not change which of the close plates is in front.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, {400, 300});
    EXPECT_TRUE(click(Qt::LeftButton, {300, 200}).contains("Element Number: 2"));
}

TEST_F(ModelView, DrawShowsTheDeformedShapeWithALegend) {
    // By statics the rafters carry -5 and the tie 4, which lengthens it by 0.032.
    show(triangle + "; pattern Plain 1 Linear {load 3 0 -6}; analysis Static; analyze 1");
    enter("draw -displayFact 50 axialForce");
    // The tie's 0.032, enlarged 50 times, moves node 2 by 1.6 from 8 to 9.6.
    EXPECT_NE(colourOf({9.6, 0}), "#ffffff");
    // Nothing is left at the old place of node 2.
    EXPECT_EQ(colourOf({8, -0.1}), "#ffffff");
    // The tie carries the largest force, 4, and so has the colour of the legend's upper end. The
    // rafters carry 5 each in compression, because two times 5 times 3/5 balances the load of 6.
    EXPECT_EQ(colourAt(at({2, 0})), "#ff0000");

    const auto& legend = view.currentPicture().legend;
    ASSERT_TRUE(legend);
    EXPECT_FLOAT_EQ(legend->min, -5);
    EXPECT_FLOAT_EQ(legend->max, 4);
    // The legend runs from blue at the left to red at the right.
    EXPECT_GT(QColor(colourAt({95, 585})).blue(), 240);
    EXPECT_GT(QColor(colourAt({718, 585})).red(), 240);
}

TEST_F(ModelView, DrawShowsAModeShape) {
    show(column + "; eigen 1");
    enter("draw -hideNodeTag");
    EXPECT_EQ(numLines(), 1U);
    const double sway = enter("nodeEigenvector 2 1 1").toDouble();
    enter("draw -displayFact 0.5 -eigen 1");
    ASSERT_EQ(numLines(), 1U);
    // A unit mass makes the normalised shape 1 at the top. Its sign is arbitrary, so the size
    // alone is checked here, and the positions below use the value with its sign.
    EXPECT_NEAR(std::abs(sway), 1, 1e-6);
    EXPECT_NEAR(view.currentPicture().lines.positions[1][0], 0.5 * sway, 1e-6);
    EXPECT_NEAR(view.currentPicture().nodes.positions[1][0], 0.5 * sway, 1e-6);
    // The tag stands at the middle of the column and so moves half as far as the top.
    EXPECT_NEAR(view.currentPicture().elementTags[0].position[0], 0.25 * sway, 1e-6);
    EXPECT_EQ(
        enter("draw -eigen 2"),
        "WARNING draw - mode 2 was not computed (1 modes are); the model is drawn undeformed");
    EXPECT_EQ(view.currentPicture().nodes.positions[1], (Triple{0, 4, 0}));
    EXPECT_EQ(enter("draw -eigen 1"), "");
    // Two DOFs with mass have no third mode: the refused search leaves no shape to draw.
    run("catch {eigen 3}");
    EXPECT_EQ(enter("draw -eigen 1"), "WARNING draw - the last eigen failed: there are no modes; "
                                      "the model is drawn undeformed");
    EXPECT_EQ(view.currentPicture().nodes.positions[1], (Triple{0, 4, 0}));
}

TEST_F(ModelView, DrawReadsOptionsAndThenDisplayWords) {
    run(triangle);
    // The cases run in order and show what lasts. A bare draw keeps the words of the one before,
    // while a draw with options alone clears them. An option given a second time ends the options
    // and counts as a word.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"draw -eleMat axialForce", {"axialForce"}}, {"draw", {"axialForce"}},
        {"draw -hideNode -showEleTag", {}},          {"draw -showEle -showEle", {"-showEle"}},
        {"draw -eleClass -eleRange 1", {}},
    };
    for (const auto& [command, words] : cases) {
        run(command);
        EXPECT_EQ(view.displaySettings().displayWords, words) << command;
    }
    // Hidden by the third case; the later commands did not mention nodes and left it so.
    EXPECT_FALSE(view.displaySettings().showNode);
    EXPECT_EQ(view.displaySettings().displayMode, 3);
    // The upper bound is read as 300 despite the letter, so the tie, 70000, is left out. The range
    // holds for this draw alone, as the next one shows.
    run("draw -eleRange 10 300x");
    EXPECT_EQ(numLines(), 2U);
    run("draw");
    EXPECT_EQ(numLines(), 3U);
}

TEST_F(ModelView, NamesTheWordsThatItPassesOver) {
    show(triangle);
    const std::pair<const char*, const char*> cases[] = {
        {"resetDraw 3d", "resetDraw - ignoring 3d"},
        {"drawText Here 4 -1 0 2", "drawText - ignoring 2"},
        {"wipeText all", "wipeText - ignoring all"},
        {"saveImage named.png big", "saveImage - ignoring big"},
    };
    for (const auto& [command, ignored] : cases)
        EXPECT_EQ(enter(command), QString("WARNING %1, which it does not read").arg(ignored));
    for (const char* command :
         {"resetDraw", "drawText Here 4 -1 0", "wipeText", "saveImage plain.png"})
        EXPECT_EQ(enter(command), "") << command;
    // The surplus word changes nothing but the message. The text drawn by an earlier command has
    // been wiped before either picture is saved.
    EXPECT_EQ(QImage("named.png"), QImage("plain.png"));
    EXPECT_FALSE(QImage("named.png").isNull());
}

TEST_F(ModelView, PreferencesClipElementsAndTags) {
    show(triangle);
    trigger("Renderer", "Preferences");
    // The dialog is destroyed when it closes, so it is held by a guarded pointer.
    const QPointer<QDialog> dialog = view.findChild<QDialog*>();
    const auto push = [&](const char* name) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
    };
    auto* max1 = dialog->findChild<QLineEdit*>("max1");
    EXPECT_EQ(max1->text(), "8");
    max1->setText("5");
    dialog->findChild<QCheckBox*>("clip1")->click();
    // At size 0 no node covers the lines, so the pixels checked below show elements or the axis.
    dialog->findChild<QSpinBox*>("nodePointSize")->setValue(0);
    dialog->findChild<QCheckBox*>("drawAxis")->click();
    push("applyButton");
    EXPECT_EQ(colourAt(at({0, 0.4})), "#ff0000") << "the y axis";
    EXPECT_NE(colourAt(at({1, 0.75})), "#ffffff");
    // The point at x = 2 is within the bound of 5, but the tie reaches 8. An element that leaves
    // the range goes as a whole and is not cut.
    EXPECT_EQ(colourAt(at({2, 0})), "#ffffff");
    EXPECT_EQ(colourOf({8, 0}), "#ffffff");
    EXPECT_EQ(view.currentPicture().elementTags.size(), 1U);
    // Nodes 1 and 3, at x = 0 and 4, keep their tags; node 2 at 8 loses its own.
    EXPECT_EQ(view.currentPicture().nodeTags.size(), 2U);

    max1->setText("9");
    push("cancelButton");
    EXPECT_TRUE(waitFor([&] { return dialog.isNull(); }));
    // The new node widens the model to 20. The applied bound stays at 5: neither the cancelled 9
    // nor the new extent replaces it.
    run("node 4 20 0");
    EXPECT_EQ(view.getClipSettings().clipRange[0].max, 5);
}

TEST_F(ModelView, SavesItsPictureEvenWhileHidden) {
    // The view has not been opened in this test, so the picture must come from painting it while
    // hidden. A name without a suffix is written as PNG.
    run(triangle + "; saveImage view.png; drawText Here 4 -1; saveImage plain; wipeText");
    const QImage picture("view.png"), withText("plain", "PNG");
    EXPECT_EQ(picture.pixelColor(at({2, 0})).name(), "#0000ff");
    EXPECT_NEAR(inkOf(withText).bottom(), at({4, -1}).y(), 1);

    // The options of a drawing window's command, before there is one.
    run("wipeText; saveImage -file options.png");
    EXPECT_EQ(QImage("options.png"), picture);
    EXPECT_FALSE(QFileInfo::exists("-file"));
    EXPECT_TRUE(
        enter("saveImage -file t.png -image Other").contains("no renderer with title: Other"));

    // With a drawing window open, a plain file name still saves the picture of this view.
    run("recorder display Other 0 0 50 50; saveImage again.PNG");
    // The dialog adds the suffix of its filter.
    expectFileDialog("menu");
    trigger("Renderer", "Save Image");
    EXPECT_EQ(QImage("again.PNG"), picture);
    EXPECT_EQ(QImage("menu.png"), picture);

    EXPECT_TRUE(enter("saveImage no/view.png").contains("could not write no/view.png"));
    makeFile("frame.tcl", "kept");
    // Each of these must fail, and the script file must keep its text although it was named as a
    // target.
    for (const char* wrong : {"saveImage frame.tcl", "saveImage", "saveImage -file",
                              "saveImage -image a b", "drawText C", "drawText C x"})
        EXPECT_FALSE(console().runCommand(wrong, false, true)) << wrong;
    EXPECT_EQ(contentOf("frame.tcl"), "kept");
}

TEST_F(ModelView, FollowsCommandsButNotOneThatIsUnderWay) {
    show(triangle);
    EXPECT_EQ(numLines(), 3U);
    std::vector<std::size_t> seen;
    QTimer watch;
    // With an interval of 0 this looks at the picture whenever the running script lets events
    // through.
    QObject::connect(&watch, &QTimer::timeout, [&] { seen.push_back(numLines()); });
    watch.start(0);
    run("remove element 10; puts removed; draw; puts drawn; remove element 300");
    watch.stop();
    ASSERT_FALSE(seen.empty());
    // The first look must find all three lines, not a half-changed model. At the end one is left,
    // after both removals.
    EXPECT_EQ(seen.front(), 3U);
    EXPECT_EQ(numLines(), 1U);
}

void runOutOfMemoryCommand(Arguments&) {
    throw std::bad_alloc();
}

TEST_F(ModelView, ACommandThatDoesNotDrawLeavesTheModelAsItStandsOnTheScreen) {
    static const Command rows[] = {{"runOutOfMemory", runOutOfMemoryCommand}};
    interpreter().addCommands(rows);
    show(triangle);
    const QPoint tie = at({2, 0});
    const auto tieShows = [&] { return onScreen().pixelColor(tie).name() == "#0000ff"; };
    // The four ways in which a change can end: normally, with the whole model wiped, in a Tcl
    // error after the change, and in an exception after it.
    for (const char* script : {"remove element 70000", "wipe", "remove element 70000; error no",
                               "remove element 70000; runOutOfMemory"}) {
        run("wipe; " + triangle + "; draw");
        ASSERT_TRUE(waitFor(tieShows)) << script;
        // The result is not checked, because the last two scripts are meant to fail.
        console().runCommand(script, true, true);
        EXPECT_TRUE(waitFor([&] { return !tieShows(); })) << script;
    }
}

TEST_F(ModelView, ItsShortcutsDoNothingWhileACommandRunsButThoseOfItsDialogs) {
    addTypeMeanwhile();
    show(triangle);
    meanwhile = [&] {
        focus(view);
        for (const char* key : {"Ctrl+S", "Ctrl+N", "Ctrl+C", "Ctrl+3"})
            press(key);
    };
    run("typeMeanwhile");
    // Ctrl+N would have hidden the nodes. No dialog opened either, and the note counts all four
    // keys.
    EXPECT_TRUE(view.displaySettings().showNode);
    EXPECT_EQ(view.findChild<QDialog*>(), nullptr);
    EXPECT_TRUE(transcript().endsWith("\n" + droppedNote(4) + "\nVelmora> "))
        << transcript().toStdString();

    // A question that the command asks takes its keys.
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    meanwhile = [&] {
        // No is the default and the answer on closing, so a Yes can come only from the key.
        answer = QMessageBox::question(&view, "Question", "Go on?",
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    };
    expectDialog([](QWidget& dialog) {
        focus(dialog);
        press("Alt+Y");
        // The button shows itself pressed for a moment first.
        const QPointer<QWidget> box = &dialog;
        // Whatever is still open when this returns is closed by the fixture, which would answer No
        // before the button's delayed click.
        EXPECT_TRUE(waitFor([&] { return box.isNull() || !box->isVisible(); }));
    });
    run("typeMeanwhile");
    EXPECT_EQ(answer, QMessageBox::Yes);

    // With the command over, the same shortcut works again.
    focus(view);
    press("Ctrl+N");
    EXPECT_FALSE(view.displaySettings().showNode);
}

TEST_F(ModelView, KeysTypedInItsPreferencesWhileACommandRunsGoNowhere) {
    addTypeMeanwhile();
    show(triangle);
    trigger("Renderer", "Preferences");
    const QPointer<QDialog> dialog = view.findChild<QDialog*>();
    // These belong to the dialog and must not be used once it has closed.
    QLineEdit& max1 = *dialog->findChild<QLineEdit*>("max1");
    QCheckBox& clip1 = *dialog->findChild<QCheckBox*>("clip1");
    // A new bound, the box that clips by it, and Return for OK.
    const auto clipToFive = [&] {
        focus(max1);
        press("End");
        press("Backspace");
        type("5");
        focus(clip1);
        // The blank ticks the box and the line feed is Return. With End, Backspace and the 5, that
        // makes the five keys that the note counts.
        type(" \n");
    };
    meanwhile = clipToFive;
    run("typeMeanwhile");
    EXPECT_EQ(max1.text(), "8");
    EXPECT_FALSE(clip1.isChecked());
    ASSERT_TRUE(!dialog.isNull() && dialog->isVisible());
    EXPECT_FALSE(view.getClipSettings().clipAxis[0]);
    EXPECT_TRUE(transcript().endsWith("\n" + droppedNote(5) + "\nVelmora> "))
        << transcript().toStdString();

    // The same keys now take effect, which proves that it was the running command that stopped
    // them before.
    clipToFive();
    EXPECT_TRUE(waitFor([&] { return dialog.isNull(); }));
    EXPECT_EQ(view.getClipSettings().clipRange[0].max, 5);
    EXPECT_TRUE(view.getClipSettings().clipAxis[0]);
}

TEST_F(ModelView, SurvivesExtremeValues) {
    show(triangle + "; pattern Plain 1 Linear {load 3 0 -6}; analysis Static; analyze 1");
    // Each word stands in turn for the factor, the mode, the range and the text position. The draw
    // and the save must succeed with all of them; drawText may refuse, hence the catch.
    for (const QString word : {"x", "0", "-1", "1e308", "Inf", "NaN", "2147483647", "-2147483648"})
        run(QString("draw -displayFact %1 -eigen %1 -eleRange %1 %1 axialForce;"
                    "catch {drawText a %1 %1 %1}; saveImage view.bmp")
                .arg(word));
    // Goes from a huge extent to an empty model and on to one free node, which must appear in
    // green at its place, so nothing of the earlier scale may linger.
    run("node 9 1e308 0; draw; wipe; draw; model basic -ndm 1; node 1 0");
    EXPECT_EQ(colourOf({0}), "#00ff00");
}

} // namespace
} // namespace velmora
