// A package of integrators: one number makes a static one, two make a transient one.

#include "Framework.h"
#include "analysis/integrator/implicit/Newmark.h"
#include "analysis/integrator/statics/LoadControl.h"

using namespace velmora;

extern "C" void* VLM_Scheme() {
    int count = framework.getNumRemainingInputArgs();
    double values[2];
    if (count < 1 || count > 2 || framework.getDoubleInput(&count, values) != 0)
        return nullptr;
    if (count == 2)
        return static_cast<TransientIntegrator*>(new Newmark(values[0], values[1]));
    return static_cast<StaticIntegrator*>(new LoadControl({.increment = values[0], .min = 0.0}));
}
