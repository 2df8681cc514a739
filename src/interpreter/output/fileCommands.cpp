// The commands that export the mesh and convert recorder files.

#include "core/stream/file/BinaryFileStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "interpreter/Command.h"
#include "interpreter/output/OutputFile.h"

#include <filesystem>
#include <fstream>
#include <limits>

namespace velmora {

namespace {

// The code with which `stripXML` and the converters refuse their words, and `stripXML` its files.
// A failed conversion passes on the converter's own code instead.
constexpr int fileFailure = -1;

/// A block of a GiD mesh file: the elements with one number of nodes.
struct MeshKind {
    // Elements are matched to a kind by this number alone, not by their class.
    int numNodes;
    const char* elementType;
    const char* color;
};

// Blocks are written in this order. An element whose number of nodes is not listed, such as 20,
// appears in no block.
constexpr MeshKind meshKinds[] = {
    {2, "Linear", "0 0 255"}, {4, "Quadrilateral", "0 255 0"}, {3, "Triangle", "0 255 0"},
    {9, "Linear", "0 255 0"}, {8, "Hexahedra", "255 0 0"},
};

// Both ends belong to the range. The defaults span every int, so without `-eleRange` no tag is
// left out.
struct TagRange {
    int first = std::numeric_limits<int>::min();
    int last = std::numeric_limits<int>::max();
};

// Decides whether a kind gets a block at all. The tag range plays no part, so a kind whose
// elements all lie outside it still gets a block, with an empty element list.
bool hasElementsOf(const Domain& domain, const MeshKind& kind) {
    for (const Element& element : domain.getElements())
        if (element.getNumExternalNodes() == kind.numNodes)
            return true;
    return false;
}

void writeCoordinates(VLM_Stream& out, const Domain& domain) {
    out << "Coordinates\n";
    for (const Node& node : domain.getNodes()) {
        const Vector& coordinates = node.getCrds();
        out << std::to_string(node.getTag()) << "\t\t";
        // The mesh is declared with dimension 3, so missing coordinates are filled with zeros: a
        // node at (2, 5) is written as 2, 5, 0.
        for (int axis = 0; axis < 3; ++axis)
            out << (axis < coordinates.Size() ? coordinates(axis) : 0.0) << "\t";
        out << "\n";
    }
    out << "End coordinates\n\n";
}

// Writes one complete block. Every block repeats all nodes of the model, whatever the kind or the
// range; only the elements are filtered.
void writeMesh(VLM_Stream& out, const Domain& domain, const MeshKind& kind, TagRange range) {
    // For the kind with 4 nodes this gives `MESH "4NMESH" dimension 3 ElemType Quadrilateral Nnode
    // 4`.
    out << "MESH \"" << kind.numNodes << "NMESH\" dimension 3 ElemType " << kind.elementType
        << " Nnode " << kind.numNodes << "\n";
    out << "#color " << kind.color << "\n\n";
    writeCoordinates(out, domain);
    out << "Elements\n";
    for (const Element& element : domain.getElements()) {
        const int tag = element.getTag();
        if (element.getNumExternalNodes() != kind.numNodes || tag < range.first || tag > range.last)
            continue;
        out << std::to_string(tag) << "\t\t";
        for (int nodeTag : element.getExternalNodes())
            out << std::to_string(nodeTag) << "\t";
        out << "\n";
    }
    out << "End elements\n";
}

void printGIDCommand(Arguments& args) {
    const std::string_view name = args.word("WARNING printGID fileName? - no filename supplied\n");
    // The options have a fixed order, `-append` before `-eleRange`; words left after that are
    // skipped as unknown.
    const OpenMode mode = args.accept("-append") ? OpenMode::Append : OpenMode::Overwrite;
    TagRange range;
    if (args.accept("-eleRange"))
        for (int* bound : {&range.first, &range.last})
            *bound = args.integer("WARNING printGID -eleRange failed to get integer: ", args.peek(),
                                  "\n");
    while (args.more())
        args.skipUnknown("printGID");

    // Opened only after all words are read, so that a bad integer in `-eleRange` cannot cost an
    // existing file its contents.
    OutputFile output(args);
    output.open(name, mode, "WARNING printGID ", name, " failed to set the file\n");
    for (const MeshKind& kind : meshKinds)
        if (hasElementsOf(args.domain(), kind))
            writeMesh(output.stream(), args.domain(), kind, range);
    output.close();
}

/// Opens one of the outputs of `stripXML`, which must not be its input.
std::ofstream openStripped(const Arguments& args, std::string_view name) {
    std::ofstream file;
    // With an error code `equivalent` returns false instead of throwing, for instance when the
    // output does not exist yet. If both names mean the same file, the open, which would empty the
    // input, is left out and the closed stream fails the test below.
    std::error_code ignored;
    if (!std::filesystem::equivalent(args[1], name, ignored))
        file.open(std::string(name));
    if (!file.is_open())
        args.failWithCode(fileFailure, "stripXML - error opening output file: ", name, "\n");
    return file;
}

/// Parts the rows of an XML recorder file from their description.
void stripXMLCommand(Arguments& args) {
    if (args.size() < 3)
        args.failWithCode(fileFailure,
                          "ERROR incorrect # args - stripXML input.xml output.dat <output.xml>\n");
    std::ifstream input{std::string(args[1])};
    if (!input)
        args.failWithCode(fileFailure, "stripXML - error opening input file: ", args[1], "\n");
    std::ofstream data = openStripped(args, args[2]);
    // Without a name for it the stream stays closed, and the loop then drops the lines of the
    // description.
    std::ofstream description = args.size() == 4 ? openStripped(args, args[3]) : std::ofstream();

    bool inData = false;
    for (std::string line; std::getline(input, line);) {
        const bool ends = mentions(line, "</Data>");
        if (inData && !ends)
            data << line << '\n';
        else if (description.is_open())
            description << line << '\n';
        // Updated after the line is written, so the `<Data>` line itself goes to the description
        // and the rows start with the next line. The `</Data>` line goes there too, and it wins
        // when one line holds both tags.
        inData = !ends && (inData || mentions(line, "<Data>"));
    }
    // `getline` stops at the end of the file as well as on a read error, and `bad` tells the two
    // apart. The flushes bring out write errors that would otherwise surface only in the
    // destructors, where nobody sees them.
    if (input.bad() || !data.flush() || !description.flush())
        args.failWithCode(fileFailure, "stripXML - error copying from file: ", args[1], "\n");
}

// The converter is a template argument, so each instance is a plain function of `Arguments&` that
// fits the command table.
template <int (*convert)(std::string_view, std::string_view)>
void convertCommand(Arguments& args) {
    if (args.size() < 3)
        args.failWithCode(fileFailure, "ERROR incorrect # args - ", args[0],
                          " inputFile outputFile\n");
    if (const int code = convert(args[1], args[2]); code != 0)
        args.failWithCode(code);
}

void recordCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    args.domain().record();
    // Asked after recording and with a flush, so that a failed write is reported by this command.
    args.check(args.domain().checkRecorderOutput(/*flush=*/true),
               "WARNING record - a recorder could not write its output\n");
}

} // namespace

Commands fileCommands() {
    static const Command commands[] = {
        {"printGID", printGIDCommand},
        {"stripXML", stripXMLCommand},
        {"convertBinaryToText", convertCommand<binaryToText>},
        {"convertTextToBinary", convertCommand<textToBinary>},
        {"record", recordCommand},
    };
    return commands;
}

} // namespace velmora
