/*
 * Computes stress, stiffness and their parameter derivatives for linear isotropic elasticity in
 * several dimensional forms. A strain is placed into a six-component solid vector; a query then
 * reduces E and v to three moduli suited to the form and expands them into a stress vector or a
 * matrix. The sensitivities follow the same path with differentiated moduli. Nothing derived from
 * the constants is cached, so a parameter update takes effect at the next query. The returned
 * references point into storage shared by the whole class, so callers should copy what they need
 * to keep.
 */
#include "material/nd/elastic/ElasticIsotropicMaterial.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"
#include "material/NamedParameter.h"

namespace velmora {

namespace {

using Constants = ElasticIsotropicParameters;

// Each row ties an identifier to a field and the names that select it; "nu" and "v" both reach the
// same field. Updating and differentiating go through this table too, so the identifiers must stay
// unique.
constexpr NamedParameter<Constants> parameterRows[] = {
    {1, &Constants::E, {"E"}},
    {2, &Constants::v, {"nu", "v"}},
    {3, &Constants::rho, {"rho"}},
};
constexpr ParameterTable<Constants> namedParameters = parameterRows;

// Positions 0 to 2 of the solid vector are the normal components and the rest are shears.
bool isNormal(int position) {
    return position < 3;
}

/// The three different entries of an isotropic stiffness, in any form.
struct Moduli {
    double normal, cross, shear;

    const Vector& times(const DimensionForm& form, const SolidComponents& strain,
                        Vector& stress) const {
        for (int i = 0; i < form.order(); ++i) {
            const int k = form.retained[i];
            // The two remainders give the other two normal positions: k = 2 yields 0 and 1. They
            // are read from the solid vector, not from the form's own, so a normal strain that the
            // form does not retain also enters the sum and has to be zero there.
            stress(i) = isNormal(k) ? normal * strain[k] +
                                          cross * (strain[(k + 1) % 3] + strain[(k + 2) % 3])
                                    : shear * strain[k];
        }
        return stress;
    }

    /// The stiffness of the form; a shear couples nothing, so its column holds its diagonal only.
    const Matrix& matrix(const DimensionForm& form, Matrix& D) const {
        // The matrix is reused storage and the loops skip the zero entries, so old values would
        // survive without this.
        D.Zero();
        for (int j = 0; j < form.order(); ++j) {
            if (!isNormal(form.retained[j])) {
                D(j, j) = shear;
                continue;
            }
            for (int i = 0; i < form.order(); ++i)
                if (isNormal(form.retained[i]))
                    D(i, j) = i == j ? normal : cross;
        }
        return D;
    }
};

/// How many normal stresses the form holds at zero: none (all strains retained, or plane
/// strain), one (plane stress) or two (a beam fibre).
auto freeNormals(const DimensionForm& form) {
    return std::count_if(form.condensed.begin(), form.condensed.end(), isNormal);
}

// Picks the closed form by the number of stress-free normals. With E = 100 and v = 0.25, 2G is 80;
// no free normal gives lambda = 0.25 * 80 / 0.5 = 40 and moduli {120, 40, 40}, while one gives
// about {106.7, 26.7, 40}. The divisor 1 - 2v makes v = 0.5 unusable in the first case only.
Moduli moduliOf(const Constants& constants, const DimensionForm& form) {
    const double E = constants.E;
    const double v = constants.v;
    const double twoG = E / (1 + v);
    switch (freeNormals(form)) {
    case 0: {
        const double lambda = v * twoG / (1 - 2 * v);
        return {lambda + twoG, lambda, twoG / 2};
    }
    case 1: {
        const double planeStressModulus = E / (1 - v * v);
        return {planeStressModulus, v * planeStressModulus, twoG / 2};
    }
    // With both lateral stresses at zero the fibre is uniaxial: the normal modulus is E itself,
    // and a zero cross modulus removes the lateral strains from the sum in `times`.
    default: return {E, 0, twoG / 2};
    }
}

/// The derivatives of the moduli of `moduliOf`, where `d` holds those of E and v.
Moduli moduliDerivatives(const Constants& constants, const Constants& d,
                         const DimensionForm& form) {
    const double E = constants.E;
    const double v = constants.v;
    const double twoG = E / (1 + v);
    // Quotient rule on E / (1 + v), with E / (1 + v)^2 rewritten through twoG. For E = 100, v =
    // 0.25 and d.E = 1 it gives 1 / 1.25 = 0.8, as expected of a value of 80 that is proportional
    // to E.
    const double dTwoG = (d.E - twoG * d.v) / (1 + v);
    switch (freeNormals(form)) {
    case 0: {
        // lambda = v 2G / (1 - 2v)
        const double dLambda = (v * dTwoG + twoG * d.v / (1 - 2 * v)) / (1 - 2 * v);
        return {dLambda + dTwoG, dLambda, dTwoG / 2};
    }
    case 1: {
        // M = E / (1 - v^2), and the cross modulus v M
        const double M = E / (1 - v * v);
        const double dM = (d.E + 2 * v * M * d.v) / (1 - v * v);
        return {dM, d.v * M + v * dM, dTwoG / 2};
    }
    default: return {d.E, 0, dTwoG / 2};
    }
}

} // namespace

// Returns -1 when the form does not accept the vector. Only the trial strain is written; the
// committed one waits for `commitState`.
int ElasticIsotropicMaterial::setTrialStrain(const Vector& newStrain) {
    return formFor("setTrialStrain").place(newStrain, strain) ? 0 : -1;
}

const Vector& ElasticIsotropicMaterial::getStrain() const {
    const DimensionForm& form = formFor("getStrain");
    return form.retain(strain, results.strain.get(form.order()));
}

const Vector& ElasticIsotropicMaterial::getStress() const {
    const DimensionForm& form = formFor("getStress");
    return moduliOf(parameters, form).times(form, strain, results.stress.get(form.order()));
}

const Matrix& ElasticIsotropicMaterial::getTangent() const {
    const DimensionForm& form = formFor("getTangent");
    return moduliOf(parameters, form).matrix(form, results.tangent.get(form.order()));
}

int ElasticIsotropicMaterial::commitState() {
    formFor("commitState");
    committedStrain = strain;
    return 0;
}

int ElasticIsotropicMaterial::revertToLastCommit() {
    formFor("revertToLastCommit");
    strain = committedStrain;
    return 0;
}

int ElasticIsotropicMaterial::revertToStart() {
    formFor("revertToStart");
    strain = {};
    committedStrain = {};
    return 0;
}

std::unique_ptr<NDMaterial> ElasticIsotropicMaterial::getCopy(std::string_view type) const {
    return makeForm<ElasticIsotropicPlaneStress2D, ElasticIsotropicPlaneStrain2D,
                    ElasticIsotropicAxiSymm, ElasticIsotropicThreeDimensional,
                    ElasticIsotropicPlateFiber, ElasticIsotropicBeamFiber,
                    ElasticIsotropicBeamFiber2d>(type, parameters);
}

// A copy starts with no active parameter, so its derivatives do not inherit the source's
// selection. Beam fibres also drop their trial and committed strains, whereas the other forms keep
// them.
void ElasticIsotropicMaterial::startAsCopy() {
    activeParameters.clear();
    if (isBeamFiber())
        revertToStart();
}

int ElasticIsotropicMaterial::setParameter(Words words, Parameter& parameter) {
    return bindNamedParameter(namedParameters, words, parameters, parameter, *this);
}

// An unknown identifier gives -1. No state has to be recomputed afterwards, because the moduli are
// formed afresh in each query.
int ElasticIsotropicMaterial::updateParameter(int parameterID, Information& info) {
    return assignParameter(namedParameters, parameterID, info.doubleValue, parameters) ? 0 : -1;
}

int ElasticIsotropicMaterial::activateParameter(int id) {
    activeParameters.activate(id);
    return 0;
}

// Every form differentiates its own closed-form stiffness at fixed strain.
const Vector& ElasticIsotropicMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    if (isGeneric())
        return NDMaterial::getStressSensitivity(gradIndex, conditional);
    const Constants d = parameterDerivatives(namedParameters, activeParameters);
    const DimensionForm& form = formFor("getStressSensitivity");
    // The stress is linear in the moduli, so the derivative at fixed strain is the same product
    // with differentiated moduli. It is written to the storage that `getStress` uses, so a stress
    // reference obtained earlier may change.
    return moduliDerivatives(parameters, d, form)
        .times(form, strain, results.stress.get(form.order()));
}

const Matrix& ElasticIsotropicMaterial::getTangentSensitivity(int gradIndex) {
    if (isGeneric())
        return NDMaterial::getTangentSensitivity(gradIndex);
    const Constants d = parameterDerivatives(namedParameters, activeParameters);
    const DimensionForm& form = formFor("getTangentSensitivity");
    return moduliDerivatives(parameters, d, form).matrix(form, results.tangent.get(form.order()));
}

// The stiffness does not depend on strain, so the initial and the current tangent have the same
// derivative.
const Matrix& ElasticIsotropicMaterial::getInitialTangentSensitivity(int gradIndex) {
    return getTangentSensitivity(gradIndex);
}

double ElasticIsotropicMaterial::getRhoSensitivity(int) {
    return parameterDerivatives(namedParameters, activeParameters).rho;
}

void ElasticIsotropicMaterial::Print(VLM_Stream& stream, int) {
    stream << "Elastic Isotropic Material Model\n"
           << "\tE:  " << parameters.E << "\n"
           << "\tv:  " << parameters.v << "\n"
           << "\trho:  " << parameters.rho << "\n";
}

int ElasticIsotropicMaterial::transfer(Transfer& io) {
    // The saved strain has the length of the form, and zero for the generic object, which has no
    // form. Both ends must agree on this length.
    Vector saved(isGeneric() ? 0 : getOrder());
    if (!isGeneric())
        formFor("sendSelf").retain(committedStrain, saved);
    const int result =
        io.vector(getDbTag(), tagField(), parameters.E, parameters.v, parameters.rho, saved);
    if (result < 0)
        return fail(result, getClassType(),
                    io.pick("::sendSelf -- could not send Vector\n",
                            "::recvSelf -- could not recv Vector\n"));
    // The received components go back to their solid positions, and the trial strain is set equal
    // so that the object resumes from its committed state.
    if (io.receiving() && !isGeneric()) {
        formFor("recvSelf").place(saved, committedStrain);
        strain = committedStrain;
    }
    return 0;
}

} // namespace velmora
