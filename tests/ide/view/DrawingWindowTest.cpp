/*
 * Checks the drawing windows that scripts open with recorder commands, mostly by the pixels they
 * show. A test runs a script in the console, finds the window by its title, grabs its image and
 * compares the box around its ink with one worked out from the model and the view. The first test
 * needs no window and checks the projection arithmetic alone; the last draws through the renderer
 * directly and replays its recording.
 */
#include "core/Matrix.h"
#include "core/Vector.h"
#include "ide/support/IdeTest.h"
#include "ide/view/Pixels.h"
#include "ide/window/OpenGLRenderer.h"
#include "ide/window/ViewTransform.h"
#include "support/ErrorCapture.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace velmora {
namespace {

/// A bar from (0, 0) to (8, 0), whose end each step pulls 1 further.
const QString bar =
    "model basic -ndm 2 -ndf 2; node 1 0 0; node 2 8 0; fix 1 1 1; fix 2 0 1;"
    "uniaxialMaterial Elastic 1 8; element truss 1 1 2 1 1; pattern Plain 1 Linear {load 2 1 0};"
    "constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-9 5;"
    "algorithm Newton; integrator LoadControl 1; analysis Static";

class DrawingWindow : public IdeTest {
protected:
    // Scripts create these windows, so the title is the handle a test has. A hidden window counts
    // as absent.
    static QWidget* windowTitled(const QString& title) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == title && widget->isVisible())
                return widget;
        return nullptr;
    }

    // Paints the widget anew, so windows lying over it do not matter. Without such a window the
    // image is null.
    static QImage shownIn(const QString& title) {
        QWidget* found = windowTitled(title);
        return found ? found->grab().toImage() : QImage();
    }

    /// Rasterisers differ in the last pixel of a line.
    static void expectInk(const QImage& image, const QRect& expected) {
        const QRect ink = inkOf(image);
        EXPECT_NEAR(ink.left(), expected.left(), 1);
        EXPECT_NEAR(ink.right(), expected.right(), 1);
        EXPECT_NEAR(ink.top(), expected.top(), 1);
        EXPECT_NEAR(ink.bottom(), expected.bottom(), 1);
    }
};

// The view window reaches 10 to each side of the reference point (1, 2) and 5 up and down, so (11,
// -3) lands on its lower right corner, (1, -1). The port from 0 to 1 is one quarter of the range
// from -1 to 1, hence a viewport of half of 400 by 300.
TEST(ViewTransform, ProjectsTheViewWindowOntoThePort) {
    ViewSettings view{.VRP{1, 2, 0},
                      .VUP{0, 1, 0},
                      .PRP{1, 2, 100},
                      .viewWindow{-10, 10, -5, 5},
                      .front = 60,
                      .back = -60,
                      .portWindow{0, 1, 0, 1}};
    const auto expectProjected = [&](QVector3D point, QPointF expected) {
        // Computed on each call, so the later switch to perspective takes effect.
        const auto transform = ViewTransform::of(view, {400, 300});
        ASSERT_TRUE(transform);
        const QVector3D found = (transform->projection * transform->modelView).map(point);
        EXPECT_NEAR(found.x(), expected.x(), 1e-6);
        EXPECT_NEAR(found.y(), expected.y(), 1e-6);
        EXPECT_EQ(transform->viewport, QRect(200, 150, 200, 150));
    };
    expectProjected({11, -3, 50}, {1, -1});
    view.projection = ViewSettings::Projection::Perspective;
    expectProjected({11, -3, 0}, {1, -1});
    // The eye is at z = 100, so a point at z = 50 is drawn twice as far from the axis: 2.5 becomes
    // 5, half of the 10 to the edge.
    expectProjected({3.5, 2, 50}, {0.5, 0});
}

TEST_F(DrawingWindow, RefusesViewsThatAreNone) {
    run(bar + "; recorder display Model 0 0 100 100");
    // The order matters, as the cases share one window: the second mends the zero normal of the
    // first, and the third the parallel up vector of the second. Writing to /dev/full opens well
    // but fails for want of space, which tests the error in the middle of saving. The catch lets a
    // refused command pass as a successful script.
    const std::pair<const char*, const char*> cases[] = {
        {"vrp 0 0 0; record", "View::update() - VPN cannot have zero length"},
        {"vpn 0 0 1; vup 0 0 2; record", "View::update() - VUV X VPN cannot have zero length"},
        {"vup 0 1 0; projection Perspective; record", "must lie before the front plane"},
        {"viewWindow 1 0 0 1", "OpenGLRenderer::setViewWindow() - invalid window 1 0 0 1"},
        {"plane 1 2", "OpenGLRenderer::setClippingPlanes() - invalid planes1 2"},
        {"port -1.5 1 -1 1", "OpenGLRenderer::setPortWindow() - bounds invalid -1.5 1 -1 1"},
        {"catch {recorder display Big 0 0 2147483647 9}", "could not open a window"},
        {"catch {recorder display Flat 0 0 9 0}", "could not open a window"},
        {"catch {saveImage -file no/shot}", "could not open file namedno/shot.BMP"},
        {"file link -symbolic full.BMP /dev/full; catch {saveImage -file full}", "BITMAPHEADER"},
    };
    for (const auto& [script, message] : cases) {
        // New for each case, so that no case passes on the message of an earlier one.
        ErrorCapture errors;
        run(script);
        EXPECT_TRUE(errors.contains(message)) << script << ": " << errors.text();
    }
}

TEST_F(DrawingWindow, DisplayRecorderFollowsTheAnalysisAndSavesABitmap) {
    // The automatic view window is 10 wide, from x = -1.
    run(bar +
        "; recorder display Model 10 10 250 101 -wipe; vpn 0 0 1; vup 0 1 0; display 1 0 0.2");
    // 250 pixels for 10 units make 25 a unit, so the bar from 0 to 8 starts at pixel 25 and is 200
    // long, in the middle of 101 rows.
    expectInk(shownIn("Model"), {25, 50, 200, 1});
    run("analyze 2; saveImage -file shot");
    // Two steps pull the end by 2, drawn at a factor of 0.2: 0.4 units, or 10 pixels more.
    expectInk(shownIn("Model"), {25, 50, 210, 1});
    EXPECT_EQ(QImage("shot.BMP").convertToFormat(QImage::Format_RGB32), shownIn("Model"));
    // The headers take 14 and 40 bytes. A row of 250 pixels has 750 bytes of colour, padded to
    // 752, a multiple of 4.
    EXPECT_EQ(QFileInfo("shot.BMP").size(), 54 + 101 * 752);

    // Tags stand on the bar; the window goes with its recorder.
    run("display 1 0.2");
    EXPECT_NEAR(inkOf(shownIn("Model")).top(), 42, 2);
    run("wipe");
    EXPECT_EQ(windowTitled("Model"), nullptr);
}

TEST_F(DrawingWindow, PlotsDrawSideBySideWithoutAMessage) {
    ErrorCapture errors;
    run(bar + "; node 3 16 0; fix 3 0 1; element truss 2 2 3 1 1;"
              "recorder Node -file curve.out -time -node 2 -dof 1 disp;"
              "recorder plot curve.out Curve 0 0 200 200 -columns 2 1;"
              "algorithmRecorder increments Steps 200 0 200 200 -display; analyze 4");
    EXPECT_EQ(errors.text(), "");
    // The curve is the diagonal of the middle four fifths.
    expectInk(shownIn("Curve").copy(60, 90, 80, 20), {30, 0, 20, 20});
    EXPECT_FALSE(inkOf(shownIn("Steps").copy(0, 100, 200, 100)).isNull());
}

TEST_F(DrawingWindow, VideoReplaysTheLinesThatAWindowRecorded) {
    const Vector red{1, 0, 0};
    const auto film = OpenGLRenderer::open({"Take one", 0, 0, 100, 100, "film.rec"}, [] {});
    ASSERT_TRUE(film);
    film->setVUP(0, 1, 0);
    film->setPRP(0, 0, 10);
    film->setViewWindow(0, 10, 0, 10);
    film->setFillMode("fill");
    for (const double x : {2.0, 6.0}) {
        film->clearImage();
        film->startImage();
        film->drawLine(Vector{x, 1, 0}, Vector{x, 4, 0}, red, red);
        film->drawPolygon(Matrix{{1, 6, 0}, {5, 6, 0}, {1, 9, 0}}, Vector{3, 3, 3});
        film->doneImage();
    }
    // This pixel is the point (1.5, 6.5), inside the triangle.
    EXPECT_EQ(shownIn("Take one").pixelColor(15, 35).name(), "#8f0000");

    run("video -window Replay -file film.rec; play");
    // At 10 pixels a unit the second frame's line stands at column 60, in rows 60 to 89. Ink from
    // the first frame or from the triangle would widen the box, so this also shows that neither is
    // there.
    expectInk(shownIn("Replay"), {60, 60, 1, 30});
    // The lower half alone is compared, since the triangle lies in the upper one.
    EXPECT_EQ(shownIn("Replay").copy(0, 50, 100, 50), shownIn("Take one").copy(0, 50, 100, 50));
}

} // namespace
} // namespace velmora
