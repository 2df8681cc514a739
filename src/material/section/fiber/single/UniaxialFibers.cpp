/*
 * Turns the section's deformations into one axial strain, and the material's stress and tangent
 * back into section forces and stiffness. The same lever factors serve both directions, which
 * keeps forces and strains consistent. The trial strain has to be set first, because the getters
 * read whatever the material currently holds. Their results lie in static work areas shared by all
 * uniaxial fibers, so use or copy one before asking the next fiber.
 */
#include "material/section/fiber/single/UniaxialFibers.h"

#include "core/ID.h"
#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "material/section/SectionForceDeformation.h"

#include <array>

namespace velmora {

// The factors stand in the order of the codes in `getType`: P, Mz, My. With y = 2 and z = 3 they
// are 1, −2 and 3. `i` must lie in 0 to 2.
double UniaxialFiber::lever(int i) const {
    return std::array{1.0, -place.y, place.z}[i];
}

int UniaxialFiber::setTrialFiberStrain(const Vector& deformation) {
    // A default-constructed fiber has no material yet.
    if (!material)
        return -1;
    double strain = 0;
    // With y = 2, z = 3 and deformations 0.001, 0.0002 and 0.0001, the strain is 0.001 − 0.0004 +
    // 0.0003 = 0.0009.
    for (int i = 0; i < getOrder(); ++i)
        strain += lever(i) * deformation(i);
    return material->setTrialStrain(strain);
}

const Vector& UniaxialFiber::getFiberStressResultants() const {
    static WorkArea<Vector> forces;
    Vector& force = forces.get(getOrder());
    // Every entry is assigned, so nothing left from an earlier fiber survives. Stress 10 on area
    // 0.5 at y = 2 gives P = 5 and Mz = −10.
    for (int i = 0; i < force.Size(); ++i)
        force(i) = material->getStress() * place.area * lever(i);
    return force;
}

const Matrix& UniaxialFiber::getFiberTangentStiffContr() const {
    static WorkArea<Matrix> tangents;
    Matrix& tangent = tangents.get(getOrder());
    // The matrix is this stiffness times the outer product of the levers, hence symmetric. A
    // tangent of 100 on area 0.5 gives 50, and at y = 2 the planar matrix has the rows 50, −100
    // and −100, 200.
    const double stiffness = material->getTangent() * place.area;
    for (int j = 0; j < tangent.noCols(); ++j)
        for (int i = 0; i < tangent.noRows(); ++i)
            tangent(i, j) = stiffness * lever(i) * lever(j);
    return tangent;
}

UniaxialFiber2d::UniaxialFiber2d(int tag, const UniaxialMaterial& prototype,
                                 const FiberPlace& place)
    : UniaxialFiber(tag, classTag, prototype.getCopy(), {.y = place.y, .area = place.area}) {
    if (!material)
        fatalError("UniaxialFiber2d::UniaxialFiber2d  -- failed to get copy of UniaxialMaterial\n");
}

std::unique_ptr<Fiber> UniaxialFiber2d::getCopy() const {
    return std::make_unique<UniaxialFiber2d>(*this);
}

const ID& UniaxialFiber2d::getType() const {
    static const ID codes{SectionCode::P, SectionCode::Mz};
    return codes;
}

void UniaxialFiber2d::Print(VLM_Stream& stream, int) {
    printWith(stream, "UniaxialFiber2d", "Matrix as:", {1.0, -place.y});
}

int UniaxialFiber2d::transfer(Transfer& io) {
    const char* name = "UniaxialFiber2d";
    // The records hold −y, the lever of Mz, rather than y itself.
    return conclude(io, transferRecords(io, name, -1.0, false), name, "::rcvSelf");
}

UniaxialFiber3d::UniaxialFiber3d(int tag, const UniaxialMaterial& prototype,
                                 const FiberPlace& place)
    : UniaxialFiber(tag, classTag, prototype.getCopy(), place) {
    if (!material)
        fatalError("UniaxialFiber3d::UniaxialFiber2d -- failed to get copy of UniaxialMaterial\n");
}

int UniaxialFiber3d::setTrialFiberStrain(const Vector& deformation) {
    // The base would return the same −1, but silently.
    if (!material)
        return fail(-1, "UniaxialFiber3d::setTrialFiberStrain() - no material!\n");
    return UniaxialFiber::setTrialFiberStrain(deformation);
}

std::unique_ptr<Fiber> UniaxialFiber3d::getCopy() const {
    return std::make_unique<UniaxialFiber3d>(*this);
}

const ID& UniaxialFiber3d::getType() const {
    static const ID codes{SectionCode::P, SectionCode::Mz, SectionCode::My};
    return codes;
}

void UniaxialFiber3d::Print(VLM_Stream& stream, int) {
    printWith(stream, "UniaxialFiber3d", "Matrix as:", {1.0, -place.y, place.z});
}

int UniaxialFiber3d::transfer(Transfer& io) {
    const char* where =
        io.pick("UniaxialFiber3d::sendSelf() -  ", "UniaxialFiber3d::recvSelf() -  ");
    const char* failed = io.pick("failed to send ", "failed to recv ");
    // A failing material gives −3 when sending but −4 when receiving, where −3 would be confused
    // with the `NewMaterial` stage.
    switch (transferRecords(io, "UniaxialFiber3d", -1.0, true)) {
    case Stage::Tags: return fail(-1, where, failed, "ID data\n");
    case Stage::Place: return fail(-2, where, failed, "Vector data\n");
    case Stage::NewMaterial: return -3;
    case Stage::Material:
        return fail(io.sending() ? -3 : -4, where, "the material failed in ",
                    io.pick("sendSelf()\n", "recvSelf()\n"));
    default: return 0;
    }
}

} // namespace velmora
