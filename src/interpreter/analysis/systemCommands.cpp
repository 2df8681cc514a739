/*
 * Runs the `system` command, which picks the system of linear equations that the analysis solves.
 * The type word is looked up in a static table whose routines read their own options and build the
 * system; a word the table lacks is offered to the packages. A routine may also return null, which
 * means that the present system stays.
 */
#include "core/Words.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "interpreter/analysis/AnalysisState.h"
#include "interpreter/package/Packages.h"
#include "system/cholesky/SymSparseLinSOE.h"
#include "system/dense/BandGenLinSOE.h"
#include "system/dense/BandSPDLinSOE.h"
#include "system/dense/DiagonalSOE.h"
#include "system/dense/FullGenLinSOE.h"
#include "system/profile/ProfileSPDLinSOE.h"
#include "system/profile/SProfileSPDLinSOE.h"
#include "system/sparse/SparseGenColLinSOE.h"
#include "system/sparse/SparseGenRowLinSOE.h"
#include "system/sparse/UmfpackGenLinSOE.h"

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

using SystemType = CreationRow<LinearSOE>;

// Reads nothing, so the words after such a type are left for systemCommand to skip.
template <class System>
std::unique_ptr<LinearSOE> plain(Arguments&) {
    return std::make_unique<System>();
}

/// Reads the flags, and the options whose integer values no solver here has a use for, each a whole
/// number from `lowest` on; passes over other words with a warning.
template <class... Options>
void skipIntegerOptions(Arguments& args, int lowest, std::initializer_list<std::string_view> flags,
                        const Options&... options) {
    while (args.more()) {
        // An option counts only when a word follows it. For SuperLU, `-np 4 -piv x` reads 4 as the
        // value, takes `-piv` as a flag and passes over `x`.
        if (args.remaining() >= 2 && isOneOf(args.peek(), options...)) {
            args.skip();
            // The value is read for its check alone and then dropped. The lower bound comes from
            // the caller: `-np 0` is in range for superLU, while `-lValueFact 0` is out of range
            // for umfpack.
            args.integerIn(lowest, std::numeric_limits<int>::max());
        } else if (std::find(flags.begin(), flags.end(), args.peek()) != flags.end()) {
            args.skip();
        } else {
            args.skipUnknown();
        }
    }
}

std::unique_ptr<LinearSOE> superLU(Arguments& args) {
    skipIntegerOptions(args, 0, {"p", "piv", "-piv"}, "-np", "np", "-npRow", "npRow", "-npCol",
                       "npCol");
    return std::make_unique<SparseGenColLinSOE>();
}

std::unique_ptr<LinearSOE> umfpack(Arguments& args) {
    skipIntegerOptions(args, 1, {}, "-lValueFact", "-lvalueFact", "-LVALUE");
    return std::make_unique<UmfpackGenLinSOE>();
}

std::unique_ptr<LinearSOE> sparseSymmetric(Arguments& args) {
    using Ordering = SymSparseLinSOE::Ordering;
    // An ordering is read only when it is the one word left. With none, or with several, the
    // default system is built and systemCommand skips the words.
    if (args.remaining() != 1)
        return std::make_unique<SymSparseLinSOE>();
    // `args[1]` is the type word as typed, so the message shows the spelling that was used.
    const int method = args.integer("WARNING system ", args[1], " - invalid ordering\n");
    args.check(method >= 1, "WARNING system ", args[1], " - invalid ordering\n");
    // Numbers above `Ordering::None` are lowered to it, since enumerators compare as their
    // underlying integers. The check before this keeps out zero and negative numbers.
    return std::make_unique<SymSparseLinSOE>(
        std::min(static_cast<Ordering>(method), Ordering::None));
}

/// The choice whose position the next word has among `words`.
template <class Choice>
Choice readChoice(Arguments& args, std::initializer_list<std::string_view> words) {
    // The word is put in lower case, so the entries of `words` must be lower case too. Their order
    // must follow the enumerators, because the position becomes the value: `cg` is at position 2
    // of the solver list and gives the method with value 2.
    const std::string word = toLowerCase(args.word());
    const auto found = std::find(words.begin(), words.end(), word);
    // The value has been taken already, so the option it belongs to, such as `-pre`, lies two
    // words back.
    args.check(found != words.end(), "WARNING system CuSP - unknown ", args.peek(-2), ": ", word,
               "\n");
    return static_cast<Choice>(found - words.begin());
}

std::unique_ptr<LinearSOE> gpu(Arguments& args) {
    CuSPSettings settings;
    while (args.more()) {
        const std::string option = toLowerCase(args.peek());
        // Past this guard the option is one of the four and has a value after it. A lone `-rtol`
        // at the end is skipped as unknown.
        if (args.remaining() < 2 || !isOneOf(option, "-rtol", "-mint", "-pre", "-solver")) {
            args.skipUnknown();
            continue;
        }
        args.skip();
        if (option == "-rtol")
            settings.relTol = args.real("WARNING system CuSP - invalid -rTol\n");
        else if (option == "-mint")
            settings.maxIterations = args.integerIn(1, std::numeric_limits<int>::max(),
                                                    "WARNING system CuSP - invalid -mInt\n");
        else if (option == "-pre")
            settings.preconditioner =
                readChoice<CuSPSettings::Preconditioner>(args, {"none", "diagonal", "ainv"});
        else if (option == "-solver")
            settings.solverType =
                readChoice<CuSPSettings::Method>(args, {"bicg", "bicgstab", "cg", "gmres"});
    }
    return std::make_unique<SparseGenRowLinSOE>(settings);
}

/// The word is accepted, and the present system stays; without one it fails.
std::unique_ptr<LinearSOE> pfem(Arguments& args) {
    args.check(analysisState(args).getLinearSOE(),
               "WARNING system PFEM keeps the system there is, and there is none\n");
    // Null tells systemCommand to install nothing.
    return nullptr;
}

const TypeTable<SystemType>& systemTypes() {
    static const SystemType types[] = {
        {{"BandGeneral", "BandGEN", "BandGen"}, plain<BandGenLinSOE>},
        {{"BandSPD"}, plain<BandSPDLinSOE>},
        {{"CuSP"}, gpu},
        {{"Diagonal", "MPIDiagonal"}, plain<DiagonalSOE>},
        {{"FullGeneral"}, plain<FullGenLinSOE>},
        {{"PFEM"}, pfem},
        {{"ProfileSPD"}, plain<ProfileSPDLinSOE>},
        {{"SparseGeneral", "SuperLU", "SparseGEN"}, superLU},
        {{"SparseSPD", "SparseSYM"}, sparseSymmetric},
        {{"SProfileSPD"}, plain<SProfileSPDLinSOE>},
        {{"UmfPack", "Umfpack"}, umfpack},
    };
    static const TypeTable<SystemType> table{types};
    return table;
}

void systemCommand(Arguments& args) {
    const std::string_view word = args.word("WARNING need to specify a model type \n");
    // CuSP is accepted in any case, so `cusp` and `CUSP` both become the table's spelling; other
    // words are looked up as typed.
    const SystemType* type = systemTypes().find(toLowerCase(word) == "cusp" ? "CuSP" : word);
    auto system = type ? type->routine(args) : createFromPackage<LinearSOE>(args);
    // A null system is an error only when the table has no such type, because a table routine
    // returns null on purpose to keep the present system.
    args.check(type || system, "WARNING system ", word, " is unknown or not installed\n");
    // Surplus words are skipped for table types only; those after a package's type are left to the
    // package.
    while (type && args.more())
        args.skipUnknown();
    if (system)
        analysisState(args).setLinearSOE(std::move(system));
}

} // namespace

Commands systemCommands() {
    static const Command commands[] = {
        {"system", systemCommand, [] { return systemTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
