// The commands that keep states of the model on disk: database, save and restore.

#include "domain/Domain.h"
#include "domain/parameter/HistoryOmissions.h"
#include "domain/response/Recorder.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/database/DatabaseState.h"
#include "interpreter/package/Packages.h"
#include "persistence/FEM_ObjectBrokerAllClasses.h"
#include "persistence/FileDatastore.h"
#include "recorder/StreamRecorder.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <set>
#include <vector>

namespace velmora {

namespace {

/// The routine "TclCommand_<type>" of a package. It may install a datastore of its own, made with
/// `new`, through its last argument.
using DatabasePackageCommand = int (*)(void* clientData, Tcl_Interp*, int argc, const char** argv,
                                       Domain*, FEM_ObjectBroker*, FE_Datastore** theDatabase);

// Returns a reference, so that callers can replace the shared datastore as well as use it.
std::shared_ptr<FE_Datastore>& theDatabase(const Arguments& args) {
    return args.interpreter().state<DatabaseState>().theDatabase;
}

// Checks for a database before it reads the tag, so callers may dereference `theDatabase(args)`
// once this has returned.
int readCommitTag(Arguments& args, const char* command) {
    args.check(theDatabase(args) != nullptr, "WARNING: ", command,
               " - no database has been constructed\n");
    args.require(1, "WARNING ", command, " no commit tag - want ", command, " commitTag?");
    return args.count(std::numeric_limits<int>::max(), "WARNING - ", command,
                      " could not read commitTag ", args.peek(), "\n");
}

void saveState(Arguments& args) {
    const int commitTag = readCommitTag(args, "save");
    while (args.more())
        args.skipUnknown("save");
    args.check(theDatabase(args)->commitState(commitTag) >= 0,
               "WARNING - database failed to commitState \n");
}

// The ordered set gives reportRemovedRecorders the sorted ranges that `set_difference` needs.
// Empty entries in the domain's list have no tag and are passed over.
std::set<int> recorderTags(const Domain& domain) {
    std::set<int> tags;
    for (const auto& recorder : domain.getRecorders())
        if (recorder)
            tags.insert(recorder->getTag());
    return tags;
}

/// A restore that rebuilds the model, as in another process or after nodes or patterns have been
/// added or removed since the save, takes the recorders with the old model.
void reportRemovedRecorders(const std::set<int>& before, const Domain& domain) {
    const std::set<int> after = recorderTags(domain);
    std::vector<int> removed;
    // Keeps the tags that were there before and are missing now: {1, 2, 5} before and {2} after
    // give {1, 5}.
    std::ranges::set_difference(before, after, std::back_inserter(removed));
    if (!removed.empty())
        report("WARNING restore - the saved state rebuilds the model, which removes recorders ",
               tagList(removed),
               ": their files are closed and their envelopes written; make them again to go on "
               "recording\n");
}

/// The types whose records do not hold the sensitivities of their history, where the restored
/// model has parameters whose gradients would need them.
void reportUnsavedGradients(const HistoryOmissions& unsaved, const Domain& domain) {
    if (domain.getNumParameters() == 0)
        return;
    for (const auto& [type, elements] : unsaved.noted())
        report("WARNING restore - ", type,
               " keeps sensitivities of its history that its record does not hold: gradients ",
               "after the restore take them as zero where the saved analysis had them\n");
}

void restoreSaved(Arguments& args) {
    const int commitTag = readCommitTag(args, "restore");
    while (args.more())
        args.skipUnknown("restore");
    // The tags must be collected before the restore, since the old recorders may be gone after it.
    const std::set<int> before = recorderTags(args.domain());
    HistoryOmissions unsaved;
    bool restored = false;
    {
        // The block limits the recording to the restore itself, so `unsaved` is complete when it
        // is read further down.
        const HistoryOmissions::Recording recording(unsaved);
        restored = theDatabase(args)->restoreState(commitTag) >= 0;
    }
    // Recorders may be gone even when the restore fails, so this report does not depend on
    // `restored`. The failure is raised last, because it ends the command and would otherwise
    // suppress the report.
    reportRemovedRecorders(before, args.domain());
    if (restored)
        reportUnsavedGradients(unsaved, args.domain());
    args.check(restored, "WARNING - database failed to restoreState \n");
}

void saveCommand(Arguments& args) {
    givingReasonAsResult(args, saveState);
}

void restoreCommand(Arguments& args) {
    givingReasonAsResult(args, restoreSaved);
}

void usePackageDatabase(Arguments& args, std::string_view type) {
    // For a type `Foo` the routine sought is `TclCommand_Foo`. The cast is not checked, so the
    // routine must have exactly the signature of DatabasePackageCommand.
    const auto routine = reinterpret_cast<DatabasePackageCommand>(
        findPackageRoutine(type, "TclCommand_" + std::string(type)));
    args.check(routine != nullptr, "WARNING No database type exists for database of type:", type,
               "valid database type File\n");

    // The copies give null-terminated text for the C interface. `argv` points into them, so
    // `words` must stay unchanged and alive until the routine has returned.
    const std::vector<std::string> words(args.words().begin(), args.words().end());
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    // A null pointer closes the array, as C code expects of an argv.
    argv.push_back(nullptr);

    // The routine gets the address of a local pointer and so cannot overwrite the shared one. It
    // starts as the present datastore, so an unchanged value means that nothing was installed.
    FE_Datastore* installed = theDatabase(args).get();
    const int code = routine(nullptr, args.interpreter().tcl(), args.size(), argv.data(),
                             &args.domain(), &theBroker(), &installed);
    // Resetting a shared_ptr to the pointer it already holds would create a second owner and
    // delete the datastore still in use, hence the comparison. After the reset the new datastore
    // belongs to the shared pointer.
    if (installed != theDatabase(args).get())
        theDatabase(args).reset(installed);
    // The code is looked at after the ownership is settled, so a datastore installed by a routine
    // that then fails still has an owner.
    if (code != 0)
        args.failWithCode(code);
}

void TclDatabaseCommand(Arguments& args) {
    static const Command stateCommands[] = {{"save", saveCommand}, {"restore", restoreCommand}};
    // `std::exchange` sets the flag and returns its old value, so the commands are added once.
    // This happens before the type is read: even if the first `database` command fails, `save` and
    // `restore` exist and report that there is no database.
    if (!std::exchange(args.interpreter().state<DatabaseState>().commandsAdded, true))
        args.interpreter().addCommands(stateCommands);

    const std::string_view type =
        args.word("WARNING need to specify a Database type; valid type File, MySQL, BerkeleyDB \n");
    if (type != "File")
        return usePackageDatabase(args, type);
    const std::string name(args.word("WARNING database File fileName? "));
    while (args.more())
        args.skipUnknown();
    // The new datastore is built before the assignment lets go of the old one, so an exception
    // from its constructor leaves the old one in place.
    theDatabase(args) = std::make_shared<FileDatastore>(name, args.domain(), theBroker());
}

} // namespace

Commands databaseCommands() {
    static const Command commands[] = {{"database", TclDatabaseCommand}};
    return commands;
}

} // namespace velmora
