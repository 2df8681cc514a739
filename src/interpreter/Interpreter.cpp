#include "interpreter/Interpreter.h"

#include "core/Notice.h"
#include "core/SimulationInformation.h"
#include "core/platform/BlasThreads.h"
#include "core/platform/HeapPages.h"
#include "core/stream/HeldMessages.h"
#include "core/stream/file/FileOutputStream.h"
#include "domain/CurrentState.h"
#include "domain/Domain.h"
#include "interpreter/Arguments.h"
#include "interpreter/material/ClassStages.h"
#include "interpreter/model/TclModelBuilder.h"
#include "interpreter/package/Packages.h"
#include "interpreter/utility/OriginalPuts.h"
#include "persistence/FEM_ObjectBrokerAllClasses.h"

#include <tcl.h>

#include <exception>
#include <filesystem>
#include <initializer_list>
#include <new>
#include <optional>

namespace velmora {

namespace {

Interpreter* currentInterpreter = nullptr;

constexpr const char* ownerKey = "velmora";

Tcl_Interp* createTcl() {
    std::error_code noPath;
    Tcl_FindExecutable(std::filesystem::read_symlink("/proc/self/exe", noPath).c_str());
    Tcl_Interp* tcl = Tcl_CreateInterp();
    if (Tcl_Init(tcl) != TCL_OK)
        report("WARNING Tcl's script library is not available: ", Tcl_GetStringResult(tcl), "\n");
    return tcl;
}

std::string_view textOf(Tcl_Obj* object) {
    int length = 0;
    const char* text = Tcl_GetStringFromObj(object, &length);
    return {text, static_cast<std::size_t>(length)};
}

/// Gives the reasons why a command failed on the error stream. A report that cannot be made, for
/// want of memory as a rule, becomes the command's result instead: nothing may unwind through
/// Tcl's own frames, which would leave its evaluation stack out of order.
int failWith(Tcl_Interp* tcl, std::initializer_list<const char*> parts) noexcept {
    try {
        for (const char* part : parts)
            report(part);
        report("\n");
    } catch (...) {
        Tcl_ResetResult(tcl);
        for (const char* part : parts)
            Tcl_AppendResult(tcl, part, nullptr);
    }
    return TCL_ERROR;
}

/// The Tcl procedure behind every command; its client data is the command's row.
template <Interpreter::Refusals refusals>
int dispatch(ClientData row, Tcl_Interp* tcl, int count, Tcl_Obj* const objects[]) noexcept {
    const auto& command = *static_cast<const Command*>(row);
    try {
        auto& interpreter = *static_cast<Interpreter*>(Tcl_GetAssocData(tcl, ownerKey, nullptr));
        std::vector<std::string_view> words(static_cast<std::size_t>(count));
        std::transform(objects, objects + count, words.begin(), textOf);
        Arguments args(interpreter, words);
        const int code = interpreter.run(command, args, refusals);
        if (code != TCL_OK)
            FileOutputStream::flushAll(); // the script may end here, with its recorders still open
        return code;
    } catch (const std::bad_alloc&) {
        spendMemoryReserve();
        const int code = failWith(tcl, {"WARNING ", command.name, " ran out of memory"});
        releaseFreeHeap(false);
        keepMemoryReserve();
        return code;
    } catch (...) {
        return failWith(tcl, {"WARNING ", command.name, " could not go on"});
    }
}

} // namespace

Interpreter::Interpreter()
    : interp(createTcl()), theSimulationInfo(std::make_unique<SimulationInformation>()),
      theDomain(std::make_unique<Domain>()), failureCode(TCL_ERROR) {
    currentInterpreter = this;
    useOneBlasThread();
    placeHeapInHugePages();
    keepMemoryReserve();
    Tcl_SetAssocData(interp, ownerKey, nullptr, this);
    theBroker().setRoutineFinder(findPackageRoutine);
    registerInterpreterCommands();
}

Interpreter::~Interpreter() {
    wipe();
    theBuilder.reset();
    states.clear();
    Tcl_DeleteInterp(interp);
    currentInterpreter = nullptr;
}

Interpreter* Interpreter::current() {
    return currentInterpreter;
}

void Interpreter::registerInterpreterCommands() {
    Tcl_CmdInfo puts{};
    Tcl_GetCommandInfo(interp, "puts", &puts);
    state<OriginalPuts>().procedure = puts.objProc;
    state<ClassStages>();
    Tcl_CreateObjCommand(interp, "oldputs", puts.objProc, nullptr, nullptr);
    for (Commands topic : startUpTopics())
        addCommands(topic);
}

void Interpreter::setBuilder(std::unique_ptr<TclModelBuilder> builder) {
    theBuilder = std::move(builder);
}

void Interpreter::wipe() {
    // Envelope recorders write as they close, some of them to the datastore.
    theDomain->removeRecorders();
    states.wipe();
    theDomain->clearAll();
    currentTimeStep = 0.0;
    releaseFreeHeap(true);
    keepMemoryReserve();
}

void Interpreter::addCommands(Commands commands, Refusals refusals) {
    Tcl_ObjCmdProc* const procedure =
        refusals == Refusals::asResult ? dispatch<Refusals::asResult> : dispatch<Refusals::printed>;
    for (const Command& command : commands)
        Tcl_CreateObjCommand(interp, command.name, procedure, const_cast<Command*>(&command),
                             nullptr);
}

void Interpreter::removeCommands(Commands commands) {
    for (const Command& command : commands)
        Tcl_DeleteCommand(interp, command.name);
}

namespace {

/// Whether a command, given by the script or the console rather than by a running command,
/// begins an analysis: it defines or discards the analysis, or it is a reliability analysis. The
/// steps of a Tcl loop of `analyze` belong to the analysis that the loop runs.
bool beginsAnalysis(std::string_view name) {
    return name == "analysis" || name == "wipe" || name == "wipeAnalysis" ||
           (name.starts_with("run") && name.ends_with("Analysis"));
}

} // namespace

int Interpreter::run(const Command& command, Arguments& args, Refusals refusals) {
    failureCode = TCL_ERROR;
    if (runningCommands == 0 && beginsAnalysis(command.name))
        NoticeRun::begin();
    ++runningCommands;
    // Left however the handler ends, an exception that is not ours among the ways.
    const struct Leave {
        Interpreter& self;
        ~Leave() {
            if (--self.runningCommands == 0 && std::exchange(self.ranShort, false))
                keepMemoryReserve();
        }
    } leave{*this};
    const int code = runHandler(command, args, refusals);
    // What a command took before it ran out of memory goes back to the system as the command, and
    // each command around it, fails: a mesh takes back its part-built cells only after the cell
    // that could not be made has failed.
    if (code != TCL_OK && ranShort)
        releaseFreeHeap(false);
    return code;
}

int Interpreter::runHandler(const Command& command, Arguments& args, Refusals refusals) {
    std::optional<CopiedMessages> reason;
    if (refusals == Refusals::asResult)
        reason.emplace();
    try {
        command.handler(args);
        return TCL_OK;
    } catch (const CommandAbandoned&) {
        if (reason && result().empty())
            args.setResult(reason->text());
        // A script's `catch` and the console know Tcl's own codes only; a failure of ours is an
        // error whatever code the routine gave it.
        const int code = std::exchange(failureCode, TCL_ERROR);
        return code > TCL_OK && code <= TCL_CONTINUE ? code : TCL_ERROR;
    } catch (const std::bad_alloc&) {
        ranShort = true;
        spendMemoryReserve();
        return failWith(interp, {"WARNING ", command.name, " ran out of memory"});
    } catch (const std::exception& error) {
        return failWith(interp, {"WARNING ", command.name, " could not go on: ", error.what()});
    }
}

int Interpreter::evaluateAsGiven(std::string_view script) {
    NoticeRun::begin();
    const int running = std::exchange(runningCommands, 0);
    const int code = evaluate(script);
    runningCommands = running;
    return code;
}

int Interpreter::evaluate(std::string_view script) {
    return Tcl_EvalEx(interp, script.data(), static_cast<int>(script.size()), 0);
}

std::string_view Interpreter::result() const {
    return textOf(Tcl_GetObjResult(interp));
}

bool Interpreter::setVariable(std::string_view name, std::string_view value) {
    return Tcl_SetVar(interp, std::string(name).c_str(), std::string(value).c_str(),
                      TCL_LEAVE_ERR_MSG) != nullptr;
}

std::string Interpreter::getInterpreterCwd() const {
    Tcl_DString buffer;
    Tcl_DStringInit(&buffer);
    const char* directory = Tcl_GetCwd(nullptr, &buffer);
    std::string text = directory != nullptr ? directory : "";
    Tcl_DStringFree(&buffer);
    return text;
}

void Interpreter::recordOutputFile(std::string_view name) const {
    theSimulationInfo->addOutputFile(name, getInterpreterCwd());
}

} // namespace velmora
