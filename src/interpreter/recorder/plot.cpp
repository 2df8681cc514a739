/*
 * Builds the recorders that draw in windows and the one that writes PVD output. The window
 * recorders read a title and four numbers into a request, then their options, and after that open
 * the window through a function kept in the interpreter's state. Whether a missing window is an
 * error depends on the recorder. The PVD recorder opens no window; it collects what to write as
 * flags, a count of eigenvectors and an element request.
 */
#include "domain/display/Renderer.h"
#include "interpreter/Interpreter.h"
#include "interpreter/RendererWindows.h"
#include "interpreter/display/viewerCommands.h"
#include "interpreter/recorder/OutputOptions.h"
#include "interpreter/recorder/RecorderType.h"
#include "recorder/display/TclFeViewer.h"
#include "recorder/plot/AlgorithmIncrements.h"
#include "recorder/plot/FilePlotter.h"
#include "recorder/vtk/PVDRecorder.h"

#include <limits>

namespace velmora {
namespace {

RendererWindows::Request readWindow(Arguments& args) {
    RendererWindows::Request window{std::string(args.word())};
    args.read({&window.x, &window.y, &window.width, &window.height});
    return window;
}

/// Null where there is no screen, unless the window is `needed`.
std::unique_ptr<Renderer> openWindow(Arguments& args, const RendererWindows::Request& window,
                                     bool needed) {
    // An unset open function means that no window can be made. The renderer is then null, which
    // fails the command if the window is needed.
    const auto& open = args.interpreter().state<RendererWindows>().open;
    std::unique_ptr<Renderer> renderer = open ? open(window) : nullptr;
    args.check(renderer || !needed, "WARNING recorder ", args[1], " - could not open a window\n");
    return renderer;
}

std::unique_ptr<Recorder> createViewer(Arguments& args, EquiSolnAlgo*) {
    args.require(5, "WARNING recorder display title xLoc yLoc pixelsX pixelsY <-wipe> "
                    "<-dT deltaT?> <-file fileName?>");
    RendererWindows::Request window = readWindow(args);

    TclFeViewer::Parameters parameters;
    while (args.more()) {
        if (args.accept("-wipe")) {
            parameters.clearEachImage = true;
        } else if (args.accept("-dT")) {
            parameters.recordInterval = args.real();
        } else if (args.accept("-file")) {
            // The image file is part of the window request, so the window is opened after the
            // loop. Naming one also makes the viewer clear each image.
            window.imageFile = args.word();
            parameters.clearEachImage = true;
        } else {
            args.skipUnknown();
        }
    }
    auto viewer =
        std::make_unique<TclFeViewer>(openWindow(args, window, true), args.domain(), parameters);
    // Added once the viewer exists, so a command that could not open its window leaves no viewer
    // commands behind.
    args.interpreter().addCommands(viewerCommands());
    return viewer;
}

template <int numFiles>
std::unique_ptr<Recorder> createFilePlotter(Arguments& args, EquiSolnAlgo*) {
    // The file names, the title, four numbers and at least one more word: 7 words for one file, 8
    // for two.
    args.require(numFiles + 6, "WARNING recorder display fileName? windowTitle? xLoc yLoc pixelsX "
                               "pixelsY -columns colX1 colY1 -columns colX2 ...");
    const Words fileNames = args.rest().first(numFiles);
    args.skip(numFiles);
    const RendererWindows::Request window = readWindow(args);

    ID columns;
    double deltaT = 0.0;
    while (args.more()) {
        if (args.accept("-columns", "-cols", "-col")) {
            // The pairs go into one flat list, x before y: -columns 1 2 -columns 1 3 gives 1, 2,
            // 1, 3.
            columns.append(args.integer());
            columns.append(args.integer());
        } else if (args.accept("-dT")) {
            deltaT = args.real();
        } else {
            args.skipUnknown();
        }
    }
    auto plotter = std::make_unique<FilePlotter>(fileNames, openWindow(args, window, true), deltaT);
    // Columns that the plotter refuses fail the command, without a message.
    args.check(plotter->setCol(columns) == 0);
    return plotter;
}

std::unique_ptr<Recorder> createAlgorithmIncrements(Arguments& args, EquiSolnAlgo* algorithm) {
    // The algorithm is null when the recorder is made for the domain, and there are then no
    // increments to follow.
    args.found(algorithm, "WARNING recorder increments - only allowed as algorithmRecorder");
    args.require(5, "WARNING recorder display windowTitle? xLoc yLoc pixelsX pixelsY ");
    const RendererWindows::Request window = readWindow(args);

    std::string_view fileName;
    bool display = false;
    while (args.more()) {
        // A final -file without a name gives an empty name, for which no file is checked.
        if (args.accept("-file"))
            fileName = args.more() ? args.word() : "";
        else if (args.accept("-display"))
            display = true;
        else
            args.skipUnknown();
    }
    if (!fileName.empty())
        checkFileIsFree(args, fileName);
    // The window is needed just with -display; otherwise the renderer may be null.
    return std::make_unique<AlgorithmIncrements>(*algorithm, openWindow(args, window, display),
                                                 display, fileName);
}

/// Whether the word names a result, which it then switches on.
bool switchOn(GridResults& results, std::string_view word) {
    static constexpr std::pair<std::string_view, bool GridResults::*> switches[] = {
        {"disp", &GridResults::disp},
        {"vel", &GridResults::vel},
        {"accel", &GridResults::accel},
        {"incrDisp", &GridResults::incrDisp},
        {"reaction", &GridResults::reaction},
        {"pressure", &GridResults::pressure},
        {"unbalancedLoad", &GridResults::unbalancedLoad},
        {"mass", &GridResults::mass},
    };
    // The return expression sets the flag through the member pointer and yields true.
    for (const auto& [name, flag] : switches)
        if (word == name)
            return results.*flag = true;
    return false;
}

std::unique_ptr<Recorder> VLM_PVDRecorder(Arguments& args, EquiSolnAlgo* algorithm) {
    PVDRecorder::Parameters parameters{.midIteration = algorithm != nullptr};
    parameters.baseName = args.word("WARNING: insufficient number of arguments\n");
    args.useApiMessages();
    while (args.more()) {
        if (args.accept("eigen")) {
            args.require(1, "WARNING: eigen needs 'numEigenvector'\n");
            parameters.results.numEigenvectors = args.count(
                std::numeric_limits<int>::max(),
                "WARNING: eigen needs 'numEigenvector', from 0, not ", args.peek(), "\n");
        } else if (args.accept("-precision")) {
            args.require(1, "WARNING: needs precision \n");
            parameters.precision = args.integer();
        } else if (args.accept("eleResponse")) {
            args.require(1, "WANRING: elementResponse needs 'argc','argv'\n");
            // Takes all the remaining words, so eleResponse comes last: a disp after it joins the
            // request and sets no flag. Reading the rest does not move the cursor, and without the
            // break the same words would be read again as options.
            parameters.results.elementRequest.assign(args.rest().begin(), args.rest().end());
            break;
        } else if (switchOn(parameters.results, args.peek())) {
            // switchOn was given a look at the word without taking it, so it is passed over here.
            args.skip();
        } else {
            args.skipUnknown();
        }
    }
    // What must be free is the .pvd file, whose name comes from the directory derived from the
    // base name.
    checkFileIsFree(args, PVDRecorder::directoryOf(parameters.baseName).string() + ".pvd");
    return std::make_unique<PVDRecorder>(std::move(parameters), args.domain());
}

} // namespace

std::span<const RecorderType> plotRecorderTypes() {
    // plot and plotDifferent share a routine whose template argument is the number of files.
    static const RecorderType types[] = {
        {{"display"}, createViewer},
        {{"plot"}, createFilePlotter<1>},
        {{"plotDifferent"}, createFilePlotter<2>},
        {{"increments"}, createAlgorithmIncrements},
        {{"pvd", "PVD"}, VLM_PVDRecorder},
    };
    return types;
}

} // namespace velmora
