/*
 * Implements linear elasticity with nine independent stiffness constants. The constants are turned
 * into a 6 x 6 stiffness by a closed-form inverse; `determineState` multiplies it by the trial
 * strain and stores stress and tangent in the trial state. Because these are stored, a change of
 * constants must be followed by a new determination. Sensitivities reuse the same stiffness and
 * differentiate the compliance, which is much simpler to differentiate than its inverse.
 */
#include "material/nd/elastic/ElasticOrthotropicMaterial.h"

#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/numeric/WorkArea.h"
#include "core/stream/VLM_Stream.h"
#include "domain/parameter/UpdateRefusal.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

using Constants = ElasticOrthotropicParameters;

// The density keeps the identifier that it always had.
constexpr NamedParameter<Constants> parameterRows[] = {
    {3, &Constants::rho, {"rho"}},  {4, &Constants::Ex, {"Ex"}},    {5, &Constants::Ey, {"Ey"}},
    {6, &Constants::Ez, {"Ez"}},    {7, &Constants::vxy, {"vxy"}},  {8, &Constants::vyz, {"vyz"}},
    {9, &Constants::vzx, {"vzx"}},  {10, &Constants::Gxy, {"Gxy"}}, {11, &Constants::Gyz, {"Gyz"}},
    {12, &Constants::Gzx, {"Gzx"}},
};

// These two areas are shared by all objects of this class, so a returned sensitivity may be
// overwritten by the next request for one.
WorkArea<Vector> stressSensitivities;
WorkArea<Matrix> tangentSensitivities;

} // namespace

ParameterTable<ElasticOrthotropicParameters> ElasticOrthotropicMaterial::namedParameters() {
    return parameterRows;
}

ElasticOrthotropicMaterial::ElasticOrthotropicMaterial(int tag, const Parameters& parameters,
                                                       const Identity& identity)
    : NDLaw(tag, parameters, identity) {
    restart();
}

// With all moduli 100 and all ratios 0.25, the numerator of Delta is 1 - 0.1875 - 0.03125 =
// 0.78125. The first diagonal entry becomes 0.9375 / 0.0078125 = 120 and the coupling 0.3125 /
// 0.0078125 = 40, which are the isotropic lambda + 2G and lambda.
std::optional<SolidStiffness> ElasticOrthotropicMaterial::stiffnessOf(const Parameters& p) {
    // The inverse of the engineering compliance, written out.
    const double vyx = p.vxy * p.Ey / p.Ex, vzy = p.vyz * p.Ez / p.Ey, vxz = p.vzx * p.Ex / p.Ez;
    // Delta is the determinant of the compliance's normal block. It divides all the normal
    // entries, so constants that bring it to zero leave no finite stiffness.
    const double Delta = (1 - p.vxy * vyx - p.vyz * vzy - p.vzx * vxz - 2 * p.vxy * p.vyz * p.vzx) /
                         (p.Ex * p.Ey * p.Ez);
    SolidStiffness D{};
    // Storage is column by column, so the row runs fastest. Readers elsewhere in this code index
    // the same way with `j * 6 + i`.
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
    // Zero moduli lead to 0 / 0 above, and the resulting NaN or infinity is caught here rather
    // than by testing each constant beforehand.
    if (!std::all_of(D.begin(), D.end(), [](double entry) { return std::isfinite(entry); }))
        return std::nullopt;
    return D;
}

// Constants without a finite stiffness give a zero matrix instead of an error. A default object,
// whose moduli are all zero, therefore carries no stress.
SolidStiffness ElasticOrthotropicMaterial::initialStiffness() const {
    return stiffnessOf(parameters).value_or(SolidStiffness{});
}

// Writes the trial state only. The tangent is rebuilt from the constants in each call, so a call
// after a parameter change is enough to bring both results up to date.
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
    // Each constant by its own name; "E" and "nu" name none of this law's.
    return bindNamedParameter(namedParameters(), words, parameters, parameter, *this);
}

int ElasticOrthotropicMaterial::updateParameter(int parameterID, Information& info) {
    // The change is tried on a copy, so a refused value leaves the constants and the stored state
    // as they were. The whole set is tested after each single update, which means that a sequence
    // of updates must pass through valid sets.
    Parameters changed = parameters;
    if (!assignParameter(namedParameters(), parameterID, info.doubleValue, changed))
        return -1;
    // The command refuses constants that give no finite stiffness, and so does an update.
    if (!stiffnessOf(changed)) {
        // The search finds its row because `assignParameter` has just accepted this identifier
        // from the same table.
        const auto row =
            std::ranges::find(parameterRows, parameterID, &NamedParameter<Constants>::id);
        return refuseUpdate(
            "ElasticOrthotropic", getTag(), "the constant", row->names[0],
            "one with which the moduli and Poisson's ratios give a finite stiffness",
            info.doubleValue, parameters.*row->field);
    }
    parameters = changed;
    // The trial stress and tangent were computed with the old constants and are renewed at the
    // current trial strain. The committed state is not touched.
    if (!isGeneric())
        determineState();
    return 0;
}

// The normal block of the stiffness is the inverse N of the compliance's, so that its derivative
// is −N C' N; each shear modulus is its own entry.
SolidStiffness ElasticOrthotropicMaterial::stiffnessSensitivity() const {
    SolidStiffness dD{};
    // Without a finite stiffness there is nothing to differentiate; the zero result matches the
    // zero stiffness used for the state.
    const auto D = stiffnessOf(parameters);
    if (!D)
        return dD;
    const Parameters& p = parameters;
    const Constants d = parameterDerivatives(namedParameters(), activeParameters);
    const auto at = [](auto& matrix, int row, int column) -> auto& {
        return matrix[column * 6 + row];
    };
    // Derivatives of the compliance entries 1/E on the diagonal and -vxy/Ex, -vyz/Ey and -vzx/Ez
    // beside it. Each coupling is written once and mirrored, as the compliance is symmetric.
    double dC[3][3] = {};
    dC[0][0] = -d.Ex / (p.Ex * p.Ex);
    dC[1][1] = -d.Ey / (p.Ey * p.Ey);
    dC[2][2] = -d.Ez / (p.Ez * p.Ez);
    dC[0][1] = dC[1][0] = (p.vxy * d.Ex / p.Ex - d.vxy) / p.Ex;
    dC[1][2] = dC[2][1] = (p.vyz * d.Ey / p.Ey - d.vyz) / p.Ey;
    dC[0][2] = dC[2][0] = (p.vzx * d.Ez / p.Ez - d.vzx) / p.Ez;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // With zero ratios, Ex = 100 and d.Ex = 1, dC[0][0] is -0.0001 and the entry becomes
            // 100 * 0.0001 * 100 = 1, the derivative of a stiffness that equals Ex.
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                for (int l = 0; l < 3; ++l)
                    sum += at(*D, i, k) * dC[k][l] * at(*D, l, j);
            at(dD, i, j) = -sum;
        }
    at(dD, 3, 3) = d.Gxy;
    at(dD, 4, 4) = d.Gyz;
    at(dD, 5, 5) = d.Gzx;
    return dD;
}

// An elastic law has no history: the sensitivity at fixed strain is the whole of it.
const Vector& ElasticOrthotropicMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    if (isGeneric())
        return NDLaw::getStressSensitivity(gradIndex, conditional);
    const SolidStiffness dD = stiffnessSensitivity();
    Vector& result = stressSensitivities.get(6);
    for (int i = 0; i < 6; ++i) {
        double sum = 0;
        for (int j = 0; j < 6; ++j)
            sum += dD[j * 6 + i] * trial.strain[j];
        result(i) = sum;
    }
    return result;
}

const Matrix& ElasticOrthotropicMaterial::getTangentSensitivity(int gradIndex) {
    if (isGeneric())
        return NDLaw::getTangentSensitivity(gradIndex);
    const SolidStiffness dD = stiffnessSensitivity();
    Matrix& result = tangentSensitivities.get(6);
    // Turns the column-by-column array into the indexed matrix.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            result(i, j) = dD[j * 6 + i];
    return result;
}

const Matrix& ElasticOrthotropicMaterial::getInitialTangentSensitivity(int gradIndex) {
    return getTangentSensitivity(gradIndex);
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
    // This views the committed strain itself, not a copy; for the generic object its length is 0.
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
