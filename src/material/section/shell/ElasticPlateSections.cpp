/*
 * Computes plate and shell forces directly from the current deformation and three elastic
 * constants, with no history. The stress resultant is the tangent times the stored deformation,
 * and the tangent is rebuilt at each call, so nothing needs invalidating when the deformation
 * changes. Both section types share this path and differ in order, mass and the record they
 * transfer.
 */
#include "material/section/shell/ElasticPlateSections.h"

#include "core/channel/Transfer.h"

namespace velmora {

namespace {

/// Puts the isotropic plane-stress block of the given rigidity at row and column `first`.
void setPlaneStressBlock(Matrix& tangent, int first, double rigidity, double nu) {
    tangent(first, first) = tangent(first + 1, first + 1) = rigidity;
    tangent(first, first + 1) = tangent(first + 1, first) = nu * rigidity;
    // With rigidity E h / (1 − nu²) this equals G h; for nu = 0.3 it is 0.35 times the rigidity.
    tangent(first + 2, first + 2) = rigidity * (1 - nu) / 2;
}

} // namespace

int ElasticShellSection::setTrialSectionDeformation(const Vector& trialDeformation) {
    deformation = trialDeformation;
    return 0;
}

const Vector& ElasticShellSection::getStressResultant() const {
    Vector& force = workForce();
    // The factor 0.0 drops whatever the work vector held before.
    force.addMatrixVector(0.0, getSectionTangent(), deformation, 1.0);
    return force;
}

const Matrix& ElasticShellSection::getSectionTangent() const {
    const auto [E, nu, h] = plate;
    const double membraneRigidity = E * h / (1 - nu * nu);
    const double D = membraneRigidity * h * h / 12;
    const double G = E / (2 * (1 + nu));
    // Bending starts at row 0 for a plate and at row 3 for a shell of order 8, whose first three
    // rows are membrane action; shear takes the last two rows.
    const int bending = getOrder() - plateOrder;
    const int shear = bending + 3;

    Matrix& tangent = workTangent();
    if (bending > 0)
        setPlaneStressBlock(tangent, 0, membraneRigidity, nu);
    // The bending block is negative, so a positive curvature gives a negative moment. Code that
    // uses these moments has to keep the same sign convention.
    setPlaneStressBlock(tangent, bending, -D, nu);
    tangent(shear, shear) = tangent(shear + 1, shear + 1) = shearFactor * G * h;
    return tangent;
}

std::unique_ptr<SectionForceDeformation> ElasticPlateSection::getCopy() const {
    return std::make_unique<ElasticPlateSection>(*this);
}

void ElasticPlateSection::Print(VLM_Stream& stream, int) {
    stream << "ElasticPlateSection: \n ";
    stream << "  Young's Modulus E  = " << plate.E << "\n";
    stream << "  Poisson's Ratio nu = " << plate.nu << "\n";
    stream << "  Thickness h = " << plate.h << "\n";
}

int ElasticPlateSection::transfer(Transfer& io) {
    if (const int result = io.vector(getDbTag(), tagField(), plate.E, plate.nu, plate.h);
        result < 0)
        return io.fail(result, "ElasticPlateSection::sendSelf() - failed to send data\n",
                       "ElasticPlateSection::recvSelf() - failed to recv data\n");
    return 0;
}

std::unique_ptr<SectionForceDeformation> ElasticMembranePlateSection::getCopy() const {
    return std::make_unique<ElasticMembranePlateSection>(*this);
}

void ElasticMembranePlateSection::Print(VLM_Stream& stream, int) {
    stream << "ElasticMembranePlateSection: \n ";
    stream << "  Young's Modulus E = " << plate.E << "\n";
    stream << "  Poisson's Ratio nu = " << plate.nu << "\n";
    stream << "  Thickness h = " << plate.h << "\n";
    stream << "  Density rho = " << massPerArea / plate.h << "\n";
}

int ElasticMembranePlateSection::transfer(Transfer& io) {
    // The mass per area travels as stored, so the receiver does not derive it again from a
    // density.
    const int result = io.vector(getDbTag(), tagField(), plate.E, plate.nu, plate.h, massPerArea);
    if (result < 0)
        return io.fail(result, "ElasticMembranePlateSection::sendSelf() - failed to send data\n",
                       "ElasticMembranePlateSection::recvSelf() - failed to recv data\n");
    return 0;
}

} // namespace velmora
