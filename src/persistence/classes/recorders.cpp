#include "persistence/BlankClass.h"
#include "recorder/element/ElementRecorder.h"
#include "recorder/nodal/DriftRecorder.h"
#include "recorder/nodal/NodeRecorder.h"

namespace velmora {

ClassTable recorderClasses() {
    static constexpr BlankClass classes[] = {
        blank<ElementRecorder>(),      blank<NodeRecorder>(),
        blank<EnvelopeNodeRecorder>(), blank<EnvelopeElementRecorder>(),
        blank<DriftRecorder>(),        blank<EnvelopeDriftRecorder>(),
        blank<NormElementRecorder>(),  blank<NormEnvelopeElementRecorder>(),
    };
    return classes;
}

} // namespace velmora
