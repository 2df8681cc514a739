#pragma once

#include "element/FixedNodeElement.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace velmora {

/// A friction pendulum bearing of a plane model as two uncoupled springs along the global axes:
/// a lateral one in x whose material gives the force over the vertical load, scaled by a vertical
/// load W, and a vertical one in y. W is the given `W0`, the vertical force of the last commit, or
/// the trial vertical force. The "-triple" form builds both laws from the geometry of a bearing
/// with three sliding surfaces: a five-point multilinear backbone of the series model and a
/// compression-only vertical spring.
class MultiFP2d final : public FixedNodeElement {
public:
    static constexpr int classTag = 108;

    /// Which vertical load scales the lateral spring.
    enum class AxialCase { Given = 0, Committed = 1, Trial = 2 };

    /// The three sliding surfaces of the "-triple" form.
    struct Triple {
        std::array<double, 3> R{}, h{}, D{}, d{}, mu{};
        double kv = 0;
    };

    /// The backbone of the lateral law, force over vertical load against displacement.
    struct Backbone {
        std::array<double, 5> strains{}, stresses{};
    };

    MultiFP2d(int tag, std::array<int, 2> nodes, const UniaxialMaterial& lateral,
              const UniaxialMaterial& vertical, double W0, AxialCase axialCase);
    MultiFP2d(int tag, std::array<int, 2> nodes, const Triple& triple, double W0,
              AxialCase axialCase);

    static Backbone backboneOf(const Triple& triple);

    const char* getClassType() const override { return "MultiFP2d"; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix& getTangentStiff() const override { return stiffness; }
    const Matrix& getInitialStiff() const override;
    const Vector& getResistingForce() const override { return force; }
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return -1; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer&, int, float, Words) override { return 0; }
    void Print(VLM_Stream& out, int flag) override;
    /// Its state is not recorded: a save fails.
    int transfer(Transfer& io) override;

private:
    enum ResponseID { Force = 1 };

    int connect() override;
    bool hasMass() const override { return false; }
    /// Fills `matrix` with the two springs.
    void setSprings(Matrix& matrix, double lateral, double vertical) const;

    std::unique_ptr<UniaxialMaterial> lateralMaterial, verticalMaterial;
    double W0 = 0;
    double Wc = 0;
    AxialCase axialCase = AxialCase::Committed;
    Matrix stiffness;
    Vector force;
};

} // namespace velmora
