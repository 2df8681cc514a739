// The commands that describe the run and upload its description.

#include "core/SimulationInformation.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"

#include <algorithm>

namespace velmora {

namespace {

// The code handed to failWithCode when metaData is called with no options at all.
constexpr int usageFailure = -1;

// Each option takes exactly one text value, because the recording method is called with a single
// word.
struct MetadataOption {
    std::array<std::string_view, 3> spellings;
    void (SimulationInformation::*record)(std::string_view);
};

using Info = SimulationInformation;
// A new option needs only a row here, since metaDataCommand calls whichever method the row points
// to.
constexpr MetadataOption metadataOptions[] = {
    {{"-title", "-Title", "-TITLE"}, &Info::setTitle},
    {{"-contact", "-Contact", "-CONTACT"}, &Info::setContact},
    {{"-description", "-Description", "-DESCRIPTION"}, &Info::setDescription},
    {{"-modelType", "-ModelType", "-MODELTYPE"}, &Info::addModelType},
    {{"-analysisType", "-AnalysisType", "-ANALYSISTYPE"}, &Info::addAnalysisType},
    {{"-elementType", "-ElementType", "-ELEMENTTYPE"}, &Info::addElementType},
    {{"-materialType", "-MaterialType", "-MATERIALTYPE"}, &Info::addMaterialType},
    {{"-loadingType", "-LoadingType", "-LOADINGTYPE"}, &Info::addLoadingType},
};

// Matches whole words against the three listed spellings, so "-modelType" is found and
// "-modeltype" is not. The pointer leads into the constant table and stays valid after the call.
const MetadataOption* findMetadataOption(std::string_view word) {
    for (const MetadataOption& option : metadataOptions)
        if (std::count(option.spellings.begin(), option.spellings.end(), word) > 0)
            return &option;
    return nullptr;
}

void metaDataCommand(Arguments& args) {
    if (!args.more())
        args.failWithCode(usageFailure, "WARNING metaData - want: metaData -option value ...\n");
    SimulationInformation& info = args.interpreter().simulationInfo();
    // An unknown word is reported and passed over alone, without its value. With "-foo Bar -title
    // Frame", both "-foo" and "Bar" are reported, and the title is still set.
    while (args.more()) {
        const std::string_view word = args.word();
        if (const MetadataOption* option = findMetadataOption(word))
            (info.*option->record)(args.word("WARNING metaData ", word, " - no value given\n"));
        else
            report("WARNING unknown arg type: ", word, "\n");
    }
}

/// A word after -pass may be the password, where the words are out of step, and is not shown.
bool followsPassword(const Arguments& args) {
    // The position is that of the next unread word. After "-user -pass secret" the user is
    // "-pass", and "secret" is the word to keep out of the messages.
    return args[args.position() - 1] == "-pass";
}

void palvonUploadCommand(Arguments& args) {
    constexpr const char* invalidNumber = "WARNING palvonUpload -invalid expID\n";
    // The four pairs that the usage names are enough; the title and description are optional.
    args.require(8,
                 "WARNING palvonUpload -user isername? -pass passwd? -proj projID? -exp expID?\n");
    SimulationInformation& info = args.interpreter().simulationInfo();
    std::string_view user, password;
    int project = 0;
    int experiment = 0;
    // Two words must be left, so that an accepted option has a value to read. A single trailing
    // word ends the loop and is dealt with below it.
    while (args.remaining() >= 2) {
        if (args.accept("-user"))
            user = args.word();
        else if (args.accept("-pass"))
            password = args.word();
        else if (args.accept("-projID"))
            project = args.integer(invalidNumber);
        else if (args.accept("-expID"))
            experiment = args.integer(invalidNumber);
        else if (args.accept("-title"))
            info.setTitle(args.word());
        else if (args.accept("-description"))
            info.setDescription(args.word());
        else {
            // Only the option is named, so that a mistyped -pass shows no password.
            if (!followsPassword(args))
                Arguments(args.interpreter(), args.words().first(args.position() + 1),
                          args.position())
                    .skipUnknown("palvonUpload");
            // The temporary Arguments above keeps a position of its own, so the unknown option and
            // its value still have to be stepped over here.
            args.skip(2);
        }
    }
    if (args.more() && !followsPassword(args))
        args.skipUnknown("palvonUpload");
    // An option that was not given leaves its default: an empty user or password, or the number 0.
    info.palvonUpload(user, password, project, experiment);
}

} // namespace

Commands metadataCommands() {
    static const Command commands[] = {
        {"metaData", metaDataCommand},
        {"palvonUpload", palvonUploadCommand},
    };
    return commands;
}

} // namespace velmora
