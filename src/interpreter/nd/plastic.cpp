#include "interpreter/Banner.h"
#include "interpreter/nd/NDType.h"
#include "material/nd/plastic/DruckerPrager.h"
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

std::unique_ptr<NDMaterial> VLM_DruckerPrager(Arguments& args) {
    printBanner("DruckerPrager nDmaterial - a pressure-sensitive cone with hardening and a tension "
                "cutoff");
    const int count = args.remaining();
    args.require(12, "Want: nDMaterial DruckerPrager tag? K? G? sigma_y? rho? rho_bar? Kinf? Ko? "
                     "delta1? delta2? H? theta? <massDensity? atm?>\n");
    const int tag = args.integer("WARNING invalid nDMaterial DruckerPrager material  tag\n");
    const Vector values = args.reals(std::min(count - 1, 13),
                                     "WARNING invalid material data for nDMaterial DruckerPrager "
                                     "material  with tag: ",
                                     tag, "\n");
    DruckerPragerParameters p;
    for (int i = 0; double* field : {&p.K, &p.G, &p.sigma_y, &p.rho, &p.rho_bar, &p.Kinf, &p.Ko,
                                     &p.delta1, &p.delta2, &p.H, &p.theta, &p.massDensity, &p.atm})
        if (i < values.Size())
            *field = values(i++);
    return std::make_unique<DruckerPrager>(tag, p);
}

} // namespace

std::span<const NDType> plasticNDTypes() {
    static const NDType types[] = {
        {{"J2Plasticity", "J2"}, createJ2Plasticity},
        {{"DruckerPrager"}, VLM_DruckerPrager},
    };
    return types;
}

} // namespace velmora
