/*
 * Implements the commands that give supports a prescribed motion. `groundMotion` builds a motion
 * and stores it under a tag in the current multiple-support pattern; `imposedMotion` then ties one
 * degree of freedom of a node to such a tag. Both depend on the pattern tag that the model builder
 * remembers, so a multiple-support pattern must be current before either is used. The readers for
 * histories and integration rules at the end are also declared for use by other commands.
 */
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/loads/motion/ImposedMotionSP.h"
#include "domain/loads/motion/InterpolatedGroundMotion.h"
#include "domain/loads/pattern/MultiSupportPattern.h"
#include "interpreter/loads/SeriesArguments.h"
#include "interpreter/model/TclModelBuilder.h"

#include <cmath>

namespace velmora {
namespace {

// The builder holds a tag and not a pointer, so the pattern is looked up anew at each call. No
// tag, no pattern under that tag and a pattern of another class all become null here and end in
// the same message.
MultiSupportPattern& currentMultiSupportPattern(const Arguments& args) {
    const std::optional<int> tag = args.builder().currentMultiSupportTag;
    LoadPattern* pattern = tag ? args.domain().getLoadPattern(*tag) : nullptr;
    return args.found(dynamic_cast<MultiSupportPattern*>(pattern),
                      "WARNING no current multiple-support pattern - ", args[0], "\n");
}

// Each option takes a value, so the loop stops when a single word is left. It also stops at the
// first unknown word; the command then skips whatever remains.
std::unique_ptr<GroundMotion> readPlainMotion(Arguments& args) {
    GroundMotion::Definition motion;
    while (args.remaining() > 1) {
        if (args.accept("-dtInt", "-dtIntegrator", "-deltaT")) {
            const std::string_view word = args.peek();
            // An unreadable word becomes 0.0 and so fails the same check as zero or a negative
            // step. The word was fetched beforehand because reading moves the cursor past it.
            motion.dtIntegration = args.tryReal().value_or(0.0);
            args.check(motion.dtIntegration > 0 && std::isfinite(motion.dtIntegration),
                       "WARNING invalid dtInt: ", word, " - groundMotion tag Series -dtInt dt\n");
        } else if (args.accept("-fact", "-factor")) {
            motion.factor = args.real("WARNING invalid factor: ", args.peek(),
                                      " - groundMotion tag Series -fact factor\n");
        } else if (!readMotionOption(args, motion, "groundMotion tag Series")) {
            break;
        }
    }
    return std::make_unique<GroundMotion>(std::move(motion));
}

// Reads tags up to the first word that is no integer, then one weight for each tag in the same
// order: `1 2 -fact 0.4 0.6` weights motion 1 by 0.4 and motion 2 by 0.6. The motions must already
// be in the current pattern, which goes on owning them; the components merely point to them.
std::unique_ptr<GroundMotion> readInterpolatedMotion(Arguments& args) {
    args.setContext(" pattern MultiSupport gMotion1? gMotion? .. -fact fact1? fact2? .. \n");
    std::vector<InterpolatedGroundMotion::Component> components;
    while (const auto tag = args.tryInteger()) {
        GroundMotion& motion = args.found(currentMultiSupportPattern(args).getMotion(*tag),
                                          "WARNING no groundMotion with tag ", *tag, " :");
        // The weight is a placeholder, since the factors come after the complete list of tags.
        components.push_back({&motion, 0.0});
    }
    args.check(!components.empty(), "WARNING no gMotionTags want :");
    args.setContext();
    args.skip(); // Any word serves as "-fact".
    for (auto& component : components)
        component.weight = args.real("WARNING invalid factor - groundMotion tag Interpolated "
                                     "gMotion1? gMotion2? .. -fact fact1? fact2? ..\n");
    return std::make_unique<InterpolatedGroundMotion>(std::move(components));
}

// Shared by the lookup in `groundMotion` and by the list of spellings registered with that
// command.
const TypeTable<CreationRow<GroundMotion>>& motionTypes() {
    static const CreationRow<GroundMotion> types[] = {
        {{"Plain", "Series"}, readPlainMotion},
        {{"Interpolated"}, readInterpolatedMotion},
    };
    static const TypeTable<CreationRow<GroundMotion>> table{types};
    return table;
}

void TclGroundMotionCommand(Arguments& args) {
    args.require(3, "WARNING invalid command - want: groundMotion tag type <args>\n"
                    "           valid types: AccelRecord and Interpolated \n");
    const int tag = args.integer("WARNING invalid tag: groundMotion tag  type <args>\n");
    const auto& type = args.found(motionTypes().find(args.word()), "WARNING unknown pattern type ",
                                  args[1], " - want: pattern patternType ", tag,
                                  " \t valid types: Plain, UniformExcitation \n");
    // Fetched before the type's routine runs, so a missing pattern is reported ahead of any error
    // in the motion's own words.
    MultiSupportPattern& pattern = currentMultiSupportPattern(args);
    std::unique_ptr<GroundMotion> motion = type.routine(args);
    while (args.more())
        args.skipUnknown();
    // The pattern takes over the motion and answers with a negative number if it does not accept
    // it.
    args.check(pattern.addMotion(std::move(motion), tag) >= 0,
               "WARNING could not add ground motion with tag ", tag, " to pattern\n ");
}

// Reads all words before it looks at the model, then checks the node, the degree of freedom and
// the pattern in turn. Nothing is added to the domain until all three have passed.
void imposedMotionCommand(Arguments& args) {
    args.require(3, "WARNING bad command - want: imposedMotion nodeId dofID gMotionID\n",
                 args.echo());
    const int nodeTag = args.integer("WARNING invalid nodeId: ", args.peek(),
                                     " - imposedMotion nodeId dofID gMotionID\n");
    args.setContext(" -  imposedMotion ", nodeTag, " dofID gMotionID\n");
    const int dof = args.integer("WARNING invalid dofId: ", args.peek());
    const int motionTag = args.integer("WARNING invalid gMotionID: ", args.peek());
    // `-other` counts when it is the one word left. If another word follows it, both are skipped
    // and the ordinary `ImposedMotionSP` is made.
    const bool displacementOnly = args.remaining() == 1 && args.accept("-other");
    args.setContext();
    while (args.more())
        args.skipUnknown();

    // Has to come before the next check, which asks the node for its number of degrees of freedom.
    // The two failures carry different codes, -1 and -2.
    const Node* node = args.domain().getNode(nodeTag);
    if (!node)
        args.failWithCode(-1, "WARNING invalid node ", args[1], " node not found\n ");
    // The script counts from 1 and the constraint from 0: a node with three degrees of freedom
    // accepts 1 to 3, passed on below as 0 to 2.
    if (dof < 1 || dof > node->getNumberDOF())
        args.failWithCode(-2, "WARNING invalid dofId: ", args[2],
                          " dof specified cannot be <= 0 or greater than num dof at nod\n ");

    // The constraint refers to its pattern and its motion by tag, not by pointer.
    const int patternTag = currentMultiSupportPattern(args).getTag();
    std::unique_ptr<SP_Constraint> sp;
    if (displacementOnly)
        sp = std::make_unique<ImposedMotionSP1>(nodeTag, dof - 1, patternTag, motionTag);
    else
        sp = std::make_unique<ImposedMotionSP>(nodeTag, dof - 1, patternTag, motionTag);
    args.check(args.domain().addSP_Constraint(std::move(sp), patternTag),
               "WARNING could not add SP_Constraint to pattern ", args.echo());
}

} // namespace

// Treats the word as a list and goes by its first item, so `Simpson` and `{Simpson}` mean the
// same. Failures are reported and returned as null instead of ending the command, which lets the
// caller add a message of its own.
std::unique_ptr<TimeSeriesIntegrator> TclSeriesIntegratorFromWord(Arguments& args) {
    const std::string_view word = args.peek();
    // Moves on even if the word is refused later, because the caller quotes it through
    // `previous()`.
    args.skip();
    WordList list;
    if (!list.split(word)) {
        report("WARNING could not split series integrator list ", word, "\n");
        return nullptr;
    }
    const std::string_view type = wordAt(list.words(), 0);
    if (type == "Trapezoidal")
        return std::make_unique<TrapezoidalTimeSeriesIntegrator>();
    if (type == "Simpson")
        return std::make_unique<SimpsonTimeSeriesIntegrator>();
    report("WARNING unknown TimeSeriesIntegrator type ", type,
           " -  SeriesIntegratorType <type args>\n\tvalid types: Trapezoidal or Simpson\n");
    return nullptr;
}

// False means that the next word is none of these options and is still unread, so a caller can try
// its own. A bad value does not return false but ends the command. Giving an option twice replaces
// the earlier object.
bool readMotionOption(Arguments& args, GroundMotion::Definition& motion, const char* usage) {
    // Reads the series after any of the three history options; `name` is used for the message
    // alone.
    const auto history = [&](const char* name) {
        auto series = TclSeriesFromWord(args);
        args.check(series != nullptr, "WARNING invalid ", name, " series: ", args.previous(), " ",
                   usage, " -", name, " {series}\n");
        return series;
    };
    if (args.accept("-accel", "-acceleration")) {
        motion.accel = history("accel");
    } else if (args.accept("-vel", "-velocity")) {
        motion.vel = history("vel");
    } else if (args.accept("-disp", "-displacement")) {
        motion.disp = history("disp");
    } else if (args.accept("-int", "-integrator")) {
        motion.integrator = TclSeriesIntegratorFromWord(args);
        args.check(motion.integrator != nullptr,
                   "WARNING invalid series integrator: ", args.previous(), " - ", usage,
                   " -int {Series Integrator}\n");
    } else {
        return false;
    }
    return true;
}

// Two spellings lead to the same routine; `groundMotion` also registers a function that lists its
// type words.
Commands groundMotionCommands() {
    static const Command commands[] = {
        {"groundMotion", TclGroundMotionCommand, [] { return motionTypes().spellings(); }},
        {"imposedMotion", imposedMotionCommand},
        {"imposedSupportMotion", imposedMotionCommand},
    };
    return commands;
}

} // namespace velmora
