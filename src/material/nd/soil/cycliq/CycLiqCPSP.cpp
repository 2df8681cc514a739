#include "material/nd/soil/cycliq/CycLiqCPSP.h"

#include "material/nd/soil/cycliq/CycLiqFrame.h"

namespace velmora {

using namespace cycliq;

namespace {

const double rootTwoThirds = std::sqrt(2.0 / 3.0);
/// The image-point search is met within these on its function.
constexpr double searchTolerance = 1e-5;
constexpr double pegasusTolerance = 1e-6;
/// The pressure at which the linear elastic stage takes its moduli.
constexpr double linearStagePressure = 1000;

/// The relations of the model for one call: its state parameter and the ratios it gives.
struct StateModel {
    const CycLiqCPSPParameters& k;
    double c;   ///< constant of the Lode-angle function
    double psi; ///< state parameter
    double Mb, Md;

    /// The Lode-angle factor of a stress ratio; 1 for the isotropic one.
    double lode(const Tensor& t) const {
        const double size = t.norm();
        if (size == 0)
            return 1;
        const Tensor n = t / size;
        const double x = std::clamp(-std::sqrt(6.0) * (n * n * n).trace(), -1.0, 1.0);
        return 1 / ((k.M - c) / c * (1 - x * x) + (x * x + x) * k.M / 6 + 1);
    }

    void raiseEtaMax(double eta, const Tensor& r, double& etaMax) const {
        const double ratio = eta / lode(r);
        if (ratio > etaMax)
            etaMax = ratio;
        // On the peak surface the memory follows the stress ratio, down as well.
        if (ratio > Mb - small)
            etaMax = ratio;
    }

    SurfacePoint at(const Tensor& point) const {
        return {point, point / point.norm(), lode(point)};
    }

    /// The image of `r` on the surface |r| = sqrt(2/3) etaMax g, along the ray from `alpha`.
    SurfacePoint imagePoint(const Tensor& r, const Tensor& alpha, double etaMax) const {
        if (contract(r, r) < small && contract(alpha, alpha) < small) {
            Tensor n = Tensor::Zero();
            n.diagonal() << 2, -1, -1;
            n /= std::sqrt(5.0);
            return {rootTwoThirds * Mb * n, n, lode(r)};
        }
        if ((r - alpha).norm() < small) {
            // The stress ratio is the centre: the surface in its own direction.
            const SurfacePoint own = at(r);
            return {rootTwoThirds * etaMax * own.g * own.n, own.n, own.g};
        }
        const auto ray = [&](double x) -> Tensor { return alpha + x * (r - alpha); };
        const auto f = [&](double x) {
            const Tensor point = ray(x);
            return rootTwoThirds * etaMax * lode(point) - point.norm();
        };
        double x0 = contract(alpha, alpha) < small ? 0.01 : 0, x1 = 1;
        double f0 = f(x0), f1 = f(x1);
        for (int doubling = 0;
             std::abs(f0) > searchTolerance && std::abs(f1) > searchTolerance && f0 * f1 > 0;) {
            if (++doubling > maxIterations) {
                report("xmax=", x1, "\t", "fmax=", f1, "\n");
                break;
            }
            x0 = x1;
            x1 = 2 * x1;
            f0 = f(x0);
            f1 = f(x1);
        }
        if (std::abs(f0) <= searchTolerance)
            return at(ray(x0));
        if (std::abs(f1) <= searchTolerance)
            return at(ray(x1));
        // Regula falsi with the Pegasus correction.
        double xa = x0, fa = f0, xb = x1, fb = f1;
        double xc = x1 - (x1 - x0) * f1 / (f1 - f0), fc = f(xc);
        for (int step = 1; std::abs(fc) > pegasusTolerance; ++step) {
            if (step > maxIterations) {
                report("xmax=", xc, "\t", "fmax=", fc, "\n");
                break;
            }
            if (fb * fc >= 0) {
                fa = fa * fb / (fb + fc);
            } else {
                xa = xb;
                fa = fb;
            }
            const double next = xc - (xc - xa) * fc / (fc - fa);
            xb = xc;
            fb = fc;
            xc = next;
            fc = f(xc);
        }
        return at(ray(xc));
    }

    double plasticModulus(double etaMax, double rhoBar, double rho, double G, double g) const {
        // A stress ratio at the projection centre, or a memory still empty, gives a very large
        // modulus, not an infinite one.
        etaMax = std::max(etaMax, small);
        rho = std::max(rho, small);
        const double H =
            (Mb / etaMax * rhoBar / rho - 1) * k.h * 2.0 / 3 * G * g * std::exp(-k.nb * psi);
        return std::abs(H) < small ? std::copysign(small, H) : H;
    }

    Dilatancy dilatancy(const Tensor& N, const Tensor& image, const Tensor& r, double etaMax,
                        double evre, double evir, double gamma, double p) const {
        const Tensor rd = Md / std::max(etaMax, small) * image;
        const double along = rootTwoThirds * contract(N, rd - r);
        double Dre = k.dre1 * along;
        const double zeta = evre <= small ? 0 : std::min(-k.dir * evir / evre, 1.0);
        if (Dre > 0)
            Dre = -evir < small ? 0 : std::pow(zeta * k.dre2, 2) / p;
        const double q = k.rdr * (1 - std::exp(k.nd * psi));
        const double F = std::exp(k.nd * psi - k.eta * evre);
        const double decay = std::pow(q / (q + gamma), 2);
        double Dir = 0;
        if (Dre <= 0)
            Dir = psi < 0 ? k.dir * F * decay : 0;
        else
            Dir = k.dir * F * (along * std::exp(zeta) + (psi < 0 ? decay : 0));
        return {Dre, Dir};
    }
};

/// The surfaces, modulus and dilatancy of the model, for the frame of the stage.
struct Rules {
    const StateModel& model;
    const double shearShare = 2, correctionFactor = 1;

    double firstEtaMax(const Tensor& r) const { return ratioOf(r) / model.lode(r); }

    double raiseEtaMax(double eta, const Tensor& r, double& etaMax, bool) const {
        model.raiseEtaMax(eta, r, etaMax);
        return eta;
    }

    SurfacePoint imagePoint(const Tensor& r, const Tensor& alpha, double, double etaMax) const {
        return model.imagePoint(r, alpha, etaMax);
    }

    double modulus(const RatioPoint& x, bool atEnd) const {
        const double H = model.plasticModulus(x.etaMax, x.rhoBar, x.rho, x.G, x.image.g);
        return atEnd ? std::max(H, 0.01 * x.G) : H;
    }

    Dilatancy dilatancy(const RatioPoint& x, double evre, double evir, double gamma, double p,
                        bool) const {
        return model.dilatancy(x.N, x.image.image, x.r, x.etaMax, evre, evir, gamma, p);
    }

    /// The stress ratio stays on or inside the peak surface.
    void cap(Tensor& sNext, double pNext) const {
        const Tensor rNext = sNext / pNext;
        if (ratioOf(rNext) >= model.Mb / (1 + model.k.M / 3) - small) {
            const Tensor n = rNext / rNext.norm();
            const Tensor rb = rootTwoThirds * model.Mb * model.lode(rNext) * n;
            if (contract(rb, rb) - contract(rNext, rNext) < small)
                sNext /= rNext.norm() / rb.norm() + small;
        }
    }
};

} // namespace

CycLiqCPSP::CycLiqCPSP(int tag, const Parameters& parameters, const Identity& identity)
    : CycLiqLaw(tag, parameters, identity) {
    deriveConstants();
    start();
}

void CycLiqCPSP::deriveConstants() {
    const double M = parameters.M;
    const double sinPhi = 3 * M / (M + 6);
    const double tanPhi = sinPhi / std::sqrt(1 - sinPhi * sinPhi);
    lodeConstant = 2 * std::sqrt(3.0) * tanPhi / std::sqrt(4 * tanPhi * tanPhi + 3);
}

SolidStiffness CycLiqCPSP::initialStiffness() const {
    return tangentOf(trial.K, trial.G);
}

int CycLiqCPSP::determineState() {
    State& t = trial;
    const State& c = committed;
    const Parameters& k = parameters;
    const auto [pN, sN, ev, evN, dDev] = stepStart(c, t);
    const double e = (1 + k.ein) * std::exp(-evN) - 1;
    const Elasticity elastic{k.G0, k.kappa, k.ein};
    const double psi = e - (k.e0 - k.lamdac * std::pow(pN / pat, k.ksi));
    const StateModel model{k, lodeConstant, psi, k.M * std::exp(-k.nb * psi),
                           k.Mdc * std::exp(k.nd * psi)};
    double pNext = pN;
    Tensor sNext = sN;

    if (materialStage == 2) {
        t.K = elastic.bulk(linearStagePressure);
        t.G = 0.375 * t.K;
        pNext = pN + t.K * (ev - evN);
        sNext = sN + 2 * t.G * dDev;
        t.tangent = tangentOf(t.K, t.G);
        t.plasticStarted = false;
    } else if (materialStage == 0) {
        pNext = elastic.pressure(pN, ev - evN);
        sNext = sN + 2 * 0.375 * elastic.bulk((pN + pNext) / 2) * dDev;
        t.K = elastic.bulk(pNext);
        t.G = 0.375 * t.K;
        t.tangent = tangentOf(t.K, t.G);
        t.plasticStarted = false;
    } else if (materialStage == 1) {
        Rules rules{model};
        elastoplasticStage(rules, elastic, c, t, pN, sN, ev - evN, dDev, pNext, sNext);
    } else {
        pNext = 0;
        sNext.setZero();
    }
    return finishStep(t, sNext, pNext);
}

std::unique_ptr<NDMaterial> CycLiqCPSP::getCopy(std::string_view type) const {
    return copyAs<CycLiqCPSP3D, CycLiqCPSPPlaneStrain>(type);
}

int CycLiqCPSP::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    TensorRecord tensors(c);
    // What a received model needs to go on follows the documented entries. The stage is the
    // class's, and every object of it was saved in that one stage: a received object puts the
    // class back in it, as a process that only restores has no other way to learn it.
    const int result =
        io.vector(getDbTag(), tagField(), p.G0, p.kappa, p.h, p.M, p.dre1, p.Mdc, p.dre2, p.rdr,
                  p.eta, p.dir, p.lamdac, p.ksi, p.e0, p.nb, p.nd, p.ein, p.rho, c.strainReversible,
                  c.strainIrreversible, c.gamma, c.strainElastic, c.etaMax, tensors,
                  c.strainAtFloor, c.p0, c.plasticStarted, c.K, c.G, c.tangent, materialStage);
    if (result < 0)
        return fail(result, io.pick("CycLiqCPSP::sendSelf - failed to send vector to channel\n",
                                    "CycLiqCPSP::recvSelf - failed to recv vector from channel\n"));
    if (io.receiving()) {
        deriveConstants();
        tensors.restore(c);
        trial = committed;
        receipt.received();
    }
    return result;
}

} // namespace velmora
