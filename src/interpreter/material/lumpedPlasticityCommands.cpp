// The commands that define the parts of a plastic hinge in force space: its hardening laws, their
// evolution model, its yield surface and its cyclic degradation.

#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/TypeTable.h"
#include "interpreter/material/LumpedPlasticity.h"
#include "material/yieldsurface/BkStressLimSurface2D.h"
#include "material/yieldsurface/CyclicModel.h"
#include "material/yieldsurface/PlasticHardening2D.h"
#include "material/yieldsurface/YieldSurfaces2D.h"

namespace velmora {

namespace {

// Hardening laws

using LawPtr = std::unique_ptr<PlasticHardeningMaterial>;

// Expects n points followed by n stiffnesses after the tag, and finds n from the size of the
// command instead of a count word.
LawPtr readMultiLinearKp(Arguments& args) {
    // Three words, the command name, the type and the tag, come before the data. Seven words give
    // (7 - 3) / 2 = 2 points, the smallest accepted law. Eight also give 2, as the division rounds
    // down, and the odd word is left for the command to skip.
    const int n = (args.size() - 3) / 2;
    args.check(n >= 2, "WARNING invalid uniaxialMaterial MultilinearUniaxial tag", "\n",
               "Minimum of 2 points are required\n");
    const int tag = args.integer("WARNING invalid uniaxialMaterial MultilinearUniaxial tag", "\n");
    args.setContext("MultilinearUniaxial material: ", tag, "\n");
    // The points must be read ahead of the stiffnesses: both reads take n words from the cursor,
    // so swapping them would exchange the two vectors without an error.
    const Vector points = args.reals(n, "WARNING invalid input, data ", "\n");
    const Vector stiffnesses = args.reals(n, "WARNING invalid input, data ", "\n");
    return std::make_unique<MultiLinearKp>(tag, points, stiffnesses);
}

// Five words, the command name and type included, are the minimum: tag, kp0 and alpha. A sixth is
// minKp, and words after it are left to the command.
LawPtr TclExponReducingCommand(Arguments& args) {
    args.check(args.size() >= 5, "TclExponReducingCommand - argc != 5 \n");
    const int tag = args.integer("WARNING invalid  PlaticHardening exponReducing tag", "\n");
    const auto [kp0, alpha] =
        args.reals<2>("WARNING invalid double PlaticHardening exponReducing", "\n");
    // Without a sixth word the shorter constructor is used, so the lower bound on the stiffness is
    // left to ExponReducing and not chosen here.
    if (!args.more())
        return std::make_unique<ExponReducing>(tag, kp0, alpha);
    const double minKp = args.real("WARNING invalid double PlaticHardening exponReducing", "\n");
    return std::make_unique<ExponReducing>(tag, kp0, alpha, minKp);
}

// This law has no data of its own, so the tag is the only word read.
LawPtr readNullPlasticMaterial(Arguments& args) {
    return std::make_unique<NullPlasticMaterial>(
        args.integer("WARNING invalid  PlaticHardening quadrReducing tag", "\n"));
}

using PlasticMaterialType = TypeRow<LawPtr (*)(Arguments&)>;

// Rows pair a type word with a reader that takes the tag itself, in contrast to the evolution and
// cyclic models, whose commands read the tag first.
const TypeTable<PlasticMaterialType>& plasticMaterialTypes() {
    static const PlasticMaterialType types[] = {
        {{"multiLinearKp"}, readMultiLinearKp},
        {{"exponReducing"}, TclExponReducingCommand},
        {{"null"}, readNullPlasticMaterial},
    };
    static const TypeTable<PlasticMaterialType> table{std::span<const PlasticMaterialType>(types)};
    return table;
}

// Looks at the type word without consuming it, finds its reader, and lets that build the law. The
// law is registered under its tag with the builder, where ModelWords::law finds it, so laws must
// be defined before the evolution models that name them.
void TclPlasticMaterialCommand(Arguments& args) {
    const std::string_view word = args.peek();
    const auto* type = plasticMaterialTypes().find(word);
    // The use of type further down depends on a failed check not returning. Testing more() as well
    // makes a command without a type word fail here.
    args.check(args.more() && type != nullptr,
               "Unknown PlasticMaterial: \nValid types: null, multiLinearKp, ",
               "quadrReducing, exponReducing \n");
    // The cursor has to move past the type word before the reader runs, as the reader's first read
    // is the tag.
    args.skip();
    LawPtr law = type->routine(args);
    // Words the reader did not take do not stop the command; they are passed over one at a time
    // until none is left.
    while (args.more())
        args.skipUnknown();
    if (addPlasticMaterial(args.builder(), std::move(law)) < 0) {
        theErrorStream << "WARNING could not add uniaxialMaterial to the domain\n" << *law << "\n";
        args.fail();
    }
}

// Evolution models

using ModelPtr = std::unique_ptr<YS_Evolution>;

/// The words of an evolution model, each of which names what it misses.
class ModelWords {
public:
    // Wraps the cursor of the running command and does not copy it: reads through this object and
    // reads through args advance the same position. It must not outlive the Arguments it was
    // given.
    ModelWords(Arguments& args, int tag) : args(args), tag(tag) {}

    // Checks for a missing word first, so that a command cut short is told apart from a word that
    // is no number.
    double real(const char* name) {
        requireWord();
        // The arguments are evaluated before the read starts, so peek() puts the offending word in
        // the message and not the one after it.
        return args.real(invalid(name), args.peek(), "\n");
    }
    int integer(const char* name) {
        requireWord();
        return args.integer(invalid(name), args.peek(), "\n");
    }
    const PlasticHardeningMaterial& law() {
        requireWord();
        // This local tag hides the member of the same name: here it is the tag of the plastic law,
        // while the member is the tag of the model being read.
        const int tag =
            args.integer("WARNING: TclModelYS_EvolutionCommand - Invalid plastic material tag \n");
        // The lookup goes through the builder of this command, and found() pairs it with the
        // message for a tag that has no law. The caller gets a reference to the registered law and
        // no ownership.
        return args.found(getPlasticMaterial(args.builder(), tag),
                          "WARNING: TclModelYS_EvolutionCommand - no PlasticHardeningMaterial "
                          "with id = ",
                          tag, " exists\n");
    }
    // Works like law(), for the models that take a yield surface. The surface must have been
    // defined by an earlier command.
    const YieldSurface_BC& surface() {
        requireWord();
        const int tag =
            args.integer("WARNING: TclModelYS_EvolutionCommand - Invalid YieldSurface_BC tag \n");
        return args.found(getYieldSurface_BC(args.builder(), tag),
                          "WARNING: TclModelYS_EvolutionCommand - no YieldSurface_BC with id = ",
                          tag, " exists\n");
    }

private:
    void requireWord() {
        // args[1] is counted from the command name and does not depend on the cursor, so it stays
        // the type word however many words have been read.
        args.check(args.more(), "WARNING ysEvolutionModel ", args[1], " - too few arguments\n");
    }
    // The text ends in a space because the callers put the rejected word right after it, as in
    // "ysEvolutionModel null 4 - invalid isox abc".
    std::string invalid(const char* name) const {
        return "WARNING ysEvolutionModel " + std::string(args[1]) + " " + std::to_string(tag) +
               " - invalid " + name + " ";
    }

    Arguments& args;
    int tag;
};

// The number of words picks the constructor: 4 words give isox alone, 5 add isoy, and 6 or more
// add isoz.
ModelPtr readNullEvolution(Arguments& args, int tag) {
    // Three words make no model; words beyond the sixth are ignored.
    args.check(args.size() > 3, "WARNING ysEvolutionModel null - too few arguments\n");
    ModelWords in(args, tag);
    const double isox = in.real("isox");
    // The size includes the command name, the type and the tag, so 4 means exactly one factor was
    // given.
    if (args.size() == 4)
        return std::make_unique<NullEvolution>(tag, isox);
    const double isoy = in.real("isoy");
    if (args.size() == 5)
        return std::make_unique<NullEvolution>(tag, isox, isoy);
    return std::make_unique<NullEvolution>(tag, isox, isoy, in.real("isoz"));
}

// Values are read into locals one statement at a time because C++ does not fix the order in which
// function arguments are evaluated. Only the last word, dir, may be read inside the call, since no
// other argument there moves the cursor. The readers below follow the same rule.
ModelPtr readKinematic2D01(Arguments& args, int tag) {
    ModelWords in(args, tag);
    const double minIsoFactor = in.real("minIsoFactor");
    const auto& kpx = in.law();
    const auto& kpy = in.law();
    return std::make_unique<Kinematic2D01>(tag, minIsoFactor, kpx, kpy, in.real("dir"));
}

// Serves the models whose words are just minIsoFactor and two laws. Model needs a constructor
// taking the tag, the factor and both laws in that order; Kinematic2D01 has its own reader because
// it also takes dir.
template <class Model>
ModelPtr readTwoLawModel(Arguments& args, int tag) {
    ModelWords in(args, tag);
    const double minIsoFactor = in.real("minIsoFactor");
    const auto& kpx = in.law();
    const auto& kpy = in.law();
    return std::make_unique<Model>(tag, minIsoFactor, kpx, kpy);
}

// Fourteen words in full: the command name, type and tag, four ratios, minIsoFactor, four laws,
// deformable and dir. The ratios come ahead of minIsoFactor here, while CombinedIsoKin2D02 takes
// minIsoFactor first.
ModelPtr readCombinedIsoKin2D01(Arguments& args, int tag) {
    ModelWords in(args, tag);
    CombinedIsoKin2D01::Ratios ratios{};
    ratios.isoRatio = in.real("isoRatio");
    ratios.kinRatio = in.real("kinRatio");
    ratios.shrinkIsoRatio = in.real("shrIsoRatio");
    ratios.shrinkKinRatio = in.real("shrKinRatio");
    const double minIsoFactor = in.real("minIsoFactor");
    const auto& xPos = in.law();
    const auto& xNeg = in.law();
    const auto& yPos = in.law();
    const auto& yNeg = in.law();
    // Only a 1 switches this on; 0, 2 or any other integer counts as not deformable and raises no
    // message.
    const bool deformable = in.integer("deformable") == 1;
    // The four laws go into Laws by position, positive before negative and x before y, so the
    // braces must keep the order of its fields.
    return std::make_unique<CombinedIsoKin2D01>(tag, ratios, minIsoFactor,
                                                PlasticHardening2D::Laws{xPos, xNeg, yPos, yNeg},
                                                deformable, in.real("dir"));
}

// Takes three words from the cursor that the caller's ModelWords is using, so it has to be called
// exactly where algo, resFact and appFact stand in the command.
BkStressLimSurface2D::Residual readResidual(ModelWords& in) {
    BkStressLimSurface2D::Residual residual;
    residual.resAlgo = in.integer("algo");
    residual.resFactor = in.real("resFact");
    residual.appFactor = in.real("appFact");
    return residual;
}

// Needs a yield surface besides its laws. Since a surface other than the null type names an
// evolution model in turn, the usual order is laws, a model for the surface, the surface, and then
// this model.
ModelPtr readKinematic2D02(Arguments& args, int tag) {
    ModelWords in(args, tag);
    const double minIsoFactor = in.real("minIsoFactor");
    const auto& surface = in.surface();
    const auto& kinX = in.law();
    const auto& kinY = in.law();
    // The residual words stand between the laws and dir, so they must be read before the call
    // below takes dir.
    const auto residual = readResidual(in);
    return std::make_unique<Kinematic2D02>(tag, minIsoFactor, surface, kinX, kinY, residual,
                                           in.real("dir"));
}

// The kinematic pair of laws comes before the isotropic pair. Of the residual words only algo is
// taken, as the last word, so readResidual does not fit here.
ModelPtr readPeakOriented2D02(Arguments& args, int tag) {
    ModelWords in(args, tag);
    const double minIsoFactor = in.real("minIsoFactor");
    const auto& surface = in.surface();
    const auto& kinX = in.law();
    const auto& kinY = in.law();
    const auto& isoX = in.law();
    const auto& isoY = in.law();
    return std::make_unique<PeakOriented2D02>(tag, minIsoFactor, surface, kinX, kinY, isoX, isoY,
                                              in.integer("algo"));
}

// Takes six laws, two kinematic and then four isotropic, where CombinedIsoKin2D01 takes four in
// all. It has no shrink ratios, and a surface tag stands between the ratios and the laws.
ModelPtr readCombinedIsoKin2D02(Arguments& args, int tag) {
    ModelWords in(args, tag);
    const double minIsoFactor = in.real("minIsoFactor");
    const double isoRatio = in.real("isoRatio");
    const double kinRatio = in.real("kinRatio");
    const auto& surface = in.surface();
    const auto& kinX = in.law();
    const auto& kinY = in.law();
    const auto& isoXPos = in.law();
    const auto& isoXNeg = in.law();
    const auto& isoYPos = in.law();
    const auto& isoYNeg = in.law();
    // As in the 2D01 reader, only the integer 1 means deformable.
    const bool deformable = in.integer("deformable") == 1;
    const auto residual = readResidual(in);
    return std::make_unique<CombinedIsoKin2D02>(
        tag, minIsoFactor, isoRatio, kinRatio, surface,
        BkStressLimSurface2D::Laws{kinX, kinY, isoXPos, isoXNeg, isoYPos, isoYNeg}, deformable,
        residual, in.real("dir"));
}

using EvolutionModelType = TypeRow<ModelPtr (*)(Arguments&, int)>;

// The readers here share one signature and receive the tag already read. Isotropic2D01 and
// PeakOriented2D01 are two instances of the same template, so a change in its word order affects
// both commands.
const TypeTable<EvolutionModelType>& evolutionModelTypes() {
    static const EvolutionModelType types[] = {
        {{"null"}, readNullEvolution},
        {{"kinematic2D01"}, readKinematic2D01},
        {{"isotropic2D01"}, readTwoLawModel<Isotropic2D01>},
        {{"peakOriented2D01"}, readTwoLawModel<PeakOriented2D01>},
        {{"combinedIsoKin2D01"}, readCombinedIsoKin2D01},
        {{"kinematic2D02"}, readKinematic2D02},
        {{"peakOriented2D02"}, readPeakOriented2D02},
        {{"combinedIsoKin2D02"}, readCombinedIsoKin2D02},
    };
    static const TypeTable<EvolutionModelType> table{std::span<const EvolutionModelType>(types)};
    return table;
}

// Finds the reader by the type word, reads the tag that follows for any model type, and passes
// both on. The finished model is registered with the builder, where the yield surfaces look it up
// by tag.
void TclYS_EvolutionModelCommand(Arguments& args) {
    const std::string_view word = args.peek();
    const auto* type = evolutionModelTypes().find(word);
    args.check(type != nullptr, "Unkown YS_Evolution type: ", word, "\n");
    args.skip();
    // The message for the tag quotes the next word through peek(), so there must be one before
    // that read is attempted.
    args.check(args.more(), "WARNING ysEvolutionModel ", word, " - too few arguments\n");
    const int tag =
        args.integer("WARNING ysEvolutionModel ", word, " - invalid tag ", args.peek(), "\n");
    ModelPtr model = type->routine(args, tag);
    // Surplus words are skipped only after the model is built, since the reader decides how many
    // words belong to it.
    while (args.more())
        args.skipUnknown();
    if (addYS_EvolutionModel(args.builder(), std::move(model)) < 0) {
        theErrorStream << "WARNING could not add hardening model to the domain\n" << *model << "\n";
        args.fail();
    }
}

// Yield surfaces

using SurfacePtr = std::unique_ptr<YieldSurface_BC>;

/// What a surface type names in its messages.
struct SurfaceWords {
    // Used in the message about a model that is not two-dimensional.
    const char* type;
    // Counts the command name and the type as well: Orbison2D needs 6, for those two, the tag,
    // xCap, yCap and the model tag.
    int minimumWords;
    const char* usage;
    const char* tagText;
    // A prefix only; SurfaceReader appends the tag when it sets the context.
    const char* context;
    const char* modelText;
    /// The type whose words report a missing model.
    const char* missingModelType;
};

// Holds the steps the surface readers have in common: checking the word count, reading the tag,
// labelling messages and fetching the evolution model. A reader creates it before taking any word
// of its own, because the constructor consumes the tag.
class SurfaceReader {
public:
    // The words are kept by reference, so they must outlive the reader; the functions below pass
    // static tables. Without a maximumWords the limit of 1 << 30, about a thousand million, sets
    // no practical upper bound, and surplus words are skipped by the command.
    SurfaceReader(Arguments& args, const SurfaceWords& words, int maximumWords = 1 << 30)
        : args(args), words(words) {
        args.check(args.size() >= words.minimumWords && args.size() <= maximumWords,
                   "WARNING invalid number of arguments\n", args.echo(), words.usage, "\n");
        tag = args.integer(words.tagText, "\n");
        // Later messages carry the surface's tag. The context remains set when the reader is done,
        // and TclYieldSurface_BCCommand clears it.
        args.setContext(words.context, tag, "\n");
    }

    int tag = 0;

    double value(const char* text) { return args.real(text); }
    // The context is emptied around the read so that modelText stands without the surface's label,
    // and is put back afterwards for the values that may follow.
    int modelTag() {
        args.setContext();
        const int modelTag = args.integer(words.modelText, "\n");
        args.setContext(words.context, tag, "\n");
        return modelTag;
    }
    // Takes a tag that has been read already and moves no cursor, which lets Hajjar2D read the tag
    // early and look the model up late.
    const YS_Evolution& model(int modelTag) {
        args.setContext();
        const YS_Evolution& model =
            args.found(getYS_EvolutionModel(args.builder(), modelTag), "WARNING yieldSurfaceBC ",
                       words.missingModelType, " no ys_model exixts with tag: ", modelTag, "\n");
        // The surfaces built with this reader are two-dimensional, so a model of another dimension
        // is turned away here before it is combined with one.
        args.check(model.getDimension() == 2, "WARNING yieldSurfaceBC ", words.type,
                   " the ys_model with tag: ", modelTag, " is not two-dimensional\n");
        args.setContext(words.context, tag, "\n");
        return model;
    }
    // For the usual case, where the model tag is the last word needed: reads it and looks it up in
    // one step.
    const YS_Evolution& model() { return model(modelTag()); }

    Arguments& args;

private:
    const SurfaceWords& words;
};

// Takes no evolution model, so the model texts stay unused. This is what allows a surface to be
// defined before any model exists.
SurfacePtr readNullYS(Arguments& args) {
    static const SurfaceWords words{"null",
                                    4,
                                    "Want: yieldSurfaceBC null tag? dimensions?",
                                    "WARNING invalid yieldSurfaceBC null tag",
                                    "",
                                    "",
                                    ""};
    SurfaceReader in(args, words);
    args.setContext();
    const int dimensions = args.integer("WARNING invalid yieldSurfaceBC null dimensions", "\n");
    // The dimension is only checked and not handed on: 2 is the single value accepted, and the
    // class built is the 2D one.
    args.check(dimensions == 2, "incorrect dimension for null ys\n");
    return std::make_unique<NullYS2D>(in.tag);
}

// The model tag comes last, so in.model() can be read within the call without upsetting the order
// of the words.
SurfacePtr readOrbison2D(Arguments& args) {
    static const SurfaceWords words{"Orbison2D",
                                    6,
                                    "Want: yieldSurfaceBC Orbison2D tag? xCap? yCap? ys_model_tag?",
                                    "WARNING invalid yieldSurfaceBC Orbison2D tag",
                                    "yieldSurfaceBC Orbison2D tag: ",
                                    "WARNING invalid yieldSurfaceBC Orbison2D matID1",
                                    "Orbison2D"};
    SurfaceReader in(args, words);
    const double xCap = in.value("WARNING invalid xCap\n");
    const double yCap = in.value("WARNING invalid yCap\n");
    return std::make_unique<Orbison2D>(in.tag, xCap, yCap, in.model());
}

// Four numbers, xBal, yBal, yPos and yNeg, stand between the surface tag and the model tag, which
// makes the minimum 3 + 4 + 1 = 8 words.
SurfacePtr readElTawil2D(Arguments& args) {
    static const SurfaceWords words{"ElTawil2D",
                                    8,
                                    "Want: yieldSurfaceBC ElTawil2D tag? xCap? yCap? ys_model_tag?",
                                    "WARNING invalid yieldSurfaceBC ElTawil2D tag",
                                    "yieldSurfaceBC ElTawil2D tag: ",
                                    "WARNING invalid yieldSurfaceBC ElTawil2D matID1",
                                    "ElTawil2D"};
    SurfaceReader in(args, words);
    const double xBal = in.value("WARNING invalid xBal\n");
    const double yBal = in.value("WARNING invalid yBal\n");
    const double yPos = in.value("WARNING invalid xPos\n");
    const double yNeg = in.value("WARNING invalid yNeg\n");
    // The last two arguments are fixed here and cannot be set from the command.
    return std::make_unique<ElTawil2D>(in.tag, xBal, yBal, yPos, yNeg, in.model(), 1.6, 1.9);
}

// Reads six numbers in the order xPosBal, yPosBal, xNegBal, yNegBal, yPos, yNeg and then the model
// tag, hence 3 + 6 + 1 = 10 words.
SurfacePtr readElTawil2DUnSym(Arguments& args) {
    static const SurfaceWords words{"ElTawil2DUnSym",
                                    10,
                                    "Want: yieldSurfaceBC ElTawil2DUnSym tag? xPosBal? yPosBal? "
                                    "xNegBal? yPos? yNeg? ys_model_tag?",
                                    "WARNING invalid yieldSurfaceBC ElTawil2DUnSym tag",
                                    "yieldSurfaceBC ElTawil2DUnSym tag: ",
                                    "WARNING invalid yieldSurfaceBC ElTawil2DUnSym matID1",
                                    "ElTawil2D"};
    SurfaceReader in(args, words);
    const double xPosBal = in.value("WARNING invalid xPosBal\n");
    const double yPosBal = in.value("WARNING invalid yPosBal\n");
    const double xNegBal = in.value("WARNING invalid xNegBal\n");
    const double yNegBal = in.value("WARNING invalid yNegBal\n");
    const double yPos = in.value("WARNING invalid xPos\n");
    const double yNeg = in.value("WARNING invalid yNeg\n");
    return std::make_unique<ElTawil2DUnSym>(in.tag, xPosBal, yPosBal, xNegBal, yNegBal, yPos, yNeg,
                                            in.model());
}

// The coefficients are optional as a group and follow the model tag, so the model has to be
// fetched before they are read.
SurfacePtr readAttalla2D(Arguments& args) {
    static const SurfaceWords words{
        "Attalla2D",
        6,
        "Want: yieldSurfaceBC Attalla2D tag? xCap? yCap? matXTag? maxYTag? isoRatio? <..>",
        "WARNING invalid yieldSurfaceBC Attalla2D tag",
        "yieldSurfaceBC Attalla2D tag: ",
        "WARNING invalid yieldSurfaceBC Attalla2D modelID",
        "Orbison2D"};
    // Either no coefficients or all six.
    const int size = args.size();
    // The range test in SurfaceReader, 6 to 14, would let 7 to 11 words through with an incomplete
    // set of coefficients, so this test comes first. Six words carry none and 12 carry all six;
    // with 13 or 14 the surplus is skipped by the command.
    args.check(size == 6 || (size >= 12 && size <= 14), "WARNING invalid number of arguments\n",
               args.echo(), words.usage, "\n");
    SurfaceReader in(args, words, 14);
    const double xCap = in.value("WARNING invalid xCap\n");
    const double yCap = in.value("WARNING invalid yCap\n");
    const YS_Evolution& model = in.model();
    // With six words these keep the defaults that AttallaCoefficients gives them.
    AttallaCoefficients a;
    if (size >= 12) {
        double* coefficients[] = {&a.a01, &a.a02, &a.a03, &a.a04, &a.a05, &a.a06};
        // Messages count the coefficients from 1, so a bad third one, at i = 2, is reported as
        // parameter 3.
        for (int i = 0; i < 6; ++i)
            *coefficients[i] = args.real("WARNING invalid parameter ", i + 1, "\n");
    }
    return std::make_unique<Attalla2D>(in.tag, xCap, yCap, model, a);
}

// The model tag comes right after the surface tag here, ahead of the five numbers, where the other
// surfaces with a model have it behind their capacities.
SurfacePtr readHajjar2D(Arguments& args) {
    static const SurfaceWords words{
        "Hajjar2D",
        9,
        "Want: yieldSurfaceBC Hajjar2D tag? ysModelTag? D? b? t? fc? fy?",
        "WARNING invalid yieldSurfaceBC Hajjar2D  tag",
        "yieldSurfaceBC Hajjar2D  tag: ",
        "WARNING invalid yieldSurfaceBC Hajjar2D  matID1",
        "Orbison2D"};
    SurfaceReader in(args, words);
    // Only the tag is taken now. The lookup waits for the call at the end, so a bad number is
    // reported before a missing model.
    const int modelTag = in.modelTag();
    const double D = in.value("WARNING invalid D \n");
    const double b = in.value("WARNING invalid b \n");
    const double t = in.value("WARNING invalid t \n");
    const double fc = in.value("WARNING invalid fc \n");
    const double fy = in.value("WARNING invalid fy \n");
    return std::make_unique<Hajjar2D>(in.tag, in.model(modelTag), D, b, t, fc, fy);
}

using YieldSurfaceType = TypeRow<SurfacePtr (*)(Arguments&)>;

// The readers take the cursor alone, because SurfaceReader, or readNullYS through it, reads the
// tag.
const TypeTable<YieldSurfaceType>& yieldSurfaceTypes() {
    static const YieldSurfaceType types[] = {
        {{"null"}, readNullYS},         {{"Orbison2D"}, readOrbison2D},
        {{"ElTawil2D"}, readElTawil2D}, {{"ElTawil2DUnSym"}, readElTawil2DUnSym},
        {{"Attalla2D"}, readAttalla2D}, {{"Hajjar2D"}, readHajjar2D},
    };
    static const TypeTable<YieldSurfaceType> table{std::span<const YieldSurfaceType>(types)};
    return table;
}

// The type word is peeked at, looked up and then skipped, so that the reader starts at the tag.
// The surface is registered with the builder, where the 2D02 evolution models find it.
void TclYieldSurface_BCCommand(Arguments& args) {
    args.require(2, "WARNING insufficient number of uniaxial material arguments\n",
                 "Want: yieldSurfaceBC type? tag? <specific material args>", "\n");
    const std::string_view word = args.peek();
    const auto* type = yieldSurfaceTypes().find(word);
    args.check(type != nullptr, "Warning - unknown yield surface type \n", args.echo());
    args.skip();
    SurfacePtr surface = type->routine(args);
    // The reader left its surface label in the context; clearing it keeps that label out of the
    // messages that follow.
    args.setContext();
    while (args.more())
        args.skipUnknown();
    if (addYieldSurfaceBC(args.builder(), std::move(surface)) < 0) {
        theErrorStream << "WARNING could not add YieldSurfaceBC to the domain\n"
                       << *surface << "\n";
        args.fail();
    }
}

// Cyclic models

using CyclicPtr = std::unique_ptr<CyclicModel>;

// Needs nothing beyond the tag. The unnamed parameter is there so that the function fits the
// signature of the table.
CyclicPtr readLinearCyclic(Arguments&, int tag) {
    return std::make_unique<LinearCyclic>(tag);
}

// The number in the message is the index from the command name: name 0, type 1, tag 2, and so 3
// for this value.
CyclicPtr readBilinearCyclic(Arguments& args, int tag) {
    return std::make_unique<BilinearCyclic>(tag, args.real("WARNING invalid arg[3]", "\n"));
}

CyclicPtr readQuadraticCyclic(Arguments& args, int tag) {
    // weight and q are read in separate statements to keep them in word order; as two arguments of
    // one call they could be read the other way round.
    const double weight = args.real("WARNING invalid arg[3]", "\n");
    const double q = args.real("WARNING invalid arg[4]", "\n");
    return std::make_unique<QuadraticCyclic>(tag, weight, q);
}

using CyclicModelType = TypeRow<CyclicPtr (*)(Arguments&, int)>;

// A new cyclic model needs a reader and a row here; the command and its list of spellings then
// pick it up.
const TypeTable<CyclicModelType>& cyclicModelTypes() {
    static const CyclicModelType types[] = {
        {{"linear"}, readLinearCyclic},
        {{"bilinear"}, readBilinearCyclic},
        {{"quadratic"}, readQuadraticCyclic},
    };
    static const TypeTable<CyclicModelType> table{std::span<const CyclicModelType>(types)};
    return table;
}

// Follows the same path as the evolution models: look the type up, read the common tag, let the
// reader take the rest, skip what is left and register the result.
void cyclicModelCommand(Arguments& args) {
    const std::string_view word = args.peek();
    const auto* type = cyclicModelTypes().find(word);
    args.check(type != nullptr, "WARNING unknown cyclicModel type: ", word, "\n");
    args.skip();
    // The tag is kept in a local, so the failure message at the end can name it after the model
    // has been moved away.
    const int tag = args.integer("WARNING invalid CyclicModel tag", "\n");
    CyclicPtr model = type->routine(args, tag);
    while (args.more())
        args.skipUnknown();
    if (addCyclicModel(args.builder(), std::move(model)) < 0)
        args.fail("WARNING TclElmtBuilder - could not add cycModel to domain ", tag, "\n", "\a");
}

} // namespace

Commands lumpedPlasticityCommands() {
    // The rows are static and so remain valid after the return. The lambdas capture nothing and
    // fetch their table when called, so a table is not built until its command or its spellings
    // are first used.
    static const Command commands[] = {
        {"plasticMaterial", TclPlasticMaterialCommand,
         [] { return plasticMaterialTypes().spellings(); }},
        {"ysEvolutionModel", TclYS_EvolutionModelCommand,
         [] { return evolutionModelTypes().spellings(); }},
        {"yieldSurface_BC", TclYieldSurface_BCCommand,
         [] { return yieldSurfaceTypes().spellings(); }},
        {"cyclicModel", cyclicModelCommand, [] { return cyclicModelTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
