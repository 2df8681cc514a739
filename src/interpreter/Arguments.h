#pragma once

#include "core/Error.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "core/Words.h"
#include "interpreter/WordList.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>

namespace velmora {

class Domain;
class Interpreter;
class Matrix;
class TclModelBuilder;

/// The words of a command as a message part: prints what `printCommand` prints.
struct CommandEcho {
    Words words;
};

VLM_Stream& operator<<(VLM_Stream& stream, const CommandEcho& echo);

/// Writes "Input command: " and the words, each followed by a blank, to the error stream.
void printCommand(Words words);

/// A cursor over the words of the running command, with typed readers, and the way to the
/// command's result. Word 0 is the command's name.
///
/// A reader takes the parts of the message that it prints when the word is missing or wrong; it
/// then prints the standing context, if any, and abandons the command:
///
///     const int tag = args.integer("WARNING invalid tag: ", args.peek(), "\n");
///     args.setContext("Example material: ", tag, "\n");
///     parameters.E = args.real("WARNING invalid E\n");
///     if (args.accept("-eta"))
///         parameters.eta = args.real("WARNING invalid eta\n");
class Arguments {
public:
    Arguments(Interpreter& interpreter, Words words, int cursor = 1)
        : owner(&interpreter), all(words), cursor(cursor) {}

    // The surroundings of the command.

    Interpreter& interpreter() const { return *owner; }
    Domain& domain() const;
    /// Fails without a builder. The reference does not outlive a call of `evaluate`.
    TclModelBuilder& builder() const;
    int ndm() const;
    int ndf() const;

    // Looking and moving. A word outside the command is empty.

    Words words() const { return all; }
    int size() const { return static_cast<int>(all.size()); }
    std::string_view operator[](int index) const;
    std::string_view peek(int ahead = 0) const { return (*this)[cursor + ahead]; }
    std::string_view previous() const { return peek(-1); }
    /// The words not read yet.
    Words rest() const;
    int remaining() const { return size() - cursor; }
    bool more() const { return remaining() > 0; }
    int position() const { return cursor; }
    void seek(int index) { cursor = index; }
    void skip(int count = 1) { cursor += count; }
    /// Passes a word that the command's grammar does not know, and the numbers that follow it,
    /// with a warning that names them and the command: its first two words, or `command`.
    void skipUnknown(std::string_view command = {});
    CommandEcho echo() const { return {all}; }

    // Readers that never fail: they move on only when the next word suits.

    template <class... Spellings>
    bool accept(const Spellings&... spellings) {
        const bool matches = more() && ((peek() == spellings) || ...);
        if (matches)
            skip();
        return matches;
    }
    std::optional<int> tryInteger();
    std::optional<double> tryReal();
    /// As many numbers as follow, possibly none.
    ID leadingIntegers();
    Vector leadingReals();

    // Readers that fail with the given message.

    /// From here on a failed reader first prints the line of its counterpart in the argument API
    /// ("VLM_GetIntInput -- error reading 4").
    void useApiMessages(bool use = true) { apiMessages = use; }

    template <class... Parts>
    std::string_view word(const Parts&... message) {
        std::string_view value;
        if (!readWord(value))
            failToRead("a word", message...);
        return value;
    }
    template <class... Parts>
    int integer(const Parts&... message) {
        int value = 0;
        if (!readInteger(value))
            failToRead("an integer", message...);
        return value;
    }
    template <class... Parts>
    double real(const Parts&... message) {
        double value = 0;
        if (!readReal(value))
            failToRead("a number", message...);
        return value;
    }
    /// An integer from `low` to `high`.
    template <class... Parts>
    int integerIn(int low, int high, const Parts&... message) {
        const int value = integer(message...);
        if (value < low || value > high) {
            skip(-1);
            failToRead(rangeText(low, high), message...);
        }
        return value;
    }
    /// A size from 0 to `limit`. The limit of a count of words to come is `remaining()`.
    template <class... Parts>
    int count(int limit, const Parts&... message) {
        return integerIn(0, limit, message...);
    }
    /// `absent` at the end of the command.
    template <class... Parts>
    int optionalInteger(int absent, const Parts&... message) {
        return more() ? integer(message...) : absent;
    }
    template <class... Parts>
    double optionalReal(double absent, const Parts&... message) {
        return more() ? real(message...) : absent;
    }
    /// A block of numbers that share a message: `args.read({&p.fy, &p.E0, &p.b}, "...")`.
    template <class... Parts>
    void read(std::initializer_list<int*> targets, const Parts&... message) {
        for (int* target : targets)
            *target = integer(message...);
    }
    template <class... Parts>
    void read(std::initializer_list<double*> targets, const Parts&... message) {
        for (double* target : targets)
            *target = real(message...);
    }
    /// `const auto [tag, iNode, jNode] = args.integers<3>("...")`.
    template <std::size_t N, class... Parts>
    std::array<int, N> integers(const Parts&... message) {
        std::array<int, N> values{};
        for (int& value : values)
            value = integer(message...);
        return values;
    }
    template <std::size_t N, class... Parts>
    std::array<double, N> reals(const Parts&... message) {
        std::array<double, N> values{};
        for (double& value : values)
            value = real(message...);
        return values;
    }
    /// The next `count` words. Any count is safe: one that is negative or too large fails.
    template <class... Parts>
    ID integers(int count, const Parts&... message) {
        ID values;
        check(readIntegers(count, values), message...);
        return values;
    }
    template <class... Parts>
    Vector reals(int count, const Parts&... message) {
        Vector values;
        check(readReals(count, values), message...);
        return values;
    }
    /// The next word, split as a Tcl list; read it with `Arguments(interpreter(), list.words(),
    /// 0)`.
    template <class... Parts>
    WordList list(const Parts&... message) {
        WordList items;
        check(readList(items), message...);
        return items;
    }

    // The readers under those above: they report by their result and do not abandon the command.

    bool readWord(std::string_view& value);
    bool readInteger(int& value);
    bool readReal(double& value);

    // Failing.

    /// Sets the text, made of strings and integers, that follows every later failure message.
    template <class... Parts>
    void setContext(const Parts&... parts) {
        context.clear();
        (appendContext(parts), ...);
    }
    template <class... Parts>
    [[noreturn]] void fail(const Parts&... message) const {
        fatalError(message..., context);
    }
    template <class... Parts>
    void check(bool condition, const Parts&... message) const {
        if (!condition)
            fail(message...);
    }
    /// Fails as `fail` does for the word at the cursor, which is not `expected`. A reader given no
    /// message, where no context stands either, names the command, the option that it reads for
    /// and the word, rather than fail in silence.
    template <class... Parts>
    [[noreturn]] void failToRead(std::string_view expected, const Parts&... message) const {
        if constexpr (sizeof...(Parts) == 0)
            if (context.empty())
                fail(unreadable(expected));
        fail(message...);
    }
    /// Fails unless at least `count` words remain.
    template <class... Parts>
    void require(int count, const Parts&... message) const {
        check(remaining() >= count, message...);
    }
    /// What a look-up found: `args.found(getUniaxialMaterial(tag), "WARNING no material\n")`.
    template <class T, class... Parts>
    T& found(T* object, const Parts&... message) const {
        check(object != nullptr, message...);
        return *object;
    }
    /// Fails with a completion code other than Tcl's error code.
    template <class... Parts>
    [[noreturn]] void failWithCode(int code, const Parts&... message) const {
        setFailureCode(code);
        fail(message...);
    }
    /// Fails with the text as the interpreter's result; prints nothing.
    [[noreturn]] void failWithResult(std::string_view text) const;

    // The command's result. Formats are those of printf, for one double.

    void setResult(std::string_view text) const;
    void setResult(int value) const { setResult(std::to_string(value)); }
    void setResult(const char* format, double value) const;
    void appendResult(std::string_view text) const;
    /// Puts a blank before the number where it would run into the one before it.
    void appendResult(const char* format, double value) const;
    void appendResult(const char* format, const Vector& values) const;
    /// Row by row.
    void appendResult(const char* format, const Matrix& values) const;

    /// Evaluates a script in the caller's scope, and fails as the script does when it does.
    void evaluate(std::string_view script) const;

private:
    bool readIntegers(int count, ID& values);
    bool readReals(int count, Vector& values);
    bool readList(WordList& items);
    bool readFailed(const char* apiFunction) const;
    /// "WARNING recorder Node - after -precision, abc is not an integer\n", and its kin.
    std::string unreadable(std::string_view expected) const;
    static std::string rangeText(int low, int high);
    void setFailureCode(int code) const;

    template <class Part>
    void appendContext(const Part& part) {
        if constexpr (std::is_same_v<Part, int>)
            context += std::to_string(part);
        else
            context += std::string_view(part);
    }

    Interpreter* owner;
    Words all;
    int cursor;
    bool apiMessages = false;
    std::string context;
};

/// Runs a command whose refusals a script reads: what it, and the objects it drives, report of a
/// refusal is its reason, the command's result as well as its messages.
void givingReasonAsResult(Arguments& args, void (*command)(Arguments&));

} // namespace velmora
