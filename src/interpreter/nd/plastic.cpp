#include "interpreter/nd/NDType.h"
#include "material/nd/plastic/J2Plasticity.h"

namespace velmora {

namespace {

std::unique_ptr<NDMaterial> createJ2Plasticity(Arguments& args) {
    requireNDWords(args, 7, "J2Plasticity tag? K? G? sig0? sigInf? delta? H? <eta?>");
    const int tag = args.integer("WARNING invalid J2Plasticity tag\n");
    args.setContext("nDMaterial J2Plasticity: ", tag, "\n");
    J2Parameters parameters;
    parameters.K = args.real("WARNING invalid K\n");
    parameters.G = args.real("WARNING invalid G\n");
    parameters.sig0 = args.real("WARNING invalid sig0\n");
    parameters.sigInf = args.real("WARNING invalid sigInf\n");
    parameters.delta = args.real("WARNING invalid delta\n");
    parameters.H = args.real("WARNING invalid H\n");
    parameters.eta = args.optionalReal(0, "WARNING invalid eta\n");
    return std::make_unique<J2Plasticity>(tag, parameters);
}

} // namespace

std::span<const NDType> plasticNDTypes() {
    static const NDType types[] = {
        {{"J2Plasticity", "J2"}, createJ2Plasticity},
    };
    return types;
}

} // namespace velmora
