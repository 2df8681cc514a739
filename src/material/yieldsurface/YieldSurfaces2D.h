#pragma once

#include "material/yieldsurface/YieldSurface_BC2D.h"

namespace velmora {

// The interaction surfaces of axial force and bending moment. By the owners' transformations x
// is the moment coordinate and y the axial-force coordinate; every function is negative inside.
// None of them has a class tag.

/// Steel sections: 1.15 y² - 0.15 y⁶ + x² + 3.67 x² y² = 1.
class Orbison2D final : public YieldSurface_BC2D {
public:
    Orbison2D(int tag, double xCap, double yCap, const YS_Evolution& model);

    std::unique_ptr<YieldSurface_BC> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int displaySelf(Renderer& viewer, int displayMode, float fact) override;

protected:
    void getGradient(double& gx, double& gy, double x, double y) override;
    double getSurfaceDrift(double x, double y) override;
    void setExtent() override;
};

/// Concrete-filled steel tubes: c1 x² + c2 y² + c3 x² y² = 1, with the coefficients, the caps and
/// the plastic centroid from the tube's dimensions and strengths.
class Hajjar2D final : public YieldSurface_BC2D {
public:
    Hajjar2D(int tag, const YS_Evolution& model, double D, double b, double t, double fc,
             double fy);

    std::unique_ptr<YieldSurface_BC> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int displaySelf(Renderer& viewer, int displayMode, float fact) override;

protected:
    void getGradient(double& gx, double& gy, double x, double y) override;
    double getSurfaceDrift(double x, double y) override;
    void setExtent() override;

private:
    struct Derived {
        double c1, c2, c3, capX, capY, centroidY;
    };
    static Derived derive(double D, double b, double t, double fc, double fy);
    Hajjar2D(int tag, const YS_Evolution& model, double D, double b, double t, double fc, double fy,
             const Derived& derived);

    double D, b, t, fc, fy;
    double centroidY, c1, c2, c3;
};

/// The coefficients of `Attalla2D`; these are the defaults of the `yieldSurface_BC` command.
struct AttallaCoefficients {
    double a01 = 0.19, a02 = 0.54, a03 = -1.4, a04 = -1.64, a05 = 2.21, a06 = 2.1;
};

/// The exponents of `ElTawil2DUnSym` above and below each balance point.
struct ElTawilExponents {
    double czPos = 1.6, tyPos = 1.9, czNeg = 1.6, tyNeg = 1.9;
};

/// A sixth-order polynomial of six coefficients, with caps at |y| > 0.95.
class Attalla2D final : public YieldSurface_BC2D {
public:
    using Coefficients = AttallaCoefficients;

    Attalla2D(int tag, double xCap, double yCap, const YS_Evolution& model,
              const Coefficients& coefficients = {});

    std::unique_ptr<YieldSurface_BC> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int displaySelf(Renderer& viewer, int displayMode, float fact) override;

protected:
    void getGradient(double& gx, double& gy, double x, double y) override;
    double getSurfaceDrift(double x, double y) override;
    void setExtent() override;
    void adjustInterpolation(double& xi, double& yi, double& xj, double& yj) override;

private:
    Coefficients a;
};

/// Power laws about a balance point (xBal, yBal): (Y / yPosBal)^cz above it, |Y / yNegBal|^ty
/// below, plus |X / xBal|; the initial translation makes the balance point the origin.
class ElTawil2D final : public YieldSurface_BC2D {
public:
    /// `yPos` and `yNeg` are the largest and the smallest axial force of the surface.
    ElTawil2D(int tag, double xBal, double yBal, double yPos, double yNeg,
              const YS_Evolution& model, double cz = 1.6, double ty = 1.9);

    std::unique_ptr<YieldSurface_BC> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int displaySelf(Renderer& viewer, int displayMode, float fact) override;

protected:
    void getGradient(double& gx, double& gy, double x, double y) override;
    double getSurfaceDrift(double x, double y) override;
    void setExtent() override;
    void adjustInterpolation(double& xi, double& yi, double& xj, double& yj) override;

private:
    double xBal, yBal, yPosBal, yNegBal;
    /// The axial-force limits as given.
    double yPosLimit, yNegLimit;
    double cz, ty;
    double yValidPos = 0, yValidNeg = 0, xValidPos = 0, xValidNeg = 0;
    double capOffset = 0.005;
};

/// `ElTawil2D` with a balance point of its own for each sign of the moment. All forces are held
/// relative to the smaller balance force.
class ElTawil2DUnSym final : public YieldSurface_BC2D {
public:
    using Exponents = ElTawilExponents;

    ElTawil2DUnSym(int tag, double xPosBal, double yPosBal, double xNegBal, double yNegBal,
                   double yPos, double yNeg, const YS_Evolution& model,
                   const Exponents& exponents = {});

    std::unique_ptr<YieldSurface_BC> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int displaySelf(Renderer& viewer, int displayMode, float fact) override;

protected:
    void getGradient(double& gx, double& gy, double x, double y) override;
    double getSurfaceDrift(double x, double y) override;
    void setExtent() override;
    void adjustInterpolation(double& xi, double& yi, double& xj, double& yj) override;

private:
    /// The power law of one sign of the moment.
    struct Half {
        double xBal, yBal, cz, ty;
    };
    const Half& halfOf(double x) const { return x >= 0 ? positive : negative; }
    /// The abscissa of the power law of `half` at the reference ordinate y.
    double abscissaAt(const Half& half, double y) const;
    /// The abscissa at which the upper or lower cap region of x's half starts.
    double capAbscissa(double x, bool upper) const {
        return x >= 0 ? (upper ? xValidPosPos : xValidNegPos)
                      : (upper ? xValidPosNeg : xValidNegNeg);
    }
    bool inUpperCap(double x, double y) const;
    bool inLowerCap(double x, double y) const;

    double yBalMin;
    Half positive, negative;
    double yPosLimit, yNegLimit;
    double yValidPos = 0, yValidNeg = 0;
    /// The cap abscissas above and below, for positive and negative moment.
    double xValidPosPos = 0, xValidPosNeg = 0, xValidNegPos = 0, xValidNegNeg = 0;
    double capOffset = 0.005;
};

/// A surface that is never reached.
class NullYS2D final : public YieldSurface_BC2D {
public:
    explicit NullYS2D(int tag);

    std::unique_ptr<YieldSurface_BC> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int displaySelf(Renderer&, int, float) override { return 0; }

protected:
    void getGradient(double& gx, double& gy, double x, double y) override;
    double getSurfaceDrift(double, double) override { return -1; }
    void setExtent() override;
};

} // namespace velmora
