#pragma once

namespace velmora {

class Interpreter;
class VelmoraRenderer;

/// Registers `draw`, `saveImage`, `resetDraw`, `drawText` and `wipeText`, which act on this view
/// for as long as it lives.
void addModelViewCommands(Interpreter& interpreter, VelmoraRenderer& view);

} // namespace velmora
