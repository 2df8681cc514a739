/*
 * Stores the fibers of a section and keeps their centroid from running sums of area and first
 * moments. Places come one by one through add, or together through layOut, after which all() reads
 * them again whenever the layout's revision differs from the noted one. Such a re-read leaves the
 * centroid alone. Look-ups and transfers start from all() so that they see current places, while
 * operations on the materials alone go straight to the entries.
 */
#include "material/section/fiber/FiberSet.h"

#include "core/channel/Transfer.h"
#include "domain/response/Response.h"
#include "material/Members.h"

#include <cmath>

namespace velmora {

namespace {

/// Two zeroed arrays with an entry for each fiber, valid until the next call.
std::pair<std::span<double>, std::span<double>> workArrays(std::size_t size) {
    // This buffer is shared by the sets of both material kinds, so a second call overwrites the
    // spans of the first. Zeroing it each time makes derivatives vanish when there is no layout.
    static std::vector<double> values;
    values.assign(2 * size, 0.0);
    return {std::span(values).first(size), std::span(values).last(size)};
}

} // namespace

// The copy of a layout counts its revisions anew, so the places are asked for once more.
template <class FiberMaterial>
FiberSet<FiberMaterial>::FiberSet(const FiberSet& other)
    : yBar(other.yBar), zBar(other.zBar), space(other.space), entries(other.entries),
      layout(other.layout), moments(other.moments) {
    if (layout)
        followLayout();
}

template <class FiberMaterial>
bool FiberSet<FiberMaterial>::add(const Fiber& fiber) {
    const FiberMaterial* material = nullptr;
    if constexpr (std::is_same_v<FiberMaterial, NDMaterial>)
        material = fiber.getNDMaterial();
    else
        material = fiber.getMaterial();

    Entry entry{{.area = fiber.getArea()}, material ? material->getCopy() : nullptr};
    if (!entry.material)
        return false;
    fiber.getFiberLocation(entry.y, entry.z);
    // Must precede the centroid sums, or a planar set would get a zBar from a fiber that was given
    // a z.
    if (!isSpatial())
        entry.z = 0;
    addToCentroid(entry);
    entries.push_back(std::move(entry));
    return true;
}

template <class FiberMaterial>
void FiberSet<FiberMaterial>::layOut(const SectionIntegration& prototype,
                                     std::vector<std::unique_ptr<FiberMaterial>> materials) {
    layout = prototype.getCopy();
    // The number of materials decides the number of fibers. Their places are still empty here, so
    // the layout has to be read before the centroid is summed.
    for (auto& material : materials)
        entries.push_back({{}, std::move(material)});
    followLayout();
    for (const Entry& entry : entries)
        addToCentroid(entry);
}

/// Fibers without a net area have no centroid, and are measured from the origin.
template <class FiberMaterial>
void FiberSet<FiberMaterial>::addToCentroid(const FiberPlace& place) {
    moments.y += place.area * place.y;
    moments.z += place.area * place.z;
    moments.area += place.area;
    // Areas 2 at y = 1 and 6 at y = 5 give moments 32 and 8, hence yBar = 4. Each call sets the
    // axis from the sums, so one that the owner has moved is lost when a fiber is added.
    yBar = moments.area != 0 ? moments.y / moments.area : 0;
    zBar = moments.area != 0 ? moments.z / moments.area : 0;
}

template <class FiberMaterial>
void FiberSet<FiberMaterial>::followLayout() const {
    const auto [heights, areas] = workArrays(entries.size());
    layout->getFiberLocations(heights);
    layout->getFiberWeights(areas);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].y = heights[i];
        entries[i].area = areas[i];
    }
    // Noted so that all() does not read the layout again until its revision changes.
    layoutRevision = layout->getRevision();
}

template <class FiberMaterial>
auto FiberSet<FiberMaterial>::derivatives() const -> Derivatives {
    // The call of all() comes before the work arrays are handed out, so a re-read of the layout,
    // which uses the same arrays, cannot overwrite the derivatives. A loop over all() right
    // afterwards finds the places current and leaves them intact too.
    const auto [heights, areas] = workArrays(all().size());
    if (layout) {
        layout->getLocationsDeriv(heights);
        layout->getWeightsDeriv(areas);
    }
    return {heights, areas};
}

template <class FiberMaterial>
int FiberSet<FiberMaterial>::applyToAll(int (FiberMaterial::*operation)()) {
    int result = 0;
    // A failing material does not stop the loop, so the others are still committed or reverted.
    for (const Entry& entry : entries)
        result += (*entry.material.*operation)();
    return result;
}

template <class FiberMaterial>
auto FiberSet<FiberMaterial>::nearest(double y, double z, std::optional<int> materialTag) const
    -> const Entry* {
    const Entry* closest = nullptr;
    double shortest = 0;
    for (const Entry& entry : all()) {
        if (materialTag && entry.material->getTag() != *materialTag)
            continue;
        // A planar set ignores the requested z and compares heights only.
        const double distance = std::hypot(entry.y - y, isSpatial() ? entry.z - z : 0.0);
        // The first candidate is taken at any distance, since shortest still holds 0. The strict
        // comparison keeps the earlier fiber on a tie.
        if (!closest || distance < shortest) {
            closest = &entry;
            shortest = distance;
        }
    }
    return closest;
}

template <class FiberMaterial>
auto FiberSet<FiberMaterial>::choose(Words words) const -> Choice {
    if (words.size() < 2)
        return {};
    if (words.size() <= 3) {
        const int index = toInt(words[1]).value_or(-1);
        return {index >= 0 && index < size() ? &all()[index] : nullptr, words.subspan(2)};
    }
    // A place or a material tag that is no number chooses no fiber, rather than the one at 0.
    const std::optional<double> y = toDouble(words[1]), z = toDouble(words[2]);
    if (!y || !z)
        return {};
    if (words.size() == 4)
        return {nearest(*y, *z, {}), words.subspan(3)};
    const std::optional<int> materialTag = toInt(words[3]);
    if (!materialTag)
        return {};
    return {nearest(*y, *z, materialTag), words.subspan(4)};
}

template <class FiberMaterial>
void FiberSet<FiberMaterial>::beginFiberOutput(VLM_Stream& output, const FiberPlace& place) {
    output.tag("FiberOutput");
    output.attr("yLoc", place.y);
    output.attr("zLoc", place.z);
    output.attr("area", place.area);
}

template <class FiberMaterial>
std::unique_ptr<Response> FiberSet<FiberMaterial>::setFiberResponse(Words words, VLM_Stream& output,
                                                                    double ySign) const {
    const auto [fiber, request] = choose(words);
    if (!fiber)
        return nullptr;
    // Only the description gets the sign; the stored height is unchanged. The element is closed
    // whether or not the material answers.
    beginFiberOutput(output, {ySign * fiber->y, fiber->z, fiber->area});
    std::unique_ptr<Response> response = fiber->material->setResponse(request, output);
    output.endTag();
    return response;
}

template <class FiberMaterial>
int FiberSet<FiberMaterial>::offerToMaterials(Words words, Parameter& parameter,
                                              std::optional<int> tag) const {
    int result = -1;
    for (const Entry& entry : entries)
        if (!tag || entry.material->getTag() == *tag)
            result = lastAccepted(result, entry.material->setParameter(words, parameter));
    return result;
}

template <class FiberMaterial>
int FiberSet<FiberMaterial>::offerToLayout(Words words, Parameter& parameter) const {
    return layout ? layout->setParameter(words, parameter) : -1;
}

template <class FiberMaterial>
int FiberSet<FiberMaterial>::transferPlaces(Transfer& io, int dbTag, MemberKey& layoutKey) {
    using Place = std::tuple<double&, std::span<double>, double&>;
    // The tuples refer to the entries, so receiving writes straight into them. For 3 planar fibers
    // the record has 6 values, plus 2 for the axis and 2 for the layout's key.
    std::vector<Place> places;
    for (Entry& entry : entries)
        places.emplace_back(entry.y, std::span(&entry.z, isSpatial() ? 1 : 0), entry.area);
    std::pair axis{yBar, zBar};
    if (const int result = io.vector(dbTag, places, axis, layoutKey); result < 0 || io.sending())
        return result;
    // The sums are not in the record and are rebuilt from the received places. That also resets
    // the axis, so the received one, which the owner may have moved, is put back afterwards.
    moments = {};
    for (const Entry& entry : entries)
        addToCentroid(entry);
    std::tie(yBar, zBar) = axis;
    return 0;
}

template <class FiberMaterial>
int FiberSet<FiberMaterial>::transfer(Transfer& io, int dbTag, int& tag, const Wording& wording) {
    // A set that could not be received keeps no fiber without a material.
    const auto giveUp = [&](int code, const char* message) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.material; });
        return fail(code, wording.name, message);
    };
    int count = static_cast<int>(all().size());
    if (io.id(dbTag, tag, count, Unused{}) < 0 || !io.resize(count, entries))
        return giveUp(-1,
                      io.pick("::sendSelf - failed to send ID data\n", wording.headerNotReceived));
    // An empty set ends after its header in both directions.
    if (count == 0)
        return 0;

    const char* fibersFailed =
        io.pick("::sendSelf - failed to send material data\n", wording.fibersNotReceived);
    std::vector<MemberKey> keys;
    for (const Entry& entry : entries)
        keys.push_back(io.keyOf(entry.material.get()));
    MemberKey layoutKey = io.keyOf(layout.get());
    if (io.id(dbTag, keys) < 0 || transferPlaces(io, dbTag, layoutKey) < 0)
        return giveUp(-1, fibersFailed);
    for (int i = 0; i < count; ++i) {
        // A received entry may have no material yet, so one that matches the received key must
        // exist before it can read its own record.
        if (!io.recreate(entries[i].material, keys[i]))
            return giveUp(-1, "::recvSelf -- failed to allocate double array for material data\n");
        if (const int result = entries[i].material->transfer(io); result < 0)
            return giveUp(result, fibersFailed);
    }
    // An empty revision equals no number, so the next all() reads the places from the layout
    // again.
    layoutRevision.reset();
    return io.optionalMember(layout, layoutKey);
}

// The members are defined in this file, so a further material kind needs its instantiation here
// and an extern declaration in the header.
template class FiberSet<UniaxialMaterial>;
template class FiberSet<NDMaterial>;

} // namespace velmora
