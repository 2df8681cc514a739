#pragma once

#include "element/FixedNodeElement.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <array>
#include <memory>

namespace velmora {

class TransverseStrainLaw;

/// Two crossing trusses on the corners of a rectangle, the web of a wall as a pair of struts:
/// diagonal 1 from node 1 to node 2, diagonal 2 from node 3 to node 4, the corners in order along
/// the edge being 1, 3, 2, 4. Each diagonal has its own copy of a uniaxial law; a law that takes a
/// transverse strain is given, besides the axial one, the strain across its diagonal in the plane
/// of the panel, from the four corners as a bilinear rectangle.
///
/// Only the translations of a node carry anything; the geometry is that of the undeformed panel.
class N4BiaxialTruss final : public FixedNodeElement {
public:
    static constexpr int classTag = 155;

    struct Parameters {
        int dimension = 2;
        std::array<int, 4> nodes{};
        double A = 0;
        double rho = 0;
        bool doRayleigh = false;
    };

    N4BiaxialTruss();
    N4BiaxialTruss(int tag, const Parameters& parameters, const UniaxialMaterial& material);
    ~N4BiaxialTruss() override;

    const char* getClassType() const override { return "N4BiaxialTruss"; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;

    int addLoad(ElementalLoad& load, double loadFactor) override;
    using FixedNodeElement::addLoad;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { GlobalForce = 1, AxialForce, Deformation };
    static constexpr int numDiagonals = 2;

    /// A diagonal's law, with its view as a law that takes a transverse strain, if it is one.
    struct Diagonal {
        std::unique_ptr<UniaxialMaterial> material;
        TransverseStrainLaw* transverse = nullptr;
        std::array<double, 3> cosines{};
        double strain = 0, transverseStrain = 0, strainRate = 0;

        void take(std::unique_ptr<UniaxialMaterial> law);
    };

    int connect() override;
    bool hasMass() const override { return parameters.rho != 0; }
    bool hasOwnDampers() const override { return true; }
    Matrix& addOwnDampers(Matrix& C) const override;
    bool takesRayleighDamping() const override { return parameters.doRayleigh; }
    int dofPerNode() const { return getNumDOF() / 4; }
    /// The first `dimension` components of a node's vector.
    std::array<double, 3> translation(int node, NodalQuantity quantity) const;
    /// The axial strains and rates, and the strains across the diagonals.
    void measureStrains();
    /// Adds the stiffness `EA/L` of each diagonal, `value(d)`, in its direction.
    Matrix& addDiagonals(Matrix& K, const std::array<double, 2>& stiffness) const;
    double force(int diagonal) const;

    Parameters parameters;
    std::array<Diagonal, numDiagonals> diagonals;
    double length = 0; ///< of diagonal 1
    std::array<double, 3> sideA{}, sideB{};
    double ratioA = 0, ratioB = 0, halfInvSideA = 0, halfInvSideB = 0;
};

} // namespace velmora
