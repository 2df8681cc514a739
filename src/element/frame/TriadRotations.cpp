/*
 * Finds the nodes whose triads are turned by members of a domain and reports when the gradient of
 * such a node's rotation is read. The constructor gathers one notice per node from the members;
 * `noteGradient` then filters by DOF, node and displacement before it reports. The notices belong
 * to the members, so the object must not outlive them.
 */
#include "element/frame/TriadRotations.h"

#include "core/Notice.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "element/frame/FrameElement.h"

namespace velmora {

TriadTurnedNodes::TriadTurnedNodes(const Domain& domain) {
    for (const Element& element : domain.getElements()) {
        const auto* frame = dynamic_cast<const FrameElement*>(&element);
        if (!frame || !frame->turnsNodeTriads())
            continue;
        const ID& ends = element.getExternalNodes();
        // `try_emplace` keeps an entry that is already there, so where several members meet at a
        // node they share the first one's notice and do not repeat the message.
        for (int end = 0; end < 2 && end < ends.Size(); ++end)
            notices.try_emplace(ends(end), &frame->triadTurnNotice(end));
    }
}

bool TriadTurnedNodes::isRotation(const Node& node, int dof) {
    // Only a node of three translations and three rotations is in space.
    constexpr int translations = 3, dofsInSpace = 6;
    // `dof` counts from 1, so the rotations are 4, 5 and 6, which stand at 3, 4 and 5 in the
    // displacement vector.
    return node.getNumberDOF() == dofsInSpace && dof > translations && dof <= dofsInSpace;
}

void TriadTurnedNodes::noteGradient(const Node& node, int dof) const {
    const auto notice = notices.find(node.getTag());
    if (!isRotation(node, dof) || notice == notices.end())
        return;
    // A triad that has not turned, as at a support, has the gradients of its rotations.
    const Vector& disp = node.getTrialDisp();
    if (disp(3) == 0 && disp(4) == 0 && disp(5) == 0)
        return;
    const int tag = node.getTag();
    notice->second->report(
        "WARNING node ", tag, " is turned by a corotational member in space: ",
        "the gradients of its rotations are those of the turn of its triad, not ",
        "the derivatives of the rotations that it reports, which sum the turns of ",
        "the iterations\n");
}

void noteTriadRotationGradient(const Domain& domain, const Node& node, int dof) {
    // Tested before the map is built, so that reading a translation does not cost a pass over all
    // elements.
    if (TriadTurnedNodes::isRotation(node, dof))
        TriadTurnedNodes(domain).noteGradient(node, dof);
}

} // namespace velmora
