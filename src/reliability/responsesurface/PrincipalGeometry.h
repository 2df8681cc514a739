#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/ModelAtPoint.h"
#include "reliability/responsesurface/ExperimentalPointRule.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

/// A line through the design point with its experimental points, the limit-state values there
/// and the Lagrange basis polynomials through those points.
class PrincipalAxis {
public:
    /// A copy of the rule, which must be the uniform one.
    PrincipalAxis(int number, const ExperimentalPointRule1D* rule);

    void setCurvature(double value) { curvature = value; }
    double getCurvature() const { return curvature; }
    void setAxisDirection(const Vector& direction) { axisDirection = direction; }
    const Vector& getAxisDirection() const { return axisDirection; }
    ExperimentalPointRule1D& getExperimentalPointRule() { return *rule; }
    int getNumber() const { return number; }

    void setValueOnAxis(int j, double value);
    void setValueG2OnAxis(int j, double value);
    /// Ends the command before any value is stored.
    double getValueOnAxis(int j) const;
    double getValueG2OnAxis(int j) const;
    /// Discards the G values, not the G2 ones.
    void clearValuesOnAxis() { values = Vector(); }
    /// Takes the other's curvature and direction; the own G values go.
    void copyFrom(const PrincipalAxis& other);

    /// The Lagrange basis polynomial of each point, highest power first.
    void computeShapeFuncCoeff();
    const Vector& getShapeFuncCoeff(int j);
    /// The coefficients of the product of (t - r_k), highest power first.
    const Vector& polynomialFromRoots(const Vector& roots);

private:
    std::vector<Vector> shapeFuncCoeff;
    Vector valuesG2;
    Vector workPolynomial;
    double curvature = 0.0;
    Vector values;
    int number;
    Vector axisDirection;
    std::unique_ptr<ExperimentalPointRule1D> rule;
};

/// The plane spanned by two principal axes through the design point u*: plane coordinates are
/// offsets from u* along the two unit axis directions. It runs the model at its points and keeps
/// the values of its grid.
class GridPlane {
public:
    GridPlane(int number, const Vector& designPoint, PrincipalAxis* axis1, PrincipalAxis* axis2,
              const Matrix* rotation, ModelAtPoint* model);

    /// Axis 1 or 2; ends the command for any other.
    PrincipalAxis& getAxisPtr(int i) const;
    int getNumPointsAxis1() const;
    int getNumPointsAxis2() const;
    int getNumber() const { return number; }

    Vector getPointOnGrid(double x, double y) const;
    /// G at the point: 0 at the design point without a run, -1 with the flag cleared when the
    /// model run fails.
    double getValueOnGrid(double x, double y);
    /// G2 at the point: a model run at the design point, `g` elsewhere; -1 after a failed run.
    double getValueG2OnGrid(double x, double y, double g);
    bool getEvaluationFlag() const { return evaluationFlag; }

    void setSavedValueOnGrid(int i, int j, double value);
    void setSavedValueG2OnGrid(int i, int j, double value);
    double getSavedValueOnGrid(int i, int j) const;
    double getSavedValueG2OnGrid(int i, int j) const;
    const Matrix& getGridValues() const { return gridValues; }
    const Matrix& getGridValuesG2() const { return gridValuesG2; }

private:
    Matrix gridValuesG2;
    bool evaluationFlag = true;
    Matrix gridValues;
    ModelAtPoint* model;
    Vector designPoint;
    const Matrix* rotation;
    int number;
    PrincipalAxis* axis1;
    PrincipalAxis* axis2;
};

/// The plane of one principal direction (x) and the design-point direction (y) through the design
/// point, with a grid of its own: 10 points from -2 to 2 on both axes unless set.
class PrincipalPlane {
public:
    PrincipalPlane(int number, const Vector& designPoint, const Vector* eigenVector,
                   const Matrix* rotation, ModelAtPoint* model, double curvature);

    void setGridAxis1(int points, double lower, double upper);
    void setGridAxis2(int points, double lower, double upper);
    int getNumberOfPoints1() const { return N1; }
    int getNumberOfPoints2() const { return N2; }
    double getLowerBound1() const { return lowerBound1; }
    double getUpperBound1() const { return upperBound1; }
    double getLowerBound2() const { return lowerBound2; }
    double getUpperBound2() const { return upperBound2; }

    void setEigenVector(const Vector& vector) { theEigenVector = vector; }
    const std::optional<Vector>& getEigenVector() const { return theEigenVector; }
    void setCurvature(double value) { curvature = value; }
    double getCurvature() const { return curvature; }

    void setValueOnGrid(int i, int j, double value);
    void setValueG2OnGrid(int i, int j, double value);
    void zeroValuesOnGrid();
    const Matrix& getValuesOnGrid() const { return values; }
    /// Takes the other's curvature, rotation matrix and eigenvector.
    void copyFrom(const PrincipalPlane& other);

    Vector getPointOnGrid(double x, double y) const;
    double getValueOnGrid(double x, double y);
    double getValueG2OnGrid(double x, double y, double g);

private:
    bool evaluationFlag = true;
    Matrix values, valuesG2;
    double curvature;
    ModelAtPoint* model;
    Vector theDesignPt;
    int number;
    int N1 = 10;
    double upperBound1 = 2.0, lowerBound1 = -2.0;
    int N2 = 10;
    double upperBound2 = 2.0, lowerBound2 = -2.0;
    std::optional<Matrix> rotation;
    std::optional<Vector> theEigenVector;
};

} // namespace velmora
