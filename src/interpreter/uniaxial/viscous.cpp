/*
 * Two routines turn script arguments into viscous materials, and the table at the end ties each to
 * its type word. Each checks the argument count against the accepted forms before it reads the
 * numbers into a parameter struct, from which the material is built.
 */
#include "interpreter/Banner.h"
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/viscous/ViscousDamper.h"
#include "material/uniaxial/viscous/ViscousMaterial.h"

namespace velmora {

namespace {

std::unique_ptr<UniaxialMaterial> VLM_ViscousMaterial(Arguments& args) {
    args.useApiMessages();
    // The tag is still unread and counts here: 3 is tag, C and alpha, and 4 adds minVel.
    args.check(remainingIsOneOf(args, {3, 4}),
               "Invalid #args,  want: uniaxialMaterial Viscous tag? C? alpha? <minVel?> ... \n");
    const int tag = args.integer("WARNING invalid tag for uniaxialMaterial Viscous\n");
    ViscousMaterial::Parameters p;
    readAvailable(args, {&p.C, &p.alpha, &p.minVel}, "Invalid data for uniaxial Viscous ", tag,
                  "\n");
    return std::make_unique<ViscousMaterial>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ViscousDamper(Arguments& args) {
    printBanner("ViscousDamper: Maxwell model with a nonlinear dashpot");

    constexpr const char* usage = " K? C? Alpha? <LGap?> <NM? RelTol? AbsTol? MaxHalf?>\n";
    args.useApiMessages();
    const int tag = readMaterialTag(args, " ViscousDamper");
    // The tag is already read, so it does not count: 3 is K, C and Alpha, 4 adds LGap, and 8 adds
    // NM, RelTol, AbsTol and MaxHalf together.
    args.check(remainingIsOneOf(args, {3, 4, 8}),
               "Invalid #args, want: uniaxialMaterial ViscousDamper ", tag, usage);
    ViscousDamper::Parameters p;
    readAvailable(args, {&p.K, &p.C, &p.Alpha, &p.LGap, &p.NM, &p.RelTol, &p.AbsTol, &p.MaxHalf},
                  "Invalid #args want: uniaxialMaterial ViscousDamper ", tag, usage);
    return std::make_unique<ViscousDamper>(tag, p);
}

} // namespace

std::span<const UniaxialType> viscousUniaxialTypes() {
    static const UniaxialType types[] = {
        {{"Viscous"}, VLM_ViscousMaterial},
        {{"ViscousDamper"}, VLM_ViscousDamper},
    };
    return types;
}

} // namespace velmora
