/*
 * Takes one entry of a node's response as the value of a parameter, each time update is called
 * with a double. The node can leave the domain first, so its tag is kept apart for messages and
 * its pointer is tested before use.
 */
#include "domain/parameter/NodeResponseParameter.h"

#include "core/Error.h"

namespace velmora {

NodeResponseParameter::NodeResponseParameter(int tag, Node& node, NodeResponseType type, int dof)
    : Parameter(tag, classTag), node(&node), nodeTag(node.getTag()), type(type), dof(dof) {}

int NodeResponseParameter::update(double) {
    const Vector* response = node ? node->getResponse(type) : nullptr;
    // Entries count from 1, so dof 3 reads index 2. On failure the value stays as it was.
    if (!response || dof < 1 || dof > response->Size())
        return fail(-1, "NodeResponseParameter::update() - node ", nodeTag,
                    " has no such response\n");
    setValue((*response)(dof - 1));
    return 0;
}

int NodeResponseParameter::update(int value) {
    setValue(value);
    return 0;
}

double NodeResponseParameter::getSensitivity(int gradIndex) const {
    return node ? node->getDispSensitivity(dof, gradIndex) : 0.0;
}

void NodeResponseParameter::Print(VLM_Stream& out, int flag) {
    out << "NodeResponseParameter, tag = " << getTag() << "\n";
    if (node)
        node->Print(out, flag);
}

} // namespace velmora
