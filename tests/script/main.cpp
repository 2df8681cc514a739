// velmora-script FILE [ARGUMENT...]: runs a script with all the framework's commands and no window.

#include "core/Error.h"
#include "interpreter/Interpreter.h"
#include "interpreter/utility/OriginalPuts.h"
#include "interpreter/utility/ShownMessages.h"
#include "interpreter/utility/StandardChannel.h"
#include "script/FixtureCommands.h"
#include "script/MadeBy.h"

#include <tcl.h>

#include <cstdio>
#include <string>

using namespace velmora;

namespace {

/// Shows the messages on the standard error output, as the stream would, and keeps their end.
class ErrorOutput final : TextListener {
public:
    ErrorOutput() : previous(theErrorStream.setListener(this)) {}
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;
    ~ErrorOutput() { theErrorStream.setListener(previous); }

    ShownMessages shown;

private:
    void textWritten(std::string_view text) override {
        std::fwrite(text.data(), 1, text.size(), stderr);
        shown.add(text);
    }

    TextListener* previous;
};

/// Runs a script; where it fails, writes where, after the reason unless the messages have just
/// shown it.
bool succeeds(Interpreter& interpreter, ErrorOutput& output, const char* script) {
    output.shown.clear();
    if (interpreter.evaluateAsGiven(script) == TCL_OK)
        return true;
    const std::string reason(interpreter.result());
    const char* errorInfo = Tcl_GetVar(interpreter.tcl(), "errorInfo", TCL_GLOBAL_ONLY);
    std::string_view trace = errorInfo != nullptr ? std::string_view(errorInfo) : reason;
    // The trace begins with the reason, and goes on from a line end.
    if (output.shown.endWith(reason) && trace.starts_with(reason)) {
        trace.remove_prefix(reason.size());
        if (trace.starts_with('\n'))
            trace.remove_prefix(1);
    }
    if (!trace.empty())
        report(trace, "\n");
    return false;
}

bool runScript(const char* file, std::span<char*> arguments) {
    Interpreter interpreter;
    Tcl_Interp* tcl = interpreter.tcl();
    interpreter.addCommands(fixtureCommands());
    interpreter.addCommands(madeByCommands());
    // There is no console: what a script puts goes to standard output, and messages to the error
    // stream, as in a Tcl shell. The log file of logFile keeps both channels, as in the IDE.
    interpreter.state<OriginalPuts>().toErrorStream = false;
    const StandardChannel output(tcl, TCL_STDOUT, ""), errors(tcl, TCL_STDERR, "");

    constexpr int appendItem = TCL_GLOBAL_ONLY | TCL_APPEND_VALUE | TCL_LIST_ELEMENT;
    Tcl_SetVar(tcl, "auto_path", VELMORA_TEST_SUPPORT, appendItem);
    interpreter.setVariable("argv0", file);
    interpreter.setVariable("argc", std::to_string(arguments.size()));
    interpreter.setVariable("argv", "");
    for (const char* argument : arguments)
        Tcl_SetVar(tcl, "argv", argument, appendItem);

    ErrorOutput messages;
    const bool ran = succeeds(interpreter, messages, "source $argv0");
    const bool ended =
        succeeds(interpreter, messages, "if {[info procs atScriptEnd] ne {}} atScriptEnd");
    return ran && ended;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return fail(1, "usage: velmora-script FILE [ARGUMENT...]\n");
    const bool success = runScript(argv[1], {argv + 2, argv + argc});
    Tcl_Finalize();
    return success ? 0 : 1;
}
