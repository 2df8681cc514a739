#pragma once

#include <string_view>

namespace velmora {

class ColorMap;
class Matrix;
class Vector;

/// What nodes, elements and plots draw themselves into.
///
/// A position has three coordinates. A polygon or cube has a row of coordinates for each vertex.
/// A colour is given as red, green and blue between 0 and 1, or as a value for the colour map.
/// `tag` and `mode` tell which component draws, and in which of its display modes.
class Renderer {
public:
    explicit Renderer(ColorMap& map);
    /// A renderer whose image can be saved by its title.
    Renderer(std::string_view title, ColorMap& map);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    virtual int clearImage() = 0;
    virtual int startImage() = 0;
    virtual int doneImage() = 0;
    virtual int saveImage(std::string_view fileName);
    static int saveImage(std::string_view title, std::string_view fileName);

    virtual int drawPoint(const Vector& position, const Vector& rgb, int tag = 0, int mode = 0,
                          int numPixels = 1) = 0;
    virtual int drawPoint(const Vector& position, float value, int tag = 0, int mode = 0,
                          int numPixels = 1) = 0;
    virtual int drawLine(const Vector& end1, const Vector& end2, const Vector& rgb1,
                         const Vector& rgb2, int tag = 0, int mode = 0, int width = 1) = 0;
    virtual int drawLine(const Vector& end1, const Vector& end2, float value1, float value2,
                         int tag = 0, int mode = 0, int width = 1) = 0;
    virtual int drawPolygon(const Matrix& points, const Matrix& rgb, int tag = 0, int mode = 0) = 0;
    virtual int drawPolygon(const Matrix& points, const Vector& values, int tag = 0,
                            int mode = 0) = 0;
    /// By default its six faces, as polygons.
    virtual int drawCube(const Matrix& corners, const Vector& values, int tag = 0, int mode = 0);
    virtual int drawVector(const Vector& position, const Vector& value);
    virtual int drawText(const Vector& position, std::string_view text,
                         char horizontalJustify = 'l', char verticalJustify = 'b') = 0;

    /// The view reference point, view plane normal, up vector and projection reference point.
    virtual int setVRP(float x, float y, float z) = 0;
    virtual int setVPN(float x, float y, float z) = 0;
    virtual int setVUP(float x, float y, float z) = 0;
    virtual int setPRP(float x, float y, float z) = 0;
    virtual int setViewWindow(float uMin, float uMax, float vMin, float vMax) = 0;
    virtual int setClippingPlanes(float front, float back) = 0;
    virtual int setProjectionMode(std::string_view mode) = 0;
    virtual int setFillMode(std::string_view mode) = 0;
    virtual int setPortWindow(float left, float right, float bottom, float top) = 0;

protected:
    ColorMap& theMap;
};

} // namespace velmora
