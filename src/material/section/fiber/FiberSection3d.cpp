/*
 * Joins the sums of the fibers, which give the axial force and two moments, with one torsion
 * material that owns row 3 of each vector and matrix. Most overrides call the plane fiber section
 * and add or fill in the torsion part, so the fibers and the torsion material are strained,
 * committed and reverted together. Requests, parameters and records are likewise shared out
 * between the fibers and the torsion material.
 */
#include "material/section/fiber/FiberSection3d.h"

#include "domain/response/Response.h"
#include "material/Members.h"
#include "material/section/Requests.h"
#include "material/uniaxial/elastic/ElasticMaterial.h"

namespace velmora {

namespace {

/// The row of the twist and the torque.
constexpr int twist = 3;

// The torque comes last, which is what makes its index equal to twist. The codes are built on
// first use, so they are ready whenever a constructor passes them to its base.
const ID& spatialCodes() {
    static const ID codes{SectionCode::P, SectionCode::Mz, SectionCode::My, SectionCode::T};
    return codes;
}

} // namespace

FiberSection3d::FiberSection3d(int tag, Fibers givenFibers, const UniaxialMaterial* torsionMaterial)
    : UniaxialFiberSection(tag, classTag, "FiberSection3d", spatialCodes(), SectionSpace::Spatial,
                           givenFibers),
      torsion(torsionMaterial ? torsionMaterial->getCopy()
                              : std::make_unique<ElasticMaterial>(0, defaultTorsionalRigidity)) {
    // A given material may fail to copy itself, and the methods below use torsion without testing
    // it.
    if (!torsion)
        fatalError("FiberSection3d::FiberSection3d -- failed to get copy of torsion material\n");
}

int FiberSection3d::setTrialSectionDeformation(const Vector& trialDeformation) {
    // The fibers go first because the next line reads the twist from deformation, not from the
    // argument. The torsion material then writes its torque and stiffness straight into the
    // section's force and tangent.
    const int result = UniaxialFiberSection::setTrialSectionDeformation(trialDeformation);
    return result + torsion->setTrial(deformation(twist), force(twist), tangent(twist, twist));
}

void FiberSection3d::sumFibers() {
    // The torsion entries are filled in after the fiber sums, from the material's present state
    // and without a new trial strain.
    UniaxialFiberSection::sumFibers();
    force(twist) = torsion->getStress();
    tangent(twist, twist) = torsion->getTangent();
}

const Matrix& FiberSection3d::getInitialTangent() const {
    // The sum is handed over as a writable matrix, so the torsion entry is set in place.
    Matrix& initialTangent = sumInitialTangent();
    initialTangent(twist, twist) = torsion->getInitialTangent();
    return initialTangent;
}

int FiberSection3d::commitState() {
    // The fibers are committed whatever the torsion material returns, so a failure in one does not
    // leave the other a step behind. The two codes are added; reverting follows the same pattern.
    const int result = torsion->commitState();
    return result + UniaxialFiberSection::commitState();
}

int FiberSection3d::revertToLastCommit() {
    const int result = torsion->revertToLastCommit();
    return result + UniaxialFiberSection::revertToLastCommit();
}

int FiberSection3d::revertToStart() {
    const int result = torsion->revertToStart();
    return result + UniaxialFiberSection::revertToStart();
}

std::unique_ptr<SectionForceDeformation> FiberSection3d::getCopy() const {
    return std::make_unique<FiberSection3d>(*this);
}

std::unique_ptr<Response> FiberSection3d::setResponse(Words words, VLM_Stream& output) {
    // The matrices are those of the plane section, in the order of the forces; more words than
    // two ask a fiber.
    if (namesSectionState(wordAt(words, 0)) ||
        (words.size() <= 2 && isOneOf(wordAt(words, 0), "stiffness", "flexibility")))
        return SectionForceDeformation::setResponse(words, output);
    beginSectionOutput(output);
    // A summary word takes precedence, and a fiber is looked up only when it yields no response.
    std::unique_ptr<Response> response = setSummaryResponse(wordAt(words, 0), output);
    // Readers of the output expect the fiber's height negated.
    if (!response && namesFiber(words))
        response = fibers.setFiberResponse(words, output, -1.0);
    output.endTag();
    return response;
}

// With "material 3 E" only materials with tag 3 are offered the word "E". Without the prefix all
// the words go to each fiber material and to the torsion material. A prefix without a numeric tag,
// or with nothing after the tag, is refused with -1.
int FiberSection3d::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    std::optional<int> materialTag;
    if (mentions(words[0], "material")) {
        if (words.size() < 3)
            return -1;
        materialTag = toInt(words[1]);
        if (!materialTag)
            return -1;
        words = words.subspan(2);
    } else if (mentions(words[0], "integration")) {
        // Refused here, before a material could take the words for its own.
        return -1;
    }
    const int result = fibers.offerToMaterials(words, parameter, materialTag);
    // A tag that is not the torsion material's leaves the fibers' answer as it is; otherwise the
    // torsion material is asked too, and its refusal does not hide a fiber's acceptance.
    if (materialTag && *materialTag != torsion->getTag())
        return result;
    return lastAccepted(result, torsion->setParameter(words, parameter));
}

const Vector& FiberSection3d::getStressResultantSensitivity(int gradIndex, bool conditional) {
    Vector& sensitivity = sumForceSensitivity(gradIndex, conditional);
    sensitivity(twist) = torsion->getStressSensitivity(gradIndex, conditional);
    return sensitivity;
}

const Matrix& FiberSection3d::getSectionTangentSensitivity(int gradIndex) {
    // Shared by all sections of this class, so a result holds only until the next call.
    static Matrix sensitivity(getOrder(), getOrder());
    sensitivity(twist, twist) = torsion->getTangentSensitivity(gradIndex);
    return sensitivity;
}

const Matrix& FiberSection3d::getInitialTangentSensitivity(int gradIndex) {
    Matrix& sensitivity = sumInitialTangentSensitivity(gradIndex);
    sensitivity(twist, twist) = torsion->getInitialTangentSensitivity(gradIndex);
    return sensitivity;
}

int FiberSection3d::commitSensitivity(const Vector& deformationGradient, int gradIndex,
                                      int numGradients) {
    // The torsion material depends on the twist alone; the whole gradient goes on to the fibers.
    torsion->commitSensitivity(deformationGradient(twist), gradIndex, numGradients);
    return UniaxialFiberSection::commitSensitivity(deformationGradient, gradIndex, numGradients);
}

void FiberSection3d::Print(VLM_Stream& stream, int flag) {
    // A bare table with one row for each fiber, without heading or torsion material. Here y keeps
    // its stored sign.
    if (flag == 2) {
        for (const auto& fiber : fibers.all())
            stream << fiber.y << " " << fiber.z << " " << fiber.area << " "
                   << fiber.material->getStress() << " " << fiber.material->getStrain() << "\n";
        return;
    }
    printHeading(stream, getClassType());
    // The height is negated as in the fiber responses, while z is not.
    stream << "\tCentroid: (" << -fibers.yBar << ", " << fibers.zBar << ")\n";
    torsion->Print(stream, flag);
    printFibers(stream, flag, "(y, z) = (", ", ");
}

int FiberSection3d::transferRecords(Transfer& io) {
    const Set::Wording wording{"FiberSection2d", "::sendSelf - failed to recv ID data\n",
                               "::sendSelf - failed to send material data\n"};
    // The order of the records is fixed for both directions: the fibers, then the key of the
    // torsion material, then that material. A change on one side alone would make the receiver
    // read the wrong record.
    if (const int result = fibers.transfer(io, getDbTag(), tagField(), wording); result < 0)
        return result;
    MemberKey key = io.keyOf(torsion.get());
    if (io.vector(getDbTag(), key) < 0 || io.member(torsion, key) < 0)
        return io.fail(-1, "FiberSection3d::sendSelf - failed to send the torsion material\n",
                       "FiberSection3d::recvSelf - failed to recv the torsion material\n");
    return 0;
}

} // namespace velmora
