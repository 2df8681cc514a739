/*
 * Reads the words of an element command from front to back and builds one of four kinds of joint
 * from them. The helpers share the read position inside Arguments, so the order of the calls is
 * the order of the words. Where a command has several forms, its word count is checked first and
 * decides which optional words are read. Joint2D and Joint3D put internal parts into the domain
 * before the element itself, beamColumnJoint adds just the element, and the tubular joint is
 * handed back to the caller. The table at the end ties the type words to the builders.
 */
#include "element/joint/BeamColumnJoint2d.h"
#include "element/joint/BeamColumnJoint3d.h"
#include "element/joint/ElasticTubularJoint.h"
#include "element/joint/Joint2D.h"
#include "element/joint/Joint3D.h"
#include "interpreter/element/ElementType.h"

namespace velmora {

namespace {

/// The large-displacement flag, an integer.
int largeDispFlag(Arguments& args) {
    return args.integer("WARNING invalid LrgDsp\n");
}

// Looks a material up by tag and gives a pointer that is never null, since a tag without a
// material ends in the error message. Callers for which 0 means "no spring" must test for it
// before they call.
const UniaxialMaterial* spring(Arguments& args, int tag) {
    return &args.found(getUniaxialMaterial(tag), "WARNING material not found\n", "Material: ", tag,
                       "\n\n");
}

// Works like spring(), for damage models: a tag of 0 gets no special treatment here, so the caller
// has to filter it out where it means "none".
const DamageModel* damageModel(Arguments& args, int tag) {
    return &args.found(getDamageModel(tag), "WARNING damage model not found\n",
                       "Damage Model: ", tag, "\n\n");
}

/// The element tag and the centre node, which must both be new.
int readNewTags(Arguments& args, const char* name, const char* suffix) {
    const int tag = args.integer("WARNING invalid ", name, " eleTag", "\n");
    args.setContext(suffix, tag, "\n");
    // A taken tag has to be caught here, while the domain is still untouched: the joints add their
    // internal parts before addElement could refuse the element. The centre node is read and
    // tested by the callers, because the end nodes stand between it and the tag.
    args.check(args.domain().getElement(tag) == nullptr,
               "WARNING could not add element to the domain\n");
    return tag;
}

// Builds a plane joint with up to five springs, four at the ends and one for the panel. The word
// count settles the form, and everything is read and looked up before the domain is changed.
void VLM_Joint2D(Arguments& args) {
    const int argc = args.size();
    // The count includes `element` and the type name: 2 words, the tag, 5 nodes, the panel
    // material and LrgDsp make 10. Four end materials raise that to 14. Damage adds 2 words to the
    // short form (12) and 6 to the long one (20), so each count stands for exactly one form.
    args.check(argc == 10 || argc == 12 || argc == 14 || argc == 20,
               "WARNING incorrect number of arguments\n", "Want:\n",
               "element Joint2D Tag? NodI? NodJ? NodK? NodL? NodC? MatC? LrgDsp?\n", "or:\n",
               "element Joint2D Tag? NodI? NodJ? NodK? NodL? NodC? MatC? LrgDsp? -damage "
               "DmgTag?\n",
               "or:\n",
               "element Joint2D Tag? NodI? NodJ? NodK? NodL? NodC? MatI? MatJ? MatK? MatL? MatC? "
               "LrgDsp?\n",
               "or:\n",
               "element Joint2D Tag? NodI? NodJ? NodK? NodL? NodC? MatI? MatJ? MatK? MatL? MatC? "
               "LrgDsp? -damage DmgI DmgJ DmgK DmgL DmgC\n");
    const int tag = readNewTags(args, "Joint2D", "Joint2D element: ");
    Joint2D::Parameters joint;
    joint.iNode = args.integer("WARNING invalid iNode\n");
    joint.jNode = args.integer("WARNING invalid jNode\n");
    joint.kNode = args.integer("WARNING invalid kNode\n");
    joint.lNode = args.integer("WARNING invalid lNode\n");
    joint.centreNode = args.integer("WARNING invalid tag for center node\n");
    // The joint brings its own centre node into the domain through addInternalParts, so the number
    // must still be free, unlike those of the four end nodes.
    args.check(args.domain().getNode(joint.centreNode) == nullptr,
               "WARNING node tag specified for the center node already exists.\n",
               "Use a new node tag.\n");

    // Value-initialised, so that each spring starts as null. The 10- and 12-word forms leave the
    // four end entries that way.
    Joint2D::Springs springs{};
    // Only the forms of 14 and 20 words carry end materials; in the others the next word is
    // already the panel material.
    if (argc >= 14) {
        const char* messages[] = {"WARNING invalid material ID for spring I\n",
                                  "WARNING invalid material ID for spring J\n",
                                  "WARNING invalid material ID for spring K\n",
                                  "WARNING invalid material ID for spring L\n"};
        for (int s = Joint2D::I; s <= Joint2D::L; ++s)
            // A tag of 0 leaves that end rigid.
            if (const int matTag = args.integer(messages[s]); matTag != 0)
                springs[s] = spring(args, matTag);
    }
    // The panel material follows the end materials in the long forms and the centre node in the
    // short ones, so this read must stay after the block above.
    const int panelTag = args.integer("WARNING invalid matID\n");
    // A panel without a spring would leave the joint without stiffness: 0 is a missing material.
    springs[Joint2D::Panel] = spring(args, panelTag);
    joint.largeDispFlag = largeDispFlag(args);

    // A null entry means a spring without damage; the forms without -damage pass the array on with
    // nothing but nulls.
    Joint2D::DamageModels damage{};
    if (argc == 12 || argc == 20) {
        args.check(args.accept("-damage", "-Damage"), "WARNING incorrect command line\n", "\n");
        // One tag serves the panel alone. It is looked up as it stands, so 0 is not a way to say
        // "no damage" in this form, while in the 20-word form it is.
        if (argc == 12) {
            damage[Joint2D::Panel] = damageModel(args, args.integer("WARNING invalid damageID\n"));
        } else {
            // Five texts for the loop over numSprings, with the panel last. A further spring would
            // need a text here and another word in the count above.
            const char* messages[] = {"WARNING invalid damage model ID for spring I\n",
                                      "WARNING invalid damage model ID for spring J\n",
                                      "WARNING invalid damage model ID for spring K\n",
                                      "WARNING invalid damage model ID for spring L\n",
                                      "WARNING invalid panel DmgID\n"};
            // The tag is read for each spring, even one that is absent, to keep the later words in
            // step. With MatI 0 and DmgI 3, the 3 is consumed but never looked up, because
            // springs[I] is null.
            for (int s = 0; s < Joint2D::numSprings; ++s)
                if (const int dmgTag = args.integer(messages[s]); dmgTag != 0 && springs[s])
                    damage[s] = damageModel(args, dmgTag);
        }
    }

    auto element = std::make_unique<Joint2D>(tag, joint, springs, damage);
    // The centre node and the joint constraints go first, since the element is joined to C; a
    // refused element takes them away again.
    args.check(element->addInternalParts(args.domain()) == 0,
               "WARNING could not add element to the domain\n");
    // Hands the element over to the domain; `element` must not be used after this.
    addElement(args, std::move(element), "WARNING could not add element to the domain\n");
}

// Builds a spatial joint with six end nodes, a centre node and three springs. Unlike Joint2D it
// looks up every material tag as given, so a 0 does not leave a spring out.
void VLM_Joint3D(Arguments& args) {
    args.check(args.ndm() == 3 && args.ndf() == 6,
               "WARNING -- model dimensions and/or nodal DOF not compatible with Joint3D "
               "element\n");
    const int argc = args.size();
    // Two leading words, the tag, 6 end nodes, the centre node, 3 materials and LrgDsp make 14;
    // -damage with three tags makes 18.
    args.check(argc == 14 || argc == 18, "WARNING incorrect number of arguments\n", "Want:\n",
               "element Joint3D Tag? NodI? NodJ? NodK? NodL? NodM? NodN? NodC? MatX? MatY? "
               "MatZ? LrgDsp?\n",
               "or:\n",
               "element Joint3D Tag? NodI? NodJ? NodK? NodL? NodM? NodN? NodC? MatX? MatY? "
               "MatZ? LrgDsp? -damage DmgX DmgY DmgZ\n");
    const int tag = readNewTags(args, "Joint3D", "Joint3D element: ");
    Joint3D::Parameters joint;
    const char* nodeMessages[] = {"WARNING invalid iNode\n", "WARNING invalid jNode\n",
                                  "WARNING invalid kNode\n", "WARNING invalid lNode\n",
                                  "WARNING invalid mNode\n", "WARNING invalid nNode\n"};
    for (int n = 0; n < Joint3D::numEnds; ++n)
        joint.nodes[n] = args.integer(nodeMessages[n]);
    joint.centreNode = args.integer("WARNING invalid tag for center node\n");
    args.check(args.domain().getNode(joint.centreNode) == nullptr,
               "WARNING node tag specified for the center node already exists.\n",
               "Use a new node tag.\n");
    Joint3D::Springs springs{};
    const char* springMessages[] = {"WARNING invalid material ID for spring X\n",
                                    "WARNING invalid material ID for spring Y\n",
                                    "WARNING invalid material ID for spring Z\n"};
    for (int s = 0; s < Joint3D::numSprings; ++s)
        springs[s] = spring(args, args.integer(springMessages[s]));
    joint.largeDispFlag = largeDispFlag(args);
    // The 18-word form passes the count above and stops here with a message of its own, before the
    // joint is built or the domain changed.
    args.check(argc == 14, "WARNING Joint3D takes no damage models\n");

    auto element = std::make_unique<Joint3D>(tag, joint, springs);
    // Same order as in Joint2D: the centre node and constraints enter the domain before the
    // element that uses them.
    args.check(element->addInternalParts(args.domain()) == 0,
               "WARNING could not add element to the domain\n");
    addElement(args, std::move(element), "WARNING could not add element to the domain\n");
}

// Builds a joint of four nodes and thirteen springs, in the plane or in space. Its count leaves
// out the word `element`, unlike those of the two builders above.
void VLM_beamColumnJoint(Arguments& args) {
    const int ndm = args.ndm(), ndf = args.ndf();
    args.check((ndm == 2 && ndf == 3) || (ndm == 3 && ndf == 6), "WARNING NDM = ", ndm,
               " and NDF = ", ndf, "is imcompatible with available frame elements", "\n");
    const int words = args.size() - 1;
    // The type name, the tag, 4 nodes and 13 materials make 19; the two optional factors make 21.
    // One factor alone, 20 words, is refused.
    args.check(words == 19 || words == 21, "WARNING insufficient arguments\n", args.echo(),
               "Want: element beamColumnJoint eleTag? node1? node2? node3? node4? matTag1? "
               "matTag2? matTag3?\n",
               "matTag4? matTag5? matTag6? matTag7? matTag8? matTag9? matTag10? matTag11? "
               "matTag12? matTag13?\n",
               "<ElementHeightFactor? ElementWidthFactor?>\n");
    const int tag = args.integer("WARNING invalid beamColumnJoint eleTag", "\n");
    args.setContext("beamColumnJoint Element: ", tag, "\n");
    BeamColumnJoint::Parameters joint;
    for (int n = 0; n < 4; ++n)
        joint.nodes[n] = args.integer("WARNING invalid Node ", n + 1, "\n");
    // The tags are kept as numbers first and looked up only after the factors are read, so a
    // malformed word is reported ahead of a missing material.
    std::array<int, BeamColumnJoint::numSprings> matTags{};
    for (int j = 0; j < BeamColumnJoint::numSprings; ++j)
        matTags[j] = args.integer("WARNING invalid Material Tag ", j + 1, "\n");
    // Without these words both factors keep the values that Parameters gives them.
    if (words == 21) {
        joint.heightFactor = args.real("WARNING invalid factor for height\n");
        joint.widthFactor = args.real("WARNING invalid factor for width\n");
    }
    // The context begins with a line break because the missing-material message below ends in the
    // bare tag. The plain form is set again afterwards for addElement, whose message ends its own
    // line.
    args.setContext("\nbeamColumnJoint element: ", tag, "\n");
    BeamColumnJoint::Springs springs{};
    for (int j = 0; j < BeamColumnJoint::numSprings; ++j)
        // Every spring takes part in the panel's equilibrium: a tag of 0 is a missing material.
        springs[j] = &args.found(getUniaxialMaterial(matTags[j]), "WARNING material not found\n",
                                 "Material: ", matTags[j]);
    args.setContext("beamColumnJoint element: ", tag, "\n");
    std::unique_ptr<Element> element;
    // The check at the top leaves just 2 and 3 for ndm, so the else branch is the spatial case.
    if (ndm == 2)
        element = std::make_unique<BeamColumnJoint2d>(tag, joint, springs);
    else
        element = std::make_unique<BeamColumnJoint3d>(tag, joint, springs);
    addElement(args, std::move(element), "WARNING could not add element to the domain\n");
}

// Reads nine words in a fixed order and returns the element instead of adding it, so the caller
// must do that. Note that E stands between the brace's values and the chord's.
std::unique_ptr<Element> VLM_ElasticTubularJoint(Arguments& args) {
    // Keeps the notice to one appearance for the whole run, however many such joints are built.
    static bool noticed = false;
    if (!noticed) {
        noticed = true;
        report("ElasticTubularJoint element - the local flexibility of a tubular joint\n");
    }
    args.useApiMessages();
    const int tag = args.integer("\n WARNING invalid ElasticTubularJoint Tag", "\n");
    ElasticTubularJoint::Parameters joint;
    joint.iNode = args.integer("\n WARNING invalid iNode for ElasticTubularJoint ", tag, "\n");
    joint.jNode = args.integer("\n WARNING invalid jNode for ElasticTubularJoint ", tag, "\n");
    joint.braceDiameter =
        args.real("\n WARNING invalid  brace diameter for ElasticTubularJoint ", tag, "\n");
    joint.braceAngle =
        args.real("\n WARNING invalid  brace_angle for ElasticTubularJoint ", tag, "\n");
    joint.E = args.real("\n WARNING invalid E  for ElasticTubularJoint ", tag, "\n");
    joint.chordDiameter =
        args.real("\n WARNING invalid  chord diameter for ElasticTubularJoint ", tag, "\n");
    joint.chordThickness =
        args.real("\n WARNING invalid  chord thickness for ElasticTubularJoint ", tag, "\n");
    joint.chordAngle =
        args.real("\n WARNING invalid  chord angle for ElasticTubularJoint ", tag, "\n");
    return std::make_unique<ElasticTubularJoint>(tag, joint);
}

} // namespace

// The table is static because the span only points into it and must stay valid after the return.
// Spellings listed together share one builder, and the builders may either add the element
// themselves or return it.
std::span<const ElementType> jointTypes() {
    static const ElementType types[] = {
        {{"Joint2D", "Joint2d"}, VLM_Joint2D},
        {{"Joint3D", "Joint3d"}, VLM_Joint3D},
        {{"beamColumnJoint"}, VLM_beamColumnJoint},
        {{"elasticTubularJoint", "ElasticTubularJoint"}, VLM_ElasticTubularJoint},
    };
    return types;
}

} // namespace velmora
