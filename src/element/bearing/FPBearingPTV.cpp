/*
 * Computes the forces of a friction pendulum bearing in space whose friction varies with pressure,
 * temperature and speed. update() drives the axial material first, because its force sets both the
 * pressure and the normal force, then gets the three factors from factorsAt() and returns the two
 * shears from the committed slip. When time advances, factorsAt() adds an entry to the time and
 * heat flux histories through record(), and temperatureRise() sums them. Trial and committed
 * states share those arrays and differ only in how many entries they count.
 */
#include "element/bearing/FPBearingPTV.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/response/ElementOutput.h"
#include "element/bearing/SlidingBearing.h"
#include "material/Members.h"

#include <cmath>

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "FPBearingPTV",
                                      .dimension = 3,
                                      .setUp = BearingFrame::Variant::SetUp::Sliding,
                                      .pDelta = BearingFrame::Variant::PDelta::AtNodeI,
                                      .drawing = BearingFrame::Variant::Drawing::BendAtSum};

// The constants of the law, as it was fitted.
constexpr double pi = 22.0 / 7.0;
constexpr double tensionFactor = -0.0001;
constexpr double upliftFactor = 1e-6;
constexpr double ambientTemperature = 20;
constexpr double sameTime = 1e-8;
/// Heat enters the centre of the surface only while the slider is this near to it, in contact
/// radii.
const double centreRadius = std::sqrt(0.7857142857142857);

// Any value other than exactly 1 counts as off.
bool isOn(int flag) {
    return flag == 1;
}

} // namespace

// Gives the factor that converts a pressure for the pressure law, by a code from 1 to 8. Another
// code gives 0, which makes the exponent in factorsAt() zero and so kPressure 1 whatever the
// pressure.
double FPBearingPTV::unitFactor(int unitCode) {
    static constexpr double factors[] = {1e-6,     0.001, 1.0,      1000,
                                         0.006894, 6.894, 4.788e-5, 0.04788};
    return unitCode >= 1 && unitCode <= 8 ? factors[unitCode - 1] : 0;
}

FPBearingPTV::FPBearingPTV() : BearingFrame(classTag, frame) {}

FPBearingPTV::FPBearingPTV(int tag, const Parameters& parameters, Geometry geometry,
                           std::span<const UniaxialMaterial* const> materials)
    : BearingFrame(tag, classTag, frame, std::move(geometry), materials), parameters(parameters) {
    start();
}

void FPBearingPTV::setInitialLawStiffness(Matrix& stiffness) const {
    stiffness(1, 1) = stiffness(2, 2) = parameters.kInit;
}

// Both slips are cleared because the slider's return starts from the committed one.
void FPBearingPTV::startLaw() {
    // The histories run with the domain's time, and restart only when it goes back.
    trial.ubSlip = committed.ubSlip = {};
}

int FPBearingPTV::update() {
    computeDeformations();
    const Parameters& p = parameters;
    const double R = p.effectiveRadius;
    const double uRes = std::hypot(ub(1), ub(2));
    // These are the heights of the sphere's centre above the slider along each shear. With R = 2
    // and a deformation of 1.2 the result is 1.6. Beyond R the root is NaN, which the negated test
    // below also catches.
    const double Sy = std::sqrt(R * R - ub(1) * ub(1)), Sz = std::sqrt(R * R - ub(2) * ub(2));
    if (!(Sy > 0 && Sz > 0))
        return fail(-1, "WARNING: FPBearingPTV::update() - element: ", getTag(),
                    " - the shear deformation reaches the radius of the surface.\n");
    // The slider climbs as it moves out on the curved surface, so its speed has this vertical part
    // besides the two shear rates.
    const double rise = ubRate(1) * ub(1) / Sy + ubRate(2) * ub(2) / Sz;
    const double nodeSpeed = std::sqrt(ubRate(1) * ubRate(1) + ubRate(2) * ubRate(2) + rise * rise);

    int result = driveMaterial(0);
    // Tension is replaced by a tiny compression so that the friction law still has a normal force:
    // 100 becomes -0.01. A force of exactly zero stays zero and takes the branch below, which also
    // skips the factors, the history and the other materials.
    const bool uplift = qb(0) >= 0;
    if (uplift)
        qb(0) *= tensionFactor;
    if (qb(0) >= 0) {
        // Without an axial force the bearing carries nothing, as a lifted slider.
        qb.Zero();
        kb = kbInitial;
        trial.ubSlip = committed.ubSlip;
        return result;
    }

    // Copied before factorsAt() overwrites trial.stored. The heat flux needs a friction
    // coefficient before the new factors are known, so it uses the one from the previous factors,
    // or muRef when nothing has been recorded.
    const Factors last = trial.stored;
    const double mu0 = trial.historyCount == 0
                           ? p.muRef
                           : last.kPressure * p.muRef * last.kTemperature * last.kVelocity;
    const double pressure = std::abs(qb(0)) / (pi * p.contactRadius * p.contactRadius);
    const double time = getDomain() ? getDomain()->getCurrentTime() : 0;
    const Factors k = factorsAt(time, pressure, nodeSpeed, mu0, uRes);
    const double mu = k.kPressure * p.muRef * k.kTemperature * k.kVelocity;
    trial.inUse = k;
    trial.muAdjusted = mu;

    // The normal force is the axial one alone, so the passes settle in two.
    const double N = -qb(0), Fy = N * mu;
    // This is the stiffness with which the curved surface pushes the slider back to the centre: N
    // = 1000 and Sy = 1.6 give 625.
    const double k2y = N / Sy, k2z = N / Sz;
    const double scale = uplift ? upliftFactor : 1;
    // The pendulum stiffness is subtracted here because it is added again to the force below, so
    // that a sticking slider has kInit in total: 10000 - 625 + 625. In uplift the elastic part is
    // scaled down to almost nothing.
    const std::array<double, 2> k0{(p.kInit - k2y) * scale, (p.kInit - k2z) * scale};
    int passes = 0;
    double change = 0;
    // Each pass starts from the same committed slip, so the second reproduces the first and the
    // change falls to zero. The test needs a positive tol, as even no change fails against 0, and
    // a maxIter of at least 1 to permit that second pass.
    do {
        const double before1 = qb(1), before2 = qb(2);
        const auto slider = SliderReturn::of(2, {ub(1), ub(2)}, committed.ubSlip, k0, Fy);
        trial.ubSlip = slider.slip;
        // The shear is the slider's own force, the part of N turned into shear by the rotation in
        // uLocal, and the pendulum's restoring force.
        qb(1) = slider.force[0] - N * uLocal(5) + k2y * ub(1);
        qb(2) = slider.force[1] + N * uLocal(4) + k2z * ub(2);
        if (slider.slides) {
            kb(1, 1) = slider.tangent[0][0] + k2y;
            kb(2, 2) = slider.tangent[1][1] + k2z;
            kb(1, 2) = slider.tangent[0][1];
            kb(2, 1) = slider.tangent[1][0];
        } else {
            // While sticking, the shears do not influence each other, so the terms left from an
            // earlier slide must be cleared.
            kb(1, 1) = kb(2, 2) = p.kInit * scale;
            kb(1, 2) = kb(2, 1) = 0;
        }
        ++passes;
        change = std::hypot(qb(1) - before1, qb(2) - before2);
    } while (change >= p.tol && passes <= p.maxIter);
    if (change >= p.tol)
        return fail(-1, "WARNING: FPBearingPTV::update() - element: ", getTag(),
                    " - did not find the shear force after ", passes,
                    " iterations and norm: ", change, ".\n");
    // Material 0 was driven at the start; the rest do not affect the friction and follow once the
    // shear is settled.
    for (int m = 1; m < numMaterials(); ++m)
        result += driveMaterial(m);
    return result;
}

const Vector& FPBearingPTV::getResistingForce() const {
    Vector& force = resistingForce();
    force.addVector(1, appliedLoad, -1);
    return force;
}

// Returns the friction factors for a time. The first call at a later time computes and stores
// them; further calls at that same time return the stored ones, so friction stays fixed while the
// step iterates. A time before the last recorded one restarts the history.
FPBearingPTV::Factors FPBearingPTV::factorsAt(double time, double pressure, double nodeSpeed,
                                              double mu0, double uRes) {
    const Parameters& p = parameters;
    State& s = trial;
    const int n = s.historyCount;
    if (n == 0 || time > timeHistory[n - 1]) {
        Factors k;
        // Starting from the stored factors means a factor whose flag is off keeps its value.
        if (n > 0)
            k = s.stored;
        const double step = n == 0 ? time : time - timeHistory[n - 1];
        // The pair must shift before the new position is stored, since the speed from differences
        // needs both.
        s.ubShearPrev = s.ubShearLast;
        s.ubShearLast = {ub(1), ub(2)};
        const double moved =
            std::hypot(s.ubShearLast[0] - s.ubShearPrev[0], s.ubShearLast[1] - s.ubShearPrev[1]);
        // The finite difference serves where the nodes report no velocity, as in statics.
        double speed = step > 0 ? moved / step : 0;
        if (nodeSpeed > 0)
            speed = nodeSpeed;
        double heatFlux = 0;
        const bool heats = std::abs(p.temperatureFlag - 1) <= 10.00001;
        // The centre heats only while the slider covers it: with a contact radius of 0.1 the limit
        // is about 0.0886. The flux is friction stress times speed.
        if (heats && uRes < centreRadius * p.contactRadius)
            heatFlux = pressure * mu0 * speed;
        // This must come before temperatureRise(), which takes the last recorded entry as the
        // present one.
        record(time, heatFlux);
        if (heats) {
            s.heatFluxCenter = heatFlux;
            // Until two earlier entries exist, or while the slider sits exactly at the centre, the
            // temperature stays at the ambient 20.
            s.temperatureCenter = ambientTemperature + (n >= 2 && uRes > 0 ? temperatureRise() : 0);
            // At 20 degrees this is 0.789 * (0.867 + 0.4), or about 1, so friction is unchanged at
            // ambient temperature and falls as the surface heats.
            if (isOn(p.temperatureFlag))
                k.kTemperature = 0.789 * (std::pow(0.7, s.temperatureCenter / 50) + 0.4);
        }
        if (isOn(p.pressureFlag))
            k.kPressure = std::pow(0.7, (pressure - p.refPressure) * unitFactor(p.unitCode) / 50);
        if (isOn(p.velocityFlag))
            k.kVelocity = 1 - 0.5 * std::exp(-p.velocityRate * speed);
        s.stored = k;
        return k;
    }
    if (timeHistory[n - 1] > time) {
        // A new analysis from an earlier time starts the history afresh.
        s.historyCount = 0;
        record(time, 0);
        s.stored = {};
        return s.stored;
    }
    return s.stored;
}

void FPBearingPTV::record(double time, double heatFlux) {
    const auto n = static_cast<std::size_t>(trial.historyCount);
    // The arrays grow together, to 2000 entries at first and then by doubling, so that long
    // analyses seldom reallocate. Entries at or beyond historyCount are leftovers and must not be
    // read.
    if (timeHistory.size() <= n) {
        const std::size_t size = std::max<std::size_t>(2000, 2 * timeHistory.size());
        timeHistory.resize(size);
        heatFluxHistory.resize(size);
    }
    timeHistory[n] = time;
    heatFluxHistory[n] = heatFlux;
    ++trial.historyCount;
}

// Needs at least two recorded entries, because the step is the difference of the last two times.
double FPBearingPTV::temperatureRise() const {
    // The response of a half-space to the heat fluxes, each over the last step's length.
    const Parameters& p = parameters;
    const int n = trial.historyCount - 1;
    const double step = timeHistory[n] - timeHistory[n - 1];
    const double kernel = std::sqrt(p.diffusivity * 7 / 22);
    double rise = 0;
    for (int j = 0; j <= n; ++j) {
        // No heat flows before the analysis starts.
        if (timeHistory[j] <= 0)
            continue;
        // The sum runs forward in time and backward in flux. With times 0, 0.1 and 0.2, the flux
        // at 0.1 is divided by the root of 0.1 and the flux at 0 by the root of 0.2; the newest
        // flux meets time 0 and is skipped, which also avoids dividing by zero.
        rise +=
            kernel * heatFluxHistory[n - j] * step / (p.conductivity * std::sqrt(timeHistory[j]));
    }
    return rise;
}

std::unique_ptr<Response> FPBearingPTV::setLawResponse(std::string_view word,
                                                       ElementOutput& description) {
    if (isOneOf(word, "temperature", "Temperature", "temp", "Temp"))
        return description.columns({"TemperatureCenter"}).vector(Temperature);
    if (isOneOf(word, "MuFactors", "mufactors", "mufactor", "FrictionFactors"))
        return description.columns({"kPressure", "kTemperature", "kVelocity"}).vector(MuFactors);
    if (isOneOf(word, "MuAdj", "muadj", "MuAdjusted", "muadjusted"))
        return description.columns({"MuAdjusted"}).vector(MuAdjusted);
    if (isOneOf(word, "HeatFlux", "heatflux", "heatFlux", "Heatflux"))
        return description.columns({"HeatFluxCenter"}).vector(HeatFlux);
    return nullptr;
}

int FPBearingPTV::getLawResponse(int responseID, Information& info) {
    // Reports the factors that the last friction calculation used.
    const Factors& k = trial.inUse;
    switch (responseID) {
    case Temperature: return info.setVector(Vector{trial.temperatureCenter});
    case MuFactors: return info.setVector(Vector{k.kPressure, k.kTemperature, k.kVelocity});
    case MuAdjusted: return info.setVector(Vector{trial.muAdjusted});
    case HeatFlux: return info.setVector(Vector{trial.heatFluxCenter});
    default: return -1;
    }
}

int FPBearingPTV::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    // Needs the word, a material's position and at least one word for that material. If the
    // position names a material, its answer is final, even a refusal; otherwise the words are
    // offered to every material.
    if (wordAt(words, 0) == "material") {
        if (words.size() < 3)
            return -1;
        if (const int result = setMemberParameter(materials, wordsAfter(words, 1), parameter);
            memberIndex(materials, wordAt(words, 1)) >= 0)
            return result;
    }
    int result = -1;
    for (const auto& material : materials)
        result = lastAccepted(result, material->setParameter(words, parameter));
    return result;
}

void FPBearingPTV::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    out << "Element: " << getTag() << "  type: FPBearingPTV  iNode: " << externalNodes(0)
        << "  jNode: " << externalNodes(1) << "\n";
    out << "  kInit: " << parameters.kInit << "\n";
    static constexpr std::array<const char*, 4> names{"ux", "rx", "ry", "rz"};
    // A material that is not set prints as tag 0.
    for (int k = 0; k < numMaterials(); ++k)
        out << "  Material " << names[k] << ": " << (materials[k] ? materials[k]->getTag() : 0)
            << "\n";
    printGeometry(out);
    out << "  maxIter: " << parameters.maxIter << "  tol: " << parameters.tol << "\n";
    printForce(out);
}

// Sends or receives through one list of fields, so their order is the record's layout. The history
// has its own record, because its length is known only once historyCount has arrived.
int FPBearingPTV::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    std::array<int, 2> sizes{x.Size(), y.Size()};
    // The documented entries, then the Rayleigh factors, the committed state and the trial
    // basic quantities.
    if (io.vector(getDbTag(), tagField(), p.muRef, p.pressureFlag, p.refPressure, p.temperatureFlag,
                  p.diffusivity, p.conductivity, p.velocityFlag, p.velocityRate, p.effectiveRadius,
                  p.contactRadius, p.kInit, sizes, shearDistI, addRayleigh, mass, p.maxIter, p.tol,
                  p.unitCode, rayleigh, c.ubSlip, c.historyCount, c.ubShearPrev, c.ubShearLast,
                  c.stored.kPressure, c.stored.kTemperature, c.stored.kVelocity,
                  c.temperatureCenter, c.heatFluxCenter, ub, qb, kb,
                  io.ensureDbTag(secondDbTag)) < 0)
        return failedRecord(io);
    // The recorded times and heat fluxes, as many as were committed.
    const int count = c.historyCount;
    // On receiving, the count comes from the record, so a negative one is refused before it sizes
    // anything.
    if (count < 0 || !io.resize(count))
        return failedRecord(io);
    if (count > 0) {
        // The arrays only grow here, since a longer one may keep unused entries past the count.
        if (io.receiving() && timeHistory.size() < static_cast<std::size_t>(count)) {
            timeHistory.resize(static_cast<std::size_t>(count));
            heatFluxHistory.resize(static_cast<std::size_t>(count));
        }
        // Times fill the first half and fluxes the second: with 3 entries, places 0 to 2 hold
        // times and 3 to 5 fluxes.
        Vector history(2 * count);
        for (int k = 0; k < count; ++k) {
            history(k) = timeHistory[static_cast<std::size_t>(k)];
            history(count + k) = heatFluxHistory[static_cast<std::size_t>(k)];
        }
        if (io.vector(secondDbTag, history) < 0)
            return failedRecord(io);
        // When sending, this writes back the values just read; when receiving, it stores the ones
        // that arrived.
        for (int k = 0; k < count; ++k) {
            timeHistory[static_cast<std::size_t>(k)] = history(k);
            heatFluxHistory[static_cast<std::size_t>(k)] = history(count + k);
        }
    }
    if (const int result = transferRest(io, sizes); result < 0)
        return result;
    if (io.receiving()) {
        // The trial state must carry the received count and slip, because update() and factorsAt()
        // continue from them.
        trial = committed;
        // Its command always gives local x, and every set-up says it is used.
        warnOrientation = true;
    }
    return 0;
}

} // namespace velmora
