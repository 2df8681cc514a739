/* element Spring tag iNode jNode matTag mass: a one-dimensional spring of a uniaxial material. */

#include "Framework.h"

static int create(VLM_ElementRecord* spring) {
    int one = 1;
    int four = 4;
    int tags[4];
    int kind = VLM_UNIAXIAL;
    double mass = 0;
    if (framework.getIntInput(&four, tags) != 0 || framework.getDoubleInput(&one, &mass) != 0)
        return 3;
    spring->tag = tags[0];
    spring->numNodes = spring->numDOF = 2;
    spring->numParameters = spring->numMaterials = 1;
    /* The counts must be set by now, and the node tags and parameters written only afterwards,
       when they have storage. The fourth tag names the material, which has to be uniaxial. */
    framework.allocateElement(spring, &tags[3], &kind);
    spring->nodeTags[0] = tags[1];
    spring->nodeTags[1] = tags[2];
    spring->parameters[0] = mass;
    return 0;
}

static int update(VLM_ElementRecord* spring, VLM_ModelState* state, double* K, double* R) {
    int one = 1;
    int action = VLM_UPDATE;
    double u[2], force, stiffness;
    for (int end = 0; end < 2; ++end)
        if (framework.getNodeDisp(&spring->nodeTags[end], &one, &u[end]) != 0)
            return -1;
    /* With u = {1, 1.5} the stretch is 0.5; a material of stiffness 100 then gives a force of 50
       and R = {-50, 50}. */
    double stretch = u[1] - u[0];
    /* The force is handed over before the stiffness here, whereas a material routine itself takes
       the tangent before the stress. */
    const int error = framework.callMaterialRoutine(spring->materials, state, &stretch, &force,
                                                    &stiffness, &action);
    K[0] = K[3] = stiffness;
    K[1] = K[2] = -stiffness;
    R[0] = -force;
    R[1] = force;
    return error;
}

void Spring(VLM_ElementRecord* spring, VLM_ModelState* state, double* K, double* R, int* isw,
            int* err) {
    /* Mass is lumped, half at each end, on the diagonal of K. Actions not named here, such as a
       commit, pass straight on to the material with null in place of strain and results. */
    if (*isw == VLM_CREATE)
        *err = create(spring);
    else if (*isw == VLM_UPDATE)
        *err = update(spring, state, K, R);
    else if (*isw == VLM_FORM_MASS)
        K[0] = K[3] = spring->parameters[0] / 2;
    else
        *err = framework.callMaterialRoutine(spring->materials, state, 0, 0, 0, isw);
}
