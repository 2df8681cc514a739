#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

#include <array>
#include <span>

namespace velmora {

/// The stress-density sand model: stiffness and strength follow the void ratio and the mean
/// stress through a steady-state line and an upper reference line. This prototype holds the
/// constants; elements work on the plane-strain form that `getCopy` gives. Its own stress and
/// strain operations are the defaults.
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

/// The plane-strain form (terms 11, 22, 12, tension positive, engineering shear strain). In stage
/// 1 each trial strain goes from the committed state through the two-dimensional kernel; in any
/// other stage it answers linearly with the committed tangent.
class StressDensityModel2D final : public StressDensityModel {
public:
    static constexpr int classTag = 14019;
    static constexpr int stateSize = 248;

    StressDensityModel2D();
    StressDensityModel2D(int tag, std::span<const double, constantCount> constants);

    using NDMaterial::setTrialStrainIncr;
    /// Fails when the kernel stops the step; the trial state is then the committed one.
    int setTrialStrain(const Vector& strain) override;
    int setTrialStrain(const Vector& strain, const Vector& rate) override;
    const Matrix& getTangent() const override { return tangent; }
    const Matrix& getInitialTangent() const override;
    const Vector& getStress() const override { return stressTrial; }
    /// The committed strain.
    const Vector& getStrain() const override { return strainCommitted; }

    int commitState() override;
    /// Back to the committed stress and tangent.
    int revertToLastCommit() override;
    int revertToStart() override { return 0; }

    std::unique_ptr<NDMaterial> getCopy() const override;
    /// A fresh form from the constants, which already hold the plane centre terms.
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override { return "PlaneStrain"; }
    int getOrder() const override { return 3; }
    const char* getClassType() const override { return "StressDensityModel2D"; }

    int transfer(Transfer& io) override;

private:
    void elasticMatrix(Matrix& matrix) const;

    Vector stressCommitted = Vector(3), stressTrial = Vector(3), strainCommitted = Vector(3),
           strainTrial = Vector(3);
    mutable Matrix initialTangent = Matrix(3, 3);
    Matrix tangent = Matrix(3, 3), tangentCommitted = Matrix(3, 3);
    std::array<double, stateSize> stateCommitted{}, stateTrial{};
    std::array<int, 2> flagsTrial{};
};

} // namespace velmora
