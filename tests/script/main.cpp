// velmora-script FILE [ARGUMENT...]: runs a script with all the framework's commands and no window.

#include "core/Error.h"
#include "interpreter/Interpreter.h"
#include "interpreter/utility/OriginalPuts.h"
#include "interpreter/utility/StandardChannel.h"
#include "script/FixtureCommands.h"
#include "script/MadeBy.h"

#include <tcl.h>

using namespace velmora;

namespace {

bool succeeds(Interpreter& interpreter, const char* script) {
    if (interpreter.evaluateAsGiven(script) == TCL_OK)
        return true;
    const char* trace = Tcl_GetVar(interpreter.tcl(), "errorInfo", TCL_GLOBAL_ONLY);
    report(trace != nullptr ? trace : interpreter.result(), "\n");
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

    const bool ran = succeeds(interpreter, "source $argv0");
    const bool ended = succeeds(interpreter, "if {[info procs atScriptEnd] ne {}} atScriptEnd");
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
