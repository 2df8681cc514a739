#pragma once

#include "element/FixedNodeElement.h"
#include "element/LocalAxes.h"
#include "element/NodePair.h"
#include "material/nd/NDMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace velmora {

/// A massless interface between two nodes at one point whose law is a multi-dimensional material
/// of order 2 or 3. Its strains are the translation of the second node against the first along
/// the local axes x, y (and z for order 3); an optional uniaxial spring of an order-2 law acts
/// along local z. Rotations carry nothing.
class ZeroLengthND final : public FixedNodeElement {
public:
    static constexpr int classTag = 21;

    struct Parameters {
        int dimension = 0;
        std::array<int, 2> nodes{};
        LocalAxes::Orientation orientation = {};
    };

    ZeroLengthND();
    ZeroLengthND(int tag, const Parameters& parameters, const NDMaterial& law,
                 const UniaxialMaterial* spring = nullptr);

    const char* getClassType() const override { return "ZeroLengthND"; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    const Vector& getResistingForce() const override;
    const Vector& getResistingForceIncInertia() const override { return getResistingForce(); }

    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { GlobalForce = 1, BasicForce, Deformation };

    int connect() override;
    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }
    NodePair ends() const { return {node(0), node(1)}; }
    int numStrains() const { return order + (spring ? 1 : 0); }
    const Matrix& assemble(const Matrix& tangent, double springTangent) const;
    void fillStrains(Vector& values) const;
    void fillStresses(Vector& values) const;

    int dimension = 0;
    int order = 0;
    LocalAxes transformation;
    std::unique_ptr<NDMaterial> law;
    std::unique_ptr<UniaxialMaterial> spring;
    /// Row i maps the element's displacements to strain i; the spring's row is the last.
    Matrix strainTransformation;
    Vector strain;
    double springStrain = 0;
};

} // namespace velmora
