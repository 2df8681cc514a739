#include "material/uniaxial/soil/EffectiveStressSource.h"

#include "domain/CurrentState.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/loads/series/TimeSeries.h"
#include "material/nd/MaterialPoints.h"
#include "material/nd/NDMaterial.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureDependMultiYield02.h"

#include <algorithm>
#include <iterator>

namespace velmora {

namespace {

[[noreturn]] void refuse(const char* kind, int tag, const char* spring) {
    fatalError(kind, ": ", tag, " cannot be used to read effective stress for a ", spring,
               " material.\n");
}

/// The elements that may stand next to a liquefiable spring, and how much each of their points
/// weighs in the mean of the two elements.
struct SoilElement {
    int classTag;
    double weight;
    /// Its materials hold the pore fluid; else the element does, and they are effective-stress
    /// soils.
    bool fluidInMaterial;
};

constexpr SoilElement soilElements[] = {
    {31, 0.125, true},     // the four-node quad
    {119, 0.5, true},      // the stabilised single-point quad
    {40, 0.125, false},    // the four-node u-p quad
    {120, 0.5, false},     // the stabilised single-point u-p quad
    {47, 1.0 / 18, false}, // the nine-four-node u-p quad
};

/// The pressure-dependent multi-yield sands, alone or in the initial-state wrapper.
bool isEffectiveStressSoil(const NDMaterial& material) {
    constexpr int sands[] = {PressureDependMultiYield::classTag,
                             PressureDependMultiYield02::classTag};
    int classTag = material.getClassTag();
    if (const auto* wrapper = dynamic_cast<const InitialStateAnalysisWrapper*>(&material))
        classTag = wrapper->getMainClassTag();
    return std::find(std::begin(sands), std::end(sands), classTag) != std::end(sands);
}

/// The row of an element of a class that may stand next to a liquefiable spring.
const SoilElement& soilElementOf(const Element& element, const char* spring) {
    const auto* row = std::find_if(
        std::begin(soilElements), std::end(soilElements),
        [&](const SoilElement& soil) { return soil.classTag == element.getClassTag(); });
    if (row == std::end(soilElements))
        refuse("Element", element.getTag(), spring);
    return *row;
}

/// The mean effective stress of the points of an element, as the spring weighs it: the total
/// stress less the pressure of the fluid that the material holds, or the stress of an
/// effective-stress soil.
double effectiveStressOf(const Element& element, const SoilElement& row, const char* spring) {
    double sum = 0;
    for (const auto& point : dynamic_cast<const MaterialPoints&>(element).getPointMaterials()) {
        double porePressure = 0;
        if (row.fluidInMaterial) {
            const auto* fluid = dynamic_cast<const FluidSolidPorousMaterial*>(point.get());
            if (!fluid)
                refuse("Material", point->getTag(), spring);
            porePressure = fluid->trialPorePressure();
        } else if (!isEffectiveStressSoil(*point)) {
            refuse("Material", point->getTag(), spring);
        }
        const Vector& stress = point->getStress();
        sum += (2.0 / 3 * stress(0) + 1.0 / 3 * stress(1) - porePressure) * row.weight;
    }
    return sum;
}

} // namespace

EffectiveStressSource::EffectiveStressSource(const Domain& domain, int solidElem1, int solidElem2)
    : domain(&domain), firstTag(solidElem1), secondTag(solidElem2) {}

EffectiveStressSource::EffectiveStressSource(const Domain& domain,
                                             std::shared_ptr<TimeSeries> series)
    : domain(&domain), series(std::move(series)), firstTag(this->series->getTag()) {}

std::optional<double> EffectiveStressSource::getEffectiveStress(const char* spring) const {
    const Domain* model = domain ? domain : currentDomain;
    if (!model)
        return std::nullopt;
    if (series)
        return series->getFactor(model->getCurrentTime());

    const Element* first = model->getElement(firstTag);
    const Element* second = model->getElement(secondTag);
    if (!first || !second) {
        report("WARNING solid element not found in getEffectiveStress\n", spring, ": \n");
        reportOrigin();
        fatalError();
    }
    const SoilElement& firstRow = soilElementOf(*first, spring);
    const SoilElement& secondRow = soilElementOf(*second, spring);
    const double firstStress = effectiveStressOf(*first, firstRow, spring);
    return firstStress + effectiveStressOf(*second, secondRow, spring);
}

void EffectiveStressSource::reportOrigin() const {
    if (series)
        report("Effective Stress file seriesTag: ", firstTag, "\n");
    else
        report("Adjacent solidElems: ", firstTag, ", ", secondTag, "\n");
}

void EffectiveStressSource::Print(VLM_Stream& stream) const {
    if (series)
        stream << "  Time Series Tag: " << firstTag << "\n";
    else
        stream << "  solidElem1: " << firstTag << "\n  solidElem2: " << secondTag << "\n";
}

MemberKey EffectiveStressSource::keyOfSeries(Transfer& io) const {
    return io.keyOf(series.get());
}

int EffectiveStressSource::transferSeries(Transfer& io, MemberKey key) {
    // The copies of a spring share their series, and so may the material they were copied from,
    // which the record does not hold: the copies are given one made anew.
    if (io.receiving())
        series.reset();
    return io.sharedMember(series, key);
}

} // namespace velmora
