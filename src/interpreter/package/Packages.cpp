#include "interpreter/package/Packages.h"

#include "core/platform/PackageLoader.h"
#include "domain/Domain.h"
#include "interpreter/Interpreter.h"
#include "interpreter/package/PackageApi.h"
#include "interpreter/package/WrapperElement.h"
#include "interpreter/package/WrapperMaterials.h"

#include <algorithm>
#include <map>

namespace velmora {

namespace {

Arguments* currentInput = nullptr;

/// The routines found so far, by library and name. `wipe` leaves them.
struct LoadedRoutines : CommandState {
    std::map<std::pair<std::string, std::string>, void*> routines;
};

auto& loadedRoutines() {
    return Interpreter::current()->state<LoadedRoutines>().routines;
}

std::string creationRoutineName(std::string_view type) {
    return "VLM_" + std::string(type);
}

/// An empty record of the package that has a routine named like the type word, or null.
template <class Record>
RecordPtr<Record> findRecordType(const Arguments& args) {
    void* routine = findPackageRoutine(args[1], args[1]);
    if (routine == nullptr)
        return nullptr;
    return makeRecord<Record>(reinterpret_cast<decltype(Record::routine)>(routine));
}

/// Lets the routine read the command's words into its record; returns its error code.
template <class Record>
int fill(Record& record, const Arguments& args) {
    const PackageInput input(args);
    if constexpr (std::is_same_v<Record, VLM_ElementRecord>)
        return callRoutine(record, VLM_CREATE, nullptr, nullptr);
    else
        return callRoutine(record, VLM_CREATE, nullptr, nullptr, nullptr);
}

std::vector<const char*> argumentVector(const Arguments& args) {
    std::vector<const char*> argv;
    for (std::string_view word : args.words())
        argv.push_back(word.data());
    return argv;
}

std::unique_ptr<LimitCurve> callLimitCurveCreationRoutine(const Arguments& args) {
    const auto routine = reinterpret_cast<VLM_LimitCurveCreationRoutine>(
        findPackageRoutine(args[1], creationRoutineName(args[1])));
    if (routine == nullptr)
        return nullptr;
    const PackageInput input(args);
    void* curve = routine(args.size(), argumentVector(args).data());
    return std::unique_ptr<LimitCurve>(static_cast<LimitCurve*>(curve));
}

/// Tries the routine over a record, unless the type is known to have a creation routine.
template <class Base, class Wrapper, class Record>
std::unique_ptr<Base> wrapOrCreate(const Arguments& args, const char* failure,
                                   bool (*suits)(const Record&)) {
    if (!isPackageRoutineLoaded(args[1], creationRoutineName(args[1]))) {
        if (auto record = findRecordType<Record>(args)) {
            const int error = fill(*record, args);
            if (error == 0 && suits(*record))
                return std::make_unique<Wrapper>(std::move(record));
            report(failure, error, "\n");
        }
    }
    if constexpr (std::is_same_v<Base, LimitCurve>)
        return callLimitCurveCreationRoutine(args);
    else
        return createFromPackage<Base>(args);
}

/// Whether the routine has given its element nodes, and the materials that it counted on.
bool isComplete(const VLM_ElementRecord& record) {
    if (record.numNodes < 1 || record.nodeTags == nullptr)
        return false;
    return record.numMaterials < 1 ||
           (record.materials != nullptr &&
            std::count(record.materials, record.materials + record.numMaterials, nullptr) == 0);
}

void loadPackageCommand(Arguments& args) {
    constexpr int notFound = -1;
    void* routine = nullptr;
    if (args.size() == 2 || args.size() == 3)
        getLibraryFunction(args[1], args[args.size() - 1], handOverGlobalPointers, routine);
    if (routine == nullptr)
        args.failWithCode(notFound, "Error: Could not find function: ", args[1], "\n");

    const PackageInput input(args);
    const int result = reinterpret_cast<VLM_PackageCommand>(routine)(
        nullptr, args.interpreter().tcl(), args.size(), argumentVector(args).data(), &args.domain(),
        &args.builder());
    args.check(result == 0, "WARNING loadPackage ", args[1], " - the routine failed\n");
}

} // namespace

bool isPackageRoutineLoaded(std::string_view libraryName, std::string_view routineName) {
    return loadedRoutines().contains({std::string(libraryName), std::string(routineName)});
}

void* findPackageRoutine(std::string_view libraryName, std::string_view routineName) {
    const std::pair<std::string, std::string> key(libraryName, routineName);
    if (const auto known = loadedRoutines().find(key); known != loadedRoutines().end())
        return known->second;
    void* routine = nullptr;
    if (getLibraryFunction(libraryName, routineName, handOverGlobalPointers, routine) == 0)
        loadedRoutines().emplace(key, routine);
    return routine;
}

PackageInput::PackageInput(const Arguments& args)
    : cursor(args), outer(std::exchange(currentInput, &cursor)) {
    cursor.useApiMessages();
}

PackageInput::~PackageInput() {
    currentInput = outer;
}

Arguments* PackageInput::current() {
    return currentInput;
}

void* callPackageCreationRoutine(const Arguments& args, std::string_view type) {
    void* routine = findPackageRoutine(type, creationRoutineName(type));
    if (routine == nullptr)
        return nullptr;
    const PackageInput input(args);
    return reinterpret_cast<VLM_CreationRoutine>(routine)();
}

std::unique_ptr<UniaxialMaterial> createPackageUniaxialMaterial(const Arguments& args) {
    return wrapOrCreate<UniaxialMaterial, WrapperUniaxialMaterial, VLM_MaterialRecord>(
        args, "Tcl_addWrapperUniaxialMaterial - failed in element function ",
        [](const VLM_MaterialRecord& record) { return record.kind == VLM_UNIAXIAL; });
}

std::unique_ptr<NDMaterial> createPackageNDMaterial(const Arguments& args) {
    return wrapOrCreate<NDMaterial, WrapperNDMaterial, VLM_MaterialRecord>(
        args, "Tcl_addWrapperNDMaterial - failed in element function ",
        [](const VLM_MaterialRecord& record) { return WrapperNDMaterial::isKind(record.kind); });
}

std::unique_ptr<LimitCurve> createPackageLimitCurve(const Arguments& args) {
    return wrapOrCreate<LimitCurve, WrapperLimitCurve, VLM_LimitCurveRecord>(
        args, "Tcl_addWrapperLimitCurve - failed in limit curve function ",
        [](const VLM_LimitCurveRecord&) { return true; });
}

bool Tcl_addWrapperElement(const Arguments& args) {
    auto record = findRecordType<VLM_ElementRecord>(args);
    if (!record)
        return false;
    const int error = fill(*record, args);
    if (error != 0 || !isComplete(*record)) {
        report("Tcl_addWrapperElement - failed in element function ", error, "\n");
        return false;
    }
    const bool added =
        args.domain().addElement(std::make_unique<WrapperElement>(args[1], std::move(record)));
    if (!added)
        report("WARNING could not add element of type: ", args[1], " to the domain\n");
    return added;
}

Commands packageCommands() {
    static const Command commands[] = {
        {"loadPackage", loadPackageCommand},
    };
    return commands;
}

} // namespace velmora
