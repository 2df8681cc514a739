/*
 * Builds truss bars from command words, in a form with an area and a uniaxial material or in a
 * form with a section. For the truss and corotTruss commands the number of words picks the form,
 * and shared templates then read it for the class that is wanted. The fixed words are read first,
 * then the material or section is looked up by tag, and option pairs fill a Bar::Parameters last.
 * The types with auxiliary nodes and the biaxial panel have one form each and readers of their
 * own. Failures leave as a CommandAbandoned exception, which the choice of form relies on.
 */
#include "element/truss/CorotTruss.h"
#include "element/truss/CorotTruss2.h"
#include "element/truss/CorotTrussSection.h"
#include "element/truss/N4BiaxialTruss.h"
#include "element/truss/Truss2.h"
#include "element/truss/TrussSection.h"
#include "interpreter/element/ElementType.h"

#include <algorithm>

namespace velmora {

namespace {

// Begins with a space and ends the line, so it can be appended directly to the words of a usage
// text.
constexpr const char* options = " <-rho $rho> <-cMass $flag> <-doRayleigh $flag>\n";

/// Reads option pairs to the end of the command; a single word left over is ignored, with a
/// warning. `tail` ends
/// the messages, and `flagTail` those about a flag. Without `takesCMass` that option is unknown.
void readOptions(Arguments& args, const char* name, int tag, Bar::Parameters& bar,
                 const std::string& tail, const std::string& flagTail, bool takesCMass = true) {
    // Going on only while two words are left means that a flag has a word after it to read. For
    // "-rho 2.5 -cMass" rho becomes 2.5 and the lone -cMass is skipped below. A pair that is
    // repeated replaces the earlier value, and an unknown flag ends the command. The test of
    // takesCMass comes before accept, so a refused -cMass stays unread and is named in the message
    // for unknown options.
    while (args.remaining() >= 2) {
        if (args.accept("-rho"))
            bar.rho = args.real("WARNING Invalid rho in element ", name, " ", tag, tail);
        else if (takesCMass && args.accept("-cMass"))
            bar.cMass =
                args.integer("WARNING: Invalid cMass in element ", name, " ", tag, flagTail);
        else if (args.accept("-doRayleigh"))
            bar.doRayleigh =
                args.integer("WARNING: Invalid doRayleigh in element ", name, " ", tag, flagTail);
        else
            args.fail("WARNING: Invalid option ", args.word(), "  in: element ", name, " ", tag,
                      tail);
    }
    if (args.more())
        args.skipUnknown();
}

// Holds a reference to the material, not a copy, so it must not be kept longer than the material
// itself.
struct AreaAndMaterial {
    double A;
    const UniaxialMaterial& material;
};

/// Reads "$A $matTag". The messages show `nodeWords` before them and `optionWords` after.
AreaAndMaterial readAreaAndMaterial(Arguments& args, const char* name, int tag,
                                    const char* nodeWords, const char* optionWords) {
    const double A = args.real("WARNING: Invalid A: element ", name, " ", tag, nodeWords,
                               " $A $matTag", optionWords);
    const int matTag = args.integer("WARNING: Invalid matTag: element ", name, " ", tag, nodeWords,
                                    " $A $matTag", optionWords);
    // The reference is bound to the material that the lookup found; an unknown tag ends the
    // command before anything is returned.
    return {A,
            args.found(getUniaxialMaterial(matTag), "WARNING: Invalid material not found element ",
                       name, " ", tag, nodeWords, " $A ", matTag, optionWords)};
}

/// `usageBreak` stands between the two forms in the usage text.
template <class Type>
std::unique_ptr<Element> readMaterialBar(Arguments& args, const char* name,
                                         const char* usageBreak) {
    args.useApiMessages();
    // The message lists both forms, and four words is the minimum of the shorter one. Through
    // readEitherForm a command of exactly four words goes to the section form and does not get
    // here.
    args.require(4, "Invalid Args want: element ", name,
                 " $tag $iNode $jNode $sectTag <-rho $rho> <-cMass $flag> <-doRayleigh $flag>",
                 usageBreak, " or: element ", name, " $tag $iNode $jNode $A $matTag", options);
    const auto [tag, iNode, jNode] =
        args.integers<3>("WARNING invalid integer (tag, iNode, jNode) in element ", name, " \n");
    const auto [A, material] = readAreaAndMaterial(args, name, tag, " $iNode $jNode", options);

    Bar::Parameters bar{args.ndm(), {iNode, jNode}};
    // One side has to be a std::string, as two character pointers cannot be added. The usage text
    // for a flag is the same as the general one here, so it is passed twice.
    const std::string tail = std::string(" $iNode $jNode $A $matTag") + options;
    readOptions(args, name, tag, bar, tail, tail);
    return std::make_unique<Type>(tag, bar, A, material);
}

// Reads tag, two nodes and a section tag, then the option pairs. It serves both as a command of
// its own and as the section form of the truss commands. In the second use it may also be called
// after a failed material form, with the cursor somewhere inside the command.
template <class Type>
std::unique_ptr<Element> readSectionBar(Arguments& args, const char* name) {
    args.useApiMessages();
    args.require(4, "Invalid Args want: element ", name, " $tag $iNode $jNode $sectTag", options);
    const auto [tag, iNode, jNode, sectTag] = args.integers<4>(
        "WARNING invalid integer (tag, iNode, jNode, sectTag) in element ", name, " \n");
    const auto& section = args.found(getSectionForceDeformation(sectTag),
                                     "WARNING: Invalid section not found element ", name, " ", tag,
                                     " $iNode $jNode ", sectTag, options);

    Bar::Parameters bar{args.ndm(), {iNode, jNode}};
    readOptions(args, name, tag, bar, std::string(" $iNode $jNode $secTag") + options,
                std::string(" $iNode $jNode $sectTag") + options);
    return std::make_unique<Type>(tag, bar, section);
}

/// The section form has four words and up to three option pairs.
bool isSectionForm(const Arguments& args) {
    // Options come in pairs, so the parity tells the forms apart: 4, 6, 8 or 10 words mean a
    // section, while the material form has one word more and is odd. Thus "1 1 2 7 -rho 0.5" has 6
    // words and names section 7, and "1 1 2 10.0 3 -rho 0.5" has 7 and gives area 10.0 and
    // material 3. The count must be taken before anything is read. A new option pair would raise
    // the limit of 10 by 2.
    const int count = args.remaining();
    return count >= 4 && count <= 10 && count % 2 == 0;
}

/// Reads the form that the number of words calls for.
template <class ReadMaterialForm>
std::unique_ptr<Element> readEitherForm(Arguments& args,
                                        ElementType::CreationRoutine readSectionForm,
                                        ReadMaterialForm readMaterialForm) {
    if (isSectionForm(args))
        return readSectionForm(args);
    // The material form is the fallback for counts that do not fit a section, including fewer than
    // 4 and more than 10 words. If it fails, the section form runs on the words that are left, and
    // its result is dropped. Should that form throw as well, its exception leaves instead;
    // otherwise the first one is thrown again. Either way no element comes back after a failure.
    // Exceptions of other kinds pass straight through.
    try {
        return readMaterialForm();
    } catch (const CommandAbandoned&) {
        // The section form adds its complaint, but no bar is built from the words left over.
        readSectionForm(args);
        throw;
    }
}

std::unique_ptr<Element> VLM_TrussSection(Arguments& args) {
    return readSectionBar<TrussSection>(args, "TrussSection");
}

// The lambda ties the name and the usage text to the template, so that readEitherForm can call it
// without arguments. The line break separates the two forms in the usage text.
std::unique_ptr<Element> VLM_Truss(Arguments& args) {
    return readEitherForm(args, VLM_TrussSection,
                          [&] { return readMaterialBar<Truss>(args, "Truss", "\n"); });
}

std::unique_ptr<Element> VLM_CorotTrussSection(Arguments& args) {
    return readSectionBar<CorotTrussSection>(args, "CorotTrussSection");
}

// Chooses its form by the same count as VLM_Truss, with the corotational classes in place of the
// others.
std::unique_ptr<Element> VLM_CorotTruss(Arguments& args) {
    return readEitherForm(args, VLM_CorotTrussSection,
                          [&] { return readMaterialBar<CorotTruss>(args, "CorotTruss", ""); });
}

// Needs seven words: the tag, two nodes, two auxiliary nodes, the area and the material. There is
// no section form, so the number of words does not choose anything here.
std::unique_ptr<Element> VLM_Truss2(Arguments& args) {
    args.useApiMessages();
    args.require(7, "Invalid Args want: element Truss2 $tag $iNode $jNode $auxN1 $auxN2 $A $matTag "
                    "<-rho $rho> <-rayleigh $flag>\n");
    const auto [tag, iNode, jNode, auxN1, auxN2] = args.integers<5>(
        "WARNING invalid integer (tag, iNode, jNode, auxN1, auxN2) in element Truss2 \n");
    const auto [A, material] = readAreaAndMaterial(
        args, "Truss2", tag, " $iNode $jNode $auxN1 $auxN2", " <-rho $rho> <-rayleig $flagh>\n");

    Bar::Parameters bar{args.ndm(), {iNode, jNode}};
    const std::string tail = " $iNode $jNode $A $matTag <-rho $rho> <-doRayleigh $flagh>\n";
    // With takesCMass false, -cMass is refused as an unknown option, so the command cannot change
    // bar.cMass from its default.
    readOptions(args, "Truss2", tag, bar, tail, tail, /*takesCMass=*/false);
    return std::make_unique<Truss2>(tag, bar, std::array{auxN1, auxN2}, A, material);
}

// Needs seven words: the tag, four nodes, the area and the material. Its data go into a Parameters
// struct of its own, not into Bar::Parameters, so readOptions cannot be used and the options are
// read here.
std::unique_ptr<Element> VLM_N4BiaxialTruss(Arguments& args) {
    args.useApiMessages();
    const std::string tail =
        " $i1Node $j1Node $iG2Node $j2Node $A $matTag1 <-rho $rho> <-doRayleigh $flag>\n";
    args.require(7, "Invalid Args want: element N4BiaxialTruss $tag", tail);
    N4BiaxialTruss::Parameters panel{.dimension = args.ndm()};
    const auto words = args.integers<5>(
        "WARNING invalid integer (tag, iNode, jNode, iGNode, jGNode) in element N4BiaxialTruss \n");
    const int tag = words[0];
    // Skips the tag at word 0 and copies words 1 to 4, keeping their order.
    std::copy_n(words.begin() + 1, 4, panel.nodes.begin());
    panel.A = args.real("WARNING: Invalid A: element N4BiaxialTruss ", tag, tail);
    const int matTag = args.integer("WARNING: Invalid matTag1: element N4BiaxialTruss ", tag, tail);
    const UniaxialMaterial& material = args.found(getUniaxialMaterial(matTag),
                                                  "WARNING: Invalid material not found element "
                                                  "N4BiaxialTruss ",
                                                  tag, " $mattag1: ", matTag, " \n");
    // Runs until no word is left, unlike readOptions, which stops at the last pair. A lone word at
    // the end is therefore an error: either a flag without its value or an unknown option. The
    // doRayleigh number is reduced to true or false, so 2 has the same effect as 1.
    while (args.more()) {
        if (args.accept("-rho"))
            panel.rho = args.real("WARNING Invalid rho in element N4BiaxialTruss ", tag, tail);
        else if (args.accept("-doRayleigh"))
            panel.doRayleigh =
                args.integer("WARNING: Invalid doRayleigh in element N4BiaxialTruss ", tag, tail) !=
                0;
        else
            args.fail("WARNING: Invalid option ", args.word(), "  in: element N4BiaxialTruss ", tag,
                      tail);
    }
    return std::make_unique<N4BiaxialTruss>(tag, panel, material);
}

// Reads the same seven fixed words as Truss2, but accepts -rho as its single option. Other flags,
// -doRayleigh among them, end the command, so those fields of bar keep their defaults.
std::unique_ptr<Element> VLM_CorotTruss2(Arguments& args) {
    args.useApiMessages();
    args.require(7, "Invalid Args want: element CorotTruss2 $tag $iNode $jNode $auxN1 $auxN2 $A "
                    "$matTag <-rho $rho>\n");
    const auto [tag, iNode, jNode, auxN1, auxN2] = args.integers<5>(
        "WARNING invalid integer (tag, iNode, jNode, auxN1, auxN2) in element CorotTruss2 \n");
    const char* readTail = " $iNode $jNode $A $matTag <-rho $rho> <-rayleig $flagh>\n";
    const double A = args.real("WARNING: Invalid A: element CorotTruss2 ", tag, readTail);
    const int matTag = args.integer("WARNING: Invalid matTag: element CorotTruss2 ", tag, readTail);
    const UniaxialMaterial& material = args.found(
        getUniaxialMaterial(matTag), "WARNING: Invalid material not found element CorotTruss2 ",
        tag, " $iNode $jNode $auxN1 $auxN2 $A ", matTag, " <-rho $rho> <-rayleigh $flagh>\n");

    Bar::Parameters bar{args.ndm(), {iNode, jNode}};
    const char* tail = " $iNode $jNode $auxN1 $auxN2 $A $matTag <-rho $rho> <-rayleigh $flagh>\n";
    // A lone word at the end is not read.
    while (args.remaining() >= 2) {
        if (args.accept("-rho"))
            bar.rho = args.real("WARNING Invalid rho in element CorotTruss2 ", tag, tail);
        else
            args.fail("WARNING: Invalid option ", args.word(), "  in: element CorotTruss2 ", tag,
                      tail);
    }
    // The auxiliary nodes travel apart from bar, whose node list holds the two end nodes.
    return std::make_unique<CorotTruss2>(tag, bar, std::array{auxN1, auxN2}, A, material);
}

} // namespace

std::span<const ElementType> trussTypes() {
    // The routines have internal linkage, so a command reaches them through this table, and a new
    // one needs a row here. The array is static because the returned span refers to it.
    static const ElementType types[] = {
        {{"truss", "Truss"}, VLM_Truss},
        {{"trussSection", "TrussSection"}, VLM_TrussSection},
        {{"corotTruss", "CorotTruss"}, VLM_CorotTruss},
        {{"corotTrussSection", "CorotTrussSection"}, VLM_CorotTrussSection},
        {{"Truss2"}, VLM_Truss2, ElementType::unableToCreateLowerCase},
        {{"N4BiaxialTruss"}, VLM_N4BiaxialTruss, ElementType::unableToCreateLowerCase},
        {{"CorotTruss2"}, VLM_CorotTruss2, ElementType::unableToCreateLowerCase},
    };
    return types;
}

} // namespace velmora
