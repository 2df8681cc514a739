/*
 * Ties a yield surface to its owner's force vector: it stores which entries are the coordinates,
 * with their signs and caps, and converts in both directions. One of the `setTransformation` forms
 * has to run before any conversion, since until then reads and writes report an error and change
 * nothing. The conversions stop at the local frame; moving and resizing is left to the evolution
 * model, which the surface owns as a private copy. The drift and interpolation functions here are
 * fallbacks for the forms that a concrete surface does not override.
 */
#include "material/yieldsurface/YieldSurface_BC.h"

#include "core/Error.h"

namespace velmora {

// The surface starts as two-dimensional, with an isotropic factor of 1 implied by setting the
// committed caps to the given ones.
YieldSurface_BC::YieldSurface_BC(int tag, int classTag, const YS_Evolution& model, double capX,
                                 double capY)
    : TaggedObject(tag), MovableObject(classTag), evolModel(model.getCopy()), capX_orig(capX),
      capY_orig(capY), capZ_orig(-1.0), capX(capX), capY(capY), capZ(-1.0), capX_hist(capX),
      capY_hist(capY), dimension(2) {}

YieldSurface_BC::~YieldSurface_BC() = default;

void YieldSurface_BC::Print(VLM_Stream& stream, int) {
    stream << "YieldSurface_BC - tag = " << getTag() << "\n"
           << "Element Info:\n"
           << "Element Tag = " << eleTag << "\t Location = " << eleLoc << "\n"
           << "-----------------------------------------"
           << "\n";
}

// The first transformation wins: a later call is reported and leaves the positions and signs as
// they were.
bool YieldSurface_BC::refuseTransformation(const char* form) const {
    if (T.empty() && signs.empty())
        return false;
    report("WARNING - YieldSurface_BC::setTransformation(", form, ")\n",
           "Transforation already set\n");
    return true;
}

void YieldSurface_BC::setTransformation(int xDof, int yDof, int zDof, int xFact, int yFact,
                                        int zFact) {
    if (refuseTransformation("int xDof, int yDof, int zDof"))
        return;
    // `T` and `signs` run in parallel: entry i of each belongs to coordinate i.
    T = {xDof, yDof, zDof};
    signs = {xFact, yFact, zFact};
}

void YieldSurface_BC::setTransformation(int xDof, int yDof, int xFact, int yFact) {
    if (refuseTransformation("int xDof, int yDof"))
        return;
    T = {xDof, yDof};
    signs = {xFact, yFact};
}

void YieldSurface_BC::setTransformation(int xDof, int xFact) {
    if (refuseTransformation("int xDof"))
        return;
    T = {xDof};
    signs = {xFact};
}

int YieldSurface_BC::update(int) {
    return 0;
}

// The fallbacks return 0, which as a drift means a point on the surface, so the report is the only
// sign that the wrong form was called.
double YieldSurface_BC::getDrift(double, double, double) {
    report("YieldSurface_BC::getDrift(...) - This method should not be called\n");
    return 0;
}

double YieldSurface_BC::getDrift(double, double) {
    report("YieldSurface_BC::getDrift(..) - This method should not be called\n");
    return 0;
}

double YieldSurface_BC::getDrift(double) {
    report("YieldSurface_BC::getDrift(.) - This method should not be called\n");
    return 0;
}

double YieldSurface_BC::interpolate(double, double, double, double, double, double) {
    report("YieldSurface_BC::interpolate(......)  - This method should not be called\n");
    return 0;
}

double YieldSurface_BC::interpolate(double, double, double, double) {
    report("YieldSurface_BC::interpolate(....)  - This method should not be called\n");
    return 0;
}

double YieldSurface_BC::interpolate(double, double) {
    report("YieldSurface_BC::interpolate(..)  - This method should not be called\n");
    return 0;
}

int YieldSurface_BC::commitState(const Vector&) {
    if (dimension < 1 || dimension > 3) {
        report("WARNING  YieldSurface_BC::commitState - dimension > 3 || < 1\n");
        return 0;
    }
    // Scaled from the original cap, not from the last committed one, so factors do not compound: a
    // cap of 100 with factors 1.1 and then 1.2 gives 110 and then 120. The caps used for
    // conversion stay as they are.
    capX_hist = capX_orig * evolModel->getTrialIsotropicFactor(0);
    if (dimension > 1)
        capY_hist = capY_orig * evolModel->getTrialIsotropicFactor(1);
    if (dimension > 2)
        capZ_hist = capZ_orig * evolModel->getTrialIsotropicFactor(2);
    return 0;
}

int YieldSurface_BC::displaySelf(Renderer&, int, float) {
    return -1;
}

int YieldSurface_BC::displayForcePoint(const Vector&, int) {
    return -1;
}

double YieldSurface_BC::getCap(int dir) const {
    switch (dir) {
    case 0: return capX;
    case 1: return capY;
    case 2: return capZ;
    // `evolveSurface` divides by the cap, and 1.0 leaves the value as it is.
    default: report("YieldSurface_BC::getCap(int dir) - dir not valid\n"); return 1.0;
    }
}

// Despite the word FATAL the program runs on; the caller has to test the result and give up its
// work.
int YieldSurface_BC::checkT() const {
    if (!T.empty())
        return 1;
    report("FATAL: YieldSurface_BC::checkT(void)\n",
           "T = null, use setTransformation(..) after the YS object is created\n", "\a");
    return 0;
}

namespace {

/// Whether the transformation's positions lie within a vector of `size` entries.
bool fits(const std::vector<int>& T, int size) {
    // The size is tested first because a list with fewer than two positions must not be indexed.
    return T.size() >= 2 && T[0] >= 0 && T[0] < size && T[1] >= 0 && T[1] < size;
}

/// The first column of a matrix, or a vector, as entries by position.
double& entry(Vector& v, int i) {
    return v(i);
}
double& entry(Matrix& m, int i) {
    return m(i, 0);
}
double entry(const Vector& v, int i) {
    return v(i);
}
double entry(const Matrix& m, int i) {
    return m(i, 0);
}
int sizeOf(const Vector& v) {
    return v.Size();
}
int sizeOf(const Matrix& m) {
    // A matrix without columns counts as empty, so that `fits` fails before `entry` touches column
    // 0.
    return m.noCols() < 1 ? 0 : m.noRows();
}

} // namespace

// On failure `x` and `y` keep the caller's values, so callers set them beforehand. With sign -1
// and cap 100, an entry of -50 becomes 50 and then 0.5.
template <class Values>
void YieldSurface_BC::readLocal(const Values& v, double& x, double& y, bool nonDimensionalize,
                                bool signMult) const {
    if (!checkT() || !fits(T, sizeOf(v)))
        return;
    x = entry(v, T[0]);
    y = entry(v, T[1]);
    if (signMult) {
        x *= signs[0];
        y *= signs[1];
    }
    if (nonDimensionalize) {
        x /= capX;
        y /= capY;
    }
}

// Inverse of `readLocal` for factors of 1 and -1, since the factor is multiplied in both
// directions. It overwrites the two entries and leaves the rest of the vector or matrix alone.
template <class Values>
void YieldSurface_BC::writeElement(Values& v, double x, double y, bool dimensionalize,
                                   bool signMult) const {
    if (!checkT() || !fits(T, sizeOf(v)))
        return;
    if (dimensionalize) {
        x *= capX;
        y *= capY;
    }
    entry(v, T[0]) = signMult ? x * signs[0] : x;
    entry(v, T[1]) = signMult ? y * signs[1] : y;
}

// These plain overloads let subclasses in other source files convert, as the template bodies are
// visible only in this one.
void YieldSurface_BC::toLocalSystem(const Vector& v, double& x, double& y, bool nonDimensionalize,
                                    bool signMult) const {
    readLocal(v, x, y, nonDimensionalize, signMult);
}

void YieldSurface_BC::toLocalSystem(const Matrix& m, double& x, double& y, bool nonDimensionalize,
                                    bool signMult) const {
    readLocal(m, x, y, nonDimensionalize, signMult);
}

void YieldSurface_BC::toElementSystem(Vector& v, double x, double y, bool dimensionalize,
                                      bool signMult) const {
    writeElement(v, x, y, dimensionalize, signMult);
}

void YieldSurface_BC::toElementSystem(Matrix& m, double x, double y, bool dimensionalize,
                                      bool signMult) const {
    writeElement(m, x, y, dimensionalize, signMult);
}

} // namespace velmora
