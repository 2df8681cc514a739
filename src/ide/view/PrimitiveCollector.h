#pragma once

#include "domain/display/PassiveRenderer.h"

namespace velmora {

struct ModelPicture;

/// The renderer that elements draw into for the model view. It keeps their primitives in a
/// picture, with values in the place of colours. The camera is the view's own affair, and points
/// and polygons that come with colours have no place in a picture of values.
class PrimitiveCollector final : public PassiveRenderer {
public:
    explicit PrimitiveCollector(ModelPicture& picture) : picture(picture) {}

    /// The element that a click on the primitives from here on picks, whatever tag it draws with.
    void setOwner(int elementTag) { owner = elementTag; }

    int drawPoint(const Vector& position, float value, int, int, int) override;
    /// The red component of a colour counts as its value.
    int drawLine(const Vector& end1, const Vector& end2, const Vector& rgb1, const Vector& rgb2,
                 int, int, int) override;
    int drawLine(const Vector& end1, const Vector& end2, float value1, float value2, int, int,
                 int) override;
    /// Triangles and quadrilaterals only.
    int drawPolygon(const Matrix& points, const Vector& values, int, int) override;
    int drawText(const Vector& position, std::string_view text, char, char) override;

private:
    ModelPicture& picture;
    int owner = 0;
};

} // namespace velmora
