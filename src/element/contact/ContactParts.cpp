/*
 * Gathers the steps that contact elements share: checking node DOFs, answering a reaction, moving
 * the contact material through a transfer and registering the friction parameter. The functions
 * keep no state of their own and work on what the element passes in. Failures come back as
 * negative numbers, which the caller has to pass on.
 */
#include "element/contact/ContactParts.h"

#include "core/Information.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"
#include "element/RecordFailure.h"

namespace velmora {

// Stops at the first node that does not fit. Nodes beyond the end of `counts` are not checked.
int checkNodeDOFs(const Element& element, const char* className,
                  std::initializer_list<int> counts) {
    const auto& nodes = element.getNodePtrs();
    std::size_t index = 0;
    for (const int count : counts) {
        if (index >= nodes.size() || nodes[index]->getNumberDOF() != count)
            return fail(-1, "WARNING ", className, "::setDomain() - node ",
                        element.getExternalNodes()(static_cast<int>(index)), " of element ",
                        element.getTag(), " must have ", count, " dof\n");
        ++index;
    }
    return 0;
}

// Entry k answers for dofs[k], in the caller's order: forces of 2 and -5 there are answered as -2
// and 5.
int answerReaction(const Element& element, std::span<const int> dofs, Information& info) {
    const Vector& forces = element.getResistingForce();
    Vector reaction(static_cast<int>(dofs.size()));
    for (std::size_t k = 0; k < dofs.size(); ++k)
        reaction(static_cast<int>(k)) = -forces(dofs[k]);
    return info.setVector(reaction);
}

int transferContactMaterial(Transfer& io, std::unique_ptr<ContactMaterial>& material,
                            const MemberKey& key, int stressSize, const RecordFailure& failure) {
    if (io.receiving()) {
        if (!material || material->getClassTag() != key.classTag) {
            auto blank = asContactMaterial(io.broker->getNew<NDMaterial>(key.classTag));
            if (!blank || blank->getStress().Size() != stressSize)
                return failure.saying(-3, " failed to get a blank Material of type ", key.classTag,
                                      "\n");
            // Replaced only after the blank has passed both checks, so a failure above leaves the
            // element the material it had.
            material = std::move(blank);
        }
        material->setDbTag(key.dbTag);
    }
    if (material->transfer(io) < 0)
        return failure.saying(
            -3, io.pick(" failed to send its Material\n", "failed to receive its Material\n"));
    return 0;
}

int setFrictionParameter(std::string_view word, Parameter& parameter, MovableObject& element,
                         const ContactMaterial& material) {
    // Any other word leaves the parameter untouched.
    if (word != "friction")
        return -1;
    return parameter.addObject(ContactMaterial::Stage, element, material.getStage());
}

} // namespace velmora
