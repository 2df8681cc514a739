#include "material/nd/soil/cycliq/CycLiqCP.h"
#include "material/nd/soil/cycliq/CycLiqFrame.h"

namespace velmora {

using namespace cycliq;

namespace {

/// The point where the ray from `alpha` through `r` meets the surface eta = etaMax.
Tensor cycliqImage(const Tensor& r, const Tensor& alpha, double eta, double etaMax) {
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

/// The surfaces, modulus and dilatancy of the model.
struct Rules {
    const CycLiqCPParameters& k;
    double committedIrreversible;
    double sign = 1; ///< of the reversible dilatancy of the last loading substep
    const double shearShare = 3, correctionFactor = 8;

    double firstEtaMax(const Tensor& r) const { return ratioOf(r); }

    double raiseEtaMax(double eta, const Tensor&, double& etaMax, bool atEnd) const {
        if (atEnd) {
            etaMax = std::max(etaMax, eta);
            return eta;
        }
        const double cap = k.Mfc - small;
        etaMax = std::max(std::min(etaMax, cap), std::min(eta, cap));
        return std::min(eta, cap);
    }

    SurfacePoint imagePoint(const Tensor& r, const Tensor& alpha, double eta, double etaMax) const {
        const Tensor image = cycliqImage(r, alpha, eta, etaMax);
        return {image, image / image.norm(), 1};
    }

    double modulus(const RatioPoint& x, bool atEnd) const {
        const double H = (k.Mfc / x.etaMax * x.rhoBar / x.rho - 1) * k.h * x.G;
        return std::max(H, atEnd ? 0.01 * x.G : small);
    }

    Dilatancy dilatancy(const RatioPoint& x, double evre, double evir, double gamma, double,
                        bool atEnd) {
        double Dre = (k.Mdc - sign * x.eta) * k.dre1;
        if (!atEnd) {
            sign = contract(Tensor(x.rNext - x.r), x.r) < 0 ? -1 : 1;
            Dre = (k.Mdc - sign * x.eta) * k.dre1;
        }
        // After dilation the reversible part contracts, as the irreversible strain allows.
        const double irreversible = atEnd ? committedIrreversible : evir;
        if (Dre > 0)
            Dre = -committedIrreversible < small ? 0 : std::pow(k.dre2 * irreversible, 2);
        return {Dre, k.dir * std::exp(-k.eta * evre) / std::pow(1 + gamma / k.rdr, 2)};
    }

    /// The stress ratio never passes the failure ratio.
    void cap(Tensor& sNext, double pNext) const {
        const Tensor rNext = sNext / pNext;
        if (ratioOf(rNext) > k.Mfc)
            sNext /= ratioOf(rNext) / k.Mfc + small;
        if (const double etaNext = rootThreeHalves * sNext.norm() / pNext; etaNext > k.Mfc) {
            const double f = etaNext / k.Mfc + small;
            sNext /= f;
            report("you shouldn't see this=", f, "\n");
        }
    }
};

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
    const auto [pN, sN, ev, evN, dDev] = stepStart(c, t);
    const Elasticity sand{k.G0, k.kappa, (1 + k.ein) * std::exp(-evN) - 1};
    double pNext = pN;
    Tensor sNext = sN;

    if (materialStage == 0) {
        pNext = sand.pressure(pN, ev - evN);
        sNext = sN + 2 * sand.shear((pN + pNext) / 2) * dDev;
        t.K = sand.bulk(pNext);
        t.G = sand.shear(pNext);
        t.tangent = tangentOf(t.K, t.G);
        t.plasticStarted = false;
    } else if (materialStage == 1) {
        Rules rules{k, c.strainIrreversible};
        elastoplasticStage(rules, sand, c, t, pN, sN, ev - evN, dDev, pNext, sNext);
    } else {
        pNext = 0;
        sNext.setZero();
    }
    return finishStep(t, sNext, pNext);
}

std::unique_ptr<NDMaterial> CycLiqCP::getCopy(std::string_view type) const {
    return copyAs<CycLiqCP3D, CycLiqCPPlaneStrain>(type);
}

int CycLiqCP::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    TensorRecord tensors(c);
    // What a received model needs to go on follows the documented entries. The stage is the
    // class's, and every object of it was saved in that one stage: a received object puts the
    // class back in it, as a process that only restores has no other way to learn it.
    const int result =
        io.vector(getDbTag(), tagField(), p.G0, p.kappa, p.h, p.Mfc, p.dre1, p.Mdc, p.dre2, p.rdr,
                  p.eta, p.dir, p.ein, p.rho, c.strainReversible, c.strainIrreversible, c.gamma,
                  c.strainElastic, c.etaMax, c.strainAtFloor, c.p0, tensors, c.plasticStarted, c.K,
                  c.G, c.tangent, materialStage);
    if (result < 0)
        return fail(-1, io.pick("CycLiqCP::sendSelf - failed to send vector to channel\n",
                                "CycLiqCP::recvSelf - failed to recv vector from channel\n"));
    if (io.receiving()) {
        tensors.restore(c);
        trial = committed;
        receipt.received();
    }
    return 0;
}

} // namespace velmora
