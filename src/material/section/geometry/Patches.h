#pragma once

#include "material/section/geometry/Cells.h"

#include <memory>
#include <vector>

namespace velmora {

/// An area of one material, cut into a grid of cells.
class Patch {
public:
    virtual ~Patch() = default;

    int getMaterialID() const { return materialID; }
    void setMaterialID(int tag) { materialID = tag; }

    long long getNumCells() const { return static_cast<long long>(numFast) * numSlow; }
    /// The first direction runs fastest. Empty unless both subdivisions are positive.
    std::vector<std::unique_ptr<Cell>> getCells() const;
    /// The signed area of the whole, which its cells share: negative where the corners run
    /// clockwise in y and z, or the angles or radii decrease.
    virtual double getArea() const = 0;

    virtual std::unique_ptr<Patch> getCopy() const = 0;
    virtual void Print(VLM_Stream& stream, int flag) const = 0;

protected:
    Patch(int materialID, int numFast, int numSlow)
        : materialID(materialID), numFast(numFast), numSlow(numSlow) {}

    virtual std::unique_ptr<Cell> makeCell(int i, int j) const = 0;

    int materialID;
    int numFast;
    int numSlow;
};

/// The quadrilateral I, J, K, L, cut evenly in its bilinear coordinates.
class QuadPatch final : public Patch {
public:
    QuadPatch(int materialID, int numSubdivIJ, int numSubdivJK, const Quadrilateral& vertices)
        : Patch(materialID, numSubdivIJ, numSubdivJK), vertices(vertices) {}

    double getArea() const override { return QuadCell(vertices).getArea(); }
    std::unique_ptr<Patch> getCopy() const override { return std::make_unique<QuadPatch>(*this); }
    void Print(VLM_Stream& stream, int flag) const override;

private:
    std::unique_ptr<Cell> makeCell(int i, int j) const override;
    SectionPoint gridPoint(int i, int j) const;

    Quadrilateral vertices;
};

/// A sector of a ring, cut into rings of equal width and sectors of equal angle.
class CircPatch final : public Patch {
public:
    struct Shape {
        SectionPoint center;
        double internalRadius = 0;
        double externalRadius = 0;
        double initialAngle = 0; ///< in degrees
        double finalAngle = 0;
    };

    CircPatch(int materialID, int numSubdivCirc, int numSubdivRad, const Shape& shape)
        : Patch(materialID, numSubdivCirc, numSubdivRad), shape(shape) {}

    double getArea() const override;
    std::unique_ptr<Patch> getCopy() const override { return std::make_unique<CircPatch>(*this); }
    void Print(VLM_Stream& stream, int flag) const override;

private:
    std::unique_ptr<Cell> makeCell(int i, int j) const override;

    Shape shape;
};

} // namespace velmora
