#include "element/shell/ShellMITC4.h"
#include "interpreter/element/ElementType.h"
#include "material/section/SectionForceDeformation.h"

namespace velmora {

namespace {

std::unique_ptr<Element> VLM_ShellMITC4(Arguments& args) {
    args.useApiMessages();
    args.require(6, "Want: element ShellMITC4 $tag $iNode $jNoe $kNode $lNode $secTag");
    const auto [tag, iNode, jNode, kNode, lNode, secTag] =
        args.integers<6>("WARNING invalid integer tag: element ShellMITC4 \n");
    const SectionForceDeformation& section =
        args.found(getSectionForceDeformation(secTag), "ERROR:  element ShellMITC4 ", tag,
                   "section ", secTag, " not found\n");
    return std::make_unique<ShellMITC4>(tag, ShellMITC4::NodeTags{iNode, jNode, kNode, lNode},
                                        section);
}

} // namespace

std::span<const ElementType> shellTypes() {
    static const ElementType types[] = {
        {{"ShellMITC4", "shellMITC4", "Shell", "shell"}, VLM_ShellMITC4},
    };
    return types;
}

} // namespace velmora
