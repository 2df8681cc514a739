/*
 * Runs `video`, which opens a window at the place recorded in a file and makes a player for it,
 * and `play`, which runs that player. The two share the player through the interpreter's
 * VideoState, and `play` is added only once a player has been made.
 */
#include "domain/display/Renderer.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/RendererWindows.h"
#include "recorder/display/TclVideoPlayer.h"

namespace velmora {
namespace {

struct VideoState : CommandState {
    std::unique_ptr<TclVideoPlayer> theVideoPlayer;

    void wipe() override { theVideoPlayer.reset(); }
};

void playCommand(Arguments& args) {
    // A wipe leaves the player null, and `play` then does nothing.
    if (const auto& player = args.interpreter().state<VideoState>().theVideoPlayer)
        player->play();
}

constexpr Command playerCommands[] = {{"play", playCommand}};

void videoCommand(Arguments& args) {
    const char* usage = " want - video -window windowTitle? -file fileName?\n";
    args.require(4, "WARNING", usage);

    std::optional<std::string> title, recordFile;
    std::string imageFile, offsetFile;
    while (args.remaining() >= 2) {
        if (args.accept("-window"))
            title = args.word();
        else if (args.accept("-file"))
            recordFile = args.word();
        else if (args.accept("-image"))
            imageFile = args.word();
        else if (args.accept("-offset"))
            offsetFile = args.word();
        else
            args.fail("WARNING unknown ", args.peek(), usage);
    }
    // Four words can also be `-image a -offset b`, so the count alone does not show that both
    // needed values were given.
    args.check(title && recordFile);

    Interpreter& interpreter = args.interpreter();
    const auto [x, y, width, height] = TclVideoPlayer::recordedPlace(*recordFile);
    // `open` may be empty; the renderer is then null and the check that follows ends the command.
    const auto& open = interpreter.state<RendererWindows>().open;
    auto renderer = open ? open({*title, x, y, width, height, {}, imageFile}) : nullptr;
    args.check(renderer != nullptr, "WARNING video - could not open a window\n");
    interpreter.state<VideoState>().theVideoPlayer = std::make_unique<TclVideoPlayer>(
        std::move(renderer), TclVideoPlayer::Parameters{*recordFile, offsetFile});
    interpreter.addCommands(playerCommands);
}

} // namespace

Commands videoCommands() {
    static const Command commands[] = {{"video", videoCommand}};
    return commands;
}

} // namespace velmora
