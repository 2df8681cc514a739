// system Dense: a system of equations from a package.

#include "system/dense/FullGenLinSOE.h"

using namespace velmora;

extern "C" void* VLM_Dense() {
    return static_cast<LinearSOE*>(new FullGenLinSOE());
}
