/*
 * Fits a polynomial surface to values stored on principal axes and planes and evaluates it in
 * place of the model. The coefficients have to be computed first: axis or grid values are combined
 * with the Lagrange basis polynomials of the points and written to recorder files. Evaluation then
 * projects an offset from the design point onto the axis directions, sums the polynomials and
 * corrects for terms counted more than once. For G2 a linear term covers what the axes do not
 * span. Axes and planes are read again during evaluation, so they must stay alive and keep their
 * directions after the fit.
 */
#include "reliability/responsesurface/SurfaceDesign.h"

#include "core/Error.h"
#include "reliability/responsesurface/PrincipalGeometry.h"

#include <fstream>
#include <iomanip>

namespace velmora {

namespace {

/// t^power by repeated squaring; a negative power is the reciprocal.
double integerPower(double t, int power) {
    if (power < 0)
        return 1.0 / integerPower(t, -power);
    // Power 0 yields 1 even for t = 0, which keeps the constant term of a polynomial intact at the
    // design point.
    double result = 1.0;
    // For t = 3 and power = 5 the base passes through 3, 9 and 81; the set bits of 101 multiply in
    // 3 and 81, giving 243.
    for (double base = t; power > 0; power >>= 1, base *= base)
        if (power & 1)
            result *= base;
    return result;
}

/// The polynomial with coefficients c, highest power first, at t.
double polynomialValue(const Vector& c, double t) {
    // With c = [1, -3, 2] and t = 4 the powers are 2, 1 and 0, so the sum is 16 - 12 + 2 = 6.
    const int N = c.Size();
    double value = 0.0;
    for (int k = 0; k < N; ++k)
        value += c(k) * integerPower(t, N - 1 - k);
    return value;
}

/// The coordinate of z along the unit direction of the axis.
double along(const Vector& z, const PrincipalAxis& axis) {
    // Dividing by the norm matches the scaling in GridPlane::getPointOnGrid() and allows
    // directions of any length except 0.
    const Vector& d = axis.getAxisDirection();
    return z.dot(d) / d.Norm();
}

/// Σ_j values(j)·L_j: the Lagrange interpolation through the axis's stored values.
Vector interpolation(PrincipalAxis& axis, bool ofG2, std::ofstream& shapes) {
    // The values have to be stored beforehand: the getters end the command when the axis holds
    // none.
    const int N = axis.getExperimentalPointRule().getNumberOfPoints();
    Vector coefficients(N);
    for (int j = 0; j < N; ++j) {
        const Vector& s = axis.getShapeFuncCoeff(j);
        coefficients.addVector(1.0, s, ofG2 ? axis.getValueG2OnAxis(j) : axis.getValueOnAxis(j));
        // G and G2 share the same basis polynomials, so these are written in the G pass and not a
        // second time.
        if (!ofG2) {
            shapes << "point num=" << j << ", shape_coeff:"
                   << "\n";
            for (int k = 0; k < s.Size(); ++k)
                shapes << s(k) << "\n";
        }
    }
    return coefficients;
}

/// The part of z - v that no axis spans, against g, and the constant of v's own such part,
/// computed by the first call that finds it 0 and kept.
double orthogonalTerm(const Vector& z, const Vector& v, const Vector& g,
                      const std::vector<PrincipalAxis*>& axes, double& constant) {
    // Taking off the projection on one unit direction after another leaves the part orthogonal to
    // them, provided the axes are mutually orthogonal. For z - v = (3, 4) and an axis along (0,
    // 2), q is (0, 1) and p becomes (3, 0).
    Vector p = z;
    p.addVector(1.0, v, -1.0);
    for (const PrincipalAxis* axis : axes) {
        Vector q = axis->getAxisDirection();
        q /= q.Norm();
        p.addVector(1.0, q, -p.dot(q));
    }
    // The kept constant depends on v, g and the axes but not on z, so calls that share it have to
    // pass the same v and g.
    if (constant == 0.0) {
        Vector w = v;
        for (const PrincipalAxis* axis : axes) {
            Vector q = axis->getAxisDirection();
            q /= q.Norm();
            w.addVector(1.0, q, -v.dot(q));
        }
        constant = w.dot(g);
    }
    return p.dot(g) + constant;
}

void writeCoefficients(std::ofstream& file, const Vector& coefficients, bool alsoErrors) {
    for (int k = 0; k < coefficients.Size(); ++k) {
        file << coefficients(k) << "\n";
        if (alsoErrors)
            report(coefficients(k), "\n");
    }
}

} // namespace

// numAxes must not exceed the number of axes given, since the loops index axes[0] to axes[m - 1].
UnivariateDecomposition::UnivariateDecomposition(int numAxes, std::vector<PrincipalAxis*> axes,
                                                 bool withG2)
    : withG2(withG2), axes(std::move(axes)), m(numAxes) {}

// Basis polynomials are taken as the axes hold them and computed on demand when absent, unlike in
// the bivariate fit, which rebuilds them.
int UnivariateDecomposition::computeCoefficients() {
    {
        std::ofstream shapes("point_shape_coeff_uni.out");
        coefficients.assign(static_cast<std::size_t>(m), Vector());
        coefficientsG2.assign(withG2 ? static_cast<std::size_t>(m) : 0, Vector());
        for (int i = 0; i < m; ++i) {
            shapes << "ii=" << i << "\n";
            coefficients[static_cast<std::size_t>(i)] = interpolation(*axes[i], false, shapes);
            if (withG2)
                coefficientsG2[static_cast<std::size_t>(i)] = interpolation(*axes[i], true, shapes);
        }
    }
    std::ofstream recorder("univariate_coefficient_recorder.out");
    for (int i = 0; i < m; ++i) {
        report("\n\ncoefficients[", i, "]", "\n");
        recorder << "coefficients[" << i << "]"
                 << "\n";
        writeCoefficients(recorder, coefficients[static_cast<std::size_t>(i)], true);
    }
    if (withG2)
        for (int i = 0; i < m; ++i) {
            report("\n\ncoefficients_2[", i, "]", "\n");
            recorder << "coefficients_2[" << i << "]"
                     << "\n";
            writeCoefficients(recorder, coefficientsG2[static_cast<std::size_t>(i)], true);
        }
    return 0;
}

// No multiple of the centre value is taken off, unlike for G2: the plain sum over the axes is
// right when G is 0 at the design point, the value GridPlane::getValueOnGrid() gives there.
double UnivariateDecomposition::getFunctionValue(const Vector& z) {
    double value = 0.0;
    for (int i = 0; i < m; ++i)
        value += polynomialValue(coefficients[static_cast<std::size_t>(i)], along(z, *axes[i]));
    return value;
}

double UnivariateDecomposition::getFunctionValue2(const Vector& z, const Vector& v,
                                                  const Vector& g) {
    double sum = 0.0;
    for (int i = 0; i < m; ++i)
        sum += polynomialValue(coefficientsG2[static_cast<std::size_t>(i)], along(z, *axes[i]));
    // Needs a fitted surface built with G2, as the vector of G2 coefficients is empty otherwise.
    const Vector& last = coefficientsG2.back();
    // With the highest power first, the last coefficient is the polynomial's value at t = 0, the
    // design point, where the axes meet.
    const double atDesignPoint = last(last.Size() - 1);
    // The axis polynomials each contain the G2 value at the design point. For m = 3 it is counted
    // three times, so two are taken off and one remains.
    return orthogonalTerm(z, v, g, axes, orthogonalConstant) + sum - (m - 1) * atDesignPoint;
}

// sumOfTerms() weights its parts for one plane per pair of axes, so m axes call for m(m - 1)/2
// planes: 3 for 3 axes, 6 for 4.
BivariateDecomposition::BivariateDecomposition(int numAxes, std::vector<PrincipalAxis*> axes,
                                               std::vector<GridPlane*> planes, bool withG2)
    : planes(std::move(planes)), axes(std::move(axes)), withG2(withG2), m(numAxes) {}

int BivariateDecomposition::computeCoefficients() {
    // Rebuilding the basis polynomials first picks up changes to the point rules; the axis
    // interpolations and the plane products below both read them.
    for (PrincipalAxis* axis : axes)
        axis->computeShapeFuncCoeff();
    {
        std::ofstream shapes("point_shape_coeff.out");
        axisCoefficients.assign(static_cast<std::size_t>(m), Vector());
        axisCoefficientsG2.assign(withG2 ? static_cast<std::size_t>(m) : 0, Vector());
        for (int i = 0; i < m; ++i) {
            axisCoefficients[static_cast<std::size_t>(i)] = interpolation(*axes[i], false, shapes);
            if (withG2)
                axisCoefficientsG2[static_cast<std::size_t>(i)] =
                    interpolation(*axes[i], true, shapes);
        }
    }
    std::ofstream recorder("Bivariate_coefficient_recorder.out");
    for (int i = 0; i < m; ++i) {
        report("\n", "axisCoeff[", i, "]", "\n");
        recorder << "axisCoeff[" << i << "]"
                 << "\n";
        writeCoefficients(recorder, axisCoefficients[static_cast<std::size_t>(i)], true);
    }

    const std::size_t numPlanes = planes.size();
    planeCoefficients.assign(numPlanes, Matrix());
    planeCoefficientsG2.assign(withG2 ? numPlanes : 0, Matrix());
    // Turns grid values into coefficients by summing V(a, b) times basis polynomial a of axis 1
    // times basis polynomial b of axis 2; M(j, k) belongs to x^(N1-1-j) y^(N2-1-k). The plane's N1
    // x N2 values must all have been saved first. The four loops take N1^2 N2^2 steps, 625 for a 5
    // x 5 grid.
    const auto tensorProduct = [](GridPlane& plane, const Matrix& V) {
        PrincipalAxis& axis1 = plane.getAxisPtr(1);
        PrincipalAxis& axis2 = plane.getAxisPtr(2);
        const int N1 = plane.getNumPointsAxis1(), N2 = plane.getNumPointsAxis2();
        Matrix M(N1, N2);
        for (int a = 0; a < N1; ++a)
            for (int b = 0; b < N2; ++b) {
                const Vector& s1 = axis1.getShapeFuncCoeff(a);
                const Vector& s2 = axis2.getShapeFuncCoeff(b);
                for (int j = 0; j < N1; ++j)
                    for (int k = 0; k < N2; ++k)
                        M(j, k) += V(a, b) * s1(j) * s2(k);
            }
        return M;
    };
    for (std::size_t p = 0; p < numPlanes; ++p) {
        planeCoefficients[p] = tensorProduct(*planes[p], planes[p]->getGridValues());
        if (withG2)
            planeCoefficientsG2[p] = tensorProduct(*planes[p], planes[p]->getGridValuesG2());
    }
    for (std::size_t p = 0; p < numPlanes; ++p) {
        const Matrix& V = planes[p]->getGridValues();
        const Matrix& M = planeCoefficients[p];
        report("\n\n\n\ncoefficients[", p, "]", "\n");
        recorder << "plane +++++++++++" << p << "+++++++++++++++"
                 << "\n";
        recorder << "values on grid ==============================="
                 << "\n";
        for (int j = 0; j < M.noRows(); ++j)
            for (int k = 0; k < M.noCols(); ++k) {
                recorder << "values" << j << "," << k << ":" << V(j, k) << "\n";
                report("values", j, ",", k, ":", V(j, k), "\n");
            }
        recorder << "coeff on grid ==============================="
                 << "\n";
        for (int j = 0; j < M.noRows(); ++j)
            for (int k = 0; k < M.noCols(); ++k) {
                recorder << "coefficients" << j << "," << k << ":" << M(j, k) << "\n";
                report("coefficients", j, ",", k, ":", M(j, k), "\n");
            }
    }
    return 0;
}

double BivariateDecomposition::sumOfTerms(const Vector& z, const std::vector<Matrix>& planeTerms,
                                          const std::vector<Vector>& axisTerms) const {
    // Without planes there is no last matrix to read below. The G2 terms are also empty when the
    // surface was built without G2, so such a call ends here too.
    if (planeTerms.empty())
        fatalError("BivariateDecomposition - a bivariate surface needs at least two axes\n");
    double sum = 0.0;
    for (std::size_t p = 0; p < planes.size(); ++p) {
        const Matrix& M = planeTerms[p];
        const int N1 = M.noRows(), N2 = M.noCols();
        const double x = along(z, planes[p]->getAxisPtr(1));
        const double y = along(z, planes[p]->getAxisPtr(2));
        for (int j = 0; j < N1; ++j)
            for (int k = 0; k < N2; ++k)
                sum += M(j, k) * integerPower(x, N1 - 1 - j) * integerPower(y, N2 - 1 - k);
    }
    double onAxes = 0.0;
    for (int i = 0; i < m; ++i)
        onAxes += polynomialValue(axisTerms[static_cast<std::size_t>(i)], along(z, *axes[i]));
    // The highest row and column hold the x^0 y^0 term, the plane's value at the design point.
    const Matrix& last = planeTerms.back();
    const double atDesignPoint = last(last.noRows() - 1, last.noCols() - 1);
    // An axis lies in m - 1 planes, so its polynomial is taken off m - 2 times, and the last term
    // restores the centre value. The centre then counts 3 - 3 + 1 = 1 time for m = 3 and 6 - 8 + 3
    // = 1 time for m = 4; for m = 2 both corrections vanish and the single plane remains.
    return sum - (m - 2) * onAxes + (m - 1) * (m - 2) / 2.0 * atDesignPoint;
}

double BivariateDecomposition::getFunctionValue(const Vector& z) {
    return sumOfTerms(z, planeCoefficients, axisCoefficients);
}

// The planes describe G2 within the span of the axes; the orthogonal term adds its linear change
// across the remaining directions.
double BivariateDecomposition::getFunctionValue2(const Vector& z, const Vector& v,
                                                 const Vector& g) {
    return sumOfTerms(z, planeCoefficientsG2, axisCoefficientsG2) +
           orthogonalTerm(z, v, g, axes, orthogonalConstant);
}

// Writes saved and fitted values side by side for reading and returns 0 either way, so the result
// says nothing about the fit. The unnamed argument is not used because the points come from the
// grids; v and g are passed on for G2.
double BivariateDecomposition::checkFitOnGrid(const Vector&, const Vector& v, const Vector& g) {
    // Later calls return before the file is opened, so the first comparison is not overwritten and
    // a later refit is not compared.
    if (fitChecked)
        return 0.0;
    fitChecked = true;
    std::ofstream file("Bivariate_surface_fitting_debug.out");
    file << std::setprecision(16);
    for (std::size_t p = 0; p < planes.size(); ++p) {
        GridPlane& plane = *planes[p];
        ExperimentalPointRule1D& rule1 = plane.getAxisPtr(1).getExperimentalPointRule();
        ExperimentalPointRule1D& rule2 = plane.getAxisPtr(2).getExperimentalPointRule();
        const int N1 = rule1.getNumberOfPoints(), N2 = rule2.getNumberOfPoints();
        Vector d1 = plane.getAxisPtr(1).getAxisDirection();
        Vector d2 = plane.getAxisPtr(2).getAxisDirection();
        d1 /= d1.Norm();
        d2 /= d2.Norm();
        file << "\n the " << p << "  th plane: "
             << "\n";
        for (int j = 0; j < N1; ++j)
            for (int k = 0; k < N2; ++k) {
                // Node coordinates are recomputed as an even division of the interval, matching
                // the uniform rule that PrincipalAxis demands. From -2 to 2 with 5 points, j = 3
                // gives 1 * 3 - 2 = 1. At least two points per axis are needed, since N1 - 1 and
                // N2 - 1 are divisors.
                const double x =
                    (rule1.getEnd() - rule1.getBegin()) / (N1 - 1) * j + rule1.getBegin();
                const double y =
                    (rule2.getEnd() - rule2.getBegin()) / (N2 - 1) * k + rule2.getBegin();
                // u is an offset from the design point, as getFunctionValue() expects, so the
                // design point itself is not added.
                Vector u = d1;
                u *= x;
                u.addVector(1.0, d2, y);
                file << "x:" << x << "y:" << y << "\n";
                file << "grid value G saved in the valueOnGrid is: " << plane.getGridValues()(j, k)
                     << "\n";
                file << "grid value G computed by the response surface is: " << getFunctionValue(u)
                     << "\n";
                if (withG2) {
                    file << "grid value G2 saved in the valueOnGrid is: "
                         << plane.getGridValuesG2()(j, k) << "\n";
                    file << "grid value G2 computed by the response surface is: "
                         << getFunctionValue2(u, v, g) << "\n";
                }
            }
    }
    return 0.0;
}

} // namespace velmora
