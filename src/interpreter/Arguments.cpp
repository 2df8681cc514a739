/*
 * Reads the words of a running command into typed values and writes the command's result. Words
 * are converted by a fast path for plain decimals, with Tcl reading the rest, and the cursor moves
 * only past a word that was converted. The `try` readers convert without an interpreter and so
 * leave its result alone; the `read` ones pass it, so that Tcl's explanation stays behind. A
 * failed read leaves the cursor on the offending word, which the failure message relies on to name
 * it.
 */
#include "interpreter/Arguments.h"

#include "core/Matrix.h"
#include "core/stream/HeldMessages.h"
#include "interpreter/Interpreter.h"
#include "interpreter/model/TclModelBuilder.h"

#include <tcl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

namespace velmora {

namespace {

// With an interpreter, a failed conversion leaves Tcl's explanation as its result.

/// Whether the word is a plain decimal: an optional minus, then digits, the first of them no zero
/// unless it stands alone, for which Tcl means what `from_chars` reads. A leading zero would make
/// an integer octal.
bool isPlainDecimal(std::string_view word, bool fraction) {
    std::size_t k = !word.empty() && word[0] == '-' ? 1 : 0;
    const std::size_t digits = k;
    while (k < word.size() && std::isdigit(static_cast<unsigned char>(word[k])))
        ++k;
    // "0" and "-0" pass, but "007" is left to Tcl. So are "1e5", ".5" and "12.", which the checks
    // below or the digit count turn away.
    if (k == digits || (word[digits] == '0' && k > digits + 1))
        return false;
    if (fraction && k < word.size() && word[k] == '.') {
        const std::size_t point = ++k;
        while (k < word.size() && std::isdigit(static_cast<unsigned char>(word[k])))
            ++k;
        if (k == point)
            return false;
    }
    return k == word.size();
}

/// Reads a plain decimal word whole; anything else is Tcl's to read.
template <class Number>
bool readPlain(std::string_view word, Number& value) {
    if (!isPlainDecimal(word, std::is_floating_point_v<Number>))
        return false;
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // A number out of range fails here too, so that Tcl gets to read it or word the refusal:
    // 3000000000 does not fit an int, but `convert` then sees it as a wide integer and reports it
    // as too large.
    return error == std::errc() && stop == end;
}

/// Tcl takes an integer up to the largest unsigned one and wraps it round; this refuses one that
/// an int does not hold.
bool convert(Tcl_Interp* tcl, std::string_view word, int& value) {
    if (readPlain(word, value))
        return true;
    Tcl_Obj* const object = Tcl_NewStringObj(word.data(), static_cast<int>(word.size()));
    // The count taken here makes the release below free the object, on success and failure alike.
    Tcl_IncrRefCount(object);
    Tcl_WideInt wide = 0;
    const bool isInteger = Tcl_GetWideIntFromObj(tcl, object, &wide) == TCL_OK;
    Tcl_DecrRefCount(object);
    if (!isInteger)
        return false;
    if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
        value = static_cast<int>(wide);
        return true;
    }
    if (tcl)
        Tcl_SetObjResult(tcl, Tcl_ObjPrintf("integer value too large to represent: \"%s\"",
                                            std::string(word).c_str()));
    return false;
}

/// Tcl refuses a word that is not a number; one that is infinite, or too large for a double, is
/// refused as well. A plain decimal that `from_chars` reads is finite.
bool convert(Tcl_Interp* tcl, std::string_view word, double& value) {
    if (readPlain(word, value))
        return true;
    // Tcl needs a terminating null, which a view does not promise.
    const std::string text(word);
    if (Tcl_GetDouble(tcl, text.c_str(), &value) != TCL_OK)
        return false;
    if (std::isfinite(value))
        return true;
    if (tcl)
        Tcl_SetObjResult(
            tcl,
            Tcl_ObjPrintf("expected a finite floating-point number but got \"%s\"", text.c_str()));
    return false;
}

template <class Number>
std::optional<Number> tryNumber(Arguments& args) {
    Number value{};
    // Past the last word `peek` gives an empty word, which does not convert, so the end of the
    // command needs no test of its own.
    if (!convert(nullptr, args.peek(), value))
        return std::nullopt;
    args.skip();
    return value;
}

template <class Number>
int countLeading(const Arguments& args) {
    int count = 0;
    // Looks ahead without moving the cursor. Before "1 2 2.5" the count is 2 for integers and 3
    // for reals, and the caller then reads just that many.
    for (Number value{}; convert(nullptr, args.peek(count), value);)
        ++count;
    return count;
}

/// Reads `count` numbers without making room for more than there are words.
template <class Array, class Number>
bool readArray(Arguments& args, bool (Arguments::*read)(Number&), int count, Array& values) {
    if (count < 0)
        return false;
    // A count of 1000000 with three words left makes room for three. The fourth read then fails
    // before anything is stored beyond the end.
    values = Array(std::max(0, std::min(count, args.remaining())));
    for (int i = 0; i < count; ++i) {
        Number value{};
        if (!(args.*read)(value))
            return false;
        values(i) = value;
    }
    return true;
}

std::string formatted(const char* format, double value) {
    // The first call only measures. The second writes its closing null over the string's own
    // terminator, hence the size plus one.
    const int length = std::snprintf(nullptr, 0, format, value);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), ' ');
    std::snprintf(text.data(), text.size() + 1, format, value);
    return text;
}

bool isBlank(char character) {
    // The cast matters because `isspace` is undefined for negative values, which a plain char may
    // hold.
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

} // namespace

VLM_Stream& operator<<(VLM_Stream& stream, const CommandEcho& echo) {
    stream << "Input command: ";
    for (std::string_view word : echo.words)
        stream << word << " ";
    return stream << "\n";
}

void printCommand(Words words) {
    report(CommandEcho{words});
}

void Arguments::skipUnknown(std::string_view command) {
    std::string ignored(peek());
    // The first word is passed whatever it is, so a loop over options moves on each time.
    skip();
    // The test runs on a copy, which leaves this cursor in place until `word` takes the number. In
    // "-foo 1 2 bar" the warning names "-foo 1 2" and the cursor stops at "bar".
    while (more() && Arguments(*this).tryReal())
        ignored.append(" ").append(word());
    if (command.empty())
        report("WARNING ", all[0], " ", all.size() > 1 ? all[1] : "", " - ignoring ", ignored,
               ", which it does not read\n");
    else
        report("WARNING ", command, " - ignoring ", ignored, ", which it does not read\n");
}

Domain& Arguments::domain() const {
    return owner->domain();
}

TclModelBuilder& Arguments::builder() const {
    return found(owner->builder(), "WARNING builder has been destroyed\n");
}

int Arguments::ndm() const {
    return builder().getNDM();
}

int Arguments::ndf() const {
    return builder().getNDF();
}

std::string_view Arguments::operator[](int index) const {
    return index >= 0 && index < size() ? all[static_cast<std::size_t>(index)] : "";
}

Words Arguments::rest() const {
    // `seek` and `skip` do not check their target, and a subspan starting beyond the end would be
    // undefined.
    return all.subspan(static_cast<std::size_t>(std::clamp(cursor, 0, size())));
}

std::optional<int> Arguments::tryInteger() {
    return tryNumber<int>(*this);
}

std::optional<double> Arguments::tryReal() {
    return tryNumber<double>(*this);
}

ID Arguments::leadingIntegers() {
    return integers(countLeading<int>(*this));
}

Vector Arguments::leadingReals() {
    return reals(countLeading<double>(*this));
}

bool Arguments::readWord(std::string_view& value) {
    if (!more())
        return readFailed("VLM_GetStringInput");
    value = peek();
    skip();
    return true;
}

bool Arguments::readInteger(int& value) {
    // The test for more words comes first, so a missing word leaves no explanation from Tcl.
    if (!more() || !convert(owner->tcl(), peek(), value))
        return readFailed("VLM_GetIntInput");
    skip();
    return true;
}

bool Arguments::readReal(double& value) {
    if (!more() || !convert(owner->tcl(), peek(), value))
        return readFailed("VLM_GetDoubleInput");
    skip();
    return true;
}

bool Arguments::readIntegers(int count, ID& values) {
    return readArray(*this, &Arguments::readInteger, count, values);
}

bool Arguments::readReals(int count, Vector& values) {
    return readArray(*this, &Arguments::readReal, count, values);
}

bool Arguments::readList(WordList& items) {
    std::string_view text;
    return readWord(text) && items.split(text);
}

namespace {

bool startsWithLetter(std::string_view word) {
    return !word.empty() && std::isalpha(static_cast<unsigned char>(word.front()));
}

bool isOption(std::string_view word) {
    // The letter after the dash keeps negative numbers such as "-5" from passing for options.
    return word.size() > 1 && word.front() == '-' && startsWithLetter(word.substr(1));
}

} // namespace

std::string Arguments::unreadable(std::string_view expected) const {
    std::string text = "WARNING " + std::string((*this)[0]);
    // Word 1 is named only once the cursor has passed it; otherwise it would be the offending
    // word, which is named below.
    if (cursor > 1 && startsWithLetter((*this)[1]))
        text += " " + std::string((*this)[1]);
    text += " - ";
    // Searches backwards for the nearest option already read. For "recorder Node -precision abc"
    // with the cursor at 3, it finds word 2 and adds "after -precision, ".
    for (int i = cursor - 1; i > 1; --i)
        if (isOption((*this)[i])) {
            text += "after " + std::string((*this)[i]) + ", ";
            break;
        }
    if (more())
        text += std::string(peek()) + " is not " + std::string(expected) + "\n";
    else
        text += std::string(expected) + " is missing\n";
    return text;
}

std::string Arguments::rangeText(int low, int high) {
    return "an integer from " + std::to_string(low) + " to " + std::to_string(high);
}

bool Arguments::readFailed(const char* apiFunction) const {
    // The position printed is the index of the unread word, counting the command's name as 0. The
    // result is always false, so that readers can return it directly.
    if (apiMessages)
        report(apiFunction, " -- error reading ", cursor, "\n");
    return false;
}

void Arguments::setFailureCode(int code) const {
    owner->setFailureCode(code);
}

void Arguments::failWithResult(std::string_view text) const {
    setResult(text);
    fatalError();
}

void Arguments::setResult(std::string_view text) const {
    Tcl_SetObjResult(owner->tcl(), Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
}

void Arguments::setResult(const char* format, double value) const {
    setResult(formatted(format, value));
}

void Arguments::appendResult(std::string_view text) const {
    // The copy supplies the terminating null, and the null pointer ends the variable argument
    // list.
    Tcl_AppendResult(owner->tcl(), std::string(text).c_str(), nullptr);
}

void Arguments::appendResult(const char* format, double value) const {
    const std::string number = formatted(format, value);
    const std::string_view before = owner->result();
    // After "1.5" the number "2" gets a blank, giving "1.5 2". An empty result gets none, nor does
    // a format that brings its own, such as " %g".
    if (!before.empty() && !isBlank(before.back()) && !isBlank(number[0]))
        appendResult(" ");
    appendResult(number);
}

void Arguments::appendResult(const char* format, const Vector& values) const {
    for (int i = 0; i < values.Size(); ++i)
        appendResult(format, values(i));
}

void Arguments::appendResult(const char* format, const Matrix& values) const {
    for (int row = 0; row < values.noRows(); ++row)
        for (int column = 0; column < values.noCols(); ++column)
            appendResult(format, values(row, column));
}

void Arguments::evaluate(std::string_view script) const {
    const int code = owner->evaluate(script);
    // Any code but TCL_OK counts as failure and is handed on as it is, so TCL_BREAK or TCL_RETURN
    // is not turned into an error.
    if (code != TCL_OK)
        failWithCode(code);
}

void givingReasonAsResult(Arguments& args, void (*command)(Arguments&)) {
    // Must exist before the command runs, so that it holds what is reported on the way to the
    // refusal.
    const CopiedMessages reason;
    try {
        command(args);
    } catch (const CommandAbandoned&) {
        // Replaces whatever result the command had built up. The exception goes on afterwards, so
        // the command still fails; other exceptions pass by with the result untouched.
        args.setResult(reason.text());
        throw;
    }
}

} // namespace velmora
