/*
 * Builds the quadrilateral by handing the plane base its shape and quadrature rule; the
 * calculations themselves are inherited.
 */
#include "element/continuum/FourNodeQuad.h"

#include "element/continuum/Isoparametric.h"

namespace velmora {

FourNodeQuad::FourNodeQuad(int tag, const NodeTags& nodeTags, const PlaneParameters& parameters)
    : PlaneElement(tag, classTag, nodeTags,
                   std::make_unique<Isoparametric<Quad4, quadrature::gauss2x2>>(), parameters) {}

FourNodeQuad::FourNodeQuad(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                           std::string_view type, const PlaneParameters& parameters)
    : FourNodeQuad(tag, nodeTags, parameters) {
    // Runs once the delegated constructor has finished, so the base and its kinematics already
    // exist.
    takeMaterial(material, type);
}

} // namespace velmora
