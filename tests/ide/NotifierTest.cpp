/*
 * Runs Tcl waits, timers and sockets inside the window's own event loop and reads the outcome from
 * the transcript. Commands entered earlier in a test leave variables, timers and sockets that
 * later ones use, so their order matters.
 */
#include "ide/support/IdeTest.h"

#include <QAbstractEventDispatcher>

namespace velmora {
namespace {

using Notifier = IdeTest;

TEST_F(Notifier, WaitingBlocksAndLeavesLaterTimersRunning) {
    int passes = 0;
    QObject counter;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     &counter, [&] { ++passes; });
    // The wait ends at 200 ms, before the timer of 300 ms is due; that timer must still fire
    // afterwards.
    EXPECT_EQ(enter("after 300 {puts later}; after 200 {set x done}; vwait x; update; list $x")
                  .section('\n', -1),
              "done");
    EXPECT_LT(passes, 2000) << "a wait that spins makes many more";
    EXPECT_TRUE(waitFor([&] { return transcript().contains("\nlater\n"); }));
}

TEST_F(Notifier, AnEventThatFailsEndsTheWaitWithAnError) {
    failNextEvent();
    EXPECT_EQ(enter("after 2000 {set x late}; vwait x"),
              "WARNING the window ran out of memory while the script waited\n"
              "can't wait for variable \"x\": would wait forever");
    // The failure was for one event, so a new wait works.
    EXPECT_EQ(enter("after 0 {set y 1}; vwait y; list $y"), "1");
}

TEST_F(Notifier, SocketsAreServedWithTheKindOfEventThatFired) {
    enter("proc accept {peer args} {set ::peer $peer}");
    enter("set server [socket -server accept -myaddr 127.0.0.1 0]");
    // Port 0 lets the system choose, and the third item of -sockname is the port it chose.
    enter("set client [socket 127.0.0.1 [lindex [fconfigure $server -sockname] 2]]; vwait peer");
    // Were the writable socket called readable, this blocking read would never return.
    enter("fileevent $client readable {puts [gets $client]; close $client}");
    // The handler removes itself first, since an idle socket stays writable and would fire again
    // and again.
    enter("fileevent $client writable {fileevent $client writable {}; puts writable}");
    EXPECT_TRUE(waitFor([&] { return transcript().contains("\nwritable\n"); }));
    enter("puts $peer hello; close $peer; close $server");
    EXPECT_TRUE(waitFor([&] { return transcript().contains("\nhello\n"); }));
}

} // namespace
} // namespace velmora
