#pragma once

#include "core/Notice.h"
#include "element/bearing/BearingFrame.h"

#include <memory>
#include <vector>

namespace velmora {

/// An elastomeric bearing in space of round or square plan, stacked along local x from three
/// parts: a layer of normal springs on a grid over the plan between node I and a lower internal
/// plane, a middle part whose multiple shear springs carry both shears and whose stiff springs
/// join the two planes, and a second layer of normal springs between the upper plane and node J.
/// Each plane moves axially and turns about local y and z; these six internal DOFs are condensed
/// out in every update. The axial force through the shear offset and the tilt of the planes enter
/// the middle part's kinematics unless switched off.
class KikuchiBearing final : public BearingFrame {
public:
    static constexpr int classTag = 160;

    struct Parameters {
        int shape = 1; ///< 1 round, 2 square
        double size = 0;
        double totalRubber = 0;
        double totalHeight = -1; ///< below 0: the node distance
        int nMSS = 0;
        double limDisp = -1; ///< below 0: no scaling
        int nMNS = 0;
        double lambda = -1; ///< below 0: uniform weights
        bool pdInput = true;
        bool tilt = true;
        double ci = 0.5, cj = 0.5;
        bool doBalance = false;
        double limFo = -1, limFi = -1;
        int nIter = 1;
    };

    KikuchiBearing(int tag, const Parameters& parameters, const UniaxialMaterial& shearMaterial,
                   const UniaxialMaterial& normalMaterial, Geometry geometry);

    /// False when the weights of the normal springs are not finite, as for a lambda too large
    /// for the Bessel function.
    bool hasFiniteWeights() const;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Vector& getResistingForce() const override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    using Vec = std::vector<double>;
    using Springs = std::vector<std::unique_ptr<UniaxialMaterial>>;

    /// The assembled and condensed parts of one evaluation.
    struct Evaluation {
        Vec K = Vec(18 * 18), R = Vec(18);
        Vec KiiInverse = Vec(36);
        bool singular = false;
    };

    /// The total height, which is the node distance unless it was given.
    double orientationHeight(double nodeDistance) override;
    int updateLaw() override;
    void commitLaw() override;
    void revertLaw() override;
    void startLaw() override;
    void setInitialLawStiffness(Matrix& stiffness) const override;

    void layOutNormalSprings();
    void setGeometry(const Vec& extended);
    /// Builds the parts from the materials' current state, or their initial tangents.
    void evaluate(Evaluation& e, bool initialTangents);
    /// Sets every trial strain from the committed strains, or from the present ones, plus the
    /// increments of the extended DOFs.
    int setStrains(const Vec& increment, bool fromCommitted);
    /// Into `force`.
    void condensedForce(const Evaluation& e);
    void condense(const Evaluation& e);
    void scale();
    void scaleAt(double uRef);

    Parameters p;
    Springs lowerMaterials, upperMaterials, springMaterials;
    std::unique_ptr<UniaxialMaterial> limitMaterial;
    Vec springCos, springSin, springStrains;
    double springArea = 0;
    Vec springY, springZ, springWeight, lowerStrains, upperStrains;
    double midAxialStiffness = 0, midRotYStiffness = 0, midRotZStiffness = 0,
           midTorsionStiffness = 0;
    std::array<double, 4> midTrialDef{}, midCommitDef{};
    double forceFactor = 1, stiffnessFactor = 1;
    /// The factors at `limDisp`, which hold while the shear amplitude stays within it.
    double limitForceFactor = 1, limitStiffnessFactor = 1;
    std::array<double, 9> pdGeometry{};
    Vec trialExtDisp = Vec(18), commitExtDisp = Vec(18);
    Vector localForce = Vector(12);
    /// Work storage of the updates, kept so that an iteration allocates nothing.
    Evaluation work;
    Vec increment = Vec(18), internal = Vec(6), force = Vec(12), inverseR = Vec(6),
        scratch = Vec(36);
    Vector localIncr = Vector(12);
    Matrix condensedStiffness = Matrix(12, 12);
    /// The progress of the balance that every commit runs.
    Notice innerPass, innerDone;
};

} // namespace velmora
