#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/display/PassiveRenderer.h"

#include <vector>

namespace velmora {

/// Keeps the lines and polygons that are drawn with values, and ignores everything else.
class RecordingRenderer : public PassiveRenderer {
public:
    struct Shape {
        Matrix points; ///< one a row
        Vector values;
        int tag, mode;
    };

    int drawPoint(const Vector& a, float value, int tag, int mode, int) override {
        return drawPolygon(Matrix{{a(0), a(1), a(2)}}, Vector{value}, tag, mode);
    }
    int drawLine(const Vector& a, const Vector& b, float valueA, float valueB, int tag, int mode,
                 int) override {
        return drawPolygon({{a(0), a(1), a(2)}, {b(0), b(1), b(2)}}, Vector{valueA, valueB}, tag,
                           mode);
    }
    int drawPolygon(const Matrix& points, const Vector& values, int tag, int mode) override {
        shapes.push_back({points, values, tag, mode});
        return 0;
    }

    std::vector<Shape> shapes;
};

} // namespace velmora
