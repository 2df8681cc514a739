/*
 * Lets a six-component material serve a form with fewer components. A trial strain is placed into
 * the full strain vector, and the form's balance then varies the condensed strains, calling
 * evaluate on the wrapped material, until the matching stresses vanish. Results are read from the
 * wrapped material and reduced to the form's components in work objects that the adapters share.
 * The adapter keeps its own trial and committed strain, which must be committed, reverted and
 * transferred together with the wrapped material's state.
 */
#include "material/nd/adapter/DimensionAdapter.h"

#include "core/channel/Transfer.h"
#include "core/numeric/EigenViews.h"
#include "core/numeric/WorkArea.h"

namespace velmora {

namespace {

constexpr int solidOrder = 6;

// No adapter is three-dimensional, so none can be inside another.
WorkArea<Vector> strainResults, stressResults;
WorkArea<Matrix> tangentResults;

} // namespace

// A plane strain adapter may fall back on a plain copy, for a material that does not answer to
// "ThreeDimensional". The order is checked afterwards because that copy need not have six
// components.
DimensionAdapter::DimensionAdapter(const Kind& kind, int tag, const NDMaterial& material)
    : NDMaterial(tag, kind.classTag), wrappedMaterial(material.getCopy("ThreeDimensional")),
      kind(kind) {
    if (!wrappedMaterial && serves(forms::planeStrain))
        wrappedMaterial = material.getCopy();
    if (!wrappedMaterial || wrappedMaterial->getOrder() != solidOrder)
        fatalError(kind.name, "::", kind.name, " -- failed to get copy of material\n");
}

std::unique_ptr<NDMaterial> DimensionAdapter::make(std::string_view type,
                                                   const NDMaterial& material) {
    const DimensionForm* form = forms::named(type);
    if (!form || form->condensed.empty())
        return nullptr;
    // Tried before an adapter is built, as the constructor ends the command on failure where this
    // function returns null.
    const auto solid = material.getCopy("ThreeDimensional");
    if (!solid)
        return nullptr;
    if (form == &forms::planeStress)
        return std::make_unique<PlaneStressMaterial>(material.getTag(), *solid);
    if (form == &forms::plateFiber)
        return std::make_unique<PlateFiberMaterial>(material.getTag(), *solid);
    if (form == &forms::beamFiber)
        return std::make_unique<BeamFiberMaterial>(material.getTag(), *solid);
    return std::make_unique<BeamFiberMaterial2d>(material.getTag(), *solid);
}

DimensionForm::Evaluation DimensionAdapter::evaluate(const SolidComponents& tried) {
    SolidComponents values = tried;
    const Vector solidStrain(values.data(), solidOrder);
    if (wrappedMaterial->setTrialStrain(solidStrain) < 0) {
        report(kind.name, "::setTrialStrain", kind.failure, solidStrain);
        return {true, {}, {}};
    }
    // With nothing condensed there is no stress to bring to zero, so the results are not fetched.
    if (kind.form.condensed.empty())
        return {false, {}, {}};
    return {false, wrappedMaterial->getStress(), wrappedMaterial->getTangent()};
}

int DimensionAdapter::setTrialStrain(const Vector& newStrain) {
    // The condensed strains start from their committed values, not from an earlier trial, so
    // repeated trials in a step begin alike.
    strain = committedStrain;
    if (!kind.form.place(newStrain, strain))
        return -1;
    const auto outcome = kind.form.balance(
        [this](const SolidComponents& tried) { return evaluate(tried); }, kind.limits, strain);
    if (outcome == DimensionForm::Outcome::NotConverged)
        report(kind.name, "::setTrialStrain - the condensed stresses did not vanish in ",
               kind.limits.maxPasses, " iterations\n");
    return outcome == DimensionForm::Outcome::Converged ? 0 : -1;
}

const Vector& DimensionAdapter::getStrain() const {
    return kind.form.retain(strain, strainResults.get(getOrder()));
}

const Vector& DimensionAdapter::getStress() const {
    return kind.form.retain(wrappedMaterial->getStress(), stressResults.get(getOrder()));
}

const Matrix& DimensionAdapter::getTangent() const {
    return kind.form.condense(wrappedMaterial->getTangent(), tangentResults.get(getOrder()));
}

const Matrix& DimensionAdapter::getInitialTangent() const {
    return kind.form.condense(wrappedMaterial->getInitialTangent(), tangentResults.get(getOrder()));
}

int DimensionAdapter::commitState() {
    committedStrain = strain;
    return wrappedMaterial->commitState();
}

int DimensionAdapter::revertToLastCommit() {
    strain = committedStrain;
    return wrappedMaterial->revertToLastCommit();
}

int DimensionAdapter::revertToStart() {
    strain = {};
    committedStrain = {};
    return wrappedMaterial->revertToStart();
}

// The beam forms answer to their own name alone. The other forms also accept an unknown name or a
// form of the same order, and answer with a copy of themselves.
std::unique_ptr<NDMaterial> DimensionAdapter::getCopy(std::string_view type) const {
    if (serves(forms::beamFiber) || serves(forms::beamFiber2d))
        return type == getType() ? getCopy() : nullptr;
    const DimensionForm* asked = forms::named(type);
    return !asked || asked->order() == getOrder() ? getCopy() : nullptr;
}

int DimensionAdapter::setParameter(Words words, Parameter& parameter) {
    return wrappedMaterial->setParameter(words, parameter);
}

/// Zero for a material that has no sensitivities.
SolidComponents DimensionAdapter::wrappedSensitivity(int gradIndex, bool conditional) {
    SolidComponents q{};
    const Vector& given = wrappedMaterial->getStressSensitivity(gradIndex, conditional);
    // NDMaterial's default is a one-entry zero vector, too short for a six-component view, so q
    // then stays zero.
    if (given.Size() == solidOrder)
        view<6>(q) = view<6>(given);
    return q;
}

/// At the strain given, the condensed stresses stay zero: q_R − D_RC D_CC⁻¹ q_C.
const Vector& DimensionAdapter::getStressSensitivity(int gradIndex, bool conditional) {
    SolidComponents q = wrappedSensitivity(gradIndex, conditional);
    const Matrix& D = wrappedMaterial->getTangent();
    // relief holds −D_CC⁻¹ q_C at the condensed positions. With one of them, D_RC = 1, D_CC = 4,
    // q_R = 3 and q_C = 2, it is −0.5, which makes q_R 2.5 and q_C 0.
    const SolidComponents relief = kind.form.relief(D, q);
    view<6>(q) += view<6, 6>(D) * view<6>(relief);
    return kind.form.retain(q, stressResults.get(getOrder()));
}

/// The wrapped material commits the whole strain gradient, with that of the condensed strains that
/// keeps their stresses zero: −D_CC⁻¹ (D_CR g + s_C).
int DimensionAdapter::commitSensitivity(const Vector& strainGradient, int gradIndex,
                                        int numGradients) {
    SolidComponents gradient{};
    if (!kind.form.place(strainGradient, gradient))
        return -1;
    // Starts from the derivative at fixed strain, to which D times the given gradient is added.
    // With D_CR = 1, D_CC = 4, g = 2 and s_C = 2, q_C becomes 4 and the condensed strain gradient
    // −1.
    SolidComponents q = wrappedSensitivity(gradIndex, true);
    const Matrix& D = wrappedMaterial->getTangent();
    view<6>(q) += view<6, 6>(D) * view<6>(gradient);
    const SolidComponents relief = kind.form.relief(D, q);
    view<6>(gradient) += view<6>(relief);
    return wrappedMaterial->commitSensitivity(Vector(gradient.data(), solidOrder), gradIndex,
                                              numGradients);
}

void DimensionAdapter::Print(VLM_Stream& stream, int flag) {
    if (kind.title)
        stream << kind.title << " Tag: " << getTag() << "\nusing the 3D material : \n";
    else
        stream << kind.name << ", tag: " << getTag()
               << "\n\tWrapped material: " << wrappedMaterial->getTag() << "\n";
    wrappedMaterial->Print(stream, flag);
}

int DimensionAdapter::transfer(Transfer& io) {
    const auto failed = [&](int code, const char* item) {
        return fail(code, kind.name,
                    io.pick("::sendSelf() - failed to send ", "::recvSelf() - failed to receive "),
                    item, "\n");
    };

    // Both directions run the same sequence: the key, the condensed strains, then the wrapped
    // material. The key comes first because a receiver needs an object of the right class before
    // that object can read its own record.
    MemberKey key = io.keyOf(wrappedMaterial);
    if (const int result = io.id(getDbTag(), tagField(), key); result < 0)
        return failed(result, "id data");
    if (!io.recreate(wrappedMaterial, key))
        return fail(-1, kind.name,
                    "::recvSelf() - failed to get a material of type: ", key.classTag, "\n");

    // The form fixes the length, so sender and receiver agree on it; on receipt the values copied
    // here are overwritten.
    std::vector<double> condensed;
    for (const int position : kind.form.condensed)
        condensed.push_back(committedStrain[position]);
    if (const int result = condensed.empty() ? 0 : io.vector(getDbTag(), condensed); result < 0)
        return failed(result, "vector data");
    if (const int result = wrappedMaterial->transfer(io); result < 0)
        return failed(result, "vector material");

    if (io.receiving()) {
        if (wrappedMaterial->getOrder() != solidOrder)
            return failed(-1, "vector material");
        // The retained strains are not in the adapter's record: they come back from the wrapped
        // material, whose order is checked first because retain works on six components.
        kind.form.place(
            kind.form.retain(wrappedMaterial->getStrain(), strainResults.get(getOrder())),
            committedStrain);
        for (std::size_t i = 0; i < condensed.size(); ++i)
            committedStrain[kind.form.condensed[i]] = condensed[i];
        strain = committedStrain;
    }
    return 0;
}

} // namespace velmora
