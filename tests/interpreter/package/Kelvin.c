/* uniaxialMaterial Kelvin tag E eta: a spring beside a dashpot. The state is the strain. The
 * routine is named as a Fortran compiler would name it. */

#include "Framework.h"

static int create(VLM_MaterialRecord* material) {
    int one = 1;
    material->kind = VLM_UNIAXIAL;
    material->numParameters = 2;
    material->numStateVariables = 1;
    framework.allocateMaterial(material);
    return framework.getIntInput(&one, &material->tag) != 0 ||
           framework.getDoubleInput(&material->numParameters, material->parameters) != 0;
}

void Kelvin_(VLM_MaterialRecord* material, VLM_ModelState* state, double* strain, double* tangent,
             double* stress, int* isw, int* err) {
    if (*isw == VLM_CREATE) {
        *err = create(material);
    } else if (*isw == VLM_COMMIT) {
        *material->committedState = *material->trialState;
    } else if (*isw == VLM_UPDATE) {
        const double E = material->parameters[0];
        const double dashpot = state->timeStep > 0 ? material->parameters[1] / state->timeStep : 0;
        *material->trialState = *strain;
        *tangent = E + dashpot;
        *stress = E * *strain + dashpot * (*strain - *material->committedState);
    }
}
