/*
 * Lists the load classes that have a `BlankClass` entry. The blank lines in the table part it into
 * nodal and element loads, load patterns, time series, and ground motions with their integrators
 * and imposed constraints.
 */
#include "domain/loads/drm/DRMLoadPatternWrapper.h"
#include "domain/loads/elemental/BeamLoads.h"
#include "domain/loads/elemental/ContinuumLoads.h"
#include "domain/loads/motion/GroundMotionRecord.h"
#include "domain/loads/motion/ImposedMotionSP.h"
#include "domain/loads/pattern/MultiSupportPattern.h"
#include "domain/loads/pattern/UniformExcitation.h"
#include "domain/loads/series/DravikMotion.h"
#include "domain/loads/series/PathTimeSeries.h"
#include "domain/loads/series/PeriodicSeries.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable loadClasses() {
    // A pattern, its series and its loads are separate types, so an entry for the pattern does not
    // bring in the others; each is listed for itself. The table is a compile-time constant with
    // static storage.
    static constexpr BlankClass classes[] = {
        blank<NodalLoad>(),
        blank<Beam2dUniformLoad>(),
        blank<Beam2dPartialUniformLoad>(),
        blank<Beam2dPointLoad>(),
        blank<Beam3dUniformLoad>(),
        blank<Beam3dPointLoad>(),
        blank<BrickSelfWeight>(),
        blank<SelfWeight>(),

        blank<LoadPattern>(),
        blank<UniformExcitation>(),
        blank<MultiSupportPattern>(),
        blank<DRMLoadPatternWrapper>(),

        blank<ConstantSeries>(),
        blank<LinearSeries>(),
        blank<RectangularSeries>(),
        blank<TrigSeries>(),
        blank<PulseSeries>(),
        blank<TriangleSeries>(),
        blank<PathSeries>(),
        blank<PathTimeSeries>(),
        blank<DravikMotion>(),

        blank<GroundMotion>(),
        blank<GroundMotionRecord>(),
        blank<TrapezoidalTimeSeriesIntegrator>(),
        blank<SimpsonTimeSeriesIntegrator>(),
        blank<ImposedMotionSP>(),
        blank<ImposedMotionSP1>(),
    };
    return classes;
}

} // namespace velmora
