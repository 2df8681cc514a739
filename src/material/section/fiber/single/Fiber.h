#pragma once

#include "core/Matrix.h"
#include "core/MovableObject.h"
#include "core/TaggedObject.h"
#include "core/Vector.h"

#include <memory>
#include <span>

namespace velmora {

class ID;
class NDMaterial;
class Response;
class UniaxialMaterial;

/// Where a fiber lies in the plane of its section, and the area that it stands for.
struct FiberPlace {
    double y = 0;
    double z = 0;
    double area = 0;
};

/// One material point of a cross-section, on its own. Fiber sections are built from fibers, and
/// keep only their places and copies of their materials.
class Fiber : public TaggedObject, public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::Fiber;

    /// Takes the deformations of the section, about the origin of its coordinates.
    virtual int setTrialFiberStrain(const Vector& deformation) = 0;
    virtual const Vector& getFiberStressResultants() const = 0;
    virtual const Matrix& getFiberTangentStiffContr() const = 0;

    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;

    virtual std::unique_ptr<Fiber> getCopy() const = 0;
    /// One `SectionCode` for each stress resultant.
    virtual const ID& getType() const = 0;
    int getOrder() const;

    virtual std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output);
    virtual int getResponse(int /*responseID*/, Information&) { return -1; }

    void getFiberLocation(double& y, double& z) const;
    double getArea() const { return place.area; }
    virtual UniaxialMaterial* getMaterial() const { return nullptr; }
    virtual NDMaterial* getNDMaterial() const { return nullptr; }

    virtual const Vector& getFiberSensitivity(int gradIndex, bool conditional);
    virtual int commitSensitivity(const Vector&, int /*gradIndex*/, int /*numGradients*/) {
        return -1;
    }

protected:
    Fiber(int tag, int classTag, const FiberPlace& place)
        : TaggedObject(tag), MovableObject(classTag), place(place) {}

    FiberPlace place;

private:
    Vector sensitivity;
};

using Fibers = std::span<const std::unique_ptr<Fiber>>;

} // namespace velmora
