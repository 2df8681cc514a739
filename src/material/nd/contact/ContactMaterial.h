#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

/// Coulomb friction with cohesion, an elastic stick stiffness and a tensile strength, for elements
/// that enforce contact by a multiplier.
///
/// The strain is the gap, the slips since the last commit and the normal force, which is positive
/// in compression; the stress is the normal force, the tractions and the gap. Each class has one
/// stage for all its objects: unless that is 1, there is no friction, cohesion or tensile strength.
class ContactMaterial : public NDMaterial {
public:
    struct Parameters {
        double mu = 0; ///< friction coefficient
        double G = 1;  ///< stick stiffness
        double c = 0;  ///< cohesion
        double t = 0;  ///< tensile strength, of which no more than c / mu counts
    };

    enum ParameterID { Stage = 1, FrictionCoefficient = 20, StickStiffness };

    const Vector& getStrain() const override { return strainVec; }
    const Vector& getStress() const override { return stressVec; }
    /// The tangent as it was last formed.
    const Matrix& getInitialTangent() const override { return tangentMatrix; }

    /// The next trial starts from the committed slip in any case.
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;
    /// The slip is a history that the law follows no sensitivity of: it says so, as its gradients
    /// lose how that history moves.
    int commitSensitivity(const Vector& strainGradient, int gradIndex, int numGradients) override;

    /// The stage is a whole number: 1 turns friction on, any other off.
    int updateParameter(int parameterID, Information& info) override;
    int getStage() const { return stage(); }

    /// The length or area that turns cohesion and tensile strength into forces; 1 until it is set.
    /// It is the element's to set, and no part of the material's records.
    void setContactArea(double value) { area = value; }
    double getTensileStrength() const { return area * current.t; }
    bool isSliding() const { return inSlip; }

protected:
    static constexpr int frictionalStage = 1;
    /// An elastic slip below this has no direction to slide in.
    static constexpr double smallestSlip = 1e-12;

    ContactMaterial(int tag, int classTag, int numSlips, const Parameters& parameters);

    virtual int& stage() const = 0;
    virtual const char* name() const = 0;

    void limitTensileStrength();
    /// Takes the strain and follows the stage, and leaves the stress that of a point without
    /// traction. False for a strain of another size.
    bool beginTrial(const Vector& strain);
    double normalForce() const { return strainVec(strainVec.Size() - 1); }
    bool isInContact() const { return normalForce() > -getTensileStrength(); }
    /// Not the opposite of `isInContact`: at the tensile strength itself the tangent is in contact.
    bool isSeparated() const { return normalForce() < -getTensileStrength(); }
    double frictionLimit() const { return normalForce() * current.mu + area * current.c; }
    /// `tangentMatrix` with only the entries that exchange the gap and the normal force.
    Matrix& beginTangent() const;

    Parameters input, current;
    /// The next trial in the frictional stage takes `mu`, `c` and `t` from the input again.
    bool restoreInputs = true;
    bool inSlip = false;
    Vector strainVec, stressVec;

private:
    double area = 1;
    mutable Matrix tangentMatrix;
};

/// Null unless the material is a contact material.
inline std::unique_ptr<ContactMaterial> asContactMaterial(std::unique_ptr<NDMaterial> material) {
    if (!dynamic_cast<ContactMaterial*>(material.get()))
        return nullptr;
    return std::unique_ptr<ContactMaterial>(static_cast<ContactMaterial*>(material.release()));
}

} // namespace velmora
