/*
 * Answers for the acceleration, velocity and displacement of the ground by scaling the value of a
 * time series. A velocity that was not given is integrated from the acceleration, and a
 * displacement from the velocity, whether given or integrated; both results are kept for later
 * calls. The integrals are of unscaled series, and the factor is applied once, when a value or
 * peak is read. In a transfer the keys of the members go first, because they decide which objects
 * are created.
 */
#include "domain/loads/motion/GroundMotion.h"

#include "core/channel/Transfer.h"
#include "domain/loads/motion/RunningIntegral.h"

namespace velmora {
namespace {

template <class Member>
int transferMember(Transfer& io, std::unique_ptr<Member>& member, MemberKey key,
                   const char* history, const char* objectName) {
    // The object has to exist before its own data can arrive, so it is made from its key first; a
    // key marked noMember skips this.
    if (key.classTag != MemberKey::noMember && !io.recreate(member, key))
        return fail(-2, "GroundMotionRecord::sendSelf - could not create ", objectName,
                    " object\n");
    const int result = io.optionalMember(member, key);
    if (result < 0 && io.sending())
        report("GroundMotionRecord::sendSelf - failed to send ", history, " series\n");
    else if (result < 0)
        report("UniformExcitation::sendSelf() - accel series failed to send data\n");
    return result;
}

} // namespace

std::unique_ptr<TimeSeries> GroundMotion::integrate(const TimeSeries* series) {
    if (!series)
        return nullptr;
    // The default rule is stored in given, so velocity and displacement share it, and a later
    // transfer includes it like one that was given.
    if (!given.integrator)
        given.integrator = std::make_unique<TrapezoidalTimeSeriesIntegrator>();
    auto integral = given.integrator->integrate(*series, given.dtIntegration);
    if (!integral)
        report("GroundMotion::integrate - no TimeSeriesIntegrator failed to integrate\n");
    return integral;
}

// A failed integration leaves integratedVel null, so the next call tries again.
const TimeSeries* GroundMotion::velocity() {
    if (!given.vel && !integratedVel)
        integratedVel = integrate(given.accel.get());
    return given.vel ? given.vel.get() : integratedVel.get();
}

const TimeSeries* GroundMotion::displacement() {
    if (!given.disp && !integratedDisp)
        integratedDisp = integrate(velocity());
    return given.disp ? given.disp.get() : integratedDisp.get();
}

double GroundMotion::valueOf(const TimeSeries* series, double time) const {
    return series && time >= 0 ? series->getFactor(time) * given.factor : 0.0;
}

double GroundMotion::peakOf(const TimeSeries* series) const {
    return series ? series->getPeakFactor() * given.factor : 0.0;
}

double GroundMotion::getDuration() const {
    return given.accel ? given.accel->getDuration() : 0.0;
}

double GroundMotion::getPeakAccel() {
    return peakOf(given.accel.get());
}

double GroundMotion::getPeakVel() {
    return peakOf(velocity());
}

double GroundMotion::getPeakDisp() {
    return peakOf(displacement());
}

double GroundMotion::getAccel(double time) {
    return valueOf(given.accel.get(), time);
}

double GroundMotion::getVel(double time) {
    // Returning before velocity() means that a time before 0 neither starts an integration nor
    // reports a failed one.
    if (time < 0)
        return 0.0;
    const TimeSeries* series = velocity();
    if (!series && given.accel)
        report(" WARNING: GroundMotion::getVel(double time) - failed to integrate\n");
    return valueOf(series, time);
}

double GroundMotion::getDisp(double time) {
    if (time < 0)
        return 0.0;
    // The notice has to come before displacement(), which fills integratedDisp and would make this
    // test false.
    if (!given.disp && !integratedDisp)
        announceIntegration();
    return valueOf(displacement(), time);
}

// Within getDispVelAccel, a motion with only an acceleration takes the first branch, because
// getVel has already filled integratedVel; getDisp called on its own takes the second.
void GroundMotion::announceIntegration() const {
    if (given.vel || integratedVel)
        report(" WARNING: GroundMotion::getDisp(double time) - integration is required to get the "
               "ground displacements from the ground velocities\n");
    else if (given.accel)
        report(" WARNING: GroundMotion::getDisp(double time) - default integration required to get "
               "the ground displacements from the ground velocities via the ground "
               "accelerations\n");
}

// The getters are virtual, so a derived motion fills the same vector with its own values.
const Vector& GroundMotion::getDispVelAccel(double time) {
    data(Accel) = getAccel(time);
    data(Vel) = getVel(time);
    data(Disp) = getDisp(time);
    return data;
}

double GroundMotion::getAccelSensitivity(double time) const {
    return given.accel && time >= 0 ? given.accel->getFactorSensitivity(time) * given.factor : 0.0;
}

int GroundMotion::setParameter(Words words, Parameter& parameter) {
    return given.accel ? given.accel->setParameter(words, parameter) : -1;
}

// transferSeries reads these by index, so the order must stay acceleration, velocity,
// displacement.
GroundMotion::SeriesKeys GroundMotion::keysOfSeries(Transfer& io) const {
    return {io.keyOf(given.accel), io.keyOf(given.vel), io.keyOf(given.disp)};
}

int GroundMotion::transferSeries(Transfer& io, const SeriesKeys& keys, const char* objectName) {
    if (io.receiving()) {
        // Integrals of the old series would otherwise go on answering after new series arrive.
        integratedDisp.reset();
        integratedVel.reset();
    }
    int result = transferMember(io, given.accel, keys[0], "accel", objectName);
    if (result >= 0)
        result = transferMember(io, given.vel, keys[1], "velocity", objectName);
    if (result >= 0)
        result = transferMember(io, given.disp, keys[2], "disp", objectName);
    return result;
}

int GroundMotion::transfer(Transfer& io) {
    SeriesKeys keys = keysOfSeries(io);
    MemberKey integratorKey = io.keyOf(given.integrator);
    if (io.id(getDbTag(), keys, integratorKey) < 0 ||
        io.vector(getDbTag(), given.factor, given.dtIntegration) < 0)
        return io.fail(-1, "GroundMotionRecord::sendSelf() - channel failed to send data\n",
                       "UniformExcitation::sendSelf() - channel failed to send data\n");
    if (const int result = transferSeries(io, keys, "a Series"); result < 0)
        return result;
    return transferMember(io, given.integrator, integratorKey, "disp", "an Integrator");
}

} // namespace velmora
