#pragma once

#include "element/FixedNodeElement.h"
#include "element/NodeLayout.h"
#include "element/NodePair.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace velmora {

/// A triple friction pendulum isolator in one direction: a zero-length element whose law is ten
/// uniaxial springs in parallel, built from the bearing's geometry and friction. Elastic-plastic
/// springs drop out as the sliding regimes follow one another, and gap springs bring stiffness
/// back as the sliders reach their capacities, so that the tangent is W/(2 L1), W/(L1 + L2),
/// W/(L2 + L3), W/(L1 + L3) and again W/(2 L1), with Li = Ri - hi.
///
/// The deformation is the relative displacement of the nodes along one of their DOFs, counted from
/// where they are when the element first joins a domain.
class TPB1D final : public FixedNodeElement {
public:
    static constexpr int classTag = 129;

    struct Parameters {
        std::array<int, 2> nodes{};
        int direction = 0; ///< the DOF of a node, from 0
        std::array<double, 3> mu{}, R{}, h{}, D{}, d{};
        double W = 0;
    };

    /// The points of the law: where the inner sliders stop (u*), and uA, uB, uC.
    struct Transitions {
        double uStar, uA, uB, uC;
    };

    TPB1D(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "TPB1D"; }

    static Transitions transitionsOf(const Parameters& parameters);
    /// The parallel springs of the law.
    static std::unique_ptr<UniaxialMaterial> makeLaw(const Parameters& parameters);

    int update() override;
    int commitState() override;
    int revertToLastCommit() override { return law->revertToLastCommit(); }
    int revertToStart() override { return law->revertToStart(); }

    const Matrix& getTangentStiff() const override { return spring(law->getTangent()); }
    const Matrix& getInitialStiff() const override { return spring(law->getInitialTangent()); }
    const Vector& getResistingForce() const override;
    const Vector& getResistingForceIncInertia() const override { return getResistingForce(); }

    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer&, int, float, Words) override { return 0; }
    void Print(VLM_Stream& out, int flag) override;
    /// Its law is rebuilt from the geometry, which is not recorded: a save fails.
    int transfer(Transfer& io) override;

private:
    enum ResponseID { GlobalForce = 1 };

    int connect() override;
    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }
    NodePair ends() const { return {node(0), node(1)}; }
    const Matrix& spring(double k) const;

    Parameters parameters;
    std::unique_ptr<UniaxialMaterial> law;
    NodePair::Motion d0{};
    /// True until the offset has been taken from the nodes.
    bool recordOffset = true;
};

} // namespace velmora
