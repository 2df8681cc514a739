/*
 * Supplies what the quads built on it share: construction with consistent mass, the copying of a
 * material into the points, the printed summary and the drawing. A derived constructor first hands
 * over its kinematics, then calls `takeMaterial`, since the summary reads the first law. Drawing
 * reads displaced nodes and point stresses and changes no state of the element.
 */
#include "element/continuum/plane/BareQuad.h"

#include "domain/display/Renderer.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

BareQuad::BareQuad(int tag, int classTag, std::span<const int> nodeTags,
                   std::unique_ptr<Kinematics> geometry)
    : ContinuumElement(tag, classTag, nodeTags, std::move(geometry), Mass::Consistent, {}) {}

void BareQuad::takeMaterial(const NDMaterial& material, std::string_view type,
                            const char* message) {
    if (!copyMaterial(material, type))
        fatalError(message, type, "\n");
}

// The qualified call goes straight to the version in `IntegratedElement`, past any override in
// `ContinuumElement`.
int BareQuad::addLoad(ElementalLoad& load, double loadFactor) {
    return IntegratedElement::addLoad(load, loadFactor);
}

void BareQuad::printSummary(VLM_Stream& stream, int flag, const char* title,
                            const char* numberLabel) const {
    stream << "\n" << title << numberLabel << getTag() << "\n";
    for (int a = 0; a < getNumExternalNodes(); ++a)
        stream << "Node " << a + 1 << " : " << externalNodes(a) << "\n";
    stream << "Material Information : \n ";
    laws[0]->Print(stream, flag);
    stream << "\n";
}

int BareQuad::drawOutline(Renderer& renderer, int displayMode, float fact,
                          std::span<const int> outline, std::optional<double> plainValue) const {
    const Matrix positions = displayedPositions(displayMode, fact);
    const Vector stresses = componentAtPoints(&NDMaterial::getStress, displayMode);
    Matrix corners(static_cast<int>(outline.size()), 3);
    Vector values(corners.noRows());
    for (int i = 0; i < corners.noRows(); ++i) {
        for (int k = 0; k < 3; ++k)
            corners(i, k) = positions(outline[i], k);
        // The stress index is the place in the outline, not the node number, so the outline must
        // run in the order of the points. With 4 points, a fifth corner would take point 0 again.
        values(i) = plainValue ? *plainValue : stresses(i % numPoints());
    }
    return renderer.drawPolygon(corners, values, 0, 0);
}

} // namespace velmora
