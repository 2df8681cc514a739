/*
 * Implements the storage and printing of reliability components, which keep their data as given.
 * Gradient expressions are stored per random variable, and a cut set holds its results beside its
 * component list.
 */
#include "reliability/Components.h"

#include "core/Error.h"

namespace velmora {

void CorrelationCoefficient::Print(VLM_Stream& stream, int) {
    stream << "Correlation Coefficient, tag: " << getTag() << "\n"
           << "\ttag, RV i: " << rv1 << "\n"
           << "\ttag, RV j: " << rv2 << "\n"
           << "\tcorrelation: " << correlation << "\n";
}

int LimitStateFunction::addGradientExpression(std::string_view gradient, int rvTag) {
    gradients.insert_or_assign(rvTag, std::string(gradient));
    return 0;
}

int LimitStateFunction::removeGradientExpression(int rvTag) {
    // Erasing a variable without an expression does nothing, and the result is still 0.
    gradients.erase(rvTag);
    return 0;
}

const std::string* LimitStateFunction::getGradientExpression(int rvTag) const {
    const auto found = gradients.find(rvTag);
    // The pointer refers into the map: it stays valid until that entry is removed, and replacing
    // the expression changes the text it points to.
    return found == gradients.end() ? nullptr : &found->second;
}

void LimitStateFunction::Print(VLM_Stream& stream, int) {
    stream << "Limit State Function #" << getTag() << "\n"
           << "Expression: " << expression << "\n"
           << "\n";
}

Cutset::Cutset(int tag, const Vector& components)
    : ReliabilityDomainComponent(tag, 1), components(components), betas(components.Size()),
      correlations(components.Size(), components.Size()) {}

int Cutset::setComponentBetas(const Vector& values) {
    betas = values;
    return 0;
}

int Cutset::setComponentCorrelations(const Matrix& values) {
    correlations = values;
    return 0;
}

void Cutset::Print(VLM_Stream& stream, int) {
    stream << "Cutset, tag: " << getTag() << "\n"
           << "\tcomponents: " << components << "\n";
}

} // namespace velmora
