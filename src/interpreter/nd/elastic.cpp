#include "interpreter/nd/NDType.h"
#include "material/nd/elastic/ElasticIsotropicMaterial.h"

namespace velmora {

namespace {

std::unique_ptr<NDMaterial> VLM_ElasticIsotropicMaterial(Arguments& args) {
    args.useApiMessages();
    args.require(3, "Want: nDMaterial ElasticIsotropic $tag $E $V <$rho>\n");
    const int tag = args.integer("WARNING invalid integer tag: nDMaterial EasticIsotropic \n");
    args.setContext("WARNING invalid data: nDMaterial EasticIsotropic : ", tag, "\n");
    ElasticIsotropicParameters parameters;
    args.read({&parameters.E, &parameters.v});
    parameters.rho = args.optionalReal(0);
    return std::make_unique<ElasticIsotropicMaterial>(tag, parameters);
}

} // namespace

std::span<const NDType> elasticNDTypes() {
    static const NDType types[] = {
        {{"ElasticIsotropic", "ElasticIsotropic3D"}, VLM_ElasticIsotropicMaterial},
    };
    return types;
}

} // namespace velmora
