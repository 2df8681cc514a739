#pragma once

#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "domain/parameter/UpdateRefusal.h"
#include "material/nd/NDLaw.h"
#include "material/nd/soil/StageWords.h"

namespace velmora {

/// The history of the cyclic-liquefaction models, in their own convention: compression positive,
/// stress-like tensors.
struct CycLiqCPState : SolidState {
    SolidComponents alpha{};       ///< projection centre, a stress ratio
    double strainReversible = 0;   ///< reversible volumetric strain
    double strainIrreversible = 0; ///< irreversible volumetric strain
    double strainElastic = 0;      ///< elastic volumetric strain from the reference pressure
    double gamma = 0;              ///< plastic multiplier accumulated since the last reversal
    double etaMax = 0;             ///< the largest stress ratio of the plastic stage
    double strainAtFloor = 0;      ///< the elastic volumetric strain at which p reaches its floor
    double p0 = 0.5;               ///< reference pressure of the elastic volumetric law
    bool plasticStarted = true;    ///< clear until a plastic update has fixed the three above
    double K = 0, G = 0;           ///< the moduli of the last update
};

/// What the two cyclic-liquefaction models share around their stress updates: a stage that is one
/// for each model's class, a start that is the update at zero strain, and the stage switch.
/// `Law` names itself in `name`, gives its last stage in `lastStage` and supplies `determineState`.
template <class Law, class LawParameters>
class CycLiqLaw : public NDLaw<Law, LawParameters, CycLiqCPState> {
public:
    double getRho() const override { return this->parameters.rho; }

    int revertToStart() override {
        if (!theInitialStateAnalysisFlag)
            start();
        return 0;
    }

    int setParameter(Words words, Parameter& parameter) override {
        if (wordAt(words, 0) != "updateMaterialStage" || !namesMaterial(words, this->getTag()))
            return -1;
        return parameter.addObject(1, *this, materialStage);
    }

    int updateParameter(int parameterID, Information& info) override {
        if (parameterID != 1)
            return 0;
        const double stage = updateValue(info);
        if (!admitsChoice(Law::name, this->getTag(), "the stage", "updateMaterialStage", stage, 0,
                          Law::lastStage, materialStage))
            return -1;
        materialStage = static_cast<int>(stage);
        return 0;
    }

    void Print(VLM_Stream& stream, int) override {
        stream << "\n"
               << Law::name << " : "
               << "\n";
    }

    // The generic model has no dimension; it says so as its copy does.
    std::string_view getType() const override { return this->formFor("getCopy").type; }
    int getOrder() const override { return this->formFor("getCopy").order(); }

    static double stage() { return materialStage; }
    /// A new model starts in the elastic stage.
    static void resetStage() { materialStage = elasticStage; }

protected:
    using NDLaw<Law, LawParameters, CycLiqCPState>::NDLaw;

    /// A copy in the form that `type` names, of the forms `ThreeD` and `PlaneStrain` of the model.
    template <class ThreeD, class PlaneStrain>
    std::unique_ptr<NDMaterial> copyAs(std::string_view type) const {
        if (forms::threeDimensional.isNamed(type))
            return std::make_unique<ThreeD>(this->getTag(), this->parameters);
        if (forms::planeStrain.isNamed(type))
            return std::make_unique<PlaneStrain>(this->getTag(), this->parameters);
        return NDMaterial::getCopy(type);
    }

    void start() {
        this->restart();
        static_cast<Law&>(*this).determineState();
    }

    static constexpr double elasticStage = 0;
    static inline double materialStage = elasticStage;
};

} // namespace velmora
