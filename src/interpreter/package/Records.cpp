#include "interpreter/package/Records.h"

#include "domain/Domain.h"
#include "interpreter/Interpreter.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace velmora {

static_assert(sizeof(VLM_ElementRecord) == 72 && offsetof(VLM_ElementRecord, nodeTags) == 24);
static_assert(sizeof(VLM_MaterialRecord) == 56 && offsetof(VLM_MaterialRecord, routine) == 40);
static_assert(sizeof(VLM_LimitCurveRecord) == 56 && offsetof(VLM_LimitCurveRecord, routine) == 40);

namespace {

/// Leaves no array for a count below 1. False when there is not enough memory.
template <class T>
bool allocate(T*& array, int count) {
    delete[] array;
    array = count > 0 ? new (std::nothrow) T[static_cast<std::size_t>(count)]() : nullptr;
    return count <= 0 || array != nullptr;
}

template <class Record>
int allocateNumbers(Record& record) {
    const bool allocated = allocate(record.parameters, record.numParameters) &&
                           allocate(record.committedState, record.numStateVariables) &&
                           allocate(record.trialState, record.numStateVariables);
    return allocated ? 0 : -1;
}

template <class Record>
void release(Record* record) {
    delete[] record->parameters;
    delete[] record->committedState;
    delete[] record->trialState;
    delete record;
}

template <class Record>
RecordPtr<Record> copyNumbers(const Record& original) {
    auto copy = makeRecord<Record>(original.routine);
    copy->tag = original.tag;
    copy->numParameters = original.numParameters;
    copy->numStateVariables = original.numStateVariables;
    if (allocateNumbers(*copy) != 0)
        throw std::bad_alloc();
    const auto copyArray = [&](double* Record::*array, int count) {
        if (original.*array != nullptr)
            std::copy_n(original.*array, count, (*copy).*array);
    };
    copyArray(&Record::parameters, original.numParameters);
    copyArray(&Record::committedState, original.numStateVariables);
    copyArray(&Record::trialState, original.numStateVariables);
    return copy;
}

int drive(UniaxialMaterial& material, int action, double* strain, double* tangent, double* stress) {
    switch (action) {
    case VLM_COMMIT: return material.commitState();
    case VLM_REVERT: return material.revertToLastCommit();
    case VLM_REVERT_TO_START: return material.revertToStart();
    case VLM_UPDATE: return material.setTrial(*strain, *stress, *tangent, 0.0);
    default: return 0;
    }
}

/// The routine of a record that stands for a built-in material; its one parameter is its kind.
void uniaxialMaterialBridge(VLM_MaterialRecord* record, VLM_ModelState*, double* strain,
                            double* tangent, double* stress, int* isw, int* err) {
    if (static_cast<int>(record->parameters[0]) != VLM_UNIAXIAL)
        return;
    auto* material = static_cast<UniaxialMaterial*>(record->builtInMaterial);
    try {
        *err = material != nullptr ? drive(*material, *isw, strain, tangent, stress) : -1;
    } catch (const std::exception&) {
        *err = -1;
    }
}

RecordPtr<VLM_MaterialRecord> getMaterial(int tag, int kind) {
    if (kind != VLM_UNIAXIAL)
        fatalError("getMaterial - not yet implemented for ",
                   kind == VLM_SECTION ? "Section" : "nDMaterial", "\n");
    const UniaxialMaterial* material = getUniaxialMaterial(tag);
    if (material == nullptr)
        fatalError("getMaterial - no uniaxial material exists with tag ", tag, "\n");

    auto record = makeRecord<VLM_MaterialRecord>(uniaxialMaterialBridge);
    record->tag = tag;
    record->kind = kind;
    record->numParameters = 1;
    record->parameters = new double[1]{VLM_UNIAXIAL};
    record->builtInMaterial = material->getCopy().release();
    return record;
}

} // namespace

void ReleaseRecord::operator()(VLM_ElementRecord* record) const {
    for (int i = 0; record->materials != nullptr && i < record->numMaterials; ++i)
        if (record->materials[i] != nullptr)
            (*this)(record->materials[i]);
    delete[] record->materials;
    delete[] record->nodeTags;
    release(record);
}

void ReleaseRecord::operator()(VLM_MaterialRecord* record) const {
    if (record->routine == uniaxialMaterialBridge)
        delete static_cast<UniaxialMaterial*>(record->builtInMaterial);
    release(record);
}

void ReleaseRecord::operator()(VLM_LimitCurveRecord* record) const {
    release(record);
}

int VLM_AllocateElement(VLM_ElementRecord* record, int* matTags, int* matKind) noexcept {
    if (allocateNumbers(*record) != 0 || !allocate(record->nodeTags, record->numNodes) ||
        !allocate(record->materials, record->numMaterials))
        return -1;
    try {
        for (int i = 0; i < record->numMaterials; ++i)
            record->materials[i] = getMaterial(matTags[i], *matKind).release();
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

int VLM_AllocateMaterial(VLM_MaterialRecord* record) noexcept {
    return allocateNumbers(*record);
}

int VLM_AllocateLimitCurve(VLM_LimitCurveRecord* record) noexcept {
    return allocateNumbers(*record);
}

RecordPtr<VLM_MaterialRecord> copyOf(const VLM_MaterialRecord& record) {
    auto copy = copyNumbers(record);
    copy->kind = record.kind;
    return copy;
}

RecordPtr<VLM_LimitCurveRecord> copyOf(const VLM_LimitCurveRecord& record) {
    return copyNumbers(record);
}

int VLM_CallMaterialRoutine(VLM_MaterialRecord** slot, VLM_ModelState* state, double* strain,
                            double* stress, double* tangent, int* isw) {
    if (*slot == nullptr)
        return -1;
    int error = 0;
    (*slot)->routine(*slot, state, strain, tangent, stress, isw, &error);
    return error;
}

VLM_ModelState currentModelState() {
    const Interpreter* interpreter = Interpreter::current();
    if (interpreter == nullptr)
        return {};
    const Domain& domain = interpreter->domain();
    return {domain.getCurrentTime(), domain.getCurrentTime() - domain.getCommittedTime()};
}

} // namespace velmora
