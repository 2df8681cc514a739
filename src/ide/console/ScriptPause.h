#pragma once

#include <tcl.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora {

/// Has a routine run in the interpreter's thread while scripts run, between two of their Tcl
/// commands, at most once every `period` counted from the end of its last run. A thread of its
/// own marks a Tcl asynchronous handler, which Tcl calls from whichever of the thread's
/// interpreters runs, children included. Unlike a limit, that leaves every interpreter's limits,
/// and so the code that Tcl compiles and `info cmdcount`, as they are in a batch run.
class ScriptPause {
public:
    /// Takes the interpreter that runs; it must not throw.
    using Handler = std::function<void(Tcl_Interp&)>;

    ScriptPause(std::chrono::milliseconds period, Handler handler);
    ~ScriptPause();
    ScriptPause(const ScriptPause&) = delete;
    ScriptPause& operator=(const ScriptPause&) = delete;

    /// The handler comes due while the result lives, the first time one period after the call.
    [[nodiscard]] auto arm() {
        setArmed(true);
        struct Disarm {
            ScriptPause* pause;
            ~Disarm() { pause->setArmed(false); }
        };
        return Disarm{this};
    }

private:
    void setArmed(bool armed);
    void mark(std::stop_token stop);
    static int invoke(ClientData pause, Tcl_Interp* interp, int code);

    const std::chrono::milliseconds period;
    const Handler handler;
    const Tcl_AsyncHandler token;
    std::mutex mutex;
    std::condition_variable_any changed;
    /// How many `arm` results live; whether the handler has been marked and has not yet run.
    int armings = 0;
    bool marked = false;
    std::jthread marker; // last: it reads the fields above
};

} // namespace velmora
