/*
 * Builds the elastic uniaxial materials from the words of a command. A table pairs type words with
 * readers; a reader checks the word count, takes the tag, fills Parameters in command order and
 * returns the new material. The calls share one cursor over the words, so moving a read changes
 * the syntax.
 */
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/elastic/CableMaterial.h"
#include "material/uniaxial/elastic/ENTMaterial.h"
#include "material/uniaxial/elastic/Elastic2Material.h"
#include "material/uniaxial/elastic/ElasticMaterial.h"
#include "material/uniaxial/elastic/ElasticMultiLinear.h"

namespace velmora {

namespace {

std::unique_ptr<UniaxialMaterial> VLM_ElasticMaterial(Arguments& args) {
    args.useApiMessages();
    args.require(2, "Invalid #args,  want: uniaxialMaterial Elastic tag? E? <eta?> <Eneg?> ... \n");
    const int tag = args.integer("WARNING invalid tag for uniaxialMaterial Elastic\n");
    // Evaluated after the tag is taken, so a count of 1 means that E alone is left.
    args.setContext("Invalid data for ", args.remaining() == 1 ? "uniaxialMaterial" : "uniaxial",
                    " Elastic ", tag, "\n");
    ElasticMaterial::Parameters p;
    p.Epos = args.real();
    // The optional values go by position, so Eneg can be given only after eta. `1 200` gives eta 0
    // and Eneg 200, while `1 200 0.1 50` sets both.
    p.eta = args.optionalReal(0.0);
    p.Eneg = args.optionalReal(p.Epos);
    return std::make_unique<ElasticMaterial>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Elastic2Material(Arguments& args) {
    // The count includes the tag, so 3 words mean that eta was given.
    checkUsage(args, remainingIsOneOf(args, {2, 3}), "Elastic2 tag? E? <eta?>",
               invalidNumberOfArguments);
    const int tag = readMaterialTag(args, "Elastic2");
    Elastic2Material::Parameters p;
    p.E = args.real("WARNING invalid E\nuniaxiaMaterial Elastic2: ", tag, "\n");
    p.eta = args.optionalReal(0.0, "WARNING invalid eta\nuniaxialMaterial Elastic2: ", tag, "\n");
    return std::make_unique<Elastic2Material>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ENTMaterial(Arguments& args) {
    checkUsage(args, args.remaining() >= 2, "ENT tag? E?", invalidNumberOfArguments);
    const int tag = readMaterialTag(args, "ENT", "uniaxiaMaterial ENT: ");
    ENTMaterial::Parameters p;
    p.E = args.real("WARNING invalid E\n");
    return std::make_unique<ENTMaterial>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ElasticMultiLinear(Arguments& args) {
    args.useApiMessages();
    args.require(
        7,
        "WARNING incorrect num args want: uniaxialMaterial ElasticMultiLinear tag -strain strainPoints -stress stressPoints  (with at least two stress-strain points)\n");
    const int tag =
        readMaterialTag(args, "ElasticMultiLinear", "uniaxialMaterial ElasticMultiLinear: ");
    ElasticMultiLinear::Parameters p;
    // Without eta, the two flags and two equally long lists make an even count, so an odd one
    // shows that eta comes first. For two points there are 6 words after the tag, or 7 with eta.
    if (args.remaining() % 2 == 1)
        p.eta = args.real("WARNING invalid eta\n");
    // Half the words belong to each flag with its list, and the 1 is the flag: 6 words give 6 / 2
    // - 1 = 2 points. The strains and stresses thus have the same length.
    const int numPoints = args.remaining() / 2 - 1;
    args.check(args.accept("-strain"), "WARNING expecting -strain but got ", args.peek(), "\n");
    p.strainPoints = args.reals(numPoints, "WARNING invalid strainPoints\n");
    args.check(args.accept("-stress"), "WARNING expecting -stress but got ", args.peek(), "\n");
    p.stressPoints = args.reals(numPoints, "WARNING invalid stressPoints\n");
    return std::make_unique<ElasticMultiLinear>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_CableMaterial(Arguments& args) {
    args.useApiMessages();
    args.check(
        args.remaining() == 5,
        "Invalid # args, want: uniaxialMaterial Cable tag? $presetress $E $effUnitWeight $Lelement \n");
    const int tag = args.integer("WARNING invalid tag for uniaxialMaterial Cable\n");
    CableMaterial::Parameters p;
    // All four values are required and are stored in this order.
    args.read({&p.Ps, &p.E, &p.w, &p.L}, "Invalid data for uniaxial Cable ", tag, "\n");
    return std::make_unique<CableMaterial>(tag, p);
}

} // namespace

std::span<const UniaxialType> elasticUniaxialTypes() {
    // Static, since the caller gets a span that refers to this table.
    static const UniaxialType types[] = {
        {{"Elastic"}, VLM_ElasticMaterial}, {{"Elastic2"}, VLM_Elastic2Material},
        {{"ENT"}, VLM_ENTMaterial},         {{"ElasticMultiLinear"}, VLM_ElasticMultiLinear},
        {{"Cable"}, VLM_CableMaterial},
    };
    return types;
}

} // namespace velmora
