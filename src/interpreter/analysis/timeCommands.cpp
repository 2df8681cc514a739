/*
 * Runs the commands that set and report the domain's time, make its loads constant and report the
 * load factor of a pattern. Times from a script go through one reader that refuses infinite and
 * NaN values, and current and committed time are set together. A format given to `getTime` is
 * checked before it is used for printing.
 */
#include "domain/Domain.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

double readTime(Arguments& args, const char* message) {
    const double time = args.real(message);
    args.check(std::isfinite(time), message);
    return time;
}

void setTimes(Domain& domain, double time) {
    domain.setCurrentTime(time);
    domain.setCommittedTime(time);
}

void loadConstCommand(Arguments& args) {
    // The loads are constant even when the time that follows cannot be read.
    args.domain().setLoadConst();
    // The time is read only when `-time` and its value are all that is left. In `loadConst -time 0
    // x` three words remain, so no time is set and all three are skipped.
    if (args.remaining() == 2 && args.accept("-time"))
        setTimes(args.domain(), readTime(args, "WARNING readingvalue - loadConst -time value \n"));
    while (args.more())
        args.skipUnknown("loadConst");
}

void setTimeCommand(Arguments& args) {
    args.require(1, "WARNING illegal command - time pseudoTime? \n");
    // The domain changes only after the time has been read, so a bad value leaves both times as
    // they were.
    const double time = readTime(args, "WARNING reading time value - time pseudoTime? \n");
    while (args.more())
        args.skipUnknown("setTime");
    setTimes(args.domain(), time);
}

/// Takes up to `most` leading characters that are among `allowed`; returns whether it took any.
bool take(std::string_view& text, std::string_view allowed, std::size_t most) {
    // When all of the text is allowed the search gives npos, the largest size, and the minimum
    // falls back to the text's length. From `25f`, with digits and `most` 3, it takes 2 and leaves
    // `f`.
    const std::size_t count = std::min({text.find_first_not_of(allowed), text.size(), most});
    text.remove_prefix(count);
    return count > 0;
}

/// Whether printf would take exactly one double for the format, and write a text of modest size.
bool isFormatOfOneDouble(std::string_view format) {
    constexpr std::string_view digits = "0123456789";
    constexpr std::size_t mostDigits = 3;
    int conversions = 0;
    for (auto percent = format.find('%'); percent != format.npos; percent = format.find('%')) {
        format.remove_prefix(percent + 1);
        // `%%` prints a percent sign and uses no argument, so it is not counted.
        if (take(format, "%", 1))
            continue;
        // The parts are taken in the order printf expects. `%8.3f` passes; `%*f` stops at the
        // star, which would use a second argument, and `%1234f` at its fourth digit.
        take(format, "-+ #0", format.size());
        take(format, digits, mostDigits);
        if (take(format, ".", 1))
            take(format, digits, mostDigits);
        take(format, "l", 1);
        if (!take(format, "aAeEfFgG", 1))
            return false;
        ++conversions;
    }
    return conversions == 1;
}

void getTimeCommand(Arguments& args) {
    // The word is copied because `c_str()` ends in a null character, which a string_view does not
    // promise.
    const std::string format(args.more() ? args.word() : "%f");
    // A word after the format is an error here, where the other commands of this group skip it.
    args.check(!args.more() && isFormatOfOneDouble(format),
               "WARNING want - getTime <format?>, a format with one floating-point conversion\n");
    args.setResult(format.c_str(), args.domain().getCurrentTime());
}

void getLoadFactorCommand(Arguments& args) {
    args.require(1, "WARNING no load pattern supplied -- getLoadFactor\n");
    const int tag = args.integer("ERROR reading load pattern tag -- getLoadFactor\n");
    while (args.more())
        args.skipUnknown("getLoadFactor");
    const LoadPattern& pattern =
        args.found(args.domain().getLoadPattern(tag), "ERROR load pattern with tag ", tag,
                   " not found in domain -- getLoadFactor\n");
    args.setResult("%f", pattern.getLoadFactor());
}

} // namespace

Commands timeCommands() {
    static const Command commands[] = {
        {"loadConst", loadConstCommand},
        {"setTime", setTimeCommand},
        {"getTime", getTimeCommand},
        {"getLoadFactor", getLoadFactorCommand},
    };
    return commands;
}

} // namespace velmora
