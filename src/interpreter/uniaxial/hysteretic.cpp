#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/hysteretic/HystereticMaterial.h"

namespace velmora {

namespace {

TrilinearEnvelope readEnvelope(Arguments& args, bool hasThreePoints) {
    const auto readPoint = [&args] { return TrilinearEnvelope::Point{args.real(), args.real()}; };
    if (hasThreePoints)
        return {readPoint(), readPoint(), readPoint()};
    return {readPoint(), readPoint()};
}

std::unique_ptr<UniaxialMaterial> VLM_HystereticMaterial(Arguments& args) {
    args.useApiMessages();
    const bool hasThreePoints = remainingIsOneOf(args, {17, 18});
    args.check(
        hasThreePoints || remainingIsOneOf(args, {13, 14}),
        "Want: uniaxialMaterial Hysteretic tag? mom1p? rot1p? mom2p? rot2p? <mom3p? rot3p?> \nmom1n? rot1n? mom2n? rot2n? <mom3n? rot3n?> pinchX? pinchY? damfc1? damfc2? <beta?>");
    const int tag = args.integer("WARNING invalid tag for uniaxialMaterial Hysteretic\n");
    args.setContext("Invalid data for uniaxial Hysteretic ", tag, "\n");
    HystereticMaterial::Parameters p;
    p.positive = readEnvelope(args, hasThreePoints);
    p.negative = readEnvelope(args, hasThreePoints);
    readAvailable(args, {&p.pinchX, &p.pinchY, &p.damfc1, &p.damfc2, &p.beta});
    auto material = std::make_unique<HystereticMaterial>(tag, p);
    if (!hasThreePoints) {
        const TrilinearEnvelope& side = p.positive;
        report(side.point(0).stress, " ", side.point(1).stress, " ", side.point(2).stress, " ",
               side.point(0).strain, " ", side.point(1).strain, " ", side.point(2).strain, "\n");
    }
    return material;
}

} // namespace

std::span<const UniaxialType> hystereticTypes() {
    static const UniaxialType types[] = {
        {{"Hysteretic"}, VLM_HystereticMaterial},
    };
    return types;
}

} // namespace velmora
