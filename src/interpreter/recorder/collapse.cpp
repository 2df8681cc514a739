/*
 * Reads the collapse form of the recorder command and builds a RemoveRecorder from it.
 * CollapseOptions walks the words once and fills a single Parameters object, while a pending flag
 * carries -slave over to the next tag list. The order of options matters in places: -mass sizes
 * its vector by the elements listed so far, and -section and the infill criterion write the same
 * list. The factory then checks the log file and hands the parameters to the recorder.
 */
#include "domain/Domain.h"
#include "interpreter/recorder/OutputOptions.h"
#include "interpreter/recorder/RecorderType.h"
#include "interpreter/recorder/TagLists.h"
#include "recorder/element/Removals.h"
#include "recorder/element/RemoveRecorder.h"

#include <string>

namespace velmora {
namespace {

/// Reads the options of the collapse recorder, up to the first word that is none.
class CollapseOptions {
public:
    explicit CollapseOptions(Arguments& args) : args(args) {}

    // Tries the option groups in turn until all of them refuse the word at the cursor. A group
    // that takes an option reads its values too and returns true, so the options of different
    // groups may be mixed.
    RemoveRecorder::Parameters read() {
        while (readElements() || readNodes() || readCriteria() || readMassAndGravity() ||
               readOutput()) {
        }
        // Leftover words are joined by spaces into one warning; they do not fail the command.
        if (args.more()) {
            std::string ignored;
            for (const std::string_view word : args.rest())
                ignored.append(ignored.empty() ? "" : " ").append(word);
            report("WARNING recorder Collapse - ignoring ", ignored, ", which it does not read\n");
        }
        // Runs after the whole command is read, so that a later -ele still counts. With secondary
        // tags alone this list is empty too, and every element is watched.
        if (parameters.elementTags.Size() == 0)
            watchEveryElement();
        return parameters;
    }

private:
    // Handles the options that list elements. A word that begins as a number but is no integer is
    // taken for a mistyped tag: -ele 3 4 adds both, while -ele 3 4x fails and names 4x.
    bool readElements() {
        if (args.accept("-slave")) {
            secondary = true;
        } else if (args.accept("-ele", "-eles", "-element")) {
            args.require(1, "WARNING recorder Collapse .. -ele tag1? .. - no ele tags specified\n");
            const ID tags = args.leadingIntegers();
            for (const int tag : tags)
                nextList().append(tag);
            if (args.accept("all"))
                watchEveryElement();
            else if (tags.Size() == 0 || beginsAsNumber(args.peek()))
                args.fail("WARNING recorder Collapse .. -ele tag1? .. - invalid element tag ",
                          args.peek(), "\n");
        } else if (args.accept("-eleRange")) {
            appendAll(nextList(), readTagRange(args, TagKind::Element));
        } else if (args.accept("-region")) {
            appendAll(nextList(), readRegionTags(args, TagKind::Element));
        } else {
            return false;
        }
        return true;
    }

    /// "-slave" holds for one tag, range or region.
    ID& nextList() {
        // The exchange returns the flag and clears it in one step: after -slave, -ele 5 6 puts 5
        // in secondaryTags and 6 in elementTags.
        return std::exchange(secondary, false) ? parameters.secondaryTags : parameters.elementTags;
    }

    void watchEveryElement() {
        for (const Element& element : args.domain().getElements())
            parameters.elementTags.append(element.getTag());
    }

    bool readNodes() {
        if (args.accept("-node")) {
            parameters.nodeTag = readNodeTag();
            args.found(args.domain().getNode(parameters.nodeTag),
                       "WARNING recorder Collapse -node - invalid node ", args.previous(), "\n");
        } else if (args.accept("-checknodes")) {
            // The tags are expected in the order bottom, middle, top.
            for (int* tag : {&parameters.bottomNode, &parameters.middleNode, &parameters.topNode})
                *tag = readNodeTag();
        } else {
            return false;
        }
        return true;
    }

    int readNodeTag() {
        return args.integer("WARNING recorder Collapse -node - invalid node tag ", args.peek(),
                            "\n");
    }

    bool readCriteria() {
        if (args.accept("-section", "-sec", "-comp"))
            parameters.sectionTags = args.leadingIntegers();
        else if (args.accept("-criteria", "-crit"))
            readLimit();
        else if (args.accept("-file_infill"))
            parameters.infillFileName = args.word();
        else if (args.accept("-global_gravaxis"))
            parameters.gravityAxis = args.integer(
                "WARNING recorder Collapse -global_gravaxis - invalid global axis for gravity ",
                args.peek(), "\n");
        else
            return false;
        return true;
    }

    // Reads a criterion and, for all but the infill wall, its limit. Repeated -crit options add up
    // in limits.
    void readLimit() {
        // Taken before the criterion is read: the cursor then moves on, and the message about a
        // bad value has to name the criterion.
        const std::string_view name = args.peek();
        const RemoveRecorder::Criterion criterion = readCriterion();
        if (criterion == RemoveRecorder::Criterion::InfillWall) {
            // The infill wall takes no value from the command. It gets the limit 100 and the
            // sections 0 and 1, which replace any sections read earlier.
            parameters.limits.push_back({criterion, 100.0});
            parameters.sectionTags = ID{0, 1};
            return;
        }
        const double limit = args.real(
            "WARNING recorder Remove -crit critTag? critValue?... invalid critValue ", name, "\n");
        parameters.limits.push_back({criterion, limit});
    }

    // Accepts a criterion by name or by its position in the list, counted from 1: axialDI and 3
    // give the same result. The position is cast to the enumeration, so the order of the names
    // must match its values.
    RemoveRecorder::Criterion readCriterion() {
        int code = 1;
        for (const char* name : {"minStrain", "maxStrain", "axialDI", "flexureDI", "axialLS",
                                 "shearLS", "INFILLWALL"}) {
            if (args.accept(name, std::to_string(code)))
                return static_cast<RemoveRecorder::Criterion>(code);
            ++code;
        }
        args.fail("Error: RemoveRecorder - Removal Criteria ", args.peek(), " not recognized\n");
    }

    bool readMassAndGravity() {
        if (args.accept("-mass")) {
            readMasses();
        } else if (args.accept("-g")) {
            constexpr const char* warning = "WARNING recorder Remove -g gValue? gDir? gPat?... ";
            parameters.gAcc = args.real(warning, "invalid gValue ", args.peek(), "\n");
            parameters.gDir = args.integer(warning, "invalid gDir ", args.peek(), "\n");
            parameters.gPat = args.integer(warning, "invalid gPat ", args.peek(), "\n");
        } else {
            return false;
        }
        return true;
    }

    /// A mass for each element listed so far, or one for all of them.
    void readMasses() {
        const Vector masses = args.leadingReals();
        // A single word that is no number stands for 0.
        if (masses.Size() == 0 && args.more() && !toDouble(args.peek(1)))
            args.skip();
        // Sized by the elements listed so far, so -mass belongs after them. With three elements,
        // -mass 5 gives 5 to all three, since index 0 is used throughout; several masses are
        // matched by position.
        parameters.elementMass = Vector(parameters.elementTags.Size());
        for (int i = 0; i < parameters.elementMass.Size(); ++i)
            parameters.elementMass(i) = entryOrZero(masses, masses.Size() == 1 ? 0 : i);
    }

    bool readOutput() {
        if (args.accept("-time", "-load")) {
            parameters.echoTime = true;
        } else if (args.accept("-dT")) {
            parameters.deltaT = args.real();
        } else if (args.accept("-file")) {
            parameters.logFileName = args.word();
        } else if (args.accept("-database")) {
            // The recorder has no table to write: its removals go to a file of that name.
            const std::string_view name = args.word();
            // checkDatastore warns by itself when there is no datastore, so this message is added
            // when there is one. The log file name is set in both cases.
            if (checkDatastore(args))
                report("WARNING recorder Collapse -database ", name, " - the removals are logged ",
                       "to the file ", name, ", as this recorder writes no table\n");
            parameters.logFileName = name;
        } else {
            return false;
        }
        return true;
    }

    Arguments& args;
    RemoveRecorder::Parameters parameters;
    // Set by -slave and cleared by nextList when it hands out the secondary list.
    bool secondary = false;
};

std::unique_ptr<Recorder> createRemoveRecorder(Arguments& args, EquiSolnAlgo*) {
    args.require(2, "WARNING recorder Collapse -ele eleID <eleID2? ...>  -node nodeID <-time> "
                    "<-file fileName?> ? \n or recorder Collapse -ele eleID1 <eleID2? ...>? "
                    "<-sec secID1? secID2? ...> -crit crit1? value1? <-crit crit2? value2?> "
                    "<-time> <-file fileName?> <-mass mass1? mass2? ...> <-g gAcc gDir? gPat?>?\n");
    RemoveRecorder::Parameters parameters = CollapseOptions(args).read();
    // The collapse recorders share the first log named: a later name is not opened.
    if (!parameters.logFileName.empty() && Removals::shared()->logPath().empty())
        checkFileIsFree(args, parameters.logFileName);
    return std::make_unique<RemoveRecorder>(std::move(parameters), args.domain());
}

} // namespace

std::span<const RecorderType> collapseRecorderTypes() {
    // Static, so that the returned span stays valid.
    static const RecorderType types[] = {
        {{"Collapse", "Remove", "ElementRemoval", "NodeRemoval"}, createRemoveRecorder},
    };
    return types;
}

} // namespace velmora
