#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

#include <vector>

namespace velmora {

class GridPlane;
class PrincipalAxis;

/// A response surface in standard normal space around the design point, fitted through the values
/// stored on the principal axes and grid planes. The evaluations take the offset z = u - u*; the
/// second-value forms also the offset v of the shifted design point and the gradient g of G2 there.
class SurfaceDesign {
public:
    virtual ~SurfaceDesign() = default;
    virtual const char* getType() const = 0;
    virtual void setPrincipalAxes(std::vector<PrincipalAxis*>) {}
    virtual void setGridPlanes(std::vector<GridPlane*>) {}
    virtual int computeCoefficients() { return 0; }
    virtual double getFunctionValue(const Vector&) { return 0.0; }
    virtual double getFunctionValue2(const Vector&, const Vector&, const Vector&) { return 0.0; }
    virtual double checkFitOnGrid(const Vector&, const Vector&, const Vector&) { return 0.0; }
};

/// One Lagrange polynomial per principal axis, added.
class UnivariateDecomposition final : public SurfaceDesign {
public:
    UnivariateDecomposition(int numAxes, std::vector<PrincipalAxis*> axes, bool withG2);

    const char* getType() const override { return "UnivariateDecomposition"; }
    void setPrincipalAxes(std::vector<PrincipalAxis*> given) override { axes = std::move(given); }
    int computeCoefficients() override;
    double getFunctionValue(const Vector& z) override;
    double getFunctionValue2(const Vector& z, const Vector& v, const Vector& g) override;

private:
    double orthogonalConstant = 0.0;
    bool withG2;
    std::vector<Vector> coefficients, coefficientsG2;
    std::vector<PrincipalAxis*> axes;
    int m;
};

/// One tensor-product Lagrange surface per pair of axes, corrected for the axes that the pairs
/// count more than once.
class BivariateDecomposition final : public SurfaceDesign {
public:
    BivariateDecomposition(int numAxes, std::vector<PrincipalAxis*> axes,
                           std::vector<GridPlane*> planes, bool withG2);

    const char* getType() const override { return "BivariateDecomposition"; }
    void setPrincipalAxes(std::vector<PrincipalAxis*> given) override { axes = std::move(given); }
    void setGridPlanes(std::vector<GridPlane*> given) override { planes = std::move(given); }
    int computeCoefficients() override;
    double getFunctionValue(const Vector& z) override;
    double getFunctionValue2(const Vector& z, const Vector& v, const Vector& g) override;
    /// Writes the saved and the fitted values of every grid once in a run.
    double checkFitOnGrid(const Vector& z, const Vector& v, const Vector& g) override;

private:
    /// The sum over the planes less the axes counted more than once, of G or of G2.
    double sumOfTerms(const Vector& z, const std::vector<Matrix>& planeCoefficients,
                      const std::vector<Vector>& axisCoefficients) const;

    std::vector<Vector> axisCoefficientsG2;
    double orthogonalConstant = 0.0;
    std::vector<Vector> axisCoefficients;
    std::vector<GridPlane*> planes;
    std::vector<PrincipalAxis*> axes;
    bool withG2;
    std::vector<Matrix> planeCoefficients, planeCoefficientsG2;
    int m;
    bool fitChecked = false;
};

} // namespace velmora
