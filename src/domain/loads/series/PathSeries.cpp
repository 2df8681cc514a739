/*
 * Turns a time into a load factor by counting time steps and interpolating between the two stored
 * values around it. The factories refuse bad input with a message and null, while the constructor
 * checks nothing. Times at or after the last value go to factorAtEnd, and transfer must send or
 * receive its header between beginTransfer and finishTransfer.
 */
#include "domain/loads/series/PathSeries.h"

#include "core/channel/Transfer.h"

#include <cmath>

namespace velmora {

PathSeries::PathSeries(int tag, int classTag, const Vector& values, const Parameters& parameters)
    : TabulatedSeries(tag, classTag, Vector(values.Size() + (parameters.prependZero ? 1 : 0)),
                      parameters.cFactor, parameters.useLast),
      timeIncr(parameters.timeIncr), startTime(parameters.startTime) {
    // Filling from the back leaves slot 0 to the prepended value: with prependZero, 3 values go to
    // slots 1 to 3.
    std::copy_backward(values.begin(), values.end(), path.end());
}

std::unique_ptr<PathSeries> PathSeries::fromValues(int tag, const Vector& values,
                                                   const Parameters& parameters) {
    if (values.Size() == 0)
        report("WARNING - PathSeries::PathSeries() - no values\n");
    else if (!(parameters.timeIncr > 0) || std::isinf(parameters.timeIncr))
        report("WARNING - PathSeries::PathSeries() - the time step must be positive, not ",
               parameters.timeIncr, "\n");
    else
        return std::make_unique<PathSeries>(tag, values, parameters);
    return nullptr;
}

std::unique_ptr<PathSeries> PathSeries::fromFile(int tag, const std::string& fileName,
                                                 const Parameters& parameters) {
    const auto values = readNumbers(fileName, "PathSeries");
    return values ? fromValues(tag, *values, parameters) : nullptr;
}

std::unique_ptr<TimeSeries> PathSeries::getCopy() const {
    return std::make_unique<PathSeries>(*this);
}

double PathSeries::getFactor(double pseudoTime) const {
    const double steps = (pseudoTime - startTime) / timeIncr;
    // The negated test also turns away a NaN time.
    if (!(steps >= 0) || path.Size() == 0)
        return 0.0;
    const int last = path.Size() - 1;
    // The tolerance grows with the count of steps, as rounding does: with last = 1000 it is 1e-6
    // of a step. The max keeps it above 0 for a single value.
    if (steps >= last)
        return factorAtEnd(steps - last > roundOff * std::max(last, 1));
    // Here 0 <= steps < last, so path(i + 1) exists. With a step of 0.5 and a start at 0, time
    // 1.25 gives steps = 2.5, halfway between path(2) and path(3).
    const int i = static_cast<int>(steps);
    return ((steps - i) * (path(i + 1) - path(i)) + path(i)) * cFactor;
}

double PathSeries::getDuration() const {
    return hasValues("getDuration") ? path.Size() * timeIncr + startTime : 0.0;
}

void PathSeries::Print(VLM_Stream& out, int flag) {
    if (flag == 1 && path.Size() > 0)
        out << path;
}

int PathSeries::transfer(Transfer& io) {
    int count = beginTransfer(io);
    const int result = io.vector(getDbTag(), cFactor, timeIncr, count, stored.pathDbTag,
                                 stored.commitTag, useLast, startTime);
    return finishTransfer(io, result, count, {{"Path", stored.pathDbTag, path}});
}

} // namespace velmora
