/*
 * Reads the `hystereticBackbone` command and registers the curve it describes.
 * TclHystereticBackboneCommand finds the type's reader, lets it consume its words, warns of
 * leftover ones and adds the backbone. Most readers are one call of makeBackbone, where the list
 * of value names fixes the number of words, their order, the messages and by default the usage
 * text. Words are counted before they are converted, so a short command gets the usage and not a
 * complaint about one value.
 */
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/backbone/Backbones.h"

#include <string>
#include <tuple>
#include <type_traits>

namespace velmora {

namespace {

using BackboneType = CreationRow<HystereticBackbone>;

// Each reader calls this before it takes a word, with `suits` as the outcome of its own count. The
// type in the message comes from args[1], so one function serves all the types.
void checkUsage(const Arguments& args, bool suits, const char* values) {
    args.check(suits, "WARNING insufficient arguments\n", args.echo(), "Want: hystereticBackbone ",
               args[1], " tag? ", values, "\n");
}

int readInteger(Arguments& args, const char* name) {
    return args.integer("WARNING invalid hystereticBackbone ", args[1], " ", name, "\n");
}

double readReal(Arguments& args, const char* name) {
    return args.real("WARNING invalid hystereticBackbone ", args[1], " ", name, "\n");
}

/// Reads the values that `names` name, in their order.
template <std::size_t N>
std::array<double, N> readValues(Arguments& args, const std::array<const char*, N>& names) {
    // N is deduced from the names, so names and values cannot differ in number. The loop reads
    // strictly from left to right, an order that reading inside the arguments of a single call
    // would not guarantee.
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = readReal(args, names[i]);
    return values;
}

/// A backbone made from its tag and its values, which the messages name, as does the usage text
/// unless it is given.
template <class Curve, std::size_t N>
std::unique_ptr<HystereticBackbone>
makeBackbone(Arguments& args, const std::array<const char*, N>& names, std::string usage = {}) {
    // The names "pu", "y50" and "n" give "pu? y50? n? ", and pop_back drops the space at the end.
    if (usage.empty()) {
        for (const char* name : names)
            usage.append(name).append("? ");
        usage.pop_back();
    }
    // One word more than there are names, for the tag: Bilinear has four values and needs five
    // words. Extra words pass here and are warned of by the command.
    checkUsage(args, args.remaining() >= static_cast<int>(N) + 1, usage.c_str());
    const int tag = readInteger(args, "tag");
    const std::array<double, N> values = readValues(args, names);
    // A curve whose constructor accepts the whole array gets it as it is; for the others
    // std::apply spreads the array into separate arguments in the same order. The choice is made
    // at compile time, so a curve needs only one of the two constructors.
    if constexpr (std::is_constructible_v<Curve, int, const std::array<double, N>&>)
        return std::make_unique<Curve>(tag, values);
    else
        return std::apply([tag](auto... value) { return std::make_unique<Curve>(tag, value...); },
                          values);
}

// The trilinear class serves here too: four values instead of six select a different constructor.
std::unique_ptr<HystereticBackbone> readBilinear(Arguments& args) {
    return makeBackbone<TrilinearBackbone>(args, std::array{"e1", "s1", "e2", "s2"});
}

std::unique_ptr<HystereticBackbone> readTrilinear(Arguments& args) {
    return makeBackbone<TrilinearBackbone>(args, std::array{"e1", "s1", "e2", "s2", "e3", "s3"});
}

std::unique_ptr<HystereticBackbone> readArctangent(Arguments& args) {
    return makeBackbone<ArctangentBackbone>(args, std::array{"K1", "gammaY", "alpha"});
}

std::unique_ptr<HystereticBackbone> readReeseSoftClay(Arguments& args) {
    return makeBackbone<ReeseSoftClayBackbone>(args, std::array{"pu", "y50", "n"});
}

std::unique_ptr<HystereticBackbone> readReeseSand(Arguments& args) {
    return makeBackbone<ReeseSandBackbone>(args, std::array{"kx", "ym", "pm", "yu", "pu"});
}

// The usage is given because its spacing differs from the text that the names would produce.
std::unique_ptr<HystereticBackbone> readReeseStiffClay(Arguments& args) {
    return makeBackbone<ReeseStiffClayBelowWS>(args, std::array{"Esi", "y50", "As", "Pc"},
                                               "Esi? y50? As?  Pc?");
}

std::unique_ptr<HystereticBackbone> readMander(Arguments& args) {
    return makeBackbone<ManderBackbone>(args, std::array{"fc", "epsc", "Ec"});
}

std::unique_ptr<HystereticBackbone> readRaynor(Arguments& args) {
    return makeBackbone<RaynorBackbone>(
        args, std::array{"Es", "fy", "fsu", "Epsilonsh", "Epsilonsm", "C1", "Ey"});
}

// The four types below are recognised, and their words checked, but no backbone answers to them:
// each fails once its words are read.

[[noreturn]] std::unique_ptr<HystereticBackbone> refuseMultilinear(Arguments& args) {
    // A tag and whole pairs make an odd count: 3 words hold one pair, 5 hold two, and 4 are
    // refused.
    checkUsage(args, args.remaining() >= 3 && args.remaining() % 2 == 1, "e1? s1? e2? s2? ...");
    const int tag = readInteger(args, "tag");
    // The values are dropped; reading them lets a word that is no number get its own message
    // before the general refusal.
    while (args.more()) {
        readReal(args, "e");
        readReal(args, "s");
    }
    // Said plainly: no allocation failed.
    args.fail("WARNING no Multilinear backbone can be made\nhystereticBackbone Multilinear: ", tag,
              "\n");
}

// The backbone's tag is not looked up on the way here; it serves the message only.
[[noreturn]] void failAsMissing(const Arguments& args, int tag, int backboneTag) {
    args.fail("WARNING hystereticBackbone does not exist\nhystereticBackbone: ", backboneTag,
              "\nhystereticBackbone ", args[1], ": ", tag, "\n");
}

// No return statement is needed after failAsMissing, which never comes back.
std::unique_ptr<HystereticBackbone> refuseCapped(Arguments& args) {
    checkUsage(args, args.remaining() >= 3, "hystereticBackboneTag? capTag?");
    const int tag = readInteger(args, "tag");
    const int backboneTag = readInteger(args, "hystereticBackboneTag");
    readInteger(args, "capTag");
    failAsMissing(args, tag, backboneTag);
}

std::unique_ptr<HystereticBackbone> refuseLinearCapped(Arguments& args) {
    checkUsage(args, args.remaining() >= 5, "backboneTag? eCap? E? sRes?");
    const int tag = readInteger(args, "tag");
    const int backboneTag = readInteger(args, "backboneTag");
    // A braced list is walked in order, so eCap, E and sRes are checked from left to right and
    // then dropped.
    for (const char* name : {"eCap", "E", "sRes"})
        readReal(args, name);
    failAsMissing(args, tag, backboneTag);
}

[[noreturn]] std::unique_ptr<HystereticBackbone> refuseMaterial(Arguments& args) {
    checkUsage(args, args.remaining() >= 2, "matTag?");
    const int tag = args.integer("WARNING invalid tag\nhystereticBackbone Material: \n");
    args.setContext("hystereticBackbone Material: ", tag, "\n");
    const int matTag = args.integer("WARNING invalid matTag\n");
    // A tag without a material gets a message of its own, although an existing material does not
    // yield a backbone either.
    args.found(getUniaxialMaterial(matTag), "WARNING material does not exist\nmaterial: ", matTag,
               "\n");
    args.fail("WARNING no backbone can be made of a material\n");
}

// The refused types keep their rows, so that their names are listed among the spellings and are
// not reported as unknown.
const TypeTable<BackboneType>& backboneTypes() {
    static const BackboneType types[] = {
        {{"Bilinear"}, readBilinear},
        {{"Trilinear"}, readTrilinear},
        {{"Multilinear"}, refuseMultilinear},
        {{"Arctangent"}, readArctangent},
        {{"ReeseSoftClay"}, readReeseSoftClay},
        {{"ReeseSand"}, readReeseSand},
        {{"ReeseStiffClayBelowWS"}, readReeseStiffClay},
        {{"Mander"}, readMander},
        {{"Raynor"}, readRaynor},
        {{"Capped"}, refuseCapped},
        {{"LinearCapped"}, refuseLinearCapped},
        {{"Material"}, refuseMaterial},
    };
    static const TypeTable<BackboneType> table{std::span<const BackboneType>(types)};
    return table;
}

void TclHystereticBackboneCommand(Arguments& args) {
    const std::string_view word =
        args.word("WARNING insufficient number of hystereticBackbone arguments\n"
                  "Want: hystereticBackbone type? tag? <specific hystereticBackbone args>\n");
    const BackboneType& type = args.found(
        backboneTypes().find(word), "WARNING unknown type of hystereticBackbone: ", word,
        "\nValid types: Bilinear, Trilinear, Arctangent,\n\tCapped, LinearCapped, Material\n");
    // The routine must stop right behind its last word, for whatever follows is warned of as
    // unknown.
    auto backbone = type.routine(args);
    while (args.more())
        args.skipUnknown();
    if (!backbone)
        fatalError("WARNING ran out of memory creating hystereticBackbone\n", word, "\n");
    // The backbone is printed after a refusal, so addHystereticBackbone must leave the pointer
    // filled when it returns false. The refusal then ends in fatalError and not in args.fail,
    // which the readers use.
    if (addHystereticBackbone(std::move(backbone)))
        return;
    report("WARNING could not add hystereticBackbone to the domain\n");
    backbone->Print(theErrorStream, 0);
    fatalError("\n");
}

} // namespace

Commands backboneCommands() {
    static const Command commands[] = {
        {"hystereticBackbone", TclHystereticBackboneCommand,
         [] { return backboneTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
