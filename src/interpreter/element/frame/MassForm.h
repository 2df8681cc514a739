#pragma once

#include "element/frame/FrameElement.h"
#include "interpreter/Arguments.h"

namespace velmora {

/// Reads the next word if it chooses between lumped and consistent mass.
inline bool acceptMassForm(Arguments& args, FrameElement::Member& member) {
    if (args.accept("-lMass", "lMass"))
        member.cMass = 0;
    else if (args.accept("-cMass", "cMass"))
        member.cMass = 1;
    else
        return false;
    return true;
}

} // namespace velmora
