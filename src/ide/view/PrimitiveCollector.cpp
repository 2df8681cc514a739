/*
 * Receives the drawing calls of elements and appends their primitives to the picture's arrays, one
 * array for each kind, tagged with the current owner. The tags and modes passed to the calls go
 * unused, and the drawing calls return 0 even when they keep nothing.
 */
#include "ide/view/PrimitiveCollector.h"

#include "core/Error.h"
#include "ide/view/ModelPicture.h"

namespace velmora {
namespace {

// Fills the whole triple, though the colour map reads only the first entry.
Triple valueTriple(float value) {
    return {value, value, value};
}

} // namespace

int PrimitiveCollector::drawPoint(const Vector& position, float value, int, int, int) {
    picture.points.add(tripleOf(position), valueTriple(value), owner);
    return 0;
}

int PrimitiveCollector::drawLine(const Vector& end1, const Vector& end2, const Vector& rgb1,
                                 const Vector& rgb2, int tag, int mode, int width) {
    return drawLine(end1, end2, tripleOf(rgb1)[0], tripleOf(rgb2)[0], tag, mode, width);
}

int PrimitiveCollector::drawLine(const Vector& end1, const Vector& end2, float value1, float value2,
                                 int, int, int) {
    const Triple from = tripleOf(end1), to = tripleOf(end2);
    // Both ends are dropped together, since OpenGL pairs the vertices of lines by position. The
    // test is made in single precision, as the ends are stored.
    if (from == to)
        return 0;
    picture.lines.add(from, valueTriple(value1), owner);
    picture.lines.add(to, valueTriple(value2), owner);
    return 0;
}

int PrimitiveCollector::drawPolygon(const Matrix& points, const Vector& values, int, int) {
    const int numVertices = points.noRows();
    // The arrays have no separators: faces are cut off by threes or fours, so any other count
    // would shift the faces after it. A polygon of five corners is reported and left out.
    if (numVertices != 3 && numVertices != 4) {
        report("DRAWING POLYGON\n");
        return 0;
    }
    VertexArrays& store = numVertices == 3 ? picture.triangles : picture.quadrilaterals;
    for (int row = 0; row < numVertices; ++row)
        store.add(tripleOf(points, row), valueTriple(values(row)), owner);
    return 0;
}

int PrimitiveCollector::drawText(const Vector& position, std::string_view text, char, char) {
    // The text is copied, because the view may not outlive the call.
    picture.texts.push_back({tripleOf(position), std::string(text)});
    return 0;
}

} // namespace velmora
