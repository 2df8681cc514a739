#pragma once

#include "interpreter/Arguments.h"

#include <memory>

namespace velmora {

class Element;
class Response;

/// The words of a query about a section or the basic system of an element, and the way to the
/// element's answer. These queries report a wrong number of words through the result.
class ElementQuery {
public:
    /// `names` are the integer words that the command takes, the element's tag first; `usage`
    /// lists them in the complaint about one, where that differs from the usual listing;
    /// `usageEnd` ends the complaint about too few.
    ElementQuery(Arguments& args, std::initializer_list<const char*> names,
                 std::string_view usage = "", const char* usageEnd = " \n");

    int operator[](std::size_t index) const { return numbers[index]; }

    /// The element's response to the words. Null, with "0.0" as the command's result, when the
    /// element has none.
    std::unique_ptr<Response> request(std::initializer_list<std::string_view> words) const;
    /// The same for a response of the section whose number is the second word, with a warning
    /// when the element has sections, but none of that number.
    std::unique_ptr<Response> requestOfSection(std::string_view what) const;
    /// The response of the section whose number is the second word; a command error that names
    /// the element and the words when it has none.
    std::unique_ptr<Response> requireOfSection(std::string_view what) const;

    /// Sets the result to an entry, counted from 1, of the response's vector.
    void answerEntry(Response& response, int entry) const;

    /// The element of the first word; a command error when there is none.
    Element& element() const;

private:
    std::unique_ptr<Response> responseTo(Words words) const;

    Arguments& args;
    std::vector<int> numbers;
};

} // namespace velmora
