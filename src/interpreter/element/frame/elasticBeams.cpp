/*
 * Reads the commands for elastic beams and builds the elements, for plane and spatial models. A
 * table maps type words to handlers of two kinds: the elasticBeamColumn handler adds its beam to
 * the domain itself, while the others return the element to their caller. Each handler checks the
 * number of words first, then takes tag, nodes and properties in order, then loops over the
 * options. The readers of elasticBeamColumn share ElasticBeamWords, which keeps the tag and the
 * member data and words the messages; the two Timoshenko classes share one template.
 */
#include "element/frame/elastic/ElasticBeam2d.h"
#include "element/frame/elastic/ElasticBeam3d.h"
#include "element/frame/elastic/ElasticTimoshenkoBeam.h"
#include "element/frame/elastic/ModElasticBeam2d.h"
#include "interpreter/Banner.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/element/frame/MassForm.h"

namespace velmora {

namespace {

/// The words of `elasticBeamColumn`. Its messages end with the tag and a list of the arguments.
class ElasticBeamWords {
public:
    /// Reads the tag and the nodes.
    ElasticBeamWords(Arguments& args, const char* arguments, const char* afterBadTag)
        : args(args), arguments(arguments) {
        // The word is peeked for the message while the arguments are evaluated, before the call
        // consumes it. The tag comes first because the later messages quote it.
        tag = args.integer("WARNING invalid beamId: ", args.peek(), " - elasticBeamColumn beamId",
                           arguments, afterBadTag);
        member.nodes[0] = integer("iNode", arguments);
        member.nodes[1] = integer("jNode", arguments);
    }

    // Without a tail the message ends with the argument list given to the constructor; the thermal
    // numbers pass a longer list of their own.
    double real(const char* name, const char* tail = nullptr) {
        return args.real("WARNING invalid ", name, " - elasticBeamColumn ", tag,
                         tail ? tail : arguments);
    }

    // Reads the tag and looks it up at once, so it must be called exactly where the transformation
    // stands in the command.
    const CrdTransf& transformation(const char* tail) {
        return args.found(getCrdTransf(integer("transTag", tail)),
                          "WARNING transformation object not found - elasticBeamColumn ", tag);
    }

    void readOptions() {
        // Set just before the options, whose messages are short and do not name the element; the
        // earlier ones already carry the tag.
        args.setContext(args[1], " element: ", tag, "\n");
        while (args.more()) {
            if (args.accept("-mass")) {
                // Unlike an unknown word, which is skipped, a -mass without its number is an
                // error.
                args.require(1, "WARNING not enough -mass args need -mass mass??\n");
                member.rho = args.real("WARNING invalid mass\n");
            } else if (!acceptMassForm(args, member)) {
                args.skipUnknown();
            }
        }
    }

    int tag = 0;
    FrameElement::Member member;

private:
    int integer(const char* name, const char* tail) {
        return args.integer("WARNING invalid ", name, " - elasticBeamColumn ", tag, tail);
    }

    Arguments& args;
    // Kept as a bare pointer, so the text must outlive this object; the callers pass string
    // constants.
    const char* arguments;
};

/// "alpha d" stand before the transformation's tag when two more numbers follow the first word, or
/// when exactly two words follow it that are no option.
bool hasThermalPair(Arguments ahead) {
    // The words are taken by value, so looking ahead does not move the caller's position. The
    // first word is passed over because it is a number in both cases, either alpha or the
    // transformation's tag.
    ahead.skip();
    // After "0.1 0.5 3" is cut to "0.5 3" the pair is there. After "3 -mass 10" is cut to "-mass
    // 10" it is not, and 3 is the transformation's tag.
    if (ahead.remaining() == 2) {
        // Receives the mass form that the test may set and is then dropped.
        FrameElement::Member unused;
        return !ahead.accept("-mass") && !acceptMassForm(ahead, unused);
    }
    // With other lengths, d and the tag must both read as numbers: "0.1 0.5 3 -cMass 7" has the
    // pair, while "3 -mass 10 -cMass" fails at -mass.
    return ahead.tryReal() && ahead.tryReal();
}

std::unique_ptr<Element> readElasticBeam2d(Arguments& args) {
    args.check(args.ndf() == 3, "WARNING invalid ndf: ", args.ndf(),
               ", for plane problem need 3 - elasticBeamColumn \n");
    args.require(7,
                 "WARNING bad command - want: elasticBeamColumn beamId iNode jNode A E I <alpha> "
                 "<d> transTag <-mass m> <-cMass>\n",
                 args.echo());
    constexpr const char* arguments = " iNode jNode A E I\n";
    ElasticBeamWords words(args, arguments, "");
    ElasticBeam2d::Parameters parameters;
    parameters.A = words.real("A");
    parameters.E = args.real("WARNING invalid E - elasticBeam ", words.tag, arguments);
    parameters.I = words.real("I");

    // Must be asked right after I, while the next word is either alpha or the transformation's
    // tag. Without the pair, alpha and d keep their defaults.
    const bool thermal = hasThermalPair(args);
    if (thermal) {
        parameters.alpha = words.real("alpha", " iNode jNode A E I alpha d \n");
        parameters.d = words.real("d", " iNode jNode A E I alpha d \n");
    }
    const CrdTransf& transformation = words.transformation(
        thermal ? " iNode jNode A E I alpha d transTag\n" : " iNode jNode A E I transTag\n");
    words.readOptions();
    return std::make_unique<ElasticBeam2d>(words.tag, words.member, parameters, transformation);
}

std::unique_ptr<Element> readElasticBeam3d(Arguments& args) {
    args.check(args.ndf() == 6, "WARNING invalid ndof: ", args.ndf(),
               ", for 3d problem  need 6 - elasticBeamColumn \n");
    // Counted before any word is taken. Exactly 5 words mean tag, two nodes, section and
    // transformation; 10 or more mean the full list of properties; 6 to 9 fit neither and are
    // refused.
    const bool fromSection = args.remaining() == 5;
    args.check(fromSection || args.remaining() >= 10,
               "WARNING bad command - want: elasticBeamColumn beamId iNode jNode A E G Jx Iy Iz "
               "transTag <-mass m> <-cMass>\n",
               args.echo());
    constexpr const char* arguments = " iNode jNode A E G Jx Iy Iz\n";
    ElasticBeamWords words(args, arguments, " ");

    if (fromSection) {
        // Done in a statement of its own because the section's tag precedes the transformation's,
        // and the arguments of the call below have no fixed order. No options are read in this
        // form, as its five words are then used up.
        const auto& section = args.found(getSectionForceDeformation(args.integer(
            "WARNING invalid secTag - elasticBeamColumn iNode jNode sectionTag? transfTag?\n")));
        return std::make_unique<ElasticBeam3d>(
            words.tag, words.member, section,
            words.transformation(" iNode jNode sectionTag? transfTag?\n"));
    }
    // The braces fix the order of the reads, so the six values match the command from left to
    // right.
    const ElasticBeam3d::Parameters parameters{words.real("A"),  words.real("E"),
                                               words.real("G"),  words.real("Jx"),
                                               words.real("Iy"), words.real("Iz")};
    const CrdTransf& transformation = words.transformation(arguments);
    words.readOptions();
    return std::make_unique<ElasticBeam3d>(words.tag, words.member, parameters, transformation);
}

void TclModelBuilder_addElasticBeam(Arguments& args) {
    const int ndm = args.ndm();
    args.check(ndm == 2 || ndm == 3,
               "WARNING elasticBeamColumn command only works when ndm is 2 or 3, ndm: ", ndm, "\n");
    std::unique_ptr<Element> beam = ndm == 2 ? readElasticBeam2d(args) : readElasticBeam3d(args);
    if (args.domain().addElement(std::move(beam)))
        return;
    theErrorStream << "WARNING TclModelBuilder - addBeam - could not add beam to domain " << *beam;
    fatalError();
}

std::unique_ptr<Element> VLM_ModElasticBeam2d(Arguments& args) {
    printBanner("ModElasticBeam2d element - an elastic beam with stiffness modification factors");

    args.useApiMessages();
    // Ten words are required: tag, two nodes, three properties, three factors and the
    // transformation.
    args.require(10, "ERROR not enough args provided, want: element ModElasticBeam2d tag? iNode? "
                     "jNode? A? E? I? K11? K33? K44? transfType? <-alpha $alpha> <-d $d> <-rho "
                     "$rho> <-cMass>\n");
    const auto [tag, iNode, jNode] = args.integers<3>(
        "WARNING invalid element data (tag, iNode, jNode) element ModElasticBeam2d\n");
    args.setContext("element ModElasticBeam2d ", tag, "\n");
    // Reads one number for each pointer, in the order given, and names the group in the message.
    // The options use it too, with a single target.
    const auto read = [&](std::initializer_list<double*> targets, const char* names) {
        args.read(targets, "WARNING error reading element data (", names, ") ");
    };

    FrameElement::Member member{{iNode, jNode}};
    ModElasticBeam2d::Parameters parameters;
    ModElasticBeam2d::StiffnessFactors factors;
    read({&parameters.A, &parameters.E, &parameters.I}, "A, E, I");
    read({&factors.K11, &factors.K33, &factors.K44}, "K11, K33, K44");
    const int transfTag = args.integer("WARNING error reading data (transfTag) ");
    // Options come in any order, and a repeated one overwrites the earlier value. Those not given
    // leave the defaults of the structures.
    while (args.more()) {
        if (args.accept("-alpha", "-Alpha", "-ALPHA"))
            read({&parameters.alpha}, "alpha");
        else if (args.accept("-d", "-D"))
            read({&parameters.d}, "D");
        else if (args.accept("-rho", "Rho", "-RHO"))
            read({&member.rho}, "rho");
        else if (!acceptMassForm(args, member))
            args.skipUnknown();
    }
    // Looked up after the options, so a bad option value is reported before a missing
    // transformation.
    const CrdTransf& transformation =
        args.found(getCrdTransf(transfTag),
                   "WARNING error could not find a transformation with tag: ", transfTag);
    return std::make_unique<ModElasticBeam2d>(tag, member, parameters, factors, transformation);
}

/// `targets` point into `parameters`; the usage shows them as `usage`, the messages as `names`.
template <class Beam>
std::unique_ptr<Element> readTimoshenkoBeam(Arguments& args, const char* className,
                                            const ElasticTimoshenkoBeam::Parameters& parameters,
                                            std::initializer_list<double*> targets,
                                            const char* usage, const char* names) {
    args.useApiMessages();
    // The four extra words are the tag, two nodes and the transformation: 5 properties make 9
    // words in the plane, 8 make 12 in space.
    args.require(static_cast<int>(targets.size()) + 4,
                 "ERROR not enough args provided, want: element ", className,
                 " $tag $iNode $jNode ", usage, " $transTag <-mass $m> <-cMass> \n");
    const auto [tag, iNode, jNode] = args.integers<3>(
        "WARNING invalid element data (tag, iNode, jNode) element ", className, ".\n");
    args.setContext(className, " ", tag, "\n");
    // Writes through the pointers into the caller's structure, so `parameters` shows the new
    // values below although it is a const reference here.
    args.read(targets, "WARNING error reading element data (", names, ") element ");
    const CrdTransf& transformation =
        args.found(getCrdTransf(args.integer("WARNING invalid element data (transTag) element ")),
                   "WARNING transformation object not found for ");

    FrameElement::Member member{{iNode, jNode}};
    while (args.more()) {
        if (args.accept("-mass", "mass"))
            member.rho = args.real("WARNING error reading element data (mass) element ");
        else if (!acceptMassForm(args, member))
            args.skipUnknown();
    }
    return std::make_unique<Beam>(tag, member, parameters, transformation);
}

std::unique_ptr<Element> VLM_ElasticTimoshenkoBeam2d(Arguments& args) {
    ElasticTimoshenkoBeam::Parameters p;
    // The targets follow the order of the words in the command, which the usage text and the list
    // of names have to match.
    return readTimoshenkoBeam<ElasticTimoshenkoBeam2d>(args, "ElasticTimoshenkoBeam2d", p,
                                                       {&p.E, &p.G, &p.A, &p.Iz, &p.Avy},
                                                       "$E $G $A $Iz $Avy", "E, G, A, Iz, Avy");
}

std::unique_ptr<Element> VLM_ElasticTimoshenkoBeam3d(Arguments& args) {
    ElasticTimoshenkoBeam::Parameters p;
    return readTimoshenkoBeam<ElasticTimoshenkoBeam3d>(
        args, "ElasticTimoshenkoBeam3d", p, {&p.E, &p.G, &p.A, &p.Jx, &p.Iy, &p.Iz, &p.Avy, &p.Avz},
        "$E $G $A $Jx $Iy $Iz $Avy $Avz", "E, G, A, Jx, Iy, Iz, Avy, Avz");
}

std::unique_ptr<Element> VLM_ElasticTimoshenkoBeam(Arguments& args) {
    // Any dimension other than 2 is treated as spatial.
    return args.ndm() == 2 ? VLM_ElasticTimoshenkoBeam2d(args) : VLM_ElasticTimoshenkoBeam3d(args);
}

} // namespace

std::span<const ElementType> elasticBeamTypes() {
    // Static storage keeps the returned span valid. A row accepts either kind of handler, and each
    // row lists the spellings it answers to.
    static const ElementType types[] = {
        {{"elasticBeamColumn"}, TclModelBuilder_addElasticBeam},
        {{"ModElasticBeam2d", "modElasticBeam2d"}, VLM_ModElasticBeam2d},
        {{"ElasticTimoshenkoBeam", "elasticTimoshenkoBeam"}, VLM_ElasticTimoshenkoBeam},
    };
    return types;
}

} // namespace velmora
