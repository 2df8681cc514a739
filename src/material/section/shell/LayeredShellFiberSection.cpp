/*
 * Describes a shell as a stack of layers, each reduced to one point with a normalised position, a
 * weight and its own material. The constructor converts thicknesses to that form, and output
 * converts back through the height and thickness of a point. Response requests go either to the
 * section's own state or to the material of one layer. Transfer sends the layer count first, then
 * the geometry, the material keys and the materials.
 */
#include "material/section/shell/LayeredShellFiberSection.h"

#include "core/channel/Transfer.h"
#include "material/MaterialResponse.h"
#include "material/section/Requests.h"

namespace velmora {

LayeredShellFiberSection::LayeredShellFiberSection(int tag, std::span<const Layer> layers)
    : ShellFiberSection(tag, classTag, 0.0, 1.0) {
    // The total has to be known before the loop below, which normalises by it.
    for (const Layer& layer : layers)
        h += layer.thickness;
    double below = 0;
    for (const Layer& layer : layers) {
        // Maps the middle of the layer to the range −1 to 1, from the first layer up, with weights
        // that add up to 2. Thicknesses 1 and 3 give positions −0.75 and 0.25 and weights 0.5 and
        // 1.5.
        points.push_back({.position = (2 * below + layer.thickness) / h - 1,
                          .weight = 2 * layer.thickness / h,
                          .material = plateFiberOf(*layer.material)});
        below += layer.thickness;
    }
}

std::unique_ptr<SectionForceDeformation> LayeredShellFiberSection::getCopy() const {
    return std::make_unique<LayeredShellFiberSection>(*this);
}

std::unique_ptr<Response> LayeredShellFiberSection::setResponse(Words words, VLM_Stream& output) {
    beginSectionOutput(output);
    const std::string_view word = wordAt(words, 0);
    std::unique_ptr<Response> response;
    if (namesSectionState(word))
        response = setStateResponse(word, output);
    else if (isOneOf(word, "fiber", "Fiber"))
        response = setLayerResponse(words, output);
    // Closes the section's tag for an unknown word too, in which case the response is null.
    output.endTag();
    return response;
}

std::unique_ptr<Response> LayeredShellFiberSection::setStateResponse(std::string_view word,
                                                                     VLM_Stream& output) {
    const auto forceLabels = {"p11", "p22", "p12", "m11", "m22", "m12", "q1", "q2"};
    const auto strainLabels = {"eps11",   "eps22",   "gamma12", "theta11",
                               "theta22", "theta33", "gamma13", "gamma23"};
    if (isOneOf(word, "deformation", "deformations"))
        return describeResponse(*this, output, strainLabels, DeformationResponse, deformation);
    if (isOneOf(word, "force", "forces"))
        return describeResponse(*this, output, forceLabels, ForceResponse, getStressResultant());
    // The strain columns are described before the force ones, which makes 16 in all.
    describeColumns(output, strainLabels);
    return describeResponse(*this, output, forceLabels, ForceAndDeformationResponse,
                            Vector(2 * shellOrder));
}

std::unique_ptr<Response> LayeredShellFiberSection::setLayerResponse(Words words,
                                                                     VLM_Stream& output) {
    // The request needs the word for a fiber, the layer number and at least one word for the
    // material, which receives everything from the third on.
    if (words.size() < 3) {
        report("LayeredShellFiberSection::setResponse() - need to specify more data\n");
        return nullptr;
    }
    const Point* layer = findPoint(words[1]);
    if (!layer)
        return nullptr;
    output.tag("FiberOutput");
    output.attr("number", toInt(words[1]).value_or(0));
    output.attr("zLoc", heightOf(*layer));
    output.attr("thickness", thicknessOf(*layer));
    std::unique_ptr<Response> response = layer->material->setResponse(words.subspan(2), output);
    output.endTag();
    return response;
}

void LayeredShellFiberSection::Print(VLM_Stream& stream, int flag) {
    stream << "LayeredShellFiber Section tag: " << getTag() << "\n";
    stream << "Total thickness h = " << h << "\n";
    for (int number = 1; const Point& layer : points) {
        stream << "Layer " << number++ << ", thickness h = " << thicknessOf(layer) << "\n";
        layer.material->Print(stream, flag);
        stream << "\n";
    }
}

int LayeredShellFiberSection::transfer(Transfer& io) {
    int numLayers = static_cast<int>(points.size());
    // On receipt the points must exist before references to them are taken below.
    if (io.id(getDbTag(), tagField(), numLayers, Unused{}) < 0 || !io.resize(numLayers, points))
        return failRecord(io, -1, "data");
    if (numLayers == 0)
        return 0;

    // The tuples refer to the layers themselves, so receiving writes straight into them. The
    // points must not be resized while these are in use.
    std::vector<std::tuple<double&>> positions, weights;
    for (Point& layer : points) {
        positions.emplace_back(layer.position);
        weights.emplace_back(layer.weight);
    }
    if (const int result = io.vector(getDbTag(), positions, weights, h); result < 0)
        return failRecord(io, result, "data");
    MaterialKeys keys = materialKeys(io);
    if (const int result = io.id(getDbTag(), keys.classTags, keys.dbTags); result < 0)
        return failRecord(io, result, "ID");
    return transferMaterials(io, keys, {getClassType()});
}

} // namespace velmora
