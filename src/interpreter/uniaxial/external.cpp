/*
 * Reads the commands of the Morvek, Plosk and plastic damage materials. The tag is taken first, so
 * the word counts checked here leave it out; then named values go by position into an array that
 * the material is built from. Most Morvek laws share readMorvek, whose `check` argument lets the
 * concrete, hysteretic and bond readers refuse values that would divide by zero. The steels fill
 * in defaults for optional groups, and four Plosk words are read and then refused. The table at
 * the end ties the type words to these readers.
 */
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/external/MorvekMaterial.h"
#include "material/uniaxial/external/PloskHardeningMaterial.h"

#include <algorithm>
#include <string_view>

namespace velmora {

namespace {

int readGroupTag(Arguments& args) {
    return args.integer("WARNING invalid uniaxialMaterial tag\n", args.echo());
}

/// Reads the values in order, each failing with "WARNING invalid " + its name and the echo.
template <std::size_t N>
void readNamedValues(Arguments& args, const std::array<std::string_view, N>& names,
                     double* values) {
    // Writes N doubles from `values` on without a bound of its own, so the caller must pass room
    // for them.
    for (std::size_t i = 0; i < N; ++i)
        values[i] = args.real("WARNING invalid ", names[i], "\n", args.echo());
}

constexpr std::array<std::string_view, 4> hardeningNames{"E", "sigY", "Hiso", "Hkin"};
constexpr std::array<std::string_view, 3> steelNames{"fy", "E", "b"};
/// The shifts of the isotropic hardening of the steels.
constexpr std::array<std::string_view, 4> shiftNames{"a1", "a2", "a3", "a4"};

/// A Morvek material whose every value is required; `check` refuses the values that its law
/// cannot take.
template <class Material, std::size_t N, class Check>
std::unique_ptr<UniaxialMaterial> readMorvek(Arguments& args,
                                             const std::array<std::string_view, N>& names,
                                             const char* usage, Check check) {
    const int tag = readGroupTag(args);
    // N counts the names only, as the tag is already read. Extra words do not fail this check and
    // are left unread.
    checkUsage(args, args.remaining() >= static_cast<int>(N), usage, invalidNumberOfArguments);
    // Value-initialised, so entries beyond the N that are read start at zero. Parameters must hold
    // at least N doubles, and the order of `names` must be the order the material expects.
    typename Material::Parameters p{};
    readNamedValues(args, names, p.data());
    // The result of `check` is not used: it has to fail through the arguments itself to stop the
    // material from being built.
    check(p);
    return std::make_unique<Material>(tag, p);
}

template <class Material, std::size_t N>
std::unique_ptr<UniaxialMaterial>
readMorvek(Arguments& args, const std::array<std::string_view, N>& names, const char* usage) {
    // For laws that take any values, the check is an empty function.
    return readMorvek<Material>(args, names, usage, [](const auto&) {});
}

std::unique_ptr<UniaxialMaterial> VLM_MorvekHardening(Arguments& args) {
    return readMorvek<MorvekHardeningMaterial>(args, hardeningNames,
                                               "Hardening01 tag? E? sigY? Hiso? Hkin?");
}

/// A concrete whose peak strain divides and whose ratio `rat`, when it has one, is not 1.
template <class Material, std::size_t N>
std::unique_ptr<UniaxialMaterial> readMorvekConcrete(Arguments& args,
                                                     const std::array<std::string_view, N>& names,
                                                     const char* usage) {
    return readMorvek<Material>(args, names, usage, [&args](const auto& p) {
        args.check(p[1] != 0, "WARNING invalid epsc0: ", p[1], " divides\n", args.echo());
        // Decided at compile time: the four-value concrete has no entry 4, so the test must not be
        // made for it. For the longer laws entry 4 is rat.
        if constexpr (N > 4)
            args.check(p[4] != 1, "WARNING invalid rat: ", p[4], " must differ from 1\n",
                       args.echo());
    });
}

std::unique_ptr<UniaxialMaterial> VLM_MorvekConcr1(Arguments& args) {
    return readMorvekConcrete<MorvekConcr1Material>(
        args, std::array<std::string_view, 4>{"fpc", "epsc0", "fpcu", "epscu"},
        "Concrete01 tag? fpc? epsc0? fpcu? epscu?");
}

std::unique_ptr<UniaxialMaterial> VLM_MorvekConcr2(Arguments& args) {
    return readMorvekConcrete<MorvekConcr2Material>(
        args, std::array<std::string_view, 7>{"fpc", "epsc0", "fpcu", "epscu", "rat", "ft", "Ets"},
        "Concrete02 tag? fpc? epsc0? fpcu? epscu? rat? ft? Ets?");
}

std::unique_ptr<UniaxialMaterial> VLM_MorvekConcr3(Arguments& args) {
    return readMorvekConcrete<MorvekConcr3Material>(
        args,
        std::array<std::string_view, 10>{"fpc", "epsc0", "fpcu", "epscu", "rat", "ft", "epst0",
                                         "ft0", "beta", "epstu"},
        "Concrete03 tag? fpc? epsc0? fpcu? epscu? rat? ft? epst0? ft0? beta? epstu?");
}

/// A hysteretic law whose envelope points do not make a slope divide by zero.
template <class Material, std::size_t N>
std::unique_ptr<UniaxialMaterial> readMorvekHysteretic(Arguments& args,
                                                       const std::array<std::string_view, N>& names,
                                                       const char* usage) {
    return readMorvek<Material>(args, names, usage, [&args, &names](const auto& p) {
        // The last four values, px, py, d1 and d2, are not envelope points; the rest are pairs of
        // stress and strain. N of 12 gives 4 points, two on each side, and N of 16 gives 6.
        const int points = (static_cast<int>(N) - 4) / 2; // on both sides
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < points / 2; ++i) {
                // The index of a strain, which stands second in its pair. With 12 values the
                // positive side gives 1 and 3, which are e1p and e2p, and the negative side 5 and
                // 7, which are e1n and e2n.
                const int at = 2 * (side * points / 2 + i) + 1;
                // The first point of each side is measured from the origin, so its strain must not
                // be 0. A later point is compared with the strain one pair back, so e2p equal to
                // e1p is refused.
                const double previous = i == 0 ? 0 : p[at - 2];
                args.check(p[at] != previous, "WARNING invalid ", names[at], ": ", p[at],
                           " makes a slope divide by zero\n", args.echo());
            }
    });
}

std::unique_ptr<UniaxialMaterial> VLM_MorvekHyster1(Arguments& args) {
    return readMorvekHysteretic<MorvekHyster1Material>(
        args,
        std::array<std::string_view, 12>{"s1p", "e1p", "s2p", "e2p", "s1n", "e1n", "s2n", "e2n",
                                         "px", "py", "d1", "d2"},
        "Hysteretic01 tag? s1p? e1p? s2p? e2p? s1n? e1n? s2n? e1n? px? py? d1? d2?");
}

std::unique_ptr<UniaxialMaterial> VLM_MorvekHyster2(Arguments& args) {
    return readMorvekHysteretic<MorvekHyster2Material>(
        args,
        std::array<std::string_view, 16>{"s1p", "e1p", "s2p", "e2p", "s3p", "e3p", "s1n", "e1n",
                                         "s2n", "e2n", "s3n", "e3n", "px", "py", "d1", "d2"},
        "Hysteretic02 tag? s1p? e1p? s2p? e2p? s3p? e3p? s1n? e1n? s2n? e1n? s3n? e3n? px? py? "
        "d1? d2?");
}

/// The bond laws' values, refusing those that make the law divide by zero: the peak slips and
/// strengths, the descents and s0, then the divisors of the law itself.
template <class Material, std::size_t N>
std::unique_ptr<UniaxialMaterial>
readMorvekBond(Arguments& args, const std::array<std::string_view, N>& names, const char* usage,
               std::initializer_list<std::pair<int, double (*)(const double*)>> ownDivisors) {
    return readMorvek<Material>(args, names, usage, [&](const auto& p) {
        // Each pair holds the index of the value to name in the message and the divisor to test.
        // For the descents these differ: entry 3 stands for u3p - u2p and entry 8 for u3n - u2n,
        // so u2p and u3p both at 1.5 are reported as an invalid u3p.
        const std::pair<int, double> divisors[] = {{0, p[0]},  {1, p[1]},        {5, p[5]},
                                                   {6, p[6]},  {3, p[3] - p[2]}, {8, p[8] - p[7]},
                                                   {10, p[10]}};
        for (const auto& [at, divisor] : divisors)
            args.check(divisor != 0, "WARNING invalid ", names[at], ": ", p[at],
                       " makes the law divide by zero\n", args.echo());
        // These functions come after the shared tests, so they work on values that have already
        // passed them. They are plain function pointers, so the lambdas given for them cannot
        // capture anything.
        for (const auto& [at, divisor] : ownDivisors)
            args.check(divisor(p.data()) != 0, "WARNING invalid ", names[at], ": ", p[at],
                       " makes the law divide by zero\n", args.echo());
    });
}

// The positions matter as much as the names: the tests of the bond laws use them as fixed indices,
// such as 10 for s0 and 11 for bb. Reordering the list means changing those tests too.
constexpr std::array<std::string_view, 14> bondNames{
    "u1p", "q1p", "u2p", "u3p", "q3p", "u1n", "q1n", "u2n", "u3n", "q3n", "s0", "bb", "alp", "aln"};

std::unique_ptr<UniaxialMaterial> VLM_MorvekBond1(Arguments& args) {
    // This law takes the first twelve names, up to bb, without alp and aln. The size of the array
    // is also the number of values read.
    std::array<std::string_view, 12> names{};
    std::copy_n(bondNames.begin(), 12, names.begin());
    // The slip range between the residual branches scales the frictional level.
    return readMorvekBond<MorvekBond1Material>(
        args, names, "Bond01 tag? u1p? q1p? u2p? u3p? q3p? u1n? q1n? u2n? u3n? q3n? s0? bb?",
        {{3, [](const double* p) { return p[3] - p[8]; }}});
}

/// The fifteenth value, the envelope energy, is derived; it, the residual energy and the larger
/// residual slip divide.
std::unique_ptr<UniaxialMaterial> VLM_MorvekBond2(Arguments& args) {
    return readMorvekBond<MorvekBond2Material>(
        args, bondNames,
        "Bond02 tag? u1p? q1p? u2p? u3p? q3p? u1n? q1n? u2n? u3n? q3n? s0? bb? alp? aln?",
        {{11, [](const double* p) { return p[11] + 1; }},
         {4, [](const double* p) { return std::max(p[4] * p[3], p[9] * p[8]); }},
         {3, [](const double* p) { return std::max(p[3], -p[8]); }},
         {11, [](const double* p) {
              std::array<double, 15> full{};
              std::copy_n(p, 14, full.begin());
              MorvekBond2::derive(full);
              return full[14];
          }}});
}

std::unique_ptr<UniaxialMaterial> VLM_PloskHardening(Arguments& args) {
    const int tag = readGroupTag(args);
    checkUsage(args, args.remaining() >= 4, "Hardening02 tag? E? sigY? Hiso? Hkin?",
               invalidNumberOfArguments);
    std::array<double, 4> v{};
    readNamedValues(args, hardeningNames, v.data());
    // The four values are passed one by one, in the order of hardeningNames, with a fixed 0.0 as
    // the last argument.
    return std::make_unique<PloskHardeningMaterial>(tag, v[0], v[1], v[2], v[3], 0.0);
}

/// The words whose routines this program does not have: read as the others, then refused.
template <int count>
std::unique_ptr<UniaxialMaterial> refuseUnlinked(Arguments& args, const char* word,
                                                 const char* routine) {
    readGroupTag(args);
    args.check(args.remaining() >= count, insufficientArguments, args.echo(),
               "Want: uniaxialMaterial ", word, " tag? ...\n");
    // The values are read only to be checked, and none is kept. A missing or unreadable word is
    // therefore reported as such before the refusal that ends each well-formed command.
    for (int i = 0; i < count; ++i) {
        // Taken before the read, so that the message gives the place of the word being read and
        // not of the one after it.
        const int position = args.position();
        args.real("WARNING invalid input, data ", position, "\n", args.echo());
    }
    // This call does not return, which is why the function has no return statement.
    args.fail("PloskMaterial::invokeSubroutine -- ", routine, " subroutine not yet linked\n");
}

std::unique_ptr<UniaxialMaterial> VLM_PloskBilinear(Arguments& args) {
    return refuseUnlinked<16>(args, "BiLinear", "Bilinear");
}
std::unique_ptr<UniaxialMaterial> VLM_PloskClough1(Arguments& args) {
    return refuseUnlinked<16>(args, "Clough1", "Clough1");
}
std::unique_ptr<UniaxialMaterial> VLM_PloskClough2(Arguments& args) {
    return refuseUnlinked<16>(args, "Clough2", "Clough2");
}
std::unique_ptr<UniaxialMaterial> VLM_PloskPinch1(Arguments& args) {
    return refuseUnlinked<19>(args, "Pinch1", "Pinch1");
}

std::unique_ptr<UniaxialMaterial> VLM_PlasticDamage(Arguments& args) {
    const int tag = readGroupTag(args);
    // The tag is not in this count, so 8 covers exactly the values that the loop below reads.
    args.check(args.remaining() >= 8, invalidNumberOfArguments,
               "Want: uniaxialMaterial ConcretePlasticDamage tag? $Ec $Gf $Gc $ft $fcy $fc $ktcr "
               "$relax\n");
    PlasticDamageMaterial::Parameters p{};
    const char* names[] = {"Ec", "Ft", "Fc", "ft_max", "fcy", "fc", "Ktcr", "relax"};
    for (int i = 0; i < 8; ++i)
        p[i] = args.real("WARNING uniaxialMaterial ConcretePlasticDamage tag? $Ec $Ft $Fc $ft_max "
                         "$fcy $fc $ktcr $relax - invalid ",
                         names[i], "\n");
    // Entries 4 and 7 are fcy and relax in the order read above. The tests follow the loop, so a
    // word that is not a number is reported first.
    args.check(p[4] != 0, "WARNING invalid fcy: 0 divides\n");
    args.check(p[7] != -1, "WARNING invalid relax: -1 divides\n");
    return std::make_unique<PlasticDamageMaterial>(tag, p);
}

/// fy, E and b; then the four shift values only when all are there.
std::unique_ptr<UniaxialMaterial> VLM_MorvekSteel1(Arguments& args) {
    const int tag = readGroupTag(args);
    checkUsage(args, args.remaining() >= 3, "Steel01 tag? fy? E? b? <a1? a2? a3? a4?>",
               invalidNumberOfArguments);
    // The last four entries are the shifts a1 to a4, which stay at 0, 1, 0 and 1 when they are not
    // given.
    MorvekSteel1Material::Parameters p{0, 0, 0, 0, 1, 0, 1};
    // Has to be taken before the steel values are read, since reading lowers the count: 7 is three
    // steel values and four shifts. With 4 to 6 words the extra ones are left unread and the
    // default shifts stand.
    const bool shifted = args.remaining() >= 7;
    readNamedValues(args, steelNames, p.data());
    if (shifted)
        readNamedValues(args, shiftNames, &p[3]);
    return std::make_unique<MorvekSteel1Material>(tag, p);
}

/// fy, E and b; then R0, cR1 and cR2 when there; then the four shift values when there.
std::unique_ptr<UniaxialMaterial> VLM_MorvekSteel2(Arguments& args) {
    const int tag = readGroupTag(args);
    checkUsage(args, args.remaining() >= 3,
               "Steel02 tag? fy? E? b? <R0? cR1? cR2? <a1? a2? a3? a4?>>",
               invalidNumberOfArguments);
    // Entries 3 to 5 are the defaults of R0, cR1 and cR2, and entries 6 to 9 those of the shifts
    // a1 to a4.
    MorvekSteel2Material::Parameters p{0, 0, 0, 15.0, 0.925, 0.15, 0, 1, 0, 1};
    // Taken once, before any value is read, so both tests below compare with the full count. 3 to
    // 5 words set the steel values only, 6 to 9 add R0, cR1 and cR2, and 10 or more add the
    // shifts. A group that is cut short is left unread and keeps its defaults.
    const int available = args.remaining();
    readNamedValues(args, steelNames, p.data());
    if (available >= 6)
        readNamedValues(args, std::array<std::string_view, 3>{"R0", "cR1", "cR2"}, &p[3]);
    if (available >= 10)
        readNamedValues(args, shiftNames, &p[6]);
    return std::make_unique<MorvekSteel2Material>(tag, p);
}

} // namespace

/// The materials whose state update is an external routine, tried after the built-in laws.
std::span<const UniaxialType> externalRoutineTypes() {
    constexpr auto grouped = UniaxialType::Kind::Grouped;
    // Static, so that the span returned stays valid. The four words that are always refused are
    // listed too, since it is through this table that they reach the message saying why.
    static const UniaxialType types[] = {
        {{"Hardening1", "Hardening01"}, VLM_MorvekHardening, grouped},
        {{"Bond1", "Bond01"}, VLM_MorvekBond1, grouped},
        {{"Bond2", "Bond02"}, VLM_MorvekBond2, grouped},
        {{"Concrete1", "concrete01"}, VLM_MorvekConcr1, grouped},
        {{"concr2"}, VLM_MorvekConcr2, grouped},
        {{"Concrete3", "Concrete03"}, VLM_MorvekConcr3, grouped},
        {{"Hysteretic1", "Hysteretic01"}, VLM_MorvekHyster1, grouped},
        {{"Hysteretic2", "Hysteretic02"}, VLM_MorvekHyster2, grouped},
        {{"Steel1"}, VLM_MorvekSteel1, grouped},
        {{"steel2"}, VLM_MorvekSteel2, grouped},
        {{"ConcretePlasticDamage", "PlasticDamage"}, VLM_PlasticDamage, grouped},
        {{"Hardening2", "Hardening02"}, VLM_PloskHardening, grouped},
        {{"BiLinear"}, VLM_PloskBilinear, grouped},
        {{"Clough1"}, VLM_PloskClough1, grouped},
        {{"Clough2"}, VLM_PloskClough2, grouped},
        {{"Pinch1"}, VLM_PloskPinch1, grouped},
    };
    return types;
}

} // namespace velmora
