/*
 * Keeps a package's own copy of the table of functions that it is handed, so that its routines can
 * call back through one global. setGlobalPointers has to run before localInit, which already
 * reports through the stored error function, and before any routine that uses the table.
 */
#include "Framework.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

Framework framework;

void setGlobalPointers(VLM_GLOBAL_POINTERS) {
    framework = (Framework){
        .error = error,
        .getIntInput = getIntInput,
        .getDoubleInput = getDoubleInput,
        .getStringInput = getStringInput,
        .getInterpreterDirectory = getInterpreterDirectory,
        .getNumRemainingInputArgs = getNumRemainingInputArgs,
        .getNDM = getNDM,
        .getNDF = getNDF,
        .allocateElement = allocateElement,
        .allocateMaterial = allocateMaterial,
        .callMaterialRoutine = callMaterialRoutine,
        .getNodeCrd = getNodeCrd,
        .getNodeDisp = getNodeDisp,
        .algorithm = algorithm,
        .staticAnalysis = staticAnalysis,
        .transientAnalysis = transientAnalysis,
        .numEigen = numEigen,
    };
}

void localInit(void) {
    framework.error("package initialised", 1);
}
