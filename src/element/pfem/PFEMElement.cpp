/*
 * Ties a fluid element to its fluid nodes and to a pressure node for each, reached through the
 * domain's Pressure_Constraint for that fluid node. Joining a domain checks the nodes, finds or
 * makes the constraints, writes the pressure tags beside the fluid tags and records where each
 * node's DOFs start; a refusal undoes what the call added. The helpers that gather rates, give
 * coordinates and draw read the nodes, so they need a successful join first. The destructor
 * disconnects the element from its constraints.
 */
#include "element/pfem/PFEMElement.h"

#include "core/Error.h"
#include "core/numeric/WorkArea.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "domain/display/Renderer.h"

namespace velmora {

namespace {

/// The fluid and pressure tags interleaved, each pressure tag that of its fluid node until the
/// pressure node is made.
ID interleaved(std::span<const int> fluidNodes) {
    // Fluid nodes 4 and 7 give 4, 4, 7, 7; once setDomain has found pressure nodes 12 and 13 the
    // tags read 4, 12, 7, 13.
    ID tags(2 * static_cast<int>(fluidNodes.size()));
    for (std::size_t a = 0; a < fluidNodes.size(); ++a)
        tags(2 * static_cast<int>(a)) = tags(2 * static_cast<int>(a) + 1) = fluidNodes[a];
    return tags;
}

// These are shared by the elements of this file's class, so a later gatherRates call, even by
// another element, may overwrite an earlier result.
WorkArea<Vector> rates, accelerations;

} // namespace

PFEMElement::PFEMElement(int tag, int classTag, std::span<const int> fluidNodes, int pressureDOFs)
    : Element(tag, classTag, std::span<const int>()), pressureDOFs(pressureDOFs),
      constraints(fluidNodes.size()) {
    externalNodes = interleaved(fluidNodes);
}

PFEMElement::~PFEMElement() {
    disconnect();
}

// Null entries belong to nodes that were never joined or that takeBack has cleared.
void PFEMElement::disconnect() {
    for (const ComponentPtr<Pressure_Constraint>& constraint : constraints)
        if (constraint)
            constraint->disconnectFluidElement(getTag());
}

int PFEMElement::setDomain(Domain* domain) {
    if (!domain)
        return Element::setDomain(nullptr);
    const char* className = getClassType();
    // A pressure node made for another kind of fluid element may have fewer DOFs than this one
    // reads.
    const auto refusePressureNode = [&](const Node& pressure, int fluidTag) {
        return fail(-1, "WARNING: pressure node ", pressure.getTag(), " of node ", fluidTag,
                    " has fewer than ", pressureDOFs, " dof in ", className, " - setDomain() ",
                    getTag(), "\n");
    };
    // Every fluid node first, so that a refused element leaves no pressure node behind. The
    // element reads as many coordinates, displacements and velocities as it has dimensions.
    for (int a = 0; a < numFluidNodes(); ++a) {
        const int fluidTag = externalNodes(2 * a);
        const Node* fluid = domain->getNode(fluidTag);
        if (!fluid)
            return fail(-1, "WARNING: node ", fluidTag, " does not exist ", "in ", className,
                        " - setDomain() ", getTag(), "\n ");
        if (fluid->getCrds().Size() < dimension() || fluid->getNumberDOF() < dimension())
            return fail(-1, "WARNING: node ", fluidTag, " needs ", dimension(),
                        " coordinates and dof in ", className, " - setDomain() ", getTag(), "\n");
        // A missing constraint or pressure node is no error in this pass, since the next loop can
        // still make it. Only an existing node with too few DOFs is refused here.
        const Pressure_Constraint* found = domain->getPressure_Constraint(fluidTag);
        const Node* pressure = found && found->getDomain() ? found->getPressureNode() : nullptr;
        if (pressure && pressure->getNumberDOF() < pressureDOFs)
            return refusePressureNode(*pressure, fluidTag);
    }

    // What this call makes, so that a refusal leaves the domain as it found it.
    std::vector<int> madeConstraints, madePressureNodes;
    // The order matters: the constraints are disconnected while their pointers are still held, and
    // the element lets go of the domain before nodes are removed from it. The code argument is
    // evaluated before the call, so the failure message can still read a pressure node that is
    // about to go.
    const auto takeBack = [&](int code) {
        disconnect();
        for (int a = 0; a < numFluidNodes(); ++a) {
            constraints[static_cast<std::size_t>(a)] = nullptr;
            externalNodes(2 * a + 1) = externalNodes(2 * a);
        }
        Element::setDomain(nullptr);
        for (int tag : madePressureNodes)
            domain->removeNode(tag);
        for (int tag : madeConstraints)
            domain->removePressure_Constraint(tag);
        return code;
    };
    const auto hasPressureNode = [domain](const Pressure_Constraint& constraint) {
        return constraint.getDomain() == domain && constraint.getPressureNode() != nullptr;
    };

    for (int a = 0; a < numFluidNodes(); ++a) {
        const int fluidTag = externalNodes(2 * a);
        Pressure_Constraint* constraint = domain->getPressure_Constraint(fluidTag);
        if (constraint) {
            // Joining again makes the pressure node of a constraint that has lost it.
            if (rejoinsFoundConstraints()) {
                // Noted before joining, to tell a pressure node that this call makes from one
                // already there; takeBack may remove only the former.
                const bool hadPressureNode = hasPressureNode(*constraint);
                constraint->setDomain(domain);
                if (!hadPressureNode && hasPressureNode(*constraint))
                    madePressureNodes.push_back(constraint->getPressureNode()->getTag());
            }
        } else {
            auto made = std::make_unique<Pressure_Constraint>(fluidTag, pressureDOFs);
            constraint = made.get();
            if (!domain->addPressure_Constraint(std::move(made)))
                return takeBack(fail(-1, "WARNING: failed to add Pressure_Constraint to domain -- ",
                                     className, "::setDomain ", getTag(), "\n"));
            // Recorded only after the domain has accepted the constraint, so takeBack never asks
            // for the removal of one that was not added.
            madeConstraints.push_back(fluidTag);
        }
        // Stored before connecting, because takeBack disconnects through this list and must reach
        // this constraint too if a check below refuses.
        constraints[static_cast<std::size_t>(a)] = constraint;
        constraint->connect(getTag(), true);
        const Node* pressure = constraint->getPressureNode();
        if (!pressure)
            return takeBack(fail(-1, "WARNING: pressure node does not exist ", "in ", className,
                                 " - setDomain() ", getTag(), "\n "));
        // Checked again because a pressure node made in this loop did not exist during the first
        // pass.
        if (pressure->getNumberDOF() < pressureDOFs)
            return takeBack(refusePressureNode(*pressure, fluidTag));
        externalNodes(2 * a + 1) = pressure->getTag();
    }
    // Comes after the loop because the pressure tags must have replaced their placeholders before
    // the nodes are looked up.
    if (const int result = Element::setDomain(domain); result < 0)
        return takeBack(result);

    // Offsets come from each node's real DOF count, so a fluid node with extra DOFs shifts those
    // after it correctly. Three fluid nodes of 2 DOFs with pressure nodes of 1 give 0, 2, 3, 5, 6,
    // 8, 9, the last being the total.
    layout = ID(2 * numFluidNodes() + 1);
    int position = 0;
    for (int k = 0; k < 2 * numFluidNodes(); ++k) {
        layout(k) = position;
        position += node(k).getNumberDOF();
    }
    layout(2 * numFluidNodes()) = position;
    return 0;
}

// Follows the trial displacement, so the element's shape changes within a step. The index k must
// be below dimension(), which is as far as setDomain has checked the node.
double PFEMElement::currentCoordinate(int a, int k) const {
    const Node& fluid = fluidNode(a);
    return fluid.getCrds()(k) + fluid.getTrialDisp()(k);
}

PFEMElement::Rates PFEMElement::gatherRates(int velocityDOFs, int pressureRates,
                                            bool pressureAccelerations) const {
    // Both vectors start from zero, so the DOFs that the caller does not ask for contribute
    // nothing.
    Vector& W = rates.zeroed(getNumDOF());
    Vector& A = accelerations.zeroed(getNumDOF());
    for (int a = 0; a < numFluidNodes(); ++a) {
        const Vector& velocity = fluidNode(a).getTrialVel();
        const Vector& acceleration = fluidNode(a).getTrialAccel();
        for (int k = 0; k < velocityDOFs; ++k) {
            W(v(a) + k) = velocity(k);
            A(v(a) + k) = acceleration(k);
        }
        const Vector& pressure = pressureNode(a).getTrialVel();
        for (int k = 0; k < pressureRates; ++k)
            W(p(a) + k) = pressure(k);
        if (pressureAccelerations)
            A(p(a)) = pressureNode(a).getTrialAccel()(0);
    }
    return {W, A};
}

int PFEMElement::drawTriangle(Renderer& renderer, int displayMode, float fact) const {
    if (getNodePtrs().empty())
        return 0;
    Matrix corners(3, 3);
    // The first node's mode shapes decide for all three.
    const int mode = -displayMode - 1;
    // When the node holds too few mode shapes, the triangle is drawn undeformed instead of reading
    // past the last column.
    const bool hasMode = displayMode < 0 && fluidNode(0).getEigenvectors().noCols() > mode;
    for (int a = 0; a < 3; ++a) {
        const Node& fluid = fluidNode(a);
        for (int k = 0; k < 2; ++k) {
            corners(a, k) = fluid.getCrds()(k);
            if (displayMode >= 0)
                corners(a, k) += fact * fluid.getDisp()(k);
            else if (hasMode)
                corners(a, k) += fact * fluid.getEigenvectors()(k, mode);
        }
    }
    return renderer.drawPolygon(corners, Vector(3));
}

void PFEMElement::Print(VLM_Stream& out, int) {
    out << getClassType() << ": " << getTag() << "\n";
}

} // namespace velmora
