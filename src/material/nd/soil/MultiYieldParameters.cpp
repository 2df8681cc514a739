/*
 * Makes the four multi-yield soils and hands them out as NDMaterial pointers, so that a caller
 * needs the parameter structures but not the material classes. The parameter makers pass a tag and
 * the parameters to one constructor; the blank maker chooses the class by its class tag.
 */
#include "material/nd/soil/MultiYieldParameters.h"

#include "material/nd/soil/MultiYieldSurfaceClay.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureDependMultiYield02.h"
#include "material/nd/soil/PressureIndependMultiYield.h"

namespace velmora {

std::unique_ptr<NDMaterial> makePressureIndependMultiYield(int tag, const MultiYieldParameters& p) {
    return std::make_unique<PressureIndependMultiYield>(tag, p);
}

std::unique_ptr<NDMaterial> makeMultiYieldSurfaceClay(int tag, const MultiYieldParameters& p) {
    return std::make_unique<MultiYieldSurfaceClay>(tag, p);
}

std::unique_ptr<NDMaterial>
makePressureDependMultiYield(int tag, const PressureDependMultiYieldParameters& p) {
    return std::make_unique<PressureDependMultiYield>(tag, p);
}

std::unique_ptr<NDMaterial>
makePressureDependMultiYield02(int tag, const PressureDependMultiYield02Parameters& p) {
    return std::make_unique<PressureDependMultiYield02>(tag, p);
}

// The object comes from the default constructor, so its parameters and state are those of the
// record it then receives. The caller has to test for null: a tag outside the four cases, such as
// 100, gives nullptr without a message.
std::unique_ptr<NDMaterial> makeBlankMultiYield(int classTag) {
    switch (classTag) {
    case PressureIndependMultiYield::classTag:
        return std::make_unique<PressureIndependMultiYield>();
    case MultiYieldSurfaceClay::classTag: return std::make_unique<MultiYieldSurfaceClay>();
    case PressureDependMultiYield::classTag: return std::make_unique<PressureDependMultiYield>();
    case PressureDependMultiYield02::classTag:
        return std::make_unique<PressureDependMultiYield02>();
    default: return nullptr;
    }
}

} // namespace velmora
