#pragma once

#include "material/nd/soil/cycliq/CycLiqTensors.h"

// The elastoplastic stage that the two cyclic-liquefaction models share: substeps with an
// elastic predictor, an image point on the maximum-stress-ratio surface, the loading test, the
// iteration on the plastic multiplier, the cap on the stress ratio and the consistent correction
// of the tangent. Each model's rules supply the surfaces, the modulus and the dilatancy.
namespace velmora::cycliq {

/// A point on the surface of the largest stress ratio: where, its unit direction and the Lode
/// factor there.
struct SurfacePoint {
    Tensor image, n;
    double g;
};

/// What the rules are asked about a stress ratio and its image.
struct RatioPoint {
    const Tensor &r, &rNext, &alpha;
    const SurfacePoint& image;
    const Tensor& N;
    double eta, etaMax, G, rho, rhoBar;
};

struct Dilatancy {
    double reversible, irreversible;
};

/// What a stress update starts from: the committed pressure, held at its floor, and deviator, the
/// volumetric strains of the trial and committed states and the change of the deviatoric strain.
struct StepStart {
    double pN;
    Tensor sN;
    double ev, evN;
    Tensor dDev;
};

inline StepStart stepStart(const CycLiqCPState& c, const CycLiqCPState& t) {
    const Tensor I = Tensor::Identity();
    const Tensor sigmaN = tensorOf(c.stress, false);
    const Tensor strain = tensorOf(t.strain, true), strainN = tensorOf(c.strain, true);
    const double pN = sigmaN.trace() / 3;
    const Tensor sN = sigmaN - pN * I;
    const double ev = strain.trace(), evN = strainN.trace();
    const Tensor dev = strain - ev / 3 * I, devN = strainN - evN / 3 * I;
    return {std::max(pN, pressureFloor), sN, ev, evN, dev - devN};
}

/// Completes the trial state with the stress of the end pressure and deviator: 0, or -1 where
/// the stress or the tangent is not finite.
inline int finishStep(CycLiqCPState& t, const Tensor& sNext, double pNext) {
    t.stress = componentsOf(sNext + pNext * Tensor::Identity());
    const bool finite = view<6>(t.stress).allFinite() && view<6, 6>(t.tangent).allFinite();
    return finite ? 0 : -1;
}

/// The stage from the committed state (pN, sN) over the volumetric strain change `dEv` and the
/// deviatoric one `dDev`; leaves the end pressure and deviator and completes the trial state.
/// `Rules` has
///
///     double firstEtaMax(const Tensor& r);
///     double raiseEtaMax(double eta, const Tensor& r, double& etaMax, bool atEnd);
///     SurfacePoint imagePoint(const Tensor& r, const Tensor& alpha, double eta, double etaMax);
///     double modulus(const RatioPoint&, bool atEnd);
///     Dilatancy dilatancy(const RatioPoint&, double evre, double evir, double gamma, double p,
///                         bool atEnd);
///     void cap(Tensor& sNext, double pNext);
///     double shearShare, correctionFactor;
template <class Rules>
void elastoplasticStage(Rules& rules, const Elasticity& elastic, const CycLiqCPState& c,
                        CycLiqCPState& t, double pN, Tensor sN, double dEvWhole, const Tensor& dDev,
                        double& pNext, Tensor& sNext) {
    const Tensor I = Tensor::Identity();
    if (!t.plasticStarted) {
        t.p0 = pN;
        t.strainAtFloor = elastic.strainAtFloor(pN);
        t.etaMax = rules.firstEtaMax(sN / pN);
        t.plasticStarted = true;
    }
    Tensor alpha = tensorOfStressLike(c.alpha);
    double evre = c.strainReversible, evir = c.strainIrreversible;
    double evc = c.strainElastic + dEvWhole;

    // The elastic trial of the whole step sets the number of substeps.
    Tensor r = sN / pN;
    const Predictor whole(elastic, pN, sN, evc, dDev, true);
    t.p0 = whole.p0;
    t.strainAtFloor = whole.strainAtFloor;
    t.G = whole.G;
    pNext = whole.pNext;
    sNext = whole.sNext;
    const int nsub = substepCount(sNext / pNext - r, dDev);

    Tensor alphaS = alpha;
    double evreS = evre, evirS = evir, evcS = c.strainElastic;
    t.gamma = c.gamma;
    const double dEv = dEvWhole / nsub;
    const Tensor dDevSub = dDev / nsub;
    double lambda = 0;
    for (int sub = 0; sub < nsub; ++sub) {
        alpha = alphaS;
        evre = evreS;
        evir = evirS;
        evc = evcS + dEv;
        double lambdaD = 0;
        r = sN / pN;
        lambda = 0;
        const Predictor predicted(elastic, pN, sN, evc, dDevSub, false);
        t.p0 = predicted.p0;
        t.strainAtFloor = predicted.strainAtFloor;
        t.K = predicted.K;
        t.G = predicted.G;
        pNext = predicted.pNext;
        sNext = predicted.sNext;
        const Tensor rNext = sNext / pNext;

        const double eta = rules.raiseEtaMax(ratioOf(r), r, t.etaMax, false);
        const SurfacePoint image = rules.imagePoint(r, alpha, eta, t.etaMax);
        const Tensor N = rootThreeHalves * image.n;
        const double Nr = contract(N, r);
        const double psi = contract(N, sNext - sN) - (pNext - pN) * Nr;
        const double chi = contract(N, rNext - r);
        if (psi < small || chi < small) {
            // Unloading: the projection centre jumps to the stress ratio.
            t.gamma = 0;
            alpha = r;
        } else {
            const double rho = ratioOf(r - alpha), rhoBar = ratioOf(image.image - alpha);
            if (rhoBar > small) {
                const RatioPoint point{r, rNext, alpha, image, N, eta, t.etaMax, t.G, rho, rhoBar};
                const double H = rules.modulus(point, false);
                const Dilatancy D = rules.dilatancy(point, evreS, evirS, t.gamma, pN, false);
                const LoadingSubstep loading{
                    elastic, pN, t.p0,         t.strainAtFloor, evcS + dEv,      sN, dDevSub, N, Nr,
                    t.K,     H,  D.reversible, D.irreversible,  rules.shearShare};
                const LoadingResult found = iterateMultiplier(loading, psi, t.G, evreS, evirS);
                found.into(lambda, lambdaD, evc, pNext, t.G, sNext, evre, evir);
                t.gamma += lambda;
            }
        }
        rules.cap(sNext, pNext);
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
    t.K = elastic.bulk(pNext);
    t.G = elastic.shear(pNext);
    if (lambda == 0) {
        t.tangent = tangentOf(t.K, t.G);
        return;
    }
    // The consistent correction of the last, plastic, substep.
    r = sNext / pNext;
    const double eta = rules.raiseEtaMax(ratioOf(r), r, t.etaMax, true);
    const double rho = ratioOf(r - alpha);
    const SurfacePoint image = rules.imagePoint(r, alpha, eta, t.etaMax);
    const Tensor N = rootThreeHalves * image.n;
    const double Nr = contract(N, r);
    const Tensor L = N - Nr / 3 * I;
    const RatioPoint point{r,   r,        alpha, image, N,
                           eta, t.etaMax, t.G,   rho,   ratioOf(image.image - alpha)};
    const double H = rules.modulus(point, true);
    const Dilatancy dilatancy = rules.dilatancy(point, evre, evir, t.gamma, pNext, true);
    const double D = pNext < 0.500000005 ? 0 : dilatancy.reversible + dilatancy.irreversible;
    const Tensor R = N + D / 3 * I;
    const Tensor A = t.K * R.trace() * I + 2 * t.G * (R - R.trace() / 3 * I);
    const Tensor B = t.K * L.trace() * I + 2 * t.G * (L - L.trace() / 3 * I);
    t.tangent = tangentOf(t.K, t.G, A, B, rules.correctionFactor * contract(B, R) + H);
}

} // namespace velmora::cycliq
