#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/steel/Steel01.h"
#include "material/uniaxial/steel/Steel02.h"
#include "material/uniaxial/steel/Steel2.h"

namespace velmora {

namespace {

std::unique_ptr<UniaxialMaterial> VLM_Steel01(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Steel01");
    args.setContext("Invalid #args, want: uniaxialMaterial Steel01 ", tag,
                    " fy? E? b? <a1? a2? a3? a4?>>\n");
    args.check(remainingIsOneOf(args, {3, 7}));
    Steel01::Parameters p;
    readAvailable(args, {&p.fy, &p.E0, &p.b, &p.a1, &p.a2, &p.a3, &p.a4});
    return std::make_unique<Steel01>(tag, p);
}

/// Steel02 and Steel2 take the same words.
template <class Law>
std::unique_ptr<UniaxialMaterial> readCurvedSteel(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, Law::classType);
    args.setContext("uniaxialMaterial ", Law::classType, " ", tag,
                    " fy? E? b? <R0? cR1? cR2? <a1? a2? a3? a4?>>\n");
    args.check(remainingIsOneOf(args, {3, 6, 10, 11}), "Invalid #args, want: ");
    typename Law::Parameters p;
    readAvailable(
        args, {&p.fy, &p.E0, &p.b, &p.R0, &p.cR1, &p.cR2, &p.a1, &p.a2, &p.a3, &p.a4, &p.sigInit},
        "Invalid arggs: ");
    return std::make_unique<Law>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Steel02(Arguments& args) {
    return readCurvedSteel<Steel02>(args);
}

std::unique_ptr<UniaxialMaterial> VLM_Steel2(Arguments& args) {
    return readCurvedSteel<Steel2>(args);
}

} // namespace

std::span<const UniaxialType> steelTypes() {
    static const UniaxialType types[] = {
        {{"Steel01"}, VLM_Steel01},
        {{"Steel02"}, VLM_Steel02},
        {{"Steel2"}, VLM_Steel2},
    };
    return types;
}

} // namespace velmora
