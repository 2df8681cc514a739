#pragma once

namespace velmora {

/// The stiffness that an algorithm asks an integrator to assemble. The values are stored in
/// records. Integrators assemble the current tangent for every option but `Initial`.
enum class TangentOption { Current = 0, Initial = 1, Secant = 2, InitialThenCurrent = 3, None = 4 };

} // namespace velmora
