#pragma once

#include <utility>

namespace velmora {

/// Holds a received material at the committed state of its record through the one update that
/// follows a restore, in which each element takes up the motion of its nodes, the committed one.
/// The material that went on meets no such trial, and a law may answer it otherwise than with the
/// state it committed: on a yield surface with the elastic tangent, or as a reversal. The hold
/// ends with the first trial, whatever its strain.
class ReceiptHold {
public:
    void received() { held = true; }
    void release() { held = false; }
    /// Whether this trial, at a strain `unmoved` from the committed one or not, keeps the
    /// committed state.
    bool keeps(bool unmoved) { return std::exchange(held, false) && unmoved; }

private:
    bool held = false;
};

} // namespace velmora
