/*
 * Builds shell elements from command words that are all integers in a fixed order: tag, nodes,
 * section tag. The section is looked up by its tag, so it has to be defined before the element
 * that uses it. The new element goes back to the caller as an owning pointer. Two of the types
 * differ only in class and name and share a template, and the table at the end ties the accepted
 * spellings to the routines.
 */
#include "element/shell/ShellDKGQ.h"
#include "element/shell/ShellMITC4.h"
#include "element/shell/ShellMITC9.h"
#include "element/shell/ShellNLDKGQ.h"
#include "interpreter/Banner.h"
#include "interpreter/element/ElementType.h"
#include "material/section/SectionForceDeformation.h"

#include <algorithm>

namespace velmora {

namespace {

std::unique_ptr<Element> VLM_ShellMITC4(Arguments& args) {
    args.useApiMessages();
    args.require(6, "Want: element ShellMITC4 $tag $iNode $jNoe $kNode $lNode $secTag");
    const auto [tag, iNode, jNode, kNode, lNode, secTag] =
        args.integers<6>("WARNING invalid integer tag: element ShellMITC4 \n");
    // The lookup gives a pointer and found turns it into a reference, so past this line the
    // section exists. A null pointer ends the command with the message, which is why the tag must
    // already be read.
    const SectionForceDeformation& section =
        args.found(getSectionForceDeformation(secTag), "ERROR:  element ShellMITC4 ", tag,
                   "section ", secTag, " not found\n");
    return std::make_unique<ShellMITC4>(tag, ShellMITC4::NodeTags{iNode, jNode, kNode, lNode},
                                        section);
}

std::unique_ptr<Element> VLM_ShellMITC9(Arguments& args) {
    printBanner("ShellMITC9 element - a nine-node shell with a drilling penalty");
    args.useApiMessages();
    args.require(11, "Want: element ShellMITC9 $tag $node1 $node2 .... $node9 $secTag");
    // Word 0 is the tag, words 1 to 9 are the nodes and word 10 is the section, which makes the 11
    // words required above.
    const auto words = args.integers<11>("WARNING invalid integer tag: element ShellMITC9\n");
    const int tag = words[0];
    const int secTag = words[10];
    const SectionForceDeformation& section =
        args.found(getSectionForceDeformation(secTag), "ERROR:  element ShellMITC9 ", tag,
                   "section ", secTag, " not found\n");
    ShellMITC9::NodeTags nodes;
    // Starts at word 1 to step over the tag. The size of nodes ends the copy, which keeps the
    // section tag out of it.
    std::copy_n(words.begin() + 1, nodes.size(), nodes.begin());
    return std::make_unique<ShellMITC9>(tag, nodes, section);
}

/// The four-node shells that share their words but for the class name.
template <class Shell>
std::unique_ptr<Element> fourNodeShell(Arguments& args, const std::string& name) {
    args.useApiMessages();
    args.require(6, "Want: element ", name, " $tag $iNode $jNoe $kNode $lNode $secTag");
    const auto [tag, iNode, jNode, kNode, lNode, secTag] =
        args.integers<6>("WARNING invalid integer tag: element ", name, " \n");
    const SectionForceDeformation& section =
        args.found(getSectionForceDeformation(secTag), "ERROR:  element ", name, " ", tag,
                   "section ", secTag, " not found\n");
    // NodeTags depends on the template parameter, so typename is needed here. Shell must have a
    // constructor that takes the tag, the four nodes and the section in this order.
    return std::make_unique<Shell>(tag, typename Shell::NodeTags{iNode, jNode, kNode, lNode},
                                   section);
}

std::unique_ptr<Element> VLM_ShellDKGQ(Arguments& args) {
    return fourNodeShell<ShellDKGQ>(args, "ShellDKGQ");
}

std::unique_ptr<Element> VLM_ShellNLDKGQ(Arguments& args) {
    return fourNodeShell<ShellNLDKGQ>(args, "ShellNLDKGQ");
}

} // namespace

std::span<const ElementType> shellTypes() {
    // Several spellings can lead to one routine: Shell builds a ShellMITC4 and ShellNL a
    // ShellMITC9. The table is static because the returned span points into it.
    static const ElementType types[] = {
        {{"ShellMITC4", "shellMITC4", "Shell", "shell"}, VLM_ShellMITC4},
        {{"ShellMITC9", "shellMITC9", "ShellNL", "shellNL"}, VLM_ShellMITC9},
        {{"ShellDKGQ", "shellDKGQ"}, VLM_ShellDKGQ},
        {{"ShellNLDKGQ", "shellNLDKGQ"}, VLM_ShellNLDKGQ},
    };
    return types;
}

} // namespace velmora
