/*
 * Couples a quadrilateral of four two-DOF nodes to a beam of two three-DOF nodes through one
 * contact point with normal and frictional penalty forces. connect() finds where the beam's line
 * cuts the quadrilateral, and shape functions at the middle of that cut give the solid point and
 * the beam point. The frame and the vectors Bn and Bs follow the committed state and stay fixed
 * until the next commit, while update() finds gap, slip and embedded length from the trial
 * displacements. A gap is negative in penetration here.
 */
#include "element/contact/QuadBeamEmbedContact.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/response/ElementResponse.h"
#include "element/RecordFailure.h"

#include <cmath>

namespace velmora {

namespace {

/// The value of the element's law.
constexpr double pi = 3.14159265359;
constexpr int firstBeamNode = 4;
constexpr int firstBeamDOF = 8;
// Compared with cross products that contain the beam vector, so it is no plain distance: for a
// beam of length 2, a corner within 5e-11 of the line is on it.
constexpr double onLine = 1e-10;

int firstDOF(int index) {
    // Beam nodes 4 and 5 start at DOFs 8 and 11.
    return index < firstBeamNode ? 2 * index : firstBeamDOF + 3 * (index - firstBeamNode);
}

/// The plane cross product a x b.
double cross(const Vec3& a, const Vec3& b) {
    // a = (1, 0) and b = (0, 1) give -1. locateInQuad() uses the value in a magnitude, a product
    // and a ratio, none of which depends on that sign.
    return a[1] * b[0] - a[0] * b[1];
}

double sign(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

} // namespace

int QuadBeamEmbedContact::connect() {
    const auto refuse = [&](const char* reason) {
        return fail(-1, "FATAL ERROR QuadBeamEmbedContact (tag: ", getTag(), ") : ", reason, "\n");
    };
    for (int index = 0; index < numNodes; ++index)
        if (node(index).getNumberDOF() != (index < firstBeamNode ? 2 : 3))
            return refuse("Node DOF not consistent.");
    for (int index = 0; index < numNodes; ++index)
        X[index] = Vec3::leading(node(index).getCrds(), 2);
    L = (X[5] - X[4]).norm();
    if (!std::isnormal(L))
        return refuse("Beam element has zero length.");
    locateInQuad();
    // With history, as after a received record, the committed state is kept and only the frame,
    // which is not recorded, is built again.
    if (hasHistory)
        updateBeamFrame();
    else
        start();
    return 0;
}

// Intersects the unbounded line through the beam nodes with the four edges. An edge position is
// the edge's index plus the fraction along it; crossingParams hold the matching fractions of the
// beam, which can lie outside 0 to 1.
void QuadBeamEmbedContact::locateInQuad() {
    const Vec3& B1 = X[4];
    const Vec3 d = X[5] - X[4];
    std::array<double, 2> edges{-1, -1};
    crossingParams = {};
    int count = 0;
    const auto add = [&](double edge, const Vec3& point) {
        // Signed, so that a quadrilateral behind the first beam node lies outside the beam.
        if (count < 2) {
            edges[count] = edge;
            crossingParams[count] = (point - B1).dot(d) / d.dot(d);
        }
        ++count;
    };
    for (int i = 0; i < numCorners; ++i) {
        const Vec3& Pi = X[i];
        const double ci = cross(Pi - B1, d);
        // A corner on the line is counted once, as the start of its own edge: the edge that ends
        // there has a product near zero and fails the test below.
        if (std::abs(ci) < onLine) {
            add(i, Pi);
            continue;
        }
        const Vec3& Pj = X[(i + 1) % numCorners];
        if (ci * cross(Pj - B1, d) < -onLine) {
            // Linear interpolation to the zero: values of 1 at Pi and -3 at Pj give f = -1 / -4 =
            // 0.25.
            const double f = -ci / cross(Pj - Pi, d);
            add(i + f, Pi + f * (Pj - Pi));
        }
    }
    // A quadrilateral that is not convex may be crossed more often; the first two crossings count.
    crossingFound = count >= 2;
    naturalCoords = {};
    beamParam = 0;
    if (!crossingFound)
        return;
    // The first corner is repeated so that edge 3 can interpolate towards index 4. Position 1.25
    // gives 0.75 * (1, -1) + 0.25 * (1, 1) = (1, -0.5).
    static constexpr std::array<Vec3, 5> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
    const auto natural = [](double edge) {
        const int first = static_cast<int>(std::floor(edge));
        const double f = edge - first;
        return (1 - f) * corners[first] + f * corners[first + 1];
    };
    naturalCoords = (natural(edges[0]) + natural(edges[1])) / 2;
    beamParam = (crossingParams[0] + crossingParams[1]) / 2;
    // The embedded length runs from the crossing nearer the first beam node.
    if (crossingParams[0] > crossingParams[1])
        std::swap(crossingParams[0], crossingParams[1]);
}

QuadBeamEmbedContact::Shape QuadBeamEmbedContact::shapeAt(const Vec3& natural,
                                                          double beamParameter) const {
    const double xi = natural[0];
    const double eta = natural[1];
    if (std::abs(xi) > 1 || std::abs(eta) > 1 || beamParameter < 0 || beamParameter > 1)
        report("QuadBeamEmbedContact::Shape Function Parameter not in Range.\nxi : ",
               Vector{xi, eta}, "\neta: ", beamParameter, "\n");
    return {Hermite::at(beamParameter),
            {(1 - xi) * (1 - eta) / 4, (1 + xi) * (1 - eta) / 4, (1 + xi) * (1 + eta) / 4,
             (1 - xi) * (1 + eta) / 4}};
}

double QuadBeamEmbedContact::displacement(int dof) const {
    return committed.displacement[static_cast<std::size_t>(dof)];
}

Vec3 QuadBeamEmbedContact::position(int index) const {
    return X[index] + Vec3::leading(node(index).getTrialDisp(), 2);
}

Vec3 QuadBeamEmbedContact::committedBeamPosition(int beamNode) const {
    const int first = firstDOF(firstBeamNode + beamNode);
    return X[firstBeamNode + beamNode] + Vec3(displacement(first), displacement(first + 1));
}

void QuadBeamEmbedContact::start() {
    // The order matters: updateBeamFrame() reads the committed tangents and displacements and sets
    // `shape`, which the two points below need.
    committed = {};
    committed.t1 = committed.t2 = (X[5] - X[4]) / L;
    updateBeamFrame();
    for (int k = 0; k < numCorners; ++k)
        committed.xSolid = committed.xSolid + shape.Nq[k] * X[k];
    committed.xBeam = Hermite::combine(shape.beam.value, X[4], committed.t1, X[5], committed.t2, L);
    // An element whose beam misses the quadrilateral never acts.
    trial = {.xBeam = committed.xBeam,
             .xSolid = committed.xSolid,
             .t1 = committed.t1,
             .t2 = committed.t2,
             .contactOn = crossingFound};
    // embeddedLength() reads the trial tangents, so it has to follow the assignment of `trial`.
    // The weight is the beam's lateral surface, embedded length times circumference.
    if (crossingFound)
        trial.weight = embeddedLength(X[4], X[5]) * 2 * pi * parameters.radius;
}

void QuadBeamEmbedContact::updateBeamFrame() {
    shape = shapeAt(naturalCoords, beamParam);
    const auto& [xBeamC, xSolidC, t1c, t2c, Tc, d] = committed;
    // Evaluated from committed values, not trial ones; commitState() therefore stores them before
    // it calls this method.
    const Vec3 v = Hermite::combine(shape.beam.slope, committedBeamPosition(0), t1c,
                                    committedBeamPosition(1), t2c, L);
    tangent = v / v.norm();
    normal = quarterTurn(tangent);

    const auto& H = shape.beam.value;
    // Fills the derivative of the solid point less the beam point, taken along `direction`, by
    // each DOF; hence the positive solid and negative beam entries. A rotation acts through the
    // end tangent, which changes by a quarter turn of itself, weighted by the slope function and
    // L.
    const auto fill = [&](Vector& B, const Vec3& direction) {
        for (int k = 0; k < numCorners; ++k) {
            B(2 * k) = shape.Nq[k] * direction[0];
            B(2 * k + 1) = shape.Nq[k] * direction[1];
        }
        const std::array<const Vec3*, 2> tangents{&t1c, &t2c};
        for (int b = 0; b < 2; ++b) {
            const int first = firstBeamDOF + 3 * b;
            B(first) = -H[2 * b] * direction[0];
            B(first + 1) = -H[2 * b] * direction[1];
            B(first + 2) = -quarterTurn(*tangents[b]).dot(direction) * H[2 * b + 1] * L;
        }
    };
    fill(Bn, normal);
    fill(Bs, tangent);
}

double QuadBeamEmbedContact::embeddedLength(const Vec3& xB1, const Vec3& xB2) const {
    const auto at = [&](double s) {
        const Hermite h = shapeAt(naturalCoords, s).beam;
        const Vec3 slope = Hermite::combine(h.slope, xB1, trial.t1, xB2, trial.t2, L);
        return std::pair{Hermite::combine(h.value, xB1, trial.t1, xB2, trial.t2, L),
                         slope / slope.norm()};
    };
    const auto [pA, tA] = at(crossingParams[0]);
    const auto [pB, tB] = at(crossingParams[1]);
    const double chord = (pB - pA).norm();
    // The end tangents correct the chord for curvature. A straight piece of length 2 gives 3 - 0.5
    // * 2 = 2; with its ends exchanged the terms would add up to 4, so crossingParams must be in
    // ascending order.
    return (1.5 * (pB - pA) - (0.25 * chord) * (tA + tB)).norm();
}

int QuadBeamEmbedContact::update() {
    if (!crossingFound) {
        trial.contactOn = false;
        return 0;
    }
    const Vec3 xB1 = position(4);
    const Vec3 xB2 = position(5);
    const double turn1 = node(4).getTrialDisp()(2) - displacement(firstBeamDOF + 2);
    const double turn2 = node(5).getTrialDisp()(2) - displacement(firstBeamDOF + 5);
    // Applies the rotation since the last commit to first order; the tangents are not scaled back
    // to unit length.
    trial.t1 = committed.t1 + turn1 * quarterTurn(committed.t1);
    trial.t2 = committed.t2 + turn2 * quarterTurn(committed.t2);
    trial.xBeam = Hermite::combine(shape.beam.value, xB1, trial.t1, xB2, trial.t2, L);
    trial.xSolid = {};
    for (int k = 0; k < numCorners; ++k)
        trial.xSolid = trial.xSolid + shape.Nq[k] * position(k);
    trial.gap = normal.dot(trial.xSolid - trial.xBeam);
    trial.weight = embeddedLength(xB1, xB2) * 2 * pi * parameters.radius;

    trial.contactOn = trial.gap <= 0;
    trial.sticking = true;
    if (!trial.contactOn) {
        // A separated contact drops its friction, so once this is committed it closes again from
        // zero tangential force.
        trial.normalForce = trial.tangentForce = trial.tangentSign = 0;
        return 0;
    }
    const double mu = parameters.fricCoeff;
    trial.normalForce = parameters.normalPenalty * trial.gap;
    const double slip =
        tangent.dot((trial.xSolid - committed.xSolid) - (trial.xBeam - committed.xBeam));
    // The friction force grows from its committed value by the slip since the last commit. With a
    // friction coefficient of 0.3 and a normal force of -10 the limit is 3: a trial force of 10
    // slides and becomes -0.3 * -10 * 1 = 3.
    const double trialForce = parameters.tangentialPenalty * slip + committed.tangentForce;
    trial.tangentSign = sign(trialForce);
    trial.sticking = std::abs(trialForce) - std::abs(mu * trial.normalForce) <= 0;
    trial.tangentForce = trial.sticking ? trialForce : -mu * trial.normalForce * trial.tangentSign;
    return 0;
}

int QuadBeamEmbedContact::commitState() {
    committed.xBeam = trial.xBeam;
    committed.xSolid = trial.xSolid;
    committed.t1 = trial.t1;
    committed.t2 = trial.t2;
    committed.tangentForce = trial.tangentForce;
    for (int index = 0; index < numNodes; ++index) {
        const Vector& d = node(index).getTrialDisp();
        for (int k = 0; k < d.Size(); ++k)
            committed.displacement[static_cast<std::size_t>(firstDOF(index) + k)] = d(k);
    }
    updateBeamFrame();
    hasHistory = true;
    const int result = Element::commitState();
    if (result != 0)
        report("QuadBeamEmbedContact::commitState() - failed in base class");
    return result;
}

int QuadBeamEmbedContact::revertToStart() {
    hasHistory = false;
    start();
    return 0;
}

const Matrix& QuadBeamEmbedContact::getTangentStiff() const {
    Matrix& stiffness = workMatrix();
    if (!trial.contactOn)
        return stiffness;
    const double w = trial.weight;
    const double epsN = parameters.normalPenalty;
    const double epsT = parameters.tangentialPenalty;
    const double slide = parameters.fricCoeff * trial.tangentSign;
    // Sliding replaces the tangential spring by friction tied to the normal force, so Bn alone
    // remains on the column side and the matrix is in general not symmetric.
    for (int i = 0; i < numDOF; ++i)
        for (int j = 0; j < numDOF; ++j)
            stiffness(i, j) = trial.sticking ? (epsN * Bn(i) * Bn(j) + epsT * Bs(i) * Bs(j)) * w
                                             : epsN * (Bn(i) - slide * Bs(i)) * Bn(j) * w;
    return stiffness;
}

const Vector& QuadBeamEmbedContact::getResistingForce() const {
    Vector& forces = workVector();
    if (!trial.contactOn)
        return forces;
    for (int i = 0; i < numDOF; ++i)
        forces(i) = (Bn(i) * trial.normalForce + Bs(i) * trial.tangentForce) * trial.weight;
    return forces;
}

std::unique_ptr<Response> QuadBeamEmbedContact::setResponse(Words words, VLM_Stream&) {
    const std::string_view word = wordAt(words, 0);
    const auto response = [&](ResponseID id, int size) {
        return std::make_unique<ElementResponse>(*this, id, Vector(size));
    };
    if (isOneOf(word, "beamForce", "beamForces"))
        return response(BeamForce, 6);
    if (isOneOf(word, "solidForce", "solidForces"))
        return response(SolidForce, 8);
    if (isOneOf(word, "Force", "Forces"))
        return response(Force, 2);
    if (isOneOf(word, "stress", "stresses"))
        return response(Stress, 3);
    report("QuadBeamEmbedContact Recorder, ", word, "is an unknown recorder request",
           "  Element tag : ", getTag(), "\n");
    return nullptr;
}

int QuadBeamEmbedContact::getResponse(int responseID, Information& info) {
    const auto part = [&](int first, int count) {
        const Vector& forces = getResistingForce();
        Vector values(count);
        for (int k = 0; k < count; ++k)
            values(k) = forces(first + k);
        return info.setVector(values);
    };
    switch (responseID) {
    case BeamForce: return part(firstBeamDOF, 6);
    case SolidForce: return part(0, firstBeamDOF);
    case Force:
        return info.setVector(
            Vector{trial.weight * trial.normalForce, trial.weight * trial.tangentForce});
    // These are values per unit of contact surface; Force above is the same pair times the weight.
    // The third entry is 1 while sticking and 0 while sliding.
    case Stress:
        return info.setVector(
            Vector{trial.normalForce, trial.tangentForce, trial.sticking ? 1.0 : 0.0});
    default: report("QuadBeamEmbedContact, tag = ", getTag(), " -- unknown request\n"); return -1;
    }
}

int QuadBeamEmbedContact::transfer(Transfer& io) {
    const RecordFailure failure{io, "QuadBeamEmbedContact", getTag()};
    auto& p = parameters;
    if (io.vector(getDbTag(), tagField(), p.radius, p.fricCoeff, p.normalPenalty,
                  p.tangentialPenalty) < 0)
        return failure.vector();
    if (io.id(getDbTag(), externalNodes) < 0)
        return failure.id();
    // Geometry, frame and crossing are left out, as connect() derives them from the nodes;
    // `hasHistory` tells it whether to keep the state received here.
    if (io.vector(getDbTag(), hasHistory, committed, trial) < 0)
        return failure.vector();
    return 0;
}

} // namespace velmora
