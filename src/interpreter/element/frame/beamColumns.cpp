// The beam-columns with sections. All read the same words; the type word chooses the class.

#include "element/frame/sectioned/DispBeamColumn2d.h"
#include "element/frame/sectioned/DispBeamColumn2dThermal.h"
#include "element/frame/sectioned/DispBeamColumn2dWithSensitivity.h"
#include "element/frame/sectioned/DispBeamColumn3d.h"
#include "element/frame/sectioned/DispBeamColumn3dWithSensitivity.h"
#include "element/frame/sectioned/ElasticForceBeamColumn.h"
#include "element/frame/sectioned/ElasticForceBeamColumnWarping2d.h"
#include "element/frame/sectioned/ForceBeamColumn2d.h"
#include "element/frame/sectioned/ForceBeamColumn3d.h"
#include "element/frame/sectioned/ForceBeamColumnCBDI2d.h"
#include "element/frame/sectioned/ForceBeamColumnWarping2d.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/element/frame/BeamColumnWords.h"

namespace velmora {

namespace {

using Maker = std::unique_ptr<Element> (*)(const BeamColumnWords&);

template <class Beam>
std::unique_ptr<Element> make(const BeamColumnWords& words) {
    if constexpr (std::is_base_of_v<ForceBeamColumn, Beam>)
        return std::make_unique<Beam>(words.tag, words.member, words.parts(), words.iteration);
    else
        return std::make_unique<Beam>(words.tag, words.member, words.parts());
}

template <bool shearInterpolation>
std::unique_ptr<Element> makeCBDI(const BeamColumnWords& words) {
    return std::make_unique<ForceBeamColumnCBDI2d>(words.tag, words.member, words.parts(),
                                                   words.iteration, shearInterpolation);
}

template <Maker inPlane, Maker inSpace>
void TclModelBuilder_addForceBeamColumn(Arguments& args) {
    const BeamColumnWords words(args);
    addElement(args, args.ndm() == 2 ? inPlane(words) : inSpace(words),
               "WARNING could not add element to the domain\n", args[1], " element: ", words.tag,
               "\n");
}

} // namespace

std::span<const ElementType> beamColumnTypes() {
    static const ElementType types[] = {
        {{"forceBeamColumn", "nonlinearBeamColumn", "dispBeamColumnNL", "timoshenkoBeamColumn"},
         TclModelBuilder_addForceBeamColumn<make<ForceBeamColumn2d>, make<ForceBeamColumn3d>>},
        {{"dispBeamColumn"},
         TclModelBuilder_addForceBeamColumn<make<DispBeamColumn2d>, make<DispBeamColumn3d>>},
        {{"dispBeamColumnWithSensitivity"},
         TclModelBuilder_addForceBeamColumn<make<DispBeamColumn2dWithSensitivity>,
                                            make<DispBeamColumn3dWithSensitivity>>},
        {{"elasticForceBeamColumn"},
         TclModelBuilder_addForceBeamColumn<make<ElasticForceBeamColumn2d>,
                                            make<ElasticForceBeamColumn3d>>},
        {{"forceBeamColumnCBDI"},
         TclModelBuilder_addForceBeamColumn<makeCBDI<false>, make<ForceBeamColumn3d>>},
        {{"forceBeamColumnCSBDI"},
         TclModelBuilder_addForceBeamColumn<makeCBDI<true>, make<ForceBeamColumn3d>>},
        {{"forceBeamColumnWarping"},
         TclModelBuilder_addForceBeamColumn<make<ForceBeamColumnWarping2d>,
                                            make<ForceBeamColumn3d>>},
        {{"elasticForceBeamColumnWarping"},
         TclModelBuilder_addForceBeamColumn<make<ElasticForceBeamColumnWarping2d>,
                                            make<ForceBeamColumn3d>>},
        {{"dispBeamColumnThermal"},
         TclModelBuilder_addForceBeamColumn<make<DispBeamColumn2dThermal>,
                                            make<ForceBeamColumn3d>>},
    };
    return types;
}

} // namespace velmora
