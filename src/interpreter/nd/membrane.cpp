/*
 * Creates reinforced and prestressed concrete panels and three other membrane materials. The
 * panels share one template, steered by a constant set of texts and a description that gives the
 * number of component materials and parameters. The other three have their own readers. Where a
 * material is built on uniaxial ones, the numbers are read first and the component tags are looked
 * up afterwards, so those materials must already exist. The table at the end joins each command
 * word to its reader and, for panels, to its texts and class.
 */
#include "interpreter/Banner.h"
#include "interpreter/nd/NDType.h"
#include "material/nd/membrane/ConcreteS.h"
#include "material/nd/membrane/FSAM.h"
#include "material/nd/membrane/MaterialCMM.h"
#include "material/nd/membrane/MembranePanel.h"

#include <vector>

namespace velmora {

namespace {

/// The words and texts of one panel's command.
struct PanelWords {
    // A reference, so the description must have static storage for these constants to be usable at
    // compile time.
    const PanelDescription& description;
    const char* banner;
    const char* usage;
    // The texts for the four groups of words, in the order the command gives them. A text marked
    // with `true` has the panel's tag appended when it is printed. The text for the tag itself
    // must stay unmarked, because the tag is not known while it is being read.
    PanelText tag, rho, componentTags, data;
    const char* missingLabel; ///< after the missing tag, before the material's
};

// Reads a panel of any layout: tag, density, component tags, then parameters. `Words` supplies the
// texts and counts and `Member` the class to build. The two are separate template arguments, so it
// is up to the table to pair them correctly.
template <const PanelWords& Words, class Member>
std::unique_ptr<NDMaterial> createPanel(Arguments& args) {
    const PanelDescription& description = Words.description;
    // Printed before the count is checked, so a refused command shows it as well.
    printBanner(Words.banner);
    const int components = description.components();
    const int count = description.parameterCount();
    // The 2 stands for the tag and the density. The usage text of `reinforced` lists four material
    // tags and eight parameters, which makes 2 + 4 + 8 = 14 words.
    args.check(args.remaining() >= 2 + components + count, Words.usage);
    args.useApiMessages();
    // Declared before `message`, which captures it by reference and so sees the value assigned
    // later. It is 0 until the first read has finished.
    int tag = 0;
    // Picks the message form and leaves the type of the read to the function passed in, so
    // integers and reals share the same choice.
    const auto message = [&](const PanelText& text, auto read) {
        return text.withTag ? read(text.text, tag, "\n") : read(text.text, "\n");
    };
    // Wraps the member function in a lambda, since `message` needs an object it can call with
    // either two or three arguments.
    const auto integer = [&](const auto&... parts) { return args.integer(parts...); };
    const auto real = [&](const auto&... parts) { return args.real(parts...); };
    tag = message(Words.tag, integer);
    const double rho = message(Words.rho, real);
    std::vector<int> tags(components);
    for (int& componentTag : tags)
        componentTag = message(Words.componentTags, integer);
    PanelParameters parameters;
    // The description's count decides how many entries are filled, so it must not exceed the size
    // of `values`.
    for (int k = 0; k < count; ++k)
        parameters.values[k] = message(Words.data, real);
    // Looked up after the last word has been read, so a malformed number is reported ahead of a
    // missing material. The pointers keep the order of the tags in the command, which is how the
    // panel tells its components apart.
    std::vector<const UniaxialMaterial*> laws;
    // A missing material names both tags: component 12 of panel 3 gives `Material: 12`, then the
    // panel's label and 3.
    for (const int componentTag : tags)
        laws.push_back(&args.found(getUniaxialMaterial(componentTag),
                                   "WARNING material not found\n", "Material: ", componentTag,
                                   Words.missingLabel, tag, "\n"));
    return std::make_unique<Member>(tag, rho, laws, parameters);
}

// None of these texts is marked to carry the tag, so a failed read does not say which panel it
// was; a missing component still does, through the label at the end.
constexpr PanelWords reinforced{
    panels::reinforced,
    "ReinforcedConcretePlaneStress unaxial material",
    "Invalid Args want: NDMaterial ReinforcedConcretePlaneStress matTag? rho? UniaxiaMatTag1? "
    "UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? fpc? fy? E0? "
    "epsc0?>\n",
    {"WARNING invalid uniaxialMaterial ReinforcedConcretePlaneStress tag"},
    {"Invalid Arg rho: uniaxialMaterial ReinforcedConcretePlaneStress tag? fy? E0? fpc? rou? "
     "<ac?> <rc?>"},
    {"WARNING invalid uniaxialMaterial ReinforcedConcretePlaneStress tag"},
    {"WARNING invalid uniaxialMaterial ReinforcedConcretePlaneStress tag"},
    "\nReinforcedConcretePlaneStress: "};

// Takes the same list of words as `reinforced`, but here the messages after the tag's own include
// the number of the panel.
constexpr PanelWords fixedReinforced{
    panels::fixedReinforced,
    "FAReinforcedConcretePlaneStress unaxial material",
    "Invalid Args want: NDMaterial FAReinforcedConcretePlaneStress matTag? rho? UniaxiaMatTag1? "
    "UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? fpc? fy? E0? "
    "epsc0?>\n",
    {"WARNING invalid tag nDMaterial FAReinforcedConcretePlaneStress tag"},
    {"Invalid Arg rho: uniaxialMaterial FAReinforcedConcretePlaneStress tag:", true},
    {"WARNING invalid uniaxialMaterial FAReinforcedConcretePlaneStress tag: ", true},
    {"WARNING invalid data FAReinforcedConcretePlaneStress tag: ", true},
    "\nFAReinforcedConcretePlaneStress tag: "};

// Adds a prestrain and a second yield value to the plain panel's list: four material tags and ten
// parameters, 2 + 4 + 10 = 16 words.
constexpr PanelWords prestressed{
    panels::prestressed,
    "PrestressedConcretePlaneStress unaxial material",
    "Want: nDMaterial PrestressedConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? "
    "UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? pstrain? fpc? fy1? fy2? E0? "
    "epsc0?\n",
    {"WARNING invalid uniaxialMaterial PrestressedConcretePlaneStress tag"},
    {"Invalid Arg rho: uniaxialMaterial PrestressedConcretePlaneStress tag ", true},
    {"WARNING invalid uniaxialMaterial PrestressedConcretePlaneStress tag", true},
    {"WARNING invalid data PrestressedConcretePlaneStress tag", true},
    "\nPrestressedConcretePlaneStress: "};

// The usage lists the same 16 words as `prestressed`; the description and the texts are what
// differ.
constexpr PanelWords fixedPrestressed{
    panels::fixedPrestressed,
    "FAPrestressedConcretePlaneStress unaxial material",
    "Want: NDMaterial FAPrestressConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? "
    "UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? pstrain? fpc? fy1? fy2? E0? "
    "epsc0?\n",
    {"WARNING invalid tag NDMaterial FAPrestressedConcretePlaneStress tag"},
    {"Invalid Arg rho: uniaxialMaterial FAPrestressedConcretePlaneStress tag: ", true},
    {"WARNING invalid uniaxialMaterial FAPrestressedConcretePlaneStress tag: ", true},
    {"WARNING invalid data FAPrestressedConcretePlaneStress tag:", true},
    "\nFAPrestressedConcretePlaneStress tag: "};

// Four steel layers bring the component tags to six, with four angles and four ratios. The usage
// lists twelve parameters, so 2 + 6 + 12 = 20 words.
constexpr PanelWords fixedFourLayer{
    panels::fixedFourLayer,
    "FAFourSteelRCPPlaneStress unaxial material",
    "Want: nDMaterial FAFourSteelRCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? "
    "UniaxiaMatTag3? UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? "
    "angle4? rou1? rou2? rou3? rou4? fpc? fy? E0? epsc0?\n",
    {"WARNING invalid uniaxialMaterial FAFourSteelRCPPlaneStress tag"},
    {"Invalid Arg rho: uniaxialMaterial FAFourSteelRCPPlaneStress tag: ", true},
    {"WARNING invalid uniaxialMaterial FAFourSteelRCPPlaneStress tag:", true},
    {"WARNING invalid data FAFourSteelRCPPlaneStress tag:", true},
    "\nFAFourSteelRCPPlaneStress tag: "};

// Lists the same 20 words as `fixedFourLayer`. The texts in these constants are only printed; the
// word a user types is matched against the table in `membraneNDTypes`.
constexpr PanelWords rotatingFourLayer{
    panels::rotatingFourLayer,
    "RAFourSteelRCPPlaneStress unaxial material",
    "Want: nDMaterial RAFourSteelRCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? "
    "UniaxiaMatTag3? UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? "
    "angle4? rou1? rou2? rou3? rou4? fpc? fy? E0? epsc0?\n",
    {"WARNING invalid uniaxialMaterial RAFourSteelRCPPlaneStress tag"},
    {"Invalid Arg rho: uniaxialMaterial RAFourSteelRCPPlaneStress tag: ", true},
    {"WARNING invalid uniaxialMaterial RAFourSteelRCPPlaneStress tag: ", true},
    {"WARNING invalid data RAFourSteelRCPPlaneStress tag: ", true},
    "\nRAFourSteelRCPPlaneStress tag: "};

// Has two prestrains and two yield values, which raises the parameters to fifteen and the command
// to 2 + 6 + 15 = 23 words.
constexpr PanelWords fixedFourLayerPrestressed{
    panels::fixedFourLayerPrestressed,
    "FAFourSteelPCPlaneStress unaxial material",
    "Want: NDMaterial FAFourSteelPCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? "
    "UniaxiaMatTag3? UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? "
    "angle4? rou1? rou2? rou3? rou4? pstrain1? pstrain2? fpc? fy1? fy2? E0? epsc0?\n",
    {"WARNING invalid uniaxialMaterial FAFourSteelPCPlaneStress tag"},
    {"Invalid Arg rho: uniaxialMaterial FAFourSteelPCPlaneStress tag: ", true},
    {"WARNING invalid uniaxialMaterial FAFourSteelPCPlaneStress tag:", true},
    {"WARNING invalid data FAFourSteelPCPlaneStress tag:", true},
    "\nFAFourSteelPCPlaneStress tag: "};

// The word list matches `fixedFourLayerPrestressed`, so a change to one layout's usage probably
// concerns the other too.
constexpr PanelWords rotatingFourLayerPrestressed{
    panels::rotatingFourLayerPrestressed,
    "RAFourSteelPCPlaneStress unaxial material",
    "Want: NDMaterial RAFourSteelPCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? "
    "UniaxiaMatTag3? UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? "
    "angle4? rou1? rou2? rou3? rou4? pstrain1? pstrain2? fpc? fy1? fy2? E0? epsc0?\n",
    {"WARNING invalid uniaxialMaterial RAFourSteelPCPlaneStress tag"},
    {"Invalid Arg rho: uniaxialMaterial RAFourSteelPCPlaneStress tag: ", true},
    {"WARNING invalid uniaxialMaterial RAFourSteelPCPlaneStress tag:", true},
    {"WARNING invalid data RAFourSteelPCPlaneStress tag:", true},
    "\nRAFourSteelPCPlaneStress tag: "};

// Needs no other material, so nothing is looked up. The five constants are read one at a time
// because each has its own message, which would be lost in a single grouped read.
std::unique_ptr<NDMaterial> createConcreteS(Arguments& args) {
    requireNDWords(args, 6, "ConcreteS tag? E? nu? fc? ft? Es?");
    const int tag = args.integer("WARNING invalid nDMaterial ConcreteS tag\n");
    args.setContext("ConcreteS: ", tag, "\n");
    ConcreteS::Parameters p;
    p.E = args.real("WARNING invalid E\n");
    p.nu = args.real("WARNING invalid nu\n");
    p.fc = args.real("WARNING invalid fc\n");
    p.ft = args.real("WARNING invalid ft\n");
    p.Es = args.real("WARNING invalid Es\n");
    return std::make_unique<ConcreteS>(tag, p);
}

std::unique_ptr<NDMaterial> VLM_MaterialCMM(Arguments& args) {
    // The 2 covers the tag and the layer, both integers, which come before the block of real
    // parameters.
    args.check(args.remaining() >= 2 + MaterialCMM::parameterCount,
               "Want: insufficient args: nDMaterial MaterialCMMc $tag $layer 71 parameters!\n");
    args.useApiMessages();
    const int tag = args.integer("WARNING invalid nDMaterial MaterialCMM tag\n");
    MaterialCMM::Parameters p;
    p.layer = args.integer("WARNING invalid nDMaterial MaterialCMM layer, tag: ", tag, "\n");
    // Runs over the array itself, so the number of words read follows the size of `values`; that
    // size has to agree with `parameterCount` for the check above to hold.
    for (double& value : p.values)
        value = args.real("WARNING invalid nDMaterial MaterialCMM parameters, tag: ", tag, "\n");
    return std::make_unique<MaterialCMM>(tag, p);
}

// Insists on exactly 9 words, where the panels accept more: the tag, the density, three material
// tags and four reals, 1 + 1 + 3 + 4 = 9.
std::unique_ptr<NDMaterial> VLM_FSAM(Arguments& args) {
    args.check(args.remaining() == 9,
               "Invalid #Args want: NDMaterial FSAM $mattag $Rho $Tag_UniaxialSteelX "
               "$Tag_UniaxialSteelY $Tag_UniaxialConcrete $rouX $rouY $nu $alfadow\n");
    args.useApiMessages();
    constexpr const char* invalid = "WARNING invalid uniaxialMaterial FSAM tag\n";
    const int tag = args.integer(invalid);
    FSAM::Parameters p;
    p.rho = args.real("Invalid Arg rho: nDMaterial FSAM $mattag $rho $sX $sY $conc $rouX $rouY "
                      "$nu $alfadow\n");
    // Holds the tags in command order: steel in X, steel in Y, concrete. The lookups below depend
    // on these positions.
    int laws[3];
    for (int& law : laws)
        law = args.integer(invalid);
    args.read({&p.rouX, &p.rouY, &p.nu, &p.alfadow}, invalid);
    // The return type is spelled out because a lambda would otherwise return by value and try to
    // copy the material. Called in order below, it names the first tag that is missing.
    const auto find = [&](int law) -> const UniaxialMaterial& {
        return args.found(getUniaxialMaterial(law), "WARNING material not found\n",
                          "Material: ", law, "\nFSAM: ", tag, "\n");
    };
    const UniaxialMaterial& steelX = find(laws[0]);
    const UniaxialMaterial& steelY = find(laws[1]);
    const UniaxialMaterial& concrete = find(laws[2]);
    return std::make_unique<FSAM>(tag, p, steelX, steelY, concrete);
}

} // namespace

// Each panel row chooses its texts and its class side by side, and the compiler does not check
// that they belong together. A mismatch would read one panel's words and build another. The array
// is static because the returned span refers to it.
std::span<const NDType> membraneNDTypes() {
    static const NDType types[] = {
        {{"ReinforcedConcretePlaneStress", "ReinforceConcretePlaneStress"},
         createPanel<reinforced, ReinforcedConcretePlaneStress>},
        {{"FAReinforceConcretePlaneStress", "FAReinforcedConcretePlaneStress"},
         createPanel<fixedReinforced, FAReinforcedConcretePlaneStress>},
        {{"RAFourSteelRCPlaneStress"}, createPanel<rotatingFourLayer, RAFourSteelRCPlaneStress>},
        {{"FAFourSteelRCPlaneStress"}, createPanel<fixedFourLayer, FAFourSteelRCPlaneStress>},
        {{"PrestressedConcretePlaneStress"},
         createPanel<prestressed, PrestressedConcretePlaneStress>},
        {{"FAPrestressedConcretePlaneStress"},
         createPanel<fixedPrestressed, FAPrestressedConcretePlaneStress>},
        {{"RAFourSteetPCPlaneStress"},
         createPanel<rotatingFourLayerPrestressed, RAFourSteelPCPlaneStress>},
        {{"FAFourSteelPCPlaneStress"},
         createPanel<fixedFourLayerPrestressed, FAFourSteelPCPlaneStress>},
        {{"FSAM"}, VLM_FSAM},
        {{"ConcreteS"}, createConcreteS},
        {{"MaterialCMM"}, VLM_MaterialCMM},
    };
    return types;
}

} // namespace velmora
