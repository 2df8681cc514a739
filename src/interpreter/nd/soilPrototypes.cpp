#include "interpreter/nd/NDType.h"
#include "material/nd/soil/elastic/PressureDependentElastic3D.h"

namespace velmora {

namespace {

std::unique_ptr<NDMaterial> createPressureDependentElastic3D(Arguments& args) {
    requireNDWords(args, 4, "PressureDependentElastic3D tag? E? v? rho? <expp? prp? pop?>");
    const int tag = args.integer("WARNING invalid PressureDependentElastic3D tag\n");
    args.setContext("nDMaterial PressureDependentElastic3D: ", tag, "\n");
    PressureDependentElasticParameters p;
    p.E = args.real("WARNING invalid E\n");
    p.v = args.real("WARNING invalid v\n");
    p.rho = args.real("WARNING invalid rho\n");
    p.exp = args.optionalReal(0.6, "WARNING invalid expp\n");
    p.p_ref = args.optionalReal(100, "WARNING invalid prp\n");
    p.p_cutoff = args.optionalReal(0.5, "WARNING invalid pop\n");
    return std::make_unique<PressureDependentElastic3D>(tag, p);
}

} // namespace

std::span<const NDType> soilPrototypeNDTypes() {
    static const NDType types[] = {
        {{"PressureDependentElastic3D"}, createPressureDependentElastic3D},
    };
    return types;
}

} // namespace velmora
