/*
 * Gives five-component plate-fibre stresses and tangents from simpler materials: a plane-stress
 * one with elastic transverse shear added, or a uniaxial one acting along a direction in the
 * plane. Setting a trial strain stores all five components and passes the wrapped material only
 * the part it understands. The stress and tangent calls then widen its answer to five components
 * in work areas shared by the objects of a class. Commits, reverts and the transfer record are
 * common to both and live in the base template.
 */
#include "material/nd/adapter/PlateMaterials.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

namespace {

/// The degree as the method has it, to ten digits.
constexpr double degree = 0.0174532925;

// Neither class holds another of its kind.
template <class Class>
struct Results {
    // Being static, this area serves all objects of one class, so a caller that needs a stress to
    // outlast the next request should copy it.
    static inline WorkArea<Vector> stress;
    // The current and the initial tangent are both written here, so the two references must not be
    // held side by side.
    static inline WorkArea<Matrix> tangent;
};

WorkArea<Vector> inPlaneStrains;

} // namespace

// The full strain is kept here as well because the wrapped material sees only three components or
// one, and could not give back the rest.
template <class Wrapped>
int PlateLayerMaterial<Wrapped>::commitState() {
    committedStrain = strain;
    return wrappedMaterial->commitState();
}

template <class Wrapped>
int PlateLayerMaterial<Wrapped>::revertToLastCommit() {
    strain = committedStrain;
    return wrappedMaterial->revertToLastCommit();
}

template <class Wrapped>
int PlateLayerMaterial<Wrapped>::revertToStart() {
    strain.Zero();
    committedStrain.Zero();
    return wrappedMaterial->revertToStart();
}

template <class Wrapped>
void PlateLayerMaterial<Wrapped>::printHead(VLM_Stream& stream, const char* name,
                                            const char* using_) {
    stream << name << " Material tag: " << getTag() << "\n" << using_ << "\n";
}

// One order serves both directions: key, then constant and committed strain, then the wrapped
// material's own record. Sender and receiver stay in step only while this order is the same for
// both.
template <class Wrapped>
int PlateLayerMaterial<Wrapped>::transferLayer(Transfer& io, const char* name, double& constant) {
    const auto failed = [&](int code, const char* item) {
        return fail(code < 0 ? code : -1, name,
                    io.pick("::sendSelf() - failed to send ", "::recvSelf() - failed to receive "),
                    item, "\n");
    };
    MemberKey key = io.keyOf(wrappedMaterial);
    if (const int result = io.id(getDbTag(), tagField(), key); result < 0)
        return failed(result, io.sending() ? "data" : "id data");
    // A default-built receiver holds no wrapped material, so it has to be created from the key
    // before its `transfer` is called.
    if (!io.recreate(wrappedMaterial, key))
        return fail(-1, name, "::recvSelf() - failed to get a material of type: ", key.classTag,
                    "\n");
    if (const int result = io.vector(getDbTag(), constant, committedStrain); result < 0)
        return failed(result, io.sending() ? "data" : "vector data");
    if (const int result = wrappedMaterial->transfer(io); result < 0)
        return failed(result, io.sending() ? "material1" : "the material");
    // Only the committed strain travels, so the receiver resumes with its trial strain at the last
    // commit.
    if (io.receiving())
        strain = committedStrain;
    return 0;
}

// The member functions are defined in this source file, so other files link against these two
// instantiations; a further wrapped type would need its own line here.
template class PlateLayerMaterial<NDMaterial>;
template class PlateLayerMaterial<UniaxialMaterial>;

PlateFromPlaneStressMaterial::PlateFromPlaneStressMaterial(int tag, const NDMaterial& material,
                                                           double gmod)
    : PlateLayerMaterial(tag, classTag, material.getCopy("PlaneStress")), gmod(gmod) {
    // The order is checked because the methods below read three stresses and a 3 by 3 tangent
    // without looking at the size again.
    if (!wrappedMaterial || wrappedMaterial->getOrder() != 3)
        fatalError("PlateFromPlaneStressMaterial - material ", material.getTag(),
                   " has no plane-stress form\n");
}

// A wrong size is refused before the stored strain changes. The two transverse shears stay in
// `strain`, where `getStress` picks them up, and never reach the wrapped material.
int PlateFromPlaneStressMaterial::setTrialStrain(const Vector& newStrain) {
    if (newStrain.Size() != 5)
        return fail(-1, "PlateFromPlaneStressMaterial::setTrialStrain - a strain of ",
                    newStrain.Size(), " entries\n");
    strain = newStrain;
    Vector& inPlane = inPlaneStrains.get(3);
    inPlane(0) = strain(0);
    inPlane(1) = strain(1);
    inPlane(2) = strain(2);
    return wrappedMaterial->setTrialStrain(inPlane);
}

const Vector& PlateFromPlaneStressMaterial::getStress() const {
    const Vector& inPlane = wrappedMaterial->getStress();
    Vector& stress = Results<PlateFromPlaneStressMaterial>::stress.get(5);
    for (int i = 0; i < 3; ++i)
        stress(i) = inPlane(i);
    // Transverse shear has no history: it follows the trial strain directly, with the modulus used
    // as given. With `gmod` 1000 and a shear of 0.002 the stress is 2.
    stress(3) = gmod * strain(3);
    stress(4) = gmod * strain(4);
    return stress;
}

// The work area is zeroed first, which leaves no coupling between the in-plane and the transverse
// components.
const Matrix& PlateFromPlaneStressMaterial::withShear(const Matrix& inPlane) const {
    Matrix& tangent = Results<PlateFromPlaneStressMaterial>::tangent.zeroed(5);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            tangent(i, j) = inPlane(i, j);
    tangent(3, 3) = tangent(4, 4) = gmod;
    return tangent;
}

const Matrix& PlateFromPlaneStressMaterial::getTangent() const {
    return withShear(wrappedMaterial->getTangent());
}

const Matrix& PlateFromPlaneStressMaterial::getInitialTangent() const {
    return withShear(wrappedMaterial->getInitialTangent());
}

std::unique_ptr<NDMaterial> PlateFromPlaneStressMaterial::getCopy() const {
    return std::make_unique<PlateFromPlaneStressMaterial>(getTag(), *wrappedMaterial, gmod);
}

void PlateFromPlaneStressMaterial::Print(VLM_Stream& stream, int flag) {
    printHead(stream, "PlateFromPlaneStress", "using PlaneStress material : ");
    wrappedMaterial->Print(stream, flag);
}

int PlateFromPlaneStressMaterial::transfer(Transfer& io) {
    return transferLayer(io, "PlateFromPlaneStressMaterial", gmod);
}

PlateRebarMaterial::PlateRebarMaterial(int tag, const UniaxialMaterial& material, double angle)
    : PlateLayerMaterial(tag, classTag, material.getCopy()) {
    setAngle(angle);
}

// The angle and its cosine and sine must change together, so the constructor and the receiving
// side both go through here.
void PlateRebarMaterial::setAngle(double degrees) {
    angle = degrees;
    // With the ten-digit degree, 90 gives a cosine of about 1.8e-9 and not exactly zero, so a
    // trace of the other direction remains.
    cosAngle = std::cos(angle * degree);
    sinAngle = std::sin(angle * degree);
}

int PlateRebarMaterial::setTrialStrain(const Vector& newStrain) {
    if (newStrain.Size() != 5)
        return fail(-1, "PlateRebarMaterial::setTrialStrain - a strain of ", newStrain.Size(),
                    " entries\n");
    strain = newStrain;
    const double c = cosAngle, s = sinAngle;
    // Strain along the bars. The shear term carries no factor of 2 because the shear is an
    // engineering one. At 45 degrees all three factors are 0.5, so strains of 0.001, 0.003 and
    // 0.002 give 0.003.
    return wrappedMaterial->setTrialStrain(
        c * c * strain(0) + s * s * strain(1) + c * s * strain(2), 0.0);
}

// The bar stress is spread with the same three factors that gathered the strain, so the work done
// matches that of the bar. At 45 degrees a stress of 400 gives 200 in each in-plane entry; the
// transverse entries stay zero.
const Vector& PlateRebarMaterial::getStress() const {
    const double sigma = wrappedMaterial->getStress(), c = cosAngle, s = sinAngle;
    Vector& stress = Results<PlateRebarMaterial>::stress.zeroed(5);
    stress(0) = c * c * sigma;
    stress(1) = s * s * sigma;
    stress(2) = c * s * sigma;
    return stress;
}

// The product of the factors with themselves makes a symmetric matrix of rank one, so the layer
// alone resists only strain along its bars. At angle 0 just entry (0, 0) is filled, with the
// modulus itself.
const Matrix& PlateRebarMaterial::alongBars(double modulus) const {
    const double t[] = {cosAngle * cosAngle, sinAngle * sinAngle, cosAngle * sinAngle};
    Matrix& tangent = Results<PlateRebarMaterial>::tangent.zeroed(5);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            tangent(i, j) = modulus * t[i] * t[j];
    return tangent;
}

const Matrix& PlateRebarMaterial::getTangent() const {
    return alongBars(wrappedMaterial->getTangent());
}

const Matrix& PlateRebarMaterial::getInitialTangent() const {
    return alongBars(wrappedMaterial->getInitialTangent());
}

// The new object starts with zero strains, and its constructor takes its own copy of the wrapped
// material.
std::unique_ptr<NDMaterial> PlateRebarMaterial::getCopy() const {
    return std::make_unique<PlateRebarMaterial>(getTag(), *wrappedMaterial, angle);
}

void PlateRebarMaterial::Print(VLM_Stream& stream, int flag) {
    printHead(stream, "PlateRebar", "using uniaxialmaterials : ");
    wrappedMaterial->Print(stream, flag);
}

int PlateRebarMaterial::transfer(Transfer& io) {
    // Sending writes this value and receiving overwrites it. The angle is set from it only after a
    // successful receipt, which also recomputes the cosine and sine, as those are not in the
    // record.
    double received = angle;
    const int result = transferLayer(io, "PlateRebarMaterial", received);
    if (result >= 0 && io.receiving())
        setAngle(received);
    return result;
}

} // namespace velmora
