// The bearings: two nodes joined by an elastomeric or lead-rubber pad.

#include "element/bearing/ElastomericBearingBoucWen.h"
#include "element/bearing/ElastomericBearingBoucWenMod3d.h"
#include "element/bearing/ElastomericBearingPlasticity.h"
#include "element/bearing/ElastomericBearingUFRP2d.h"
#include "element/bearing/ElastomericX.h"
#include "element/bearing/FPBearingPTV.h"
#include "element/bearing/FlatSlider.h"
#include "element/bearing/HDR.h"
#include "element/bearing/KikuchiBearing.h"
#include "element/bearing/LeadRubberX.h"
#include "element/bearing/MultiFP2d.h"
#include "element/bearing/MultipleShearSpring.h"
#include "element/bearing/RJWatsonEQS.h"
#include "element/bearing/SingleFP.h"
#include "element/bearing/TFP_Bearing.h"
#include "element/bearing/TFP_Bearing2d.h"
#include "element/bearing/TPB1D.h"
#include "element/bearing/TripleFrictionPendulum.h"
#include "element/bearing/YamamotoBiaxialHDR.h"
#include "interpreter/Banner.h"
#include "interpreter/element/BearingArguments.h"
#include "interpreter/element/ElementType.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velmora {

namespace {

// Position in this table is the contract with the elements: readMaterials puts the material of
// flag k at index k whatever the order in the command, so an element of the plane finds "-P" at 0
// and "-Mz" at 1. Moving a row would hand materials to the wrong direction without any message.
constexpr MaterialFlag planeMaterials[] = {
    {"-P", "WARNING invalid matTag\n"},
    {"-Mz", "WARNING invalid matTag\n"},
};
// The same positional contract in space. "-Mz" is at index 3 here but at 1 in the plane table, so
// code that serves both must not use one fixed index for it.
constexpr MaterialFlag spaceMaterials[] = {
    {"-P", "WARNING invalid axial matTag\n"},
    {"-T", "WARNING invalid torsional matTag\n"},
    {"-My", "WARNING invalid moment y matTag\n"},
    {"-Mz", "WARNING invalid moment z matTag\n"},
};

// Picks the table that also fixes how many materials a command must give: two in the plane, four
// in space.
std::span<const MaterialFlag> materialFlags(bool inSpace) {
    // Both branches are converted to a span by name because arrays of two and four rows are
    // different types and the conditional needs a common one. The spans view constants of static
    // storage, so they remain valid after the return.
    return inSpace ? std::span<const MaterialFlag>(spaceMaterials)
                   : std::span<const MaterialFlag>(planeMaterials);
}

/// Fails unless at least `least` words follow the type word.
void requireWords(Arguments& args, int least, const char* usage) {
    // The count runs from the cursor, so this has to come before the first word is read. Called
    // after "eleTag iNode jNode" it would ask for three words too many.
    args.check(args.remaining() >= least, "WARNING insufficient arguments\n", args.echo(), usage);
}

/// How many words a command needs after its type word, and the usage that names them.
struct Usage {
    // Counted from eleTag on, options left out. For elastomericBearing in the plane it is 3 for
    // the tag and nodes, 5 for the shear values and 4 for "-P matTag -Mz matTag", which makes 12.
    int least;
    // Text shown after the echoed command when the words are too few.
    const char* want;
};

// The commands unpack this with structured bindings, which go by position, so a change in the
// order of the members has to be made in each "[inSpace, tag, nodes]" as well.
struct BearingHead {
    bool inSpace;
    int tag;
    std::array<int, 2> nodes;
};

/// Checks the model, then the count of words against the usage in the plane or in space, and
/// reads "eleTag iNode jNode"; later messages name the element as "<type> element: <tag>".
BearingHead readBearingHead(Arguments& args, std::string_view type, const Usage& inThePlane,
                            const Usage& inSpace) {
    // The model is checked first because its answer chooses the usage that the words are counted
    // against. It takes nothing from the cursor, so the count below still starts at eleTag.
    const bool space = readBearingModel(args, type);
    const Usage& usage = space ? inSpace : inThePlane;
    requireWords(args, usage.least, usage.want);
    // With type "flatSliderBearing" and tag 7 the later messages end with "flatSliderBearing
    // element: 7". The tag itself is added by readBearingNodes once it has been read.
    const std::string suffix = std::string(type) + " element: ";
    const auto [tag, nodes] = readBearingNodes(args, type, suffix.c_str());
    return {space, tag, nodes};
}

/// The options of the frame, read from the scan's start: "-orient", "-shearDist", "-doRayleigh"
/// and "-mass". In space y is (0, 1, 0) unless given.
BearingFrame::Geometry readFrameOptions(OptionScan& scan, bool inSpace, std::array<int, 2> nodes,
                                        std::initializer_list<std::string_view> orientEnds,
                                        double shearDistI = 0.5) {
    // Only the nodes are set here; whatever no option below replaces keeps the default of the
    // geometry.
    BearingFrame::Geometry geometry{nodes};
    // The default differs by bearing, so the caller passes it: 0.5 for the elastomeric ones, 0 for
    // the flat slider and the single pendulum, 1 for RJWatsonEqsBearing. It must be set before the
    // "-shearDist" pass, which overwrites it.
    geometry.shearDistI = shearDistI;
    if (inSpace)
        geometry.y = {0, 1, 0};
    // The words after "-orient" are counted up to the first of `orientEnds`, so each option that
    // may follow it must be listed there. In space "-orient 0 1 0 -mass 5" counts 3 because
    // "-mass" ends it; were "-mass" not listed the count would be 5 and the command would fail.
    // Material flags are not in the lists, so they belong before "-orient", as in the usage.
    readOrientation(scan, inSpace, orientEnds, geometry.x, geometry.y);
    scan.real("-shearDist", geometry.shearDistI, "WARNING invalid -shearDist value\n");
    // A flag without values needs no cursor work; its presence anywhere from the scan's start is
    // enough.
    if (scan.has("-doRayleigh"))
        geometry.addRayleigh = 1;
    scan.real("-mass", geometry.mass, "WARNING invalid -mass value\n");
    return geometry;
}

/// The options of a bearing after its fixed words: its materials, and the frame's options read up
/// to `orientEnds`; the iteration limits go to `maxIter` and `tol`.
struct BearingOptions {
    // In the order of the flag table for the model, which is the order the constructors receive.
    std::vector<const UniaxialMaterial*> materials;
    BearingFrame::Geometry geometry;
};

/// The values that follow "-iter": the iteration limit and the tolerance.
void readIterationOptions(OptionScan& scan, int& maxIter, double& tol) {
    // The two targets are references to the caller's values, so without "-iter" they keep their
    // defaults.
    Arguments& args = scan.arguments();
    // Two words must follow before anything is read, so a lone "-iter 25 " at the end changes
    // neither value, while "-iter 25 1e-8" sets the limit to 25 and the tolerance to 1e-8.
    scan.each("-iter", 2, [&] {
        maxIter = args.integer("WARNING invalid maxIter\n");
        tol = args.real("WARNING invalid tol\n");
    });
}

// Runs the three groups of options over the same words. Each pass begins at the scan's start and
// puts the cursor back, so the groups do not depend on each other's position; their order here
// only decides which fault is named first, the materials before the frame and the iteration.
BearingOptions readBearingOptions(OptionScan& scan, bool inSpace, std::array<int, 2> nodes,
                                  std::initializer_list<std::string_view> orientEnds,
                                  double shearDistI, int& maxIter, double& tol) {
    BearingOptions options;
    // Fails unless each flag of the model was given exactly once, so past this point the vector is
    // complete and holds no null.
    options.materials = readMaterials(scan, materialFlags(inSpace));
    options.geometry = readFrameOptions(scan, inSpace, nodes, orientEnds, shearDistI);
    readIterationOptions(scan, maxIter, tol);
    return options;
}

/// The friction model named at the cursor.
const FrictionModel& readFrictionModel(Arguments& args) {
    const int tag = args.integer("WARNING invalid frnMdlTag\n");
    // A tag that reads as a number but names no model fails here, so the reference returned always
    // names a model that was found.
    return args.found(getFrictionModel(tag),
                      "WARNING friction model not found\nfrictionModel: ", tag, "\n");
}

/// Refuses what would give the shear law no finite constants.
void checkShearStiffness(Arguments& args, double kInit, double alpha2, double mu) {
    // Zero is refused too.
    args.check(kInit > 0, "WARNING kInit must be positive\n");
    // mu is held to a bound only when alpha2 brings it into play: alpha2 0 with mu 0.5 passes,
    // alpha2 0.1 with mu 0.5 fails, and alpha2 0.1 with mu 1 passes.
    args.check(alpha2 == 0 || mu >= 1, "WARNING mu must be at least 1 when alpha2 is not zero\n");
}

// Fills only the three shape values, in the order of the words. The iteration limit and tolerance
// in the same struct keep their defaults until readIterationOptions meets an "-iter".
void readHysteresisShape(Arguments& args, BoucWen& hysteresis) {
    hysteresis.eta = args.real("WARNING invalid eta\n");
    hysteresis.beta = args.real("WARNING invalid beta\n");
    hysteresis.gamma = args.real("WARNING invalid gamma\n");
}

/// "kInit fy alpha1 alpha2 mu".
ShearStrength::Parameters readShearStrength(Arguments& args) {
    ShearStrength::Parameters shear;
    // The five reads follow the order of the words in the command; swapping two of them would
    // still read without complaint and exchange the values.
    shear.kInit = args.real("WARNING invalid kInit\n");
    shear.fy = args.real("WARNING invalid fy\n");
    shear.alpha1 = args.real("WARNING invalid alpha1\n");
    shear.alpha2 = args.real("WARNING invalid alpha2\n");
    shear.mu = args.real("WARNING invalid mu\n");
    // Waits until all five are read, since the rule on mu also needs alpha2.
    checkShearStiffness(args, shear.kInit, shear.alpha2, shear.mu);
    return shear;
}

/// Reads an integer or a real that, when the word is bad, passes over it and hands the message to
/// `error`, so that a command can name every fault before it fails.
template <class Error>
class LenientReader {
public:
    // Keeps references to both arguments, so the error function has to be a named object that
    // outlives the reader. A lambda written straight into the constructor call would be gone when
    // the first bad word is met.
    LenientReader(Arguments& args, const Error& error) : args(args), error(error) {}

    // An empty result means the word was already reported. The caller supplies a stand-by with
    // value_or to go on reading, and must see to it that the command fails before that value
    // reaches an element.
    std::optional<int> integer(const char* message) const {
        return checked(args.tryInteger(), message);
    }
    std::optional<double> real(const char* message) const {
        return checked(args.tryReal(), message);
    }

private:
    template <class T>
    std::optional<T> checked(std::optional<T> value, const char* message) const {
        if (!value) {
            // A failed try leaves the bad word at the cursor. Without this step the next read
            // would meet the same word again, and each later value would be taken from one place
            // too early.
            args.skip();
            error(message);
        }
        return value;
    }

    Arguments& args;
    const Error& error;
};

/// An error report that opens the first of a command's messages with a header naming the element,
/// and indents each message below it; `first` stays true until something is reported.
auto reportUnderHeader(bool& first, const char* element) {
    // The returned function holds the flag by reference, so the caller's bool must live as long as
    // it does. The callers also use that bool as their verdict: once it is false the command may
    // no longer succeed.
    return [&first, element](const auto&... message) {
        if (first)
            report("\n========================================\n", element,
                   " element : input error detected\n"
                   "------------------------------\n");
        // Cleared on each report, so the header comes before the first message and not again.
        first = false;
        report("  ", message..., "\n");
    };
}

/// How often a lenient command was given each of its options: one that is required must come
/// once, any other at most once.
class OptionCounts {
public:
    struct Option {
        // Compared with the whole word, so it must be spelled exactly as in the reading loop that
        // calls count.
        const char* word; ///< in the command
        // May differ from the word: "-orient" is reported as "-ori" and "-nMSS" as "-NMSS".
        const char* name; ///< in the message
        bool required;
    };

    OptionCounts(std::initializer_list<Option> options)
        : options(options), counts(options.size(), 0) {}

    // A word that is not in the table changes nothing. The loops call this after an option was
    // handled, so an option whose values were bad still counts as given and is not reported as
    // missing as well.
    void count(std::string_view word) {
        for (std::size_t k = 0; k < options.size(); ++k)
            if (word == options[k].word)
                ++counts[k];
    }
    /// Reports each option given a wrong number of times.
    template <class Error>
    void check(const Error& error) const {
        // With one required option, counts of 0 and 2 are both reported, as "got 0 inputs" and
        // "got 2 inputs". An optional one passes with 0 or 1 and is reported from 2 on.
        for (std::size_t k = 0; k < options.size(); ++k)
            if (options[k].required ? counts[k] != 1 : counts[k] > 1)
                error("wrong number of ", options[k].name, " inputs (got ", counts[k],
                      " inputs, but want 1 input)");
    }

private:
    std::vector<Option> options;
    // Runs parallel to `options`: counts[k] belongs to options[k].
    std::vector<int> counts;
};

/// Adds the space element when `inSpace`, else the plane one, built from the same values.
template <class Plane, class Space, class... Values>
void addPlaneOrSpace(Arguments& args, bool inSpace, Values&&... values) {
    // Both constructors have to accept the same values in the same order. The values are forwarded
    // in two places, but only one branch runs, so a geometry that was moved in is consumed once.
    std::unique_ptr<Element> element;
    if (inSpace)
        element = std::make_unique<Space>(std::forward<Values>(values)...);
    else
        element = std::make_unique<Plane>(std::forward<Values>(values)...);
    // Ownership passes to the domain here; if it refuses the element, the command fails with this
    // message.
    addElement(args, std::move(element), "WARNING could not add element to the domain\n");
}

void TclModelBuilder_addElastomericBearing(Arguments& args) {
    // The least counts are the fixed words and the material pairs: 3 + 5 + 4 = 12 in the plane and
    // 3 + 5 + 8 = 16 in space. A new fixed word has to raise both.
    const auto [inSpace, tag, nodes] = readBearingHead(
        args, "elastomericBearing",
        {12, "Want: elastomericBearing eleTag iNode jNode kInit fy alpha1 alpha2 mu -P matTag -Mz "
             "matTag <-orient x1 x2 x3 y1 y2 y3> <-shearDist sDratio> <-doRayleigh> <-mass m>\n"},
        {16, "Want: elastomericBearing eleTag iNode jNode kInit fy alpha1 alpha2 mu -P matTag -T "
             "matTag -My matTag -Mz matTag <-orient <x1 x2 x3> y1 y2 y3> <-shearDist sDratio> "
             "<-mass m>\n"});
    const ShearStrength::Parameters shear = readShearStrength(args);

    // The scan starts after the last fixed word, so no option is looked for among the tag, the
    // nodes or the shear values. It must therefore be made after readShearStrength has moved the
    // cursor.
    OptionScan scan(args, args.position());
    // The materials and frame are read one by one, not through readBearingOptions, because this
    // bearing takes no "-iter" and has no iteration values to receive it.
    const auto materials = readMaterials(scan, materialFlags(inSpace));
    auto geometry = readFrameOptions(scan, inSpace, nodes, {"-shearDist", "-doRayleigh", "-mass"});
    // The geometry is not used again, so it is handed over by move.
    addPlaneOrSpace<ElastomericBearingPlasticity<2>, ElastomericBearingPlasticity<3>>(
        args, inSpace, tag, shear, std::move(geometry), materials);
}

void TclModelBuilder_addElastomericBearingBoucWen(Arguments& args) {
    // In space a complete command has two words more than are asked for; a shorter one fails at
    // the materials.
    const auto [inSpace, tag, nodes] = readBearingHead(
        args, "elastomericBearingBoucWen",
        {15,
         "Want: elastomericBearingBoucWen eleTag iNode jNode kInit fy alpha1 alpha2 mu eta beta "
         "gamma -P matTag -Mz matTag <-orient x1 x2 x3 y1 y2 y3> <-shearDist sDratio> "
         "<-doRayleigh> <-mass m> <-iter maxIter tol>\n"},
        {17, "Want: elastomericBearingBoucWen eleTag iNode jNode kInit fy alpha eta beta gamma -P "
             "matTag -T matTag -My matTag -Mz matTag <-orient <x1 x2 x3> y1 y2 y3> <-shearDist "
             "sDratio> <-mass m> <-iter maxIter tol>\n"});
    // The fixed words come as five shear values and then the three of the hysteresis. With the
    // tag, nodes and materials that makes 3 + 5 + 3 + 4 = 15 words in the plane and 3 + 5 + 3 + 8
    // = 19 in space.
    const ShearStrength::Parameters shear = readShearStrength(args);
    BoucWen hysteresis;
    readHysteresisShape(args, hysteresis);

    OptionScan scan(args, args.position());
    // The iteration values go straight into `hysteresis` by reference, so this has to run before
    // the element is built from it. The bindings are not const because the geometry is moved out
    // afterwards.
    auto [materials, geometry] =
        readBearingOptions(scan, inSpace, nodes, {"-shearDist", "-doRayleigh", "-mass", "-iter"},
                           0.5, hysteresis.maxIter, hysteresis.tol);
    addPlaneOrSpace<ElastomericBearingBoucWen<2>, ElastomericBearingBoucWen<3>>(
        args, inSpace, tag, shear, hysteresis, std::move(geometry), materials);
}

void TclModelBuilder_addElastomericBearingUFRP(Arguments& args) {
    // Comes before readBearingHead, which would also let a model in space pass. With ndm 2
    // settled, `inSpace` below is false, and the one usage can serve for both parameters.
    args.check(args.ndm() == 2,
               "WARNING elastomericBearingUFRP command only works when ndm is 2, "
               "ndm: ",
               args.ndm(), "\n");
    // 3 words for the tag and nodes, 8 for uy to c, 3 for the hysteresis and 4 for the two
    // materials make 18.
    constexpr Usage usage{18, "Want: elastomericBearingUFRP eleTag iNode jNode uy a1 a2 a3 a4 a5 b "
                              "c eta beta gamma -P matTag -Mz matTag <-orient x1 x2 x3 y1 y2 y3> "
                              "<-shearDist sDratio> <-doRayleigh> <-mass m> <-iter maxIter tol>\n"};
    const auto [inSpace, tag, nodes] =
        readBearingHead(args, "elastomericBearingUFRP", usage, usage);
    ElastomericBearingUFRP2d::Parameters parameters;
    // The names are bound to the fields by position and by reference, so the reads below write
    // into `parameters`. The list has to follow the order in which the struct declares its fields.
    auto& [uy, a1, a2, a3, a4, a5, b, c] = parameters;
    uy = args.real("WARNING invalid uy\n");
    a1 = args.real("WARNING invalid a1\n");
    a2 = args.real("WARNING invalid a2\n");
    a3 = args.real("WARNING invalid a3\n");
    a4 = args.real("WARNING invalid a4\n");
    a5 = args.real("WARNING invalid a5\n");
    b = args.real("WARNING invalid b\n");
    c = args.real("WARNING invalid c\n");
    // Checked only after all eight values are read, so a bad word further on is named before a uy
    // that is not positive.
    args.check(uy > 0, "WARNING uy must be positive\n");
    BoucWen hysteresis;
    readHysteresisShape(args, hysteresis);

    OptionScan scan(args, args.position());
    // Since `inSpace` is false, this asks for the two plane materials and accepts only six values
    // after "-orient".
    auto [materials, geometry] =
        readBearingOptions(scan, inSpace, nodes, {"-shearDist", "-doRayleigh", "-mass", "-iter"},
                           0.5, hysteresis.maxIter, hysteresis.tol);
    addElement(args,
               std::make_unique<ElastomericBearingUFRP2d>(tag, parameters, hysteresis,
                                                          std::move(geometry), materials),
               "WARNING could not add element to the domain\n");
}

void TclModelBuilder_addFlatSliderBearing(Arguments& args) {
    // 3 for the tag and nodes, 2 for the friction model and kInit, then 4 words of materials in
    // the plane or 8 in space: 9 and 13.
    const auto [inSpace, tag, nodes] = readBearingHead(
        args, "flatSliderBearing",
        {9, "Want: flatSliderBearing eleTag iNode jNode frnMdlTag kInit -P matTag -Mz matTag "
            "<-orient x1 x2 x3 y1 y2 y3> <-shearDist sDratio> <-doRayleigh> <-mass m> <-iter "
            "maxIter tol>\n"},
        {13, "Want: flatSliderBearing eleTag iNode jNode frnMdlTag kInit -P matTag -T matTag -My "
             "matTag -Mz matTag <-orient <x1 x2 x3> y1 y2 y3> <-shearDist sDratio> <-doRayleigh> "
             "<-mass m> <-iter maxIter tol>\n"});
    // Read before the options because its tag stands in a fixed place; a model that is not found
    // ends the command here.
    const FrictionModel& friction = readFrictionModel(args);
    const double kInit = args.real("WARNING invalid kInit\n");

    OptionScan scan(args, args.position());
    // Starts with its default limit and tolerance, which "-iter" replaces through the references
    // passed below.
    SlidingBearing::Iteration iteration;
    // The 0 is the shear distance of a sliding bearing when "-shearDist" is absent, where the
    // elastomeric commands pass 0.5.
    auto [materials, geometry] =
        readBearingOptions(scan, inSpace, nodes, {"-shearDist", "-doRayleigh", "-mass", "-iter"}, 0,
                           iteration.maxIter, iteration.tol);
    addPlaneOrSpace<FlatSliderSimple2d, FlatSliderSimple3d>(args, inSpace, tag, std::move(geometry),
                                                            friction, kInit, materials, iteration);
}

void TclModelBuilder_addSingleFPBearing(Arguments& args) {
    // One fixed word more than the flat slider, for Reff, so the least counts are 10 and 14.
    const auto [inSpace, tag, nodes] = readBearingHead(
        args, "singleFPBearing",
        {10, "Want: singleFPBearing eleTag iNode jNode frnMdlTag Reff kInit -P matTag -Mz matTag "
             "<-orient x1 x2 x3 y1 y2 y3> <-shearDist sDratio> <-doRayleigh> <-inclVertDisp> "
             "<-mass m> <-iter maxIter tol>\n"},
        {14, "Want: singleFPBearing eleTag iNode jNode frnMdlTag Reff kInit -P matTag -T matTag "
             "-My matTag -Mz matTag <-orient <x1 x2 x3> y1 y2 y3> <-shearDist sDratio> "
             "<-doRayleigh> <-inclVertDsip> <-mass m> <-iter maxIter tol>\n"});
    const FrictionModel& friction = readFrictionModel(args);
    SingleFP::Parameters parameters;
    parameters.Reff = args.real("WARNING invalid Reff\n");
    parameters.kInit = args.real("WARNING invalid kInit\n");
    // The surface needs a radius to have a slope.
    args.check(parameters.Reff > 0, "WARNING Reff must be positive\n");

    OptionScan scan(args, args.position());
    SlidingBearing::Iteration iteration;
    // The list of ends also names the two options that only this command reads afterwards. Without
    // them "-orient 0 1 0 -inclVertDisp" would count four values in space and fail.
    auto [materials, geometry] = readBearingOptions(
        scan, inSpace, nodes,
        {"-shearDist", "-doRayleigh", "-inclVertDisp", "-mass", "-iter", "-kFactUplift"}, 0,
        iteration.maxIter, iteration.tol);
    // The shared readers do not know this flag or "-kFactUplift", so both take a further pass over
    // the same words. This works because each pass restores the cursor and starts again at the
    // scan's start.
    parameters.inclVertDisp = scan.has("-inclVertDisp");
    // Without the option the factor keeps the default of the parameters.
    scan.real("-kFactUplift", parameters.kFactUplift, "WARNING invalid kFactUplift\n");
    addPlaneOrSpace<SingleFPSimple2d, SingleFPSimple3d>(args, inSpace, tag, std::move(geometry),
                                                        friction, parameters, materials, iteration);
}

void TclModelBuilder_addRJWatsonEqsBearing(Arguments& args) {
    // 3 + 1 + 4 + 4 = 12 words in the plane: the tag and nodes, the friction model, kInit to mu,
    // and two materials. The four further words for "-T" and "-My" make 16 in space.
    const auto [inSpace, tag, nodes] = readBearingHead(
        args, "RJWatsonEqsBearing",
        {12, "Want: RJWatsonEqsBearing eleTag iNode jNode frnMdlTag kInit k2 k3 mu -P matTag -Mz "
             "matTag <-orient x1 x2 x3 y1 y2 y3> <-shearDist sDratio> <-doRayleigh> <-mass m> "
             "<-iter maxIter tol>\n"},
        {16, "Want: RJWatsonEqsBearing eleTag iNode jNode frnMdlTag kInit k2 k3 mu -P matTag -T "
             "matTag -My matTag -Mz matTag <-orient <x1 x2 x3> y1 y2 y3> <-shearDist sDratio> "
             "<-doRayleigh> <-mass m> <-iter maxIter tol>\n"});
    const FrictionModel& friction = readFrictionModel(args);
    RJWatsonEQS::Parameters parameters;
    // The four reads follow the usage, "kInit k2 k3 mu". The comparison of k2 with kInit below
    // allows them to be equal.
    parameters.kInit = args.real("WARNING invalid kInit\n");
    parameters.k2 = args.real("WARNING invalid k2\n");
    parameters.k3 = args.real("WARNING invalid k3\n");
    parameters.mu = args.real("WARNING invalid mu\n");
    // A slider of negative stiffness would push along the motion.
    args.check(parameters.k2 <= parameters.kInit, "WARNING k2 must not exceed kInit\n");

    OptionScan scan(args, args.position());
    SlidingBearing::Iteration iteration;
    // The default shear distance is 1 here, unlike the 0 of the other two commands that read a
    // friction model.
    auto [materials, geometry] = readBearingOptions(
        scan, inSpace, nodes, {"-shearDist", "-doRayleigh", "-mass", "-iter", "-kFactUplift"}, 1.0,
        iteration.maxIter, iteration.tol);
    scan.real("-kFactUplift", parameters.kFactUplift, "WARNING invalid kFactUplift\n");
    addPlaneOrSpace<RJWatsonEQS2d, RJWatsonEQS3d>(args, inSpace, tag, std::move(geometry), friction,
                                                  parameters, materials, iteration);
}

/// The words of the laminated rubber bearings that stand in fixed places: "eleTag iNode jNode",
/// then "Fy alpha G K D1 D2 ts tr n", then the orientation vectors x and y if given.
struct LaminatedHead {
    // Member order matters, as the two creation routines unpack this as "[tag, geometry, p]".
    int tag = 0;
    BearingFrame::Geometry geometry;
    LaminatedRubberBearing::Parameters parameters;
};

LaminatedHead readLaminatedHead(Arguments& args, const char* orientationMessage) {
    LaminatedHead head;
    // Taken before any word is read, so that it is the length of the whole command from eleTag on.
    // The places in the usages and in the callers' readProperty calls are counted the same way.
    const int count = args.remaining();
    head.tag = args.integer("WARNING invalid element data\n");
    head.geometry.nodes[0] = args.integer("WARNING invalid element data\n");
    head.geometry.nodes[1] = args.integer("WARNING invalid element data\n");
    // References into `head`, so the loop below fills the struct that is returned.
    auto& p = head.parameters;
    auto& d = p.pad;
    // The order of this list is the order of the words in the command. Nine values after the three
    // integers end the shortest command at word 12.
    for (double* value : {&p.Fy, &p.alpha, &d.G, &d.K, &d.D1, &d.D2, &d.ts, &d.tr, &d.n})
        *value = args.real("WARNING error reading element properties for element", head.tag, "\n");
    // The default y of the laminated bearings, unlike the (0, 1, 0) of the commands that use
    // readFrameOptions. It must be set before the optional vectors, which replace it.
    head.geometry.y = {-1, 0, 0};
    // x and y come as a whole, words 13 to 18. Any further property stands behind them, so it can
    // be given only together with both vectors.
    if (count >= 18) {
        head.geometry.x = args.reals(3, orientationMessage, head.tag, "\n");
        head.geometry.y = args.reals(3, orientationMessage, head.tag, "\n");
    }
    // Refused, since they would give no finite stiffness of the hysteretic part.
    args.check(p.alpha > 0, "WARNING alpha must be positive for element", head.tag, "\n");
    return head;
}

/// Reads the property of that name into `value` when the command has at least `position` words.
void readProperty(Arguments& args, int count, int position, const char* name, int tag,
                  double& value) {
    // `position` is the place of the word counted from eleTag, but the read itself takes whatever
    // is at the cursor. The calls must therefore come in the order of the words, without a gap.
    // With a count of 20 the properties at 19 and 20 are read, and the one at 24 keeps its
    // default.
    if (count >= position)
        value =
            args.real("WARNING error reading element property ", name, " for element", tag, "\n");
}

// The integer twin of readProperty, bound to the same order of calls. A switch that is left out
// keeps the default of its parameter.
void readSwitch(Arguments& args, int count, int position, int tag, int& value) {
    if (count >= position)
        value = args.integer("WARNING error reading element properties for element", tag, "\n");
}

/// The model must be one in space; a node of another number of DOFs is only warned about, as the
/// domain then refuses the element.
void checkSpaceModel(Arguments& args, int tag, std::string_view type) {
    // Only reported, and the command goes on, whereas the wrong dimension below ends it. The
    // creation routines call this last because the messages need the tag and type.
    if (args.ndm() == 3 && args.ndf() != 6)
        report("WARNING invalid ndf: ", args.ndf(), ", for space problem need 6 - ", type, " \n");
    args.check(args.ndm() == 3, "WARNING ", type, " element ", tag,
               " needs a model in three dimensions, not ", args.ndm(), "\n");
}

// A creation routine: it returns the element for the dispatcher to add. The command has no option
// words. What was given follows from the count alone, and the optional words can only be left out
// from the end.
std::unique_ptr<Element> VLM_LeadRubberX(Arguments& args) {
    printBanner("LeadRubberX element: lead-rubber bearing whose core heats as it yields");
    const int count = args.remaining();
    args.check(count > 0, "WARNING insufficient arguments\nWant: element LeadRubberX eleTag iNode "
                          "jNode Fy alpha G K D1 D2 ts tr n <x1 x2 x3 y1 y2 y3 <kc <PhiM <ac "
                          "sDratio m cd <tc <qL cL kS aS <cavitation <buckling <shearVariation "
                          "<axialVariation <heating>>>>>>>>>>>\n");
    // The lengths at which a group of words is complete: 12 fixed, 18 with x and y, 19 with kc, 20
    // with PhiM, 24 with the four from ac to cd, 25 with tc, 29 with the four of the heating, and
    // then one more for each of the five switches.
    constexpr int accepted[] = {12, 18, 19, 20, 24, 25, 29, 30, 31, 32, 33, 34};
    args.check(std::ranges::find(accepted, count) != std::end(accepted),
               "ERROR - LeadRubberX incorrect # args provided\n");
    // Has consumed words 1 to 12, or 1 to 18, when it returns, so the cursor is where the first
    // optional property stands. Its message lacks the tag, which it appends itself.
    auto [tag, geometry, p] =
        readLaminatedHead(args, "WARNING error reading element properties for element");
    // Must come before word 20 is read, or it would overwrite the given value. ElastomericX starts
    // from 0.5 instead.
    p.PhiM = 0.75;
    readProperty(args, count, 19, "cavitation parameter", tag, p.kc);
    readProperty(args, count, 20, "damage index", tag, p.PhiM);
    // The four words from 21 to 24 share the position 24 because they come together or not at all.
    // Lengths of 21 to 23 were refused above, so each of these reads has its word.
    readProperty(args, count, 24, "strength degradation parameter", tag, p.ac);
    readProperty(args, count, 24, "shear distance ratio", tag, geometry.shearDistI);
    readProperty(args, count, 24, "mass", tag, geometry.mass);
    readProperty(args, count, 24, "viscous damping parameter", tag, p.cd);
    readProperty(args, count, 25, "cover thickness", tag, p.pad.tc);
    LeadRubberX::Heating heating;
    // Words 26 to 29, again a group that is complete or absent; otherwise the defaults of the
    // heating hold.
    if (count >= 29)
        for (double* value : {&heating.qL, &heating.cL, &heating.kS, &heating.aS})
            *value = args.real("WARNING error reading element properties for element", tag, "\n");
    readSwitch(args, count, 30, tag, p.cavitationOn);
    readSwitch(args, count, 31, tag, p.bucklingOn);
    readSwitch(args, count, 32, tag, p.shearVariesOn);
    readSwitch(args, count, 33, tag, p.axialVariesOn);
    // Any integer is accepted as a switch value, but only 1 makes the check below ask for a core.
    readSwitch(args, count, 34, tag, heating.heatingOn);
    // The heat flows from a core of lead.
    args.check(heating.heatingOn != 1 || p.pad.D1 > 0,
               "WARNING heating needs a lead core of diameter D1 > 0 for element", tag, "\n");
    checkSpaceModel(args, tag, "LeadRubberX");
    return std::make_unique<LeadRubberX>(tag, p, heating, std::move(geometry));
}

// Built like the lead-rubber command but with another grouping of the optional words, so the
// positions of the two must not be copied from one to the other: ac is word 21 here and belongs to
// a group of four there.
std::unique_ptr<Element> VLM_ElastomericX(Arguments& args) {
    printBanner("ElastomericX element: elastomeric bearing with coupled vertical behaviour");
    const int count = args.remaining();
    args.check(count > 0, "WARNING insufficient arguments\nWant: element ElastomericX eleTag iNode "
                          "jNode Fy alpha G K D1 D2 ts tr n <x1 x2 x3 y1 y2 y3 <kc <PhiM <ac "
                          "<sDratio <m <cd <tc <cavitation <buckling <shearVariation "
                          "<axialVariation>>>>>>>>>>>>\n");
    // 13 to 17 are refused since they would cut the orientation vectors short. From 18 on each
    // further word is a property of its own, so every length up to 29 is complete.
    args.check(count == 12 || (count >= 18 && count <= 29),
               "ERROR - ElastomericX incorrect # args provided\n");
    auto [tag, geometry, p] =
        readLaminatedHead(args, "WARNING invalid orientation value for element");
    // n is read as a real along with its neighbours and cut to a whole number here, so 20.7 counts
    // as 20.
    p.pad.n = std::trunc(p.pad.n);
    p.PhiM = 0.5;
    // From here to word 29 the positions rise by one with each call. The first word left out ends
    // the reading, since the calls after it ask for a higher count still.
    readProperty(args, count, 19, "cavitation parameter", tag, p.kc);
    readProperty(args, count, 20, "damage index", tag, p.PhiM);
    readProperty(args, count, 21, "strength degradation parameter", tag, p.ac);
    readProperty(args, count, 22, "shear distance ratio", tag, geometry.shearDistI);
    readProperty(args, count, 23, "mass", tag, geometry.mass);
    readProperty(args, count, 24, "viscous damping parameter", tag, p.cd);
    readProperty(args, count, 25, "cover thickness", tag, p.pad.tc);
    readSwitch(args, count, 26, tag, p.cavitationOn);
    readSwitch(args, count, 27, tag, p.bucklingOn);
    readSwitch(args, count, 28, tag, p.shearVariesOn);
    readSwitch(args, count, 29, tag, p.axialVariesOn);
    checkSpaceModel(args, tag, "ElastomericX");
    return std::make_unique<ElastomericX>(tag, p, std::move(geometry));
}

// Reads its own fixed words because they differ from those of the other two laminated bearings:
// seven pad values and ten coefficients follow the nodes, where those have nine values.
std::unique_ptr<Element> VLM_HDR(Arguments& args) {
    printBanner("HDR element: high-damping rubber bearing");
    const int count = args.remaining();
    args.check(count > 0, "WARNING insufficient arguments\nWant: element HDR eleTag iNode jNode G "
                          "K D1 D2 ts tr n a1 a2 a3 b1 b2 b3 c1 c2 c3 c4 <x1 x2 x3 y1 y2 y3 <kc "
                          "<PhiM <ac <sDratio <m <tc>>>>>>>\n");
    // 3 + 7 + 10 = 20 fixed words, 26 with the two vectors, and then up to six properties one by
    // one, which ends at 32.
    args.check(count == 20 || (count >= 26 && count <= 32),
               "ERROR - HDR incorrect # args provided\n");
    const int tag = args.integer("WARNING invalid element data\n");
    BearingFrame::Geometry geometry;
    geometry.nodes[0] = args.integer("WARNING invalid element data\n");
    geometry.nodes[1] = args.integer("WARNING invalid element data\n");
    HDR::Parameters p;
    auto& d = p.pad;
    // The list gives the order of the words; the pointers let the pad and the coefficients be
    // filled in one loop although they lie in different structs.
    for (double* value : {&d.G, &d.K, &d.D1, &d.D2, &d.ts, &d.tr, &d.n, &p.a1, &p.a2, &p.a3, &p.b1,
                          &p.b2, &p.b3, &p.c1, &p.c2, &p.c3, &p.c4})
        *value = args.real("WARNING error reading element properties for element", tag, "\n");
    // Cuts a fractional n to a whole number, as ElastomericX does.
    d.n = std::trunc(d.n);
    geometry.y = {-1, 0, 0};
    if (count >= 26) {
        geometry.x = args.reals(3, "WARNING invalid orientation value for element", tag, "\n");
        geometry.y = args.reals(3, "WARNING invalid orientation value for element", tag, "\n");
    }
    // The first property stands at 27, straight after the vectors. PhiM is not preset in this
    // routine, so without word 28 it keeps the default of the parameters.
    readProperty(args, count, 27, "cavitation parameter", tag, p.kc);
    readProperty(args, count, 28, "damage index", tag, p.PhiM);
    readProperty(args, count, 29, "strength degradation parameter", tag, p.ac);
    readProperty(args, count, 30, "shear distance ratio", tag, geometry.shearDistI);
    readProperty(args, count, 31, "mass", tag, geometry.mass);
    readProperty(args, count, 32, "cover thickness", tag, d.tc);
    checkSpaceModel(args, tag, "HDR");
    return std::make_unique<HDR>(tag, p, std::move(geometry));
}

// The only layout of the family with no optional words: everything up to unitCode must be given, x
// and y included. Integers and reals alternate, so each read depends on all those before it having
// taken exactly one word.
std::unique_ptr<Element> VLM_FPBearingPTV(Arguments& args) {
    printBanner("FPBearingPTV element: friction pendulum whose friction follows its pressure, "
                "temperature and speed");
    const int count = args.remaining();
    // A blank element has no materials to update with.
    args.check(count >= 30, "ERROR - FPBearingPTV incorrect # args provided");
    constexpr const char* invalid = "WARNING invalid element data\n";
    const int tag = args.integer(invalid);
    BearingFrame::Geometry geometry;
    geometry.nodes[0] = args.integer(invalid);
    geometry.nodes[1] = args.integer(invalid);
    FPBearingPTV::Parameters p;
    // This and `datum` both read one real at the cursor and differ only in the message. They hold
    // the tag by reference and so must follow its reading.
    const auto property = [&] {
        return args.real("WARNING error reading element properties for element", tag, "\n");
    };
    const auto datum = [&] { return args.real("WARNING invalid element data", tag, "\n"); };
    p.muRef = property();
    // The three flags are integers and stand between the reals they belong to; reading them out of
    // turn would shift all the values behind them.
    p.pressureFlag = args.integer(invalid);
    p.refPressure = property();
    p.temperatureFlag = args.integer(invalid);
    p.diffusivity = property();
    p.conductivity = property();
    p.velocityFlag = args.integer(invalid);
    p.velocityRate = datum();
    p.effectiveRadius = datum();
    p.contactRadius = datum();
    p.kInit = datum();
    // Filled in the order of the words, which is the order the element receives. Each tag has to
    // name a material, so no null is left when the loop ends.
    std::array<const UniaxialMaterial*, 4> materials{};
    for (const UniaxialMaterial*& material : materials) {
        const int materialTag = args.integer("WARNING invalid material information\n");
        material =
            &args.found(getUniaxialMaterial(materialTag),
                        "WARNING material model not found\nuniaxialMaterial: ", materialTag, "\n");
    }
    geometry.x = args.reals(3, invalid);
    geometry.y = args.reals(3, invalid);
    geometry.shearDistI = datum();
    geometry.addRayleigh = args.integer(invalid);
    geometry.mass = property();
    p.maxIter = args.integer(invalid);
    p.tol = property();
    // The unit is held to a known code only when pressureFlag is 1; with any other flag the
    // command accepts whatever integer stands here.
    p.unitCode = args.integer(invalid);
    // The pressure law is written in megapascals.
    args.check(p.pressureFlag != 1 || FPBearingPTV::unitFactor(p.unitCode) > 0,
               "WARNING unitCode must be 1 to 8 when the friction depends on the pressure for "
               "element ",
               tag, "\n");
    checkSpaceModel(args, tag, "FPBearingPTV");
    return std::make_unique<FPBearingPTV>(tag, p, std::move(geometry), materials);
}

// Reads its options in one loop that consumes the words, not with OptionScan. Options may come in
// any order and a repeated one overwrites the earlier, but "-orient" has to be the last.
std::unique_ptr<Element> VLM_ElastomericBearingBoucWenMod3d(Arguments& args) {
    args.check(
        args.remaining() >= 18,
        "Want: ElastomericBearingBoucWenMod eleTag iNode jNode kInit fy Gr Kbulk D1 D2 ts tr "
        "n alpha1 alpha2 mu eta beta gamma <-PMod a1 a2 > <-TMod T b1 b2 b3 b4> "
        "<-shearDist sDratio> <-doRayleigh> <-mass m> <-iter maxIter tol> <-orient <x1 x2 "
        "x3> y1 y2 y3>\n");
    constexpr const char* badInteger =
        "WARNING element ElastomericBeamringMod3d error reading integer data\n";
    const int tag = args.integer(badInteger);
    BearingFrame::Geometry geometry;
    geometry.nodes[0] = args.integer(badInteger);
    geometry.nodes[1] = args.integer(badInteger);
    geometry.y = {0, 1, 0};
    // From here on the context words the messages of failed reads. It is changed for each option
    // and cleared before a check that brings its own complete message, or the two texts would be
    // joined.
    args.setContext("WARNING element ElastomericBeamringMod3d tag: ", tag, " error reading data\n");
    ElastomericBearingBoucWenMod3d::Parameters p;
    constexpr const char* badData = "";
    for (double* value : {&p.kInit, &p.fy, &p.Gr, &p.Kbulk, &p.D1, &p.D2, &p.ts, &p.tr})
        *value = args.real(badData);
    // n is read as an integer, unlike in the other laminated bearings, so a value such as 20.5 is
    // not cut but has to be a whole number to be read.
    p.n = args.integer(badData);
    BoucWen hysteresis;
    // The last six fixed words fill two structs in one loop. With 3 for the tag and nodes, 8 reals
    // and n they complete the 18 that the check at the top asks for.
    for (double* value :
         {&p.alpha1, &p.alpha2, &p.mu, &hysteresis.eta, &hysteresis.beta, &hysteresis.gamma})
        *value = args.real(badData);
    // Refused, since they would leave the hysteresis without a yield displacement.
    args.setContext();
    // alpha1 has to be below 1, so 1 itself is refused, as is a kInit of 0.
    args.check(p.kInit > 0 && p.alpha1 < 1, "WARNING element ElastomericBeamringMod3d tag: ", tag,
               " kInit must be positive and alpha1 below 1\n");

    // An option whose values do not read fails the command.
    const auto option = [&](const char* name) {
        // Names the option in the message of a failed read. It must be called before the option's
        // values are read, or the message would speak of the option before.
        args.setContext("WARNING element ElastomericBeamringMod3d tag: ", tag, " error reading ",
                        name, " data\n");
    };
    // Each branch takes exactly the values of its option, so the next turn begins at the next
    // option word. A word that matches no branch is passed over.
    while (args.more()) {
        const std::string_view word = args.word();
        if (word == "-PMod") {
            option("-PMod");
            p.a1 = args.real("");
            p.a2 = args.real("");
        } else if (word == "-TMod") {
            option("-TMod");
            for (double* value : {&p.T, &p.b1, &p.b2, &p.b3, &p.b4})
                *value = args.real("");
        } else if (word == "-shearDist") {
            option("-shearDist");
            geometry.shearDistI = args.real("");
        } else if (word == "-doRayleigh") {
            geometry.addRayleigh = 1;
        } else if (word == "-mass") {
            option("-mass");
            geometry.mass = args.real("");
        } else if (word == "-iter") {
            option("-iter");
            hysteresis.maxIter = args.integer("");
            hysteresis.tol = args.real("");
        } else if (word == "-orient") {
            // Counts all the words left, not those up to the next option: "-orient 0 1 0" at the
            // end gives 3, while "-orient 0 1 0 -mass 5" gives 5 and fails.
            const int count = args.remaining();
            args.setContext();
            args.check(count == 3 || count == 6,
                       "WARNING element ElastomericBeamringMod3d tag: ", tag,
                       " error reading -orient data, need 3 or 6 values\n");
            option("-orient");
            // With three values only y is read and x keeps its default, as in the other commands.
            if (count == 6)
                geometry.x = args.reals(3, "");
            geometry.y = args.reals(3, "");
        }
    }
    return std::make_unique<ElastomericBearingBoucWenMod3d>(tag, p, hysteresis,
                                                            std::move(geometry));
}

/// The words of the multiple shear spring command. A bad word is reported and reading goes on, so
/// that the command names every fault before its usage; only a missing material stops it at once.
void TclModelBuilder_addMultipleShearSpring(Arguments& args) {
    // The model is checked before anything is read and ends the command at once; collecting the
    // faults begins only after it.
    args.check(args.ndm() == 3 && args.ndf() == 6, "ndm=", args.ndm(), ", ndf=", args.ndf(), "\n",
               "WARNING multipleShearSpring command only works when ndm is 3 and ndf is 6", "\n");
    bool ok = true;
    // Clears `ok` along with the report, so that no reported fault can be followed by an element.
    const auto error = [&](const char* message) {
        report(message);
        ok = false;
    };
    const LenientReader read(args, error);
    // Counts "-mat" and "-nMat" together. Exactly one of them may be given, once, and an attempt
    // with a bad tag counts too, so that it is not reported as missing besides.
    int inputs = 0;
    int tag = 0, nSpring = 0;
    // Tells which of the two forms was given, and with it which constructor is used at the end.
    bool perSpring = false;
    const UniaxialMaterial* material = nullptr;
    std::vector<const UniaxialMaterial*> materials;
    BearingFrame::Geometry geometry;
    geometry.y = {0, 1, 0};
    double limDisp = 0;
    // Ends the command for a tag without a material, so what it returns is never null. It uses the
    // tag of the element, which must have been read by then.
    const auto lookUp = [&](int materialTag) {
        const UniaxialMaterial* found = getUniaxialMaterial(materialTag);
        args.check(found, "WARNING material model not found\nuniaxialMaterial: ", materialTag,
                   "\nmultipleShearSpring element: ", tag, "\n");
        return found;
    };
    // eleTag, iNode, jNode and nSpring, then at least "-mat matTag": six words.
    if (args.remaining() < 6) {
        error("WARNING insufficient arguments\n");
    } else {
        // The 0 only lets the reading go on after a bad word; `ok` is then already false and the
        // value does not reach an element.
        tag = read.integer("WARNING invalid multipleShearSpring eleTag\n").value_or(0);
        geometry.nodes[0] = read.integer("WARNING invalid iNode\n").value_or(0);
        geometry.nodes[1] = read.integer("WARNING invalid jNode\n").value_or(0);
        nSpring = read.integer("WARNING invalid nSpring\n").value_or(0);
        // Each spring holds a copy of the material: a count beyond any bearing's would exhaust
        // the memory.
        constexpr int mostSprings = 10000;
        // Tested only while nothing has been reported, so that a count that did not read, and so
        // became 0, is not reported a second time.
        if ((nSpring < 1 || nSpring > mostSprings) && ok)
            error("WARNING invalid nSpring\n");
        while (args.more()) {
            const std::string_view word = args.peek();
            // The number of words behind the option, which the branches compare with what the
            // option needs. An option too near the end matches no branch and ends in the message
            // on invalid options.
            const int after = args.remaining() - 1;
            // Six values when six follow and the fourth of them is a number.
            const bool sixOrient = after >= 6 && [&] {
                // Works on a copy so that the cursor does not move. The skip of 4 passes "-orient"
                // and three values: in "-orient 0 0 1 0 1 0" the probe meets the fourth value and
                // there are six, while in "-orient 0 1 0 -mass 2 -lim 1" it meets "-mass" and
                // there are three.
                Arguments probe = args;
                probe.skip(4);
                return probe.tryReal().has_value();
            }();
            if (word == "-mat" && after >= 1) {
                args.skip();
                const std::optional<int> materialTag = args.tryInteger();
                if (!materialTag) {
                    args.skip();
                    error("WARNING invalid matTag\n");
                } else {
                    // The form given last decides, but a second one also raises `inputs` to 2,
                    // which fails the command.
                    material = lookUp(*materialTag);
                    perSpring = false;
                }
                ++inputs;
            } else if (word == "-nMat" && after >= std::max(nSpring, 0)) {
                args.skip();
                // Starts the list anew, so that the tags of two "-nMat" options are not strung
                // together.
                materials.clear();
                for (int k = 0; k < nSpring; ++k) {
                    const std::optional<int> materialTag = args.tryInteger();
                    if (!materialTag) {
                        args.skip();
                        error("WARNING invalid matTag\n");
                    } else {
                        // The place in the list is the place of the spring. When no tag was bad
                        // the list ends with exactly nSpring materials.
                        materials.push_back(lookUp(*materialTag));
                    }
                }
                perSpring = true;
                ++inputs;
            } else if (word == "-orient" && sixOrient) {
                args.skip();
                // Gives x its three entries before they are written one by one. In the branch for
                // three values x is left as it was.
                geometry.x = Vector(3);
                for (int k = 0; k < 3; ++k)
                    geometry.x(k) = read.real("WARNING invalid -orient value\n").value_or(0);
                for (int k = 0; k < 3; ++k)
                    geometry.y(k) = read.real("WARNING invalid -orient value\n").value_or(0);
            } else if (word == "-orient" && after >= 3) {
                args.skip();
                for (int k = 0; k < 3; ++k)
                    geometry.y(k) = read.real("WARNING invalid -orient value\n").value_or(0);
            } else if (word == "-mass" && after >= 1) {
                args.skip();
                const double value = read.real("WARNING invalid mass\n").value_or(0);
                // Zero is refused for the mass, while "-lim" below accepts it. As with nSpring,
                // the range is tested only while nothing has been reported.
                if (value <= 0 && ok)
                    error("WARNING invalid mass\n");
                geometry.mass = value;
            } else if (word == "-lim" && after >= 1) {
                args.skip();
                const double value = read.real("WARNING invalid limDisp\n").value_or(0);
                if (value < 0 && ok)
                    error("WARNING invalid limDisp\n");
                limDisp = value;
            } else {
                error("WARNING invalid optional arguments \n");
                // After an unknown word it is not clear where the next option begins, so the loop
                // stops rather than report each word that follows.
                break;
            }
        }
    }
    // The two conditions are separate because a missing "-mat" was not reported in the loop and
    // needs its own message before the usage.
    if (inputs != 1 || !ok) {
        if (inputs != 1)
            report("WARNING wrong number of -mat inputs\n", "got ", inputs,
                   " inputs, but want 1 input\n");
        args.fail(args.echo(),
                  "Want: element multipleShearSpring eleTag? iNode? jNode? nSpring? -mat matTag? "
                  "<-lim dsp> <-orient <x1? x2? x3?> yp1? yp2? yp3?> <-mass m?>\n");
    }
    // Past the check above exactly one input was given and it was sound. So either `materials`
    // holds nSpring entries, or `material` was set by lookUp and can be dereferenced.
    std::unique_ptr<Element> element;
    if (perSpring)
        element =
            std::make_unique<MultipleShearSpring>(tag, materials, limDisp, std::move(geometry));
    else
        element = std::make_unique<MultipleShearSpring>(tag, nSpring, *material, limDisp,
                                                        std::move(geometry));
    addElement(args, std::move(element), "WARNING could not add element to the domain\n",
               "multipleShearSpring element: ", tag, "\n");
}

/// True when the word `ahead` of the cursor reads as a number.
bool isNumberAt(const Arguments& args, int ahead) {
    // The copy has a cursor of its own, so looking ahead does not disturb the reading. `ahead` 0
    // is the word at the cursor, and the callers first make sure that enough words follow.
    Arguments probe = args;
    probe.skip(ahead);
    return probe.tryReal().has_value();
}

/// The words of the biaxial high-damping rubber command, at their fixed places. A bad value is
/// reported and reading goes on, so that the command names every fault before its usage.
void TclModelBuilder_addYamamotoBiaxialHDR(Arguments& args) {
    args.check(args.ndm() == 3 && args.ndf() == 6, "ndm=", args.ndm(), ", ndf=", args.ndf(), "\n",
               "WARNING YamamotoBiaxialHDR command only works when ndm is 3 and ndf is 6", "\n");
    // Ends the command with the echoed words and the usage. It is used for what makes further
    // reading pointless and, at the end, when any fault was reported.
    const auto usage = [&] {
        args.fail(args.echo(),
                  "Want: element YamamotoBiaxialHDR eleTag? iNode? jNode? Tp? DDo? DDi? Hr?  "
                  "<-coRS cr? cs?> <-orient <x1? x2? x3?> y1? y2? y3?> <-mass m?>\n");
    };
    bool ok = true;
    // Takes any number of parts, as `positive` below builds its message around the name of the
    // value.
    const auto error = [&](const auto&... message) {
        report(message...);
        ok = false;
    };
    const LenientReader read(args, error);
    // Seven fixed words: the tag, two nodes, Tp, DDo, DDi and Hr.
    if (args.remaining() < 7) {
        report("WARNING insufficient arguments\n");
        usage();
    }
    YamamotoBiaxialHDR::Parameters p;
    BearingFrame::Geometry geometry;
    geometry.y = {0, 1, 0};
    const int tag = read.integer("WARNING invalid YamamotoBiaxialHDR eleTag\n").value_or(0);
    geometry.nodes[0] = read.integer("WARNING invalid iNode\n").value_or(0);
    geometry.nodes[1] = read.integer("WARNING invalid jNode\n").value_or(0);
    // Compared as text, so only the word "1" is accepted; "1.0" is reported although it is the
    // same number.
    if (args.word() != "1")
        error("WARNING invalid YamamotoBiaxialHDR Tp", "\n");
    // Reads one real and reports it once, whether it did not read or lies out of range. `zeroToo`
    // admits 0, which only DDi is allowed. The `read` inside is the value and hides the reader of
    // the same name.
    const auto positive = [&](double& value, bool zeroToo, const char* name) {
        const std::optional<double> read = args.tryReal();
        if (!read)
            args.skip();
        if (!read || *read < 0 || (*read == 0 && !zeroToo))
            error("WARNING invalid YamamotoBiaxialHDR ", name, "\n");
        value = read.value_or(0);
    };
    positive(p.DDo, false, "DDo");
    positive(p.DDi, true, "DDi");
    positive(p.Hr, false, "Hr");
    while (args.more()) {
        const std::string_view word = args.peek();
        const int after = args.remaining() - 1;
        // The cursor is still on "-orient", so the fourth value is four words ahead. If it is no
        // number, the next branch takes three values for y and leaves the rest to the loop.
        if (word == "-orient" && after >= 6 && isNumberAt(args, 4)) {
            args.skip();
            geometry.x = Vector(3);
            for (int k = 0; k < 3; ++k)
                geometry.x(k) = read.real("WARNING invalid -orient value\n").value_or(0);
            for (int k = 0; k < 3; ++k)
                geometry.y(k) = read.real("WARNING invalid -orient value\n").value_or(0);
        } else if (word == "-orient" && after >= 3) {
            args.skip();
            for (int k = 0; k < 3; ++k)
                geometry.y(k) = read.real("WARNING invalid -orient value\n").value_or(0);
        } else if (word == "-mass" && after >= 1) {
            args.skip();
            // The fallback is 1 and not 0, so that a word that did not read passes the range test
            // below and is not reported twice. The same holds for cr and cs.
            geometry.mass = read.real("WARNING invalid mass\n").value_or(1);
            if (geometry.mass <= 0)
                error("WARNING invalid mass\n");
        } else if (word == "-coRS" && after >= 2) {
            args.skip();
            p.cr = read.real("WARNING invalid cr\n").value_or(1);
            if (p.cr <= 0)
                error("WARNING invalid cr\n");
            p.cs = read.real("WARNING invalid cs\n").value_or(1);
            if (p.cs <= 0)
                error("WARNING invalid cs\n");
        } else {
            // An unknown word ends the command at once, with the usage after any faults reported
            // so far.
            report("WARNING invalid optional arguments \n");
            usage();
        }
    }
    if (!ok)
        usage();
    addElement(args, std::make_unique<YamamotoBiaxialHDR>(tag, p, std::move(geometry)),
               "WARNING could not add element to the domain\n", "YamamotoBiaxialHDR element: ", tag,
               "\n");
}

/// The words of the multiple normal spring command, checked for a model that the system does not
/// have: the command reports every bad word under one header, and fails in any case.
void TclModelBuilder_addMultipleNormalSpring(Arguments& args) {
    args.check(args.ndm() == 3 && args.ndf() == 6, "ndm=", args.ndm(), ", ndf=", args.ndf(), "\n",
               "WARNING multipleNormalSpring command only works when ndm is 3 and ndf is 6", "\n");
    bool first = true;
    // Shares `first` with the test at the end: still true there, it means that not one word was
    // found at fault.
    const auto error = reportUnderHeader(first, "multipleNormalSpring");
    const LenientReader read(args, error);
    // The three options marked true must be given once. The table must list each option handled in
    // the loop, or its repetition would pass unnoticed.
    OptionCounts counts{{"-mat", "-mat", true},     {"-shape", "-shape", true},
                        {"-size", "-size", true},   {"-lambda", "-lambda", false},
                        {"-orient", "-ori", false}, {"-mass", "-mass", false}};
    int tag = 0;
    if (args.remaining() < 4) {
        error("insufficient arguments");
    } else {
        tag = read.integer("invalid eleTag").value_or(0);
        // The nodes are read for their effect alone: a bad one is reported and the cursor moves
        // on. No element needs the values.
        read.integer("invalid iNode");
        read.integer("invalid jNode");
        if (const std::optional<int> nDivide = read.integer("invalid nDivide");
            nDivide && *nDivide < 1)
            error("invalid nDivide");
        while (args.more()) {
            const std::string_view word = args.peek();
            const int after = args.remaining() - 1;
            // Reports with the same message whether the value did not read or is out of range. An
            // unreadable one is caught by the reader and skipped by the test here, so there is one
            // report for each word.
            const auto above = [&](const char* message, bool zeroToo) {
                const std::optional<double> value = read.real(message);
                if (value && (*value < 0 || (*value == 0 && !zeroToo)))
                    error(message);
            };
            if (word == "-mat" && after >= 1) {
                args.skip();
                // The material is only looked up, to report a tag that names none; unlike in the
                // shear spring command this does not stop the reading.
                if (const std::optional<int> materialTag = read.integer("invalid matTag");
                    materialTag && !getUniaxialMaterial(*materialTag))
                    error("material model not found");
            } else if (word == "-shape" && after >= 1) {
                args.skip();
                const std::string_view shape = args.word();
                if (shape != "round" && shape != "square")
                    error("invalid shape (\"round\" or \"square\" are available)");
            } else if (word == "-size" && after >= 1) {
                args.skip();
                above("invalid size", false);
            } else if (word == "-lambda" && after >= 1) {
                args.skip();
                above("invalid lambda", true);
            } else if (word == "-orient" && (after >= 3)) {
                args.skip();
                // The option word has already been skipped, so the fourth value is three ahead
                // here and not four. `after` was taken before the skip and still counts the words
                // behind "-orient".
                const int values = after >= 6 && isNumberAt(args, 3) ? 6 : 3;
                for (int k = 0; k < values; ++k)
                    read.real("invalid orient");
            } else if (word == "-mass" && after >= 1) {
                args.skip();
                above("invalid mass", false);
            } else {
                error("invalid optional arguments");
                break;
            }
            // `word` was taken before the branch moved the cursor, so it still names the option.
            // An unknown word leaves the loop before this line and is not counted.
            counts.count(word);
        }
    }
    // Runs also when the words were too few; the three required options are then each reported as
    // given 0 times.
    counts.check(error);
    if (!first)
        args.fail("------------------------------", "\n", args.echo(),
                  "Want: element multipleNormalSpring eleTag? iNode? jNode? nDivide? -mat matTag? "
                  "-shape shape? -size size? <-lambda lambda?> <-orient <x1? x2? x3?> yp1? yp2? "
                  "yp3?> <-mass m?>\n",
                  "========================================", "\n", "\n");
    // The words are sound, but there is no such element to make of them.
    args.fail("WARNING the multiple normal spring element is not part of this system\n",
              "multipleNormalSpring element: ", tag, "\n");
}

/// The words of the multiple shear and normal spring bearing. Every bad word is reported under
/// one header and reading goes on; the command then ends in its usage.
void TclModelBuilder_addKikuchiBearing(Arguments& args) {
    args.check(args.ndm() == 3 && args.ndf() == 6, "ndm=", args.ndm(), ", ndf=", args.ndf(), "\n",
               "WARNING KikuchiBearing command only works when ndm is 3 and ndf is 6", "\n");
    bool first = true;
    // Each lambda and reader below reports through this, so `first` is the single record of
    // whether the command may succeed.
    const auto error = reportUnderHeader(first, "KikuchiBearing");
    const LenientReader read(args, error);
    KikuchiBearing::Parameters p;
    BearingFrame::Geometry geometry;
    geometry.y = {0, 1, 0};
    // Both stay null until a tag names a material, and are tested before they are dereferenced.
    const UniaxialMaterial* matMSS = nullptr;
    const UniaxialMaterial* matMNS = nullptr;
    // Six options are required. "-size" counts as one although it takes two values, size and
    // totalRubber.
    OptionCounts counts{{"-shape", "-shape", true},
                        {"-size", "-size", true},
                        {"-nMSS", "-NMSS", true},
                        {"-matMSS", "-matMSS", true},
                        {"-nMNS", "-NMNS", true},
                        {"-matMNS", "-matMNS", true},
                        {"-totalHeight", "-totalHeight", false},
                        {"-limDisp", "-limDisp", false},
                        {"-lambda", "-lambda", false},
                        {"-orient", "-ori", false},
                        {"-mass", "-mass", false},
                        {"-noPDInput", "-noPDInput", false},
                        {"-noTilt", "-noTilt", false},
                        {"-adjustPDOutput", "-adjustPDOutput", false},
                        {"-doBalance", "-doBalance", false}};
    int tag = 0;
    // Only the tag and nodes stand in fixed places, so three words are enough to begin; what is
    // missing among the options is left to the counts.
    if (args.remaining() < 3) {
        error("insufficient arguments");
    } else {
        tag = read.integer("invalid eleTag").value_or(0);
        geometry.nodes[0] = read.integer("invalid iNode").value_or(0);
        geometry.nodes[1] = read.integer("invalid jNode").value_or(0);
        // A value that reads but is refused is reported and still returned; the fallback is for a
        // word that did not read. Either way the report makes the command fail, so these values
        // serve only to continue the reading.
        const auto checked = [&](const char* message, auto accept, double fallback) {
            const std::optional<double> value = read.real(message);
            if (value && !accept(*value))
                error(message);
            return value.value_or(fallback);
        };
        // A count outside 1 to `most` is reported and taken as 1.
        const auto springCount = [&](const char* message, int most) {
            // The bounds come from the callers: "-nMSS 10001" is reported and taken as 1, while
            // 10000 passes; for "-nMNS" the highest accepted is 100.
            const std::optional<int> n = read.integer(message);
            const bool sound = n && *n >= 1 && *n <= most;
            if (n && !sound)
                error(message);
            return sound ? *n : 1;
        };
        const auto positive = [](double value) { return value > 0; };
        const auto nonNegative = [](double value) { return value >= 0; };
        // Separates a tag that is no number from one that names no material, with a message for
        // each. Both give null and let the reading go on.
        const auto material = [&](const char* invalid, const char* missing) {
            const std::optional<int> materialTag = read.integer(invalid);
            const UniaxialMaterial* found =
                materialTag ? getUniaxialMaterial(*materialTag) : nullptr;
            if (materialTag && !found)
                error(missing);
            return found;
        };
        while (args.more()) {
            const std::string_view word = args.peek();
            const int after = args.remaining() - 1;
            if (word == "-shape" && after >= 1) {
                args.skip();
                const std::string_view shape = args.word();
                // The element receives the shape as a number, 1 for round and 2 for square; after
                // a bad word it keeps the default.
                if (shape == "round")
                    p.shape = 1;
                else if (shape == "square")
                    p.shape = 2;
                else
                    error("invalid shape (\"round\" or \"square\" are available)");
            } else if (word == "-size" && after >= 2) {
                args.skip();
                // Two reads in the order of the usage, which is why the branch asks for two words
                // behind "-size".
                p.size = checked("invalid size", positive, 1);
                p.totalRubber = checked("invalid totalRubber", positive, 1);
            } else if (word == "-totalHeight" && after >= 1) {
                args.skip();
                p.totalHeight = checked("invalid totalHeight", positive, -1);
            } else if (word == "-nMSS" && after >= 1) {
                args.skip();
                p.nMSS = springCount("invalid nMSS", 10000);
            } else if (word == "-matMSS" && after >= 1) {
                args.skip();
                matMSS = material("invalid matMSSTag", "material for MSS model not found");
            } else if (word == "-limDisp" && after >= 1) {
                args.skip();
                // Zero is accepted for this and for lambda, but not for the sizes, the height or
                // the mass.
                p.limDisp = checked("invalid limDisp", nonNegative, -1);
            } else if (word == "-nMNS" && after >= 1) {
                args.skip();
                p.nMNS = springCount("invalid nMNS", 100);
            } else if (word == "-matMNS" && after >= 1) {
                args.skip();
                matMNS = material("invalid matMNSTag", "material for MNS model not found");
            } else if (word == "-lambda" && after >= 1) {
                args.skip();
                p.lambda = checked("invalid lambda", nonNegative, -1);
            } else if (word == "-orient" && after >= 6 && isNumberAt(args, 4)) {
                args.skip();
                geometry.x = Vector(3);
                for (int k = 0; k < 3; ++k)
                    geometry.x(k) = read.real("invalid orient").value_or(0);
                for (int k = 0; k < 3; ++k)
                    geometry.y(k) = read.real("invalid orient").value_or(0);
            } else if (word == "-orient" && after >= 3) {
                args.skip();
                for (int k = 0; k < 3; ++k)
                    geometry.y(k) = read.real("invalid orient").value_or(0);
            } else if (word == "-mass" && after >= 1) {
                args.skip();
                geometry.mass = checked("invalid mass", positive, 0);
            } else if (word == "-noPDInput") {
                args.skip();
                p.pdInput = false;
            } else if (word == "-noTilt") {
                args.skip();
                p.tilt = false;
            } else if (word == "-adjustPDOutput" && after >= 2) {
                args.skip();
                p.ci = read.real("invalid ci").value_or(0.5);
                p.cj = read.real("invalid cj").value_or(0.5);
            } else if (word == "-doBalance" && after >= 3) {
                args.skip();
                // Set as soon as the option is met. The limits must be above zero and the number
                // of iterations at least 1, or the command fails at the end.
                p.doBalance = true;
                p.limFo = checked("invalid limFo", positive, -1);
                p.limFi = checked("invalid limFi", positive, -1);
                const std::optional<int> n = read.integer("invalid nIter");
                if (n && *n < 1)
                    error("invalid nIter");
                p.nIter = n.value_or(1);
            } else {
                error("invalid optional arguments");
                // As in the other loops, the position of the next option is unknown after a bad
                // word, so reading stops there and the options behind it may be counted as
                // missing.
                break;
            }
            counts.count(word);
        }
    }
    counts.check(error);
    // The counts and the lookups have reported their faults by now. The two null tests make sure
    // that neither dereference below can happen without a material.
    if (!first || !matMSS || !matMNS) {
        constexpr const char* indent = "                             ";
        args.fail("------------------------------", "\n", args.echo(),
                  "Want: element KikuchiBearing eleTag? iNode? jNode?\n", indent,
                  "-shape shape? -size size? totalRubber? <-totalHeight totalHeight?>\n", indent,
                  "-nMSS nMSS? -matMSS matMSSTag? <-lim limDisp?>\n", indent,
                  "-nMNS nMNS? -matMNS matMNSTag? <-lambda lambda?>\n", indent,
                  "<-orient <x1? x2? x3?> yp1? yp2? yp3?> <-mass m?>\n", indent,
                  "<-noPDInput> <-noTilt> <-adjustPDOutput ci? cj?> <-doBalance limFo? limFi? "
                  "nIter?>\n",
                  "========================================", "\n", "\n");
    }
    auto element = std::make_unique<KikuchiBearing>(tag, p, *matMSS, *matMNS, std::move(geometry));
    // Needs the finished element, since it is the element that knows its weights. It stands before
    // addElement so that a refused one never enters the domain and is freed with its pointer.
    args.check(element->hasFiniteWeights(), "WARNING KikuchiBearing element: ", tag,
               " - the weights of the normal springs are not finite for lambda ", p.lambda, "\n");
    addElement(args, std::move(element), "WARNING could not add element to the domain\n",
               "KikuchiBearing element: ", tag, "\n");
}

// A creation routine for space and plane alike: the same words are read first, and the model's
// dimension only chooses the class at the end.
std::unique_ptr<Element> VLM_TFP_Bearing(Arguments& args) {
    printBanner("TFP_Bearing element: triple friction pendulum bearing");
    const int count = args.remaining();
    // A blank element would join the domain without surfaces.
    args.check(count >= 24 && count <= 27,
               "ERROR - TFP_Bearing incorrect # args provided, want: element TFP_Bearing tag? "
               "iNode? jNode? ",
               "$R1 $R2 $R3 $R4 $do1 $do2 $do3 $do4 $din1 $din2 $din3 $din4 $mu1 $mu2 $mu3 $mu4",
               " $h1 $h2 $h3 $h4 $H0 <$a> <$K>\n");
    constexpr const char* invalid = "WARNING invalid element data\n";
    const int tag = args.integer(invalid);
    std::array<int, 2> nodes{};
    nodes[0] = args.integer(invalid);
    nodes[1] = args.integer(invalid);
    // The defaults of the three optional values, set here so that the loop below may leave them.
    TFP_Bearing::Parameters p{.a = 10.0, .K = 1.0e12, .slipDisplacement = 0.01};
    const auto value = [&] {
        return args.real("WARNING error reading element area for element", tag, "\n");
    };
    auto& s = p.surfaces;
    // The words come by property and not by surface: all of R first, then do_, din, mu and h, each
    // group filled before the next begins.
    for (auto* surface : {&s.R, &s.do_, &s.din, &s.mu, &s.h})
        for (double& entry : *surface)
            entry = value();
    p.H0 = value();
    // Read by place, so K can be given only after a, and the slip displacement only after both.
    // With 25 words a alone is replaced.
    for (double* optional : {&p.a, &p.K, &p.slipDisplacement})
        if (args.more())
            *optional = value();
    // Any dimension other than 3 gets the plane class.
    if (args.ndm() != 3)
        return std::make_unique<TFP_Bearing2d>(tag, nodes, p);
    return std::make_unique<TFP_Bearing>(tag, nodes, p);
}

void VLM_TPB1D(Arguments& args) {
    printBanner("TPB1D2D element");
    constexpr const char* usage =
        "ERROR - TPB1D2D not enough args provided, want: element TPB1D2D tag? iNode? jNode? "
        "direction? mu1? mu2? mu3? R1? R2? R3? h1? h2? h3? D1? D2? D3? d1? d2? d3? W?\n";
    // No words at all end the command; another count than 20 only prints the usage, and the
    // reading goes on until a word is missing or bad.
    args.check(args.more(), usage);
    if (args.remaining() != 20)
        report(usage);
    const ID head = args.integers(4, "WARNING invalid element data\n");
    const int tag = head(0);
    // The command counts directions from 1 and the element from 0, so 2 becomes 1. The range is
    // checked further down on the number as given.
    TPB1D::Parameters p{.nodes = {head(1), head(2)}, .direction = head(3) - 1};
    // 4 integers, five groups of three and W make the 20 words. The values come by property, as in
    // TFP_Bearing.
    for (auto* values : {&p.mu, &p.R, &p.h, &p.D, &p.d})
        for (double& value : *values)
            value = args.real("WARNING error reading element area for element", tag, "\n");
    p.W = args.real("WARNING error reading element area for element", tag, "\n");
    const Node* iNode = args.domain().getNode(p.nodes[0]);
    // The number of DOFs is taken from the first node where it exists and otherwise from the
    // model, so that there is a bound to check the direction against even without the node.
    const int ndf = iNode ? iNode->getNumberDOF() : args.ndf();
    args.check(head(3) >= 1 && head(3) <= ndf, "WARNING TPB1D element ", tag, ": direction ",
               head(3), " is not a DOF of its nodes, 1 to ", ndf, "\n");
    addElement(args, std::make_unique<TPB1D>(tag, p));
}

void VLM_MultiFP2d(Arguments& args) {
    const int n = args.remaining();
    args.check(n >= 3, "WARNING::MultiFP2d insufficient args\n");
    const ID head = args.integers(3, "WARNING::MultiFP2d invalid element data\n");
    const int tag = head(0);
    const std::array<int, 2> nodes{head(1), head(2)};
    report("NUM REMAINING ARGS: ", n - 3, "\n");
    // Holds unless one of the three options changes it, so "-WC" states the default.
    auto axialCase = MultiFP2d::AxialCase::Committed;
    constexpr const char* badValue = "WARNING error reading element area for element";
    while (args.more()) {
        const std::string_view word = args.word("WARNING invalid element data\n");
        // These have to stand before "-material" or "-triple", which build the element from the
        // case known at that moment and end the command. Of several given, the last holds.
        if (word == "-W0" || word == "-WC" || word == "-WT") {
            axialCase = word == "-W0"   ? MultiFP2d::AxialCase::Given
                        : word == "-WC" ? MultiFP2d::AxialCase::Committed
                                        : MultiFP2d::AxialCase::Trial;
        } else if (word == "-material") {
            // Exactly two tags and W0 must be left, so nothing may follow them.
            if (args.remaining() != 3) {
                report("WARNING incorrect #args for MultiFP ele ", tag, " for -material option",
                       "\n");
                // The words that were left are then read as options: with "-material 1 2" the next
                // word is "1", which ends the command as an unknown option.
                continue;
            }
            const ID tags = args.integers(2, "WARNING invalid element data\n");
            const double W0 = args.real(badValue, tag, "\n");
            // Both materials are looked up before the element is made, the lateral from the first
            // tag and the vertical from the second.
            const auto& lateral =
                args.found(getUniaxialMaterial(tags(0)), "WARNING MultiFP2d element ", tag,
                           ": no lateral material ", tags(0), "\n");
            const auto& vertical =
                args.found(getUniaxialMaterial(tags(1)), "WARNING MultiFP2d element ", tag,
                           ": no vertical material ", tags(1), "\n");
            addElement(args,
                       std::make_unique<MultiFP2d>(tag, nodes, lateral, vertical, W0, axialCase));
            return;
        } else if (word == "-triple") {
            // Five groups of three values, then kv and W0: 17 words, which again must be the last
            // of the command.
            if (args.remaining() != 17) {
                report("WARNING incorrect #args for MultiFP ele ", tag, " for -triple option",
                       "\n");
                continue;
            }
            MultiFP2d::Triple triple;
            for (auto* values : {&triple.R, &triple.h, &triple.D, &triple.d, &triple.mu})
                for (double& value : *values)
                    value = args.real(badValue, tag, "\n");
            triple.kv = args.real(badValue, tag, "\n");
            const double W0 = args.real(badValue, tag, "\n");
            addElement(args, std::make_unique<MultiFP2d>(tag, nodes, triple, W0, axialCase));
            return;
        } else {
            args.fail("WARNING unknown option: ", word, " for MultiFP ele ", tag, "\n");
        }
    }
    // Reached when the words run out before an element was built, as when only "-W0" was given or
    // "-material" was the last word.
    args.fail("WARNING MultiFP2d element ", tag, ": neither -material nor -triple was given\n");
}

void VLM_TripleFrictionPendulum(Arguments& args) {
    printBanner("TripleFrictionPendulum element v2.0.0");
    // The tag, two nodes and three friction models stand together as six integers; the models are
    // the entries 3 to 5.
    const ID head = args.integers(6, "WARNING invalid element data");
    const int tag = head(0);
    std::array<const FrictionModel*, 3> models{};
    for (int n = 0; n < 3; ++n)
        models[static_cast<std::size_t>(n)] = &args.found(
            getFrictionModel(head(3 + n)), "WARNING friction model not found\n",
            "frictionModel: ", head(3 + n), "\n", "TripleFrictionPendulum element: ", tag, "\n");
    TripleFrictionPendulum::Parameters p;
    // fields() gives the parameters one after another and the comma fold assigns them from left to
    // right, so the words are read in the order of that list. A change in its order changes the
    // command.
    std::apply(
        [&](auto&... value) {
            ((value = args.real("WARNING error reading element", tag, "\n")), ...);
        },
        p.fields());
    // The pendulum stiffnesses and the elastic stiffness must be finite and in order.
    args.check(p.L2 > p.L1 && p.L3 > p.L1, "WARNING TripleFrictionPendulum element ", tag,
               ": L2 and L3 must exceed L1\n");
    args.check(p.uy > 0, "WARNING TripleFrictionPendulum element ", tag, ": uy must be positive\n");
    // The coefficient depends on the trial state, so it is asked of a copy; setting the state on
    // the model that was found would alter it for whoever else uses it.
    auto first = models[0]->getCopy();
    first->setTrial(p.W, 0.0);
    // With a coefficient of 0.05 and uy 0.001 this is 3 * 0.05 / 0.001 = 150. uy was found
    // positive above, so the division is defined.
    const double k0 = 3 * first->getFrictionCoeff() / p.uy;
    // The two differences were checked to be positive, so neither divides by zero. For L1 0.25, L2
    // 1.25 and L3 2.25 the three are 2, 1 and 0.5, and a k0 of 150 passes them all.
    for (double g : {1 / (2 * p.L1), 1 / (p.L2 - p.L1), 1 / (p.L3 - p.L1)})
        args.check(k0 > g, "WARNING TripleFrictionPendulum element ", tag,
                   ": the elastic stiffness 3 mu1/uy = ", k0,
                   " must exceed every pendulum stiffness; ", g, " does not fall below it\n");
    addElement(args, std::make_unique<TripleFrictionPendulum>(tag, std::array{head(1), head(2)},
                                                              models, p));
}

} // namespace

// The routines above are local to this source, so this table is the way to reach them.
std::span<const ElementType> bearingTypes() {
    // Built once, on the first call, and kept until the program ends, so the span stays valid.
    // Words in one row are synonyms. The type of the routine selects the constructor: one that
    // returns an element is stored as `create`, one that returns nothing as `build`, and the
    // second kind must add its element itself.
    static const ElementType types[] = {
        {{"elastomericBearing", "elastomericBearingPlasticity"},
         TclModelBuilder_addElastomericBearing},
        {{"elastomericBearingBoucWen"}, TclModelBuilder_addElastomericBearingBoucWen},
        {{"elastomericBearingUFRP"}, TclModelBuilder_addElastomericBearingUFRP},
        {{"flatSliderBearing"}, TclModelBuilder_addFlatSliderBearing},
        {{"singleFPBearing"}, TclModelBuilder_addSingleFPBearing},
        {{"RJWatsonEqsBearing"}, TclModelBuilder_addRJWatsonEqsBearing},
        {{"LeadRubberX"}, VLM_LeadRubberX},
        {{"ElastomericX"}, VLM_ElastomericX},
        {{"HDR"}, VLM_HDR},
        {{"FPBearingPTV"}, VLM_FPBearingPTV},
        {{"elastomericBearingBoucWenMod"}, VLM_ElastomericBearingBoucWenMod3d},
        {{"TFP_Bearing", "TFPbearing", "TFP"}, VLM_TFP_Bearing},
        {{"multipleShearSpring", "MSS"}, TclModelBuilder_addMultipleShearSpring},
        {{"KikuchiBearing"}, TclModelBuilder_addKikuchiBearing},
        {{"YamamotoBiaxialHDR"}, TclModelBuilder_addYamamotoBiaxialHDR},
        {{"multipleNormalSpring", "MNS"}, TclModelBuilder_addMultipleNormalSpring},
        {{"TPB1D"}, VLM_TPB1D},
        {{"TripleFrictionPendulum"}, VLM_TripleFrictionPendulum},
        {{"MultiFP2d", "MultiFPB2d"}, VLM_MultiFP2d},
    };
    return types;
}

} // namespace velmora
