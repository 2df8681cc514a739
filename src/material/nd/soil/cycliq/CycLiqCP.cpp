#include "material/nd/soil/cycliq/CycLiqCP.h"
#include "material/nd/soil/cycliq/CycLiqTensors.h"

namespace velmora {

using namespace cycliq;

namespace {

/// The point where the ray from `alpha` through `r` meets the surface eta = etaMax.
Tensor imagePoint(const Tensor& r, const Tensor& alpha, double eta, double etaMax) {
    double beta = 1;
    if (etaMax - eta > small) {
        const Tensor d = r - alpha;
        const double a = contract(d, d), b = 2 * contract(d, alpha),
                     c = contract(alpha, alpha) - 2.0 / 3 * etaMax * etaMax;
        const double root = std::sqrt(b * b - 4 * a * c);
        beta = (root - b) / (2 * a);
        if (beta < 0.999999995) {
            report("beta=", beta, "\n");
            beta = (-b - root) / (2 * a);
            if (beta < 0.999999995)
                fatalError("beta=", beta, "\n");
        }
    }
    return alpha + beta * (r - alpha);
}

} // namespace

CycLiqCP::CycLiqCP(int tag, const Parameters& parameters, const Identity& identity)
    : CycLiqLaw(tag, parameters, identity) {
    start();
}

SolidStiffness CycLiqCP::initialStiffness() const {
    return tangentOf(trial.K, trial.G);
}

int CycLiqCP::determineState() {
    State& t = trial;
    const State& c = committed;
    const Parameters& k = parameters;
    const Tensor I = Tensor::Identity();

    const Tensor sigmaN = tensorOf(c.stress, false);
    const Tensor strain = tensorOf(t.strain, true), strainN = tensorOf(c.strain, true);
    double pN = sigmaN.trace() / 3;
    Tensor sN = sigmaN - pN * I;
    pN = std::max(pN, pressureFloor);
    const double ev = strain.trace(), evN = strainN.trace();
    const Tensor dev = strain - ev / 3 * I, devN = strainN - evN / 3 * I;
    const Elasticity sand{k.G0, k.kappa, (1 + k.ein) * std::exp(-evN) - 1};
    double pNext = pN;
    Tensor sNext = sN;

    if (materialStage == 0) {
        pNext = sand.pressure(pN, ev - evN);
        sNext = sN + 2 * sand.shear((pN + pNext) / 2) * (dev - devN);
        t.K = sand.bulk(pNext);
        t.G = sand.shear(pNext);
        t.tangent = tangentOf(t.K, t.G);
        t.plasticStarted = false;
    } else if (materialStage == 1) {
        if (!t.plasticStarted) {
            t.p0 = pN;
            t.strainAtFloor = sand.strainAtFloor(pN);
            t.etaMax = ratioOf(sN / pN);
            t.plasticStarted = true;
        }
        Tensor alpha = tensorOfStressLike(c.alpha);
        double evre = c.strainReversible, evir = c.strainIrreversible;
        double evc = c.strainElastic + (ev - evN);

        // The elastic trial of the whole step sets the number of substeps.
        Tensor r = sN / pN;
        const Tensor dDev = dev - devN;
        const Predictor whole(sand, pN, sN, evc, dDev, true);
        t.p0 = whole.p0;
        t.strainAtFloor = whole.strainAtFloor;
        t.G = whole.G;
        pNext = whole.pNext;
        sNext = whole.sNext;
        const int nsub = substepCount(sNext / pNext - r, dDev);

        Tensor alphaS = alpha;
        double evreS = evre, evirS = evir, evcS = c.strainElastic;
        t.gamma = c.gamma;
        const double dEv = (ev - evN) / nsub;
        const Tensor dDevSub = dDev / nsub;
        double lambda = 0;
        double sign = 1;
        for (int sub = 0; sub < nsub; ++sub) {
            alpha = alphaS;
            evre = evreS;
            evir = evirS;
            evc = evcS + dEv;
            double lambdaD = 0;
            r = sN / pN;
            lambda = 0;
            const Predictor predicted(sand, pN, sN, evc, dDevSub, false);
            t.p0 = predicted.p0;
            t.strainAtFloor = predicted.strainAtFloor;
            t.K = predicted.K;
            t.G = predicted.G;
            pNext = predicted.pNext;
            sNext = predicted.sNext;
            Tensor rNext = sNext / pNext;

            double eta = ratioOf(r);
            const double cap = k.Mfc - small;
            t.etaMax = std::max(std::min(t.etaMax, cap), std::min(eta, cap));
            eta = std::min(eta, cap);
            const Tensor image = imagePoint(r, alpha, eta, t.etaMax);
            const Tensor N = rootThreeHalves * image / image.norm();
            const double Nr = contract(N, r);
            const double psi = contract(N, sNext - sN) - (pNext - pN) * Nr;
            const double chi = contract(N, rNext - r);
            if (psi < small || chi < small) {
                // Unloading: the projection centre jumps to the stress ratio.
                t.gamma = 0;
                alpha = r;
            } else {
                const double rho = ratioOf(r - alpha), rhoBar = ratioOf(image - alpha);
                if (rhoBar > small) {
                    const double H =
                        std::max((k.Mfc / t.etaMax * rhoBar / rho - 1) * k.h * t.G, small);
                    sign = 1;
                    double Dre = (k.Mdc - eta) * k.dre1;
                    if (contract(rNext - r, r) < 0) {
                        sign = -1;
                        Dre = (k.Mdc + eta) * k.dre1;
                    }
                    if (Dre > 0)
                        Dre = -c.strainIrreversible < small ? 0 : std::pow(k.dre2 * evirS, 2);
                    const double Dir =
                        k.dir * std::exp(-k.eta * evreS) / std::pow(1 + t.gamma / k.rdr, 2);
                    const LoadingSubstep loading{
                        sand, pN,  t.p0, t.strainAtFloor, evcS + dEv, sN, dDevSub, N, Nr, t.K, H,
                        Dre,  Dir, 3};
                    const LoadingResult found = iterateMultiplier(loading, psi, t.G, evreS, evirS);
                    found.into(lambda, lambdaD, evc, pNext, t.G, sNext, evre, evir);
                    t.gamma += lambda;
                }
            }
            // The stress ratio never passes the failure ratio.
            rNext = sNext / pNext;
            if (ratioOf(rNext) > k.Mfc)
                sNext /= ratioOf(rNext) / k.Mfc + small;
            if (const double etaNext = rootThreeHalves * sNext.norm() / pNext; etaNext > k.Mfc) {
                const double f = etaNext / k.Mfc + small;
                sNext /= f;
                report("you shouldn't see this=", f, "\n");
            }
            alphaS = alpha;
            evreS = evre;
            evirS = evir;
            evcS = evcS + dEv - lambdaD - evc;
            evc = evcS;
            pN = pNext;
            sN = sNext;
        }
        t.alpha = stressLikeOf(alpha);
        t.strainReversible = evre;
        t.strainIrreversible = evir;
        t.strainElastic = evc;
        t.K = sand.bulk(pNext);
        t.G = sand.shear(pNext);
        if (lambda != 0) {
            // The consistent correction of the last, plastic, substep.
            r = sNext / pNext;
            const double eta = ratioOf(r);
            t.etaMax = std::max(t.etaMax, eta);
            const double rho = ratioOf(r - alpha);
            const Tensor image = imagePoint(r, alpha, eta, t.etaMax);
            const Tensor N = rootThreeHalves * image / image.norm();
            const double Nr = contract(N, r);
            const Tensor L = N - Nr / 3 * I;
            const double rhoBar = ratioOf(image - alpha);
            const double H =
                std::max((k.Mfc / t.etaMax * rhoBar / rho - 1) * t.G * k.h, 0.01 * t.G);
            double Dre = (k.Mdc - sign * eta) * k.dre1;
            if (Dre > 0)
                Dre =
                    -c.strainIrreversible < small ? 0 : std::pow(k.dre2 * c.strainIrreversible, 2);
            const double Dir = k.dir * std::exp(-k.eta * evre) / std::pow(1 + t.gamma / k.rdr, 2);
            const double D = pNext < 0.500000005 ? 0 : Dre + Dir;
            const Tensor R = N + D / 3 * I;
            const Tensor A = t.K * R.trace() * I + 2 * t.G * (R - R.trace() / 3 * I);
            const Tensor B = t.K * L.trace() * I + 2 * t.G * (L - L.trace() / 3 * I);
            t.tangent = tangentOf(t.K, t.G, A, B, 8 * contract(B, R) + H);
        } else {
            t.tangent = tangentOf(t.K, t.G);
        }
    } else {
        pNext = 0;
        sNext.setZero();
    }
    t.stress = componentsOf(sNext + pNext * I);
    const bool finite = view<6>(t.stress).allFinite() && view<6, 6>(t.tangent).allFinite();
    return finite ? 0 : -1;
}

std::unique_ptr<NDMaterial> CycLiqCP::getCopy(std::string_view type) const {
    if (forms::threeDimensional.isNamed(type))
        return std::make_unique<CycLiqCP3D>(getTag(), parameters);
    if (forms::planeStrain.isNamed(type))
        return std::make_unique<CycLiqCPPlaneStrain>(getTag(), parameters);
    return NDMaterial::getCopy(type);
}

int CycLiqCP::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    TensorRecord tensors(c);
    // What a received model needs to go on follows the documented entries.
    const int result = io.vector(
        getDbTag(), tagField(), p.G0, p.kappa, p.h, p.Mfc, p.dre1, p.Mdc, p.dre2, p.rdr, p.eta,
        p.dir, p.ein, p.rho, c.strainReversible, c.strainIrreversible, c.gamma, c.strainElastic,
        c.etaMax, c.strainAtFloor, c.p0, tensors, c.plasticStarted, c.K, c.G, c.tangent);
    if (result < 0)
        return fail(-1, io.pick("CycLiqCP::sendSelf - failed to send vector to channel\n",
                                "CycLiqCP::recvSelf - failed to recv vector from channel\n"));
    if (io.receiving()) {
        tensors.restore(c);
        trial = committed;
    }
    return 0;
}

} // namespace velmora
