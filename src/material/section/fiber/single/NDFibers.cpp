/*
 * Implements the planar and spatial fibers that own an `NDMaterial` and expose it through
 * `getNDMaterial`. Each constructor asks the prototype for a copy in the beam-fiber form it needs,
 * and `NDFiber` stops if none comes back. The state operations only report and work with zeros, so
 * no result of the material passes through them.
 */
#include "material/section/fiber/single/NDFibers.h"

#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "domain/parameter/Parameter.h"
#include "material/section/SectionForceDeformation.h"

namespace velmora {

namespace {

// Shared by all ND fibers, so a returned reference is not a result that belongs to one fiber.
WorkArea<Vector> vectors;
WorkArea<Matrix> matrices;

} // namespace

NDFiber::NDFiber(int tag, int classTag, const char* name, std::unique_ptr<NDMaterial> beamFiber,
                 const FiberPlace& place)
    : MaterialFiber(tag, classTag, std::move(beamFiber), place), name(name) {
    // The member is tested, not `beamFiber`, which the move above has already emptied.
    if (!material)
        fatalError(name, "::", name, " -- failed to get copy of NDMaterial\n");
}

int NDFiber::setTrialFiberStrain(const Vector&) {
    report(name, "::setTrialFiberStrain() -- not implemented\n");
    // The deformation is ignored, but the material's trial strain is still overwritten with zeros,
    // sized by the material's own order and not the section's.
    return material->setTrialStrain(vectors.zeroed(material->getOrder()));
}

const Vector& NDFiber::getFiberStressResultants() const {
    report(name, "::getFiberStressResultants() -- not implemented\n");
    return vectors.zeroed(getOrder());
}

const Matrix& NDFiber::getFiberTangentStiffContr() const {
    report(name, "::getFiberTangentStiffContr() -- not implemented\n");
    return matrices.zeroed(getOrder());
}

NDFiber2d::NDFiber2d(int tag, const NDMaterial& prototype, const FiberPlace& place)
    : NDFiber(tag, classTag, "NDFiber2d", prototype.getCopy("BeamFiber2d"),
              {.y = place.y, .area = place.area}) {}

std::unique_ptr<Fiber> NDFiber2d::getCopy() const {
    return std::make_unique<NDFiber2d>(*this);
}

const ID& NDFiber2d::getType() const {
    static const ID codes{SectionCode::P, SectionCode::Mz, SectionCode::Vy};
    return codes;
}

void NDFiber2d::Print(VLM_Stream& stream, int) {
    printWith(stream, name, "Matrix as:", {1.0, -place.y});
}

int NDFiber2d::transfer(Transfer& io) {
    // The records hold −y and no z: a fiber at y = 2 is transferred as −2. `NDFiber3d` transfers
    // +2 and its z, so the two layouts must not be mixed.
    return conclude(io, transferRecords(io, name, -1.0, false), name);
}

NDFiber3d::NDFiber3d(int tag, const NDMaterial& prototype, const FiberPlace& place)
    : NDFiber(tag, classTag, "NDFiber3d", prototype.getCopy("BeamFiber"), place) {}

std::unique_ptr<Fiber> NDFiber3d::getCopy() const {
    return std::make_unique<NDFiber3d>(*this);
}

const ID& NDFiber3d::getType() const {
    static const ID codes{SectionCode::P,  SectionCode::Mz, SectionCode::My,
                          SectionCode::Vy, SectionCode::Vz, SectionCode::T};
    return codes;
}

int NDFiber3d::setParameter(Words words, Parameter& parameter) {
    // Only "z" is handled here. `ZParameter` is the id by which `updateParameter` recognises it
    // again.
    if (wordAt(words, 0) == "z")
        return parameter.addObject(ZParameter, *this, place.z);
    return NDFiber::setParameter(words, parameter);
}

int NDFiber3d::updateParameter(int parameterID, Information& info) {
    if (parameterID != ZParameter)
        return NDFiber::updateParameter(parameterID, info);
    // Moves the fiber only; the material's state is left as it was.
    place.z = info.doubleValue;
    return 0;
}

void NDFiber3d::Print(VLM_Stream& stream, int) {
    printWith(stream, name, "Location (y,z):", {place.y, place.z});
}

int NDFiber3d::transfer(Transfer& io) {
    return conclude(io, transferRecords(io, name, 1.0, true), name);
}

} // namespace velmora
