/*
 * Integrates von Mises plasticity with linear hardening for solids and plane strain, and builds a
 * plane-stress law on top of it. The solid law forms an elastic trial stress from the committed
 * plastic strain and back stress, then either accepts it or returns it radially to the yield
 * surface in one step. The plane-stress law owns a three-dimensional instance and repeats that
 * update, adjusting the out-of-plane strain until the normal stress there vanishes, then condenses
 * the tangent. Both keep committed and trial states, so commit and revert of the outer law must
 * reach the inner one too.
 */
#include "material/nd/plastic/SimplifiedJ2.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "material/MaterialResponse.h"
#include "material/nd/Voigt.h"

namespace velmora {

using namespace voigt;

namespace {

// Neither class can hold the other's kind inside it.
WorkArea<Vector> tensorStrains, solidStrains;
// getInitialTangent returns a reference into this area, so startElastic copies the result into its
// state at once.
WorkArea<Matrix> condensedTangents;

constexpr int planeStressCorrections = 25;
constexpr double planeStressTolerance = 1e-12;
// Places of the three plane-stress components among the six of the solid. Index 2, the
// out-of-plane normal, is the one condensed away.
constexpr int inPlane[] = {0, 1, 3};

/// The elastic stiffness on tensor shear strains.
Matrix6 elasticOnTensorShears(double K, double G) {
    // With K = 10 and G = 6 the normal block holds 18 on its diagonal and 6 beside it, and the
    // shear diagonal holds 12, because a tensor shear strain is half the engineering one.
    Matrix6 C = Matrix6::Zero();
    C.topLeftCorner<3, 3>().setConstant(K - 2 * G / 3);
    C.diagonal().array() += 2 * G;
    return C;
}

} // namespace

// An nd other than 2 is taken as 3, both for the identity passed to the base and for the member.
SimplifiedJ2::SimplifiedJ2(int tag, int nd, const Parameters& parameters)
    : NDLaw(tag, parameters, nd == 2 ? planeStrainIdentity : solidIdentity), nd(nd == 2 ? 2 : 3) {
    restart();
}

SimplifiedJ2::State SimplifiedJ2::initialState() const {
    State state;
    state.tangent = initialStiffness();
    state.sigmaY = parameters.sig0;
    return state;
}

SolidStiffness SimplifiedJ2::initialStiffness() const {
    SolidStiffness stiffness;
    Matrix6 C = elasticOnTensorShears(parameters.K, parameters.G);
    // Trial strains arrive with engineering shears, so the shear columns are halved: the 2G on
    // their diagonal becomes G.
    C.rightCols<3>() /= 2;
    view<6, 6>(stiffness) = C;
    return stiffness;
}

bool SimplifiedJ2::fitsDimension(const Vector& strain) const {
    if (strain.Size() != getOrder())
        fatalError("Fatal:SimplifiedJ2:: Material dimension is: ", nd, "\n",
                   "But strain vector size is: ", strain.Size(), "\n");
    return true;
}

int SimplifiedJ2::setTrialStrain(const Vector& strain) {
    return fitsDimension(strain) ? NDLaw::setTrialStrain(strain) : -1;
}

// The increment counts from the committed strain, so a second call within the same step replaces
// the first trial instead of adding to it.
int SimplifiedJ2::setTrialStrainIncr(const Vector& increment) {
    if (!fitsDimension(increment))
        return -1;
    SolidComponents values;
    Vector strain(values.data(), increment.Size());
    form().retain(committed.strain, strain);
    strain += increment;
    return NDLaw::setTrialStrain(strain);
}

const Vector& SimplifiedJ2::getStrain() const {
    SolidComponents tensor;
    view<6>(tensor) = stressLike(view<6>(trial.strain));
    return form().retain(tensor, tensorStrains.get(getOrder()));
}

// Radial return. The relative stress xi uses committed history, and its excess f over the yield
// radius gives the multiplier directly, since both hardening laws are linear. With G = 1, no
// hardening, a radius of 1 and |xi| = 3, f is 2, lambda is 2 / 2 = 1, and the deviator shrinks by
// 2G lambda = 2, back onto the radius.
int SimplifiedJ2::determineState() {
    const Parameters& p = parameters;
    const double G = p.G, K = p.K;
    const double hardening = 2 * G + 2.0 / 3 * (p.H_kin + p.H_iso);
    const Vector6 m = unit();
    const Vector6 strain = stressLike(view<6>(trial.strain));
    const double tr = trace(strain);
    // Plastic strain is kept with tensor shears, so the total strain is brought to the same kind
    // before the two are subtracted.
    const Vector6 s = 2 * G * (deviator(strain) - view<6>(committed.plasticStrain));
    const Vector6 xi = s - view<6>(committed.backStress);
    const double normXi = norm(xi);
    const double f = normXi - rootTwoThirds * committed.sigmaY;
    auto stress = view<6>(trial.stress);

    Matrix6 tangent;
    if (f > 0) {
        const double lambda = f / hardening;
        if (lambda < 0)
            fatalError("Fatal:   SimplifiedJ2::lambda is less than zero!", "\n");
        trial.lambda = lambda;
        trial.sigmaY = committed.sigmaY + rootTwoThirds * p.H_iso * lambda;
        const Vector6 n = xi / normXi;
        view<6>(trial.backStress) += 2.0 / 3 * p.H_kin * lambda * n;
        view<6>(trial.plasticStrain) += lambda * n;
        stress = s - 2 * G * lambda * n + K * tr * m;
        // The tangent is that of the return itself, not of the continuous rate law. Across n the
        // stiffness falls by 1 - beta, which is 1/3 for lambda = 1, G = 1 and |xi| = 3; along n it
        // falls by 1 - c, which is zero without hardening.
        const double beta = 2 * G * lambda / normXi, c = 2 * G / hardening;
        const Matrix6 Idev = Matrix6::Identity() - m * m.transpose() / 3;
        tangent = K * m * m.transpose() + 2 * G * (1 - beta) * Idev +
                  2 * G * (beta - c) * n * strainLike(n).transpose();
    } else {
        stress = s + K * tr * m;
        tangent = elasticOnTensorShears(K, G);
    }
    // Both branches build the tangent on tensor shears, so this one halving turns either into a
    // tangent on engineering shears.
    tangent.rightCols<3>() /= 2;
    view<6, 6>(trial.tangent) = tangent;
    return 0;
}

// The copy is built from tag, dimension and parameters alone; strain history and hardening do not
// go with it.
std::unique_ptr<NDMaterial> SimplifiedJ2::getCopy() const {
    return std::make_unique<SimplifiedJ2>(getTag(), nd, parameters);
}

std::unique_ptr<NDMaterial> SimplifiedJ2::getCopy(std::string_view type) const {
    // The plane-stress form is a class of its own.
    if (type == forms::planeStrain.type)
        return std::make_unique<SimplifiedJ2>(getTag(), 2, parameters);
    if (type == forms::threeDimensional.type)
        return std::make_unique<SimplifiedJ2>(getTag(), 3, parameters);
    return nullptr;
}

// The answers have six components even in plane strain, unlike getStrain, whose length follows the
// form.
std::unique_ptr<Response> SimplifiedJ2::setResponse(Words words, VLM_Stream&) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "stress", "stresses"))
        return std::make_unique<MaterialResponse>(*this, StressID, Vector(6));
    if (isOneOf(word, "strain", "strains"))
        return std::make_unique<MaterialResponse>(*this, StrainID, Vector(6));
    if (isOneOf(word, "tangent", "Tangent"))
        return std::make_unique<MaterialResponse>(*this, TangentID, Matrix(6, 6));
    if (isOneOf(word, "plasticStrainDev", "plasticStrainDevs"))
        return std::make_unique<MaterialResponse>(*this, PlasticStrainID, Vector(6));
    return nullptr;
}

// An unknown ID returns 0 and leaves info untouched, while -1 is passed back as a failure.
int SimplifiedJ2::getResponse(int responseID, Information& info) {
    const auto answer = [&info](const SolidComponents& values) {
        Vector result(6);
        std::copy(values.begin(), values.end(), result.begin());
        return info.setVector(result);
    };
    switch (responseID) {
    case -1: return -1;
    case StressID: return answer(trial.stress);
    case StrainID: {
        SolidComponents tensor;
        view<6>(tensor) = stressLike(view<6>(trial.strain));
        return answer(tensor);
    }
    case TangentID: {
        Matrix tangent(6, 6);
        std::copy(trial.tangent.begin(), trial.tangent.end(), tangent.begin());
        return info.setMatrix(tangent);
    }
    case PlasticStrainID: return answer(trial.plasticStrain);
    default: return 0;
    }
}

int SimplifiedJ2::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The dimension travels through a local so that a received value is reduced to 2 or 3 before
    // it sets nd and the form.
    int dimension = nd;
    if (transferRecord(io, tagField(), dimension, p.G, p.K, p.sig0, p.H_kin, p.H_iso, c.point(),
                       c.plasticStrain, c.backStress, c.sigmaY, c.lambda) < 0)
        return fail(-1, "SimplifiedJ2::", io.pick("sendSelf", "recvSelf"),
                    " - failed to transfer its data\n");
    if (io.receiving()) {
        nd = dimension == 2 ? 2 : 3;
        becomeForm(nd == 2 ? planeStrainIdentity : solidIdentity);
        receipt.received();
    }
    return 0;
}

// Asking for the three-dimensional copy gives a solid inner law even when the given material is a
// plane-strain one.
PlaneStressSimplifiedJ2::PlaneStressSimplifiedJ2(int tag, const SimplifiedJ2& material)
    : NDMaterial(tag, classTag), wrappedMaterial(material.getCopy("ThreeDimensional")) {
    startElastic();
}

void PlaneStressSimplifiedJ2::startElastic() {
    state = State{};
    state.tangent = getInitialTangent();
    committed = state;
}

// Static condensation of the out-of-plane row and column under zero stress there. With K = 10 and
// G = 6 a normal diagonal term becomes 18 - 6 * 6 / 18 = 16 and the coupling 6 - 2 = 4.
const Matrix& PlaneStressSimplifiedJ2::getInitialTangent() const {
    const Matrix& T = wrappedMaterial->getInitialTangent();
    Matrix& tangent = condensedTangents.get(3);
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            tangent(a, b) =
                T(inPlane[a], inPlane[b]) - T(inPlane[a], 2) * T(2, inPlane[b]) / T(2, 2);
    return tangent;
}

int PlaneStressSimplifiedJ2::plastIntegrator() {
    // The search starts from the committed out-of-plane strain, not the last trial. Setting
    // previous one away from it lets the first pass through the test on the change.
    double e33 = committed.strain33, previous = e33 + 1;
    Vector& strain = solidStrains.get(6);
    strain(0) = state.strain(0);
    strain(1) = state.strain(1);
    strain(3) = state.strain(2);
    const auto evaluate = [&] {
        strain(2) = e33;
        return wrappedMaterial->setTrialStrain(strain);
    };
    if (evaluate() < 0)
        return -1;
    for (int correction = 0;
         correction < planeStressCorrections && std::abs(e33 - previous) > planeStressTolerance &&
         std::abs(wrappedMaterial->getStress()(2)) > planeStressTolerance;
         ++correction) {
        previous = e33;
        // A Newton step on the out-of-plane strain. In the elastic range the stress is linear in
        // it, so one step suffices: a stress of 0.006 over a stiffness of 18 moves the strain by
        // -0.000333.
        e33 -= wrappedMaterial->getStress()(2) / wrappedMaterial->getTangent()(2, 2);
        if (evaluate() < 0)
            return -1;
    }
    const Vector& sigma = wrappedMaterial->getStress();
    // Either a settled strain or a vanishing stress counts as convergence; the search has failed
    // when both still exceed the tolerance.
    if (std::abs(e33 - previous) > planeStressTolerance &&
        std::abs(sigma(2)) > planeStressTolerance)
        fatalError("Fatal: PlaneStressSimplifiedJ2::plastIntegrator() can not find e33!", "\n");

    state.strain33 = e33;
    const Matrix& T = wrappedMaterial->getTangent();
    for (int a = 0; a < 3; ++a) {
        state.stress(a) = sigma(inPlane[a]);
        for (int b = 0; b < 3; ++b)
            state.tangent(a, b) =
                T(inPlane[a], inPlane[b]) - T(inPlane[a], 2) * T(2, inPlane[b]) / T(2, 2);
    }
    return 0;
}

int PlaneStressSimplifiedJ2::setTrialStrain(const Vector& strain) {
    if (strain.Size() != 3)
        return fail(-1, "PlaneStressSimplifiedJ2::setTrialStrain - a strain of ", strain.Size(),
                    " entries\n");
    // When the receipt keeps the state for a strain equal to the committed one, the committed
    // results are restored without a new search.
    if (receipt.keeps(strain == committed.strain))
        return revertToLastCommit();
    state.strain = strain;
    return plastIntegrator();
}

int PlaneStressSimplifiedJ2::setTrialStrainIncr(const Vector& increment) {
    if (increment.Size() != 3)
        return fail(-1, "PlaneStressSimplifiedJ2::setTrialStrainIncr - an increment of ",
                    increment.Size(), " entries\n");
    state.strain = committed.strain;
    state.strain += increment;
    if (receipt.keeps(state.strain == committed.strain))
        return revertToLastCommit();
    return plastIntegrator();
}

// The inner law holds the plastic history and this one the out-of-plane strain, so the two are
// committed together.
int PlaneStressSimplifiedJ2::commitState() {
    committed = state;
    return wrappedMaterial->commitState();
}

int PlaneStressSimplifiedJ2::revertToLastCommit() {
    receipt.release();
    state = committed;
    return wrappedMaterial->revertToLastCommit();
}

int PlaneStressSimplifiedJ2::revertToStart() {
    receipt.release();
    const int result = wrappedMaterial->revertToStart();
    startElastic();
    return result;
}

// The cast to a reference throws if the inner law is not a SimplifiedJ2. The copy starts without
// history.
std::unique_ptr<NDMaterial> PlaneStressSimplifiedJ2::getCopy() const {
    return std::make_unique<PlaneStressSimplifiedJ2>(
        getTag(), dynamic_cast<const SimplifiedJ2&>(*wrappedMaterial));
}

std::unique_ptr<NDMaterial> PlaneStressSimplifiedJ2::getCopy(std::string_view type) const {
    return type == "PlaneStress" ? getCopy() : nullptr;
}

std::unique_ptr<Response> PlaneStressSimplifiedJ2::setResponse(Words words, VLM_Stream&) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "stress", "stresses"))
        return std::make_unique<MaterialResponse>(*this, 1, Vector(3));
    if (isOneOf(word, "strain", "strains"))
        return std::make_unique<MaterialResponse>(*this, 2, Vector(3));
    if (isOneOf(word, "tangent", "Tangent"))
        return std::make_unique<MaterialResponse>(*this, 3, Matrix(3, 3));
    if (isOneOf(word, "strain33", "Strain33"))
        return std::make_unique<MaterialResponse>(*this, 4, 0.0);
    return nullptr;
}

int PlaneStressSimplifiedJ2::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case -1: return -1;
    case 1: return info.setVector(state.stress);
    case 2: return info.setVector(state.strain);
    case 3: return info.setMatrix(state.tangent);
    case 4: return info.setDouble(state.strain33);
    default: return 0;
    }
}

int PlaneStressSimplifiedJ2::transfer(Transfer& io) {
    const auto failed = [&] {
        return fail(-1, "PlaneStressSimplifiedJ2::", io.pick("sendSelf", "recvSelf"),
                    " - failed to transfer its data\n");
    };
    // The inner law's key goes first, because a receiver must recreate that object before its own
    // transfer can fill it. An order other than 6 is refused, since the search addresses six
    // components.
    MemberKey key = io.keyOf(wrappedMaterial);
    if (io.id(getDbTag(), tagField(), key) < 0 || !io.recreate(wrappedMaterial, key))
        return failed();
    if (io.vector(getDbTag(), committed.strain, committed.stress, committed.tangent,
                  committed.strain33) < 0 ||
        wrappedMaterial->transfer(io) < 0 || wrappedMaterial->getOrder() != 6)
        return failed();
    if (io.receiving()) {
        state = committed;
        receipt.received();
    }
    return 0;
}

} // namespace velmora
