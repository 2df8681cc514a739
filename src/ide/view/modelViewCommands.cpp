#include "ide/view/modelViewCommands.h"

#include "domain/Domain.h"
#include "domain/display/Renderer.h"
#include "ide/Text.h"
#include "ide/view/VelmoraRenderer.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/RendererWindows.h"
#include "interpreter/display/viewerCommands.h"

#include <QPointer>

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

constexpr int materialMode = 2, classMode = 3;

struct ModelViewState : CommandState {
    QPointer<VelmoraRenderer> theModelView;
};

VelmoraRenderer& modelView(Interpreter& interpreter) {
    VelmoraRenderer* view = interpreter.state<ModelViewState>().theModelView;
    if (!view)
        fatalError("WARNING there is no model view\n");
    return *view;
}

bool readSwitch(Arguments& args, const char* show, const char* hide, bool& flag) {
    if (!args.accept(show, hide))
        return false;
    flag = args.previous() == show;
    return true;
}

/// Skips what is left of the command when the option's values are missing.
bool hasValues(Arguments& args, int count) {
    if (args.remaining() < count)
        args.seek(args.size());
    return args.more();
}

/// False at a word that is no option.
bool readDrawOption(Arguments& args, DisplaySettings& settings) {
    readSwitch(args, "-showEle", "-hideEle", settings.showEle);
    if (args.accept("-eleClass")) {
        settings.displayMode = classMode;
    } else if (args.accept("-eleMat")) {
        settings.displayMode = materialMode;
    } else if (args.accept("-displayFact")) {
        if (hasValues(args, 1))
            settings.displayFactor = static_cast<float>(leadingReal(args.word()));
    } else if (args.accept("-eigen")) {
        if (hasValues(args, 1))
            settings.displayMode =
                -std::max(leadingInteger(args.word()), -std::numeric_limits<int>::max());
    } else if (args.accept("-eleRange")) {
        if (hasValues(args, 2)) {
            settings.eleRangeMin = leadingInteger(args.word());
            settings.eleRangeMax = leadingInteger(args.word());
        }
    } else {
        return readSwitch(args, "-showEleTag", "-hideEleTag", settings.showEleTags) ||
               readSwitch(args, "-showNode", "-hideNode", settings.showNode) ||
               readSwitch(args, "-showNodeTag", "-hideNodeTag", settings.showNodeTags);
    }
    return true;
}

/// So that a script can show a film, the frame is painted before the command ends.
void showNow(VelmoraRenderer& view) {
    if (!view.isVisible())
        return view.markStale();
    view.displayModel();
    view.repaint();
}

void drawCommand(Arguments& args) {
    VelmoraRenderer& view = modelView(args.interpreter());
    DisplaySettings& settings = view.displaySettings();
    settings.eleRangeMin = settings.eleRangeMax = 0;
    if (args.more()) {
        while (readDrawOption(args, settings)) {
        }
        // Options are no display words: given only words it does not know, a beam draws nothing.
        settings.displayWords.assign(args.rest().begin(), args.rest().end());
    }
    const Domain& domain = args.domain();
    const int mode = -settings.displayMode;
    const int numModes = domain.hasEigenvalues() ? domain.getEigenvalues().Size() : 0;
    if (mode > 0 && domain.eigenFailed())
        report("WARNING draw - the last eigen failed: there are no modes; the model is drawn "
               "undeformed\n");
    else if (mode > numModes)
        report("WARNING draw - mode ", mode, " was not computed (", numModes,
               " modes are); the model is drawn undeformed\n");
    showNow(view);
}

int saveModelView(Interpreter& interpreter, std::string_view fileName) {
    VelmoraRenderer& view = modelView(interpreter);
    view.displayModel();
    return view.saveImage(toQString(fileName));
}

/// The bare file name, or the options of a drawing window's `saveImage`.
void saveImageCommand(Arguments& args) {
    args.require(1, "WARNING want - saveImage fileName?\n");
    if (!isOneOf(args.peek(), "-image", "-file")) {
        const std::string_view fileName = args.word();
        while (args.more())
            args.skipUnknown(args[0]);
        args.check(saveModelView(args.interpreter(), fileName) >= 0);
        return;
    }
    const ImageRequest request = readImageRequest(args);
    args.check((request.title ? Renderer::saveImage(*request.title, request.fileName)
                              : saveModelView(args.interpreter(), request.fileName)) >= 0);
}

void resetDrawCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    VelmoraRenderer& view = modelView(args.interpreter());
    view.resetView();
    showNow(view);
}

void drawTextCommand(Arguments& args) {
    args.require(2, "WARNING not enough args .. drawText $text $posX <$posY $posZ>>\n");
    const std::string_view text = args.word();
    Triple position{};
    for (float& coordinate : position)
        coordinate = static_cast<float>(args.optionalReal(0));
    while (args.more())
        args.skipUnknown(args[0]);
    modelView(args.interpreter()).drawText(position, text);
}

void wipeTextCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    modelView(args.interpreter()).wipeText();
}

} // namespace

void addModelViewCommands(Interpreter& interpreter, VelmoraRenderer& view) {
    static const Command commands[] = {
        {"draw", drawCommand},           {"saveImage", saveImageCommand},
        {"resetDraw", resetDrawCommand}, {"drawText", drawTextCommand},
        {"wipeText", wipeTextCommand},
    };
    interpreter.state<ModelViewState>().theModelView = &view;
    interpreter.state<RendererWindows>().saveModelView =
        std::bind_front(saveModelView, std::ref(interpreter));
    interpreter.addCommands(commands);
}

} // namespace velmora
