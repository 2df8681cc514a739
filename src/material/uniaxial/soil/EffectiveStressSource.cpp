#include "material/uniaxial/soil/EffectiveStressSource.h"

#include "domain/CurrentState.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/loads/series/TimeSeries.h"
#include "material/nd/MaterialPoints.h"
#include "material/nd/NDMaterial.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"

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
};

constexpr SoilElement soilElements[] = {
    {31, 0.125}, // the four-node quad
    {119, 0.5},  // the stabilised single-point quad
};

/// The row of an element of a class that may stand next to a liquefiable spring.
const SoilElement& soilElementOf(const Element& element, const char* spring) {
    const auto* row = std::find_if(
        std::begin(soilElements), std::end(soilElements),
        [&](const SoilElement& soil) { return soil.classTag == element.getClassTag(); });
    if (row == std::end(soilElements))
        refuse("Element", element.getTag(), spring);
    return *row;
}

/// The mean effective stress of the points of an element, as the spring weighs it. Their
/// materials must hold a pore fluid: the effective stress is the total one less its pressure.
double effectiveStressOf(const Element& element, double weight, const char* spring) {
    double sum = 0;
    for (const auto& point : dynamic_cast<const MaterialPoints&>(element).getPointMaterials()) {
        const auto* fluid = dynamic_cast<const FluidSolidPorousMaterial*>(point.get());
        if (!fluid)
            refuse("Material", point->getTag(), spring);
        const Vector& stress = fluid->getStress();
        sum += (2.0 / 3 * stress(0) + 1.0 / 3 * stress(1) - fluid->trialPorePressure()) * weight;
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
    const double firstWeight = soilElementOf(*first, spring).weight;
    const double secondWeight = soilElementOf(*second, spring).weight;
    const double firstStress = effectiveStressOf(*first, firstWeight, spring);
    return firstStress + effectiveStressOf(*second, secondWeight, spring);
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
    // Other springs may share the series that is held now.
    if (io.receiving())
        series.reset();
    if (key.classTag == MemberKey::noMember)
        return 0;
    return io.recreate(series, key) ? series->transfer(io) : -1;
}

} // namespace velmora
