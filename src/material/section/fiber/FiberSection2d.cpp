/*
 * Builds the planar uniaxial fiber section from given fibers or from a layout with its materials,
 * and answers requests for output. Summing and state handling are left to the base classes.
 */
#include "material/section/fiber/FiberSection2d.h"

#include "core/stream/VLM_Stream.h"
#include "domain/response/Response.h"

namespace velmora {

FiberSection2d::FiberSection2d(int tag, Fibers givenFibers)
    : UniaxialFiberSection(tag, classTag, "FiberSection2d", planarCodes(), SectionSpace::Planar,
                           givenFibers) {}

FiberSection2d::FiberSection2d(int tag, std::span<const UniaxialMaterial* const> materials,
                               const SectionIntegration& layout)
    : FiberSection2d(tag) {
    // A copy that fails stays in the list as null; layOut() checks for it before it uses the list.
    std::vector<std::unique_ptr<UniaxialMaterial>> copies;
    for (const UniaxialMaterial* material : materials)
        copies.push_back(material->getCopy());
    layOut(layout, std::move(copies));
}

std::unique_ptr<SectionForceDeformation> FiberSection2d::getCopy() const {
    return std::make_unique<FiberSection2d>(*this);
}

std::unique_ptr<Response> FiberSection2d::setResponse(Words words, VLM_Stream& output) {
    if (words.empty())
        return nullptr;
    // More than two words count as a fiber request even when the first is not "fiber", so this
    // test must come before the summaries.
    if (namesFiber(words))
        return fibers.setFiberResponse(words, output);
    if (auto response = setSummaryResponse(words[0], output))
        return response;
    return SectionForceDeformation::setResponse(words, output);
}

void FiberSection2d::Print(VLM_Stream& stream, int flag) {
    printHeading(stream, getClassType());
    stream << "\tCentroid: " << fibers.yBar << "\n";
    // With flag 1 the first material appears twice, here and again in the list of fibers.
    if (fibers.size() > 0)
        fibers.all().front().material->Print(stream, flag);
    printFibers(stream, flag);
}

} // namespace velmora
