/*
 * Turns offsets from the design point into points of standard normal space, runs the model there
 * and keeps the results as tables on axes and planes. The plane classes share the helpers below: a
 * coordinate pair becomes a point, the model is applied and run, and a flag remembers a failed
 * run. For one grid point the G value has to be asked for before the G2 value, because the G2 call
 * reads that flag. Values go back to the caller, who stores them through the setters. An axis also
 * turns its point coordinates into Lagrange basis polynomials, which a surface fit combines with
 * the stored values.
 */
#include "reliability/responsesurface/PrincipalGeometry.h"

#include "core/Error.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <cmath>
#include <cstring>

namespace velmora {

namespace {

// A computed centre coordinate may miss 0 by rounding, so both offsets are compared with this
// absolute tolerance instead of with 0.
constexpr double atOrigin = 1e-14;

bool isOrigin(double x, double y) {
    return std::abs(x) < atOrigin && std::abs(y) < atOrigin;
}

void reportFailedRun() {
    report("SearchWithStepSizeAndStepDirection::doTheActualSearch() - ", "\n",
           " could not run analysis to evaluate limit-state function. ", "\n");
}

/// G at a plane point off the design point; -1 with the flag cleared when the run fails.
double valueAt(ModelAtPoint& model, const Vector& u, bool& flag) {
    // The short circuit keeps the model from running when u could not be applied.
    if (!model.apply(u) || !model.run()) {
        reportFailedRun();
        flag = false;
        return -1.0;
    }
    return model.value();
}

/// G2 at the design point, where it takes a model run of its own; a failed one ends the command.
double valueAtOrigin(ModelAtPoint& model, const Vector& u) {
    if (!model.apply(u) || !model.run()) {
        reportFailedRun();
        fatalError("the second limit-state value at the design point could not be evaluated\n");
    }
    return model.value();
}

void store(Matrix& values, int rows, int cols, int i, int j, double value) {
    // The table is sized by the first store and keeps that size, so later rows and cols have no
    // effect; the grid has to be settled before anything is stored.
    if (values.noRows() == 0)
        values = Matrix(rows, cols);
    values(i, j) = value;
}

} // namespace

// A null rule leaves the axis without points; the methods that size values or build polynomials
// must not be called then, since they dereference the rule.
PrincipalAxis::PrincipalAxis(int number, const ExperimentalPointRule1D* given) : number(number) {
    if (given == nullptr)
        return;
    // The copy below is built as a uniform rule from a base-class reference, so the type name is
    // compared first to keep out rules with another point layout.
    if (std::strcmp(given->getType(), "UniformExperimentalPointRule1D") != 0)
        fatalError("Fatal: only UniformExperimentalPointRule1D is implemented now. unrecgnized "
                   "ExperimentalPointRule!");
    rule = std::make_unique<UniformExperimentalPointRule1D>(*given);
}

void PrincipalAxis::setValueOnAxis(int j, double value) {
    // The first store after construction or clearValuesOnAxis() sizes the vector, so a changed
    // number of points takes effect only after clearing.
    if (values.Size() == 0)
        values = Vector(rule->getNumberOfPoints());
    values(j) = value;
}

void PrincipalAxis::setValueG2OnAxis(int j, double value) {
    if (valuesG2.Size() == 0)
        valuesG2 = Vector(rule->getNumberOfPoints());
    valuesG2(j) = value;
}

double PrincipalAxis::getValueOnAxis(int j) const {
    if (values.Size() == 0)
        fatalError("Fatal: PrincipalAxis::getValueOnAxis() not axis value exist\n");
    return values(j);
}

double PrincipalAxis::getValueG2OnAxis(int j) const {
    if (valuesG2.Size() == 0)
        fatalError("Fatal: PrincipalAxis::getValueG2OnAxis() not axis value exist\n");
    return valuesG2(j);
}

// Number, rule, G2 values and basis polynomials stay as they were, so the two axes may keep
// different point layouts.
void PrincipalAxis::copyFrom(const PrincipalAxis& other) {
    curvature = other.curvature;
    axisDirection = other.axisDirection;
    clearValuesOnAxis();
}

// Multiplies in one factor (t - r) per root, starting from the constant 1. Roots 1 and 2 take the
// coefficients from [1, 0, 0] through [1, -1, 0] to [1, -3, 2], which is t^2 - 3t + 2. The result
// refers to a shared work vector that the next call overwrites, so copy it to keep it.
const Vector& PrincipalAxis::polynomialFromRoots(const Vector& roots) {
    const int m = roots.Size();
    if (workPolynomial.Size() != m + 1)
        workPolynomial = Vector(m + 1);
    workPolynomial.Zero();
    workPolynomial(0) = 1.0;
    // l runs downwards so that workPolynomial(l) still holds the coefficient from before this
    // factor; upwards, the root would be applied to coefficients already updated.
    for (int k = 0; k < m; ++k)
        for (int l = k; l >= 0; --l)
            workPolynomial(l + 1) -= roots(k) * workPolynomial(l);
    return workPolynomial;
}

// L_i has the other points as roots and is scaled to 1 at its own point. For points -1, 0, 1 and i
// = 0 the product t^2 - t is divided by (-1 - 0)(-1 - 1) = 2, giving [0.5, -0.5, 0]. The points
// must be distinct, or a denominator becomes 0.
void PrincipalAxis::computeShapeFuncCoeff() {
    const int N = rule->getNumberOfPoints();
    const Vector x = rule->getPointCoordinates();
    shapeFuncCoeff.assign(static_cast<std::size_t>(N), Vector(N));
    for (int i = 0; i < N; ++i) {
        Vector roots(N - 1);
        double denominator = 1.0;
        for (int k = 0, r = 0; k < N; ++k)
            if (k != i) {
                roots(r++) = x(k);
                denominator *= x(i) - x(k);
            }
        Vector& coefficients = shapeFuncCoeff[static_cast<std::size_t>(i)];
        coefficients = polynomialFromRoots(roots);
        coefficients /= denominator;
    }
}

const Vector& PrincipalAxis::getShapeFuncCoeff(int j) {
    // Emptiness is the sole test, so polynomials built from an earlier state of the rule are
    // returned until computeShapeFuncCoeff() is called again.
    if (shapeFuncCoeff.empty()) {
        report("warning: shapeFuncCoeff is not computed yet, recomputing...", "\n");
        computeShapeFuncCoeff();
    }
    return shapeFuncCoeff[static_cast<std::size_t>(j)];
}

// The design point is copied, while the axes and the model are kept as pointers and have to
// outlive the plane.
GridPlane::GridPlane(int number, const Vector& designPoint, PrincipalAxis* axis1,
                     PrincipalAxis* axis2, const Matrix* rotation, ModelAtPoint* model)
    : model(model), designPoint(designPoint), rotation(rotation), number(number), axis1(axis1),
      axis2(axis2) {}

PrincipalAxis& GridPlane::getAxisPtr(int i) const {
    if (i == 1)
        return *axis1;
    if (i == 2)
        return *axis2;
    fatalError("Fatal: GridPlane::getAxisPtr(i) , i is : ", i, "\n");
}

int GridPlane::getNumPointsAxis1() const {
    return axis1->getExperimentalPointRule().getNumberOfPoints();
}

int GridPlane::getNumPointsAxis2() const {
    return axis2->getExperimentalPointRule().getNumberOfPoints();
}

Vector GridPlane::getPointOnGrid(double x, double y) const {
    if (axis1 == nullptr || axis2 == nullptr || designPoint.Size() == 0)
        fatalError("PrincipalPlane::getValueOnGrid wrong. theEigenVector or theDesignPt not exist",
                   "\n");
    const Vector& d1 = axis1->getAxisDirection();
    const Vector& d2 = axis2->getAxisDirection();
    const double norm1 = d1.Norm(), norm2 = d2.Norm();
    if (norm1 < 1e-16 || norm2 < 1e-16)
        fatalError("PrincipalPlane::getValueOnGrid wrong. theSecondAxis or theFirstAxis is zero",
                   "\n");
    // Dividing by the norms makes x and y distances even when an axis direction is not of unit
    // length.
    Vector u = designPoint;
    u.addVector(1.0, d1, x / norm1);
    u.addVector(1.0, d2, y / norm2);
    return u;
}

double GridPlane::getValueOnGrid(double x, double y) {
    evaluationFlag = true;
    // The 0 rests on the design point lying on the limit-state surface G = 0; it is not checked
    // against the model.
    if (isOrigin(x, y))
        return 0.0;
    return valueAt(*model, getPointOnGrid(x, y), evaluationFlag);
}

double GridPlane::getValueG2OnGrid(double x, double y, double g) {
    // The flag belongs to the latest getValueOnGrid() call, so both calls have to be made for the
    // same point and in that order.
    if (!evaluationFlag)
        return -1.0;
    evaluationFlag = true;
    return isOrigin(x, y) ? valueAtOrigin(*model, getPointOnGrid(x, y)) : g;
}

void GridPlane::setSavedValueOnGrid(int i, int j, double value) {
    store(gridValues, getNumPointsAxis1(), getNumPointsAxis2(), i, j, value);
}

void GridPlane::setSavedValueG2OnGrid(int i, int j, double value) {
    store(gridValuesG2, getNumPointsAxis1(), getNumPointsAxis2(), i, j, value);
}

double GridPlane::getSavedValueOnGrid(int i, int j) const {
    if (gridValues.noRows() == 0)
        fatalError("GridPlane::getSavedValueOnGrid(), gridValues matrix not exist \n", "\n");
    return gridValues(i, j);
}

double GridPlane::getSavedValueG2OnGrid(int i, int j) const {
    if (gridValuesG2.noRows() == 0)
        fatalError("GridPlane::getSavedValueG2OnGrid(), gridValues matrix not exist \n", "\n");
    return gridValuesG2(i, j);
}

PrincipalPlane::PrincipalPlane(int number, const Vector& designPoint, const Vector* eigenVector,
                               const Matrix* rotation, ModelAtPoint* model, double curvature)
    : curvature(curvature), model(model), theDesignPt(designPoint), number(number) {
    // Eigenvector and rotation are copied when given. Without an eigenvector getPointOnGrid() ends
    // the command until setEigenVector() or copyFrom() supplies one.
    if (eigenVector)
        theEigenVector = *eigenVector;
    if (rotation)
        this->rotation = *rotation;
}

void PrincipalPlane::setGridAxis1(int points, double lower, double upper) {
    N1 = points;
    lowerBound1 = lower;
    upperBound1 = upper;
}

void PrincipalPlane::setGridAxis2(int points, double lower, double upper) {
    N2 = points;
    lowerBound2 = lower;
    upperBound2 = upper;
}

void PrincipalPlane::setValueOnGrid(int i, int j, double value) {
    store(values, N1, N2, i, j, value);
}

void PrincipalPlane::setValueG2OnGrid(int i, int j, double value) {
    store(valuesG2, N1, N2, i, j, value);
}

// Keeps the size of the table and leaves the G2 values alone.
void PrincipalPlane::zeroValuesOnGrid() {
    if (values.noRows() > 0)
        values.Zero();
}

// Grid bounds, point counts, stored values and the design point remain the plane's own.
void PrincipalPlane::copyFrom(const PrincipalPlane& other) {
    curvature = other.curvature;
    rotation = other.rotation;
    theEigenVector = other.theEigenVector;
}

Vector PrincipalPlane::getPointOnGrid(double x, double y) const {
    if (!theEigenVector || theDesignPt.Size() == 0)
        fatalError("PrincipalPlane::getValueOnGrid wrong. theEigenVector or theDesignPt not exist",
                   "\n");
    const double norm1 = theEigenVector->Norm(), norm2 = theDesignPt.Norm();
    if (norm1 < 1e-16 || norm2 < 1e-16)
        fatalError("PrincipalPlane::getValueOnGrid wrong. theEigenVector or theDesignPt is zero",
                   "\n");
    // The y direction is that of the design point, so a positive y moves away from the origin:
    // from (0, 3) with x = 0 and y = 1 the point is (0, 3) + (0, 3) / 3 = (0, 4). A design point
    // at the origin has no such direction, hence the check on its norm.
    Vector u = theDesignPt;
    u.addVector(1.0, *theEigenVector, x / norm1);
    u.addVector(1.0, theDesignPt, y / norm2);
    return u;
}

double PrincipalPlane::getValueOnGrid(double x, double y) {
    evaluationFlag = true;
    if (isOrigin(x, y))
        return 0.0;
    return valueAt(*model, getPointOnGrid(x, y), evaluationFlag);
}

double PrincipalPlane::getValueG2OnGrid(double x, double y, double g) {
    if (!evaluationFlag)
        return -1.0;
    evaluationFlag = true;
    if (!isOrigin(x, y))
        return g;
    const Vector u = getPointOnGrid(x, y);
    // Only the return code of the transformation matters here; the transformed point is dropped
    // and the model run below starts from u.
    Vector check(u.Size());
    if (model->transformation().transform_u_to_x(u, check) < 0)
        return fail(-1, "PrincipalPlane::getValueG2OnGrid - ", " could not transform from u to x.",
                    "\n");
    return valueAtOrigin(*model, u);
}

} // namespace velmora
