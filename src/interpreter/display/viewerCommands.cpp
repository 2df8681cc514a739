/*
 * Runs the commands that steer the current TclFeViewer: its view, its windows, what it displays
 * and the images it saves. Handlers take the arguments and the viewer, and `onViewer` turns them
 * into ordinary commands. Some settings go through the viewer and others straight to its renderer.
 * Reading an image request and carrying it out are separate functions outside the unnamed
 * namespace, so other code can use them too.
 */
#include "interpreter/display/viewerCommands.h"

#include "domain/display/Renderer.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/RendererWindows.h"
#include "recorder/display/TclFeViewer.h"

namespace velmora {
namespace {

// The handler is a template argument, so each instance is a plain function that fits a command row
// without any stored state.
template <void (*handler)(Arguments&, TclFeViewer&)>
void onViewer(Arguments& args) {
    TclFeViewer* viewer = TclFeViewer::current();
    // Without a viewer the command ends quietly before its words are read, so even wrong arguments
    // give no message.
    if (!viewer)
        return;
    handler(args, *viewer);
    // Handlers read only what they need; the rest is skipped here under the command's own name,
    // `args[0]`.
    while (args.more())
        args.skipUnknown(args[0]);
}

/// Reads x, y and z, which the messages call "x_loc" or "xloc" when `kind` is "loc".
std::array<float, 3> readTriple(Arguments& args, const char* name, const char* kind) {
    args.require(3, "WARNING args incorrect - ", name, " x", kind, " y", kind, " z", kind, " \n");
    // The float return type converts the number here, because the braces of the return below do
    // not allow a double to narrow.
    const auto read = [&](const char* axis) -> float {
        return args.real("WARNING invalid ", axis, "_", kind, " - ", name, " x_", kind, " y_", kind,
                         " z_", kind, "\n");
    };
    // Braces evaluate their elements from left to right, so x, y and z are read in the order they
    // were typed. The arguments of a function call would not promise that.
    return {read("x"), read("y"), read("z")};
}

std::array<double, 4> readRectangle(Arguments& args, const char* usage) {
    args.require(4, "WARNING args incorrect - ", usage, " \n");
    // The four numbers come back in the order typed, so the names each caller binds must follow
    // the order in its usage text.
    return args.reals<4>("WARNING invalid bound - ", usage, "\n");
}

void setVRP(Arguments& args, TclFeViewer& viewer) {
    const auto [x, y, z] = readTriple(args, "vrp", "loc");
    viewer.setVRP(x, y, z);
}

void setVPN(Arguments& args, TclFeViewer& viewer) {
    const auto [x, y, z] = readTriple(args, "vpn", "dirn");
    viewer.getRenderer().setVPN(x, y, z);
}

void setVUP(Arguments& args, TclFeViewer& viewer) {
    const auto [x, y, z] = readTriple(args, "vup", "dirn");
    viewer.getRenderer().setVUP(x, y, z);
}

void setPRP(Arguments& args, TclFeViewer& viewer) {
    const auto [x, y, z] = readTriple(args, "cop", "loc");
    viewer.getRenderer().setPRP(x, y, z);
}

void setViewWindow(Arguments& args, TclFeViewer& viewer) {
    const auto [uMin, uMax, vMin, vMax] = readRectangle(args, "viewWindow uMin uMax vMin vMax");
    viewer.setViewWindow(uMin, uMax, vMin, vMax);
}

void setPortWindow(Arguments& args, TclFeViewer& viewer) {
    const auto [left, right, bottom, top] = readRectangle(args, "port left right bottom top");
    viewer.getRenderer().setPortWindow(left, right, bottom, top);
}

void setClippingPlanes(Arguments& args, TclFeViewer& viewer) {
    args.require(2, "WARNING args incorrect - dist near far \n");
    const auto [front, back] = args.reals<2>("WARNING invalid distance - plane near far\n");
    viewer.setClippingPlanes(front, back);
}

void setProjectionMode(Arguments& args, TclFeViewer& viewer) {
    viewer.getRenderer().setProjectionMode(
        args.word("WARNING args incorrect - projection modeID \n"));
}

void setFillMode(Arguments& args, TclFeViewer& viewer) {
    viewer.getRenderer().setFillMode(args.word("WARNING args incorrect - fill modeID \n"));
}

void displayModel(Arguments& args, TclFeViewer& viewer) {
    TclFeViewer::Display display;
    // The number of words picks the form. `display 1 10` sets element mode 1 and factor 10 and
    // leaves the node mode at its default; `display 1 2 10` also sets node mode 2. Other counts
    // fail.
    if (args.remaining() == 2) {
        const char* usage = " - display displayMode displayFact\n";
        display.elementMode = args.integer("WARNING invalid displayMode", usage);
        display.displayFactor = args.real("WARNING invalid displayFact", usage);
    } else if (args.remaining() == 3) {
        const char* invalid = "WARNING invalid displayMode - display eleFlag ";
        display.elementMode = args.integer(invalid, "nodeFlag displayFact\n");
        display.nodeMode = args.integer(invalid, "nodeFlahg displayFact\n");
        display.displayFactor = args.real(invalid, "nodeFlahg displayFact\n");
    } else {
        args.fail("WARNING args incorrect - display eleMode <nodeMode> fact\n");
    }
    // The display is set before `record` is called, so that the call works with the new modes and
    // factor.
    viewer.setDisplay(display);
    viewer.record(0, 0.0);
}

void clearImage(Arguments&, TclFeViewer& viewer) {
    viewer.getRenderer().clearImage();
}

void saveWindowImage(Arguments& args, TclFeViewer& viewer) {
    // The request is read in full before anything is saved; a negative result from the renderer
    // makes the command fail.
    args.check(saveRequestedImage(readImageRequest(args), viewer.getRenderer()) >= 0);
}

/// This command replaces the model view's of the same name, and so serves its form too.
void saveImage(Arguments& args) {
    const auto& saveModelView = args.interpreter().state<RendererWindows>().saveModelView;
    // The first word decides: `saveImage a.png` goes to the model view, `saveImage -file a.png` to
    // the viewer. Without a model view, or without words, the viewer's form is used.
    if (saveModelView && args.more() && !isOneOf(args.peek(), "-image", "-file")) {
        const std::string_view fileName = args.word();
        while (args.more())
            args.skipUnknown(args[0]);
        args.check(saveModelView(fileName) >= 0);
    } else {
        onViewer<saveWindowImage>(args);
    }
}

} // namespace

ImageRequest readImageRequest(Arguments& args) {
    const char* usage = " - saveImage -image imageName? -file fileName?\n";
    // Only one or two whole pairs pass, so the loop finds a value after each option it accepts.
    args.check(args.remaining() == 2 || args.remaining() == 4, "WARNING args incorrect", usage);
    std::optional<std::string_view> title, fileName;
    while (args.more()) {
        if (args.accept("-image"))
            title = args.word();
        else if (args.accept("-file"))
            fileName = args.word();
        else
            args.fail("WARNING invalid option: ", args.peek(), usage);
    }
    // `-image a` has a permitted count but names no file, so the file name needs a check of its
    // own.
    args.check(fileName.has_value(), "WARNING saveImage - need a fileName\n");
    return {title, *fileName};
}

int saveRequestedImage(const ImageRequest& request, Renderer& renderer) {
    // With a title the call goes to a static function of Renderer and the given renderer is not
    // used; without one, the given renderer saves its own image.
    return request.title ? Renderer::saveImage(*request.title, request.fileName)
                         : renderer.saveImage(request.fileName);
}

Commands viewerCommands() {
    static const Command commands[] = {
        {"vrp", onViewer<setVRP>},
        {"vpn", onViewer<setVPN>},
        {"vup", onViewer<setVUP>},
        {"viewWindow", onViewer<setViewWindow>},
        {"plane", onViewer<setClippingPlanes>},
        {"projection", onViewer<setProjectionMode>},
        {"fill", onViewer<setFillMode>},
        {"prp", onViewer<setPRP>},
        {"port", onViewer<setPortWindow>},
        {"display", onViewer<displayModel>},
        {"clearImage", onViewer<clearImage>},
        {"saveImage", saveImage},
    };
    return commands;
}

} // namespace velmora
