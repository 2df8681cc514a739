#pragma once

#include "interpreter/package/velmora_package.h"

#include <memory>

namespace velmora {

/// Releases a package record with its arrays and materials.
struct ReleaseRecord {
    void operator()(VLM_ElementRecord* record) const;
    void operator()(VLM_MaterialRecord* record) const;
    void operator()(VLM_LimitCurveRecord* record) const;
};

template <class Record>
using RecordPtr = std::unique_ptr<Record, ReleaseRecord>;

/// A record with nothing in it but its routine.
template <class Record>
RecordPtr<Record> makeRecord(decltype(Record::routine) routine) {
    RecordPtr<Record> record(new Record{});
    record->routine = routine;
    return record;
}

// These make a record's arrays, cleared, from its counts. They return 0, or -1 without memory
// or, for an element, when one of its materials does not exist.
int VLM_AllocateElement(VLM_ElementRecord* record, int* matTags, int* matKind) noexcept;
int VLM_AllocateMaterial(VLM_MaterialRecord* record) noexcept;
int VLM_AllocateLimitCurve(VLM_LimitCurveRecord* record) noexcept;

RecordPtr<VLM_MaterialRecord> copyOf(const VLM_MaterialRecord& record);
RecordPtr<VLM_LimitCurveRecord> copyOf(const VLM_LimitCurveRecord& record);

/// Lets a package's element drive one of its materials.
int VLM_CallMaterialRoutine(VLM_MaterialRecord** slot, VLM_ModelState* state, double* strain,
                            double* stress, double* tangent, int* isw);

/// The time and time step of the interpreter's domain.
VLM_ModelState currentModelState();

/// Has the record's routine do `action` on the buffers, and returns its error code.
template <class Record, class... Buffers>
int callRoutine(Record& record, int action, Buffers... buffers) {
    VLM_ModelState state = currentModelState();
    int error = 0;
    record.routine(&record, &state, buffers..., &action, &error);
    return error;
}

} // namespace velmora
