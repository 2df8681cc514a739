/* What the test packages keep of the table that they are handed. */
#pragma once

#include "interpreter/package/velmora_package.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    VLM_ErrorFunction error;
    VLM_IntReader getIntInput;
    VLM_DoubleReader getDoubleInput;
    VLM_TextFunction getStringInput, getInterpreterDirectory;
    VLM_CountFunction getNumRemainingInputArgs, getNDM, getNDF;
    VLM_ElementAllocator allocateElement;
    VLM_MaterialAllocator allocateMaterial;
    VLM_MaterialCaller callMaterialRoutine;
    VLM_NodeReader getNodeCrd, getNodeDisp;
    VLM_SlotFunction algorithm, staticAnalysis, transientAnalysis, numEigen;
} Framework;

/* One object serves both C and C++ sources, hence the C linkage. As a static it starts out zeroed,
   so a call through a member before setGlobalPointers has run would follow a null pointer. */
extern Framework framework;

#ifdef __cplusplus
}
#endif
