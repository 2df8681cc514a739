#pragma once

class QCoreApplication;

namespace velmora {

/// Makes Qt's event loop the only one of the process, for as long as the application lives: Tcl's
/// timers and file handlers run while the window is idle, and `vwait` and `update` keep the window
/// working.
void installQtTclNotifier(QCoreApplication& application);

} // namespace velmora
