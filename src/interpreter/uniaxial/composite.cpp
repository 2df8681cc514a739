/*
 * Turns the words of a command into a uniaxial material built around objects that already exist
 * under tags of their own. A row of the table at the end ties one or two command words to a
 * routine, which starts with the cursor on the new tag. The routine reads that tag and the
 * component tags, looks the components up, reads its own values or options and constructs the
 * material. Components must therefore be defined by earlier commands, since one that is not found
 * fails the command. The routines share only the cursor in `args`, so reads must stay in the order
 * of the words.
 */
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/backbone/BackboneMaterial.h"
#include "material/uniaxial/composite/FatigueMaterial.h"
#include "material/uniaxial/composite/MinMaxMaterial.h"
#include "material/uniaxial/composite/ParallelMaterial.h"
#include "material/uniaxial/composite/PathIndependentMaterial.h"
#include "material/uniaxial/composite/PrestrainedMaterials.h"
#include "material/uniaxial/composite/SeriesMaterial.h"
#include "material/uniaxial/composite/SimpleFractureMaterial.h"

namespace velmora {

namespace {

// The new material's tag and its components in the order of the command. The pointers come
// straight from the lookup and are not owned here.
struct Combination {
    int tag;
    std::vector<const UniaxialMaterial*> materials;
};

/// Reads the tag and the tags of `count` components.
Combination readCombination(Arguments& args, int count, const char* type) {
    // Series passes the words left minus one and Parallel a position minus one, so a command with
    // no component arrives here as 0 or less and stops before the read.
    args.check(count > 0, "WARNING invalid data for uniaxialMaterial ", type, "\n");
    // One read takes the new tag and the component tags together, hence `count + 1`: index 0 is
    // the new tag and the components start at 1.
    const ID tags =
        args.integers(count + 1, "WARNING invalid data for uniaxialMaterial ", type, "\n");
    Combination combination{tags(0), {}};
    // The first tag without a material fails the command, so the list handed back has exactly
    // `count` entries and no null.
    for (int i = 1; i <= count; ++i)
        combination.materials.push_back(
            &args.found(getUniaxialMaterial(tags(i)), "WARNING no existing material with tag ",
                        tags(i), " for uniaxialMaterial ", type, tags(0), "\n"));
    return combination;
}

std::unique_ptr<UniaxialMaterial> VLM_ParallelMaterial(Arguments& args) {
    args.useApiMessages();
    args.require(
        2,
        "Invalid #args,  want: uniaxialMaterial Parallel $tag $tag1 $tag2 ... <-factors $fact1 $fact2 ...>\n");
    // The words are only looked at here to find the flag; the cursor still has to be on the tag
    // when readCombination starts.
    const Words words = args.rest();
    // The distance to the flag counts the tag as well, hence the minus one. For "1 2 3 -factors
    // 0.5 0.5" the flag is at index 3, which gives 2 components; without the flag the search stops
    // at the end of "1 2 3" and gives 2 again.
    const int count =
        static_cast<int>(std::find(words.begin(), words.end(), "-factors") - words.begin()) - 1;
    const auto [tag, materials] = readCombination(args, count, "Parallel");
    Vector factors;
    // After the tags the cursor is on the flag or at the end. Without the flag the vector stays
    // empty; with it, one factor is read for each component.
    if (args.accept("-factors"))
        factors = args.reals(count, "WARNING invalid factors for uniaxialMaterial Parallel\n");
    return std::make_unique<ParallelMaterial>(tag, materials, factors);
}

std::unique_ptr<UniaxialMaterial> VLM_SeriesMaterial(Arguments& args) {
    args.useApiMessages();
    args.require(3, "Invalid #args,  want: uniaxialMaterial Series $tag $tag1 $tag2 ... \n");
    // Series has no options, so every word after the tag counts as a component: four words left
    // mean three components.
    const auto [tag, materials] = readCombination(args, args.remaining() - 1, "Series");
    return std::make_unique<SeriesMaterial>(tag, materials);
}

std::unique_ptr<UniaxialMaterial> VLM_MinMaxMaterial(Arguments& args) {
    // A side whose option is absent gets this bound, far beyond any real strain, so the
    // constructor receives two numbers in every case.
    constexpr double unlimited = 1e16;
    args.useApiMessages();
    args.require(
        2,
        "WARNING invalid uniaxialMaterial MinMaxMaterial $tag $otherTag <-min $minStrain> <-max $maxStrain>\n");
    const auto [tag, otherTag] =
        args.integers<2>("WARNING invalid uniaxialMaterial MinMaxMaterial $tag $otherTag\n");
    // Set once the tag is known, so that the failures below can name the material without
    // repeating it in each message.
    args.setContext(" uniaxialMaterial MinMax tag: ", tag, "\n");
    const auto& material = args.found(getUniaxialMaterial(otherTag), "WARNING invalid otherTag");
    double minStrain = -unlimited;
    double maxStrain = unlimited;
    // An option is a flag with its number, so a pass needs two words. The flags may come in either
    // order, and a repeated one overwrites the earlier value.
    while (args.remaining() >= 2) {
        if (args.accept("-min", "-Min", "-MIN"))
            minStrain = args.real("WARNING invalid min value ");
        else if (args.accept("-max", "-Max", "-MAX"))
            maxStrain = args.real("WARNING invalid min value ");
        else
            args.fail("WARNING invalid option:", args.peek());
    }
    return std::make_unique<MinMaxMaterial>(tag, material, minStrain, maxStrain);
}

// Shared by the two prestrained materials, which differ in the class built and in the words of
// their messages. `type` is given without "Material", which the first message appends itself.
template <class Prestrained>
std::unique_ptr<UniaxialMaterial> readPrestrained(Arguments& args, const char* type,
                                                  const char* valueName) {
    args.useApiMessages();
    const auto [tag, otherTag] =
        args.integers<2>("WARNING invalid uniaxialMaterial ", type, "Material $tag $otherTag\n");
    args.setContext("uniaxialMaterial ", type, " $tag $otherTag $", valueName, "\n");
    const auto& material =
        args.found(getUniaxialMaterial(otherTag), "Could not find material with tag: ", otherTag);
    // The value is read last, after the component is found, so an unknown component is reported
    // ahead of a bad value.
    return std::make_unique<Prestrained>(tag, material, args.real("Invalid Args want: "));
}

std::unique_ptr<UniaxialMaterial> VLM_InitStressMaterial(Arguments& args) {
    return readPrestrained<InitStressMaterial>(args, "InitStress", "sig0");
}

std::unique_ptr<UniaxialMaterial> VLM_InitStrainMaterial(Arguments& args) {
    return readPrestrained<InitStrainMaterial>(args, "InitStrain", "eps0");
}

std::unique_ptr<UniaxialMaterial> VLM_PathIndependentMaterial(Arguments& args) {
    checkUsage(args, args.remaining() >= 2, "PathIndependent tag? matTag?");
    const int tag = args.integer("WARNING invalid tag\nPathIndependent material: \n");
    // From this read on the messages carry `tag`, which the read before it could not yet name.
    const int matTag =
        args.integer("WARNING invalid matTag\nPathIndependent material: ", tag, "\n");
    const auto& material = args.found(getUniaxialMaterial(matTag),
                                      "WARNING material does not exist\nmaterial: ", matTag,
                                      "\nuniaxialMaterial PathIndependent: ", tag, "\n");
    return std::make_unique<PathIndependentMaterial>(tag, material);
}

std::unique_ptr<UniaxialMaterial> VLM_BackboneMaterial(Arguments& args) {
    checkUsage(args, args.remaining() >= 2, "Backbone tag? bbTag?");
    const int tag = args.integer("WARNING invalid tag\nBackbone material: \n");
    const int bbTag = args.integer("WARNING invalid bTag\nBackbone material: ", tag, "\n");
    // The second tag is looked up among the hysteretic backbones, not among the uniaxial
    // materials, so a material's tag does not serve here.
    const auto& backbone = args.found(getHystereticBackbone(bbTag),
                                      "WARNING backbone does not exist\nbackbone: ", bbTag,
                                      "\nuniaxialMaterial Backbone: ", tag, "\n");
    return std::make_unique<BackboneMaterial>(tag, backbone);
}

std::unique_ptr<UniaxialMaterial> VLM_SimpleFractureMaterial(Arguments& args) {
    args.useApiMessages();
    args.require(3, "WARNING invalid uniaxialMaterial SimpleFracture $tag $otherTag $maxStrain>\n");
    const auto [tag, otherTag] = args.integers<2>(
        "WARNING invalid uniaxialMaterial SimpleFracture $tag $otherTag $maxStrain\n");
    const auto& material = args.found(
        getUniaxialMaterial(otherTag),
        "WARNING invalid otherTag:  uniaxialMaterial SimpleFracture $tag $otherTag $max: ", tag,
        "\n");
    // Required, unlike the limits of MinMax: the count of 3 covers the two tags and this strain.
    const double maxStrain = args.real(
        "WARNING invalid maxStrain: uniaxialMaterial  SimpleFracture $tag $otherTag $maxStrain\n");
    return std::make_unique<SimpleFractureMaterial>(tag, material, maxStrain);
}

// The usage spells two flags as the parser did not accept them at first; both spellings are taken.
std::unique_ptr<UniaxialMaterial> VLM_FatigueMaterial(Arguments& args) {
    checkUsage(args, args.remaining() >= 2,
               "Fatigue tag? matTag? <-D_max dmax?> <-e0 e0?> <-m m?>\n <-min min?> <-max max?>");
    const int tag = args.integer("WARNING invalid uniaxialMaterial Fatigue tag\n");
    args.setContext("uniaxialMaterial Fatigue: ", tag, "\n");
    const int matTag = args.integer("WARNING invalid component tag\n");
    // Options overwrite single members, so those not given keep the defaults of the struct.
    FatigueMaterial::Parameters p;
    while (args.more()) {
        // Checks for a word before reading it, so a flag at the very end of the command fails with
        // the message of that flag.
        const auto option = [&](double& value, const char* message) {
            args.check(args.remaining() >= 1, message);
            value = args.real(message);
        };
        if (args.accept("-Dmax", "-D_max"))
            option(p.Dmax, "WARNING invalid -Dmax");
        else if (args.accept("-E0", "-e0"))
            option(p.E0, "WARNING invalid -E0");
        else if (args.accept("-m"))
            option(p.m, "WARNING invalid -m");
        else if (args.accept("-min"))
            option(p.minStrain, "WARNING invalid -min ");
        else if (args.accept("-max"))
            option(p.maxStrain, "WARNING invalid -max");
        else
            args.skip(std::min(2, args.remaining()));
    }
    // Looked up after the options, so a bad option is reported before a missing component.
    const UniaxialMaterial* material = getUniaxialMaterial(matTag);
    if (!material) {
        // The message below names the tag itself, so the context is cleared first to keep it from
        // following a second time.
        args.setContext();
        args.fail("WARNING component material does not exist\n", "Component material: ", matTag,
                  "\nuniaxialMaterial Fatigue: ", tag, "\n");
    }
    return std::make_unique<FatigueMaterial>(tag, *material, p);
}

} // namespace

std::span<const UniaxialType> compositeUniaxialTypes() {
    // Built on the first call and kept until the program ends, which is what lets the returned
    // span stay valid. Rows with two words accept either for the same routine, and no row sets
    // `kind`, so all are Ordinary.
    static const UniaxialType types[] = {
        {{"Parallel"}, VLM_ParallelMaterial},
        {{"Series"}, VLM_SeriesMaterial},
        {{"MinMax", "MinMaxMaterial"}, VLM_MinMaxMaterial},
        {{"InitStress", "InitStressMaterial"}, VLM_InitStressMaterial},
        {{"InitStrain", "InitStrainMaterial"}, VLM_InitStrainMaterial},
        {{"PathIndependent"}, VLM_PathIndependentMaterial},
        {{"Backbone"}, VLM_BackboneMaterial},
        {{"SimpleFracture", "SimpleFractureMaterial"}, VLM_SimpleFractureMaterial},
        {{"Fatigue"}, VLM_FatigueMaterial},
    };
    return types;
}

} // namespace velmora
