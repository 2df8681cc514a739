/*
 * Creates elastic solids and an acoustic medium from command words. The two solids let the
 * argument reader word and raise their failures, while the acoustic medium tests each value
 * itself, because its refusals are also printed. Density is optional for the solids and required
 * for the medium. The orthotropic constants and the medium's density are also checked for usable
 * values before the object is built.
 */
#include "interpreter/nd/NDType.h"
#include "material/nd/elastic/AcousticMedium.h"
#include "material/nd/elastic/ElasticIsotropicMaterial.h"
#include "material/nd/elastic/ElasticOrthotropicMaterial.h"

#include <cstdio>
#include <string>

namespace velmora {

namespace {

std::unique_ptr<NDMaterial> VLM_ElasticIsotropicMaterial(Arguments& args) {
    args.useApiMessages();
    args.require(3, "Want: nDMaterial ElasticIsotropic $tag $E $V <$rho>\n");
    const int tag = args.integer("WARNING invalid integer tag: nDMaterial EasticIsotropic \n");
    // Serves as the message for the reads that follow, which pass none of their own; it must come
    // after the tag it names.
    args.setContext("WARNING invalid data: nDMaterial EasticIsotropic : ", tag, "\n");
    ElasticIsotropicParameters parameters;
    args.read({&parameters.E, &parameters.v});
    // A missing density counts as 0.
    parameters.rho = args.optionalReal(0);
    return std::make_unique<ElasticIsotropicMaterial>(tag, parameters);
}

std::unique_ptr<NDMaterial> VLM_ElasticOrthotropicMaterial(Arguments& args) {
    args.useApiMessages();
    // Taken before any read, since `remaining` shrinks as words are consumed. The tag and nine
    // constants make 10 words, and an 11th is the density; with exactly 10, `rho` keeps the value
    // its structure starts with.
    const int count = args.remaining();
    args.check(count > 9, "Want: nDMaterial ElasticOrthotropic $tag $Ex $Ey $Ez $vxy $vyz $vzx "
                          "$Gxy $Gyz $Gzx <$rho>\n");
    const int tag = args.integer("WARNING invalid integer tag: nDMaterial ElasticOrthotropic \n");
    args.setContext("WARNING invalid data: nDMaterial ElasticOrthotropic : ", tag, "\n");
    ElasticOrthotropicParameters p;
    args.read({&p.Ex, &p.Ey, &p.Ez, &p.vxy, &p.vyz, &p.vzx, &p.Gxy, &p.Gyz, &p.Gzx});
    if (count > 10)
        p.rho = args.real();
    // Clears the context so that the check below fails with its own text alone.
    args.setContext();
    // Tries the stiffness before constructing, so constants that give no finite result are refused
    // here, with the tag, and do not end up in a material.
    args.check(ElasticOrthotropicMaterial::stiffnessOf(p).has_value(),
               "WARNING nDMaterial ElasticOrthotropic ", tag,
               " - the moduli and Poisson's ratios give no finite stiffness\n");
    return std::make_unique<ElasticOrthotropicMaterial>(tag, p);
}

// Uses the `try` reads, which give an empty optional instead of failing, so that each refusal can
// go through `refuse`. The code after a refusal dereferences the optional, so `refuse` must not
// return.
std::unique_ptr<NDMaterial> VLM_AcousticMedium(Arguments& args) {
    // This command speaks on the standard output; its refusal is also the command's result.
    const auto refuse = [&args](const std::string& message) {
        std::fputs(message.c_str(), stdout);
        std::fflush(stdout);
        args.failWithResult(message);
    };
    const int count = args.remaining();
    if (count < 3)
        refuse("Want: nDMaterial AcousticMedium $tag $K $rho <$gamma>\n");
    const std::optional<int> tag = args.tryInteger();
    if (!tag)
        refuse("WARNING invalid integer tag: nDMaterial AcousticMedium \n");
    double values[3] = {0, 0, 0};
    // Three words are the tag and two values, so the third value stays 0. A fourth word is read as
    // gamma, and words beyond it are not read here.
    for (int i = 0; i < (count > 3 ? 3 : 2); ++i) {
        const std::optional<double> value = args.tryReal();
        if (!value)
            refuse("WARNING invalid data: nDMaterial AcousticMedium : " + std::to_string(*tag) +
                   "\n");
        values[i] = *value;
    }
    if (values[1] == 0)
        refuse("WARNING nDMaterial AcousticMedium " + std::to_string(*tag) +
               " - rho cannot be 0\n");
    return std::make_unique<AcousticMedium>(*tag, values[0], values[1], values[2]);
}

} // namespace

std::span<const NDType> elasticNDTypes() {
    static const NDType types[] = {
        {{"ElasticIsotropic", "ElasticIsotropic3D"}, VLM_ElasticIsotropicMaterial},
        {{"ElasticOrthotropic", "ElasticOrthotropic3D"}, VLM_ElasticOrthotropicMaterial},
        {{"AcousticMedium"}, VLM_AcousticMedium},
    };
    return types;
}

} // namespace velmora
