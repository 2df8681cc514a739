/* limitCurve Limit tag ...: a curve that is never reached. */

#include "Framework.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void Limit(VLM_LimitCurveRecord* curve, VLM_ModelState* state, double* force, double* slope,
           double* residualForce, int* isw, int* err) {
    int one = 1;
    if (*isw == VLM_CREATE)
        *err = framework.getIntInput(&one, &curve->tag);
}
