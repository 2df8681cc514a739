/*
 * Builds a motion from a file of accelerations and transfers it as its series alone.
 */
#include "domain/loads/motion/GroundMotionRecord.h"

#include "core/channel/Transfer.h"
#include "domain/loads/series/PathSeries.h"

namespace velmora {

std::unique_ptr<GroundMotionRecord> GroundMotionRecord::fromFile(const std::string& fileName,
                                                                 double timeStep, double factor) {
    auto record = std::make_unique<GroundMotionRecord>();
    // The factor goes into the series, and given.factor stays 1; setting both would scale the
    // record twice.
    record->given.accel =
        PathSeries::fromFile(0, fileName, {.timeIncr = timeStep, .cFactor = factor});
    if (record->given.accel)
        return record;
    report("GroundMotionRecord::GroundMotionRecord() - unable to create PathSeries\n");
    return nullptr;
}

// The factor, time step and integrator are left out, since a record keeps their defaults and makes
// the integrator on demand.
int GroundMotionRecord::transfer(Transfer& io) {
    SeriesKeys keys = keysOfSeries(io);
    if (io.id(getDbTag(), keys) < 0)
        return io.fail(-1, "GroundMotionRecord::sendSelf() - channel failed to send data\n",
                       "UniformExcitation::sendSelf() - channel failed to send data\n");
    return transferSeries(io, keys, "a TimeSeries");
}

} // namespace velmora
