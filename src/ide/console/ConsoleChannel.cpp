#include "ide/console/ConsoleChannel.h"

#include "core/Error.h"

#include <QTextCodec>
#include <tcl.h>

#include <cerrno>
#include <new>

namespace velmora {

/// Tcl's channel owns a share of it: a child interpreter may keep the channel open, or a script
/// close it, at any time.
struct ConsoleChannel::Link {
    std::function<void(const QString&)> show;
    /// Holds the first bytes of a character that two writes share.
    QTextDecoder decoder{QTextCodec::codecForName("UTF-8")};
    Tcl_Channel previous = nullptr;
    /// Null once closed.
    Tcl_Channel channel = nullptr;
    std::shared_ptr<Link> tclsShare;
};

ConsoleChannel::ConsoleChannel(Tcl_Interp* interp, int kind,
                               std::function<void(const QString&)> show)
    : interp(interp), kind(kind), link(std::make_shared<Link>()) {
    static const Tcl_ChannelType type{
        .typeName = "console",
        .version = TCL_CHANNEL_VERSION_5,
        .closeProc = close,
        .outputProc = output,
        .watchProc = [](ClientData, int) {},
        .getHandleProc = [](ClientData, int, ClientData*) { return TCL_ERROR; },
    };
    link->show = std::move(show);
    link->previous = Tcl_GetStdChannel(kind);
    link->tclsShare = link;
    const char* name = kind == TCL_STDOUT ? "console1" : "console2";
    Tcl_Channel channel = Tcl_CreateChannel(&type, name, link.get(), TCL_WRITABLE);
    link->channel = channel;
    Tcl_SetChannelOption(nullptr, channel, "-translation", "lf");
    Tcl_SetChannelOption(nullptr, channel, "-buffering", "none");
    Tcl_SetChannelOption(nullptr, channel, "-encoding", "utf-8");
    Tcl_RegisterChannel(interp, channel);
    Tcl_RegisterChannel(nullptr, channel); // Tcl expects one more reference to a standard channel
    Tcl_SetStdChannel(channel, kind);
}

ConsoleChannel::~ConsoleChannel() {
    link->show = nullptr;
    Tcl_SetStdChannel(link->previous, kind);
    if (link->channel == nullptr)
        return;
    Tcl_UnregisterChannel(interp, link->channel);
    Tcl_UnregisterChannel(nullptr, link->channel);
}

int ConsoleChannel::output(void* instance, const char* bytes, int count, int* errorCode) {
    Link& link = *static_cast<Link*>(instance);
    *errorCode = 0;
    // Tcl's channel code is under this: nothing may unwind through it.
    try {
        if (link.show) {
            // The console shows the start of a long line only; the log file keeps it whole.
            theErrorStream.logText({bytes, static_cast<std::size_t>(count)});
            link.show(link.decoder.toUnicode(bytes, count));
        }
    } catch (const std::bad_alloc&) {
        *errorCode = ENOMEM;
        return -1;
    } catch (...) {
        *errorCode = EIO;
        return -1;
    }
    return count;
}

int ConsoleChannel::close(void* instance, Tcl_Interp*) {
    const std::shared_ptr<Link> link = std::move(static_cast<Link*>(instance)->tclsShare);
    link->channel = nullptr;
    return 0;
}

} // namespace velmora
