/*
 * Owns the load-factor series that scripts add by tag, in one registry for the process. Lookups
 * hand out copies, so removing or clearing entries does not take away a series that a caller
 * already holds.
 */
#include "domain/loads/series/TimeSeries.h"

#include "core/MapOfTaggedObjects.h"

namespace velmora {
namespace {

MapOfTaggedObjects<TimeSeries> timeSeriesRegistry;

} // namespace

bool addTimeSeries(std::unique_ptr<TimeSeries>&& series) {
    return timeSeriesRegistry.addComponent(std::move(series));
}

bool removeTimeSeries(int tag) {
    return timeSeriesRegistry.removeComponent(tag) != nullptr;
}

// Null also comes back, without a message, when the series is found but cannot be copied.
std::unique_ptr<TimeSeries> getTimeSeries(int tag) {
    if (const TimeSeries* series = timeSeriesRegistry.getComponentPtr(tag))
        return series->getCopy();
    report("TimeSeries *getTimeSeries(int tag) - none found with tag: ", tag, "\n");
    return nullptr;
}

void clearAllTimeSeries() {
    timeSeriesRegistry.clearAll();
}

} // namespace velmora
