// The commands that stand in for Tcl's own, and those that steer the run as a whole.

#include "core/SimulationInformation.h"
#include "core/Timer.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/utility/ExitGuard.h"
#include "interpreter/utility/OriginalPuts.h"

#include <sys/resource.h>
#include <tcl.h>

namespace velmora {

namespace {

/// Tcl objects for some words, held for as long as this lives.
class TclWords {
public:
    // Tcl_NewStringObj copies the bytes and returns an object that nobody owns yet. The reference
    // taken here keeps Tcl from freeing it while a call uses it.
    explicit TclWords(Words words) {
        for (std::string_view word : words) {
            objects.push_back(Tcl_NewStringObj(word.data(), static_cast<int>(word.size())));
            Tcl_IncrRefCount(objects.back());
        }
    }
    // Gives up only this holder's reference. An object that Tcl has kept, such as a value stored
    // in a variable, lives on.
    ~TclWords() {
        for (Tcl_Obj* object : objects)
            Tcl_DecrRefCount(object);
    }
    // A copy would release the same references a second time.
    TclWords(const TclWords&) = delete;
    TclWords& operator=(const TclWords&) = delete;

    Tcl_Obj* const* data() const { return objects.data(); }

private:
    std::vector<Tcl_Obj*> objects;
};

// Tcl writes its usual "wrong # args" message from the command name and the usage text, and fail
// then ends the command without adding text of its own.
[[noreturn]] void failWithUsage(const Arguments& args, const char* usage) {
    Tcl_WrongNumArgs(args.interpreter().tcl(), 1, TclWords(args.words()).data(), usage);
    args.fail();
}

// Calls the saved Tcl procedure directly, with the command name as the first word, as Tcl itself
// would pass it.
void putsToChannel(const Arguments& args) {
    Interpreter& interpreter = args.interpreter();
    Tcl_ObjCmdProc* puts = interpreter.state<OriginalPuts>().procedure;
    const TclWords words(args.words());
    args.check(puts(nullptr, interpreter.tcl(), args.size(), words.data()) == TCL_OK);
}

/// Without a console, standard output stands in for it, and its channel gives the text to the log
/// file as well; a log file that does not echo takes it alone, as it takes the messages.
void putsWithoutConsole(const Arguments& args, bool noNewline) {
    // The size counts the command name: "puts text" has two words and "puts -nonewline text"
    // three. "puts stderr text" also has three, but it names a channel and so goes to Tcl's
    // procedure.
    const bool noChannel = args.size() == 2 || (args.size() == 3 && noNewline);
    // Logging no text tells whether the log file echoes.
    if (noChannel && !theErrorStream.logText({}))
        theErrorStream.logText(noNewline ? std::string(args[2]) : std::string(args[1]) + "\n");
    else
        putsToChannel(args);
}

/// Text without a channel goes to the error stream, and so to the console and the log file.
void putsCommand(Arguments& args) {
    // Only a leading flag tells the two forms with three words apart: text without a newline, or a
    // channel and its text. The form with four words may instead carry a closing "nonewline".
    const bool noNewline = args[1] == "-nonewline";
    if (!args.interpreter().state<OriginalPuts>().toErrorStream && args.size() <= 3)
        putsWithoutConsole(args, noNewline);
    else if (args.size() == 2)
        report(args[1], "\n");
    else if (args.size() == 3 && noNewline)
        report(args[2]);
    else if (args.size() == 3 || (args.size() == 4 && (noNewline || args[3] == "nonewline")))
        putsToChannel(args);
    else
        failWithUsage(args, "?-nonewline? ?channelId? string");
}

void logFileCommand(Arguments& args) {
    const std::string name(args.word("WARNING logFile fileName? - no filename supplied\n"));
    OpenMode mode = OpenMode::Overwrite;
    bool echo = true;
    while (args.more()) {
        if (args.accept("-append"))
            mode = OpenMode::Append;
        else if (args.accept("-noEcho"))
            echo = false;
        else
            args.skipUnknown("logFile");
    }
    // The check comes before the name is recorded, so a file that could not be set is not listed
    // as output.
    args.check(theErrorStream.setFile(name, mode, echo) >= 0, "WARNING logFile ", name,
               " failed to set the file\n");
    args.interpreter().recordOutputFile(name);
}

void psetCommand(Arguments& args) {
    Interpreter& interpreter = args.interpreter();
    if (args.size() >= 3)
        interpreter.simulationInfo().addParameter(args[1], args[2]);
    if (args.size() != 2 && args.size() != 3)
        failWithUsage(args, "varName ?newValue?");

    Tcl_Interp* tcl = interpreter.tcl();
    // No word has been read yet, so the rest begins after the command name: the variable is at 0
    // and a new value at 1.
    const TclWords words(args.rest());
    Tcl_Obj* name = words.data()[0];
    Tcl_Obj* value = args.size() == 2
                         ? Tcl_ObjGetVar2(tcl, name, nullptr, TCL_LEAVE_ERR_MSG)
                         : Tcl_ObjSetVar2(tcl, name, nullptr, words.data()[1], TCL_LEAVE_ERR_MSG);
    // Both variable calls return null on failure and leave the reason with the interpreter, so
    // found must stop the command before the object is used. After a set, the result is the value
    // the variable holds, which a write trace may have changed.
    Tcl_SetObjResult(tcl, &args.found(value));
}

void sourceCommand(Arguments& args) {
    if (args.size() != 2 && args.size() != 4)
        failWithUsage(args, "?-encoding name? fileName");
    Interpreter& interpreter = args.interpreter();
    const TclWords words(args.words());
    const char* encoding = nullptr;
    if (args.size() == 4) {
        static const char* const options[] = {"-encoding", nullptr};
        int index = 0;
        // TCL_EXACT refuses abbreviations such as "-enc". The index is required by the call but
        // not needed, as there is just one option.
        args.check(Tcl_GetIndexFromObj(interpreter.tcl(), words.data()[1], options, "option",
                                       TCL_EXACT, &index) == TCL_OK);
        // The text belongs to an object in `words`, which must therefore live until the file has
        // been evaluated. A null encoding leaves the choice to Tcl.
        encoding = Tcl_GetString(words.data()[2]);
    }

    const int last = args.size() - 1;
    // Recorded before the evaluation, so a script that fails is recorded too, and ahead of the
    // files that it sources itself.
    interpreter.simulationInfo().addInputFile(args[last], interpreter.getInterpreterCwd());
    const int code = Tcl_FSEvalFileEx(interpreter.tcl(), words.data()[last], encoding);
    if (code != TCL_OK)
        args.failWithCode(code);
}

void exitCommand(Arguments& args) {
    const ExitGuard& guard = args.interpreter().state<ExitGuard>();
    // Asked first, so that a refusal leaves the model and the run untouched. An empty mayExit
    // counts as consent. The message uses args[0] because "exit" and "quit" share this function.
    args.check(!guard.mayExit || guard.mayExit(), args[0], " cancelled\n");
    // Tcl_Exit does not return, so the model has to be wiped and the run's record ended before it
    // is reached.
    args.interpreter().wipe();
    args.interpreter().simulationInfo().end();
    int code = 0;
    if (args.more() && !args.readInteger(code))
        report("WARNING: VelmoraExit - failed to read return code\n");
    Tcl_Exit(code);
}

// Shared by start and stop through the interpreter's state, and empty until the first start.
struct RunTimer : CommandState {
    std::optional<Timer> timer;
};

void startCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    // Replaces a timer left by an earlier start, so timing begins afresh.
    args.interpreter().state<RunTimer>().timer.emplace().start();
}

void stopCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    // Without an earlier start there is no timer, and the command does nothing.
    if (const auto& timer = args.interpreter().state<RunTimer>().timer)
        timer->stop();
}

void setPrecisionCommand(Arguments& args) {
    constexpr int mostDigits = 1000;
    args.require(1, "WARNING setPrecision precision? - no precision value supplied\n");
    const int precision = args.count(
        mostDigits, "WARNING setPrecision precision? - error reading precision value supplied\n");
    while (args.more())
        args.skipUnknown("setPrecision");
    theErrorStream.setPrecision(precision);
}

/// Makes room for `count` open files and returns the count, or -1. The limit is never lowered:
/// it also covers the descriptors of the window system and of the libraries.
int allowOpenFiles(int count) {
    constexpr int fewestFiles = 20;
    rlimit limit{};
    if (count < fewestFiles || getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return -1;
    // A soft limit of 1024 stays at 1024 for a count of 256 and rises to 2048 for a count of 2048.
    // The hard limit is passed back as it was read.
    limit.rlim_cur = std::max(limit.rlim_cur, static_cast<rlim_t>(count));
    // The system refuses a soft limit above the hard one, which gives -1. On success the result is
    // the count asked for, even where the limit in force is higher.
    return setrlimit(RLIMIT_NOFILE, &limit) == 0 ? count : -1;
}

void setMaxOpenFilesCommand(Arguments& args) {
    constexpr int mostFiles = 2048;
    args.require(1, "WARNING want - setMaxOpenFiles count?\n");
    const int count = args.integer();
    while (args.more())
        args.skipUnknown("setMaxOpenFiles");
    // Too large a count is only reported and the script goes on, whereas one that allowOpenFiles
    // refuses fails the command. Exactly 2048 is still tried.
    if (count > mostFiles) {
        report("setMaxOpenFiles: too many files specified (2048 max)\n");
        return;
    }
    const int allowed = allowOpenFiles(count);
    args.check(allowed >= 0, "setMaxOpenFiles FAILED: max allowed files: ", allowed);
}

} // namespace

Commands scriptCommands() {
    // Static, so the table outlives the call even if the returned Commands only refers to it.
    static const Command commands[] = {
        {"puts", putsCommand},
        {"logFile", logFileCommand},
        {"pset", psetCommand},
        {"source", sourceCommand},
        {"exit", exitCommand},
        {"quit", exitCommand},
        {"start", startCommand},
        {"stop", stopCommand},
        {"setPrecision", setPrecisionCommand},
        {"setMaxOpenFiles", setMaxOpenFilesCommand},
        {"version", [](Arguments& args) { args.setResult("1.0.0 (rev 1)"); }},
        {"sensitivityIntegrator", noOpCommand},
        // A run is one process; scripts written for several still work.
        {"getPID", [](Arguments& args) { args.setResult(0); }},
        {"getNP", [](Arguments& args) { args.setResult(1); }},
        {"barrier", noOpCommand},
        {"send", noOpCommand},
        {"recv", noOpCommand},
        {"partition", noOpCommand},
    };
    return commands;
}

} // namespace velmora
