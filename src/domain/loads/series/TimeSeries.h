#pragma once

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

#include <memory>

namespace velmora {

/// A load factor as a function of pseudo-time.
class TimeSeries : public TaggedObject, public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::TimeSeries;

    TimeSeries(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}

    /// Null for a series that cannot be copied.
    virtual std::unique_ptr<TimeSeries> getCopy() const = 0;

    virtual double getFactor(double pseudoTime) const = 0;
    virtual double getDuration() const = 0;
    virtual double getPeakFactor() const = 0;
    /// The natural time step of the series.
    virtual double getTimeIncr() const = 0;
    /// The derivative of the factor with respect to the active parameter.
    virtual double getFactorSensitivity(double /*pseudoTime*/) const { return 0.0; }
};

// The series that scripts have named by a tag.

bool addTimeSeries(std::unique_ptr<TimeSeries>&& series);
bool removeTimeSeries(int tag);
/// A copy of the registered series; null, after a message, when there is none.
std::unique_ptr<TimeSeries> getTimeSeries(int tag);
void clearAllTimeSeries();

} // namespace velmora
