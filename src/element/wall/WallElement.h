#pragma once

#include "element/FixedNodeElement.h"
#include "element/wall/WallLayout.h"

#include <functional>

namespace velmora {

/// What the wall macro-elements do alike: a vertical wall from a bottom node i to a top node j,
/// both with three DOFs, its mass lumped at their translations, element loads refused, and a
/// drawing of its centre line with a quadrilateral for each fiber.
class WallElement : public FixedNodeElement {
public:
    const Matrix& getTangentStiff() const override { return stiffness(false); }
    const Matrix& getInitialStiff() const override { return stiffness(true); }
    const Matrix& getMass() const override;

    int addLoad(ElementalLoad& load, double loadFactor) override;
    int addLoad(ElementalLoad& load, const Vector& loadFactors) override;

protected:
    using FixedNodeElement::FixedNodeElement;

    bool hasMass() const override { return nodeMass != 0; }

    /// The stiffness from the tangents of the laws, or from their initial tangents.
    virtual const Matrix& stiffness(bool initial) const = 0;

    /// Checks the end nodes and measures the height.
    int connectEnds();
    /// The value of each fiber's quadrilateral comes from `value`.
    int drawWall(Renderer& renderer, int displayMode, float fact, const std::vector<double>& widths,
                 const std::function<double(int)>& value);

    WallLayout layout;
    double nodeMass = 0;
};

} // namespace velmora
