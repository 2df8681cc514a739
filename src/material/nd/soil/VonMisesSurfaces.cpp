/*
 * Checks the parameters of a von Mises multi-yield material, fits its nested surfaces to a
 * stress-strain curve, and supplies the geometry by which stress points and surfaces follow each
 * other. Parameters are settled first, then copied to an entry, which the fit completes. Sizes use
 * the measure sqrt(3/2 s:s), so a surface of size A holds deviators with s:s = 2/3 A² about its
 * centre. The active surface moves towards the next one without crossing it, and the sensitivity
 * of its centre comes from differentiating the equations of that same motion.
 */
#include "material/nd/soil/VonMisesSurfaces.h"

#include "core/Error.h"
#include "material/nd/soil/MultiYieldResults.h"

#include <cmath>
#include <fstream>
#include <optional>

namespace velmora::soil {

namespace {

constexpr double pi = 3.14159265358979;

} // namespace

// A value with a usable substitute is reset with a warning, and one without abandons the command.
// The order matters, as later checks read values that earlier ones have reset.
void settleParameters(MultiYieldParameters& p, const VonMisesRules& rules) {
    const char* name = rules.name;
    const auto warn = [&](const char* what, const char* instead) {
        report("WARNING:", name, "::", name, ": ", what, "\n", instead, "\n");
    };
    const auto refuse = [&](const char* what) {
        fatalError("FATAL:", name, "::", name, ": ", what, "\n");
    };
    checkDimension(p.nd, name);
    if (p.refShearModul <= 0)
        refuse("refShearModulus <= 0");
    if (p.refBulkModul <= 0)
        refuse("refBulkModulus <= 0");
    if (p.frictionAng < 0) {
        warn("frictionAngle < 0", "Will reset frictionAngle to zero.");
        p.frictionAng = 0;
    }
    // The angle has already been reset if it was negative, so an angle of -5 without cohesion is
    // refused here as well.
    if (p.frictionAng == 0 && p.cohesi <= 0)
        refuse("frictionAngle && cohesion <= 0.");
    if (p.frictionAng > 0 && p.cohesi <= 0) {
        warn("cohesion <= 0", "Will reset cohesion to zero.");
        p.cohesi = 0;
    }
    if (p.peakShearStra <= 0)
        refuse("peakShearStra <= 0");
    if (p.refPress <= 0)
        refuse("refPress <= 0");
    if (p.pressDependCoe < 0) {
        warn("pressDependCoe < 0", "Will reset pressDependCoe to zero.");
        p.pressDependCoe = 0;
    }
    // An angle reset to zero above counts as no friction here too.
    if (rules.pressDependNeedsFriction && p.pressDependCoe > 0 && p.frictionAng == 0) {
        warn("pressDependCoe > 0 while frictionAngle = 0", "Will reset pressDependCoe to zero.");
        p.pressDependCoe = 0;
    }
    if (p.numberOfYieldSurf <= 0) {
        warn("numberOfSurfaces <= 0", "Will use 10 yield surfaces.");
        p.numberOfYieldSurf = 10;
    }
    const std::string cap = std::to_string(rules.surfaceCap);
    if (rules.capsSurfaces) {
        if (p.numberOfYieldSurf > rules.surfaceCap) {
            warn(("numberOfSurfaces > " + cap).c_str(),
                 ("Will use " + cap + " yield surfaces.").c_str());
            p.numberOfYieldSurf = rules.surfaceCap;
        }
    } else {
        // A count that no memory holds is refused.
        if (p.numberOfYieldSurf > rules.maxSurfaces)
            refuse(("numberOfSurfaces > " + std::to_string(rules.maxSurfaces)).c_str());
        if (p.numberOfYieldSurf > rules.surfaceCap)
            report("WARNING:", name, "::", name, ": numberOfSurfaces > ", cap, "\n");
    }
    if (p.rho < 0) {
        warn("mass density < 0", "Will use rho = 0.");
        p.rho = 0;
    }
    // The count is final by now: 8 surfaces need 16 values, and a count that was reset to 10 needs
    // 20.
    if (!p.modulusCurve.empty() && p.modulusCurve.size() != 2u * p.numberOfYieldSurf)
        refuse("the G/Gmax curve needs a pair of values for each yield surface");
}

// The reference pressure changes sign to match stresses negative in compression, so 80 is stored
// as -80. The apex pressure is left for the surface fit to set.
VonMisesEntry entryOf(const MultiYieldParameters& p) {
    return {.loadStage = 0,
            .dimension = p.nd,
            .rho = p.rho,
            .frictionAngle = p.frictionAng,
            .peakShearStra = p.peakShearStra,
            .refPressNeg = -p.refPress,
            .cohesion = p.cohesi,
            .pressDependCoe = p.pressDependCoe,
            .numberOfSurfaces = p.numberOfYieldSurf};
}

// An empty curve gives a hyperbolic backbone from the strength in the entry; otherwise the pairs
// of the curve define the surfaces and the strength is derived from them. Both leave element 0
// unused, put every centre at the origin and, with friction, divide sizes by the confinement at
// the reference pressure, which the plastic stage later multiplies back with the confinement
// reached.
std::vector<MultiYieldSurface> buildSurfaces(int tag, VonMisesEntry& e, double G,
                                             const std::vector<double>& curve,
                                             const VonMisesRules& rules) {
    const int n = e.numberOfSurfaces;
    const double p0 = e.refPressNeg;
    double phi = e.frictionAngle;
    double c = e.cohesion;
    const double gp = e.peakShearStra;
    std::vector<MultiYieldSurface> surfaces(n + 1);

    if (curve.empty()) {
        double tauMax = rules.cohesionIsStrength ? c : 2 * std::sqrt(2.0) * c / 3;
        double confinement = 1;
        e.apexPress = 0;
        if (phi > 0) {
            // For 30 degrees s is 0.5 and M is 3 / 2.5 = 1.2. With no cohesion and p0 = -100 the
            // confinement is 100 and tauMax is about 56.6. A cohesion shifts the apex just enough
            // to add c to tauMax.
            const double s = std::sin(phi * pi / 180);
            const double M = 6 * s / (3 - s);
            e.apexPress = 3 * c / (std::sqrt(2.0) * M);
            confinement = e.apexPress - p0;
            tauMax = std::sqrt(2.0) * confinement * M / 3;
        }
        // At gp G = tauMax the reference strain is unbounded; just below it the backbone is
        // linear, which is what the limit gives.
        const double denominator = gp * G - tauMax;
        // This reference strain makes the hyperbola reach tauMax at the strain gp. With gp = 0.1,
        // G = 1000 and tauMax = 50, gr is 0.1 * 50 / 50 = 0.1, and strainAt(50) is 5 / (100 - 50)
        // = 0.1.
        const double gr = denominator == 0 ? 1e30 * tauMax * gp : tauMax * gp / denominator;
        const auto strainAt = [&](double t) { return t * gr / (G * gr - t); };
        const double step = tauMax / n;
        std::optional<std::ofstream> file;
        if (rules.echoesBackbone) {
            file.emplace("init_surface.out");
            *file << "strain             stress\n";
        }
        for (int i = 1; i <= n; ++i) {
            // Both forms are the same stress and can differ only by round-off.
            const double t1 = rules.stepsByIncrement ? i * step : i * tauMax / n;
            const double t2 = t1 + step;
            const double e1 = strainAt(t1), e2 = strainAt(t2);
            if (file)
                *file << e1 << "      " << t1 << "\n";
            // t1 is an octahedral shear stress, and 3 / sqrt(2) converts it to the measure of the
            // sizes: 20 becomes about 42.4.
            const double size = 3 * t1 / std::sqrt(2.0) / (phi > 0 ? confinement : 1);
            // The modulus of a surface comes from the secant to the next point. The outermost
            // surface has no next point within the strength and gets 0, so it does not harden.
            const double H =
                i < n ? std::max(plasticModulusOf(G, 2 * (t2 - t1) / (e2 - e1)), 0.0) : 0;
            surfaces[i].setData(Vector6::Zero(), size, H);
        }
        return surfaces;
    }

    // Pair k holds a shear strain and then its G/Gmax ratio, so a strain of 0.01 with a ratio of
    // 0.5 and G = 1000 gives a stress of 5.
    const auto t = [&](int k) { return G * curve[2 * k + 1] * curve[2 * k]; };
    const auto g = [&](int k) { return curve[2 * k]; };
    double d = 1;
    // In simple shear s:s is twice the squared shear stress, hence the factor sqrt(3) to the
    // measure of the sizes.
    const double outer = std::sqrt(3.0) * t(n - 1);
    const auto cohesive = [&] {
        phi = 0;
        c = std::sqrt(3.0) / 2 * t(n - 1);
        d = 1;
        e.apexPress = 0;
    };
    // The given angle only selects a fit with friction; its value is replaced. The last stress has
    // to equal 2c + M |p0|: with outer = 130, c = 5 and p0 = -100, M is 1.2. A cohesion that
    // already covers the last stress leaves M at or below 0 and gives a material without friction.
    const double M = phi > 0 ? -(outer - 2 * c) / p0 : 0;
    if (M > 0) {
        // Inverts M = 6 s / (3 - s), so M = 1.2 gives s = 3.6 / 7.2 = 0.5 and an angle of 30
        // degrees. An s above 1 means M above 3, which no angle can give.
        const double s = 3 * M / (M + 6);
        if (s < 0 || s > 1)
            fatalError("\nNDMaterial ", tag,
                       ": Invalid friction angle, please modify ref. pressure or G/Gmax curve.",
                       "\n");
        e.apexPress = std::max(2 * c / M, rules.relativeApexFloor ? 0.01 * p0 : 0.01);
        d = e.apexPress - p0;
        phi = std::asin(s) * 180 / pi;
    } else {
        cohesive();
    }
    if (rules.echoesBackbone)
        report("\nNDMaterial ", tag, ": Friction angle = ", phi, ", Cohesion = ", c, "\n", "\n");
    for (int i = 1; i < n; ++i) {
        const int k = i - 1;
        const double H = plasticModulusOf(G, 2 * (t(k + 1) - t(k)) / (g(k + 1) - g(k)));
        // Surfaces inside the outermost one must harden here, whereas the hyperbolic branch raises
        // a negative modulus to 0.
        if (H <= 0)
            fatalError("\nNDMaterial ", tag, ": Surface ", i,
                       " has plastic modulus < 0.\n Please modify G/Gmax curve.\n", "\n");
        surfaces[i].setData(Vector6::Zero(), std::sqrt(3.0) * t(k) / d, H);
    }
    // One pair too gives the outermost surface, so that the material has a strength.
    surfaces[n].setData(Vector6::Zero(), outer / d, 0);
    // The fitted strength replaces the given one, so a later build without a curve starts from
    // these values.
    e.frictionAngle = phi;
    e.cohesion = c;
    return surfaces;
}

// Negative inside the surface, zero on it and positive outside, in units of stress squared: a
// distance of 50 from the centre of a surface of size 40 gives 2500 - 1600 = 900.
double yieldFunction(const T2Vector& stress, const MultiYieldSurface& surface) {
    const Vector6 v = stress.deviator() - surface.getCenter();
    return 1.5 * (v && v) - std::pow(surface.getSize(), 2);
}

// On an inner surface only a stress that lies inside is moved, outward from the centre, until it
// is no longer inside. On the outermost one the stress is scaled in either direction about the
// origin, which relies on that surface staying centred there. The volume is kept in both cases.
void scaleDeviatorToSurface(T2Vector& stress, const std::vector<MultiYieldSurface>& surfaces, int j,
                            int n) {
    const double size = surfaces[j].getSize();
    double f = yieldFunction(stress, surfaces[j]);
    if (j < n) {
        // Scaling about the centre lands on the surface but for round-off, which the floor of
        // the factor carries over.
        constexpr int maxPasses = 100;
        for (int pass = 0; f < 0 && pass < maxPasses; ++pass) {
            // q is the distance from the centre, recovered from f. With size 50 and f = -900 it is
            // 40, so the factor is 0.25 and the offset from the centre grows to 1.25 times its
            // length. A stress at the centre has no direction to scale along and is left as it is.
            const double q = std::sqrt(size * size + f);
            if (q <= 0)
                return;
            const double factor = std::max((size - q) / q, 1e-13);
            const Vector6& a = surfaces[j].getCenter();
            stress.setData(Vector6(stress.deviator() + factor * (stress.deviator() - a)),
                           stress.volume());
            f = yieldFunction(stress, surfaces[j]);
        }
    } else if (std::abs(f) > ZERO_TOLERANCE) {
        const double q = std::sqrt(size * size + f);
        if (q > 0)
            stress.setData(Vector6(stress.deviator() * size / q), stress.volume());
    }
}

// Places each inner centre on the line from s to the centre of surface m, in proportion to the
// sizes: size 20 within size 50 lies 0.4 of the way. With s on surface m, all these surfaces then
// touch at s and stay nested.
void recenterInnerSurfaces(std::vector<MultiYieldSurface>& surfaces, int m, const Vector6& s) {
    if (m <= 1)
        return;
    const Vector6& a = surfaces[m].getCenter();
    const double sizeM = surfaces[m].getSize();
    for (int j = 1; j < m; ++j)
        surfaces[j].setCenter(Vector6(s + (a - s) * (surfaces[j].getSize() / sizeM)));
}

// Finds how far surface m has to shift to pass through s. The outermost surface stays where it is.
// For concentric surfaces of sizes 40 and 60 and a stress at 50, x is 1.2, T is 0.4 s and y is
// 0.5, so the centre moves to 0.2 s, a distance of 10, and the stress lies at 40 from it.
SurfaceMotion activeSurfaceMotion(const std::vector<MultiYieldSurface>& surfaces, int m, int n,
                                  const Vector6& s, const char* name, double zeroRemainder) {
    SurfaceMotion motion;
    if (m == n)
        return motion;
    const Vector6& a = surfaces[m].getCenter();
    const Vector6& b = surfaces[m + 1].getCenter();
    const double A = surfaces[m].getSize();
    const double B = surfaces[m + 1].getSize();

    const Vector6 t1 = s - a;
    const Vector6 t2 = a - b;
    const double t11 = t1 && t1;
    // The ray from the centre a through s meets the next surface at a + x t1. A root below 1 would
    // mean that s is already beyond that surface.
    double x = second_order_eqn(t11, 2 * (t1 && t2), (t2 && t2) - 2.0 / 3.0 * B * B, 0);
    if (std::abs(x - 1) < ZERO_TOLERANCE)
        x = 1;
    else if (x < 1)
        fatalError("FATAL:", name, "::updateActiveSurface(): error in Direction of surface motion.",
                   "\n");

    // T runs from the point of surface m with the same outward normal to the point where the ray
    // meets the next surface. Moving along it brings the two into contact there without crossing;
    // a vanishing T means that they already touch.
    const T2Vector T(Vector6((1 - A / B) * (a + x * t1) - (a - A / B * b)));
    if (T.deviatorLength() < ZERO_TOLERANCE)
        return motion;
    const Vector6& Td = T.deviator();
    const double P = Td && Td;
    double Q = -2 * (t1 && Td);
    if (std::abs(Q) < ZERO_TOLERANCE)
        Q = 0;
    // R tells how far s lies outside surface m. Within round-off of zero the surface already
    // passes through s and nothing has to move.
    double R = t11 - 2.0 / 3.0 * A * A;
    if (std::abs(R) < ZERO_TOLERANCE || std::abs(R) / t11 < ZERO_TOLERANCE)
        return motion;
    if (std::abs(R) < zeroRemainder)
        R = 0;
    // With P > 0, Q <= 0 and R >= 0, real roots cannot be negative. A positive Q would point the
    // motion away from s, and a negative R would mean that s is inside the surface.
    if (Q > 0 || R < 0)
        fatalError("FATAL:", name, "::updateActiveSurface(): error in surface motion.\n", "A= ", P,
                   " B= ", Q, " C= ", R, " (t1&&t1)= ", t11, "\n");
    motion.moves = true;
    motion.x = x;
    motion.y = second_order_eqn(P, Q, R, 1);
    motion.P = P;
    motion.Q = Q;
    motion.direction = Td;
    return motion;
}

void moveActiveSurface(std::vector<MultiYieldSurface>& surfaces, int m, int n, const Vector6& s,
                       const char* name, double zeroRemainder) {
    const SurfaceMotion motion = activeSurfaceMotion(surfaces, m, n, s, name, zeroRemainder);
    if (motion.moves)
        surfaces[m].setCenter(Vector6(surfaces[m].getCenter() + motion.y * motion.direction));
}

// Each root is differentiated through its own equation, first x, then the direction that depends
// on it, then y. The surfaces must still hold the centre from which the motion was computed, so
// this has to run before that centre is moved.
Vector6 movedCenterSensitivity(const SurfaceMotion& motion,
                               const std::vector<MultiYieldSurface>& surfaces, int m,
                               const Vector6& s, const SurfaceSensitivity& d) {
    if (!motion.moves)
        return d.center;
    const Vector6& a = surfaces[m].getCenter();
    const Vector6& b = surfaces[m + 1].getCenter();
    const double A = surfaces[m].getSize();
    const double B = surfaces[m + 1].getSize();
    const double x = motion.x, y = motion.y;
    const Vector6& Td = motion.direction;

    const Vector6 t1 = s - a, t2 = a - b;
    const Vector6 dt1 = d.stress - d.center, dt2 = d.center - d.nextCenter;
    // x is the root of (t1:t1) x² + 2 (t1:t2) x + t2:t2 - 2/3 B² = 0.
    const double fx = 2 * (t1 && t1) * x + 2 * (t1 && t2);
    const double df = 2 * (t1 && dt1) * x * x + 2 * ((dt1 && t2) + (t1 && dt2)) * x +
                      2 * (t2 && dt2) - 4.0 / 3.0 * B * d.nextSize;
    // A zero derivative means a double root, where the quotient does not exist; the change of the
    // root is then taken as 0, and y is treated the same way below.
    const double dx = fx != 0 ? -df / fx : 0;
    // T = (1 - k)(a + x t1) - (a - k b), k = A / B.
    const double k = A / B;
    // With sizes 40 and 80 and only the first changing, at rate 1, this is 80 / 6400 = 0.0125.
    const double dk = (d.size * B - A * d.nextSize) / (B * B);
    const T2Vector dT(Vector6(-dk * (a + x * t1) + (1 - k) * (d.center + dx * t1 + x * dt1) -
                              d.center + dk * b + k * d.nextCenter));
    const Vector6& dTd = dT.deviator();
    // y is the root of P y² + Q y + R = 0, P = Td:Td, Q = -2 t1:Td, R = t1:t1 - 2/3 A².
    const double dP = 2 * (Td && dTd);
    const double dQ = -2 * ((dt1 && Td) + (t1 && dTd));
    const double dR = 2 * (t1 && dt1) - 4.0 / 3.0 * A * d.size;
    const double fy = 2 * motion.P * y + motion.Q;
    const double dy = fy != 0 ? -(dP * y * y + dQ * y + dR) / fy : 0;
    return Vector6(d.center + dy * Td + y * dTd);
}

} // namespace velmora::soil
