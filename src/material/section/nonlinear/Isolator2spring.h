#pragma once

#include "material/section/nonlinear/SectionLaw.h"

namespace velmora {

struct Isolator2springParameters {
    double tol = 0; ///< on the norm of the residual
    double k1 = 0;  ///< elastic shear stiffness
    double Fy = 0;  ///< shear strength
    double k2 = 0;  ///< shear stiffness after yield
    double kv = 0;  ///< vertical stiffness
    double hb = 0;  ///< height
    double Pe = 0;  ///< buckling load
    double Po = 0;  ///< the strength is Fy (1 − exp(−P / Po)); 0 for a constant one
};

struct Isolator2springState : SectionState<3> {
    double plasticSlip = 0;
    double backForce = 0;
    /// Horizontal force Q, compression P, shear deformation s, rotation θ and shortening v.
    std::array<double, 5> unknowns{};
};

/// An elastomeric bearing as a rigid column on a bilinear shear spring, held upright by a
/// rotational spring of stiffness Pe hb, on a vertical spring. The components are the horizontal
/// one, the vertical one (tension positive) and the end moment, which is an output only and has no
/// stiffness.
class Isolator2spring final : public SectionLaw<Isolator2spring, Isolator2springState> {
public:
    static constexpr int classTag = 18;

    explicit Isolator2spring(int tag = 0, const Isolator2springParameters& parameters = {});

    const ID& getType() const override;
    const Matrix& getInitialTangent() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend SectionLaw;

    struct Spring {
        double force;
        double tangent;
    };

    State initialState() const;
    int determineState();
    double hardeningModulus() const;
    /// The shear spring at the trial unknowns; also sets its trial history.
    Spring updateShearSpring();
    /// The residual of the five equations at the trial unknowns, and its Jacobian.
    void linearise(Vector& residual, Matrix& jacobian);

    Isolator2springParameters parameters;
};

} // namespace velmora
