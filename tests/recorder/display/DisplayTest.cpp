/*
 * Drives the display, view, image and video commands and compares what they draw, or the message
 * they refuse with, as text. The fixture replaces the opening of windows, so each renderer writes
 * its calls to a shared log, and drawnBy() returns the part that one script added. Later tests
 * check the file format of a drawing record and feed the same text back through the video player,
 * so the writer and the reader are held to one format.
 */
#include "interpreter/Interpreter.h"
#include "interpreter/RendererWindows.h"
#include "recorder/display/DrawingRecord.h"
#include "support/ErrorCapture.h"
#include "support/LoggingRenderer.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Holds one truss from (0, 0) to (10, 4), whose bounds give the view values expected below.
class Display : public testing::Test {
protected:
    Display() {
        windows.open = [this](const RendererWindows::Request& asked) {
            request = asked;
            return std::make_unique<LoggingRenderer>(&log, asked.title);
        };
        // This has to follow the assignment of windows.open only for scripts that open a window,
        // but it already needs the interpreter and the log, which are members and so exist by now.
        drawnBy("model basic -ndm 2 -ndf 2; node 1 0 0; node 2 10 4;"
                "uniaxialMaterial Elastic 1 100; element truss 1 1 2 1.0 1");
    }

    std::string drawnBy(const std::string& script) {
        log.str("");
        EXPECT_EQ(interpreter.evaluate(script), 0) << script << ": " << errors.text();
        return log.str();
    }

    std::string refusalOf(const std::string& script) {
        // Drops earlier messages, so that what is returned belongs to this script alone.
        errors.take();
        EXPECT_NE(interpreter.evaluate(script), 0) << script;
        return errors.take();
    }

    ErrorCapture errors;
    // The log is declared before the interpreter and so outlives the renderers that write to it.
    std::ostringstream log;
    RendererWindows::Request request;
    Interpreter interpreter;
    RendererWindows& windows = interpreter.state<RendererWindows>();
};

// The view centres on (5, 2). The window reaches 6.25 each way, half of the longer side of 10 plus
// a quarter of that, and the planes lie at the diagonal, the root of 116. Node 3 lies far outside,
// yet the second drawing sends no new view. Its node mode of 0 leaves out the labels.
TEST_F(Display, TakesItsViewFromTheBoundsOnce) {
    drawnBy("recorder display Model 1 2 300 200 -wipe");
    EXPECT_EQ(drawnBy("record"), "clear; vrp 5 2 0; window -6.25 6.25 -6.25 6.25; "
                                 "planes 10.7703 -10.7703; start; line 0 0 0 10 4 0; text 1; "
                                 "text 2; done; ");
    EXPECT_EQ(drawnBy("node 3 50 50; display 1 0 1"), "clear; start; line 0 0 0 10 4 0; done; ");
}

// The window 1 0 0 1 has its left edge beyond its right one and leaves no trace in the log, though
// the script succeeds. The next display therefore fills in a window from the bounds, and leaves
// alone the values that were accepted.
TEST_F(Display, KeepsTheViewValuesThatItsWindowAccepted) {
    drawnBy("recorder display Model 1 2 300 200");
    EXPECT_EQ(drawnBy("vrp 1 2 3; vpn 0 0 1; vup 0 1 0; prp 4 5 6; plane 7 -8; port -1 0 0 1;"
                      "projection perspective; fill wire; viewWindow 1 0 0 1; clearImage"),
              "vrp 1 2 3; vpn 0 0 1; vup 0 1 0; prp 4 5 6; planes 7 -8; port -1 0 0 1; "
              "perspective; wire; clear; ");
    EXPECT_EQ(drawnBy("display 0 0 1"), "window -6.25 6.25 -6.25 6.25; start; done; ");
}

TEST_F(Display, NamesTheWordsThatItPassesOver) {
    drawnBy("recorder display Model 1 2 300 200 -wipe -fast");
    EXPECT_EQ(errors.take(), "WARNING recorder display - ignoring -fast, which it does not read\n");
    const std::pair<const char*, const char*> cases[] = {
        {"vrp 1 2 3 4", "vrp - ignoring 4"},
        {"vpn 0 0 1 -foo", "vpn - ignoring -foo"},
        {"plane 7 -8 9", "plane - ignoring 9"},
        {"port -1 0 0 1 extra", "port - ignoring extra"},
        {"projection perspective 1", "projection - ignoring 1"},
        {"fill wire extra", "fill - ignoring extra"},
        {"clearImage all", "clearImage - ignoring all"},
    };
    for (const auto& [script, ignored] : cases) {
        errors.take();
        EXPECT_EQ(interpreter.evaluate(script), 0) << script;
        EXPECT_EQ(errors.take(), "WARNING " + std::string(ignored) + ", which it does not read\n");
    }
    errors.take();
    // The surplus word is passed over while the command itself still takes effect.
    EXPECT_EQ(drawnBy("vrp 1 2 3 4; plane 7 -8 9"), "vrp 1 2 3; planes 7 -8; ");
    errors.take();
    drawnBy("vrp 1 2 3; fill wire; clearImage");
    EXPECT_EQ(errors.take(), "");
}

// The first record always draws. After 0.1 the next drawing is due at 0.6, so 0.3 is skipped, and
// 0.65 is too close to 0.6.
TEST_F(Display, DrawsOncePerInterval) {
    drawnBy("recorder display Model 1 2 300 200 -dT 0.5");
    std::string times;
    for (const std::string time : {"0.1", "0.3", "0.6", "0.65", "1.2"})
        if (!drawnBy("setTime " + time + "; record").empty())
            times += time + " ";
    EXPECT_EQ(times, "0.1 0.6 1.2 ");
}

TEST_F(Display, SavesItsOwnWindowATitledOneOrTheModelView) {
    windows.saveModelView = [this](std::string_view name) {
        log << "view " << name;
        return 0;
    };
    drawnBy("recorder display First 0 0 10 10; recorder display Second 0 0 10 10");
    EXPECT_EQ(drawnBy("saveImage -file a; saveImage -file b -image First; saveImage c"),
              "save a; save b; view c");
    // With the windows wiped, the view commands and the save to a file succeed and do nothing,
    // even for "display x", which is refused while a window is open. The model view does not
    // depend on these windows and still saves.
    EXPECT_EQ(drawnBy("wipe; vrp 1 2 3; display x; saveImage -file a; saveImage c"), "view c");

    // The model view's form reads only the name.
    errors.take();
    EXPECT_EQ(drawnBy("saveImage d -file 2"), "view d");
    EXPECT_EQ(errors.take(), "WARNING saveImage - ignoring -file 2, which it does not read\n");
}

TEST_F(Display, RefusesWrongWords) {
    drawnBy("recorder display Model 0 0 10 10");
    const std::pair<const char*, const char*> cases[] = {
        {"vrp 1 2", "WARNING args incorrect - vrp xloc yloc zloc \n"},
        {"vup 1 x 3", "WARNING invalid y_dirn - vup x_dirn y_dirn z_dirn\n"},
        {"prp 1 2 x", "WARNING invalid z_loc - cop x_loc y_loc z_loc\n"},
        {"plane 1", "WARNING args incorrect - dist near far \n"},
        {"display 1 x", "WARNING invalid displayFact - display displayMode displayFact\n"},
        {"display 1 2 3 4", "WARNING args incorrect - display eleMode <nodeMode> fact\n"},
        {"saveImage -image Model", "WARNING saveImage - need a fileName\n"},
        {"saveImage -image No -file a", "Renderer::saveImage - no renderer with title: No found\n"},
        {"video -window A -size 5",
         "WARNING unknown -size want - video -window windowTitle? -file fileName?\n"},
        {"video -window A -file none",
         "WARNING TclVideoPlayer::TclVideoPlayer() - could not open file none\n"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_EQ(refusalOf(script), message);

    windows.open = nullptr;
    EXPECT_EQ(refusalOf("recorder display Model 0 0 10 10"),
              "WARNING recorder display - could not open a window\n");
}

// A vertex row is a position followed by a colour. The last two vertex rows are the polygon, which
// is written without a keyword of its own.
const std::string recordedImage = "StartImage\nVRP 1 2 3 \nVPN 0 0 1 \nVUV 0 1 0 \nCOP 0 0 9 \n"
                                  "PROJECTIONMODE 1\nVPWINDOW -4 4 -2 2 \nPLANES 1 -1\n"
                                  "PORTWINDOW -1 1 -1 1 \n"
                                  "Point\n0 0 0 1 0 0 \n"
                                  "Line\n0 0 0 1 0 0 \n1 0.5 0 0 0 1 \n"
                                  "0 0 0 1 0 0 \n1 0.5 0 0 0 1 \n"
                                  "DoneImage\n";

TEST(DrawingRecord, HoldsTheViewAndFiguresOfEachImage) {
    const ColouredVertex ends[] = {{{0, 0, 0}, {1, 0, 0}}, {{1, 0.5, 0}, {0, 0, 1}}};
    DrawingRecord record("written.rec");
    ASSERT_TRUE(record.begin("Two words", {1, 2, 30, 40}));
    // Figures added before the first startImage, and the doneImage after them, leave nothing in
    // the file.
    record.add(DrawingRecord::Figure::Line, ends);
    record.doneImage();
    // The planes and the port are not given here, so the file shows their defaults, 1 -1 and -1 1
    // -1 1.
    record.startImage({{1, 2, 3},
                       {0, 0, 1},
                       {0, 1, 0},
                       {0, 0, 9},
                       ViewSettings::Projection::Perspective,
                       {-4, 4, -2, 2}});
    record.add(DrawingRecord::Figure::Point, std::span(ends, 1));
    record.add(DrawingRecord::Figure::Line, ends);
    record.add(DrawingRecord::Figure::Polygon, ends);
    record.doneImage();
    EXPECT_EQ(readFile("written.rec"), "Two words\n1 2 30 40\n" + recordedImage);
}

TEST_F(Display, VideoReplaysViewsAndShiftedLines) {
    // The third image ends after the first vertex of its line, so on replay it sets its view but
    // draws no line and never finishes.
    const std::string cutShort = recordedImage.substr(0, recordedImage.find("1 0.5"));
    writeFile("film.rec", "Two words\n1 2 30 40\n" + recordedImage + recordedImage + cutShort);
    writeFile("offsets.txt", "1 0 0\n2 0 0\n");
    drawnBy("video -window Film -file film.rec -offset offsets.txt");
    // The place and size come from the header of the film, but the title is the one given in the
    // command.
    EXPECT_EQ(std::tie(request.title, request.x, request.height), std::tuple("Film", 1, 40));

    const std::string view = "vrp 1 2 3; vpn 0 0 1; vup 0 1 0; prp 0 0 9; perspective; "
                             "window -4 4 -2 2; planes 1 -1; port -1 1 -1 1; start; clear; ";
    // Each image is shifted by its own row of offsets.txt: the line from 0 to 1 in x runs from 1
    // to 2 in the first image and from 2 to 3 in the second. The point and the polygon are not
    // drawn.
    const std::string film =
        view + "line 1 0 0 2 0.5 0; done; " + view + "line 2 0 0 3 0.5 0; done; " + view;
    // Each play starts again at the first image and the first offset. The offsets are needed at
    // every play, so deleting their file leaves nothing to draw, and a wipe makes play forget the
    // film.
    EXPECT_EQ(drawnBy("play; play"), film + film);
    EXPECT_EQ(drawnBy("file delete offsets.txt; play"), "");
    EXPECT_EQ(drawnBy("video -window Film -file film.rec; wipe; play"), "");
}

} // namespace
} // namespace velmora
