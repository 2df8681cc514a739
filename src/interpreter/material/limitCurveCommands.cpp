#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "interpreter/package/Packages.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"

namespace velmora {

namespace {

using LimitCurveType = CreationRow<LimitCurve>;

const TypeTable<LimitCurveType>& limitCurveTypes() {
    static const TypeTable<LimitCurveType> table(
        std::initializer_list<std::span<const LimitCurveType>>{});
    return table;
}

void TclLimitCurveCommand(Arguments& args) {
    args.require(7, "WARNING insufficient number of limit curve arguments\n"
                    "Want: limitCurve type? tag? <specific curve args>\n");
    const std::string_view word = args.word();
    const LimitCurveType* type = limitCurveTypes().find(word);
    auto curve = type ? type->routine(args) : createPackageLimitCurve(args);
    if (!curve)
        fatalError("WARNING could not create LimitCurve ", word, "\n");
    if (!addLimitCurve(std::move(curve)))
        fatalError();
}

} // namespace

Commands limitCurveCommands() {
    static const Command commands[] = {
        {"limitCurve", TclLimitCurveCommand, [] { return limitCurveTypes().words(); }},
    };
    return commands;
}

} // namespace velmora
