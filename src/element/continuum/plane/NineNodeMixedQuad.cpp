/*
 * Builds the nine-node quad from isoparametric kinematics with a projected dilatation, and leaves
 * the common work to `BareQuad`. What it adds is the material form, the order of the outline, the
 * printed heading and the layout of its record.
 */
#include "element/continuum/plane/NineNodeMixedQuad.h"

#include "core/channel/Transfer.h"
#include "domain/response/Response.h"
#include "element/RecordFailure.h"
#include "element/continuum/AssumedDilatation.h"
#include "element/continuum/Isoparametric.h"

namespace velmora {

namespace {

// Node indices from 0, each corner followed by the middle of the side leaving it: 0, 4, 1 is the
// bottom side. Index 8, the centre, lies on no side and is left out.
constexpr int outline[] = {0, 4, 1, 5, 2, 6, 3, 7};

using Projected = LinearDilatation<Quad9, quadrature::gauss3x3>;

} // namespace

NineNodeMixedQuad::NineNodeMixedQuad(int tag, const NodeTags& nodeTags)
    : BareQuad(tag, classTag, nodeTags,
               std::make_unique<Isoparametric<Quad9, quadrature::gauss3x3, Projected>>()) {}

NineNodeMixedQuad::NineNodeMixedQuad(int tag, const NodeTags& nodeTags, const NDMaterial& material)
    : NineNodeMixedQuad(tag, nodeTags) {
    takeMaterial(material, "AxiSymmetric2D",
                 "NineNodeMixedQuad::constructor() - failed to get a material of type: ");
}

std::unique_ptr<Response> NineNodeMixedQuad::setResponse(Words words, VLM_Stream& output) {
    if (isOneOf(wordAt(words, 0), "strain", "strains"))
        return nullptr;
    return BareQuad::setResponse(words, output);
}

int NineNodeMixedQuad::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    return drawOutline(renderer, displayMode, fact, outline, 1.0);
}

void NineNodeMixedQuad::Print(VLM_Stream& stream, int flag) {
    printSummary(stream, flag, "Nine Node Quad -- Mixed Pressure/Volume -- Plane Strain \n",
                 "Element Number ");
}

int NineNodeMixedQuad::transfer(Transfer& io) {
    LawKeys keys = keysOfLaws(io);
    // The order keys, tag, nodes is the layout of the record. The laws follow it because their
    // keys travel in it.
    if (const int result = io.id(getDbTag(), keys, tagField(), externalNodes); result < 0)
        return failure(io).of("ID", result);
    return transferLaws(io, keys);
}

} // namespace velmora
