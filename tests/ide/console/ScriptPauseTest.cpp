#include "ide/console/ScriptPause.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// Runs `step` in this thread, where Tcl wants its handlers deleted, and ends the program if it
/// has not returned within a minute: a hang would otherwise keep the test run.
template <class Step>
void returnsInTime(const char* what, Step step) {
    std::jthread watch([what](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        if (!never.wait_for(lock, stop, 60s, [] { return false; }) && !stop.stop_requested()) {
            std::fprintf(stderr, "%s did not return within a minute\n", what);
            std::_Exit(EXIT_FAILURE);
        }
    });
    step();
}

TEST(ScriptPause, ItsEndReturnsWhateverTheArming) {
    enum class Arming { never, armed, marked };
    for (const Arming arming : {Arming::never, Arming::armed, Arming::marked}) {
        SCOPED_TRACE(static_cast<int>(arming));
        int runs = 0;
        const auto period = arming == Arming::marked ? 1ms : 1h;
        std::optional<ScriptPause> pause(std::in_place, period, [&](Tcl_Interp&) { ++runs; });
        // The arming outlives the pause, as where the console goes inside its own command; it is
        // left undone, which would touch the pause that is gone.
        using Arm = decltype(pause->arm());
        alignas(Arm) std::byte held[sizeof(Arm)];
        if (arming != Arming::never)
            ::new (static_cast<void*>(held)) Arm(pause->arm());
        if (arming == Arming::marked) {
            const auto start = std::chrono::steady_clock::now();
            while (Tcl_AsyncReady() == 0 && std::chrono::steady_clock::now() - start < 30s)
                std::this_thread::sleep_for(1ms);
            ASSERT_NE(Tcl_AsyncReady(), 0);
        }
        returnsInTime("ending the pause", [&] { pause.reset(); });
        EXPECT_EQ(runs, 0);
    }
}

} // namespace
} // namespace velmora
