#pragma once

#include "core/numeric/WorkArea.h"
#include "material/ReceiptHold.h"
#include "material/nd/NDMaterial.h"
#include "material/nd/soil/T2Vector.h"

#include <span>

namespace velmora {

/// What the multi-yield soils share around their stress updates: the strain they take, in plane
/// strain or three dimensions, and the responses of their committed state. Strains carry
/// engineering shear terms at the interface and the tensor's own inside.
class MultiYieldMaterial : public NDMaterial {
public:
    /// How a member names itself and which of the responses it gives.
    struct Traits {
        const char* name;       ///< in the messages
        const char* strainName; ///< in the message of a strain of the wrong size
        bool countsStress;      ///< records 3 to 7 of the stress terms on request
        bool echoesBackbone;    ///< writes the confinements of a backbone response
    };

    using NDMaterial::setTrialStrain;
    using NDMaterial::setTrialStrainIncr;
    int setTrialStrain(const Vector& strain) override;
    int setTrialStrain(const Vector& strain, const Vector&) override {
        return setTrialStrain(strain);
    }
    int setTrialStrainIncr(const Vector& increment) override;
    int setTrialStrainIncr(const Vector& increment, const Vector&) override {
        return setTrialStrainIncr(increment);
    }

    const Vector& getStrain() const override;
    std::string_view getType() const override;
    int getOrder() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    /// Reached only where the soil commits no sensitivity: its surfaces keep a history, which it
    /// names, as its gradients lose how that history moves.
    int commitSensitivity(const Vector& strainGradient, int gradIndex, int numGradients) override;

protected:
    /// Moves the active surface out from the one after it to the first that holds the stress,
    /// where `outside(j)` tells that surface j does not. The outermost stays active when it does
    /// not hold it either, after `atOuter()`.
    template <class Outside, class AtOuter>
    static void climbToHoldingSurface(int& active, int outermost, Outside outside,
                                      AtOuter atOuter) {
        for (++active; outside(active); ++active) {
            if (active == outermost) {
                atOuter();
                return;
            }
        }
        --active;
    }

    /// The parameters of the members that have stages.
    enum StageParameterID {
        stageID = 1,
        shearModulusID = 10,
        bulkModulusID = 11,
        frictionAngleID = 12,
        cohesionID = 13,
        fullSizeID = 20
    };

    MultiYieldMaterial(int tag, int classTag, const Traits& traits)
        : NDMaterial(tag, classTag), traits(&traits) {}

    virtual bool isThreeDimensional() const = 0;
    virtual int numberOfSurfaces() const = 0;
    /// Makes the trial state anew from the committed one and the strain increment.
    virtual void determineTrialState() = 0;
    /// The committed stress and its ratio to failure, as `soil::stressAndRatio` lays it out.
    virtual Vector committedStressResponse() const = 0;
    /// The backbone at the confinements in row 0 of every other column of `backbone`.
    virtual void backboneInto(Matrix& backbone) const = 0;

    /// Adds the parameter that word 0 of `words` names, for the material that word 1 tags: the
    /// stage or a modulus, and where `values` goes on to them the friction angle or the cohesion.
    /// `values` holds their present values, in that order.
    int addStageParameter(Words words, Parameter& parameter, std::span<const double> values);

    /// The constants that an update reaches and the material command limits, and the stage,
    /// which is one of those that the member has.
    enum class Constant { Stage, ShearModulus, BulkModulus, FrictionAngle, Cohesion };
    /// A parameter of a member that reaches such a constant, and the word that names it.
    struct LimitedParameter {
        int id;
        Constant constant;
        std::string_view word;
    };

    /// Whether an update of parameter `parameterID` to the value of `info` keeps to what the
    /// material command takes, where `limited` has the parameter; where not, it is refused by name.
    bool admitsUpdate(std::span<const LimitedParameter> limited, int parameterID,
                      const Information& info) const;
    /// Whether the material command would take `value` for the constant, which the parameter's
    /// word `name` reaches; where not, the update is refused by name.
    virtual bool admits(Constant constant, std::string_view name, double value) const = 0;
    /// Whether `holds`; where not, the update to `value` of the constant that `name` reaches is
    /// refused by name and `kept` stays.
    bool keepsLimit(bool holds, std::string_view name, std::string_view meaning,
                    std::string_view rule, double value, double kept) const;

    /// The trial strain becomes the committed one.
    void commitStrainHistory() {
        commitStrain.setData(trialStrain);
        strainIncrement.setZero();
    }
    /// The trial strain returns to the committed one.
    void revertStrainHistory() {
        trialStrain = commitStrain.tensor();
        strainIncrement.setZero();
    }

    soil::T2Vector commitStrain;    ///< tensor shear terms
    soil::T2Vector strainIncrement; ///< of the trial strain over the committed one
    soil::Vector6 trialStrain = soil::Vector6::Zero(); ///< tensor shear terms
    /// Taken on receipt by a material whose record holds its committed state whole.
    ReceiptHold receipt;

private:
    int storeIncrement(const Vector& strain, bool isIncrement);

    const Traits* traits;

    static inline WorkArea<Vector> strainResult;
};

} // namespace velmora
