#include "interpreter/query/ElementQuery.h"

#include "core/stream/DummyStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/response/Response.h"
#include "interpreter/query/Answers.h"

namespace velmora {

ElementQuery::ElementQuery(Arguments& args, std::initializer_list<const char*> names,
                           std::string_view usage, const char* usageEnd)
    : args(args) {
    std::string listing;
    for (const char* name : names)
        listing.append(" ").append(name).append("?");
    if (args.remaining() < std::ssize(names))
        args.failWithResult("WARNING want - " + std::string(args[0]) + listing + usageEnd);

    listing = usage.empty() ? listing + " " : " " + std::string(usage);
    for (const char* name : names) {
        numbers.push_back(
            args.integer("WARNING ", args[0], listing, "- could not read ", name, "? \n"));
        // Sections are counted from 1.
        args.check(std::string_view(name) != "secNum" || numbers.back() >= 1, "WARNING ", args[0],
                   listing, "- secNum? ", numbers.back(), " is no section number\n");
    }
    while (args.more())
        args.skipUnknown(args[0]);
}

Element& ElementQuery::element() const {
    return args.found(args.domain().getElement(numbers[0]), "WARNING ", args[0],
                      " element with tag ", numbers[0], " not found in domain \n");
}

std::unique_ptr<Response> ElementQuery::responseTo(Words words) const {
    DummyStream description;
    return element().setResponse(words, description);
}

std::unique_ptr<Response>
ElementQuery::request(std::initializer_list<std::string_view> words) const {
    auto response = responseTo({words.begin(), words.size()});
    if (!response)
        args.setResult("0.0");
    return response;
}

std::unique_ptr<Response> ElementQuery::requestOfSection(std::string_view what) const {
    const std::string section = std::to_string(numbers[1]);
    const std::string_view words[] = {"section", section, what};
    auto response = responseTo(words);
    if (response)
        return response;
    // Any element answers "0.0", so that a script may ask every element alike; but one whose
    // first section answers says that it has none of this number.
    const std::string_view first[] = {"section", "1", what};
    if (numbers[1] != 1 && responseTo(first))
        report("WARNING ", args[0], " - element ", numbers[0], " has no section ", numbers[1],
               ": the answer is 0.0\n");
    args.setResult("0.0");
    return nullptr;
}

std::unique_ptr<Response> ElementQuery::requireOfSection(std::string_view what) const {
    const std::string section = std::to_string(numbers[1]);
    const std::string_view words[] = {"section", section, what};
    auto response = responseTo(words);
    args.check(response != nullptr, "WARNING ", args[0], " - element ", numbers[0], " (",
               element().getClassType(), ") gives no response to \"section ", section, " ", what,
               "\"\n");
    return response;
}

void ElementQuery::answerEntry(Response& response, int entry) const {
    args.check(velmora::answerEntry(args, response.getInformation().getData(), entry, "%12.8g"),
               "WARNING ", args[0], " - the response has no entry ", entry, "\n");
}

} // namespace velmora
