#include "script/FixtureCommands.h"

#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/RendererWindows.h"
#include "interpreter/element/frame/IntegrationForms.h"
#include "support/ErrorCapture.h"
#include "support/LoggingRenderer.h"

#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>

namespace velmora {

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

void captureMessagesCommand(Arguments& args) {
    const std::string_view script = args.word("want: captureMessages script\n");
    std::string messages;
    int code = 0;
    {
        ErrorCapture capture;
        // The fixture stands in for the console: what it runs is given, not nested.
        code = args.interpreter().evaluateAsGiven(script);
        messages = capture.text();
    }
    if (code != 0)
        args.failWithCode(code, messages);
    args.setResult(messages);
}

void commandTypesCommand(Arguments& args) {
    const bool allSpellings = args.accept("-spellings");
    std::string dictionary;
    for (const auto& topics : {startUpTopics(), modelTopics()})
        for (Commands topic : topics)
            for (const Command& command : topic) {
                dictionary.append(command.name).append(" {");
                if (command.typeWords != nullptr)
                    for (const auto& spellings : command.typeWords()) {
                        dictionary.append(allSpellings ? " {" : " ");
                        for (std::string_view word : spellings) {
                            dictionary.append(word);
                            if (!allSpellings)
                                break;
                            dictionary.append(" ");
                        }
                        if (allSpellings)
                            dictionary.append("}");
                    }
                dictionary.append("} ");
            }
    // Not a command: the forms of a beam's integration follow its element's nodes.
    dictionary.append("beamIntegration {");
    for (std::string_view word : integrationFormWords())
        dictionary.append(" ").append(word);
    args.setResult(dictionary.append("}"));
}

void limitMemoryCommand(Arguments& args) {
    const auto bytes = static_cast<rlim_t>(args.integer("want: limitMemory megabytes\n")) << 20;
    const rlimit limit{bytes, bytes};
    // The sanitizer reserves terabytes and has a limit of its own.
    if (!sanitized)
        args.check(setrlimit(RLIMIT_DATA, &limit) == 0, "could not limit the memory\n");
}

/// From here on commands get the windows they ask for, which show nothing.
void pretendWindowsCommand(Arguments& args) {
    args.interpreter().state<RendererWindows>().open = [](const RendererWindows::Request& request) {
        return std::make_unique<LoggingRenderer>(nullptr, request.title);
    };
}

std::string lastWords;

void dieWithLastWords(int signal) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, lastWords.data(), lastWords.size());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onCrashCommand(Arguments& args) {
    // Of processor time, so a busy machine does no harm. The slowest damaged form takes some
    // tenths of a second, and the sanitizers run the code ten times slower: a machine many times
    // slower still ends within this, and a hang ends long before the test's own limit.
    constexpr int patienceInSeconds = sanitized ? 300 : 30;
    const std::string text(args.word("want: onCrash text\n"));
    lastWords = "CRASHED OR HUNG IN: " + text + "\n";
    const auto handler = text.empty() ? SIG_DFL : dieWithLastWords;
    std::signal(SIGPROF, handler);
    if (!sanitized)
        for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
            std::signal(signal, handler);
    itimerval timer{};
    timer.it_value.tv_sec = text.empty() ? 0 : patienceInSeconds;
    setitimer(ITIMER_PROF, &timer, nullptr);
}

} // namespace

Commands fixtureCommands() {
    static const Command commands[] = {
        {"captureMessages", captureMessagesCommand}, {"commandTypes", commandTypesCommand},
        {"limitMemory", limitMemoryCommand},         {"onCrash", onCrashCommand},
        {"pretendWindows", pretendWindowsCommand},
    };
    return commands;
}

} // namespace velmora
