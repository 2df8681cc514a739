#include "material/nd/elastic/ElasticOrthotropicMaterial.h"

#include "core/Vector.h"
#include "core/numeric/WorkArea.h"
#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

WorkArea<Vector> zeroSensitivity;

} // namespace

ElasticOrthotropicMaterial::ElasticOrthotropicMaterial(int tag, const Parameters& parameters,
                                                       const Identity& identity)
    : NDLaw(tag, parameters, identity) {
    restart();
}

std::optional<SolidStiffness> ElasticOrthotropicMaterial::stiffnessOf(const Parameters& p) {
    // The inverse of the engineering compliance, written out.
    const double vyx = p.vxy * p.Ey / p.Ex, vzy = p.vyz * p.Ez / p.Ey, vxz = p.vzx * p.Ex / p.Ez;
    const double Delta = (1 - p.vxy * vyx - p.vyz * vzy - p.vzx * vxz - 2 * p.vxy * p.vyz * p.vzx) /
                         (p.Ex * p.Ey * p.Ez);
    SolidStiffness D{};
    const auto at = [&D](int row, int column) -> double& { return D[column * 6 + row]; };
    at(0, 0) = (1 - p.vyz * vzy) / (p.Ey * p.Ez * Delta);
    at(1, 1) = (1 - vxz * p.vzx) / (p.Ex * p.Ez * Delta);
    at(2, 2) = (1 - vyx * p.vxy) / (p.Ex * p.Ey * Delta);
    at(0, 1) = at(1, 0) = (vzy * vxz + p.vxy) / (p.Ex * p.Ez * Delta);
    at(0, 2) = at(2, 0) = (p.vyz * p.vxy + vxz) / (p.Ex * p.Ey * Delta);
    at(1, 2) = at(2, 1) = (vxz * vyx + p.vyz) / (p.Ex * p.Ey * Delta);
    at(3, 3) = p.Gxy;
    at(4, 4) = p.Gyz;
    at(5, 5) = p.Gzx;
    if (!std::all_of(D.begin(), D.end(), [](double entry) { return std::isfinite(entry); }))
        return std::nullopt;
    return D;
}

SolidStiffness ElasticOrthotropicMaterial::initialStiffness() const {
    return stiffnessOf(parameters).value_or(SolidStiffness{});
}

int ElasticOrthotropicMaterial::determineState() {
    trial.tangent = initialStiffness();
    for (int i = 0; i < 6; ++i) {
        double sum = 0;
        for (int j = 0; j < 6; ++j)
            sum += trial.tangent[j * 6 + i] * trial.strain[j];
        trial.stress[i] = sum;
    }
    return 0;
}

std::unique_ptr<NDMaterial> ElasticOrthotropicMaterial::getCopy(std::string_view type) const {
    return makeForm<ElasticOrthotropicThreeDimensional>(type, parameters);
}

int ElasticOrthotropicMaterial::setParameter(Words words, Parameter& parameter) {
    // Only the density is a constant of its own; "E" and "nu" name none of this law's.
    return wordAt(words, 0) == "rho" ? parameter.addObject(3, *this, parameters.rho) : -1;
}

int ElasticOrthotropicMaterial::updateParameter(int parameterID, Information& info) {
    if (parameterID != 3)
        return -1;
    parameters.rho = info.doubleValue;
    return 0;
}

const Vector& ElasticOrthotropicMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    if (isGeneric())
        return NDLaw::getStressSensitivity(gradIndex, conditional);
    Vector& zero = zeroSensitivity.get(getOrder());
    zero.Zero();
    return zero;
}

void ElasticOrthotropicMaterial::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "Elastic Orthotropic Material Model"
           << "\n"
           << "\tEx:  " << p.Ex << "\n"
           << "\tEy:  " << p.Ey << "\n"
           << "\tEz:  " << p.Ez << "\n"
           << "\tvxy:  " << p.vxy << "\n"
           << "\tvyz:  " << p.vyz << "\n"
           << "\tvzx:  " << p.vzx << "\n"
           << "\tGxy:  " << p.Gxy << "\n"
           << "\tGyz:  " << p.Gyz << "\n"
           << "\tGzx:  " << p.Gzx << "\n"
           << "\trho:  " << p.rho << "\n";
}

int ElasticOrthotropicMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    std::span<double> strain(committed.strain.data(), isGeneric() ? 0 : 6);
    const int result = transferRecord(io, tagField(), p.Ex, p.Ey, p.Ez, p.vxy, p.vyz, p.vzx, p.Gxy,
                                      p.Gyz, p.Gzx, p.rho, strain);
    if (result < 0)
        return fail(result, getClassType(),
                    io.pick("::sendSelf -- could not send Vector\n",
                            "::recvSelf -- could not recv Vector\n"));
    if (io.receiving() && !isGeneric()) {
        determineState();
        committed = trial;
    }
    return 0;
}

} // namespace velmora
