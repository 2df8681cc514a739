/*
 * Integrates a shell of one material through its thickness at five fixed points, and supplies what
 * the base class leaves open: the point table, copying, response requests, printing and transfer.
 * The private constructor lays out the points without materials, as a receiving section starts;
 * the public one then fills them. Strains, forces and tangents come from the base, which reads the
 * points and `h`.
 */
#include "material/section/shell/MembranePlateFiberSection.h"

#include "core/channel/Transfer.h"
#include "domain/response/Response.h"

#include <cmath>

namespace velmora {

// The base applies the scale to the shear strain and again to the shear force, hence the square
// root: 0.9129 twice gives 5/6 in the stiffness.
MembranePlateFiberSection::MembranePlateFiberSection(int tag, double h)
    : ShellFiberSection(tag, classTag, h, std::sqrt(shearFactor)) {
    // With h = 0.2 the outer points lie on the faces, z = ±0.1, and each stands for a thickness of
    // 0.01.
    points = {{-1.0, 0.1},
              {-0.65465367, 0.5444444444},
              {0.0, 0.7111111111},
              {0.65465367, 0.5444444444},
              {1.0, 0.1}};
}

MembranePlateFiberSection::MembranePlateFiberSection(int tag, double h, const NDMaterial& material)
    : MembranePlateFiberSection(tag, h) {
    // Each point needs a material of its own, since the strain differs through the thickness.
    for (Point& point : points)
        point.material = plateFiberOf(material);
}

std::unique_ptr<SectionForceDeformation> MembranePlateFiberSection::getCopy() const {
    return std::make_unique<MembranePlateFiberSection>(*this);
}

std::unique_ptr<Response> MembranePlateFiberSection::setResponse(Words words, VLM_Stream& output) {
    if (words.size() <= 2 && wordAt(words, 0) != "fiber")
        return SectionForceDeformation::setResponse(words, output);
    // "fiber 3 stress" hands "stress" to the material of `points[2]`.
    const Point* point = findPoint(wordAt(words, 1));
    return point ? point->material->setResponse(wordsAfter(words, 2), output) : nullptr;
}

void MembranePlateFiberSection::Print(VLM_Stream& stream, int flag) {
    stream << "MembranePlateFiberSection: \n ";
    stream << "  Thickness h = " << h << "\n";
    for (const Point& point : points)
        point.material->Print(stream, flag);
}

int MembranePlateFiberSection::transfer(Transfer& io) {
    MaterialKeys keys = materialKeys(io);
    if (const int result = io.id(getDbTag(), keys.classTags, keys.dbTags, tagField()); result < 0)
        return failRecord(io, result, "ID");
    // Asked before `transferMaterials`, which fills the materials in on receipt.
    const bool isBlank = !points.front().material;
    const Wording wording =
        isBlank ? Wording{"MembranePlateFiber", " ", ""} : Wording{getClassType()};
    if (const int result = transferMaterials(io, keys, wording); result < 0)
        return result;
    // The thickness travels last; both ends must keep the order of tags, materials, thickness.
    if (const int result = io.vector(getDbTag(), h); result < 0)
        return failRecord(io, result, "data");
    return 0;
}

} // namespace velmora
