/*
 * Builds p-y, t-z and q-z soil springs from interpreter words. The simple and liquefiable springs
 * begin with readSpringTag, which takes the tag, checks the words left and sets the error context,
 * so it must run before their values are read. The liquefiable springs end with a source of
 * effective stress, either two solid elements or a time series. pyZOTH does its own reading and is
 * the one entry in the table without the grouped kind.
 */
#include "domain/loads/series/TimeSeries.h"
#include "interpreter/Banner.h"
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/soil/LiquefiableSprings.h"
#include "material/uniaxial/soil/QzSprings.h"
#include "material/uniaxial/soil/pyZOTH.h"

namespace velmora {

namespace {

/// Reads the tag of a soil spring, which at least `numValues` words must follow as in `usage`.
int readSpringTag(Arguments& args, int numValues, const char* usage) {
    // Has to come before the tag is taken, while the previous word is still the type name. The
    // copy lets one function word its messages for any spring.
    const std::string type(args.previous());
    const int tag = args.integer("WARNING invalid uniaxialMaterial tag\n", args.echo());
    // The tag is already gone, so numValues counts only the words after it.
    checkUsage(args, args.remaining() >= numValues, (type + " tag? " + usage).c_str());
    args.setContext("uniaxialMaterial ", type, ": ", tag, "\n");
    return tag;
}

PyParameters readPyParameters(Arguments& args) {
    PyParameters p;
    p.soilType = args.integer("WARNING invalid soilType\n");
    readNamed(args, {{"pult", p.pult}, {"y50", p.y50}, {"drag", p.drag}, {"dashpot", p.dashpot}});
    return p;
}

TzParameters readTzParameters(Arguments& args) {
    TzParameters p;
    p.tzType = args.integer("WARNING invalid tzType\n");
    readNamed(args, {{"tult", p.tult}, {"z50", p.z50}, {"dashpot", p.dashpot}});
    return p;
}

EffectiveStressSource readStressSource(Arguments& args) {
    // The flag is taken only when it matches; otherwise the same word is left to be read as the
    // first element tag.
    if (args.accept("-timeSeries")) {
        auto series = getTimeSeries(args.integer("WARNING time Series\n"));
        // A tag that yields no series is refused here, before a stress source is built around a
        // null pointer.
        args.check(series != nullptr);
        return {args.domain(), std::move(series)};
    }
    const auto [solidElem1, solidElem2] = args.integers<2>("WARNING invalid solidElem\n");
    return {args.domain(), solidElem1, solidElem2};
}

template <class Spring>
std::unique_ptr<UniaxialMaterial> createPySpring(Arguments& args) {
    // Four covers soilType, pult, y50 and drag; dashpot is not counted.
    const int tag = readSpringTag(args, 4, "soilType? pult? y50? drag? dashpot? ");
    return std::make_unique<Spring>(tag, readPyParameters(args));
}

template <class Spring>
std::unique_ptr<UniaxialMaterial> createTzSpring(Arguments& args) {
    const int tag = readSpringTag(args, 3, "tzType? tult? z50? dashpot? ");
    return std::make_unique<Spring>(tag, readTzParameters(args));
}

template <class Spring>
std::unique_ptr<UniaxialMaterial> createQzSpring(Arguments& args) {
    // Three covers QzType, Qult and z50; suction and dashpot are not counted.
    const int tag = readSpringTag(args, 3, "QzType? Qult? z50? suction? dashpot? ");
    QzParameters p;
    p.QzType = args.integer("WARNING invalid QzType\n");
    readNamed(args,
              {{"Qult", p.Qult}, {"z50", p.z50}, {"suction", p.suction}, {"dashpot", p.dashpot}});
    return std::make_unique<Spring>(tag, p);
}

std::unique_ptr<UniaxialMaterial> createPyLiq1(Arguments& args) {
    const int tag = readSpringTag(
        args, 8,
        "soilType? pult? y50? drag? dashpot? pRes? solidElem1? solidElem2?\n"
        "or: uniaxialMaterial PyLiq1 tag? soilType? pult? y50? drag? dashpot? -timeSeries "
        "seriesTag?");
    // Parameters and pRes are read in statements of their own because C++ does not fix the order
    // in which function arguments are evaluated, while the words must be taken from left to right.
    // Only the last read, the stress source, may sit inside the call.
    const PyParameters p = readPyParameters(args);
    const double pRes = args.real("WARNING invalid pRes\n");
    return std::make_unique<PyLiq1>(tag, p, pRes, readStressSource(args));
}

std::unique_ptr<UniaxialMaterial> createTzLiq1(Arguments& args) {
    // Six is four spring values plus two words of stress source: two element tags, or the flag and
    // a series tag.
    const int tag = readSpringTag(
        args, 6,
        "tzType? tult? z50? dashpot? solidElem1? solidElem2?\n"
        "or: uniaxialMaterial TzLiq1 tag? tzType? tult? z50? dashpot? -timeSeries seriesTag?");
    const TzParameters p = readTzParameters(args);
    return std::make_unique<TzLiq1>(tag, p, readStressSource(args));
}

std::unique_ptr<UniaxialMaterial> VLM_pyZOTH(Arguments& args) {
    printBanner("pyZOTH uniaxial material - a p-y spring with a cube-root backbone");
    args.useApiMessages();
    // Exactly five words, the tag included.
    args.check(args.remaining() == 5,
               "Invalid #args,  want: uniaxialMaterial pyZOTH tag? soilType? pult? y50? Cd? \n");
    int tag = 0;
    pyZOTH::Parameters p;
    args.read({&tag, &p.soilType},
              "WARNING invalid tag or soilType uniaxialMaterial pyZOTHMaterial\n");
    // The tag was read by the call above, so this message can name it.
    args.read({&p.pult, &p.y50, &p.Cd}, "Invalid pyData data for material uniaxial pyZOTH ", tag,
              "\n");
    return std::make_unique<pyZOTH>(tag, p);
}

} // namespace

std::span<const UniaxialType> soilSpringTypes() {
    constexpr auto grouped = UniaxialType::Kind::Grouped;
    static const UniaxialType types[] = {
        {{"PySimple1"}, createPySpring<PySimple1>, grouped},
        {{"PySimple2"}, createPySpring<PySimple2>, grouped},
        {{"PyLiq1"}, createPyLiq1, grouped},
        {{"TzSimple1"}, createTzSpring<TzSimple1>, grouped},
        {{"TzSimple2"}, createTzSpring<TzSimple2>, grouped},
        {{"TzLiq1"}, createTzLiq1, grouped},
        {{"QzSimple1"}, createQzSpring<QzSimple1>, grouped},
        {{"QzSimple2"}, createQzSpring<QzSimple2>, grouped},
        {{"pyZOTH", "PYZOTH"}, VLM_pyZOTH},
    };
    return types;
}

} // namespace velmora
