#pragma once

#include "element/FixedNodeElement.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <array>
#include <memory>
#include <vector>

namespace velmora {

/// A straight fiber of a uniaxial material laid across a quadrilateral (D = 2) or a brick
/// (D = 3) of the model: it shares the host's nodes and adds only the fiber's axial stiffness and
/// force. The fiber strain is the host's displacement field, interpolated by its bilinear or
/// trilinear shapes, stretched along the fiber's direction in space, at integration points along
/// the fiber, each with a copy of the material.
template <int D>
class FiberOverlay : public FixedNodeElement {
public:
    static constexpr int numNodes = D == 2 ? 4 : 8;
    static constexpr int numDOF = D * numNodes;
    using Natural = std::array<double, D>;

    int getNumDOF() const override { return numDOF; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Vector& getResistingForce() const override;

    using Element::addLoad;
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addLoad(ElementalLoad&, const Vector&) override { return 0; }
    int commitSensitivity(int, int) override { return -1; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    int transfer(Transfer& io) override;

    /// The fiber's length and direction in space, and its strains of the last update.
    double length() const { return fiberLength; }
    const std::array<double, D>& direction() const { return fiberDirection; }
    double strainAt(int point) const { return strains[static_cast<std::size_t>(point)]; }

protected:
    /// The ends in the host's natural coordinates; the points along the fiber, and their weights,
    /// follow from them.
    FiberOverlay(int tag, int classTag, std::span<const int> nodeTags,
                 const UniaxialMaterial* material, double area, const Natural& start,
                 const Natural& end, int numPoints);

    /// The mean axial force over the points.
    double axialForce() const;

    std::vector<std::unique_ptr<UniaxialMaterial>> materials;
    double area = 0;
    Natural naturalStart{}, naturalEnd{};

private:
    enum ResponseID { GlobalForce = 1, AxialForce };
    using Operator = std::array<double, numDOF>;

    int connect() override;
    bool hasMass() const override { return false; }
    void placePoints();
    /// The fiber strain per unit nodal displacement at a natural point.
    Operator strainOperator(const Natural& point) const;
    /// The first D entries of each node's `quantity`, interpolated at a natural point.
    std::array<double, 3> interpolated(const Natural& point, NodalQuantity quantity) const;
    std::array<double, 3> position(const Natural& point) const;

    std::vector<Natural> points;
    std::vector<double> weights;
    std::vector<double> strains;
    double fiberLength = 0;
    std::array<double, D> fiberDirection{};
};

/// A fiber across a plane quadrilateral, from a point on one side to a point on another. An end
/// is a number b in [0, 5): its side is floor(b) (side 4 for 0), from that side's first node to
/// its second, at the fraction b − floor(b) of the way.
class Quad4FiberOverlay final : public FiberOverlay<2> {
public:
    static constexpr int classTag = 126;

    /// A blank element for a record to be received into.
    Quad4FiberOverlay() : FiberOverlay(0, classTag, std::array<int, 4>{}, nullptr, 0, {}, {}, 1) {}
    /// Abandons the command for ends out of range or on one side.
    Quad4FiberOverlay(int tag, const std::array<int, 4>& nodeTags, const UniaxialMaterial& material,
                      double area, double B1, double B2);

    void Print(VLM_Stream& out, int flag) override;

private:
    double B1 = 0, B2 = 0;
};

/// A fiber through a brick from its face η = −1 to its face η = +1: B1 and B2 place the first end
/// along ξ and ζ, B3 and B4 the second, each B standing for the natural coordinate 2B − 1.
class Brick8FiberOverlay final : public FiberOverlay<3> {
public:
    static constexpr int classTag = 127;

    /// A blank element for a record to be received into.
    Brick8FiberOverlay() : FiberOverlay(0, classTag, std::array<int, 8>{}, nullptr, 0, {}, {}, 2) {}
    Brick8FiberOverlay(int tag, const std::array<int, 8>& nodeTags,
                       const UniaxialMaterial& material, double area,
                       const std::array<double, 4>& B);

    void Print(VLM_Stream& out, int flag) override;
};

extern template class FiberOverlay<2>;
extern template class FiberOverlay<3>;

} // namespace velmora
