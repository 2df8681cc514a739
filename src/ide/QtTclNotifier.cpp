#include "ide/QtTclNotifier.h"

#include "core/Error.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <tcl.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <new>

namespace velmora {

namespace {

int millisecondsOf(const Tcl_Time& time) {
    constexpr long longestInSeconds = std::numeric_limits<int>::max() / 1000 - 1;
    return static_cast<int>(std::min(time.sec, longestInSeconds) * 1000 + time.usec / 1000);
}

/// A handler often closes its own channel, that is, from inside its notifier's signal.
struct RetireNotifier {
    void operator()(QSocketNotifier* notifier) const {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
};

using NotifierPtr = std::unique_ptr<QSocketNotifier, RetireNotifier>;

struct TclFileHandler {
    /// The kinds of event that Tcl wants, and those that are queued but not yet serviced.
    int mask = 0, readyMask = 0;
    NotifierPtr readNotifier, writeNotifier;
    Tcl_FileProc* proc = nullptr;
    ClientData clientData = nullptr;
};

struct FileEvent {
    Tcl_Event header;
    int fd;
};

class Notifier final : public QObject {
public:
    explicit Notifier(QObject* parent) : QObject(parent) {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, &Notifier::gong);
    }
    ~Notifier() override {
        Tcl_NotifierProcs tclsOwn{};
        Tcl_SetNotifier(&tclsOwn);
    }

    /// Services what is due; Tcl sets the next timer as it finishes.
    void gong() {
        constexpr int retryMilliseconds = 50;
        if (Tcl_GetServiceMode() == TCL_SERVICE_NONE)
            timer.start(retryMilliseconds); // Tcl is occupied, and will not ask again by itself
        else
            Tcl_ServiceAll();
    }

    void watch(NotifierPtr& watcher, int fd, int kind, int mask) {
        if ((mask & kind) == 0) {
            watcher.reset();
        } else if (!watcher) {
            const auto type = kind == TCL_READABLE ? QSocketNotifier::Read : QSocketNotifier::Write;
            watcher.reset(new QSocketNotifier(fd, type, this));
            connect(watcher.get(), &QSocketNotifier::activated, this,
                    [this, fd, kind] { fileActive(fd, kind); });
        }
    }

    QTimer timer;
    std::map<int, TclFileHandler> fileHandlers;

private:
    void fileActive(int fd, int kind);
};

QPointer<Notifier> notifier;

int fileEventProc(Tcl_Event* event, int flags) {
    if ((flags & TCL_FILE_EVENTS) == 0)
        return 0;
    const auto found = notifier->fileHandlers.find(reinterpret_cast<FileEvent*>(event)->fd);
    if (found != notifier->fileHandlers.end()) {
        TclFileHandler& handler = found->second;
        if (const int ready = handler.mask & std::exchange(handler.readyMask, 0))
            handler.proc(handler.clientData, ready);
    }
    return 1;
}

void Notifier::fileActive(int fd, int kind) {
    TclFileHandler& handler = fileHandlers.at(fd);
    const bool queued = handler.readyMask != 0;
    handler.readyMask |= kind;
    if (queued)
        return;
    auto* event = reinterpret_cast<FileEvent*>(Tcl_Alloc(sizeof(FileEvent)));
    *event = {{fileEventProc, nullptr}, fd};
    Tcl_QueueEvent(&event->header, TCL_QUEUE_TAIL);
    gong();
}

void notifierSetTimer(const Tcl_Time* time) {
    if (time != nullptr)
        notifier->timer.start(millisecondsOf(*time));
    else
        notifier->timer.stop();
}

int waitForEvent(const Tcl_Time* time) {
    if (time != nullptr && time->sec == 0 && time->usec == 0) {
        QCoreApplication::processEvents();
        return 0; // `update` polls for as long as it is told that something happened
    }
    QTimer limit;
    limit.setTimerType(Qt::PreciseTimer);
    if (time != nullptr)
        limit.start(millisecondsOf(*time));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 1;
}

/// Tcl's event loop is under the window's events here, and nothing may unwind through it: an event
/// that fails, for want of memory as a rule, ends the script's wait with an error.
int notifierWaitForEvent(const Tcl_Time* time) noexcept {
    const char* reason = nullptr;
    try {
        return waitForEvent(time);
    } catch (const std::bad_alloc&) {
        reason = "WARNING the window ran out of memory while the script waited\n";
    } catch (...) {
        reason = "WARNING the window failed while the script waited\n";
    }
    try {
        report(reason);
    } catch (...) {
    }
    return -1;
}

void notifierCreateFileHandler(int fd, int mask, Tcl_FileProc* proc, ClientData clientData) {
    TclFileHandler& handler = notifier->fileHandlers[fd];
    handler.proc = proc;
    handler.clientData = clientData;
    handler.mask = mask;
    notifier->watch(handler.readNotifier, fd, TCL_READABLE, mask);
    notifier->watch(handler.writeNotifier, fd, TCL_WRITABLE, mask);
}

void notifierDeleteFileHandler(int fd) {
    notifier->fileHandlers.erase(fd);
}

} // namespace

void installQtTclNotifier(QCoreApplication& application) {
    if (!notifier)
        notifier = new Notifier(&application);
    Tcl_SetServiceMode(TCL_SERVICE_ALL);
    Tcl_NotifierProcs procedures{
        .setTimerProc = notifierSetTimer,
        .waitForEventProc = notifierWaitForEvent,
        .createFileHandlerProc = notifierCreateFileHandler,
        .deleteFileHandlerProc = notifierDeleteFileHandler,
        .finalizeNotifierProc = [](ClientData) {},
    };
    Tcl_SetNotifier(&procedures);
}

} // namespace velmora
