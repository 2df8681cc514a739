// The meter's Tcl commands, which `load` adds to a script.

#include "Meter.h"

#include <sys/resource.h>
#include <tcl.h>

#include <ctime>

namespace velmora::meter {

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + 1e-9 * now.tv_nsec;
}

namespace {

long peakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes: 2000 becomes 2048000 bytes.
    return usage.ru_maxrss * 1024;
}

Tcl_Obj* toTcl(long value) {
    return Tcl_NewLongObj(value);
}

Tcl_Obj* toTcl(double value) {
    return Tcl_NewDoubleObj(value);
}

// One command body for every figure, bound at compile time. The figure's return type, long or
// double, picks the toTcl overload, and further words of the command are ignored.
template <auto figure>
int figureCommand(void*, Tcl_Interp* tcl, int, Tcl_Obj* const*) {
    Tcl_SetObjResult(tcl, toTcl(figure()));
    return TCL_OK;
}

/// `sample script` gives a dictionary of the call stacks met and their counts.
int sampleCommand(void*, Tcl_Interp* tcl, int numWords, Tcl_Obj* const* words) {
    if (numWords != 2) {
        Tcl_WrongNumArgs(tcl, 1, words, "script");
        return TCL_ERROR;
    }
    // Nothing may return between here and stopSampling(): the timer has to stop even when the
    // script fails.
    startSampling();
    const int code = Tcl_EvalObjEx(tcl, words[1], 0);
    const std::map<std::string, int> stacks = stopSampling();
    // An error, or a code such as that of a stray break, goes on to the caller with the
    // interpreter's result as the script left it; the samples are dropped.
    if (code != TCL_OK)
        return code;
    Tcl_Obj* result = Tcl_NewDictObj();
    for (const auto& [stack, count] : stacks)
        Tcl_DictObjPut(tcl, result, Tcl_NewStringObj(stack.c_str(), -1), Tcl_NewIntObj(count));
    // The dictionary takes the place of the script's own result.
    Tcl_SetObjResult(tcl, result);
    return TCL_OK;
}

} // namespace

// Tcl's load looks this function up by name, which therefore needs C linkage.
extern "C" int Meter_Init(Tcl_Interp* tcl) {
    const std::pair<const char*, Tcl_ObjCmdProc*> commands[] = {
        {"meter::allocations", figureCommand<allocations>},
        {"meter::cpuSeconds", figureCommand<cpuSeconds>},
        {"meter::factorisations", figureCommand<factorisations>},
        {"meter::peakBytes", figureCommand<peakBytes>},
        {"meter::sample", sampleCommand},
        {"meter::solverSeconds", figureCommand<solverSeconds>},
    };
    for (const auto& [name, command] : commands)
        Tcl_CreateObjCommand(tcl, name, command, nullptr, nullptr);
    return TCL_OK;
}

} // namespace velmora::meter
