#include "material/nd/elastic/ElasticIsotropicMaterial.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"
#include "material/NamedParameter.h"

namespace velmora {

namespace {

using Constants = ElasticIsotropicParameters;

constexpr NamedParameter<Constants> parameterRows[] = {
    {1, &Constants::E, {"E"}},
    {2, &Constants::v, {"nu", "v"}},
    {3, &Constants::rho, {"rho"}},
};
constexpr ParameterTable<Constants> namedParameters = parameterRows;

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
            stress(i) = isNormal(k) ? normal * strain[k] +
                                          cross * (strain[(k + 1) % 3] + strain[(k + 2) % 3])
                                    : shear * strain[k];
        }
        return stress;
    }
};

Moduli moduliOf(const Constants& constants, const DimensionForm& form) {
    const double E = constants.E;
    const double v = constants.v;
    const double twoG = E / (1 + v);
    switch (std::count_if(form.condensed.begin(), form.condensed.end(), isNormal)) {
    case 0: {
        const double lambda = v * twoG / (1 - 2 * v);
        return {lambda + twoG, lambda, twoG / 2};
    }
    case 1: {
        const double planeStressModulus = E / (1 - v * v);
        return {planeStressModulus, v * planeStressModulus, twoG / 2};
    }
    default: return {E, 0, twoG / 2};
    }
}

} // namespace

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
    const Moduli moduli = moduliOf(parameters, form);
    Matrix& D = results.tangent.get(form.order());
    // A shear couples nothing: its column holds its diagonal only.
    D.Zero();
    for (int j = 0; j < form.order(); ++j) {
        if (!isNormal(form.retained[j])) {
            D(j, j) = moduli.shear;
            continue;
        }
        for (int i = 0; i < form.order(); ++i)
            if (isNormal(form.retained[i]))
                D(i, j) = i == j ? moduli.normal : moduli.cross;
    }
    return D;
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

void ElasticIsotropicMaterial::startAsCopy() {
    parameterID = 0;
    if (isBeamFiber())
        revertToStart();
}

int ElasticIsotropicMaterial::setParameter(Words words, Parameter& parameter) {
    const auto* row = findParameter(namedParameters, words);
    return row ? parameter.addObject(row->id, *this, parameters.*row->field) : -1;
}

int ElasticIsotropicMaterial::updateParameter(int parameterID, Information& info) {
    return assignParameter(namedParameters, parameterID, info.doubleValue, parameters) ? 0 : -1;
}

int ElasticIsotropicMaterial::activateParameter(int id) {
    parameterID = id;
    return 0;
}

const Vector& ElasticIsotropicMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    if (!isBeamFiber() && !hasForm(forms::threeDimensional))
        return NDMaterial::getStressSensitivity(gradIndex, conditional);

    const double E = parameters.E;
    const double v = parameters.v;
    const Constants d = parameterDerivatives(namedParameters, parameterID);
    const double twoG = E / (1 + v);
    const double dTwoG = (d.E - twoG * d.v) / (1 + v);
    Moduli derivative{d.E, 0, dTwoG / 2};
    if (!isBeamFiber()) {
        derivative.cross = (v * dTwoG + twoG * d.v / (1 - 2 * v)) / (1 - 2 * v);
        derivative.normal = derivative.cross + dTwoG;
    }
    const DimensionForm& form = formFor("getStressSensitivity");
    return derivative.times(form, strain, results.stress.get(form.order()));
}

void ElasticIsotropicMaterial::Print(VLM_Stream& stream, int) {
    stream << "Elastic Isotropic Material Model\n"
           << "\tE:  " << parameters.E << "\n"
           << "\tv:  " << parameters.v << "\n"
           << "\trho:  " << parameters.rho << "\n";
}

int ElasticIsotropicMaterial::transfer(Transfer& io) {
    Vector saved(isGeneric() ? 0 : getOrder());
    if (!isGeneric())
        formFor("sendSelf").retain(committedStrain, saved);
    const int result =
        io.vector(getDbTag(), tagField(), parameters.E, parameters.v, parameters.rho, saved);
    if (result < 0)
        return fail(result, getClassType(),
                    io.pick("::sendSelf -- could not send Vector\n",
                            "::recvSelf -- could not recv Vector\n"));
    if (io.receiving() && !isGeneric()) {
        formFor("recvSelf").place(saved, committedStrain);
        strain = committedStrain;
    }
    return 0;
}

} // namespace velmora
