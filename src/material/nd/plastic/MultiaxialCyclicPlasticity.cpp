/*
 * Integrates a cyclic plasticity law with a fixed-size bounding surface that moves with linear
 * hardening, and inside it a modulus that depends on the distance to the surface. A stage shared
 * by the objects decides in determineState whether a step is elastic with moduli from KCoeff,
 * plastic, or only stores the strain. Each step starts from the committed stress, surface centre,
 * reversal point and distance ratio kappa, and writes the trial state, so trials of one step can
 * be repeated until commitState takes the last one over. The elastic stage zeroes the integration
 * count, which makes the next plastic step place its surfaces around the stress reached.
 */
#include "material/nd/plastic/MultiaxialCyclicPlasticity.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "domain/parameter/Parameter.h"
#include "domain/parameter/UpdateRefusal.h"
#include "material/nd/Voigt.h"

#include <algorithm>
#include <limits>

namespace velmora {

using namespace voigt;

namespace {

constexpr double far = 1e12; ///< the distance ratio of a stress far from the surface
// Compared with the norm of the deviatoric strain increment itself, whereas loadingTolerance is
// multiplied by that norm.
constexpr double negligibleIncrement = 1e-10;
constexpr double loadingTolerance = 1e-10;
// An absolute bound on a modulus residual and a stress residual taken together, so how strict it
// is depends on the unit of stress.
constexpr double newtonTolerance = 1e-6;
constexpr int iterationLimit = 60;
constexpr double small = 1e-16;
/// The return stops short of the surface by this share of the trial's excess, or of the radius
/// where that is less: a share of the excess alone would let a law without hardening carry any
/// stress at a strain large enough.
constexpr double returnShortfall = 1e-8;
// As a share of R: how far past the surface a returned stress may lie before it is reported.
constexpr double surfaceCheck = 0.001;

/// A : B over all nine components of two tensors held with their own shear components.
double contract(const Vector6& a, const Vector6& b) {
    // Doubling the shear components of one factor counts both the 12 and the 21 entry: two tensors
    // whose only component is a shear of 1 give 2, not 1.
    return a.dot(strainLike(b));
}

/// The engineering-strain stiffness K I⊗I + modulus · (deviatoric identity).
Matrix6 deviatoricSecant(double K, double modulus) {
    return K * unit() * unit().transpose() + modulus * deviatoricProjector();
}

/// A row of ten diagnostic numbers.
struct DebugInfo {
    std::array<double, 10> entries;
    // An entry still at -1 in a printed row belongs to a branch that the step did not enter.
    DebugInfo() { entries.fill(-1); }
    double& operator[](int i) { return entries[static_cast<std::size_t>(i)]; }
};

VLM_Stream& operator<<(VLM_Stream& stream, const DebugInfo& info) {
    return stream.write(info.entries.data(), static_cast<int>(info.entries.size()));
}

} // namespace

MultiaxialCyclicPlasticity::MultiaxialCyclicPlasticity(int tag, const Parameters& parameters,
                                                       const Identity& identity)
    : NDLaw(tag, parameters, identity) {
    const Parameters& p = parameters;
    // With K and G both zero, as in an object built before its data arrive, the quotient would be
    // 0/0.
    if (3 * p.K + p.G != 0) {
        const double E = 9 * p.K * p.G / (3 * p.K + p.G);
        // The Poisson's ratio at which a laterally confined elastic body has the stress ratio
        // KCoeff. For K = 1, G = 0.6 and KCoeff = 0.5, E is 1.5 and nu0 is 1/3, giving a shear
        // modulus of 0.5625 and a bulk modulus of 1.5.
        const double nu0 = p.KCoeff / (1 + p.KCoeff);
        shear_K0 = E / (2 * (1 + nu0));
        bulk_K0 = E / (3 * (1 - 2 * nu0));
    }
    restart();
}

MultiaxialCyclicPlasticity::State MultiaxialCyclicPlasticity::initialState() const {
    State state;
    state.tangent = initialStiffness();
    // An elastic modulus and a far surface go together: with kappa this large the hardening
    // normally dwarfs G and the secant modulus tends to 2G.
    state.Psi = 2 * parameters.G;
    state.kappa = far;
    return state;
}

SolidStiffness MultiaxialCyclicPlasticity::initialStiffness() const {
    SolidStiffness stiffness;
    view<6, 6>(stiffness) = deviatoricSecant(parameters.K, 2 * parameters.G);
    return stiffness;
}

int MultiaxialCyclicPlasticity::determineState() {
    switch (materialStage) {
    case 1: return elasticK0Integrator();
    case 2: return plasticIntegrator();
    // Any other stage leaves stress and tangent as they are and reports success.
    default: return 0;
    }
}

int MultiaxialCyclicPlasticity::elasticK0Integrator() {
    // The moduli of a coefficient out of range are infinite or negative: no stress to give.
    if (!isLateralPressureCoefficient(parameters.KCoeff))
        return fail(-1, "MultiaxialCyclicPlasticity::setTrialStrain - material ", getTag(),
                    ": the elastic stage has no moduli, KCoeff ", parameters.KCoeff,
                    " must lie in (-0.5, 1)\n");
    // Only the strain increment since the commit is used, so a change of stage goes on from the
    // committed stress without a jump.
    const Vector6 increment = stressLike(view<6>(trial.strain) - view<6>(committed.strain));
    const double e = trace(increment);
    const Vector6 committedStress = view<6>(committed.stress);
    const double pn = trace(committedStress) / 3;
    view<6>(trial.stress) = deviator(committedStress) + 2 * shear_K0 * deviator(increment) +
                            (pn + bulk_K0 * e) * unit();
    view<6, 6>(trial.tangent) = deviatoricSecant(bulk_K0, 2 * shear_K0);
    // Once committed, this makes the next plastic step count as the first one, which centres the
    // bounding surface on the stress reached here.
    trial.integrationCount = 0;
    return 0;
}

int MultiaxialCyclicPlasticity::plasticIntegrator() {
    const Parameters& p = parameters;
    const double G = p.G, K = p.K, R = p.R;
    // The hardening modulus falls from a large value far from the surface to Ho on it, where kappa
    // is zero, provided m is positive.
    const auto H = [&](double kappa) { return p.Ho + p.h * std::pow(kappa, p.m); };
    // Equals 2G * H / (H + 3G) for a hardening modulus H: G for H = 3G, near 2G for a very large
    // H, and zero for H = 0.
    const auto secant = [&](double hardening) { return 2 * G * (1 - G / (hardening / 3 + G)); };

    // Step 1: the increment and the committed stress.
    DebugInfo debugInfo;
    bool debug = false, zeroIncrement = false, unloaded = false;
    State& t = trial;
    t.load = 0;
    t.icounter = 0;
    double X1 = 0, X2 = 0, normde = 0, fn = 0, PsiSplit = 0;
    bool notConverged = false;
    // Tensor shear components from here on, so that strain increments and stresses share one norm
    // and one contraction.
    const Vector6 increment = stressLike(view<6>(t.strain) - view<6>(committed.strain));
    const double e = trace(increment);
    const Vector6 de = deviator(increment);
    const Vector6 committedStress = view<6>(committed.stress);
    const double pn = trace(committedStress) / 3;
    const Vector6 sn = deviator(committedStress);
    // Built on the committed count, so repeated trials of the same step get the same number and
    // the first step stays the first until it is committed.
    t.integrationCount = committed.integrationCount + 1;

    // What the committed state becomes on the way; the commit takes it over.
    Vector6 centreN = view<6>(committed.centre);
    Vector6 reversalN = view<6>(committed.reversalPoint);
    Vector6 reversal = reversalN;
    int plasticflagN = committed.plasticflag;
    double kappa = committed.kappa, Psi = committed.Psi;
    int plasticflag = 0;

    // Restarts the loading from the committed stress: it becomes the reversal point, the surface
    // counts as far and the step is elastic. The flag also keeps the step out of the iteration
    // below and of the later switch to plastic flow.
    const auto unload = [&] {
        kappa = far;
        Psi = 2 * G;
        reversal = sn;
        X1 = 2 * G;
        X2 = far;
        plasticflag = 0;
        unloaded = true;
    };
    // Signed distance from the surface of the deviatoric stress that the whole increment would
    // reach with this modulus; negative inside.
    const auto surfaceDistance = [&](double modulus) {
        return norm(sn + modulus * de - centreN) - R;
    };

    // Step 2: the integration that places the surfaces, or an increment too small to load.
    if (t.integrationCount == 1) {
        // The committed deviatoric stress becomes both the centre and the reversal point, so the
        // first step starts at the middle of the surface with the elastic modulus.
        reversalN = reversal = centreN = sn;
        kappa = far;
        Psi = 2 * G;
        X1 = 2 * G;
        X2 = far;
        debugInfo[1] = 1;
    } else if (normde = norm(de); normde <= negligibleIncrement) {
        X1 = 2 * G;
        X2 = far;
        // A marker rather than a loading index, as no direction can be found from so small an
        // increment.
        t.load = 1000;
        debugInfo[1] = 2;
        zeroIncrement = true;
    } else {
        // Step 3: where the committed stress lies.
        fn = norm(sn - centreN) - R;
        // The shortfall of the plastic return leaves a committed stress slightly outside, so fn is
        // positive there and round-off does not make it look like an interior point.
        if (fn >= 0) {
            if (plasticflagN != 1) {
                report("MCP::995:strange, fn=", fn, " plasticflag_n=", plasticflagN, "\n");
                debug = true;
            }
            plasticflagN = 1;
        } else {
            plasticflagN = 0;
        }

        // Step 4: the loading index, about the loading surface through the committed stress.
        const Vector6 cL = reversalN + (centreN - reversalN) / (kappa + 1);
        Psi = secant(H(kappa));
        // The secant modulus of a step that ends on the surface: beta weighs the hardening at the
        // end of the step, which is Ho there.
        PsiSplit = secant((1 - p.beta) * H(kappa) + p.beta * p.Ho);
        // The part of the increment along the outward normal of the loading surface. Divided by
        // normde it is a cosine, so the test below compares directions, and a purely tangential
        // increment counts as unloading.
        t.load = contract(sn - cL, de) / norm(sn - cL);

        // Step 5: loading or unloading.
        if (t.load < loadingTolerance * normde) {
            debugInfo[2] = plasticflagN == 1 ? 1 : 2;
            unload();
        } else if (plasticflagN == 1) {
            // An increment can point outwards and still cut through to the inside of the surface;
            // if the elastic step ends there, it is unloading.
            if (surfaceDistance(2 * G) <= 0) {
                debugInfo[3] = 2;
                report("MCP1419::unload from plastic\n");
                unload();
            } else {
                plasticflag = 1;
                debugInfo[3] = 1;
            }
        } else {
            debugInfo[3] = 3;
            // The modulus at the start of the step is the first guess. Only if that reaches the
            // surface is the softer split modulus tried: staying inside with it leaves the step to
            // the iteration, otherwise the step is divided at the surface.
            if (surfaceDistance(Psi) >= 0) {
                const bool staysInside = surfaceDistance(PsiSplit) < 0;
                debugInfo[3] = staysInside ? 5 : 4;
                plasticflag = staysInside ? 0 : 2;
            }
        }

        if (!unloaded && plasticflag == 0) {
            // Step 5a: the secant modulus and the distance ratio together, by Newton's method.
            X1 = Psi;
            // Both unknowns start from the committed state; Hn stays fixed as the hardening at the
            // start of the step.
            X2 = kappa;
            const double Hn = H(kappa);
            Vector6 S, chi;
            double r1 = 0, r2 = 0, residual = 0;
            const auto evaluate = [&] {
                S = sn + X1 * de;
                // The modulus must match the hardening averaged over the step: with beta = 0.5,
                // hardening of 4 at the start and 2 at the end counts as 3.
                r1 = X1 - secant((1 - p.beta) * Hn + p.beta * H(X2));
                // Requires the stress, extended from the reversal point by X2 times its distance
                // from there, to lie on the bounding surface. With reversal point -1, centre 0 and
                // R = 3, a stress of 1 needs X2 = 1, as 1 + 1 * 2 = 3.
                chi = (S - reversal) * X2 + (S - centreN);
                r2 = R - norm(chi);
                const double squares = r1 * r1 + r2 * r2;
                // A NaN, such as std::pow gives for a negative X2 and a fractional m, fails the
                // comparison and becomes zero. That ends the loop, and the test of X2 after it
                // takes over.
                residual = squares > 0 ? std::sqrt(squares) : 0;
            };
            evaluate();
            t.icounter = 0;
            while (residual > newtonTolerance) {
                if (t.icounter > iterationLimit - 1 || X2 <= 0)
                    break;
                const double Hb = ((1 - p.beta) * Hn + p.beta * H(X2)) / 3 + G;
                // The derivative of r1 by X2, through the hardening at the end of the step. The
                // derivative of r1 by X1 is 1, so it does not appear in the determinant.
                const double J12 =
                    -2.0 / 3 * p.beta * G * G * p.h * p.m * std::pow(X2, p.m - 1) / (Hb * Hb);
                double J21 = 0, J22 = 0;
                const double normChi = norm(chi);
                if (normChi <= small) {
                    report("MCP:: singularity in Jacobian, dottemp6=", normChi * normChi, "\n");
                    report("MCP:: X[1]=", X1, " X[2]=", X2, "\n");
                    report("MCP:: plasticflag_n=", plasticflagN, " kappa=", kappa, " Psi=", Psi,
                           "\n");
                } else {
                    // The derivatives of r2 by X1 and X2: chi grows by (1 + X2) * de with the
                    // modulus, and by S - reversal with the distance ratio.
                    J21 = -(1 + X2) * contract(chi, de) / normChi;
                    J22 = -contract(S - reversal, chi) / normChi;
                }
                const double det = J22 - J21 * J12;
                if (std::abs(det) < small) {
                    report("MCP:: Fatal error: infinite Jacobian", "\n");
                    report("MCP::pow()=", std::pow(X2, p.m), "\n");
                    report("MCP::X[2]=", X2, "\n");
                } else {
                    // The 2 by 2 system solved by Cramer's rule. Both lines use the residuals from
                    // before the update; evaluate refreshes them afterwards.
                    X1 -= (J22 * r1 - J12 * r2) / det;
                    X2 -= (r2 - J21 * r1) / det;
                }
                // A ratio of zero or less means that the step has reached the surface, so the
                // iteration is given up; the large count shows this in the trial state.
                if (X2 <= 0)
                    t.icounter = 100;
                evaluate();
                ++t.icounter;
            }
            debugInfo[4] = 1;
            if (residual > newtonTolerance && X2 != 0) {
                report("\n", "\n", "MCP::X[1] X[2] is not converged!! norm = ", residual,
                       " icounter=", t.icounter, "\n");
                report("MCP::plasticflag_n= ", plasticflagN, " plasticflag=", plasticflag, "\n");
                report("MCP::X[2] =", X2, "\n", "\n");
                report("MCP::debugInfo= ", debugInfo, "\n");
                debug = true;
                // A distance ratio that fell to zero is the surface reached, below; any other
                // unconverged pair is a failure.
                notConverged = X2 > 0;
            }
            // With the ratio set to zero, the split modulus replaces the iterated one and decides
            // again whether the step stays inside or has to be divided.
            if (X2 <= 0) {
                debugInfo[4] = 2;
                X2 = 0;
                X1 = PsiSplit;
                const bool staysInside = surfaceDistance(PsiSplit) < 0;
                debugInfo[4] = staysInside ? 0 : 4;
                plasticflag = staysInside ? 0 : 2;
            }
        }

        if (plasticflag == 2) {
            // Step 6: the share of the step that the split secant modulus carries to the surface.
            debugInfo[4] = 6;
            // Solves |sn - centreN + alpha * PsiSplit * de| = R for its larger root. With sn -
            // centreN = 1, R = 3, de = 1 and PsiSplit = 4 along one axis, a = 1, b = 1 and d = 9,
            // so alpha = (3 - 1) / 4 = 0.5, and 1 + 0.5 * 4 = 3 is on the surface.
            const double a = std::pow(norm(sn - centreN), 2);
            const double b = contract(sn - centreN, de);
            const double d = (R * R - a) * normde * normde + b * b;
            t.alpha = (std::sqrt(d) - b) / (PsiSplit * normde * normde);
            // A share outside 0 to 1 has no meaning. The step is then treated as if it began on
            // the surface, plastic over its whole length.
            if (t.alpha > 1 || d < 0 || t.alpha < 0) {
                debugInfo[4] = 7;
                report("MCP:1394::WRONG!!! alpha=", t.alpha, " chichi-R*R=", a - R * R, "\n");
                report("MCP::debugInfo= ", debugInfo, "\n");
                t.alpha = 0;
                plasticflag = 1;
                zeroIncrement = unloaded = false;
                debug = true;
            }
        }
    }

    // Step 7: the update.
    debugInfo[0] = plasticflagN;
    debugInfo[6] = normde;
    debugInfo[7] = plasticflag;
    debugInfo[8] = X1;
    debugInfo[9] = X2;
    auto stress = view<6>(t.stress);
    auto tangent = view<6, 6>(t.tangent);
    Vector6 centre = centreN;

    if (plasticflag == 0) {
        debugInfo[5] = 1;
        const Vector6 s = sn + X1 * de;
        stress = s + (pn + K * e) * unit();
        // An interior step that still ends on or outside the surface is handed to the plastic
        // branch, which replaces this stress and tangent. A step marked as unloading is exempt.
        if (norm(s - centre) - R >= 0 && !unloaded)
            plasticflag = 1;
        tangent = deviatoricSecant(K, X1);
    }

    if (plasticflag > 0) {
        if (X1 == 2 * G && !unloaded && !zeroIncrement) {
            report("MCP::warning...WHY X[1]=2G at plasticflag>0 and not unload?", "\n");
            report("MCP::debugInfo= ", debugInfo, "\n");
            debug = true;
        }
        Vector6 T;
        if (plasticflag == 1) {
            debugInfo[5] = 2;
            t.alpha = 0;
            // With alpha and PsiSplit both zero, the formulas shared with the divided step reduce
            // to a full elastic trial from the committed stress.
            PsiSplit = 0;
            T = sn + 2 * G * de - centreN;
        } else {
            debugInfo[5] = 3;
            // The trial follows the split modulus up to the surface and the elastic one beyond.
            // For 1 from the centre, alpha = 0.5, PsiSplit = 4, 2G = 6 and de = 1, T is 1 + 2 + 3
            // = 6.
            T = sn + (PsiSplit * t.alpha + 2 * G * (1 - t.alpha)) * de - centreN;
        }
        const double normchi = norm(T);
        double ftrial = normchi - R;
        if (ftrial < small) {
            report("MCP1472:: ftrial = ", ftrial, "\n");
            report("MCP1472:: strange! set ftrial=0, plasticflag=", plasticflag, "\n");
            report("MCP1372:: plasticflag_n=", plasticflagN, " fn=", fn, " normde=", normde,
                   " Psi_split=", PsiSplit, "\n");
            report("MCP1372:: load=", t.load, "\n");
            debug = true;
            // Without any excess the step gives no flow, and the update below then keeps the trial
            // stress.
            ftrial = 0;
        }
        // Hardening is linear, so no iteration is needed: the stress moves back by 2G * dlambda
        // and the centre follows by 2/3 * Ho * dlambda. With T = 6, R = 3, 2G = 6 and Ho = 9,
        // dlambda is 3 / 12 = 0.25; stress and centre each move 1.5, and 4.5 - 1.5 = 3 is the
        // radius again, apart from the shortfall.
        const double dlambda =
            (ftrial - returnShortfall * std::min(ftrial, R)) / (2 * p.Ho / 3 + 2 * G);
        // A trial stress at the centre has no direction, and does not flow.
        Vector6 n = Vector6::Zero();
        if (normchi > 0)
            n = T / normchi;
        centre = centreN + 2.0 / 3 * p.Ho * dlambda * n;
        const Vector6 s = sn + PsiSplit * t.alpha * de + 2 * G * ((1 - t.alpha) * de - dlambda * n);
        // The shortfall makes a small positive overshoot the normal result. Values beyond these
        // limits are only reported; the step goes on.
        if (const double overshoot = norm(s - centre) - R;
            overshoot > surfaceCheck * R || overshoot < 0) {
            report("MCP1690::plastic: alp   = ", t.alpha, "\n");
            report("MCP1690::plastic: |S|-R = ", overshoot, "\n");
            report("MCP::debugInfo= ", debugInfo, "\n");
            debug = true;
        }
        stress = s + (pn + K * e) * unit();
        // The secant modulus for hardening Ho, written with a quotient that needs Ho to be
        // nonzero; its limit for no hardening is zero.
        X1 = p.Ho == 0 ? 0 : 2 * G / (3 * G / p.Ho + 1);
        X2 = 0;
        const double ratio = normchi > 0 ? 2 * G * dlambda / normchi : 0;
        // The flow direction turns with the trial stress, which scales the stiffness across n by
        // f. Along n, f - c leaves 1 - 1 / (Ho / (3G) + 1), the plastic modulus over 2G: 0.5 for G
        // = 3 and Ho = 9.
        const double f = 1 - ratio;
        const double c = 1 / (p.Ho / (3 * G) + 1) - ratio;
        // The two parts of the step are weighted by their shares, and alpha itself is held fixed
        // in this tangent.
        tangent = deviatoricSecant(K, (1 - t.alpha) * 2 * G * f + t.alpha * PsiSplit);
        if (normchi > 0)
            tangent -= (1 - t.alpha) * 2 * G * c * T * T.transpose() / (normchi * normchi);
    }

    if (debug)
        report("END OF INTEGRATOR::debugInfo= ", debugInfo, "\n");

    // Centre and reversal point are written to the trial state only here, from local copies, so a
    // rejected trial leaves the committed surfaces in place.
    view<6>(t.centre) = centre;
    view<6>(t.reversalPoint) = reversal;
    t.Psi = X1;
    t.kappa = X2;
    t.plasticflag = plasticflag;
    // A failed iteration is reported only after the trial state has been filled, so the caller
    // must act on the return value.
    return notConverged ? -1 : 0;
}

int MultiaxialCyclicPlasticity::commitState() {
    NDLaw::commitState();
    // A step that reached the surface ends on it.
    if (committed.plasticflag == 2)
        committed.plasticflag = 1;
    // Brings the trial state into line with the flag just changed.
    trial = committed;
    return 0;
}

int MultiaxialCyclicPlasticity::revertToStart() {
    // Here the flag protects the state of every form, and success is returned either way.
    if (!theInitialStateAnalysisFlag)
        restart();
    return 0;
}

int MultiaxialCyclicPlasticity::setTrialStrainIncr(const Vector& increment, const Vector&) {
    if (!isGeneric() && hasForm(forms::axiSymmetric)) {
        Matrix strain(3, 3);
        // The strain reported is the one before the increment, as a full tensor with the
        // engineering shear strains converted.
        const Vector6 tensor = stressLike(view<6>(trial.strain));
        constexpr int rows[] = {0, 1, 2, 0, 1, 2}, columns[] = {0, 1, 2, 1, 2, 0};
        for (int i = 0; i < 6; ++i)
            strain(rows[i], columns[i]) = strain(columns[i], rows[i]) = tensor(i);
        report("MCP::setTrialStrainIncr", strain);
    }
    return setTrialStrainIncr(increment);
}

std::unique_ptr<NDMaterial> MultiaxialCyclicPlasticity::getCopy(std::string_view type) const {
    if (forms::planeStress.isNamed(type)) {
        report("MultiaxialCyclicPlasticity type plane stress material is NOT available now....");
        return nullptr;
    }
    if (forms::planeStrain.isNamed(type))
        return std::make_unique<MultiaxialCyclicPlasticityPlaneStrain>(getTag(), parameters);
    if (forms::axiSymmetric.isNamed(type))
        return std::make_unique<MultiaxialCyclicPlasticityAxiSymm>(getTag(), parameters);
    if (forms::threeDimensional.isNamed(type))
        return std::make_unique<MultiaxialCyclicPlasticity3D>(getTag(), parameters);
    if (type == forms::plateFiber.type) {
        // Known but unsupported forms get their own message and a null pointer, so callers must
        // test the result.
        report("MultiaxialCyclicPlasticity type plate fiber material is NOT available now....");
        return nullptr;
    }
    report("MultiaxialCyclicPlasticity::getModel failed to get model: ", type, "\n");
    return nullptr;
}

std::string_view MultiaxialCyclicPlasticity::getType() const {
    return !isGeneric() && hasForm(forms::planeStrain) ? forms::planeStrain.alias
                                                       : NDLaw::getType();
}

int MultiaxialCyclicPlasticity::setParameter(Words words, Parameter& parameter) {
    constexpr int stageID = 1;
    // The second word selects the material by tag, so other materials asked with the same words
    // decline.
    if (wordAt(words, 0) != "updateMaterialStage" || toInt(wordAt(words, 1)) != getTag())
        return -1;
    return parameter.addObject(stageID, *this, materialStage);
}

int MultiaxialCyclicPlasticity::updateParameter(int, Information& info) {
    // The stage is the value, and it is every instance's: elastic (1), plastic (2), or any other
    // whole number, at which the strain alone is stored.
    const double stage = updateValue(info);
    // The limits are those of int, the range that the conversion below can represent.
    if (!admitsChoice("MultiaxialCyclicPlasticity", getTag(), "the stage", "updateMaterialStage",
                      stage, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                      materialStage))
        return -1;
    materialStage = static_cast<int>(stage);
    return 0;
}

void MultiaxialCyclicPlasticity::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "\n"
           << "MultiaxialCyclicPlasticity : " << getType() << "\n"
           << "K    =   " << p.K << "\n"
           << "Gmax =   " << p.G << "\n"
           << "Rho  =   " << p.rho << "\n"
           << "R    =   " << p.R << "\n"
           << "Ho   =   " << p.Ho << "\n"
           << "h    =   " << p.h << "\n"
           << "m    =   " << p.m << "\n"
           << "beta =   " << p.beta << "\n"
           << "eta  =   " << p.eta << "\n"
           << "\n";
}

int MultiaxialCyclicPlasticity::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The ten documented entries; then what the elastic stage and the committed state need. The
    // stage is the class's, and every object of it was saved in that one stage: a received object
    // puts the class back in it, as a process that only restores has no other way to learn it.
    const int result =
        transferRecord(io, tagField(), p.rho, p.K, p.G, p.R, p.Ho, p.h, p.m, p.beta, p.eta,
                       p.KCoeff, bulk_K0, shear_K0, c.point(), c.centre, c.reversalPoint, c.Psi,
                       c.kappa, c.plasticflag, c.integrationCount, materialStage);
    if (result < 0)
        return fail(-1, io.pick("MultiaxialCyclicPlasticity::sendSelf - failed to send vector to "
                                "channel\n",
                                "MultiaxialCyclicPlasticity::recvSelf - failed to recv vector "
                                "from channel\n"));
    // Marked only after the whole record has arrived; a failed transfer returns before this.
    if (io.receiving())
        receipt.received();
    return 0;
}

} // namespace velmora
