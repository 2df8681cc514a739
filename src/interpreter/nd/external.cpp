/*
 * Creates one of three materials whose commands are described by rows of a table: spellings, least
 * word count, usage text and value names. Until a row matches, problems yield null with the cursor
 * put back, so the caller can go on; once one matches, they fail the command. The values are then
 * read by the row's names and passed to the class that belongs to the row.
 */
#include "interpreter/nd/NDType.h"
#include "material/nd/external/ZundMaterial.h"

#include <array>

namespace velmora {

namespace {

struct ZundWords {
    std::string_view word, alias;
    // Equals 3 for the command, type and tag plus the number of names in `values`: 3 + 4 = 7 for
    // `J2Zund`. It guards the indexing of the words, so a new name needs a higher minimum.
    int minimumWords; ///< of the whole command
    const char* usage;
    std::initializer_list<const char*> values;
};

// The order of the rows matters: the constructor is chosen further down by a row's address in this
// array.
constexpr std::array<ZundWords, 3> zundWords{{
    {"ElasticZund", "ZundElastic", 5, "Want: nDMaterial ElasticZund tag? E? nu?", {"E", "nu"}},
    {"J2Zund",
     "ZundJ2",
     7,
     "Want: nDMaterial J2Zund tag? K? G? sigY? Hiso?",
     {"K", "G", "sigY", "Hiso"}},
    {"ViscousZund",
     "ZundViscous",
     10,
     "Want: nDMaterial ViscousZund tag? K? G? muK? muG? lamK? lamG? theta?",
     {"K", "G", "muK", "muG", "lamK", "lamG", "theta"}},
}};

} // namespace

/// The materials of the outside-convention routines, tried when no built-in word matched. Gives
/// null, the cursor where it was, for a word that is none of them.
std::unique_ptr<NDMaterial> TclModelBuilder_addZundMaterial(Arguments& args) {
    const int start = args.position();
    const Words words = args.words();
    // Puts the cursor back and supplies the null that is returned.
    const auto giveUp = [&] {
        args.seek(start);
        return nullptr;
    };
    if (words.size() < 3) {
        report("WARNING insufficient number of arguments\n", args.echo());
        return giveUp();
    }
    // The tag is tested before the type word, so a bad tag is reported even if the type turns out
    // to be none of these.
    const std::optional<int> tag = toInt(words[2]);
    if (!tag) {
        report("WARNING invalid nDMaterial tag\n", args.echo());
        return giveUp();
    }
    const std::string_view type = words[1];
    const ZundWords* kind = nullptr;
    for (const ZundWords& candidate : zundWords)
        if (type == candidate.word || type == candidate.alias)
            kind = &candidate;
    if (!kind)
        return giveUp();

    // Used once the type is known. It must not return, since the code after it relies on the word
    // count and on valid values.
    const auto refuse = [&](const auto&... message) {
        args.fail(message..., "WARNING could not create nDMaterial: ", type, "\n");
    };
    if (static_cast<int>(words.size()) < kind->minimumWords)
        refuse("WARNING invalid number of arguments\n", args.echo(), kind->usage, "\n");
    std::vector<double> values;
    std::size_t position = 3;
    for (const char* name : kind->values) {
        const std::optional<double> value = toDouble(words[position++]);
        if (!value)
            refuse("WARNING invalid ", name, "\n", args.echo());
        values.push_back(*value);
    }
    // This row has two values; the third constructor argument is fixed at 0.0 and cannot be given
    // in the command.
    if (kind == &zundWords[0])
        return std::make_unique<ZundMaterial01>(*tag, values[0], values[1], 0.0);
    if (kind == &zundWords[1])
        return std::make_unique<ZundMaterial03>(
            *tag, std::array{values[0], values[1], values[2], values[3]});
    // A relaxation term needs its time.
    for (const auto& [mu, lambda] : {std::pair{values[2], values[4]}, {values[3], values[5]}})
        if (mu > 0 && lambda == 0)
            refuse("WARNING nDMaterial ViscousZund ", *tag,
                   " - lamK and lamG must not be 0 where muK or muG is above 0\n");
    // The viscous row names seven values, so the copy fills the array exactly. Changing the number
    // of names means changing this size too.
    std::array<double, 7> constants;
    std::copy(values.begin(), values.end(), constants.begin());
    return std::make_unique<ZundMaterial02>(*tag, constants);
}

} // namespace velmora
