/*
 * Builds the recorders of element responses and of element damage. For the first, shared output
 * options and element options are read in one loop until a word fits neither, and that word starts
 * the response. The damage recorder reads its words in a fixed order instead. Both open their
 * output last, so a command that fails on its words opens no file.
 */
#include "core/Words.h"
#include "interpreter/recorder/OutputOptions.h"
#include "interpreter/recorder/RecorderType.h"
#include "interpreter/recorder/TagLists.h"
#include "recorder/element/DamageRecorder.h"
#include "recorder/element/ElementRecorder.h"

namespace velmora {
namespace {

bool readElementOption(Arguments& args, ElementSelection& selection) {
    constexpr const char* noTags =
        "WARNING recorder Element .. -ele tag1? .. - no ele tags specified\n";
    // An unset list stands for every element, so the first tags create it and later ones are
    // added: -ele 1 -ele 2 gives 1 and 2.
    const auto addTags = [&tags = selection.elementTags](const ID& more) {
        appendAll(tags ? *tags : tags.emplace(), more);
    };

    if (args.accept("-ele", "-eles", "-element")) {
        args.require(1, noTags);
        const ID tags = args.leadingIntegers();
        // The word all unsets the list and so drops the tags given before it; tags given after it
        // start a new one.
        if (args.accept("all"))
            selection.elementTags.reset();
        else if (tags.Size() == 0 || beginsAsNumber(args.peek()))
            args.fail("WARNING recorder Element .. -ele tag1? .. - invalid element tag ",
                      args.peek(), "\n");
        else
            addTags(tags);
    } else if (args.accept("-eleRange")) {
        addTags(readTagRange(args, TagKind::Element));
    } else if (args.accept("-region")) {
        addTags(readRegionTags(args, TagKind::Element));
    } else if (args.accept("-dof", "-dofs")) {
        args.require(1, noTags);
        appendAll(selection.dofList, readDofs(args));
        // A word of a response does not begin as a number: this one is a dof mistyped.
        args.check(!beginsAsNumber(args.peek()),
                   "WARNING recorder Element .. -dof dof1? .. - invalid dof ", args.peek(), "\n");
    } else {
        return false;
    }
    return true;
}

// One body for four recorders, which differ in Class alone.
template <class Class>
std::unique_ptr<Recorder> createElementRecorder(Arguments& args, EquiSolnAlgo*) {
    OutputOptions options(OutputOptions::Family::Element);
    ElementSelection selection;
    while (options.read(args) || readElementOption(args, selection)) {
    }
    args.require(1, "ERROR: No response type specified for element recorder. \n");
    // Everything from the first word that is no option goes to the response, so options have to
    // come before it.
    selection.responseWords.assign(args.rest().begin(), args.rest().end());
    return std::make_unique<Class>(std::move(selection), &args.domain(), options.open(args));
}

std::unique_ptr<Recorder> createDamageRecorder(Arguments& args, EquiSolnAlgo*) {
    args.check(args.size() >= 7, "WARNING recorder ElementDamage eleID? <-time> <-file fileName?> "
                                 "<-section secID1? secID2? ...> <-dof dofID?> <-damage dmgID?>");
    constexpr const char* warning = "WARNING recorder ElementDamage: ";
    DamageRecorder::Selection selection;
    RecorderOutput output;
    selection.elementTag = args.integer(warning, "No element tag specified ");
    // -time and -dT exclude each other: a -dT after -time would meet the check for the section
    // word and fail.
    if (args.accept("-time", "-load"))
        output.echoTime = true;
    else if (args.accept("-dT"))
        output.deltaT = args.real();
    // Just the name is kept for now; the file is opened once the damage model has been found.
    const auto fileName = args.accept("-file") ? std::optional(args.word()) : std::nullopt;

    // The section word is required, the dof word may be left out, and the damage word is required
    // again, in this order.
    args.check(args.accept("-section", "section"), warning, "Section keyword not specified ");
    selection.sectionNumbers = args.leadingIntegers();
    if (args.accept("-dof", "dof", "-DOF", "DOF"))
        selection.dof = args.integer(warning, "No dof tag specified ");
    args.check(args.accept("-damage", "damage"), warning, "No damege tag specified ");
    const int modelTag = args.integer(warning, "No damege tag specified ");
    const DamageModel& model =
        args.found(getDamageModel(modelTag), warning, "specified damage model not found\n");

    // Without -file the rows go to a StandardStream; a file that cannot be opened fails the
    // command.
    output.stream = fileName ? opened(args, std::make_unique<DataFileStream>(*fileName))
                             : std::make_unique<StandardStream>();
    return std::make_unique<DamageRecorder>(selection, model, args.domain(), std::move(output));
}

} // namespace

std::span<const RecorderType> elementRecorderTypes() {
    static const RecorderType types[] = {
        {{"Element"}, createElementRecorder<ElementRecorder>},
        {{"EnvelopeElement"}, createElementRecorder<EnvelopeElementRecorder>},
        {{"NormElement"}, createElementRecorder<NormElementRecorder>},
        {{"NormEnvelopeElement"}, createElementRecorder<NormEnvelopeElementRecorder>},
        {{"Damage", "ElementDamage", "damage", "elementDamage"}, createDamageRecorder},
    };
    return types;
}

} // namespace velmora
