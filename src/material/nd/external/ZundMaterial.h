#pragma once

#include "material/nd/NDMaterial.h"

#include <array>
#include <vector>

namespace velmora {

/// A material whose update is one of the outside-convention routines, chosen by the class tag:
/// 1001 elastic, 1002 viscoelastic, 1003 J2. It holds the routine's constants and its history,
/// both halves, and serves three dimensions, plane strain or axial symmetry, as it was copied.
class ZundMaterial : public NDMaterial {
public:
    enum class Formulation { ThreeDimensional = 1, PlaneStrain = 2, AxiSymmetric = 3 };

    int setTrialStrain(const Vector& strain) override;
    int setTrialStrain(const Vector& strain, const Vector&) override {
        return setTrialStrain(strain);
    }

    const Vector& getStrain() const override;
    const Vector& getStress() const override;
    const Matrix& getTangent() const override;
    const Matrix& getInitialTangent() const override;
    double getRho() const override { return rho; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    using NDMaterial::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override;
    int getOrder() const override;

    int updateParameter(int, Information&) override { return 0; }
    int activateParameter(int) override { return 0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    ZundMaterial(int tag, int classTag, int numHistory, std::vector<double> ud, double rho);

    /// Writes what the routine reads of the process-wide parameter block.
    virtual void fillParameterBlock() const {}

    std::vector<double> ud;
    double rho = 0;

private:
    struct Result {
        std::array<double, 6> strain{}, stress{};
        std::array<double, 36> tangent{};
    };

    /// Runs the routine on `strain` from `committedHistory` with plasticity on or off.
    int invokeSubroutine(const std::array<double, 6>& strain, std::vector<double>& committed,
                         std::vector<double>& trial, Result& result, bool plasticity) const;
    const std::vector<int>& positions() const;

    int numHistory = 0;
    Formulation formulation = Formulation::ThreeDimensional;
    std::vector<double> committedHistory, trialHistory;
    Result trial, committed;
};

/// Elasticity by the first routine: E and nu.
class ZundMaterial01 final : public ZundMaterial {
public:
    static constexpr int classTag = 1001;
    explicit ZundMaterial01(int tag = 0, double E = 0, double nu = 0, double rho = 0)
        : ZundMaterial(tag, classTag, 0, {E, nu}, rho) {}
    std::unique_ptr<NDMaterial> getCopy() const override;
    using ZundMaterial::getCopy;
    const char* getClassType() const override { return "ZundMaterial01"; }

private:
    void fillParameterBlock() const override;
};

/// Viscoelasticity by the second routine: K, G, muK, muG, lamK, lamG, theta.
class ZundMaterial02 final : public ZundMaterial {
public:
    static constexpr int classTag = 1002;
    explicit ZundMaterial02(int tag = 0, const std::array<double, 7>& constants = {})
        : ZundMaterial(tag, classTag, 14, {constants.begin(), constants.end()}, 0) {}
    std::unique_ptr<NDMaterial> getCopy() const override;
    using ZundMaterial::getCopy;
    const char* getClassType() const override { return "ZundMaterial02"; }
};

/// J2 plasticity by the third routine: K, G, sigY, Hiso.
class ZundMaterial03 final : public ZundMaterial {
public:
    static constexpr int classTag = 1003;
    explicit ZundMaterial03(int tag = 0, const std::array<double, 4>& constants = {})
        : ZundMaterial(tag, classTag, 7, {constants.begin(), constants.end()}, 0) {}
    std::unique_ptr<NDMaterial> getCopy() const override;
    using ZundMaterial::getCopy;
    const char* getClassType() const override { return "ZundMaterial03"; }
};

} // namespace velmora
