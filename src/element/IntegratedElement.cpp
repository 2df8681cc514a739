/*
 * Does the bookkeeping for elements that hold a material law at each quadrature point: commits and
 * reverts run over the laws, the subclass's `addStiffness` forms the stiffness, and results are
 * described point by point. The constructor makes one empty slot for each point of the rule, so a
 * subclass or `transferLaws` must fill the slots before a method reaches into a law. The slots,
 * the rule's points and the reported numbers share one order.
 */
#include "element/IntegratedElement.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "domain/response/ElementOutput.h"
#include "material/Members.h"
#include "material/nd/NDMaterial.h"
#include "material/section/SectionForceDeformation.h"

namespace velmora {

namespace {

WorkArea<Vector> collectedValues;

} // namespace

template <class Law>
IntegratedElement<Law>::IntegratedElement(int tag, int classTag, std::span<const int> nodeTags,
                                          const Layout& layout)
    : FixedNodeElement(tag, classTag, nodeTags), layout(layout), laws(layout.rule.size()) {}

// Defaulted here because destroying `laws` needs the complete `Law` type, which the header only
// forward-declares.
template <class Law>
IntegratedElement<Law>::~IntegratedElement() = default;

template <class Law>
int IntegratedElement<Law>::commitState() {
    const int result = Element::commitState();
    // The results are added, so a failure in the base class does not keep the laws from
    // committing.
    return result + sumOver(laws, &Law::commitState);
}

template <class Law>
int IntegratedElement<Law>::revertToLastCommit() {
    return sumOver(laws, &Law::revertToLastCommit);
}

template <class Law>
int IntegratedElement<Law>::revertToStart() {
    return sumOver(laws, &Law::revertToStart);
}

template <class Law>
const Matrix& IntegratedElement<Law>::getTangentStiff() const {
    Matrix& K = workMatrix();
    addStiffness(Stiffness::Current, K);
    return K;
}

template <class Law>
const Matrix& IntegratedElement<Law>::getInitialStiff() const {
    // `emplace` fills the optional, so the integration runs once and later calls return the same
    // matrix.
    if (!initialStiffness)
        addStiffness(Stiffness::Initial, initialStiffness.emplace(getNumDOF(), getNumDOF()));
    return *initialStiffness;
}

template <class Law>
int IntegratedElement<Law>::addLoad(ElementalLoad&, double) {
    return fail(-1, getClassType(), "::addLoad - load type unknown for ele with tag: ", getTag(),
                "\n");
}

// `hasMass` asks this function rather than the laws, so a subclass that overrides the density
// changes that answer too.
template <class Law>
double IntegratedElement<Law>::densityAt(int point) const {
    return laws[point]->getRho();
}

template <class Law>
bool IntegratedElement<Law>::hasMass() const {
    for (int point = 0; point < numPoints(); ++point)
        if (densityAt(point) != 0)
            return true;
    return false;
}

template <class Law>
bool IntegratedElement<Law>::suits(const Law* law) const {
    // The null test comes first, so an empty slot gives false without being dereferenced.
    return law && law->getOrder() == layout.order;
}

template <class Law>
int IntegratedElement<Law>::refuseShape() const {
    return fail(-1, "WARNING ", getClassType(), "::setDomain() - element ", getTag(),
                " has a Jacobian that is not positive: check the order of its nodes\n");
}

template <class Law>
void IntegratedElement<Law>::beginPoint(int point, VLM_Stream& output) const {
    // The tag is left open: the caller adds its content and must close it with `endTag`.
    output.tag("GaussPoint");
    output.attr("number", point + 1);
    if (layout.isPlane) {
        output.attr("eta", layout.rule[point].position[0]);
        output.attr("neta", layout.rule[point].position[1]);
    }
}

template <class Law>
std::unique_ptr<Response> IntegratedElement<Law>::setPointResponse(Words words,
                                                                   VLM_Stream& output) {
    const int point = memberIndex(laws, wordAt(words, 0));
    // A word that names no point returns before anything is written, so no tag stays open.
    if (point < 0)
        return nullptr;
    beginPoint(point, output);
    auto response = laws[point]->setResponse(wordsAfter(words, 1), output);
    output.endTag();
    return response;
}

template <class Law>
ElementOutput& IntegratedElement<Law>::describePoints(ElementOutput& description,
                                                      VLM_Stream& output, const char* lawTag,
                                                      Labels labels) const {
    for (int point = 0; point < numPoints(); ++point) {
        beginPoint(point, output);
        output.tag(lawTag);
        output.attr("classType", laws[point]->getClassTag());
        output.attr("tag", laws[point]->getTag());
        description.columns(labels);
        // The first call closes `lawTag`, the second the tag that `beginPoint` opened.
        output.endTag();
        output.endTag();
    }
    return description;
}

template <class Law>
int IntegratedElement<Law>::collect(PointQuantity quantity, Information& info) const {
    // With 4 points and 3 components this holds 12 values, and the second point's fill entries 3
    // to 5. Each law must give at least `layout.order` values, which `suits` checks.
    Vector& values = collectedValues.get(numPoints() * layout.order);
    double* next = values.begin();
    for (const auto& law : laws)
        next = std::copy_n(std::invoke(quantity, *law).begin(), layout.order, next);
    return info.setVector(values);
}

template <class Law>
Vector IntegratedElement<Law>::componentAtPoints(PointQuantity quantity, int number) const {
    Vector values(numPoints());
    // A number outside 1 to `order` skips the loop, so no law is read beyond its components.
    if (number >= 1 && number <= layout.order)
        for (int point = 0; point < numPoints(); ++point)
            values(point) = std::invoke(quantity, *laws[point])(number - 1);
    return values;
}

template <class Law>
auto IntegratedElement<Law>::keysOfLaws(Transfer& io) const -> LawKeys {
    LawKeys keys;
    for (const MemberKey& key : io.keysOf(laws)) {
        keys.classTags.push_back(key.classTag);
        keys.dbTags.push_back(key.dbTag);
    }
    return keys;
}

template <class Law>
int IntegratedElement<Law>::transferLaws(Transfer& io, const LawKeys& keys) {
    for (int point = 0; point < numPoints(); ++point) {
        // The slot must hold a law of the recorded class before that law can read its own data.
        if (!io.recreate(laws[point], {keys.classTags[point], keys.dbTags[point]}))
            return refuseLawClass(point, keys.classTags[point]);
        const int result = laws[point]->transfer(io);
        if (result < 0 && io.sending())
            return failure(io).of("its Material", result);
        // A law that arrives intact but with the wrong number of components is refused too. Its
        // result may be 0, so `std::min` turns that into -1, while a result of -3 stays -3.
        if (result < 0 || !suits(laws[point].get()))
            return fail(std::min(result, -1), getClassType(), "::recvSelf() - material ", point,
                        "failed to recv itself\n");
    }
    return 0;
}

template <class Law>
int IntegratedElement<Law>::refuseLawClass(int, int lawClassTag) const {
    constexpr const char* familyName = std::is_same_v<Law, NDMaterial> ? "NDMaterial" : "section";
    return fail(-1, getClassType(), "::recvSelf() - Broker could not create ", familyName,
                " of class type ", lawClassTag, "\n");
}

// The member bodies live in this file and the header declares these instances `extern`, so a
// further law type needs a line in both places.
template class IntegratedElement<NDMaterial>;
template class IntegratedElement<SectionForceDeformation>;

} // namespace velmora
