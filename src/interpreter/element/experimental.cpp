// Builders of the elements that exchange their state with an outside program, and of the copy
// of another element.

#include "element/experimental/Actuator.h"
#include "element/experimental/Adapter.h"
#include "element/experimental/GenericClient.h"
#include "element/experimental/GenericCopy.h"
#include "interpreter/element/ElementType.h"

#include <vector>

namespace velmora {

namespace {

/// The index of the first word from `start` on that is one of `ends`, or the end of the words.
int findWord(const Arguments& args, int start, std::initializer_list<std::string_view> ends) {
    // When none of `ends` occurs the result is args.size(), so callers can subtract the cursor
    // position to get a count. From position 4, the words "1 2 -dof" stop at index 6 and give 2.
    int index = start;
    while (index < args.size() && std::ranges::find(ends, args[index]) == ends.end())
        ++index;
    return index;
}

/// "-node Nd1 ... Ndk" up to the first of `ends`, with the messages of the builders.
ID readNodeList(Arguments& args, std::initializer_list<std::string_view> ends) {
    args.check(args.accept("-node"), "WARNING expecting -node flag\n");
    // The count is fixed before a number is read, and the word that ends the list stays unread for
    // the caller to accept. Without an end word, all remaining words are taken as nodes.
    const int count = findWord(args, args.position(), ends) - args.position();
    args.check(count > 0, "WARNING no nodes specified\n");
    return args.integers(count, "WARNING invalid node\n");
}

/// One "-dof" group for each node, its numbers up to the next of `ends`, each less 1.
std::vector<ID> readDofLists(Arguments& args, int numNodes,
                             std::initializer_list<std::string_view> ends) {
    // `ends` has to include "-dof" itself, or the first group would run into the next one. For two
    // nodes, "-dof 1 2 -dof 1" gives the lists {0, 1} and {0}: the command counts from 1, the
    // lists from 0. A group without numbers gives an empty list.
    std::vector<ID> lists;
    for (int i = 0; i < numNodes; ++i) {
        args.check(args.accept("-dof"), "WARNING expect -dof\n");
        const int count = findWord(args, args.position(), ends) - args.position();
        ID list(count);
        for (int k = 0; k < count; ++k)
            list(k) = args.integer("WARNING invalid dof\n") - 1;
        lists.push_back(std::move(list));
    }
    return lists;
}

/// `count` x `count` terms, row by row.
Matrix readSquare(Arguments& args, int count, const char* invalid) {
    // The caller checks that enough words remain, so that a short matrix gets its own message.
    // With `count` 2, the words "1 2 3 4" put 2 in terms(0, 1) and 3 in terms(1, 0).
    Matrix terms(count, count);
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            terms(i, j) = args.real(invalid);
    return terms;
}

// Both actuator commands share this reader. They differ only in the class constructed and in the
// word used in messages.
template <class ActuatorClass>
void addActuator(Arguments& args, std::string_view word) {
    args.check(args.remaining() >= 5, "WARNING insufficient arguments\n", args.echo(),
               "Want: element ", word, " eleTag iNode jNode EA ipPort <-doRayleigh> <-rho rho>\n");
    ActuatorElement::Parameters parameters;
    parameters.ndm = args.ndm();
    const int tag = args.integer("WARNING invalid ", word, " eleTag", "\n");
    args.setContext(word, " element: ", tag, "\n");
    const int iNode = args.integer("WARNING invalid iNode\n");
    const int jNode = args.integer("WARNING invalid jNode\n");
    parameters.EA = args.real("WARNING invalid EA\n");
    parameters.port = args.integer("WARNING invalid ipPort\n");
    // `index` scans the words while the cursor moves only to read a value. The number after "-rho"
    // is therefore visited again by the scan, where it matches no option. Unknown words are passed
    // over, as is a "-rho" with nothing after it.
    for (int index = args.position(); index < args.size(); ++index) {
        if (args[index] == "-doRayleigh") {
            parameters.addRayleigh = true;
        } else if (args[index] == "-rho" && index + 1 < args.size()) {
            args.seek(index + 1);
            parameters.rho = args.real("WARNING invalid rho\n");
        }
    }
    // The scan leaves the cursor after the last value read, so it is moved to the end to count
    // every word as used.
    args.seek(args.size());
    addElement(args, std::make_unique<ActuatorClass>(tag, iNode, jNode, parameters),
               "WARNING could not add element to the domain\n");
}

void TclModelBuilder_addActuator(Arguments& args) {
    addActuator<Actuator>(args, "actuator");
}

void TclModelBuilder_addCorotActuator(Arguments& args) {
    addActuator<ActuatorCorot>(args, "corotActuator");
}

void TclModelBuilder_addAdapter(Arguments& args) {
    args.check(args.remaining() >= 7, "WARNING insufficient arguments\n", args.echo(),
               "Want: element adapter eleTag -node Ndi Ndj ... -dof dofNdi -dof dofNdj ... -stif "
               "Kij ipPort <-doRayleigh> <-mass Mij>\n");
    const int tag = args.integer("WARNING invalid adapter eleTag", "\n");
    args.setContext("adapter element: ", tag, "\n");
    const ID nodes = readNodeList(args, {"-dof"});
    std::vector<ID> dofs = readDofLists(args, nodes.Size(), {"-dof", "-stif"});
    // The total over all nodes sets the size of both matrices. Groups of 3 and 2 numbers give 5,
    // so 25 stiffness terms are read.
    int numDOF = 0;
    for (const ID& list : dofs)
        numDOF += list.Size();
    args.check(args.accept("-stif"), "WARNING expecting -stif flag\n");
    // The one extra word is the port, which follows the matrix directly.
    args.check(args.remaining() >= numDOF * numDOF + 1,
               "WARNING incorrect number of stiffness terms\n");
    const Matrix kb = readSquare(args, numDOF, "WARNING invalid stiffness term\n");
    const int port = args.integer("WARNING invalid ipPort\n");

    bool addRayleigh = false;
    // Left empty unless "-mass" is given, which keeps "no mass matrix" distinct from a matrix of
    // zeros.
    std::optional<Matrix> mb;
    for (int index = args.position(); index < args.size(); ++index) {
        if (args[index] == "-doRayleigh") {
            addRayleigh = true;
        } else if (args[index] == "-mass") {
            args.seek(index + 1);
            args.check(args.remaining() >= numDOF * numDOF,
                       "WARNING incorrect number of mass terms\n");
            mb = readSquare(args, numDOF, "WARNING invalid mass term\n");
            // Steps back by one because the loop increments next. With "-mass" at index 20 and
            // numDOF 2, the terms fill 21 to 24, the cursor stands at 25, and the scan resumes
            // there.
            index = args.position() - 1;
        }
    }
    args.seek(args.size());
    addElement(args,
               std::make_unique<Adapter>(tag, nodes, std::move(dofs), kb, port, addRayleigh,
                                         std::move(mb)),
               "WARNING could not add element to the domain\n");
}

void TclModelBuilder_addGenericClient(Arguments& args) {
    args.check(args.remaining() >= 7, "WARNING insufficient arguments\n", args.echo(),
               "Want: element genericClient eleTag -node Ndi Ndj ... -dof dofNdi -dof dofNdj ... "
               "-server ipPort <ipAddr> <-ssl> <-udp> <-dataSize size> <-noRayleigh>\n");
    const int tag = args.integer("WARNING invalid genericClient eleTag\n");
    args.setContext("genericClient element: ", tag, "\n");
    const ID nodes = readNodeList(args, {"-dof"});
    std::vector<ID> dofs =
        readDofLists(args, nodes.Size(), {"-dof", "-server", "-doRayleigh", "-noRayleigh"});
    // Kept for the message, which quotes the word found in place of the flag. With no words left
    // it quotes an empty one, so nothing is peeked past the end.
    const std::string_view server = args.more() ? args.peek() : std::string_view();
    args.check(args.accept("-server"), "WARNING expecting -server string but got ", server, "\n");
    args.check(args.more(), "WARNING invalid ipPort\n");

    GenericClient::Parameters parameters;
    parameters.port = args.integer("WARNING invalid ipPort\n");
    // The address is optional: the word after the port is taken as the address unless it is one of
    // these options. "8090 -udp" therefore keeps the default address.
    if (args.more() &&
        !isOneOf(args.peek(), "-doRayleigh", "-noRayleigh", "-dataSize", "-ssl", "-udp"))
        parameters.address = std::string(args.word());
    const int start = args.position();
    // "-ssl" and "-udp" each clear the other, so the last one given decides: "-ssl -udp" ends with
    // udp set and ssl off. The check after the loops looks at that final state only.
    for (int index = start; index < args.size(); ++index) {
        if (args[index] == "-ssl") {
            parameters.ssl = true;
            parameters.udp = false;
        } else if (args[index] == "-udp") {
            parameters.udp = true;
            parameters.ssl = false;
        } else if (args[index] == "-dataSize") {
            // The cursor still stands at `start` or after an earlier size, so it has to be moved
            // to the value before reading.
            args.seek(index + 1);
            args.check(args.more(), "WARNING invalid dataSize\n");
            parameters.dataSize = args.integer("WARNING invalid dataSize\n");
        }
    }
    // A second pass over the same words, again from `start`. The last of the two flags wins, and
    // with neither the default of the parameters stays.
    for (int index = start; index < args.size(); ++index) {
        if (args[index] == "-doRayleigh")
            parameters.addRayleigh = true;
        else if (args[index] == "-noRayleigh")
            parameters.addRayleigh = false;
    }
    args.seek(args.size());
    // No secure channel can be made: the link would carry clear text where one was asked for.
    args.check(!parameters.ssl,
               "WARNING -ssl is not supported: no secure connection can be made\n");
    addElement(args,
               std::make_unique<GenericClient>(tag, nodes, std::move(dofs), std::move(parameters)),
               "WARNING could not add element to the domain\n");
}

void TclModelBuilder_addGenericCopy(Arguments& args) {
    args.check(args.remaining() >= 5, "WARNING insufficient arguments\n", args.echo(),
               "Want: expElement genericCopy eleTag -node Ndi ... -src srcTag\n");
    const int tag = args.integer("WARNING invalid genericCopy eleTag\n");
    args.setContext("genericCopy element: ", tag, "\n");
    const ID nodes = readNodeList(args, {"-src"});
    args.check(args.accept("-src"), "WARNING expect -src\n");
    args.check(args.more(), "WARNING invalid srcTag\n");
    // Only the tag of the source is handed on; the element it names is not looked up here.
    const int source = args.integer("WARNING invalid srcTag\n");
    // Words after the source tag are passed over without a message.
    args.seek(args.size());
    addElement(args, std::make_unique<GenericCopy>(tag, nodes, source),
               "WARNING could not add element to the domain\n");
}

} // namespace

// The array is static because the returned span only refers to it. Each routine here adds its own
// element to the domain, so the dispatcher has nothing left to add.
std::span<const ElementType> experimentalTypes() {
    static const ElementType types[] = {
        {{"actuator"}, TclModelBuilder_addActuator},
        {{"corotActuator"}, TclModelBuilder_addCorotActuator},
        {{"adapter"}, TclModelBuilder_addAdapter},
        {{"genericClient"}, TclModelBuilder_addGenericClient},
        {{"genericCopy"}, TclModelBuilder_addGenericCopy},
    };
    return types;
}

} // namespace velmora
