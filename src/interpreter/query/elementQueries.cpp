// A missing element gives `eleForce`, `eleResponse` and `eleNodes` an empty result, with a warning,
// and a missing response gives the others "0.0": scripts loop over all elements with them.

#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/response/Response.h"
#include "interpreter/Command.h"
#include "interpreter/query/Answers.h"
#include "interpreter/query/ElementQuery.h"

#include <vector>

namespace velmora {

namespace {

struct ElementDOF {
    int tag, dof;
};

// A dof that is left out comes back as 0, just like one typed as 0, so the callers cannot tell the
// two apart: `eleForce 3` gives {3, 0} and `eleForce 3 2` gives {3, 2}. Surplus words are skipped
// here, before the element is looked up.
ElementDOF readElementDOF(Arguments& args, const char* name) {
    args.require(1, "WARNING want - ", name, " eleTag? <dof?>\n");
    const int tag = args.integer("WARNING ", name, " eleTag? dof? - could not read eleTag? \n");
    const int dof =
        args.optionalInteger(0, "WARNING ", name, " eleTag? dof? - could not read dof? \n");
    while (args.more())
        args.skipUnknown(name);
    return {tag, dof};
}

// The braces make a list of one word that points at the parameter itself, so the list is valid
// only during this call.
const Vector* responseTo(const Arguments& args, int tag, std::string_view word) {
    return args.domain().getElementResponse(tag, {&word, 1});
}

// Shared, so that the warning of elementExists and the complaint of eleDynamicalForce end alike.
const char* const elementMissing = " does not exist\n";

/// Whether the element exists; says so when it does not.
bool elementExists(const Arguments& args, int tag) {
    if (args.domain().getElement(tag) != nullptr)
        return true;
    report("WARNING ", args[0], " - element ", tag, elementMissing);
    return false;
}

// The words are read before the element is looked up, so a malformed tag is reported as such. An
// element without the response "forces" leaves the result untouched and raises no complaint.
void eleForceCommand(Arguments& args) {
    const auto [tag, dof] = readElementDOF(args, "eleForce");
    if (!elementExists(args, tag))
        return;
    if (const Vector* force = responseTo(args, tag, "forces"))
        args.check(answerEntryOrAll(args, *force, dof, wideNumber),
                   "WARNING eleForce eleTag? dof? - dofTag? too large\n");
}

// Takes the force straight from the element and not through a named response. It therefore needs a
// reference, and a missing element goes to args.found instead of ending in a warning and an empty
// result.
void eleDynamicalForceCommand(Arguments& args) {
    const auto [tag, dof] = readElementDOF(args, "eleDynamicalForce");
    const Element& element = args.found(args.domain().getElement(tag), "WARNING ", args[0],
                                        " - element ", tag, elementMissing);
    args.check(answerEntryOrAll(args, element.getResistingForceIncInertia(), dof, wideNumber),
               "WARNING eleDynamicalForce eleTag? dof? - dofTag? too large\n");
}

/// Fails when `words`, which gave no response, ask an element whose sections answer by number for
/// a section by a word that is not a whole number from 1 on, or one whose sections answer by place
/// for a section at a word that is no number. A number past the last section gives nothing, as any
/// response that an element does not have, so that a script may ask every element alike.
void checkSectionNumber(const Arguments& args, int tag, Words words) {
    // The second word is the section and the third begins the question put to it. With fewer than
    // three words there is no section number to blame.
    if (words.size() < 3)
        return;
    const bool byPlace = words[0] == "sectionX";
    if (!byPlace && words[0] != "section" && words[0] != "-section")
        return;
    const std::string_view number = words[1];
    // `section 2 force` passes and stays silent, even if the element has one section. `section 0
    // force` and `section abc force` go on, since a word that is no whole number becomes 0. For
    // sectionX a number such as 0.5 passes.
    if (byPlace ? toDouble(number).has_value() : toInt(number).value_or(0) >= 1)
        return;
    // Asks again with a section that should exist, "1" by number or "0" by place. If that gives a
    // response, the word was at fault and the command fails; if not, the element lacks the
    // response altogether, which is no error. The copy leaves the caller's words as they were.
    std::vector<std::string_view> firstSection(words.begin(), words.end());
    firstSection[1] = byPlace ? "0" : "1";
    args.check(!args.domain().getElementResponse(tag, firstSection),
               "WARNING eleResponse - element ", tag, " has no section ", byPlace ? "at " : "",
               number, "\n");
}

// The words after the tag belong to the element, so none is skipped as unknown. With no such word
// the command returns before the element is looked up, and a missing element then goes unreported.
void eleResponseCommand(Arguments& args) {
    args.require(1, "WARNING want - eleResponse eleTag? eleArgs...\n");
    const int tag =
        args.integer("WARNING eleResponse eleTag? eleArgs... - could not read eleTag? \n");
    if (!args.more() || !elementExists(args, tag))
        return;
    // The words are passed on without being used up: args.rest() is called again below to find out
    // why there was no response.
    if (const Vector* values = args.domain().getElementResponse(tag, args.rest()))
        args.appendResult("%f ", *values);
    else
        checkSectionNumber(args, tag, args.rest());
}

void eleNodesCommand(Arguments& args) {
    args.require(1, "WARNING want - eleNodes eleTag?\n");
    const int tag = args.integer("WARNING eleNodes eleTag? \n");
    while (args.more())
        args.skipUnknown("eleNodes");
    if (!elementExists(args, tag))
        return;
    // The tags arrive as floating point numbers in a Vector; the format prints them without
    // decimals, so 12.0 becomes "12 ".
    if (const Vector* nodes = responseTo(args, tag, "nodeTags"))
        args.appendResult("%.0f ", *nodes);
}

/// Brings a response up to date, if there is one.
bool refresh(const Arguments& args, const std::unique_ptr<Response>& response) {
    // False means that there is no response, and then ElementQuery has already set the result to
    // "0.0", which the callers must leave as it is. Otherwise the response is computed here, so
    // this has to run before its information is read.
    if (response)
        args.check(response->getResponse() >= 0, "WARNING ", args[0],
                   " - the element failed to give its response\n");
    return response != nullptr;
}

void answerAll(const Arguments& args, const std::unique_ptr<Response>& response,
               const char* format) {
    if (!refresh(args, response))
        return;
    // Read only after refresh, which brings it up to date. A matrix has a value of its own, while
    // the other types are printed through getData.
    Information& info = response->getInformation();
    if (info.type == Information::Type::Matrix)
        args.appendResult(format, info.matrixValue);
    else
        args.appendResult(format, info.getData());
}

// `sectionForce 4 2 1` asks section 2 of element 4 for its forces and answers entry 1. The dof is
// not sent to the element; it picks from the vector that comes back.
void sectionEntry(Arguments& args, std::string_view what) {
    const ElementQuery query(args, {"eleTag", "secNum", "dof"});
    if (const auto response = query.requestOfSection(what); refresh(args, response))
        query.answerEntry(*response, query[2]);
}

void sectionMatrix(Arguments& args, std::string_view what) {
    // The query is a temporary, but it lives to the end of the whole statement, so it outlasts
    // answerAll.
    answerAll(args, ElementQuery(args, {"eleTag", "secNum"}).requestOfSection(what), "%12.8g ");
}

// Here secNum is not sent to the element. The response holds the values of the integration points
// together, and the number picks one: `sectionLocation 4 3` asks element 4 for "integrationPoints"
// and answers entry 3.
void integrationPointEntry(Arguments& args, std::string_view what) {
    const ElementQuery query(args, {"eleTag", "secNum"});
    if (const auto response = query.request({what}); refresh(args, response))
        query.answerEntry(*response, query[1]);
}

void basicQuantity(Arguments& args, std::string_view what, std::string_view usage) {
    answerAll(args, ElementQuery(args, {"eleTag"}, usage).request({what}), "%12.8f ");
}

} // namespace

Commands elementQueries() {
    // Each lambda fixes the word sent to the element, so commands such as sectionForce and
    // sectionDeformation differ in nothing but that word.
    static const Command commands[] = {
        {"eleForce", eleForceCommand},
        {"eleDynamicalForce", eleDynamicalForceCommand},
        {"eleResponse", eleResponseCommand},
        {"eleNodes", eleNodesCommand},
        {"getEleTags", [](Arguments& args) { answerTags(args, args.domain().getElements()); }},
        {"sectionForce", [](Arguments& args) { sectionEntry(args, "force"); }},
        {"sectionDeformation", [](Arguments& args) { sectionEntry(args, "deformation"); }},
        {"sectionStiffness", [](Arguments& args) { sectionMatrix(args, "stiffness"); }},
        {"sectionFlexibility", [](Arguments& args) { sectionMatrix(args, "flexibility"); }},
        {"sectionLocation",
         [](Arguments& args) { integrationPointEntry(args, "integrationPoints"); }},
        {"sectionWeight",
         [](Arguments& args) { integrationPointEntry(args, "integrationWeights"); }},
        {"basicDeformation",
         [](Arguments& args) { basicQuantity(args, "basicDeformation", "eleTag? dofNum? "); }},
        {"basicForce",
         [](Arguments& args) { basicQuantity(args, "basicForce", "eleTag? dofNum? "); }},
        {"basicStiffness",
         [](Arguments& args) { basicQuantity(args, "basicStiffness", "eleTag? "); }},
    };
    return commands;
}

} // namespace velmora
