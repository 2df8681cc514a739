/*
 * Serves single scalar results of a friction model by name, and keeps the registry in which models
 * are found by tag. `setResponse` matches a word to a `ResponseID` and wraps it, with the model
 * itself, in a `FrictionResponse`. When that object is asked for its value, it hands the same id
 * back to the model's `getResponse`, which calls the matching getter, so the value follows the
 * latest trial.
 */
#include "element/friction/FrictionModel.h"

#include "domain/response/Response.h"
#include "material/Registry.h"

namespace velmora {

namespace {

// Constructed on the first call, so code that runs during static initialisation elsewhere still
// finds a built registry.
Registry<FrictionModel>& registry() {
    static Registry<FrictionModel> instance("FrictionModel");
    return instance;
}

/// A result of a friction model, fetched under the id that the model gave it.
class FrictionResponse final : public Response {
public:
    FrictionResponse(FrictionModel& model, int responseID, double value)
        : Response(value), model(model), responseID(responseID) {}

    int getResponse() override { return model.getResponse(responseID, info); }

private:
    // Held by reference, not owned: the model must outlive the response.
    FrictionModel& model;
    int responseID;
};

} // namespace

std::unique_ptr<Response> FrictionModel::setResponse(Words words, VLM_Stream& output) {
    output.tag("FrictionModelOutput");
    output.attr("frnMdlType", getClassType());
    output.attr("frnMdlTag", getTag());

    // Stays null when no word matches; the caller then gets null, but the output tag opened above
    // is still closed.
    std::unique_ptr<Response> response;
    const auto describe = [&](const char* label, ResponseID id, double value) {
        output.tag("ResponseType", label);
        response = std::make_unique<FrictionResponse>(*this, id, value);
    };
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "normalForce", "N", "normalFrc"))
        describe("N", NormalForce, getNormalForce());
    else if (isOneOf(word, "velocity", "vel"))
        describe("vel", Velocity, getVelocity());
    else if (isOneOf(word, "frictionForce", "Ff", "frnForce", "frnFrc"))
        describe("frnFrc", FrictionForce, getFrictionForce());
    else if (isOneOf(word, "frictionCoeff", "mu", "frnCoeff", "COF"))
        describe("COF", FrictionCoeff, getFrictionCoeff());
    output.endTag();
    return response;
}

int FrictionModel::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case NormalForce: return info.setDouble(getNormalForce());
    case Velocity: return info.setDouble(getVelocity());
    case FrictionForce: return info.setDouble(getFrictionForce());
    case FrictionCoeff: return info.setDouble(getFrictionCoeff());
    default: return -1;
    }
}

bool addFrictionModel(std::unique_ptr<FrictionModel>&& model) {
    return registry().add(std::move(model));
}

FrictionModel* getFrictionModel(int tag) {
    return registry().get(tag);
}

void clearAllFrictionModel() {
    registry().clear();
}

} // namespace velmora
