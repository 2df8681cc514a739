#include "interpreter/utility/StandardChannel.h"

#include "core/Error.h"

#include <fcntl.h>
#include <tcl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <new>
#include <system_error>

namespace velmora {

namespace {

constexpr int childOutput = 1;

void writeTo(Tcl_Channel channel, std::string_view bytes) {
    if (channel == nullptr)
        return;
    // The bytes are encoded already. They go out at once, as they would to the console.
    if (Tcl_Write(channel, bytes.data(), static_cast<int>(bytes.size())) < 0 ||
        Tcl_Flush(channel) != TCL_OK)
        throw std::system_error(Tcl_GetErrno(), std::generic_category());
}

} // namespace

/// Tcl's channel owns a share of it: a child interpreter may keep the channel open, or a script
/// close it, at any time.
struct StandardChannel::Link {
    Sink sink;
    Tcl_Channel previous = nullptr;
    /// Whether the bytes go to the previous channel, whose file a child process may then write.
    bool passesOn = false;
    /// Otherwise, the file for a child process to write, if any.
    int childFile = -1;
    /// Whether the child file is the process's descriptor 1 for the moment.
    bool lent = false;
    /// Null once closed.
    Tcl_Channel channel = nullptr;
    std::shared_ptr<Link> tclsShare;
};

const Tcl_ChannelType StandardChannel::type{
    .typeName = "console",
    .version = TCL_CHANNEL_VERSION_5,
    .closeProc = close,
    .outputProc = output,
    .watchProc = [](ClientData, int) {},
    .getHandleProc = handle,
};

StandardChannel::StandardChannel(Tcl_Interp* interp, int kind, const std::string& encoding,
                                 Sink sink, int childFile)
    : interp(interp), kind(kind), link(std::make_shared<Link>()) {
    link->previous = Tcl_GetStdChannel(kind);
    link->passesOn = !sink && link->previous != nullptr;
    link->childFile = sink ? childFile : -1;
    link->sink = sink ? std::move(sink) : [previous = link->previous](std::string_view bytes) {
        writeTo(previous, bytes);
    };
    link->tclsShare = link;
    const char* name = kind == TCL_STDOUT ? "console1" : "console2";
    Tcl_Channel channel = Tcl_CreateChannel(&type, name, link.get(), TCL_WRITABLE);
    link->channel = channel;
    Tcl_DString previousEncoding;
    Tcl_DStringInit(&previousEncoding);
    if (encoding.empty() && link->previous != nullptr)
        Tcl_GetChannelOption(nullptr, link->previous, "-encoding", &previousEncoding);
    Tcl_SetChannelOption(nullptr, channel, "-translation", "lf");
    Tcl_SetChannelOption(nullptr, channel, "-buffering", "none");
    Tcl_SetChannelOption(nullptr, channel, "-encoding",
                         encoding.empty() ? Tcl_DStringValue(&previousEncoding) : encoding.c_str());
    Tcl_DStringFree(&previousEncoding);
    Tcl_RegisterChannel(interp, channel);
    Tcl_RegisterChannel(nullptr, channel); // Tcl expects one more reference to a standard channel
    Tcl_SetStdChannel(channel, kind);
}

StandardChannel::~StandardChannel() {
    link->sink = nullptr;
    Tcl_SetStdChannel(link->previous, kind);
    if (link->channel == nullptr)
        return;
    Tcl_UnregisterChannel(interp, link->channel);
    Tcl_UnregisterChannel(nullptr, link->channel);
}

int StandardChannel::output(void* instance, const char* bytes, int count, int* errorCode) {
    Link& link = *static_cast<Link*>(instance);
    *errorCode = 0;
    // Tcl's channel code is under this: nothing may unwind through it.
    try {
        if (link.sink) {
            // The console shows the start of a long line only; the log file keeps it whole.
            theErrorStream.logText({bytes, static_cast<std::size_t>(count)});
            link.sink({bytes, static_cast<std::size_t>(count)});
        }
    } catch (const std::bad_alloc&) {
        *errorCode = ENOMEM;
        return -1;
    } catch (const std::system_error& failure) {
        *errorCode = failure.code().value();
        return -1;
    } catch (...) {
        *errorCode = EIO;
        return -1;
    }
    return count;
}

int StandardChannel::handle(void* instance, int direction, void** handle) {
    const Link& link = *static_cast<Link*>(instance);
    if (link.passesOn)
        return Tcl_GetChannelHandle(link.previous, direction, handle);
    if (link.childFile < 0 || (direction & TCL_WRITABLE) == 0)
        return TCL_ERROR;
    const int file = link.lent ? childOutput : link.childFile;
    *handle = reinterpret_cast<void*>(static_cast<std::intptr_t>(file));
    return TCL_OK;
}

int StandardChannel::close(void* instance, Tcl_Interp*) {
    const std::shared_ptr<Link> link = std::move(static_cast<Link*>(instance)->tclsShare);
    link->channel = nullptr;
    return 0;
}

StandardChannel::ChildrenStart::ChildrenStart() {
    Tcl_Channel channel = Tcl_GetStdChannel(TCL_STDOUT);
    if (channel == nullptr || Tcl_GetChannelType(channel) != &type)
        return;
    Link& output = *static_cast<Link*>(Tcl_GetChannelInstanceData(channel));
    if (output.passesOn || output.childFile < 0 || output.childFile == childOutput)
        return;
    savedOutput = fcntl(childOutput, F_DUPFD_CLOEXEC, childOutput + 1);
    // Without a descriptor to keep it in, the process's own output stays, and the channel's file
    // goes to the children under its own number.
    if (savedOutput < 0 && errno != EBADF)
        return;
    if (dup2(output.childFile, childOutput) < 0) {
        if (savedOutput >= 0)
            ::close(savedOutput);
        return;
    }
    output.lent = true;
    link = &output;
}

StandardChannel::ChildrenStart::~ChildrenStart() {
    if (link == nullptr)
        return;
    link->lent = false;
    if (savedOutput < 0) {
        ::close(childOutput);
        return;
    }
    dup2(savedOutput, childOutput);
    ::close(savedOutput);
}

} // namespace velmora
