/*
 * Lists in one constant table the recorder classes and the damage models kept under the recorder
 * directory. Nothing is made here; a row only tells how to make a blank object of its class.
 */
#include "persistence/BlankClass.h"
#include "recorder/damage/HystereticEnergy.h"
#include "recorder/damage/Kratzig.h"
#include "recorder/damage/Mehanny.h"
#include "recorder/damage/NormalizedPeak.h"
#include "recorder/damage/ParkAng.h"
#include "recorder/element/ElementRecorder.h"
#include "recorder/nodal/DriftRecorder.h"
#include "recorder/nodal/NodeRecorder.h"

namespace velmora {

ClassTable recorderClasses() {
    // Static storage keeps the rows valid after the return. Envelope and norm variants are types
    // of their own, so each needs its own row beside the plain recorder.
    static constexpr BlankClass classes[] = {
        blank<ElementRecorder>(),
        blank<NodeRecorder>(),
        blank<EnvelopeNodeRecorder>(),
        blank<EnvelopeElementRecorder>(),
        blank<DriftRecorder>(),
        blank<EnvelopeDriftRecorder>(),
        blank<NormElementRecorder>(),
        blank<NormEnvelopeElementRecorder>(),
        // The damage models that elements and materials hold.
        blank<HystereticEnergy>(),
        blank<ParkAng>(),
        blank<Kratzig>(),
        blank<Mehanny>(),
        blank<NormalizedPeak>(),
    };
    return classes;
}

} // namespace velmora
