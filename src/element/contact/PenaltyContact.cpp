/*
 * Turns each closed contact into nodal forces and stiffness by penalty springs with Coulomb
 * friction. addContact() does the return mapping and stores its result; getResistingForce() and
 * getTangentStiff() then merely sum the stored contacts, so they reflect the last update. Contacts
 * pile up until clearContacts() is called, which has to open each trial.
 */
#include "element/contact/PenaltyContact.h"

#include "core/Information.h"
#include "domain/response/ElementOutput.h"

#include <limits>

namespace velmora {

namespace {

/// A point that has just slipped lies on the limit up to round-off, and is taken to stick there:
/// the next step then starts from a tangent that is not singular.
constexpr double roundOff = 16 * std::numeric_limits<double>::epsilon();

} // namespace

PenaltyContact::NodeState PenaltyContact::addContact(const ContactPoint& point, const Frame& frame,
                                                     double gap, NormalResponse normal,
                                                     const Vec3& tangentialDisp,
                                                     const Vec3& stickPoint) {
    NodeState state{ContactState::Stick, gap, normal.force, stickPoint};
    const Vec3 stretch = tangentialDisp - stickPoint;
    const Vec3 trialForce =
        friction.Kt * (stretch[0] * frame.tangents[0] + stretch[1] * frame.tangents[1]);
    const double size = trialForce.norm();
    const double limit = friction.fs * state.normalForce + friction.c;

    Contact contact{.point = point, .frame = frame, .force = {}, .slipDirection = {}};
    double scale = 1;
    // The tolerance also scales with the displacement, as `stretch` is a difference of
    // displacements and carries their round-off. A zero `size` is kept out because it is divided
    // by.
    if (size > 0 && size - limit > roundOff * (size + friction.Kt * tangentialDisp.norm())) {
        scale = limit / size;
        contact.slipDirection = trialForce / size;
        state.contactState = ContactState::Slip;
        // Moves the stick point so that the spring alone carries the limit. With Kt 100,
        // displacement 0.5, stick point 0 and limit 20, the size is 50, the scale 0.4 and the new
        // stick point 0.5 - 0.2 = 0.3.
        state.stickPoint = tangentialDisp - scale * stretch;
    }
    contact.force = state.normalForce * frame.normal + scale * trialForce;
    contact.shearStiffness = scale * friction.Kt;
    contact.normalStiffness = normal.stiffness;
    contacts.push_back(contact);
    return state;
}

const Vector& PenaltyContact::getResistingForce() const {
    Vector& forces = workVector();
    for (const Contact& contact : contacts)
        contact.point.addForce(forces, contact.force);
    return forces;
}

const Matrix& PenaltyContact::getTangentStiff() const {
    Matrix& stiffness = workMatrix();
    for (const auto& [point, frame, force, slip, shearStiffness, normalStiffness] : contacts) {
        // While the contact slips, its friction follows the normal force, which can make the
        // matrix unsymmetric; a zero slip direction drops that term.
        point.addStiffness(stiffness, normalStiffness * (frame.normal + friction.fs * slip),
                           frame.normal);
        // Stiffness along the slip is removed and that across it kept. In the plane a slipping
        // contact thus has no shear stiffness left.
        for (const Vec3& tangent : frame.tangents)
            point.addStiffness(stiffness, shearStiffness * (tangent - tangent.dot(slip) * slip),
                               tangent);
    }
    return stiffness;
}

std::unique_ptr<Response> PenaltyContact::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    const int count = static_cast<int>(reportedStates().size());
    if (word == "stiffness")
        return ElementOutput(*this, output).matrix(Stiffness, getNumDOF(), getNumDOF());
    // Elements that report no states pass this word on to the base class.
    if (word == "normalForce" && count > 0)
        return ElementOutput(*this, output).numberedColumns("N", count).vector(NormalForce);
    if (word == "gap" && count > 0)
        return ElementOutput(*this, output).numberedColumns("gap", count).vector(Gap);
    return Element::setResponse(words, output);
}

int PenaltyContact::getResponse(int responseID, Information& info) {
    const auto list = [&](double NodeState::*value) {
        int position = 0;
        // Expects info.vectorValue to have an entry for each reported state, the `count` that
        // setResponse() announced.
        for (const NodeState& state : reportedStates())
            info.vectorValue[position++] = state.*value;
        return 0;
    };
    switch (responseID) {
    case Stiffness: return info.setMatrix(getTangentStiff());
    case NormalForce: return list(&NodeState::normalForce);
    case Gap: return list(&NodeState::gap);
    case DampingForce: return info.setVector(workVector());
    default: return Element::getResponse(responseID, info);
    }
}

} // namespace velmora
