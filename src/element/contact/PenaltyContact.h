#pragma once

#include "element/FixedNodeElement.h"
#include "element/contact/ContactPoint.h"

namespace velmora {

/// Contact by penalty springs, with Coulomb friction found by return mapping. It has neither mass
/// nor damping. A gap is positive where the bodies penetrate, and zero counts as contact.
///
/// A subclass finds the points in contact in `update`. The only history is the stick point of
/// each: the tangential displacement at which its tangential spring is unstretched.
class PenaltyContact : public FixedNodeElement {
public:
    struct Friction {
        double Kn = 0, Kt = 0; ///< normal and tangential penalty stiffness
        double fs = 0;         ///< friction coefficient
        double c = 0;          ///< cohesion, a force
    };

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Vector& getResistingForce() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer&, int, float, Words) override { return 0; }

protected:
    enum class ContactState { Open, Stick, Slip };
    enum ResponseID { Stiffness = 2, NormalForce, Gap };

    /// Unit vectors along which a point's motion grows the gap and the tangential displacements.
    /// In the plane the second tangent is zero.
    struct Frame {
        Vec3 normal;
        std::array<Vec3, 2> tangents;
    };

    /// What is kept of a node that may touch. Tangential values are components along the tangents.
    struct NodeState {
        ContactState contactState = ContactState::Open;
        double gap = 0;
        double normalForce = 0;
        Vec3 stickPoint;
    };

    PenaltyContact(int tag, int classTag, std::span<const int> nodeTags, const Friction& friction)
        : FixedNodeElement(tag, classTag, nodeTags), friction(friction) {}

    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }

    /// The nodes whose normal force and gap are offered as responses.
    virtual std::span<const NodeState> reportedStates() const = 0;

    /// Forgets the contacts of the previous trial.
    void clearContacts() { contacts.clear(); }
    /// The normal force of a closed gap and its derivative with respect to the gap.
    struct NormalResponse {
        double force = 0, stiffness = 0;
    };

    /// Adds the forces of a closed gap to the element's, and gives the state they leave.
    NodeState addContact(const ContactPoint& point, const Frame& frame, double gap,
                         const Vec3& tangentialDisp, const Vec3& stickPoint) {
        return addContact(point, frame, gap, {friction.Kn * gap, friction.Kn}, tangentialDisp,
                          stickPoint);
    }
    /// The same under a normal law of the element's own.
    NodeState addContact(const ContactPoint& point, const Frame& frame, double gap,
                         NormalResponse normal, const Vec3& tangentialDisp, const Vec3& stickPoint);
    /// An open contact takes its stick point along, so that it closes free of friction.
    static NodeState openState(double gap, const Vec3& tangentialDisp) {
        return {.gap = gap, .stickPoint = tangentialDisp};
    }

    Friction friction;

private:
    struct Contact {
        ContactPoint point;
        Frame frame;
        Vec3 force;
        Vec3 slipDirection; ///< zero while it sticks
        /// The tangential stiffness; while it slips, only that across the slip.
        double shearStiffness = 0;
        double normalStiffness = 0;
    };

    std::vector<Contact> contacts;
};

} // namespace velmora
