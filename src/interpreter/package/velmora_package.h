/* The interface between Velmora and its packages, for C and C++.
 *
 * A package is a shared library named after the type word that it supplies, Foo.so for Foo. It
 * exports `setGlobalPointers`, optionally `void localInit(void)`, and one of:
 *
 * - `Foo`, a VLM_ElementRoutine, VLM_MaterialRoutine or VLM_LimitCurveRoutine that does all the
 *   work of the type over a record;
 * - `VLM_Foo`, a VLM_CreationRoutine that returns a new object of the command's C++ base class;
 * - a VLM_PackageCommand of any name, for `loadPackage`.
 *
 * Counts, tags and results pass by address, so that routines can be written in Fortran too.
 * Matrices are stored column by column. The layouts and the order of the table never change.
 */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* What a routine is asked to do: its argument `isw`. */
enum {
    VLM_CREATE = 0, /* read the command's words and fill the record; no buffers are passed */
    VLM_COMMIT = 1,
    VLM_REVERT = 2,
    VLM_UPDATE = 3,    /* form the tangent and the resisting force or stress of the trial state */
    VLM_FORM_MASS = 4, /* elements only; the mass takes the place of the tangent */
    VLM_REVERT_TO_START = 5
};

/* The kinds of material. */
enum {
    VLM_UNIAXIAL = 1,
    VLM_PLANE_STRESS = 4,
    VLM_PLANE_STRAIN = 5,
    VLM_THREE_DIMENSIONAL = 6,
    VLM_SECTION = 7
};

typedef struct VLM_ModelState {
    double time;
    double timeStep; /* since the last commit */
} VLM_ModelState;

typedef struct VLM_ElementRecord VLM_ElementRecord;
typedef struct VLM_MaterialRecord VLM_MaterialRecord;
typedef struct VLM_LimitCurveRecord VLM_LimitCurveRecord;

/* A routine reports a failure by setting `*err`; only a negative code stops an analysis. */
typedef void (*VLM_ElementRoutine)(VLM_ElementRecord*, VLM_ModelState*, double* tangent,
                                   double* residual, int* isw, int* err);
typedef void (*VLM_MaterialRoutine)(VLM_MaterialRecord*, VLM_ModelState*, double* strain,
                                    double* tangent, double* stress, int* isw, int* err);
typedef void (*VLM_LimitCurveRoutine)(VLM_LimitCurveRecord*, VLM_ModelState*, double* force,
                                      double* degradingSlope, double* residualForce, int* isw,
                                      int* err);
typedef void* (*VLM_CreationRoutine)(void);
/* The creation routine of a limit curve is also given the words of the command. */
typedef void* (*VLM_LimitCurveCreationRoutine)(int argc, const char** argv);
/* Returns 0 on success. `interp` is the Tcl interpreter. */
typedef int (*VLM_PackageCommand)(void* clientData, void* interp, int argc, const char** argv,
                                  void* domain, void* builder);

/* A routine sets the counts of its record and then has the framework allocate the arrays, which
 * the framework also releases. A limit curve has no allocator of its own: it takes the arrays
 * that are made for a material record with the same counts. */

struct VLM_ElementRecord {
    int tag;
    int numNodes;
    int numDOF;
    int numParameters;
    int numStateVariables;
    int numMaterials;
    int* nodeTags;
    double* parameters;
    double* committedState;
    double* trialState;
    VLM_MaterialRecord** materials;
    VLM_ElementRoutine routine;
};

struct VLM_MaterialRecord {
    int tag;
    int kind;
    int numParameters;
    int numStateVariables;
    double* parameters;
    double* committedState;
    double* trialState;
    VLM_MaterialRoutine routine;
    void* builtInMaterial; /* the framework's own */
};

struct VLM_LimitCurveRecord {
    int tag;
    int numParameters;
    int numStateVariables;
    double* parameters;
    double* committedState;
    double* trialState;
    VLM_LimitCurveRoutine routine;
    void* reserved;
};

/* The routines of the framework. Those with an int status return 0, or -1 after a message. A
 * `void*` is an object of the framework's C++ class, or null. */
typedef int (*VLM_ErrorFunction)(const char* message, int mode);
typedef int (*VLM_IntReader)(int* numData, int* data);
typedef int (*VLM_DoubleReader)(int* numData, double* data);
typedef const char* (*VLM_TextFunction)(void);
typedef int (*VLM_StringCopyReader)(char** copy); /* to be released with delete[] */
typedef int (*VLM_CountFunction)(void);
typedef int (*VLM_ElementAllocator)(VLM_ElementRecord*, int* matTags, int* matKind);
typedef int (*VLM_MaterialAllocator)(VLM_MaterialRecord*);
typedef int (*VLM_MaterialCaller)(VLM_MaterialRecord** slot, VLM_ModelState*, double* strain,
                                  double* stress, double* tangent, int* isw);
typedef int (*VLM_NodeReader)(int* nodeTag, int* sizeData, double* data);
typedef void* (*VLM_Lookup)(int tag);
typedef void* (*VLM_ObjectFunction)(void);
/* The address of the pointer to an analysis object, or of the number or flag. Ask for it again in
 * each command. An object stored through it passes to the framework. */
typedef void* (*VLM_SlotFunction)(void);

/* The parameters of a package's `void setGlobalPointers(VLM_GLOBAL_POINTERS)`. */
#define VLM_GLOBAL_POINTERS                                                                        \
    void *errorStream, void *domain, void *simulationInfo, VLM_ErrorFunction error,                \
        VLM_IntReader getIntInput, VLM_DoubleReader getDoubleInput,                                \
        VLM_ElementAllocator allocateElement, VLM_MaterialAllocator allocateMaterial,              \
        VLM_Lookup getUniaxialMaterial, VLM_Lookup getNDMaterial, VLM_Lookup getSection,           \
        VLM_MaterialCaller callMaterialRoutine, VLM_NodeReader getNodeCrd,                         \
        VLM_NodeReader getNodeDisp, VLM_NodeReader getNodeVel, VLM_NodeReader getNodeAcc,          \
        VLM_NodeReader getNodeIncrDisp, VLM_NodeReader getNodeIncrDeltaDisp,                       \
        VLM_CountFunction getNumRemainingInputArgs, VLM_TextFunction getStringInput,               \
        VLM_StringCopyReader getStringInputCopy, VLM_Lookup getCrdTransf,                          \
        VLM_CountFunction getNDM, VLM_CountFunction getNDF, VLM_ObjectFunction getDatastore,       \
        VLM_TextFunction getInterpreterDirectory, VLM_SlotFunction analysisModel,                  \
        VLM_SlotFunction algorithm, VLM_SlotFunction handler, VLM_SlotFunction numberer,           \
        VLM_SlotFunction soe, VLM_SlotFunction eigenSOE, VLM_SlotFunction staticAnalysis,          \
        VLM_SlotFunction transientAnalysis, VLM_SlotFunction variableTimeStepAnalysis,             \
        VLM_SlotFunction numEigen, VLM_SlotFunction staticIntegrator,                              \
        VLM_SlotFunction transientIntegrator, VLM_SlotFunction test,                               \
        VLM_SlotFunction modelBuiltFlag

typedef void (*VLM_SetGlobalPointers)(VLM_GLOBAL_POINTERS);

#ifdef __cplusplus
}
#endif
