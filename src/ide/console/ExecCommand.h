#pragma once

struct Tcl_Interp;

namespace velmora {

/// Gives the interpreter, and each interpreter that it creates, an `exec` that takes the same words
/// and gives the same result, errors and error codes as Tcl's, but waits for the children's output
/// and for their end in slices, between which the window takes its events through `theEventPause`.
/// When a pause abandons the command, as a closed window does, the children are asked to end, made
/// to after a second, and collected. A pipeline left to run in the background is Tcl's own
/// business.
void replaceExecCommand(Tcl_Interp* interp);

} // namespace velmora
