#pragma once

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

#include <array>
#include <memory>
#include <vector>

namespace velmora {

class PlasticHardeningMaterial;
class Renderer;
class Vector;
class YieldSurface_BC;

/// -1 for a negative value, +1 otherwise.
inline int signOf(double x) {
    return x < 0 ? -1 : 1;
}

/// A point or a direction of a two-dimensional force space.
struct ForcePoint {
    double x = 0, y = 0;

    double operator[](int i) const { return i == 0 ? x : y; }
    double& operator[](int i) { return i == 0 ? x : y; }
    ForcePoint operator+(ForcePoint p) const { return {x + p.x, y + p.y}; }
    ForcePoint operator-(ForcePoint p) const { return {x - p.x, y - p.y}; }
    ForcePoint operator*(double s) const { return {x * s, y * s}; }
    double length() const;
};

/// How a yield surface moves (its translation, the back force) and grows (its isotropic factor of
/// each direction) as plastic deformation accumulates. A surface owns its model and evaluates its
/// function in the model's reference frame: a local point less the translation, divided by the
/// isotropic factors.
///
/// The ratios split a plastic step between isotropic and kinematic hardening; the shrink ratios
/// serve while the isotropic step alone would leave the force inside. Models are not sent over
/// channels.
class YS_Evolution : public TaggedObject, public MovableObject {
public:
    static constexpr int maxDimension = 3;

    YS_Evolution(int tag, int classTag, double isoRatio, double kinRatio, int dimension,
                 double shrinkIsoRatio, double shrinkKinRatio);

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer&) override { return -1; }

    /// With 0, the trial state returns to the committed one.
    virtual int update(int flag);
    virtual int commitState();
    virtual int revertToLastCommit();
    virtual std::unique_ptr<YS_Evolution> getCopy() const = 0;
    virtual int displaySelf(Renderer& viewer, int displayMode, float fact) = 0;
    /// Evolves `ys` by the plastic multiplier at the force point `F_Surface` of gradient `G`, both
    /// local; flag 1 builds on an earlier evolution of the same trial.
    virtual int evolveSurface(YieldSurface_BC& ys, double magPlasticDefo, ForcePoint G,
                              ForcePoint F_Surface, int flag) = 0;
    /// The plastic stiffness of each of the first two directions.
    virtual ForcePoint getEquiPlasticStiffness() = 0;
    virtual double getTrialPlasticStrains(int dof) = 0;
    virtual double getCommitPlasticStrains(int dof) = 0;
    virtual void setResidual(double) {}

    /// The maps between a surface's local frame and its reference frame, with the trial state.
    ForcePoint toReferenceCoord(ForcePoint local) const;
    ForcePoint toLocalCoord(ForcePoint reference) const;
    void toReferenceCoord(Vector& v) const;
    void toLocalCoord(Vector& v) const;

    double getTrialIsotropicFactor(int dir) const { return trial.isotropicFactor[dir]; }
    double getCommitIsotropicFactor(int dir) const { return committed.isotropicFactor[dir]; }
    double getTrialTranslation(int dir) const { return trial.translate[dir]; }
    void setDeformable(bool value) { deformable = value; }
    void setInitTranslation(const Vector& t);
    /// While set in a trial, `evolveSurface` leaves the surface as it is.
    bool isFrozen() const { return trial.frozen; }
    int getDimension() const { return dimension; }

protected:
    struct State {
        std::array<double, maxDimension> isotropicFactor{1, 1, 1};
        std::array<double, maxDimension> translate{};
        bool frozen = false;
        /// Whether the last plastic deformation of x and of y was positive.
        bool posX = true, posY = true;
        /// The direction of translation of a model whose direction changes.
        double direction = 0;
    };

    void printHardening(VLM_Stream& stream) const;

    State trial, committed;
    bool deformable = false;
    std::array<double, maxDimension> translate_init{};
    double isotropicRatio_orig, isotropicRatio, isotropicRatio_shrink;
    double kinematicRatio_orig, kinematicRatio, kinematicRatio_shrink;
    int dimension;
};

/// The two-dimensional models: one plastic step gives a new translation and new isotropic factors
/// from the subclass's plastic stiffnesses and direction of translation.
class YS_Evolution2D : public YS_Evolution {
public:
    YS_Evolution2D(int tag, int classTag, double minIsoFactor, double isoRatio, double kinRatio);

    /// These also return the hardening laws to their committed state, or commit them.
    int update(int flag) override;
    int commitState() override;
    int revertToLastCommit() override;
    int displaySelf(Renderer&, int, float) override { return -1; }
    int evolveSurface(YieldSurface_BC& ys, double magPlasticDefo, ForcePoint G,
                      ForcePoint F_Surface, int flag) override;

    virtual void setTrialPlasticStrains(double magPlasticDefo, ForcePoint f, ForcePoint g) = 0;
    virtual double getIsoPlasticStiffness(int dir) = 0;
    virtual double getKinPlasticStiffness(int dir) = 0;
    virtual ForcePoint getEvolDirection(ForcePoint f) = 0;

protected:
    /// (0, direction y) for a direction of at least 0, else towards the initial translation.
    ForcePoint directionTowards(double direction, ForcePoint f) const;

    double minIsotropicFactor;
    /// The subclass's own laws, which its plastic steps drive.
    std::vector<PlasticHardeningMaterial*> drivenLaws;
};

/// A surface that never changes.
class NullEvolution final : public YS_Evolution {
public:
    NullEvolution(int tag, double isoX);
    NullEvolution(int tag, double isoX, double isoY);
    NullEvolution(int tag, double isoX, double isoY, double isoZ);

    std::unique_ptr<YS_Evolution> getCopy() const override;
    int update(int) override { return 0; }
    int revertToLastCommit() override { return 0; }
    int displaySelf(Renderer&, int, float) override { return 0; }
    int evolveSurface(YieldSurface_BC&, double, ForcePoint, ForcePoint, int) override { return 0; }
    ForcePoint getEquiPlasticStiffness() override { return {}; }
    double getTrialPlasticStrains(int) override { return 0; }
    double getCommitPlasticStrains(int) override { return 0; }

private:
    NullEvolution(int tag, int dimension, const std::array<double, maxDimension>& factors);
};

/// The model of tag 0 whose factors of 1e20 shrink every point to the reference origin; only ever
/// copied.
const NullEvolution& sharedNullEvolution();

} // namespace velmora
