#include "ide/console/ExecCommand.h"

#include "core/Error.h"
#include "core/EventPause.h"
#include "interpreter/utility/StandardChannel.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <tcl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

namespace {

/// An interpreter in which a pipeline's channel is named for Tcl's `pid`. Tcl names a channel after
/// a descriptor of the pipeline's, and one that has none, whose output and errors both go to files,
/// after descriptor 0: the standard input's name in every interpreter that was made while it was
/// open. Two channels of one name in an interpreter end the process; this one was made without it.
class ChannelNames {
public:
    ChannelNames() {
        constexpr int kinds[] = {TCL_STDIN, TCL_STDOUT, TCL_STDERR};
        Tcl_Channel standard[std::size(kinds)];
        for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
            standard[kind] = Tcl_GetStdChannel(kinds[kind]);
            Tcl_SetStdChannel(nullptr, kinds[kind]);
        }
        interp = Tcl_CreateInterp();
        // Its table of channels is made now, without the standard ones.
        Tcl_GetChannelNames(interp);
        for (std::size_t kind = 0; kind < std::size(kinds); ++kind)
            Tcl_SetStdChannel(standard[kind], kinds[kind]);
    }
    ~ChannelNames() { Tcl_DeleteInterp(interp); }
    ChannelNames(const ChannelNames&) = delete;
    ChannelNames& operator=(const ChannelNames&) = delete;

    /// The process ids that Tcl's `pid` gives for the channel, which it must know by name
    /// meanwhile.
    std::vector<pid_t> childrenOf(Tcl_Channel channel) const {
        Tcl_RegisterChannel(interp, channel);
        Tcl_Obj* const words[] = {Tcl_NewStringObj("pid", -1),
                                  Tcl_NewStringObj(Tcl_GetChannelName(channel), -1)};
        for (Tcl_Obj* word : words)
            Tcl_IncrRefCount(word);
        std::vector<pid_t> ids;
        if (Tcl_EvalObjv(interp, 2, words, TCL_EVAL_GLOBAL) == TCL_OK) {
            Tcl_Obj** list = nullptr;
            int count = 0;
            Tcl_ListObjGetElements(nullptr, Tcl_GetObjResult(interp), &count, &list);
            for (int index = 0; index < count; ++index) {
                int id = 0;
                if (Tcl_GetIntFromObj(nullptr, list[index], &id) == TCL_OK)
                    ids.push_back(id);
            }
        }
        Tcl_ResetResult(interp);
        for (Tcl_Obj* word : words)
            Tcl_DecrRefCount(word);
        Tcl_DetachChannel(interp, channel);
        return ids;
    }

private:
    Tcl_Interp* interp;
};

/// Tcl's own commands of an interpreter, which this one calls.
struct TclCommands {
    Tcl_CmdInfo exec, open, interp;
    std::shared_ptr<const ChannelNames> names;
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

std::vector<Child> childrenOf(Tcl_Channel channel, const TclCommands& tcls) {
    std::vector<Child> children;
    for (const pid_t id : tcls.names->childrenOf(channel))
        children.emplace_back(id);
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
    if (options.start == 0) {
        const StandardChannel::ChildrenStart starting;
        return tcls.exec.objProc(tcls.exec.objClientData, interp, objc, objv);
    }

    std::vector<const char*> words;
    for (int word = options.start; word < objc; ++word)
        words.push_back(Tcl_GetString(objv[word]));
    words.push_back(nullptr);
    const int flags = options.ignoreStderr ? TCL_STDOUT : TCL_STDOUT | TCL_STDERR;
    Tcl_Channel channel = [&] {
        const StandardChannel::ChildrenStart starting;
        return Tcl_OpenCommandChannel(interp, static_cast<int>(words.size() - 1), words.data(),
                                      flags);
    }();
    if (channel == nullptr)
        return TCL_ERROR;

    Tcl_Obj* output = Tcl_NewObj();
    Tcl_IncrRefCount(output);
    const auto release = [&] { Tcl_DecrRefCount(output); };
    const char* failure = nullptr;
    try {
        const std::vector<Child> children = childrenOf(channel, tcls);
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

void replaceCommands(Tcl_Interp* interp, std::shared_ptr<const ChannelNames> names);

/// Tcl's `open`, whose pipelines start as those of `exec` do.
int openCommand(ClientData data, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    const auto& tcls = *static_cast<const TclCommands*>(data);
    if (objc >= 2 && Tcl_GetString(objv[1])[0] == '|') {
        const StandardChannel::ChildrenStart starting;
        return tcls.open.objProc(tcls.open.objClientData, interp, objc, objv);
    }
    return tcls.open.objProc(tcls.open.objClientData, interp, objc, objv);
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
            replaceCommands(child, tcls.names);
    return code;
}

/// Each command holds its own copy, which goes with it.
ClientData copyForCommand(const TclCommands& tcls) {
    return std::make_unique<TclCommands>(tcls).release();
}

void deleteCopy(ClientData data) {
    std::unique_ptr<TclCommands>(static_cast<TclCommands*>(data));
}

void replaceCommands(Tcl_Interp* interp, std::shared_ptr<const ChannelNames> names) {
    TclCommands tcls;
    // A safe interpreter has no `exec`.
    if (Tcl_GetCommandInfo(interp, "::exec", &tcls.exec) == 0 ||
        Tcl_GetCommandInfo(interp, "::open", &tcls.open) == 0 ||
        Tcl_GetCommandInfo(interp, "::interp", &tcls.interp) == 0 || tcls.exec.objProc == exec)
        return;
    tcls.names = names ? std::move(names) : std::make_shared<const ChannelNames>();
    Tcl_CreateObjCommand(interp, "::exec", exec, copyForCommand(tcls), deleteCopy);
    Tcl_CreateObjCommand(interp, "::open", openCommand, copyForCommand(tcls), deleteCopy);
    Tcl_CreateObjCommand(interp, "::interp", interpCommand, copyForCommand(tcls), deleteCopy);
}

} // namespace

void replaceExecCommand(Tcl_Interp* interp) {
    replaceCommands(interp, nullptr);
}

} // namespace velmora
