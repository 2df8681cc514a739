#pragma once

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

#include <memory>

namespace velmora {

class Response;

/// The friction law of a sliding bearing: the friction force under a normal force, positive in
/// compression, and a sliding velocity.
class FrictionModel : public TaggedObject, public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::FrictionModel;

    FrictionModel(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}

    virtual int setTrial(double normalForce, double velocity = 0) = 0;
    virtual double getNormalForce() const { return trialN; }
    virtual double getVelocity() const { return trialVel; }
    virtual double getFrictionForce() const = 0;
    virtual double getFrictionCoeff() const = 0;
    /// The derivatives of the friction force by the normal force and by the velocity.
    virtual double getDFFrcDNFrc() const = 0;
    virtual double getDFFrcDVel() const = 0;

    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;

    virtual std::unique_ptr<FrictionModel> getCopy() const = 0;

    virtual std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output);
    virtual int getResponse(int responseID, Information& info);

protected:
    enum ResponseID { NormalForce = 1, Velocity, FrictionForce, FrictionCoeff };

    double trialN = 0;
    double trialVel = 0;
};

/// The registry of the friction models that scripts define. Elements take copies.
bool addFrictionModel(std::unique_ptr<FrictionModel>&& model);
FrictionModel* getFrictionModel(int tag);
void clearAllFrictionModel();

} // namespace velmora
