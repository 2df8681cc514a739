#pragma once

#include "core/Vector.h"
#include "domain/loads/motion/TimeSeriesIntegrator.h"
#include "domain/loads/series/TimeSeries.h"

#include <array>

namespace velmora {

struct MemberKey;

/// The history of the ground at a support, at rest before time 0. A velocity or displacement that
/// is not given is integrated, when first asked for, from the history that is its rate.
class GroundMotion : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::GroundMotion;
    static constexpr int classTag = 4;

    /// The entries of `getDispVelAccel`.
    enum Entry { Disp, Vel, Accel, NumEntries };

    struct Definition {
        std::unique_ptr<TimeSeries> accel, vel, disp;
        /// The trapezoidal rule when none is given.
        std::unique_ptr<TimeSeriesIntegrator> integrator;
        double dtIntegration = 0.01;
        double factor = 1.0;
    };

    explicit GroundMotion(int classTag = GroundMotion::classTag) : MovableObject(classTag) {}
    explicit GroundMotion(Definition definition, int classTag = GroundMotion::classTag)
        : MovableObject(classTag), given(std::move(definition)) {}

    virtual double getDuration() const;
    virtual double getPeakAccel();
    virtual double getPeakVel();
    virtual double getPeakDisp();

    virtual double getAccel(double time);
    virtual double getVel(double time);
    virtual double getDisp(double time);
    /// Valid until the next call.
    const Vector& getDispVelAccel(double time);
    double getAccelSensitivity(double time) const;
    /// The acceleration history as given; null when the motion was given otherwise.
    TimeSeries* getAccelSeries() const { return given.accel.get(); }
    /// Whether the motion is given by an acceleration record, from which its velocity follows.
    virtual bool hasAccelRecord() const { return given.accel != nullptr; }

    /// Parameters are those of the acceleration series.
    int setParameter(Words words, Parameter& parameter) override;
    int transfer(Transfer& io) override;

protected:
    using SeriesKeys = std::array<MemberKey, 3>;

    /// Called before the displacement is integrated for the first time.
    virtual void announceIntegration() const;
    SeriesKeys keysOfSeries(Transfer& io) const;
    /// Sends or receives the acceleration, the velocity and the displacement, as far as given.
    int transferSeries(Transfer& io, const SeriesKeys& keys, const char* objectName);

    Definition given;

private:
    const TimeSeries* velocity();
    const TimeSeries* displacement();
    std::unique_ptr<TimeSeries> integrate(const TimeSeries* series);
    double valueOf(const TimeSeries* series, double time) const;
    double peakOf(const TimeSeries* series) const;

    std::unique_ptr<TimeSeries> integratedVel, integratedDisp;
    Vector data = Vector(NumEntries);
};

} // namespace velmora
