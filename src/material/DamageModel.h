#pragma once

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

#include <memory>

namespace velmora {

class Response;
class Vector;

/// Condenses the load history of a component into a damage index, 0 when intact and about 1 at
/// failure. Scripts define prototypes; whatever uses one drives a copy of its own.
class DamageModel : public TaggedObject, public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::DamageModel;

    /// The entries of the trial data: deformation, force, and unloading stiffness (0 if unknown).
    static constexpr int trialSize = 3;

    DamageModel(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}

    /// Works out the trial state from the committed one; -1 for data that it rejects.
    virtual int setTrial(const Vector& trialData) = 0;
    virtual double getDamage() = 0;
    /// The index as it bears on loading in one direction; by default the same in both.
    virtual double getPositiveDamage() { return getDamage(); }
    virtual double getNegativeDamage() { return getDamage(); }

    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;
    virtual std::unique_ptr<DamageModel> getCopy() const = 0;

    /// Null for words that name no response. The response must not outlive the model.
    virtual std::unique_ptr<Response> setResponse(Words words);
    virtual int getResponse(int responseID, Information& info);

protected:
    static constexpr int damageResponse = 1;

    std::unique_ptr<Response> scalarResponse(int responseID);
    std::unique_ptr<Response> vectorResponse(int responseID, int size);
};

/// Refuses a tag that is taken, and then leaves the model with the caller.
bool addDamageModel(std::unique_ptr<DamageModel>&& model);
/// Null, after a message, when there is none.
DamageModel* getDamageModel(int tag);
void clearAllDamageModels();

} // namespace velmora
