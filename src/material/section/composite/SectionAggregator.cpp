/*
 * Extends an optional base section with uniaxial materials that each supply one further component.
 * The base fills the leading rows and the materials follow in the order given, so the split at
 * baseOrder governs how deformations are handed out and how gather puts results together. The
 * parts hold the state; the vectors and matrices here are buffers that are refilled on request and
 * shared by several getters. The constructor or a receiving transfer has to call arrange once the
 * parts are known, before any of this works.
 */
#include "material/section/composite/SectionAggregator.h"

#include "core/channel/Transfer.h"
#include "domain/response/Response.h"
#include "material/Members.h"
#include "material/section/Requests.h"

#include <functional>

namespace velmora {

namespace {

using Section = SectionForceDeformation;

/// The inverse of the tangent, or of the stand-in for a tangent of zero.
double flexibilityOf(const UniaxialMaterial& material, bool& singular) {
    // A stiffness of 200 gives 0.005. At zero the division is avoided by using a small share of
    // the initial tangent, and the caller learns of it through `singular`, which is set but never
    // cleared here.
    if (const double stiffness = material.getTangent(); stiffness != 0)
        return 1 / stiffness;
    singular = true;
    return 1 / (Section::singularStiffnessShare * material.getInitialTangent());
}

const char* couldNot(const Transfer& io) {
    return io.pick("SectionAggregator::sendSelf -- could not send ",
                   "SectionAggregator::recvSelf -- could not receive ");
}

} // namespace

SectionAggregator::SectionAggregator(int tag, const Section* baseSection,
                                     std::span<const UniaxialMaterial* const> materials,
                                     const ID& materialCodes)
    : SectionForceDeformation(tag, classTag), base(baseSection ? baseSection->getCopy() : nullptr),
      additionCodes(materialCodes) {
    const char* where = "SectionAggregator::SectionAggregator ";
    // A null copy is an error only if a base was asked for; without one, a null `base` is a
    // regular state.
    if (baseSection && !base)
        fatalError(where, tag, " -- failed to get copy of section\n");
    for (const UniaxialMaterial* material : materials)
        if (!additions.emplace_back(material->getCopy()))
            fatalError(where, base ? "" : "  ", tag, " -- failed to copy uniaxial material\n");
    // The order is the base's plus one for each material, so a base of order 3 takes at most seven
    // materials: 3 + 8 = 11 exceeds the limit of 10.
    if (const auto order = (base ? base->getOrder() : 0) + std::ssize(additions); order > maxOrder)
        fatalError(where, "  ", tag, base ? " " : "",
                   " -- order too big, need to modify the #define in SectionAggregator.cpp to ",
                   order, "\n");
    arrange();
}

// With a base of (P, Mz) and one material for Vy, the codes become (P, Mz, Vy) and the base order
// is 2. Repeated codes are not merged: each material keeps a row of its own.
void SectionAggregator::arrange() {
    codes = base ? base->getType() : ID();
    // Sized before the additions' codes are appended, because baseOrder reads the base's order
    // from this vector's length.
    baseValues = Vector(codes.Size());
    for (const int code : additionCodes)
        codes.append(code);
    deformation = force = Vector(getOrder());
    tangent = flexibility = Matrix(getOrder(), getOrder());
}

// The base's rows lead the aggregate, so its share is the first baseOrder values. The buffer is
// overwritten by the next call.
const Vector& SectionAggregator::shareOfBase(const Vector& values) {
    std::copy_n(values.begin(), baseOrder(), baseValues.begin());
    return baseValues;
}

// `ofSection` and `ofMaterial` may be member pointers or lambdas, as std::invoke accepts both. The
// first has to yield a whole vector or matrix, the second one number. In the example at arrange,
// the base fills rows 0 and 1, and the material fills row 2 or the diagonal term (2, 2).
template <class Result, class OfSection, class OfMaterial>
const Result& SectionAggregator::gather(Result& result, OfSection ofSection,
                                        OfMaterial ofMaterial) const {
    constexpr bool isMatrix = std::is_same_v<Result, Matrix>;
    // The base's part is added to what is there, and the terms that couple the base to the
    // additions are never written, so old contents have to go first.
    result.Zero();
    if (base) {
        if constexpr (isMatrix)
            result.Assemble(std::invoke(ofSection, *base), 0, 0);
        else
            result.Assemble(std::invoke(ofSection, *base), 0);
    }
    for (int i = baseOrder(); const auto& addition : additions) {
        if constexpr (isMatrix)
            result(i, i) = std::invoke(ofMaterial, *addition);
        else
            result(i) = std::invoke(ofMaterial, *addition);
        ++i;
    }
    return result;
}

// The operation is a generic lambda, since it has to accept both a section and a material, which
// need share no base type. Every part is called, even after one has returned an error.
template <class Operation>
int SectionAggregator::applyToAll(Operation operation) {
    int result = base ? operation(*base) : 0;
    for (const auto& addition : additions)
        result += operation(*addition);
    return result;
}

int SectionAggregator::setTrialSectionDeformation(const Vector& trialDeformation) {
    // Nothing is stored here: getSectionDeformation later reads the values back from the parts.
    int result = base ? base->setTrialSectionDeformation(shareOfBase(trialDeformation)) : 0;
    for (int i = baseOrder(); const auto& addition : additions)
        result += addition->setTrialStrain(trialDeformation(i++));
    return result;
}

const Vector& SectionAggregator::getSectionDeformation() const {
    return gather(deformation, &Section::getSectionDeformation, &UniaxialMaterial::getStrain);
}

const Vector& SectionAggregator::getStressResultant() const {
    return gather(force, &Section::getStressResultant, &UniaxialMaterial::getStress);
}

const Matrix& SectionAggregator::getSectionTangent() const {
    return gather(tangent, &Section::getSectionTangent, &UniaxialMaterial::getTangent);
}

const Matrix& SectionAggregator::getInitialTangent() const {
    // Uses the same matrix as getSectionTangent, so a reference obtained from either call shows
    // the result of the latest one.
    return gather(tangent, &Section::getInitialTangent, &UniaxialMaterial::getInitialTangent);
}

const Matrix& SectionAggregator::getSectionFlexibility() const {
    bool singular = false;
    // The lambda carries the flag out of gather, so that one singular material marks the whole
    // aggregate.
    gather(flexibility, &Section::getSectionFlexibility,
           [&singular](const UniaxialMaterial& material) {
               return flexibilityOf(material, singular);
           });
    // The base is asked only after gather has requested its flexibility, so that its answer can
    // reflect that calculation. The flag is assigned afresh each time, and so can also return to
    // false.
    singularTangent = singular || (base && base->isTangentSingular());
    return flexibility;
}

const Matrix& SectionAggregator::getInitialFlexibility() const {
    return gather(
        flexibility, &Section::getInitialFlexibility,
        [](const UniaxialMaterial& material) { return 1 / material.getInitialTangent(); });
}

int SectionAggregator::commitState() {
    return applyToAll([](auto& part) { return part.commitState(); });
}

int SectionAggregator::revertToLastCommit() {
    return applyToAll([](auto& part) { return part.revertToLastCommit(); });
}

int SectionAggregator::revertToStart() {
    return applyToAll([](auto& part) { return part.revertToStart(); });
}

std::unique_ptr<Section> SectionAggregator::getCopy() const {
    auto copy = std::make_unique<SectionAggregator>(*this);
    // The copy must not keep the key under which the original's record of parts is stored;
    // transfer has ensureDbTag see to a key of its own.
    copy->partsDbTag = 0;
    return copy;
}

// The aggregate answers for its whole state and its whole matrices; what else the base section
// holds (its fibres, say) is the base's to answer.
std::unique_ptr<Response> SectionAggregator::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (base && !namesSectionState(word) && !isOneOf(word, "stiffness", "flexibility"))
        return base->setResponse(words, output);
    return Section::setResponse(words, output);
}

// "material 4 E" passes "E" to the additions with tag 4, while "section E" drops just the first
// word and goes to the base. Other words are offered to the additions and then to the base. The
// result stays -1 if nothing accepts them.
int SectionAggregator::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    int result = -1;
    if (mentions(words[0], "addition") || mentions(words[0], "material")) {
        for (const auto& addition : additions)
            if (words.size() >= 3 && toInt(words[1]) == addition->getTag())
                result = lastAccepted(result, addition->setParameter(words.subspan(2), parameter));
        return result;
    }
    if (mentions(words[0], "section")) {
        if (words.size() < 2)
            return fail(
                -1,
                "SectionAggregator::setParameter() - insufficient argc < 2 for section option. \n");
        return base ? base->setParameter(words.subspan(1), parameter) : -1;
    }
    for (const auto& addition : additions)
        result = lastAccepted(result, addition->setParameter(words, parameter));
    return base ? lastAccepted(result, base->setParameter(words, parameter)) : result;
}

int SectionAggregator::getVariable(std::string_view name, Information& info) {
    constexpr std::pair<std::string_view, int> variables[] = {
        {"axialStrain", SectionCode::P},
        {"curvatureZ", SectionCode::Mz},
        {"curvatureY", SectionCode::My},
    };
    // Cleared before the name is looked up, so an unknown name leaves 0 as well as returning -1.
    info.doubleValue = 0;
    for (const auto& [variable, code] : variables) {
        if (variable != name)
            continue;
        const Vector& values = getSectionDeformation();
        // Several rows can have the same code, as when the base and an addition both have Mz;
        // their values are added, so 0.001 and 0.002 give 0.003.
        for (int i = 0; i < getOrder(); ++i)
            if (codes(i) == code)
                info.doubleValue += values(i);
        return 0;
    }
    return -1;
}

// Shares `force` with getStressResultant. The lambdas take the parts by non-const reference and
// return the section's vector by reference, which avoids a copy.
const Vector& SectionAggregator::getStressResultantSensitivity(int gradIndex, bool conditional) {
    return gather(
        force,
        [=](Section & part) -> auto& {
            return part.getStressResultantSensitivity(gradIndex, conditional);
        },
        [=](UniaxialMaterial& part) { return part.getStressSensitivity(gradIndex, conditional); });
}

const Matrix& SectionAggregator::getSectionTangentSensitivity(int gradIndex) {
    // Written to the matrix that also holds the tangents, so it replaces a tangent returned
    // earlier.
    return gather(
        tangent,
        [=](Section & part) -> auto& { return part.getSectionTangentSensitivity(gradIndex); },
        [=](UniaxialMaterial& part) { return part.getTangentSensitivity(gradIndex); });
}

const Matrix& SectionAggregator::getInitialTangentSensitivity(int gradIndex) {
    return gather(
        tangent,
        [=](Section & part) -> auto& { return part.getInitialTangentSensitivity(gradIndex); },
        [=](UniaxialMaterial& part) { return part.getInitialTangentSensitivity(gradIndex); });
}

int SectionAggregator::commitSensitivity(const Vector& deformationGradient, int gradIndex,
                                         int numGradients) {
    int result = 0;
    // Takes the gradients apart just as setTrialSectionDeformation does the deformations, so both
    // have to follow the same row order.
    if (base)
        result = base->commitSensitivity(shareOfBase(deformationGradient), gradIndex, numGradients);
    for (int i = baseOrder(); const auto& addition : additions)
        result += addition->commitSensitivity(deformationGradient(i++), gradIndex, numGradients);
    return result;
}

void SectionAggregator::Print(VLM_Stream& stream, int flag) {
    // With this flag only the base prints, and an aggregate without a base prints nothing.
    if (flag == 2) {
        if (base)
            base->Print(stream, flag);
        return;
    }
    stream << "\nSection Aggregator, tag: " << getTag() << "\n";
    if (base) {
        stream << "\tSection, tag: " << base->getTag() << "\n";
        base->Print(stream, flag);
    }
    stream << "\tUniaxial Additions\n";
    for (const auto& addition : additions)
        stream << "\t\tUniaxial Material, tag: " << addition->getTag() << "\n";
    stream << "\tUniaxial codes " << additionCodes << "\n";
}

// Sizes and keys go first, then the parts. A receiver needs the counts from the first record to
// size its lists before the second can be read.
int SectionAggregator::transfer(Transfer& io) {
    int orderOfBase = baseOrder();
    int count = additionCodes.Size();
    // Needs to come before the first record, which carries this key to the receiver.
    io.ensureDbTag(partsDbTag);
    if (io.id(getDbTag(), tagField(), partsDbTag, getOrder(), orderOfBase, count) < 0 ||
        !io.resize(count, additions, additionCodes))
        return fail(-1, couldNot(io), "data ID\n");
    // The order of the base stands for its presence: 0 means that no base record follows.
    if (const int result = transferParts(io, orderOfBase != 0); result < 0)
        return result;
    // The combined codes are not sent; they are rebuilt from the received base and
    // `additionCodes`.
    if (io.receiving())
        arrange();
    return 0;
}

int SectionAggregator::transferParts(Transfer& io, bool hasBase) {
    // The base section, if there is one, follows the additions.
    std::vector<int> classTags, dbTags;
    const auto list = [&](MemberKey key) {
        classTags.push_back(key.classTag);
        dbTags.push_back(key.dbTag);
    };
    // Both sides have to list the parts in the same order and number, since the record is read by
    // position. Two additions and a base give three class tags, three keys and two codes.
    for (const auto& addition : additions)
        list(io.keyOf(addition.get()));
    if (hasBase)
        list(io.keyOf(base.get()));
    else if (io.receiving())
        base.reset();
    if (const int result = io.id(partsDbTag, classTags, dbTags, additionCodes); result < 0)
        return fail(result, couldNot(io), "classTags ID\n");

    const char* couldNotGet = "SectionAggregator::recvSelf -- could not get ";
    for (std::size_t i = 0; i < additions.size(); ++i) {
        // The part has to exist with the right class before its own transfer can read into it.
        if (!io.recreate(additions[i], {classTags[i], dbTags[i]}))
            return fail(-1, couldNotGet, "UniaxialMaterial, i = ", i, "\n");
        if (const int result = additions[i]->transfer(io); result < 0)
            return fail(result, couldNot(io), "UniaxialMaterial, i = ", i, "\n");
    }
    if (!hasBase)
        return 0;
    // The base was listed last, so its tags are at the back, whatever the number of additions.
    if (!io.recreate(base, {classTags.back(), dbTags.back()}))
        return fail(-1, couldNotGet, "a SectionForceDeformation\n");
    if (const int result = base->transfer(io); result < 0)
        return fail(result, couldNot(io), "SectionForceDeformation\n");
    return 0;
}

} // namespace velmora
