#include "ide/console/ExecCommand.h"

#include "core/Error.h"
#include "core/EventPause.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <tcl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

namespace {

/// Tcl's own commands of an interpreter, which this one calls.
struct TclCommands {
    Tcl_CmdInfo exec, pid, interp;
};

/// A child of the pipeline, watched without being collected: Tcl collects it, and reads its status.
class Child {
public:
    explicit Child(pid_t id) : id(id), watch(static_cast<int>(syscall(SYS_pidfd_open, id, 0))) {}
    ~Child() {
        if (watch >= 0)
            close(watch);
    }
    Child(Child&& other) noexcept : id(other.id), watch(std::exchange(other.watch, -1)) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child& operator=(Child&&) = delete;

    bool hasEnded() const {
        siginfo_t info{};
        return waitid(P_PID, id, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
    }
    /// Readable once the child has ended; -1 where the system cannot say so.
    int descriptor() const { return watch; }
    void signal(int number) const { kill(id, number); }

private:
    pid_t id;
    int watch;
};

/// The process ids that Tcl's `pid` gives for the channel, which it must know by name meanwhile.
std::vector<Child> childrenOf(Tcl_Interp* interp, Tcl_Channel channel, const TclCommands& tcls) {
    Tcl_RegisterChannel(interp, channel);
    Tcl_Obj* const words[] = {Tcl_NewStringObj("pid", -1),
                              Tcl_NewStringObj(Tcl_GetChannelName(channel), -1)};
    for (Tcl_Obj* word : words)
        Tcl_IncrRefCount(word);
    Tcl_Obj* saved = Tcl_GetObjResult(interp);
    Tcl_IncrRefCount(saved);
    std::vector<Child> children;
    if (tcls.pid.objProc(tcls.pid.objClientData, interp, 2, words) == TCL_OK) {
        Tcl_Obj** ids = nullptr;
        int count = 0;
        Tcl_ListObjGetElements(nullptr, Tcl_GetObjResult(interp), &count, &ids);
        for (int index = 0; index < count; ++index) {
            int id = 0;
            if (Tcl_GetIntFromObj(nullptr, ids[index], &id) == TCL_OK)
                children.emplace_back(id);
        }
    }
    Tcl_SetObjResult(interp, saved);
    Tcl_DecrRefCount(saved);
    for (Tcl_Obj* word : words)
        Tcl_DecrRefCount(word);
    Tcl_DetachChannel(interp, channel);
    return children;
}

/// Waits for the descriptor to become readable, or a child to end, for one pause at most.
void waitAWhile(int readable, const std::vector<Child>& children) {
    std::vector<pollfd> watched;
    if (readable >= 0)
        watched.push_back({readable, POLLIN, 0});
    bool blind = false;
    for (const Child& child : children) {
        if (child.hasEnded())
            continue;
        if (child.descriptor() >= 0)
            watched.push_back({child.descriptor(), POLLIN, 0});
        blind = blind || child.descriptor() < 0;
    }
    // Without a descriptor to watch, a child is looked at often, for many are quick.
    constexpr int blindMilliseconds = 2;
    const auto period = static_cast<int>(EventPause::period.count());
    poll(watched.data(), watched.size(), blind ? blindMilliseconds : period);
}

bool allHaveEnded(const std::vector<Child>& children) {
    for (const Child& child : children)
        if (!child.hasEnded())
            return false;
    return true;
}

/// A child that does not end when asked is made to, a second later.
void endChildren(const std::vector<Child>& children) {
    using Clock = std::chrono::steady_clock;
    for (const Child& child : children)
        child.signal(SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(1);
    while (!allHaveEnded(children) && Clock::now() < deadline)
        waitAWhile(-1, children);
    for (const Child& child : children)
        if (!child.hasEnded())
            child.signal(SIGKILL);
}

struct Options {
    bool keepNewline = false, ignoreStderr = false;
    /// Where the pipeline's words begin; 0 for the words that Tcl's own command should take.
    int start = 0;
};

/// What Tcl's own command does at once, with an error or a background pipeline, it is left to.
Options optionsOf(int objc, Tcl_Obj* const objv[]) {
    Options options;
    int word = 1;
    for (; word < objc; ++word) {
        const char* text = Tcl_GetString(objv[word]);
        if (text[0] != '-')
            break;
        if (std::strcmp(text, "-keepnewline") == 0) {
            options.keepNewline = true;
        } else if (std::strcmp(text, "-ignorestderr") == 0) {
            options.ignoreStderr = true;
        } else if (std::strcmp(text, "--") == 0) {
            ++word;
            break;
        } else {
            return {};
        }
    }
    if (word >= objc || std::strcmp(Tcl_GetString(objv[objc - 1]), "&") == 0)
        return {};
    options.start = word;
    return options;
}

/// Reads all that the pipeline writes to the channel into `output`; false, with Tcl's message,
/// when reading fails.
bool readAll(Tcl_Interp* interp, Tcl_Channel channel, Tcl_Obj* output,
             const std::vector<Child>& children) {
    ClientData handle = nullptr;
    if (Tcl_GetChannelHandle(channel, TCL_READABLE, &handle) != TCL_OK)
        return true;
    const int readable = static_cast<int>(reinterpret_cast<std::intptr_t>(handle));
    Tcl_SetChannelOption(nullptr, channel, "-blocking", "0");
    for (;;) {
        if (Tcl_ReadChars(channel, output, -1, 1) < 0 && !Tcl_InputBlocked(channel)) {
            Tcl_SetObjResult(interp, Tcl_ObjPrintf("error reading output from command: %s",
                                                   Tcl_PosixError(interp)));
            return false;
        }
        if (Tcl_Eof(channel))
            break;
        waitAWhile(readable, children);
        theEventPause.take();
    }
    // Closed in blocking mode, the channel has Tcl collect the children and report their end.
    Tcl_SetChannelOption(nullptr, channel, "-blocking", "1");
    return true;
}

int exec(ClientData data, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    const auto& tcls = *static_cast<const TclCommands*>(data);
    const Options options = optionsOf(objc, objv);
    if (options.start == 0)
        return tcls.exec.objProc(tcls.exec.objClientData, interp, objc, objv);

    std::vector<const char*> words;
    for (int word = options.start; word < objc; ++word)
        words.push_back(Tcl_GetString(objv[word]));
    words.push_back(nullptr);
    const int flags = options.ignoreStderr ? TCL_STDOUT : TCL_STDOUT | TCL_STDERR;
    Tcl_Channel channel =
        Tcl_OpenCommandChannel(interp, static_cast<int>(words.size() - 1), words.data(), flags);
    if (channel == nullptr)
        return TCL_ERROR;

    Tcl_Obj* output = Tcl_NewObj();
    Tcl_IncrRefCount(output);
    const auto release = [&] { Tcl_DecrRefCount(output); };
    const char* failure = nullptr;
    try {
        const std::vector<Child> children = childrenOf(interp, channel, tcls);
        try {
            if (!readAll(interp, channel, output, children)) {
                Tcl_Close(nullptr, channel);
                release();
                return TCL_ERROR;
            }
            while (!allHaveEnded(children)) {
                waitAWhile(-1, children);
                theEventPause.take();
            }
        } catch (...) {
            endChildren(children);
            throw;
        }
    } catch (const CommandAbandoned&) {
        failure = ""; // the reason has been printed
    } catch (const std::bad_alloc&) {
        failure = "WARNING exec ran out of memory while it waited";
    } catch (...) {
        failure = "WARNING exec failed while it waited";
    }
    if (failure != nullptr) {
        // Tcl collects the children that have been ended.
        Tcl_SetChannelOption(nullptr, channel, "-blocking", "1");
        Tcl_Close(nullptr, channel);
        release();
        Tcl_SetObjResult(interp, Tcl_NewStringObj(failure, -1));
        return TCL_ERROR;
    }

    // As Tcl's: what the children wrote to their errors follows their output.
    const int code = Tcl_Close(interp, channel);
    Tcl_AppendObjToObj(output, Tcl_GetObjResult(interp));
    int length = 0;
    const char* text = Tcl_GetStringFromObj(output, &length);
    if (!options.keepNewline && length > 0 && text[length - 1] == '\n')
        Tcl_SetObjLength(output, length - 1);
    Tcl_SetObjResult(interp, output);
    release();
    return code;
}

/// Tcl's `interp`, which gives each interpreter that it creates this `exec` too.
int interpCommand(ClientData data, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    const auto& tcls = *static_cast<const TclCommands*>(data);
    const int code = tcls.interp.objProc(tcls.interp.objClientData, interp, objc, objv);
    // Tcl takes any prefix that names one subcommand.
    constexpr std::string_view create = "create";
    const auto creates = [&] {
        const std::string_view word = Tcl_GetString(objv[1]);
        return word.size() >= 2 && create.starts_with(word);
    };
    if (code == TCL_OK && objc >= 2 && creates())
        if (Tcl_Interp* child = Tcl_GetSlave(interp, Tcl_GetString(Tcl_GetObjResult(interp))))
            replaceExecCommand(child);
    return code;
}

/// Each command holds its own copy, which goes with it.
ClientData copyForCommand(const TclCommands& tcls) {
    return std::make_unique<TclCommands>(tcls).release();
}

void deleteCopy(ClientData data) {
    std::unique_ptr<TclCommands>(static_cast<TclCommands*>(data));
}

} // namespace

void replaceExecCommand(Tcl_Interp* interp) {
    TclCommands tcls;
    // A safe interpreter has no `exec`.
    if (Tcl_GetCommandInfo(interp, "::exec", &tcls.exec) == 0 ||
        Tcl_GetCommandInfo(interp, "::pid", &tcls.pid) == 0 ||
        Tcl_GetCommandInfo(interp, "::interp", &tcls.interp) == 0 || tcls.exec.objProc == exec)
        return;
    Tcl_CreateObjCommand(interp, "::exec", exec, copyForCommand(tcls), deleteCopy);
    Tcl_CreateObjCommand(interp, "::interp", interpCommand, copyForCommand(tcls), deleteCopy);
}

} // namespace velmora
