#pragma once

#include "core/Matrix.h"
#include "core/MovableObject.h"
#include "core/TaggedObject.h"
#include "core/Vector.h"
#include "material/yieldsurface/YS_Evolution.h"

#include <memory>
#include <vector>

namespace velmora {

class Renderer;

/// A yield surface of the force space of an element or a section, in one to three local,
/// non-dimensional coordinates. A transformation picks each coordinate out of the owner's force
/// vector (its position and a sign factor), the caps make it non-dimensional, and the surface's own
/// evolution model moves and resizes it.
///
/// Trial state lives in the evolution model and returns to the committed one at `update(0)`, which
/// the owner calls at the start of every trial. Surfaces are not sent over channels.
class YieldSurface_BC : public TaggedObject, public MovableObject {
public:
    // Return algorithms of `setToSurface`.
    static constexpr int ReturnFromCommitted = 0; ///< along the line from the committed point
    static constexpr int ReturnRadial = 1;        ///< along the line from the origin
    static constexpr int ReturnConstantX = 2;
    static constexpr int ReturnConstantY = 3;
    // Display modes.
    static constexpr int DisplayNoForcePoint = 4;
    static constexpr int DisplaySurfaceOnly = 5; ///< the curve alone
    /// The code of `getState` that asks whether the last commit was a loading step.
    static constexpr int StateLoading = 6;

    /// Keeps its own copy of the model.
    YieldSurface_BC(int tag, int classTag, const YS_Evolution& model, double capX, double capY);
    ~YieldSurface_BC() override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer&) override { return -1; }

    // Set once, right after the surface is made; the form must match the dimension.
    virtual void setTransformation(int xDof, int yDof, int zDof, int xFact, int yFact, int zFact);
    virtual void setTransformation(int xDof, int yDof, int xFact, int yFact);
    virtual void setTransformation(int xDof, int xFact);

    /// The gradient, at the entries of the transformation of G's first column.
    virtual void getCommitGradient(Matrix& G) = 0;
    virtual void getTrialGradient(Matrix& G, const Vector& force) = 0;
    /// Negative inside, positive outside.
    virtual double getTrialDrift(const Vector& force) = 0;
    virtual const Vector& getExtent() = 0;
    virtual int update(int flag);
    /// What moves the surface so that it passes through `fNew`, along `fDir`; reference points.
    virtual ForcePoint translationTo(ForcePoint fNew, ForcePoint fDir) = 0;
    virtual int getState(int stateInfo) = 0;

    virtual double getDrift(double x, double y, double z);
    virtual double getDrift(double x, double y);
    virtual double getDrift(double x);
    double getDrift(ForcePoint p) { return getDrift(p.x, p.y); }
    virtual double interpolate(double xi, double yi, double zi, double xj, double yj, double zj);
    virtual double interpolate(double xi, double yi, double xj, double yj);
    virtual double interpolate(double xi, double xj);

    /// -1 inside, 0 on, 1 outside.
    virtual int getTrialForceLocation(const Vector& force) = 0;
    virtual int getCommitForceLocation() = 0;
    virtual void addPlasticStiffness(Matrix& K) = 0;
    /// Moves the force onto the surface; the interpolation factor, 0 when it lay on it.
    virtual double setToSurface(Vector& force, int algoType, int colorFlag = 0) = 0;
    virtual int modifySurface(double magPlasticDefo, const Vector& Fsurface, const Matrix& G,
                              int flag) = 0;
    virtual int commitState(const Vector& force);
    virtual int revertToLastCommit() = 0;
    /// A surface as it was made, with its own fresh copy of the evolution model.
    virtual std::unique_ptr<YieldSurface_BC> getCopy() const = 0;

    virtual int displaySelf(Renderer& viewer, int displayMode, float fact);
    void setView(Renderer* renderer) { viewer = renderer; }
    virtual int displayForcePoint(const Vector& force, int color);

    void setElementInfo(int tag, int loc) {
        eleTag = tag;
        eleLoc = loc;
    }
    double getCap(int dir) const;
    int checkT() const;

    YS_Evolution& evolution() { return *evolModel; }
    const YS_Evolution& evolution() const { return *evolModel; }

protected:
    void toLocalSystem(const Vector& v, double& x, double& y, bool nonDimensionalize,
                       bool signMult) const;
    void toLocalSystem(const Matrix& m, double& x, double& y, bool nonDimensionalize,
                       bool signMult) const;
    void toElementSystem(Vector& v, double x, double y, bool dimensionalize, bool signMult) const;
    void toElementSystem(Matrix& m, double x, double y, bool dimensionalize, bool signMult) const;

    std::unique_ptr<YS_Evolution> evolModel;
    Renderer* viewer = nullptr;
    /// For each coordinate, its position in the owner's vector and its factor; empty until set.
    std::vector<int> T, signs;
    double capX_orig, capY_orig, capZ_orig;
    double capX, capY, capZ;
    /// The caps times the isotropic factors at the last commit.
    double capX_hist, capY_hist, capZ_hist = 0;
    int dimension;
    bool isLoading = true;
    int eleTag = -1, eleLoc = -1;

private:
    bool refuseTransformation(const char* form) const;
    template <class Values>
    void readLocal(const Values& v, double& x, double& y, bool nonDimensionalize,
                   bool signMult) const;
    template <class Values>
    void writeElement(Values& v, double x, double y, bool dimensionalize, bool signMult) const;
};

} // namespace velmora
