#include "interpreter/package/WrapperMaterials.h"

#include "core/Error.h"

namespace velmora {

namespace {

int numStrains(int kind) {
    if (!WrapperNDMaterial::isKind(kind))
        fatalError("FATAL:WrapperNDMaterial::WrapperNDMaterial - unknown material type: ", kind,
                   "\n");
    return kind == VLM_THREE_DIMENSIONAL ? 6 : 3;
}

std::span<const int> shownComponents(int kind, bool inPlaneOnly) {
    static constexpr int all[] = {0, 1, 2, 3, 4, 5};
    static constexpr int inPlane[] = {0, 1, 3};
    if (inPlaneOnly)
        return inPlane;
    return std::span(all).first(numStrains(kind));
}

} // namespace

WrapperUniaxialMaterial::WrapperUniaxialMaterial(RecordPtr<VLM_MaterialRecord> filledRecord)
    : UniaxialMaterial(filledRecord->tag, classTag), record(std::move(filledRecord)) {
    call(VLM_UPDATE);
    initialTangent = tangent;
}

int WrapperUniaxialMaterial::setTrialStrain(double newStrain, double) {
    strain = newStrain;
    return call(VLM_UPDATE);
}

int WrapperUniaxialMaterial::setTrial(double newStrain, double& newStress, double& newTangent,
                                      double strainRate) {
    const int error = setTrialStrain(newStrain, strainRate);
    newStress = stress;
    newTangent = tangent;
    return error;
}

std::unique_ptr<UniaxialMaterial> WrapperUniaxialMaterial::getCopy() const {
    return std::make_unique<WrapperUniaxialMaterial>(copyOf(*record));
}

void WrapperUniaxialMaterial::Print(VLM_Stream& stream, int) {
    stream << "WrapperUniaxialMaterial - wrapping function  matTag: " << getTag() << "\n";
}

WrapperNDMaterial::WrapperNDMaterial(RecordPtr<VLM_MaterialRecord> filledRecord, bool inPlaneOnly)
    : NDMaterial(filledRecord->tag, classTag), record(std::move(filledRecord)),
      inPlaneOnly(inPlaneOnly), components(shownComponents(record->kind, inPlaneOnly)),
      buffers(numStrains(record->kind)), shown(getOrder()) {
    call(VLM_UPDATE);
    initialTangent = shown.tangent;
}

int WrapperNDMaterial::call(int action) {
    const int error = callRoutine(*record, action, buffers.strain.data(), buffers.tangent.data(),
                                  buffers.stress.data());
    for (int i = 0; i < getOrder(); ++i) {
        shown.strain(i) = buffers.strain(components[i]);
        shown.stress(i) = buffers.stress(components[i]);
        for (int j = 0; j < getOrder(); ++j)
            shown.tangent(i, j) = buffers.tangent(components[i], components[j]);
    }
    return error;
}

int WrapperNDMaterial::setTrialStrain(const Vector& strain) {
    if (strain.Size() != getOrder())
        return fail(-1, "WrapperNDMaterial::setTrialStrain - want ", getOrder(), " components\n");
    for (int i = 0; i < getOrder(); ++i)
        buffers.strain(components[i]) = strain(i);
    return call(VLM_UPDATE);
}

std::unique_ptr<NDMaterial> WrapperNDMaterial::getCopy() const {
    return std::make_unique<WrapperNDMaterial>(copyOf(*record), inPlaneOnly);
}

std::unique_ptr<NDMaterial> WrapperNDMaterial::getCopy(std::string_view type) const {
    const bool reduce = type == "PlaneStrain" && record->kind == VLM_THREE_DIMENSIONAL;
    if (reduce || type == getType())
        return std::make_unique<WrapperNDMaterial>(copyOf(*record), reduce);
    report("WrapperNDMaterial::getCopy - unknown code type: ", type, "\n");
    return nullptr;
}

std::string_view WrapperNDMaterial::getType() const {
    constexpr std::string_view names[] = {"PlaneStress", "PlaneStrain", "ThreeDimensional"};
    return names[record->kind - VLM_PLANE_STRESS];
}

void WrapperNDMaterial::Print(VLM_Stream& stream, int) {
    stream << "WrapperNDMaterial - wrapping function  matTag: " << getTag() << "\n";
}

WrapperLimitCurve::WrapperLimitCurve(RecordPtr<VLM_LimitCurveRecord> filledRecord)
    : LimitCurve(filledRecord->tag, classTag), record(std::move(filledRecord)) {
    call(VLM_UPDATE);
}

int WrapperLimitCurve::checkElementState(double springForce) {
    force = springForce;
    return call(VLM_UPDATE);
}

std::unique_ptr<LimitCurve> WrapperLimitCurve::getCopy() const {
    return std::make_unique<WrapperLimitCurve>(copyOf(*record));
}

void WrapperLimitCurve::Print(VLM_Stream& stream, int) {
    stream << "WrapperLimitCurve - wrapping function  limCrvTag: " << getTag() << "\n";
}

} // namespace velmora
