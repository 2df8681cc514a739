#pragma once

#include "element/wall/WallElement.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <memory>
#include <vector>

namespace velmora {

/// The multiple-vertical-line wall (Vulcano, Bertero and Colotti, 1988): a plane wall between a
/// bottom node i and a top node j, cut across its length into vertical fibers. Each fiber has a
/// concrete and a steel law in parallel on its axial strain; a horizontal spring at the height c h
/// above node i carries the shear, uncoupled from the flexure.
///
/// The DOFs are (u_i, v_i, θ_i, u_j, v_j, θ_j). Fibers lie side by side from -Lw/2 to Lw/2 in the
/// order given; a fiber strain is (v_j - v_i + x (θ_j - θ_i)) / h and the shear deformation is
/// u_i - u_j - c h θ_i - (1 - c) h θ_j.
class MVLEM final : public WallElement {
public:
    static constexpr int classTag = 162;

    struct Parameters {
        double density = 0;
        int iNode = 0, jNode = 0;
        double c = 0;
        std::vector<double> thickness, width, steelRatio;
    };

    MVLEM();
    MVLEM(int tag, const Parameters& parameters,
          const std::vector<const UniaxialMaterial*>& concrete,
          const std::vector<const UniaxialMaterial*>& steel, const UniaxialMaterial& shear);
    ~MVLEM() override;

    const char* getClassType() const override { return "MVLEM"; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Vector& getResistingForce() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID {
        Forces = 1,
        Curvature,
        FiberStrain,
        ConcreteStress,
        SteelStress,
        ShearForceDeformation
    };

    int connect() override;
    void measure();
    int numFibers() const { return static_cast<int>(concrete.size()); }
    const Matrix& stiffness(bool initial) const override;
    /// Calls `operation` on every law, concrete, steel, then shear, and sums the results.
    int forEachLaw(int (UniaxialMaterial::*operation)());

    Parameters parameters;
    std::vector<std::unique_ptr<UniaxialMaterial>> concrete, steel;
    std::unique_ptr<UniaxialMaterial> shear;

    // Derived from the parameters and the nodes.
    std::vector<double> steelArea, concreteArea;
    double totalArea = 0;
    /// The fiber strains, then the shear deformation, of the last update.
    std::vector<double> strains;
};

} // namespace velmora
