/*
 * Models a medium whose stress is its strain divided by rho and whose tangent is the single entry
 * Kf. Stress and tangent are formed on request from the stored strain and constants, so a changed
 * parameter shows at the next call. Sensitivities depend on the ids given to activateParameter.
 * Results are returned in work areas shared by all objects of the class, so a caller should use
 * one before asking another object for the same quantity.
 */
#include "material/nd/elastic/AcousticMedium.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/Matrix.h"
#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "core/stream/VLM_Stream.h"
#include "domain/parameter/Parameter.h"
#include "material/MaterialResponse.h"

namespace velmora {

namespace {

// setParameter hands out these ids, and updateParameter and the sensitivities interpret them, so
// they have to agree in all of them.
enum Constant { KfID = 1, RhoID = 2, GammaID = 3 };

// No acoustic medium is inside another.
WorkArea<Vector> stressResults, sensitivityResults;
// Tangents and their sensitivities have separate areas, so forming one does not overwrite the
// other.
WorkArea<Matrix> tangentResults, tangentSensitivities;

} // namespace

AcousticMedium::AcousticMedium(int tag, double Kf, double rho, double gamma)
    : NDMaterial(tag, classTag), Kf(Kf), rho(rho), gamma(gamma) {}

int AcousticMedium::setTrialStrain(const Vector& newStrain) {
    strain = newStrain;
    return 0;
}

int AcousticMedium::setTrialStrainIncr(const Vector& increment) {
    // A mismatch is refused before the sum, and the strain stays as it was.
    if (increment.Size() != strain.Size())
        return fail(-1, "AcousticMedium::setTrialStrainIncr - an increment of ", increment.Size(),
                    " entries for a strain of ", strain.Size(), "\n");
    strain += increment;
    return 0;
}

const Matrix& AcousticMedium::getTangent() const {
    Matrix& D = tangentResults.get(1);
    D(0, 0) = Kf;
    return D;
}

const Vector& AcousticMedium::getStress() const {
    Vector& sigma = stressResults.get(strain.Size());
    for (int i = 0; i < strain.Size(); ++i)
        sigma(i) = strain(i) / rho;
    return sigma;
}

std::unique_ptr<NDMaterial> AcousticMedium::getCopy() const {
    // Built from the constants alone, so the copy does not take over the current strain.
    return std::make_unique<AcousticMedium>(getTag(), Kf, rho, gamma);
}

std::unique_ptr<Response> AcousticMedium::setResponse(Words words, VLM_Stream&) {
    const std::string_view word = wordAt(words, 0);
    if (word == "sigma")
        return std::make_unique<MaterialResponse>(*this, SigmaResponse, Vector(3));
    if (word == "epsilon")
        return std::make_unique<MaterialResponse>(*this, EpsilonResponse, strain);
    return nullptr;
}

int AcousticMedium::getResponse(int responseID, Information& info) {
    // Only -1 is an error here; another unknown id returns 0 and leaves info as it was.
    if (responseID == -1)
        return -1;
    // This material's own stress, not the last one any acoustic medium formed.
    if (responseID == SigmaResponse)
        info.setVector(getStress());
    else if (responseID == EpsilonResponse)
        info.setVector(strain);
    return 0;
}

int AcousticMedium::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    if (word == "Kf")
        return parameter.addObject(KfID, *this, Kf);
    if (word == "rho")
        return parameter.addObject(RhoID, *this, rho);
    if (word == "gamma")
        return parameter.addObject(GammaID, *this, gamma);
    return -1;
}

int AcousticMedium::updateParameter(int parameterID, Information& info) {
    const double value = info.doubleValue;
    switch (parameterID) {
    case KfID: Kf = value; return 0;
    case RhoID:
        // getStress divides by rho, and its sensitivity by rho squared. A zero is refused and the
        // former value stays.
        if (value == 0)
            return fail(-1, "AcousticMedium::updateParameter - rho cannot be 0\n");
        rho = value;
        return 0;
    case GammaID: gamma = value; return 0;
    default: return -1;
    }
}

int AcousticMedium::activateParameter(int id) {
    activeParameters.activate(id);
    return 0;
}

// The derivative of strain / rho by rho at fixed strain: a strain of 2 with rho = 4 has a stress
// of 0.5 and a sensitivity of -0.125. The result has three entries whatever the size of the
// strain; those beyond it are zero, as all are when rho is not active.
const Vector& AcousticMedium::getStressSensitivity(int, bool) {
    Vector& sensitivity = sensitivityResults.get(3);
    for (int i = 0; i < 3; ++i)
        sensitivity(i) =
            activeParameters.contains(RhoID) && i < strain.Size() ? -strain(i) / (rho * rho) : 0;
    return sensitivity;
}

const Matrix& AcousticMedium::getDampTangentSensitivity(int) {
    Matrix& sensitivity = tangentSensitivities.get(1);
    // Kf is the whole tangent, so its own derivative is the result.
    sensitivity(0, 0) = activeParameters.derivative(KfID);
    return sensitivity;
}

double AcousticMedium::getRhoSensitivity(int) {
    return activeParameters.derivative(RhoID);
}

void AcousticMedium::Print(VLM_Stream& stream, int) {
    stream << "Elastic Isotropic Material Model"
           << "\n"
           << "\tKf:  " << Kf << "\n"
           << "\trho:  " << rho << "\n"
           << "\tGamma:  " << gamma << "\n";
}

int AcousticMedium::transfer(Transfer& io) {
    // Only the tag and the constants travel; the strain is not part of the record.
    const int result = io.vector(getDbTag(), tagField(), Kf, rho, gamma);
    if (result < 0)
        return fail(result, io.pick("AcousticMedium::sendSelf -- could not send Vector\n",
                                    "AcousticMedium::recvSelf -- could not recv Vector\n"));
    return 0;
}

} // namespace velmora
