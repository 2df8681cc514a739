/*
 * Follows the stress of a soil through nested yield surfaces and differentiates the update by the
 * chain rule: by strain for the tangent, and by a material parameter for the sensitivities.
 * determineTrialState copies the committed state to the trial one and lets ClayStep correct the
 * stress. commitState commits the trial state and keeps the one it replaces, because sensitivities
 * may be asked for before or after the commit. evaluateSensitivity repeats the branches of
 * ClayStep in the same order on copies, so the two have to change together.
 */
#include "material/nd/soil/MultiYieldSurfaceClay.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/parameter/HistoryOmissions.h"
#include "domain/parameter/Parameter.h"
#include "material/MaterialResponse.h"
#include "material/nd/soil/MultiYieldResults.h"
#include "material/nd/soil/VonMisesSurfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace velmora {

using namespace soil;
using voigt::strainLike;
using voigt::stressLike;

namespace {

constexpr const char* name = "MultiYieldSurfaceClay";
/// The most surfaces a set may have, and the most materials; a received count beyond these is
/// damage.
constexpr int maxSurfaces = 1 << 16;
constexpr int maxMaterials = 1 << 20;

using Surfaces = std::vector<MultiYieldSurface>;

/// Beyond those of the family.
enum ResponseID {
    // The gradient number is added to these, so gradient 3 is response 103 for stress and 503 for
    // strain. getResponse divides the ranges at 500, which leaves stress the gradient numbers 1 to
    // 399.
    stressSensitivityID = 100, ///< and the gradient number
    strainSensitivityID = 500
};

const MultiYieldMaterial::Traits theTraits{
    .name = name, .strainName = "D2PressDepMYS", .countsStress = false, .echoesBackbone = false};

const VonMisesRules theRules{.name = name,
                             .capsSurfaces = false,
                             .surfaceCap = 100,
                             .maxSurfaces = maxSurfaces,
                             .pressDependNeedsFriction = false,
                             .cohesionIsStrength = true,
                             .stepsByIncrement = true,
                             .relativeApexFloor = false,
                             .echoesBackbone = true};

void refuseElastic() {
    fatalError("FATAL:MultiYieldSurfaceClay::can not deal with linear elastic", "\n");
}

/// The 6x6 matrix of ones in the normal block.
Matrix6 normalBlock() {
    Matrix6 I1 = Matrix6::Zero();
    I1.topLeftCorner<3, 3>().setOnes();
    return I1;
}

/// One strain increment taken in one step, with the derivative of the trial deviator with
/// respect to the increment carried through every correction.
class ClayStep {
public:
    // `stress`, `surfaces` and `m` are the caller's own and change in place; the committed stress
    // is read again after the trial stress is written, so the two must be different objects. All
    // four references have to outlive the step.
    ClayStep(double G, int n, const T2Vector& committedStress, T2Vector& stress, Surfaces& surfaces,
             int& m)
        : G(G), n(n), committedStress(committedStress), stress(stress), surfaces(surfaces), m(m) {}

    void setTrialStressFrom(const T2Vector& start, const T2Vector& increment) {
        // The increment holds tensor shear, while the tangent is taken by engineering shear, so
        // its shear terms are G and not 2G: an engineering shear of 0.002 is a tensor shear of
        // 0.001, and 2G * 0.001 = G * 0.002. The mean stress stays 0 here; determineTrialState
        // adds it at the end.
        stress.setData(Vector6(start.deviator() + 2 * G * increment.deviator()), 0.0);
        tangent = Vector6{2 * G, 2 * G, 2 * G, G, G, G}.asDiagonal();
    }

    // Needs the trial stress of setTrialStressFrom. Loading reverses when the stress change points
    // against the outward normal of the active surface at the committed stress; with m = 0 no
    // surface is active and there is nothing to reverse from. The derivative that surfaceNormal
    // leaves behind here is not used, as correctStress makes it anew.
    bool reversesLoading() {
        if (m == 0)
            return false;
        const Vector6 normal = surfaceNormal(committedStress);
        const Vector6 change = stress.deviator() - committedStress.deviator();
        return (change && normal) < 0;
    }

    void recenterInnerSurfaces() {
        soil::recenterInnerSurfaces(surfaces, m, committedStress.deviator());
    }

    // The test of m against n comes first because surface n is the last, and m + 1 would index
    // past the set.
    bool crossesNextSurface() const { return m != n && yieldFunction(stress, surfaces[m + 1]) > 0; }

    // Returns the stress to the active surface and goes on outward while the result still lies
    // outside the next one. The loop ends because m grows with each pass and crossesNextSurface is
    // false at n. The order within a pass is fixed: contactStress sets contactDerivative,
    // surfaceNormal reads it and sets normalDerivative, and loadingFunction reads both.
    void correctStress() {
        bool crossed = false;
        for (;;) {
            const T2Vector contact = contactStress();
            const Vector6 normal = surfaceNormal(contact);
            const double L = loadingFunction(contact, normal, crossed);
            // Product rule on the correction 2G L n: one part from the change of L, one from the
            // change of the normal n. The three derivatives were made from the tangent before this
            // line, so it must not be updated earlier in the pass.
            tangent -=
                2 * G * normal * loadingDerivative.transpose() + 2 * G * L * normalDerivative;
            stress.setData(Vector6(stress.deviator() - 2 * G * L * normal), 0.0);
            if (!crossesNextSurface())
                return;
            ++m;
            crossed = true;
        }
    }

    // Comes after correctStress, whose contact points and derivatives rest on centres that stay
    // put during the step.
    void updateActiveSurface() {
        moveActiveSurface(surfaces, m, n, stress.deviator(), name, 1e-12);
    }

    /// The derivative of the trial deviator with respect to the strain increment.
    Matrix6 tangent = Matrix6::Zero();

private:
    // Brings the trial stress back along the ray to the centre until its measure q equals the
    // surface size: with q = 12 and a size of 6 the contact lies halfway between centre and
    // stress. If the stress is inside the surface, the same formula moves it outward.
    T2Vector contactStress() {
        const MultiYieldSurface& surface = surfaces[m];
        const Vector6 v = stress.deviator() - surface.getCenter();
        const double q = std::sqrt(1.5 * (v && v));
        // A trial stress at the centre is on no way to the surface; it stays.
        if (!(q > 0)) {
            contactDerivative = tangent;
            return T2Vector(stress.deviator(), 0.0);
        }
        const double size = surface.getSize();
        // r is the derivative of q, and the next line is the quotient rule on v * size / q. Centre
        // and size do not depend on the strain increment, so they add no terms.
        const Vector6 r = 3 / (2 * q) * (v && tangent);
        contactDerivative = size / q * tangent - size / (q * q) * outerProduct(v, r);
        return T2Vector(Vector6(surface.getCenter() + v * size / q), 0.0);
    }

    // Gives the unit direction from the centre to `at`, using the contactDerivative that stands at
    // the call. At the centre there is no direction; the zero normal makes L zero, and the stress
    // is left uncorrected.
    Vector6 surfaceNormal(const T2Vector& at) {
        const Vector6 v = at.deviator() - surfaces[m].getCenter();
        const double length = std::sqrt(v && v);
        if (!(length > 0)) {
            normalDerivative.setZero();
            return Vector6::Zero();
        }
        // r is the length times its own derivative, which is why the second term divides by the
        // cube of the length.
        const Vector6 r = v && contactDerivative;
        normalDerivative =
            contactDerivative / length - outerProduct(v, r) / (length * length * length);
        return v / length;
    }

    // L is the plastic multiplier: the excess over the contact stress along the normal, divided by
    // H + 2G. With G = 100, H = 200 and an excess of 4, L is 0.01 and the correction 2G L is 2.
    // That leaves a rise of 2, as the strain of 0.02 gives on the combined slope of 100.
    double loadingFunction(const T2Vector& contact, const Vector6& normal, bool crossed) {
        const double H = surfaces[m].getPlasticShearModulus();
        const Vector6 dS = stress.deviator() - contact.deviator();
        double L = (normal && dS) / (H + 2 * G);
        loadingDerivative =
            (Vector6(normal && Matrix6(tangent - contactDerivative)) + (dS && normalDerivative)) /
            (H + 2 * G);
        // After a crossing, the stress beyond this surface has already been reduced with the inner
        // modulus, so just the difference between the two is still due. An inner modulus of 200
        // and H = 50 give a factor of 0.75; equal moduli give 0. `crossed` implies m >= 2, so m -
        // 1 is a real surface, and the test of `inner` keeps a zero out of the divisor.
        if (crossed) {
            const double inner = surfaces[m - 1].getPlasticShearModulus();
            if (inner > 0) {
                L *= (inner - H) / inner;
                loadingDerivative *= (inner - H) / inner;
            }
        }
        return L;
    }

    double G;
    int n;
    const T2Vector& committedStress;
    T2Vector& stress;
    Surfaces& surfaces;
    int& m;
    Matrix6 contactDerivative = Matrix6::Zero();
    Matrix6 normalDerivative = Matrix6::Zero();
    Vector6 loadingDerivative = Vector6::Zero();
};

} // namespace

MultiYieldSurfaceClay::MultiYieldSurfaceClay()
    : VonMisesMultiYield(0, classTag, theTraits, theRules) {}

MultiYieldSurfaceClay::MultiYieldSurfaceClay(int tag, const MultiYieldParameters& given)
    : VonMisesMultiYield(tag, classTag, theTraits, theRules) {
    // makeEntry also fills committed.surfaces, so the trial state is copied after it, once the
    // tangent is set too. The index is taken before push_back, when the table size is still the
    // position of the new entry.
    Entry made = makeEntry(tag, given, committed.surfaces);
    made.loadStage = 1;
    materialIndex = static_cast<int>(table.size());
    table.push_back(made);
    committed.tangent = elasticTangent();
    trial = committed;
    startSteps();
}

MultiYieldSurfaceClay::MultiYieldSurfaceClay(const MultiYieldSurfaceClay& other)
    : VonMisesMultiYield(other), trial(other.trial), committed(other.committed) {
    // The sensitivity state is the copy's own.
    entry().loadStage = 1;
    startSteps();
}

// Makes the committed state its own step start and the commit count 0. It is called where the
// state is set by something other than a step, as construction, a return to the start or a
// received record, so that a later sensitivity does not span two unrelated states.
void MultiYieldSurfaceClay::startSteps() {
    stepStart = committed;
    stepStartStrain = commitStrain.tensor();
    commits = 0;
}

MultiYieldSurfaceClay::~MultiYieldSurfaceClay() = default;

std::unique_ptr<NDMaterial> MultiYieldSurfaceClay::getCopy() const {
    return std::make_unique<MultiYieldSurfaceClay>(*this);
}

std::unique_ptr<NDMaterial> MultiYieldSurfaceClay::getCopy(std::string_view type) const {
    // The word only decides whether a copy is given. It does not change the copy, which has the
    // dimension of this material whichever of the three words is used.
    if (isOneOf(type, name, "PlaneStrain", "ThreeDimensional"))
        return getCopy();
    return nullptr;
}

void MultiYieldSurfaceClay::Print(VLM_Stream& stream, int) {
    stream << "MultiYieldSurfaceClay"
           << "\n";
}

// The stress update.

void MultiYieldSurfaceClay::determineTrialState() {
    if (entry().loadStage != 1)
        refuseElastic();
    // Works on the committed state, so it has to come before the trial state is copied from it.
    if (e2p == 0)
        placeInPlasticStage(committed, false);
    trial = committed;
    ClayStep step(refShearModulus, numberOfSurfaces(), committed.stress, trial.stress,
                  trial.surfaces, trial.activeSurface);
    step.setTrialStressFrom(committed.stress, strainIncrement);
    if (step.reversesLoading()) {
        // Must come before the active surface is set to 0: the step holds it by reference as m,
        // and the recentring needs the surface that was active until now.
        step.recenterInnerSurfaces();
        trial.activeSurface = 0;
    }
    step.setTrialStressFrom(committed.stress, strainIncrement);
    // With no active surface and the next one not crossed, the step is elastic, and both the trial
    // stress and the elastic tangent stand as they are. On a first crossing surface 1 becomes
    // active before the correction, since index 0 holds no surface to return to.
    if (trial.activeSurface != 0 || step.crossesNextSurface()) {
        if (trial.activeSurface == 0)
            trial.activeSurface = 1;
        step.correctStress();
        step.updateActiveSurface();
    }
    // Only the deviator depends on the surfaces; the volume change is elastic.
    Matrix6 tangent = step.tangent;
    // The step differentiated by the deviatoric increment, and taking the mean of the three normal
    // columns from each of them turns that into the derivative by the whole strain. An elastic
    // first row 2G, 0, 0 has the mean 2G/3 and becomes 4G/3, -2G/3, -2G/3; with the bulk modulus
    // added, its first term is K + 4G/3.
    const Vector6 rowMeans = tangent.leftCols<3>().rowwise().sum() / 3;
    tangent.leftCols<3>().colwise() -= rowMeans;
    // volume() is a third of the trace, so the factor 3K gives the mean stress. The deviator is
    // read back from the corrected stress, which carried no mean part so far.
    trial.stress.setData(trial.stress.deviator(),
                         3 * refBulkModulus * strainIncrement.volume() + committed.stress.volume());
    trial.tangent = tangent + refBulkModulus * normalBlock();
}

const Vector& MultiYieldSurfaceClay::getStress() const {
    return inSize(trial.stress.tensor(), isThreeDimensional(), results.vector);
}

const Matrix& MultiYieldSurfaceClay::getTangent() const {
    if (entry().loadStage != 1)
        refuseElastic();
    return inSize(trial.tangent, isThreeDimensional(), results.matrix);
}

const Matrix& MultiYieldSurfaceClay::getInitialTangent() const {
    return inSize(elasticTangent(), isThreeDimensional(), results.matrix);
}

// The state and strain about to be replaced are saved first, as commitStates overwrites them. They
// are what differentiate starts from when a sensitivity is asked for after the commit, and the
// raised count tells it that a step has ended since.
int MultiYieldSurfaceClay::commitState() {
    stepStart = committed;
    stepStartStrain = commitStrain.tensor();
    commitStates(trial, committed);
    ++commits;
    return 0;
}

int MultiYieldSurfaceClay::revertToLastCommit() {
    receipt.release();
    trial = committed;
    revertStrainHistory();
    return 0;
}

// Surface sizes and moduli stay, as they follow from the parameters; the centres, stress, strain
// and active surface are what loading has changed. startSteps follows once the committed state is
// complete, because it copies that state. Active parameters and gradients are dropped too, so a
// later sensitivity starts from none.
int MultiYieldSurfaceClay::revertToStart() {
    receipt.release();
    committed.activeSurface = 0;
    committed.stress.setZero();
    commitStrain.setZero();
    strainIncrement.setZero();
    trialStrain.setZero();
    for (MultiYieldSurface& surface : committed.surfaces)
        surface.setCenter(Vector6::Zero());
    committed.tangent = elasticTangent();
    trial = committed;
    startSteps();
    activeParameters.clear();
    gradients.clear();
    return 0;
}

// Sensitivity.

int MultiYieldSurfaceClay::activateParameter(int passedParameterID) {
    activeParameters.activate(passedParameterID);
    return 0;
}

// Makes the storage of a gradient on first use and fills the derivatives of its surfaces once.
// They come from the parameter active at that moment, so the parameter has to be activated before
// the first request for its gradient. Later calls return the stored gradient with its committed
// history.
MultiYieldSurfaceClay::Gradient& MultiYieldSurfaceClay::gradient(int gradIndex) {
    if (gradIndex < 0 || gradIndex > maxMaterials)
        fatalError("MultiYieldSurfaceClay::isSurfacesSensitivitySetup, "
                   "surfacesSensitivityMark(passsedGradNumber) NOT EXIST!",
                   "\n");
    if (gradIndex >= static_cast<int>(gradients.size()))
        gradients.resize(gradIndex + 1);
    Gradient& g = gradients[gradIndex];
    if (!g.surfacesSetUp) {
        const bool first = gradIndex == 0;
        setUpSurfacesSensitivity(g);
        if (first)
            theErrorStream.setPrecision(16);
    }
    return g;
}

// Differentiates the sizes and plastic moduli of surfaces on a hyperbolic backbone by the active
// parameter. The peak stress is the cohesion alone, hence the refusal of a friction angle. Centres
// start with zero derivatives, as the surfaces start centred on the origin.
void MultiYieldSurfaceClay::setUpSurfacesSensitivity(Gradient& gradient) {
    const Entry& e = entry();
    if (e.frictionAngle != 0)
        fatalError("Fatal: can not deal with frictionAngle != 0 case now", "\n");
    const int n = e.numberOfSurfaces;
    const double G = refShearModulus;
    const double c = e.cohesion;
    const double gp = e.peakShearStra;
    const double dG = activeParameters.derivative(shearModulusID);
    const double dc = activeParameters.derivative(cohesionID);

    // gr is the reference strain that makes the hyperbola reach c at the strain gp. With G = 1000,
    // c = 10 and gp = 0.1, D is 90 and gr is 0.0111; strainAt for a stress of 10 then gives 0.111
    // / 1.111 = 0.1. D has to be nonzero, so gp * G must differ from c.
    const double D = gp * G - c;
    const double gr = gp * c / D;
    const double dgr = (dc * gp * D - gp * c * (dG * gp - dc)) / (D * D);
    const double step = c / n, dstep = dc / n;
    gradient.dSize.assign(n + 1, 0);
    gradient.dPlasticModulus.assign(n + 1, 0);
    gradient.dCenterCommitted.assign(n + 1, Vector6::Zero());
    // Strain on the hyperbola at the shear stress t, with its derivative in `de` by the quotient
    // rule. The divisor reaches zero at t = G * gr, the asymptote of the curve.
    const auto strainAt = [&](double t, double dt, double& de) {
        const double den = G * gr - t;
        de = ((t * dgr + dt * gr) * den - t * gr * (G * dgr + gr * dG - dt)) / (den * den);
        return t * gr / den;
    };
    for (int i = 1; i <= n; ++i) {
        const double t1 = i * step, t2 = t1 + step;
        const double dt1 = i * dstep, dt2 = dt1 + dstep;
        double de1 = 0, de2 = 0;
        const double e1 = strainAt(t1, dt1, de1), e2 = strainAt(t2, dt2, de2);
        gradient.dSize[i] = 3 * dt1 / std::sqrt(2.0);
        // Twice the slope of the chord between this surface and the next, from which H follows by
        // taking out the elastic part 2G. dHs and dH are the quotient rule on these two formulas.
        const double Hs = 2 * (t2 - t1) / (e2 - e1);
        const double dHs =
            2 * ((dt2 - dt1) * (e2 - e1) - (t2 - t1) * (de2 - de1)) / std::pow(e2 - e1, 2);
        if (2 * G - Hs <= 0)
            fatalError("Fatal: can not deal with plast_model< 0 case now", "\n");
        const double H = 2 * G * Hs / (2 * G - Hs);
        double dH = 2 * ((G * dHs + Hs * dG) * (2 * G - Hs) - G * Hs * (2 * dG - dHs)) /
                    std::pow(2 * G - Hs, 2);
        // A negative H is let through for the outermost surface, whose chord ends above c and may
        // pass the asymptote. With G = 1000, c = 10, gp = 0.1 and n = 5, its t2 is 12 against an
        // asymptote of 11.1, so e2 is -0.15, Hs is -16 and H about -15.9. Its derivative is
        // therefore set to 0 below instead of being taken from this formula.
        if (H < 0 && i < n)
            fatalError("Fatal: can not deal with plast_model<0 case now", "\n");
        if (H > UP_LIMIT)
            fatalError("Fatal: can not deal with plast_modul > UP_LIMIT", "\n");
        if (i == n)
            dH = 0;
        gradient.dPlasticModulus[i] = dH;
    }
    gradient.surfacesSetUp = true;
}

// Differentiates one step from `start` over `increment` by the active parameter, with
// `dTrialStrain` as the derivative of the strain at its end. Neither the object nor `gr` changes;
// the caller decides whether to store the result. Stress and derivative advance side by side,
// because the derivative of a correction needs the stress at which it was made.
MultiYieldSurfaceClay::Sensitivity
MultiYieldSurfaceClay::evaluateSensitivity(Gradient& gr, const Vector6& dTrialStrain,
                                           const State& start, const T2Vector& increment) const {
    if (entry().loadStage != 1)
        fatalError("Fatal: can not deal with linear elastic material right now", "\n");
    if (e2p == 0)
        report("Fatal: can not deal with elast2plast right now", "\n");
    const double G = refShearModulus;
    const double K = refBulkModulus;
    const double dG = activeParameters.derivative(shearModulusID);
    const double dK = activeParameters.derivative(bulkModulusID);
    const int n = numberOfSurfaces();

    const T2Vector dStressCommitted(gr.dStressCommitted, 0.0);
    const T2Vector dStrainCommitted(gr.dStrainCommitted, 0.0);
    const double ms = voigt::trace(gr.dStressCommitted) / 3;
    const double me = voigt::trace(gr.dStrainCommitted) / 3;
    const double meTrial = voigt::trace(dTrialStrain) / 3;

    // Copies of the state, so that the derivatives leave the response as it is.
    Surfaces surfaces = start.surfaces;
    std::vector<Vector6> dCenter = gr.dCenterCommitted;
    int m = start.activeSurface;
    T2Vector stress;
    T2Vector dStress;
    // The increment is the trial strain less the committed one, so its derivative is the
    // difference of theirs. Just the deviators enter; the means are added through dVolume at the
    // end.
    const T2Vector dIncrement(
        Vector6(T2Vector(dTrialStrain).deviator() - dStrainCommitted.deviator()), 0.0);
    const auto dA = [&](int j) { return gr.dSize[j]; };
    const auto dH = [&](int j) { return gr.dPlasticModulus[j]; };

    const auto setTrialStressFrom = [&] {
        stress.setData(Vector6(start.stress.deviator() + 2 * G * increment.deviator()), 0.0);
        dStress.setData(Vector6(dStressCommitted.deviator() + 2 * dG * increment.deviator() +
                                2 * G * dIncrement.deviator()),
                        0.0);
    };
    const auto crossesNextSurface = [&] {
        return m != n && yieldFunction(stress, surfaces[m + 1]) > 0;
    };

    setTrialStressFrom();
    if (m > 0) {
        const Vector6 v = start.stress.deviator() - surfaces[m].getCenter();
        const Vector6 change = stress.deviator() - start.stress.deviator();
        // v is not scaled to unit length, as it is in ClayStep, because only the sign counts here.
        if ((change && v) < 0) {
            if (m > 1) {
                const Vector6& s = start.stress.deviator();
                const Vector6& ds = dStressCommitted.deviator();
                const Vector6 a = surfaces[m].getCenter();
                const Vector6 da = dCenter[m];
                const double A = surfaces[m].getSize();
                for (int j = 1; j < m; ++j) {
                    const double Aj = surfaces[j].getSize();
                    // Shrinks surface m towards the stress s, so that the inner surface touches it
                    // at s with the same normal. Along one line, with s = 10, a = 4, A = 6 and Aj
                    // = 3, the centre moves to 7, which is 3 from s. This relies on s lying on
                    // surface m.
                    surfaces[j].setCenter(Vector6(s + (a - s) * (Aj / A)));
                    // u is the derivative of (s - a) * Aj / A by the quotient rule; the new centre
                    // is s less that product. dCenter[m] is read but not written, as surface m
                    // itself stays where it is.
                    const Vector6 u =
                        (A * (dA(j) * (s - a) + Aj * (ds - da)) - Aj * dA(m) * (s - a)) / (A * A);
                    dCenter[j] = ds - u;
                }
            }
            // Unloading starts without an active surface. The centres above had to be moved first,
            // as they need the old m.
            m = 0;
        }
    }
    setTrialStressFrom();
    if (m != 0 || crossesNextSurface()) {
        if (m == 0)
            m = 1;
        bool crossed = false;
        for (;;) {
            const Vector6& a = surfaces[m].getCenter();
            const Vector6& da = dCenter[m];
            const double A = surfaces[m].getSize();
            // The contact stress and its derivative.
            const Vector6 v = stress.deviator() - a;
            const double q = std::sqrt(1.5 * (v && v));
            const Vector6 dv = dStress.deviator() - da;
            const double b = dv && v;
            const Vector6 contact = q > 0 ? Vector6(a + v * A / q) : stress.deviator();
            // Quotient rule on v * A / q, where the derivative of q is 3 b / (2q), plus the
            // derivative of the centre. Unlike in ClayStep, centre and size now have derivatives
            // of their own, since both may depend on the parameter. At the centre the contact is
            // the stress itself, so its derivative is taken over unchanged.
            const Vector6 dContact =
                q > 0
                    ? Vector6((q * dA(m) * v - 3 / (2 * q) * b * A * v + q * A * dv) / (q * q) + da)
                    : dStress.deviator();
            // The normal there and its derivative.
            const Vector6 w = contact - a;
            const double length = std::sqrt(w && w);
            const Vector6 normal = length > 0 ? Vector6(w / length) : Vector6::Zero();
            const Vector6 dw = dContact - da;
            const Vector6 dNormal =
                length > 0 ? Vector6((length * dw - (dw && w) / length * w) / (length * length))
                           : Vector6::Zero();
            // The loading function and its derivative.
            const double H = surfaces[m].getPlasticShearModulus();
            const Vector6 dS = stress.deviator() - contact;
            const Vector6 ddS = dStress.deviator() - dContact;
            double L = (normal && dS) / (H + 2 * G);
            // The divisor H + 2G depends on the parameter as well, which gives the second term.
            // This is one of the terms that the derivative by strain in ClayStep does not need.
            double dL = (((dNormal && dS) + (normal && ddS)) * (H + 2 * G) -
                         (normal && dS) * (2 * dG + dH(m))) /
                        std::pow(H + 2 * G, 2);
            if (crossed) {
                const double inner = surfaces[m - 1].getPlasticShearModulus();
                if (inner > 0) {
                    const double f = (inner - H) / inner;
                    const double df = (dH(m - 1) * H - inner * dH(m)) / (inner * inner);
                    // d(f L) = f dL + L df, with L before the factor.
                    dL = f * dL + L * df;
                    L *= f;
                }
            }
            // Derivative of the correction 2G L n, in which G, L and n may each vary with the
            // parameter. L and dL must already carry the crossing factor here.
            dStress.setData(Vector6(dStress.deviator() -
                                    ((2 * G * dL + 2 * L * dG) * normal + 2 * G * L * dNormal)),
                            0.0);
            stress.setData(Vector6(stress.deviator() - 2 * G * L * normal), 0.0);
            if (!crossesNextSurface())
                break;
            ++m;
            crossed = true;
        }
        // The step moves the active surface with the stress, and the derivative of its centre
        // is history that the next step starts from.
        const Vector6& s = stress.deviator();
        // m is now the surface that ended up holding the stress, and s is the final deviator. The
        // entries at m + 1 are read when `moves` is set, so it may be set only for m < n: dCenter
        // and the sizes end at n.
        const SurfaceMotion motion = activeSurfaceMotion(surfaces, m, n, s, name, 1e-12);
        if (motion.moves)
            dCenter[m] = movedCenterSensitivity(motion, surfaces, m, s,
                                                {.stress = dStress.deviator(),
                                                 .center = dCenter[m],
                                                 .nextCenter = dCenter[m + 1],
                                                 .size = dA(m),
                                                 .nextSize = dA(m + 1)});
    }
    // Product rule on the mean stress 3K times the mean strain increment, added to the derivative
    // of the committed mean stress. No surface takes part in it.
    const double dVolume = ms + 3 * K * (meTrial - me) + 3 * dK * increment.volume();
    dStress.setData(dStress.deviator(), dVolume);
    // The new centres go back with the stress, because commitSensitivity must store both from the
    // same evaluation.
    return {dStress.tensor(), std::move(dCenter)};
}

bool MultiYieldSurfaceClay::strainMoved() const {
    return trialStrain != commitStrain.tensor();
}

/// A trial strain that has moved differentiates the step from the committed state, which the
/// committed sensitivities belong to. One that has not, as after the commit, differentiates the
/// step that the commit ended, from the state that it replaced, unless the sensitivities belong to
/// the committed state already, as where they are asked again: that state's stress then moves with
/// the strain along the tangent that the element is given.
MultiYieldSurfaceClay::Sensitivity
MultiYieldSurfaceClay::differentiate(Gradient& gr, const Vector6& dTrialStrain) const {
    if (strainMoved())
        return evaluateSensitivity(gr, dTrialStrain, committed, strainIncrement);
    // belongsAfter is the commit count to which the stored sensitivities belong. After the third
    // commit, a gradient stored at count 2 is one step behind, and the step from stepStart is
    // differentiated; one stored at 3 is up to date and takes the branch below.
    if (gr.belongsAfter < commits)
        return evaluateSensitivity(gr, dTrialStrain, stepStart,
                                   T2Vector(Vector6(commitStrain.tensor() - stepStartStrain)));
    // The strain derivatives are held with tensor shear, whereas the tangent expects engineering
    // shear, hence strainLike. The centres are returned unchanged, as no step is taken.
    const Vector6 dStress = gr.dStressCommitted +
                            trial.tangent * strainLike(Vector6(dTrialStrain - gr.dStrainCommitted));
    return {dStress, gr.dCenterCommitted};
}

// Gives the derivative at fixed trial strain, hence the zero vector; the committed strain's own
// derivative still enters through the increment. Nothing is stored, so it may be asked for
// repeatedly before commitSensitivity.
const Vector& MultiYieldSurfaceClay::getStressSensitivity(int gradIndex, bool) {
    const Sensitivity result = differentiate(gradient(gradIndex), Vector6::Zero());
    return inSize(result.dStress, isThreeDimensional(), results.vector);
}

int MultiYieldSurfaceClay::commitSensitivity(const Vector& strainGradient, int gradIndex, int) {
    Gradient& g = gradient(gradIndex);
    const Vector6 dStrain =
        stressLike(placeStrain(strainGradient, isThreeDimensional(), "D2PressDepMYS"));
    // Must come before the assignments below, because it starts from the sensitivities they
    // replace and chooses its case by belongsAfter.
    Sensitivity result = differentiate(g, dStrain);
    // A strain that has moved is not committed yet, so the result belongs to the coming commit. At
    // count 2 it is stored as 3, and commitState then raises the count to 3, so the step is not
    // differentiated a second time.
    g.belongsAfter = commits + (strainMoved() ? 1 : 0);
    g.dStrainCommitted = dStrain;
    g.dStressCommitted = result.dStress;
    g.dCenterCommitted = std::move(result.dCenter);
    return 0;
}

// Parameters.

int MultiYieldSurfaceClay::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    const std::tuple<std::string_view, int, double> ids[] = {
        {"G", shearModulusID, refShearModulus},
        {"cohesion", cohesionID, entry().cohesion},
        {"K", bulkModulusID, refBulkModulus}};
    for (const auto& [word, id, value] : ids)
        if (wordAt(words, 0) == word)
            return parameter.addObject(id, *this, value);
    return fail(-1, "WARNING: Could not set parameter in MultiYieldSurfaceClay. ", "\n");
}

int MultiYieldSurfaceClay::updateParameter(int id, Information& info) {
    static constexpr LimitedParameter limited[] = {{shearModulusID, Constant::ShearModulus, "G"},
                                                   {cohesionID, Constant::Cohesion, "cohesion"},
                                                   {bulkModulusID, Constant::BulkModulus, "K"}};
    // Checked before the switch, so a refused value leaves parameters and surfaces untouched.
    if (!admitsUpdate(limited, id, info))
        return -1;
    switch (id) {
    case shearModulusID: setShearModulus(info.doubleValue); break;
    case cohesionID: entry().cohesion = info.doubleValue; break;
    case bulkModulusID: setBulkModulus(info.doubleValue); break;
    default: return -1;
    }
    // The trial state holds its own copy of the surfaces, so after the committed set is rebuilt it
    // is made again, from the same strain increment.
    rebuildSurfaces(committed);
    determineTrialState();
    return 0;
}

// Responses.

Vector MultiYieldSurfaceClay::committedStressResponse() const {
    const Vector6& s = committed.stress.tensor();
    if (!isThreeDimensional())
        return {s(0), s(1), s(3)};
    // The ratio is the stress measure over the size of the outermost surface, so 30 against a size
    // of 60 gives 0.5. It is 0 where the stage is not 1 or the size is not positive, which also
    // keeps a zero out of the divisor. The plane response has no ratio at all.
    const double outerSize = committed.surfaces[numberOfSurfaces()].getSize();
    const double ratio =
        entry().loadStage == 1 && outerSize > 0
            ? std::sqrt(1.5 * (committed.stress.deviator() && committed.stress.deviator())) /
                  outerSize
            : 0;
    return stressAndRatio(s, ratio, true);
}

// Gradient numbers count from 1 and the storage from 0. A number without stored history gives
// zeros of the right size, which is what setResponse relies on before a gradient exists. Strain
// derivatives come out as stored, with tensor shear.
Vector MultiYieldSurfaceClay::historyResponse(int gradNumber, bool stress) const {
    Vector6 value = Vector6::Zero();
    const int g = gradNumber - 1;
    if (g >= 0 && g < static_cast<int>(gradients.size()))
        value = stress ? gradients[g].dStressCommitted : gradients[g].dStrainCommitted;
    if (isThreeDimensional())
        return {value(0), value(1), value(2), value(3), value(4), value(5)};
    return {value(0), value(1), value(3)};
}

std::unique_ptr<Response> MultiYieldSurfaceClay::setResponse(Words words, VLM_Stream& output) {
    if (auto shared = MultiYieldMaterial::setResponse(words, output))
        return shared;
    const std::string_view word = wordAt(words, 0);
    const std::optional<int> gradNumber = toInt(wordAt(words, 1));
    // The history of gradient 1 serves here for its size; getResponse fills in the values of the
    // gradient that was asked for.
    if (isOneOf(word, "stressSensitivity", "stresssensitivity") && gradNumber)
        return std::make_unique<MaterialResponse>(*this, stressSensitivityID + *gradNumber,
                                                  historyResponse(1, true));
    if (isOneOf(word, "strainSensitivity", "strainsensitivity") && gradNumber)
        return std::make_unique<MaterialResponse>(*this, strainSensitivityID + *gradNumber,
                                                  historyResponse(1, false));
    return nullptr;
}

int MultiYieldSurfaceClay::getResponse(int responseID, Information& info) {
    if (responseID > stressSensitivityID && responseID < strainSensitivityID)
        return info.setVector(historyResponse(responseID - stressSensitivityID, true));
    if (responseID > strainSensitivityID)
        return info.setVector(historyResponse(responseID - strainSensitivityID, false));
    return MultiYieldMaterial::getResponse(responseID, info);
}

void MultiYieldSurfaceClay::backboneInto(Matrix& backbone) const {
    const Entry& e = entry();
    // `false` because the surface sizes are stresses and not ratios, so the modulus factor scales
    // them and not the confinement.
    fillBackbone(backbone, trial.surfaces, getTag(), refShearModulus, e.apexPress, e.refPressNeg,
                 e.pressDependCoe, false);
}

// Records.

int MultiYieldSurfaceClay::transfer(Transfer& io) {
    int n = io.sending() ? numberOfSurfaces() : 0;
    Entry received = io.sending() ? entry() : Entry{};
    Entry& e = received;
    if (io.id(getDbTag(), tagField(), n, e.loadStage, e.dimension, materialIndex) < 0)
        return io.fail(-1, "MultiYieldSurfaceClay::sendSelf -- could not send ID\n",
                       "MultiYieldSurfaceClay::recvSelf -- could not recv ID\n");
    // The limits are tested before n and the index size the surface set and the table, so a
    // damaged record does not cause a huge allocation.
    if (io.receiving() && (n < 1 || n > maxSurfaces || materialIndex < 0 ||
                           materialIndex >= maxMaterials || (e.dimension != 2 && e.dimension != 3)))
        return fail(-1, "MultiYieldSurfaceClay::recvSelf -- could not recv ID\n");

    Surfaces& surfaces = committed.surfaces;
    // Index 0 is a placeholder, hence n + 1. The set must have its size before SurfaceFields is
    // made from it, as that takes its number of entries from the set.
    if (io.receiving())
        surfaces.assign(n + 1, MultiYieldSurface());
    SurfaceFields surfaceFields(surfaces);
    Vector6 stress = committed.stress.tensor();
    Vector6 strain = commitStrain.tensor();
    std::array<double, 36> tangent{};
    std::copy_n(committed.tangent.data(), tangent.size(), tangent.begin());
    // The tangent of the last step goes last, after the fields of the record before it.
    if (io.vector(getDbTag(), e.rho, refShearModulus, refBulkModulus, e.frictionAngle,
                  e.peakShearStra, e.refPressNeg, e.cohesion, e.pressDependCoe, e.apexPress, e2p,
                  committed.activeSurface, stress, strain, surfaceFields, moduliFactor,
                  tangent) < 0)
        return io.fail(-1, "MultiYieldSurfaceClay::sendSelf -- could not send Vector\n",
                       "MultiYieldSurfaceClay::recvSelf -- could not recv Vector\n");
    if (io.sending())
        return 0;

    // The sensitivities of its surfaces are not in its record.
    HistoryOmissions::note(HistoryOmissions::Family::ND, typeid(*this), getClassTag(),
                           getClassType());
    committed.stress.setData(stress);
    commitStrain.setData(strain);
    trialStrain = strain;
    strainIncrement.setZero();
    surfaceFields.copyTo(surfaces);
    // Used as an index into the surfaces from the next step on, so it is held to 0 to n whatever
    // the record says.
    committed.activeSurface = std::clamp(committed.activeSurface, 0, n);
    if (materialIndex >= static_cast<int>(table.size()))
        table.resize(materialIndex + 1);
    e.numberOfSurfaces = n;
    table[materialIndex] = e;
    // The received object stands at its committed state, with the tangent of its last step.
    std::copy(tangent.begin(), tangent.end(), committed.tangent.data());
    receipt.received();
    trial = committed;
    startSteps();
    // Such sensitivities as it holds belong to the received state.
    for (Gradient& g : gradients)
        g.belongsAfter = 0;
    return 0;
}

} // namespace velmora
