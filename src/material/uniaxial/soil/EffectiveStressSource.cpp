#include "material/uniaxial/soil/EffectiveStressSource.h"

#include "domain/CurrentState.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/loads/series/TimeSeries.h"
#include "material/nd/MaterialPoints.h"
#include "material/nd/NDMaterial.h"

#include <array>

namespace velmora {

namespace {

[[noreturn]] void refuse(const char* kind, int tag, const char* spring) {
    fatalError(kind, ": ", tag, " cannot be used to read effective stress for a ", spring,
               " material.\n");
}

/// The points of an element of a class that may stand next to a liquefiable spring.
const MaterialPoints& soilPointsOf(const Element& element, const char* spring) {
    constexpr int fourNodeQuadTag = 31;
    constexpr int sspQuadTag = 119;
    if (element.getClassTag() != fourNodeQuadTag && element.getClassTag() != sspQuadTag)
        refuse("Element", element.getTag(), spring);
    return dynamic_cast<const MaterialPoints&>(element);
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
    const std::array soils{&soilPointsOf(*first, spring), &soilPointsOf(*second, spring)};
    // An effective stress takes a soil material with pore pressure, and there is none such.
    refuse("Material", soils.front()->getPointMaterials().front()->getTag(), spring);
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
