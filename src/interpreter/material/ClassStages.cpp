/*
 * Resets the class-wide state of eight material laws through calls on the classes themselves, so
 * no material object has to exist.
 */
#include "interpreter/material/ClassStages.h"

#include "material/nd/contact/ContactMaterial2D.h"
#include "material/nd/contact/ContactMaterial3D.h"
#include "material/nd/plastic/MultiaxialCyclicPlasticity.h"
#include "material/nd/soil/camclay/BoundingCamClay.h"
#include "material/nd/soil/cycliq/CycLiqCP.h"
#include "material/nd/soil/cycliq/CycLiqCPSP.h"
#include "material/nd/soil/manzari/ManzariDafalias.h"
#include "material/uniaxial/elastic/Elastic2Material.h"

namespace velmora {

// A law that gains a class-wide switch needs its own call here, or a value set before the wipe
// carries over into the next model.
void ClassStages::wipe() {
    ManzariDafalias::resetStage();
    BoundingCamClay::resetStage();
    CycLiqCP::resetStage();
    CycLiqCPSP::resetStage();
    MultiaxialCyclicPlasticity::resetStage();
    ContactMaterial2D::resetStage();
    ContactMaterial3D::resetStage();
    Elastic2Material::resetZeroE();
}

} // namespace velmora
