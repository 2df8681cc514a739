#include "ide/console/ScriptPause.h"

namespace velmora {

ScriptPause::ScriptPause(std::chrono::milliseconds period, Handler handler)
    : period(period), handler(std::move(handler)), token(Tcl_AsyncCreate(invoke, this)),
      marker([this](std::stop_token stop) { mark(std::move(stop)); }) {}

ScriptPause::~ScriptPause() {
    marker.request_stop();
    marker.join();
    Tcl_AsyncDelete(token);
}

void ScriptPause::setArmed(bool armed) {
    {
        const std::scoped_lock lock(mutex);
        armings += armed ? 1 : -1;
    }
    changed.notify_all();
}

/// Tcl_AsyncMark is the one call of Tcl that another thread may make. A stop ends the thread
/// whatever the arming: a wait that a stop ends still answers whether it is due.
void ScriptPause::mark(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return armings > 0 && !marked; }) &&
           !stop.stop_requested()) {
        const auto disarmed = [this] { return armings == 0; };
        if (!changed.wait_for(lock, stop, period, disarmed) && !stop.stop_requested()) {
            marked = true;
            Tcl_AsyncMark(token);
        }
    }
}

/// Tcl calls this between two commands with the interpreter that runs them, and from its event
/// loop with none, where the window takes its events anyway.
int ScriptPause::invoke(ClientData data, Tcl_Interp* interp, int code) {
    auto& pause = *static_cast<ScriptPause*>(data);
    bool due = false;
    {
        const std::scoped_lock lock(pause.mutex);
        due = pause.armings > 0;
    }
    if (due && interp != nullptr)
        pause.handler(*interp);
    {
        const std::scoped_lock lock(pause.mutex);
        pause.marked = false;
    }
    pause.changed.notify_all();
    return code;
}

} // namespace velmora
