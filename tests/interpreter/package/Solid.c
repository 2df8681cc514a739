/* nDMaterial Solid tag E: three-dimensional and elastic, with a Poisson's ratio of 0. */

#include "Framework.h"

static int create(VLM_MaterialRecord* material) {
    int one = 1;
    material->kind = VLM_THREE_DIMENSIONAL;
    material->numParameters = 1;
    /* The sizes and the kind are set before the allocation, and the parameters can be read only
       after it, once they have storage. */
    framework.allocateMaterial(material);
    return framework.getIntInput(&one, &material->tag) != 0 ||
           framework.getDoubleInput(&one, material->parameters) != 0;
}

void Solid(VLM_MaterialRecord* material, VLM_ModelState* state, double* strain, double* tangent,
           double* stress, int* isw, int* err) {
    (void)state;
    if (*isw == VLM_CREATE)
        *err = create(material);
    for (int i = 0; *isw == VLM_UPDATE && i < 6; ++i) {
        const double modulus = material->parameters[0] / (i < 3 ? 1 : 2);
        /* Only the diagonal is written, at entries 0, 7, 14 and so on. With E = 100 the normal
           terms are 100 and the shear terms E / 2 = 50, as Poisson's ratio is 0. */
        tangent[6 * i + i] = modulus;
        stress[i] = modulus * strain[i];
    }
}
