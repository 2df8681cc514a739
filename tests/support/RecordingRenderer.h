#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/display/PlainMap.h"
#include "domain/display/Renderer.h"

#include <vector>

namespace velmora {

/// Keeps the lines and polygons that are drawn with values, and ignores everything else.
class RecordingRenderer : public Renderer {
public:
    struct Shape {
        Matrix points; ///< one a row
        Vector values;
        int tag, mode;
    };

    RecordingRenderer() : Renderer(colours) {}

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

    int clearImage() override { return 0; }
    int startImage() override { return 0; }
    int doneImage() override { return 0; }
    int drawPoint(const Vector&, const Vector&, int, int, int) override { return 0; }
    int drawLine(const Vector&, const Vector&, const Vector&, const Vector&, int, int,
                 int) override {
        return 0;
    }
    int drawPolygon(const Matrix&, const Matrix&, int, int) override { return 0; }
    int drawText(const Vector&, std::string_view, char, char) override { return 0; }
    int setVRP(float, float, float) override { return 0; }
    int setVPN(float, float, float) override { return 0; }
    int setVUP(float, float, float) override { return 0; }
    int setPRP(float, float, float) override { return 0; }
    int setViewWindow(float, float, float, float) override { return 0; }
    int setClippingPlanes(float, float) override { return 0; }
    int setProjectionMode(std::string_view) override { return 0; }
    int setFillMode(std::string_view) override { return 0; }
    int setPortWindow(float, float, float, float) override { return 0; }

    std::vector<Shape> shapes;

private:
    static inline PlainMap colours;
};

} // namespace velmora
