/*
 * Writes the description of an element's output while building the response that goes with it. The
 * constructor opens the tag, the column methods write into it and count, and the destructor closes
 * it. The response methods come last in a chain, since one of them takes its size from that count.
 * The responses refer to the element and not to this object, so they outlive the description.
 */
#include "domain/response/ElementOutput.h"

#include "core/stream/VLM_Stream.h"

#include <string>

namespace velmora {

ElementOutput::ElementOutput(Element& element, VLM_Stream& output, const char* eleType)
    : element(element), output(output) {
    output.tag("ElementOutput");
    output.attr("eleType", eleType ? eleType : element.getClassType());
    output.attr("eleTag", element.getTag());
    int number = 0;
    // Nodes are numbered from 1 in the element's own order: node1, node2 and so on.
    for (int nodeTag : element.getExternalNodes())
        output.attr("node" + std::to_string(++number), nodeTag);
}

ElementOutput::~ElementOutput() {
    output.endTag();
}

// The other column methods all go through here, which keeps the count equal to the columns
// written.
ElementOutput& ElementOutput::column(std::string_view name) {
    output.tag("ResponseType", name);
    ++numColumns;
    return *this;
}

ElementOutput& ElementOutput::columns(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        column(name);
    return *this;
}

ElementOutput& ElementOutput::numberedColumns(std::string_view prefix, int count) {
    for (int number = 1; number <= count; ++number)
        column(std::string(prefix) + std::to_string(number));
    return *this;
}

// The node loop is the outer one, so a node's names stay together; three names on two nodes add
// six columns.
ElementOutput& ElementOutput::nodalColumns(std::initializer_list<std::string_view> names) {
    for (int number = 1; number <= element.getNumExternalNodes(); ++number)
        for (std::string_view name : names)
            column(std::string(name) + "_" + std::to_string(number));
    return *this;
}

std::unique_ptr<Response> ElementOutput::scalar(int responseID) const {
    // The 0.0 makes the result a single real number.
    return std::make_unique<ElementResponse>(element, responseID, 0.0);
}

std::unique_ptr<Response> ElementOutput::vector(int responseID) const {
    // Columns described after this call do not enlarge the vector.
    return vector(responseID, numColumns);
}

std::unique_ptr<Response> ElementOutput::vector(int responseID, int size) const {
    return std::make_unique<ElementResponse>(element, responseID, Vector(size));
}

std::unique_ptr<Response> ElementOutput::matrix(int responseID, int rows, int cols) const {
    return std::make_unique<ElementResponse>(element, responseID, Matrix(rows, cols));
}

// "1 force" gives "force", "force" comes back unchanged, and "2 force" gives nothing.
std::optional<Words> wordsOfOnlySection(Words afterSection) {
    const std::optional<int> number = toInt(wordAt(afterSection, 0));
    if (!number)
        return afterSection;
    if (*number != 1)
        return std::nullopt;
    return wordsAfter(afterSection, 1);
}

} // namespace velmora
