#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

#include <array>
#include <span>

namespace velmora {

/// The stress-density sand model: stiffness and strength follow the void ratio and the mean
/// stress through a steady-state line and an upper reference line. This prototype holds the
/// constants; elements work on the plane-strain or three-dimensional form that `getCopy` gives.
/// Its own stress and strain operations are the defaults.
class StressDensityModel : public NDMaterial {
public:
    static constexpr int classTag = 14018;
    static constexpr int constantCount = 44;
    /// At most this many constants; the four last centre terms may be left out.
    static constexpr int requiredConstants = 40;

    StressDensityModel();
    /// The 44 constants in command order: density to pa, ten steady-state void ratios, one upper
    /// void ratio, ten reference pressures, six centre terms.
    StressDensityModel(int tag, int classTag, std::span<const double, constantCount> constants);

    double getRho() const override { return density; }

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    std::unique_ptr<NDMaterial> getCopy() const override { return nullptr; }
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override { return {}; }
    int getOrder() const override { return 0; }
    const char* getClassType() const override { return "StressDensityModel"; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    /// "updateMaterialStage", with no tag or this one, and "materialState".
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer&) override { return 0; }

    int materialStage() const { return stage; }
    /// The constants in command order.
    std::array<double, constantCount> constants() const;

protected:
    /// A blank object of a form, for the object broker.
    explicit StressDensityModel(int formClassTag) : NDMaterial(0, formClassTag) {}
    /// The shear modulus at the atmospheric pressure.
    double referenceShearModulus() const;

    double density = 0, voidRatio = 0, constA = 0, exponentM = 0, poissonRatio = 0;
    double alpha1 = 0, beta1 = 0, alpha2 = 0, beta2 = 0, alpha3 = 0, beta3 = 0;
    double degradation = 0, muMin = 0, muCyclic = 0, dilatancyStrain = 0, muMax = 0, pAtm = 0;
    std::array<double, 10> sslVoidRatio{}, hslVoidRatio{}, refPressure{};
    std::array<double, 6> surfaceCenter{};
    std::array<int, 2> committedFlags{};
    int stage = 0;
};

/// What the plane-strain and three-dimensional forms share: the committed and trial state of one
/// point, with tension positive and engineering shear strains. In stage 1 each trial strain goes
/// from the committed state through the kernel of the form; in any other stage it answers
/// linearly with the committed tangent.
template <int Order>
class StressDensityForm : public StressDensityModel {
public:
    static constexpr int stateSize = Order == 3 ? 248 : 458;

    using NDMaterial::setTrialStrainIncr;
    /// Fails when the kernel stops the step; the trial state is then the committed one.
    int setTrialStrain(const Vector& strain) override;
    int setTrialStrain(const Vector& strain, const Vector&) override {
        return setTrialStrain(strain);
    }
    const Matrix& getTangent() const override { return tangent; }
    const Matrix& getInitialTangent() const override;
    const Vector& getStress() const override { return stressTrial; }
    /// The committed strain.
    const Vector& getStrain() const override { return strainCommitted; }

    int commitState() override;
    /// Back to the committed stress and tangent.
    int revertToLastCommit() override;
    /// Back to no stress, no strain, no history and the elastic tangent; the stage stays.
    int revertToStart() override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    using StressDensityModel::getCopy;
    int getOrder() const override { return Order; }

    int transfer(Transfer& io) override;

protected:
    explicit StressDensityForm(int formClassTag) : StressDensityModel(formClassTag) {}
    StressDensityForm(int tag, int formClassTag, std::span<const double, constantCount> constants);

private:
    /// The elastic matrix of the reference shear modulus G0 = A pa (2.17 - e)² / (1 + e).
    void elasticMatrix(Matrix& matrix) const;
    /// The kernel's step from the committed state into the trial state; negative when it stopped.
    int runKernel();

    Vector stressCommitted = Vector(Order), stressTrial = Vector(Order),
           strainCommitted = Vector(Order), strainTrial = Vector(Order);
    mutable Matrix initialTangent = Matrix(Order, Order);
    Matrix tangent = Matrix(Order, Order), tangentCommitted = Matrix(Order, Order);
    std::array<double, stateSize> stateCommitted{}, stateTrial{};
    std::array<int, 2> flagsTrial{};
};

extern template class StressDensityForm<3>;
extern template class StressDensityForm<6>;

/// The plane-strain form: terms 11, 22, 12, through the two-dimensional kernel.
class StressDensityModel2D final : public StressDensityForm<3> {
public:
    static constexpr int classTag = 14019;

    StressDensityModel2D() : StressDensityForm(classTag) {}
    StressDensityModel2D(int tag, std::span<const double, constantCount> constants)
        : StressDensityForm(tag, classTag, constants) {}

    /// A fresh form from the constants, which already hold the plane centre terms.
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    using StressDensityForm::getCopy;
    std::string_view getType() const override { return "PlaneStrain"; }
    const char* getClassType() const override { return "StressDensityModel2D"; }
};

/// The three-dimensional form: terms 11, 22, 33, 12, 23, 13, through the three-dimensional
/// kernel. It keeps the Poisson's ratio that it is given.
class StressDensityModel3D final : public StressDensityForm<6> {
public:
    static constexpr int classTag = 14020;

    StressDensityModel3D() : StressDensityForm(classTag) {}
    StressDensityModel3D(int tag, std::span<const double, constantCount> constants)
        : StressDensityForm(tag, classTag, constants) {}

    std::string_view getType() const override { return "ThreeDimensional"; }
    const char* getClassType() const override { return "StressDensityModel3D"; }
};

} // namespace velmora
