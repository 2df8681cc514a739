/*
 * Declares a von Mises law for solids and plane strain together with a plane-stress law that wraps
 * it. The first plugs its initial state, stiffness and state update into NDLaw, which reaches
 * these private members as a friend. The second stands directly on NDMaterial, owns its solid law
 * and forwards commit, revert and transfer to it, keeping the condensed three-component results
 * itself.
 */
#pragma once

#include "material/nd/NDLaw.h"

namespace velmora {

struct SimplifiedJ2Parameters {
    // Shear and bulk modulus, in that order; brace initialisation depends on it.
    double G = 0, K = 0;
    double sig0 = 0;  ///< initial yield stress
    double H_kin = 0; ///< kinematic hardening modulus
    double H_iso = 0; ///< isotropic hardening modulus
};

struct SimplifiedJ2State : SolidState {
    SolidComponents plasticStrain{}; ///< with the tensor's own shear components
    // Centre of the yield surface. It moves along the unit deviatoric normal, so it stays
    // deviatoric.
    SolidComponents backStress{};
    // Current yield stress, starting at sig0. The radius of the surface in deviatoric space is
    // sqrt(2/3) times this, so 300 gives about 245.
    double sigmaY = 0;
    double lambda = 0; ///< plastic multiplier of the last plastic update
};

/// Von Mises plasticity with linear kinematic and isotropic hardening, by a radial return in one
/// step. It serves three dimensions (nd 3) or plane strain (nd 2).
class SimplifiedJ2 : public NDLaw<SimplifiedJ2, SimplifiedJ2Parameters, SimplifiedJ2State> {
public:
    static constexpr int classTag = 26;
    // Both identities share one class tag, so the dimension has to be transferred for a receiver
    // to pick the right form.
    static constexpr Identity solidIdentity{classTag, "SimplifiedJ2", &forms::threeDimensional};
    static constexpr Identity planeStrainIdentity{classTag, "SimplifiedJ2", &forms::planeStrain};

    explicit SimplifiedJ2(int tag = 0, int nd = 3, const Parameters& parameters = {});

    // Checks the vector's length against the form before the base takes the strain.
    int setTrialStrain(const Vector& strain) override;
    using NDLaw::setTrialStrain;
    int setTrialStrainIncr(const Vector& increment) override;
    using NDLaw::setTrialStrainIncr;
    /// With the tensor's own shear components.
    const Vector& getStrain() const override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    // No parameter can be changed after construction.
    int setParameter(Words, Parameter&) override { return -1; }

    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer& io) override;

    int dimension() const { return nd; }
    const Parameters& constants() const { return parameters; }

private:
    friend NDLaw;
    // Shared by setResponse, which stores the ID in the response, and getResponse, which switches
    // on it.
    enum ResponseID { StressID = 1, StrainID, TangentID, PlasticStrainID };

    State initialState() const;
    SolidStiffness initialStiffness() const;
    int determineState();
    bool fitsDimension(const Vector& strain) const;

    // Holds 2 or 3, as the constructor and transfer reduce other values to 3.
    int nd = 3;
};

/// A three-dimensional SimplifiedJ2 held at zero out-of-plane normal stress by a Newton search on
/// that strain, with the tangent condensed.
class PlaneStressSimplifiedJ2 final : public NDMaterial {
public:
    static constexpr int classTag = -684513871;

    // Leaves wrappedMaterial null, so transfer has to recreate it before strains are set or the
    // state is committed or reverted.
    PlaneStressSimplifiedJ2() : NDMaterial(0, classTag) {}
    PlaneStressSimplifiedJ2(int tag, const SimplifiedJ2& material);

    int setTrialStrain(const Vector& strain) override;
    // The strain rate is ignored, as the law does not depend on rate.
    int setTrialStrain(const Vector& strain, const Vector&) override {
        return setTrialStrain(strain);
    }
    int setTrialStrainIncr(const Vector& increment) override;
    int setTrialStrainIncr(const Vector& increment, const Vector&) override {
        return setTrialStrainIncr(increment);
    }

    // The results come from the trial state, so they follow the latest strain even before a
    // commit.
    const Vector& getStrain() const override { return state.strain; }
    const Vector& getStress() const override { return state.stress; }
    const Matrix& getTangent() const override { return state.tangent; }
    const Matrix& getInitialTangent() const override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override { return "PlaneStress"; }
    int getOrder() const override { return 3; }
    const char* getClassType() const override { return "PlaneStressSimplifiedJ2"; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int setParameter(Words, Parameter&) override { return -1; }

    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer& io) override;

private:
    struct State {
        Vector strain = Vector(3), stress = Vector(3);
        Matrix tangent = Matrix(3, 3);
        // Out-of-plane strain found by the search; its committed value starts the next one.
        double strain33 = 0;
    };

    int plastIntegrator();
    void startElastic();

    // Owned here and three-dimensional, since the search addresses its six components.
    std::unique_ptr<NDMaterial> wrappedMaterial;
    State state, committed;
    ReceiptHold receipt;
};

} // namespace velmora
