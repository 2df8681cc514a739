#pragma once

#include "core/Words.h"
#include "domain/response/ElementResponse.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

namespace velmora {

/// The "ElementOutput" tag in which an element's `setResponse` describes its columns. It is
/// opened with the element's type, tag and nodes, and closed when this object goes:
///
///     ElementOutput description(*this, output);
///     if (isOneOf(words[0], "axialForce", "basicForce"))
///         return description.columns({"N"}).scalar(AxialForce);
class ElementOutput {
public:
    /// `eleType` defaults to the element's class type.
    ElementOutput(Element& element, VLM_Stream& output, const char* eleType = nullptr);
    ElementOutput(const ElementOutput&) = delete;
    ElementOutput& operator=(const ElementOutput&) = delete;
    ~ElementOutput();

    ElementOutput& column(std::string_view name);
    ElementOutput& columns(std::initializer_list<std::string_view> names);
    /// "P1", "P2", ... for the prefix "P".
    ElementOutput& numberedColumns(std::string_view prefix, int count);
    /// "Px_1", "Py_1", "Px_2", "Py_2", ... for the names "Px" and "Py", over the element's nodes.
    ElementOutput& nodalColumns(std::initializer_list<std::string_view> names);

    std::unique_ptr<Response> scalar(int responseID) const;
    /// A vector with an entry for each column described so far.
    std::unique_ptr<Response> vector(int responseID) const;
    std::unique_ptr<Response> vector(int responseID, int size) const;
    std::unique_ptr<Response> matrix(int responseID, int rows, int cols) const;

private:
    Element& element;
    VLM_Stream& output;
    int numColumns = 0;
};

/// What an element of a single section hands that section of the words after "section": the words
/// after the number 1, since scripts number it as they do the sections of a beam, or else all of
/// them. None after any other number, which names a section that the element does not have.
std::optional<Words> wordsOfOnlySection(Words afterSection);

} // namespace velmora
