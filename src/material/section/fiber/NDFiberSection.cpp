/*
 * Integrates multiaxial materials over a section. For each fiber an operator B turns the section
 * deformation e into strains B e, and stress and tangent return to the section as A Bᵀσ and A BᵀD
 * B. The Kinematics parameter supplies B and the sizes, and may add warping terms. forEachFiber
 * feeds the sums of forces and stiffness, while forEachDerivative also supplies the derivative of
 * B for the sensitivity methods, which rely on the deformation stored by the last trial.
 */
#include "material/section/fiber/NDFiberSection.h"

#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
#include "material/section/fiber/BeamKinematics.h"

#include <cmath>

namespace velmora {

namespace {

/// Calls `visit(fiber, B)` for each fiber.
template <class Kinematics, class Visit>
void forEachFiber(const FiberSet<NDMaterial>& fibers, double alpha, Visit visit) {
    const Kinematics kinematics(fibers);
    // B enters the stiffness twice, so an entry scaled by r on both sides gives a factor alpha:
    // 0.64 gives r = 0.8. Alpha must not be negative.
    const double r = std::sqrt(alpha);
    for (const auto& fiber : fibers.all()) {
        const double y = fiber.y - fibers.yBar;
        auto B = Kinematics::beamOperator(y, fiber.z - fibers.zBar, r);
        kinematics.addWarping(B, y, r);
        visit(fiber, B);
    }
}

} // namespace

template <class Kinematics>
NDFiberSection<Kinematics>::NDFiberSection(int tag, int classTag, const char* classType,
                                           Fibers givenFibers, double alpha)
    : FiberSection(tag, classTag, classType, Kinematics::codes(), Kinematics::space, givenFibers),
      alpha(alpha), deformationSensitivity(getOrder()) {}

template <class Kinematics>
void NDFiberSection<Kinematics>::layOutMaterials(std::span<const NDMaterial* const> materials,
                                                 const SectionIntegration& layout) {
    std::vector<std::unique_ptr<NDMaterial>> copies;
    for (const NDMaterial* material : materials) {
        copies.push_back(material->getCopy(Kinematics::materialForm));
        // The failed copy stays as a null at the end of the list, which goes to layOut in that
        // state.
        if (!copies.back())
            break;
    }
    layOut(layout, std::move(copies));
}

template <class Kinematics>
template <class Prepare>
void NDFiberSection<Kinematics>::integrate(Prepare prepare) {
    using K = Kinematics;
    typename K::Force s = K::Force::Zero();
    typename K::Tangent k = K::Tangent::Zero();
    forEachFiber<K>(fibers, alpha, [&](const Set::Entry& fiber, const typename K::Operator& B) {
        prepare(*fiber.material, B);
        const typename K::Operator weighted = fiber.area * B;
        s.noalias() += weighted.transpose() * view<K::numStrains>(fiber.material->getStress());
        k.noalias() += weighted.transpose() *
                       (view<K::numStrains, K::numStrains>(fiber.material->getTangent()) * B);
    });
    view<K::order>(force) = s;
    view<K::order, K::order>(tangent) = k;
}

template <class Kinematics>
int NDFiberSection<Kinematics>::setTrialSectionDeformation(const Vector& trialDeformation) {
    // Kept for the sensitivity methods, which need the deformation after this call.
    deformation = trialDeformation;
    const typename Kinematics::Force e = view<Kinematics::order>(deformation);
    int result = 0;
    integrate([&](NDMaterial& material, const typename Kinematics::Operator& B) {
        typename Kinematics::Strain strain = B * e;
        // The codes are summed and the loop goes on after a failure, so each fiber receives its
        // trial strain.
        result += material.setTrialStrain(Vector(strain.data(), Kinematics::numStrains));
    });
    return result;
}

template <class Kinematics>
void NDFiberSection<Kinematics>::sumFibers() {
    // With nothing to prepare, the sums come from the present state of the materials.
    integrate([](NDMaterial&, const typename Kinematics::Operator&) {});
}

template <class Kinematics>
const Matrix& NDFiberSection<Kinematics>::getInitialTangent() const {
    using K = Kinematics;
    // One matrix for each kind of kinematics, shared by its sections, so a result must be used
    // before the next call. The section's own tangent is not touched.
    static Matrix initialTangent(getOrder(), getOrder());
    typename K::Tangent k = K::Tangent::Zero();
    forEachFiber<K>(fibers, alpha, [&](const Set::Entry& fiber, const typename K::Operator& B) {
        const auto D = view<K::numStrains, K::numStrains>(fiber.material->getInitialTangent());
        k.noalias() += fiber.area * B.transpose() * (D * B);
    });
    view<K::order, K::order>(initialTangent) = k;
    return initialTangent;
}

template <class Kinematics>
std::unique_ptr<Response> NDFiberSection<Kinematics>::setResponse(Words words, VLM_Stream& output) {
    if (namesFiber(words))
        return fibers.setFiberResponse(words, output);
    return SectionForceDeformation::setResponse(words, output);
}

template <class Kinematics>
int NDFiberSection<Kinematics>::setParameter(Words words, Parameter& parameter) {
    // Tested first, so a request that mentions alpha is never offered to the materials.
    if (mentions(wordAt(words, 0), "alpha"))
        return parameter.addObject(AlphaParameter, *this, alpha);
    return FiberSection::setParameter(words, parameter);
}

template <class Kinematics>
int NDFiberSection<Kinematics>::updateParameter(int parameterID, Information& info) {
    if (parameterID != AlphaParameter)
        return -1;
    // Force and tangent keep their old values until the fibers are next summed, because B is built
    // afresh from alpha each time.
    alpha = info.doubleValue;
    return 0;
}

template <class Kinematics>
int NDFiberSection<Kinematics>::activateParameter(int parameterID) {
    // Decides whether forEachDerivative lets alpha vary.
    activeParameter.activate(parameterID);
    return 0;
}

template <class Kinematics>
template <class Visit>
void NDFiberSection<Kinematics>::forEachDerivative(Visit visit) const {
    using Operator = typename Kinematics::Operator;
    const Kinematics kinematics(fibers);
    // These spans point into a buffer shared by all fiber sets, so visit must not ask any set for
    // derivatives.
    const Set::Derivatives slopes = fibers.derivatives();
    const double r = std::sqrt(alpha);
    // The derivative of the square root: alpha = 0.64 gives 0.5 / 0.8 = 0.625. Alpha must be
    // positive when it is the active parameter.
    const double dr = activeParameter.contains(AlphaParameter) ? 0.5 / r : 0;
    const double dh = kinematics.heightDerivative(slopes.y);
    const Operator constantPart = Kinematics::beamOperator(0, 0, 0);
    for (std::size_t i = 0; const auto& fiber : fibers.all()) {
        const double y = fiber.y - fibers.yBar;
        Operator B = Kinematics::beamOperator(y, fiber.z - fibers.zBar, r);
        kinematics.addWarping(B, y, r);
        // Evaluating the operator at the slopes keeps its constant entries, so these are
        // subtracted: an entry 1 becomes 1 - 1 = 0, and an entry -y becomes -dy. The axis does not
        // follow the layout, so the slope of a height is also that of its lever arm.
        Operator dB = Kinematics::beamOperator(slopes.y[i], 0, dr) - constantPart;
        kinematics.addWarpingDerivative(dB, y, r, slopes.y[i], dh, dr);
        // The index advances here, after its last use for the heights.
        visit(fiber, B, dB, slopes.area[i++]);
    }
}

template <class Kinematics>
const Vector& NDFiberSection<Kinematics>::getStressResultantSensitivity(int gradIndex,
                                                                        bool conditional) {
    using K = Kinematics;
    using Strain = typename K::Strain;
    static Vector sensitivity(getOrder());
    // Only the planar section without warping passes the caller's choice on.
    conditional = conditional || !std::is_same_v<K, PlanarKinematics>;
    const auto e = view<K::order>(deformation);
    typename K::Force ds = K::Force::Zero();
    forEachDerivative([&](const Set::Entry& fiber, const auto& B, const auto& dB, double dA) {
        NDMaterial& material = *fiber.material;
        // Copied, because the calls on the material below could reuse the storage behind its
        // answer.
        const Strain stress = view<K::numStrains>(material.getStress());
        // The stress change from the moving operator at a fixed deformation; the material's own
        // derivative is added to it.
        Strain dStress = view<K::numStrains, K::numStrains>(material.getTangent()) * (dB * e);
        // A material without sensitivities may answer with a vector of another size.
        const Vector& own = material.getStressSensitivity(gradIndex, conditional);
        if (own.Size() == K::numStrains)
            dStress += view<K::numStrains>(own);
        // With the next line this is the product rule for A Bᵀσ: the changes of stress, of area
        // and of operator each add a term.
        ds += B.transpose() * (fiber.area * dStress + dA * stress);
        ds += fiber.area * dB.transpose() * stress;
    });
    view<K::order>(sensitivity) = ds;
    return sensitivity;
}

template <class Kinematics>
const Matrix& NDFiberSection<Kinematics>::getInitialTangentSensitivity(int gradIndex) {
    using K = Kinematics;
    static Matrix sensitivity(getOrder(), getOrder());
    typename K::Tangent dk = K::Tangent::Zero();
    forEachDerivative([&](const Set::Entry& fiber, const auto& B, const auto& dB, double dA) {
        NDMaterial& material = *fiber.material;
        // Copied for the same reason as the stress above, since the material is asked for a second
        // matrix before D is used.
        const FixedMatrix<K::numStrains, K::numStrains> D =
            view<K::numStrains, K::numStrains>(material.getInitialTangent());
        // A material without this derivative still contributes the terms from changing areas and
        // operators.
        if (material.givesInitialTangentSensitivity()) {
            const Matrix& own = material.getInitialTangentSensitivity(gradIndex);
            if (own.noRows() == K::numStrains && own.noCols() == K::numStrains)
                dk.noalias() +=
                    fiber.area * B.transpose() * (view<K::numStrains, K::numStrains>(own) * B);
        }
        dk.noalias() += dA * B.transpose() * (D * B);
        // B stands on both sides of D, so its change adds two terms, each the transpose of the
        // other when D is symmetric.
        dk.noalias() += fiber.area * (dB.transpose() * (D * B) + B.transpose() * (D * dB));
    });
    view<K::order, K::order>(sensitivity) = dk;
    return sensitivity;
}

template <class Kinematics>
bool NDFiberSection<Kinematics>::differentiatesInitialTangent(int) const {
    for (const auto& fiber : fibers.all())
        if (!fiber.material->givesInitialTangentSensitivity())
            return false;
    return true;
}

template <class Kinematics>
int NDFiberSection<Kinematics>::commitSensitivity(const Vector& deformationGradient, int gradIndex,
                                                  int numGradients) {
    deformationSensitivity = deformationGradient;
    const auto e = view<Kinematics::order>(deformation);
    const auto de = view<Kinematics::order>(deformationSensitivity);
    forEachDerivative([&](const Set::Entry& fiber, const auto& B, const auto& dB, double) {
        // The product rule for B e. The area's derivative is left out because strains do not
        // depend on it.
        typename Kinematics::Strain dStrain = B * de + dB * e;
        fiber.material->commitSensitivity(Vector(dStrain.data(), Kinematics::numStrains), gradIndex,
                                          numGradients);
    });
    return 0;
}

template <class Kinematics>
void NDFiberSection<Kinematics>::Print(VLM_Stream& stream, int flag) {
    printHeading(stream, getClassType());
    if (fibers.isSpatial())
        stream << "\tCentroid (y,z): " << fibers.yBar << " " << fibers.zBar << "\n";
    else
        stream << "\tCentroid: " << fibers.yBar << "\n";
    stream << "\tShape factor, alpha = " << alpha << "\n";
    if (fibers.isSpatial())
        printFibers(stream, flag, "(y,z) = ", " ", "");
    else
        printFibers(stream, flag);
}

template <class Kinematics>
int NDFiberSection<Kinematics>::transferRecords(Transfer& io) {
    // The base records go first and alpha follows as a vector of its own; both directions share
    // this order.
    if (const int result = FiberSection::transferRecords(io); result < 0)
        return result;
    return io.vector(getDbTag(), alpha) < 0 ? failRecord(io) : 0;
}

template <class Kinematics>
int NDFiberSection<Kinematics>::failRecord(const Transfer& io) const {
    return fail(-1, getClassType(),
                io.pick("::sendSelf - failed to send", "::recvSelf - failed to recv"),
                " section data\n");
}

// The templates are defined in this file, so another kind of kinematics needs its own
// instantiation here.
template class NDFiberSection<PlanarKinematics>;
template class NDFiberSection<SpatialKinematics>;
template class NDFiberSection<WarpingKinematics>;

} // namespace velmora
