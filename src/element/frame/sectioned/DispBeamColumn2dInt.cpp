/*
 * Forms the state of a plane beam-column whose sections couple axial force, moment and shear.
 * FrameElement::connect() has to come before placeSections(), which works out rows[i], the matrix
 * that takes the six end displacements to L times the deformations of section i. update() applies
 * the rows to deform the sections; endForces() and localStiffness() use their transposes to
 * integrate back, each into a member buffer that its next call overwrites. Member loads are
 * gathered apart in loadForces and subtracted from the end forces.
 */
#include "element/frame/sectioned/DispBeamColumn2dInt.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/response/ElementOutput.h"
#include "element/integration/TabulatedRules.h"
#include "element/transformation/LinearCrdTransf.h"
#include "material/section/SectionHistory.h"
#include "material/section/fiber/FiberSection2dInt.h"

#include <cmath>

namespace velmora {

int DispBeamColumn2dInt::commitSensitivity(int, int) {
    noteSectionsHistory(*this, sections);
    return 0;
}

namespace {

// The order of the columns of rows[i] and of the end forces and loads; the section rows below
// follow the order of the section's deformations and forces.
enum Local { axialI, transverseI, rotationI, axialJ, transverseJ, rotationJ };
enum SectionRow { axialRow, momentRow, shearRow };

} // namespace

DispBeamColumn2dInt::DispBeamColumn2dInt(int tag, const Member& member, const Parts& parts)
    : FrameElement(tag, kind, {member.nodes, member.rho, 0}), C1(parts.C1) {
    for (const SectionForceDeformation* given : parts.sections) {
        sections.push_back(given->getCopy());
        // section() casts without a check, so a section of another class must not get into the
        // list; transfer() makes the same test.
        if (!sections.back() || sections.back()->getClassTag() != FiberSection2dInt::classTag)
            fatalError(
                "DispBeamColumn2dInt::DispBeamColumn2dInt -- failed to get a copy of section "
                "model\n");
    }
    if (sections.empty() || numSections() > maxNumSections)
        fatalError("DispBeamColumn2dInt::DispBeamColumn2dInt -- invalid number of sections ",
                   numSections(), "\n");
    crdTransf = parts.transformation.getCopy2d();
    if (!crdTransf || crdTransf->getClassTag() != LinearCrdTransf2dInt::classTag) {
        if (!crdTransf)
            fatalError("DispBeamColumn2dInt::DispBeamColumn2dInt -- failed to get a copy of "
                       "coordinate transformation\nCOPY ZERO\n");
        fatalError("DispBeamColumn2dInt::DispBeamColumn2dInt -- failed to get a copy of coordinate "
                   "transformation\nCOPY NON _ZERO CLASTAG ",
                   crdTransf->getClassTag(), "\n");
    }
}

FiberSection2dInt& DispBeamColumn2dInt::section(int i) const {
    return static_cast<FiberSection2dInt&>(*sections[i]);
}

const LinearCrdTransf2dInt& DispBeamColumn2dInt::transformation() const {
    return static_cast<const LinearCrdTransf2dInt&>(*crdTransf);
}

void DispBeamColumn2dInt::reportDefect(Defect defect) const {
    if (defect == Defect::ZeroLength)
        report("DispBeamColumn2dInt::setDomain -- Element has zero length\n");
    else if (defect == Defect::Transformation)
        report("DispBeamColumn2dInt::setDomain -- Error initializing coordinate transformation\n");
    else
        report("DispBeamColumn2dInt::setDomain -- Node ", endWith(defect) + 1, ": ",
               externalNodes(endWith(defect)), " has incorrect number of DOF\n");
}

void DispBeamColumn2dInt::placeSections() {
    const LegendreBeamIntegration rule;
    locations.assign(sections.size(), 0);
    weights.assign(sections.size(), 0);
    rule.getSectionLocations(L, locations);
    rule.getSectionWeights(L, weights);
    rows.clear();
    for (int i = 0; i < numSections(); ++i)
        rows.push_back(rowsOf(i));
}

// The rows leave out the division by L, which update() and localStiffness() make. A rigid turn t,
// with a transverse displacement L t at J, gives a t - a t = 0 in the moment row and L t - C1 L t
// + (C1 - 1) L t = 0 in the shear row, so it strains nothing; a change to one entry has to keep
// this.
Matrix DispBeamColumn2dInt::rowsOf(int i) const {
    const double x = 2 * locations[i] - 1;
    const double a = 3 * (1 - 2 * C1) * x - 1;
    Matrix B(3, 6);
    B(axialRow, axialI) = -1;
    B(axialRow, axialJ) = 1;
    B(momentRow, rotationI) = a;
    B(momentRow, rotationJ) = -a;
    B(shearRow, transverseI) = -1;
    B(shearRow, rotationI) = -C1 * L;
    B(shearRow, transverseJ) = 1;
    B(shearRow, rotationJ) = (C1 - 1) * L;
    return B;
}

int DispBeamColumn2dInt::connect() {
    hasInitialStiffness = false;
    if (FrameElement::connect() < 0)
        return -1;
    // update() reads the rows, so they have to be placed first.
    placeSections();
    return update();
}

int DispBeamColumn2dInt::update() {
    if (const int result = crdTransf->update(); result < 0)
        return result;
    const Vector& u = transformation().getBasicTrialDispInt();
    int result = 0;
    for (int i = 0; i < numSections(); ++i) {
        deformation.addMatrixVector(0.0, rows[i], u, 1 / L);
        // The remaining sections are still set after a failure; the last code that is not zero is
        // returned.
        if (const int code = section(i).setTrialSectionDeformationInt(deformation, L); code != 0)
            result = code;
    }
    if (result != 0)
        report("DispBeamColumn2dInt::update() - failed setTrialSectionDeformations() for element: ",
               getTag(), "\n");
    return result;
}

int DispBeamColumn2dInt::commitState() {
    int result = Element::commitState();
    if (result != 0)
        report("DispBeamColumn2dInt::commitState () - failed in base class");
    for (int i = 0; i < numSections(); ++i)
        result += section(i).commitStateInt();
    return result + crdTransf->commitState();
}

int DispBeamColumn2dInt::revertToLastCommit() {
    int result = 0;
    for (int i = 0; i < numSections(); ++i)
        result += section(i).revertToLastCommitInt(L);
    return result + crdTransf->revertToLastCommit();
}

int DispBeamColumn2dInt::revertToStart() {
    int result = 0;
    for (int i = 0; i < numSections(); ++i)
        result += section(i).revertToStartInt();
    return result + crdTransf->revertToStart();
}

const Vector& DispBeamColumn2dInt::endForces() const {
    forces.Zero();
    for (int i = 0; i < numSections(); ++i)
        forces.addMatrixTransposeVector(1.0, rows[i], section(i).getStressResultant(), weights[i]);
    return forces;
}

const Vector& DispBeamColumn2dInt::getResistingForce() const {
    endForces();
    // The subtraction changes the shared buffer, so a reference kept from endForces() now shows
    // the forces with the loads taken off.
    forces -= loadForces;
    return transformation().getGlobalResistingForceInt(forces);
}

const Matrix& DispBeamColumn2dInt::localStiffness(bool initial) const {
    stiffness.Zero();
    // The tangent is copied into a member of the element, so the change below does not reach the
    // section's own matrix.
    Matrix& k = sectionTangent;
    for (int i = 0; i < numSections(); ++i) {
        k = initial ? section(i).getInitialTangent() : section(i).getSectionTangent();
        // The axial and bending block is taken as symmetric, from its moment row.
        k(axialRow, momentRow) = k(momentRow, axialRow);
        // The rows on both sides bring 1 / L² and the section's length brings L, which leaves
        // weights[i] / L.
        stiffness.addMatrixTripleProduct(1.0, rows[i], k, weights[i] / L);
    }
    return stiffness;
}

const Matrix& DispBeamColumn2dInt::getTangentStiff() const {
    return transformation().getGlobalStiffMatrixInt(localStiffness(false));
}

const Matrix& DispBeamColumn2dInt::getInitialStiff() const {
    // No parameter changes it.
    if (!hasInitialStiffness) {
        initialStiffness = transformation().getInitialGlobalStiffMatrixInt(localStiffness(true));
        hasInitialStiffness = true;
    }
    return initialStiffness;
}

void DispBeamColumn2dInt::zeroLoad() {
    FrameElement::zeroLoad();
    loadForces.Zero();
}

int DispBeamColumn2dInt::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    const Vector& data = load.getData(type, loadFactor);
    if (type == ElementalLoad::Type::Beam2dUniform) {
        const double wt = loadFactor * data(0), wa = loadFactor * data(1);
        const double values[] = {wa * L / 2, wt * L / 2, wt * L * L / 12,
                                 wa * L / 2, wt * L / 2, -wt * L * L / 12};
        for (int k = 0; k < 6; ++k)
            loadForces(k) += values[k];
        return 0;
    }
    if (type == ElementalLoad::Type::Beam2dPoint) {
        const double Pt = loadFactor * data(0), N = loadFactor * data(1), r = data(2);
        // The end moments that go with the shear distribution.
        const double D = (1 - C1 - r + 2 * r * C1) * Pt * L * r * (1 - r);
        // For C1 = 0.5, Pt = 8, L = 2 and r = 0.25, D is 0.5 * 8 * 2 * 0.1875 = 1.5 and the
        // transverse shares are 6 and 2. A load at either end, r = 0 or 1, gives no moment.
        const double values[] = {(1 - r) * N, (1 - r) * Pt, D, r * N, r * Pt, -D};
        for (int k = 0; k < 6; ++k)
            loadForces(k) += values[k];
        return 0;
    }
    report("DispBeamColumn2dInt::DispBeamColumn2dInt -- load type unknown for element with tag: ",
           getTag(), "\nDispBeamColumn2dInt::addLoad()\n");
    return -1;
}

/// The axial force at I and the shear at J are given the signs of the other end's.
EndVector DispBeamColumn2dInt::localForces() const {
    EndVector result(6);
    if (!isConnected())
        return result;
    const Vector& q = endForces();
    for (int k = 0; k < 6; ++k)
        result(k) = q(k) - loadForces(k);
    result(axialI) = -result(axialI);
    result(transverseJ) = -result(transverseJ);
    return result;
}

std::span<const FrameResponse> DispBeamColumn2dInt::responses() const {
    static const FrameResponse table[] = {
        FrameResponse::globalForce(planeFrame),
        FrameResponse::localForce({"N_1", "V_1", "M_1", "N_2", "V_2", "M_2"}),
        FrameResponse::basicDeformation({"u_1", "v_1", "theta_1", "u_2", "v_2", "theta_2"}),
        FrameResponse::plasticDeformation({"uP_1", "vP_1", "thetaP_1", "uP_2", "vP_2", "thetaP_2"}),
    };
    return table;
}

std::unique_ptr<Response> DispBeamColumn2dInt::newResponse(FrameResponse::Id id,
                                                           const ElementOutput& description) {
    if (id == FrameResponse::BasicDeformation || id == FrameResponse::PlasticDeformation)
        return description.vector(id, 6);
    return FrameElement::newResponse(id, description);
}

std::unique_ptr<Response> DispBeamColumn2dInt::setFurtherResponse(Words words, VLM_Stream& output) {
    if (!isOneOf(wordAt(words, 0), "section", "-section") || words.size() < 3)
        return nullptr;
    // Sections are numbered from 1. A word that is no number becomes 0 and is refused by the range
    // check.
    const int number = toInt(words[1]).value_or(0);
    if (number < 1 || number > numSections())
        return nullptr;
    return sections[number - 1]->setResponse(wordsAfter(words, 2), output);
}

/// What remains of the end displacements without their rigid motion and without the elastic
/// deformations of the present forces.
int DispBeamColumn2dInt::plasticDeformations(Vector& plastic) const {
    // An orthonormal basis of the rigid motions: the two translations and a turn about the
    // middle, which is orthogonal to both.
    Matrix rigid(6, 3);
    const double half = L / 2;
    // The turn moves the ends by -half and half and rotates both by 1, so its norm is sqrt(2 + 2
    // half²). For L = 2 that is 2, and the entries are -0.5 and 0.5 across and 0.5 for the
    // rotations.
    const double turnNorm = std::sqrt(2 + 2 * half * half);
    const double inPlane = 1 / std::sqrt(2.0);
    rigid(axialI, 0) = rigid(axialJ, 0) = inPlane;
    rigid(transverseI, 1) = rigid(transverseJ, 1) = inPlane;
    rigid(rotationI, 2) = rigid(rotationJ, 2) = 1 / turnNorm;
    rigid(transverseI, 2) = -half / turnNorm;
    rigid(transverseJ, 2) = half / turnNorm;
    Matrix projector(6, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            for (int k = 0; k < 3; ++k)
                projector(i, j) += rigid(i, k) * rigid(j, k);

    const Vector u = transformation().getBasicTrialDispInt();
    plastic = u;
    plastic.addMatrixVector(1.0, projector, u, -1.0);

    // On the deformation modes the initial stiffness is regular; the rigid modes are added so
    // that it can be solved, and taken out of the answer.
    Matrix regular = localStiffness(true);
    // The stiffness is zero on rigid motions, while the projector is 1 there and 0 on the
    // deformation modes, so neither disturbs the other. The sum is made in a copy because
    // localStiffness() returns a shared buffer.
    regular += projector;
    Vector elastic(6);
    if (regular.Solve(endForces(), elastic) < 0)
        return -1;
    // The product reads the solution while it writes `elastic`, so it needs a copy.
    const Vector solved = elastic;
    elastic.addMatrixVector(1.0, projector, solved, -1.0);
    plastic -= elastic;
    return 0;
}

int DispBeamColumn2dInt::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case FrameResponse::BasicDeformation:
        return info.setVector(transformation().getBasicTrialDispInt());
    case FrameResponse::PlasticDeformation: {
        Vector plastic(6);
        if (plasticDeformations(plastic) < 0)
            return -1;
        return info.setVector(plastic);
    }
    default: return FrameElement::getResponse(responseID, info);
    }
}

void DispBeamColumn2dInt::Print(VLM_Stream& out, int) {
    const EndVector q = localForces();
    out << "\nDispBeamColumn2dInt, element id:  " << getTag() << "\n";
    out << "\tConnected external nodes:  " << externalNodes;
    out << "\tCoordTransf: " << (crdTransf ? crdTransf->getTag() : 0) << "\n";
    out << "\tmass density:  " << rho << "\n";
    out << "\tEnd 1 Forces (P V M): " << q(0) << " " << q(1) << " " << q(2) << "\n";
    out << "\tEnd 2 Forces (P V M): " << q(3) << " " << q(4) << " " << q(5) << "\n";
}

int DispBeamColumn2dInt::transfer(Transfer& io) {
    MemberKey transformationKey = io.keyOf(crdTransf);
    int count = numSections();
    // On receiving, count arrives here; the bounds keep the constructor's rule of 1 to
    // maxNumSections sections.
    if (io.vector(getDbTag(), tagField(), externalNodes, count, transformationKey, C1, rho,
                  rayleigh) < 0 ||
        count < 1 || count > maxNumSections)
        return io.fail(-1, "DispBeamColumn2dInt::sendSelf() - failed to send ID data\n",
                       "DispBeamColumn2dInt::recvSelf() - failed to recv ID data\n");
    // transformation() casts to this class without a check, so another class is refused before it
    // is used.
    if (!io.recreate(crdTransf, transformationKey) ||
        crdTransf->getClassTag() != LinearCrdTransf2dInt::classTag)
        return fail(-2,
                    "DispBeamColumn2dInt::recvSelf() - failed to obtain a CrdTrans object with "
                    "classTag ",
                    transformationKey.classTag, "\n");
    if (crdTransf->transfer(io) < 0)
        return io.fail(-3, "DispBeamColumn2dInt::sendSelf() - failed to send crdTranf\n",
                       "DispBeamColumn2dInt::sendSelf() - failed to recv crdTranf\n");

    std::vector<MemberKey> keys = io.keysOf(sections);
    // The count sizes the key list before the keys are read into it, and the keys in turn size the
    // sections.
    if (!io.resize(count, keys) || io.id(getDbTag(), keys) < 0)
        return io.fail(-1, "DispBeamColumn2dInt::sendSelf() - failed to send ID data\n",
                       "DispBeamColumn2dInt::recvSelf() - failed to recv ID data\n");
    sections.resize(keys.size());
    for (int i = 0; i < count; ++i) {
        if (!io.recreate(sections[i], keys[i]) ||
            sections[i]->getClassTag() != FiberSection2dInt::classTag) {
            // The list is cut to the sections already in place: if the one at i = 1 cannot be
            // made, one section remains, and no null or wrong class stays for section() to cast.
            sections.resize(i);
            return fail(-1,
                        "DispBeamColumn2dInt::recvSelf() - Broker could not create Section of "
                        "class type ",
                        keys[i].classTag, "\n");
        }
        if (sections[i]->transfer(io) < 0)
            return fail(-1, "DispBeamColumn2dInt::", io.pick("sendSelf", "recvSelf"),
                        "() - section ", i,
                        io.pick("failed to send itself\n", " failed to recv itself\n"));
    }
    // Comes last because connecting reads C1, the transformation and the sections.
    return reconnect(io);
}

} // namespace velmora
