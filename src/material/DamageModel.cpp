/*
 * Builds the responses that report a model's damage and keeps models by tag in one registry. A
 * DamageResponse carries the id it was made with and hands it back to the model on each fetch,
 * together with the Information to fill. Adding, finding and clearing models all go through the
 * same registry.
 */
#include "material/DamageModel.h"

#include "domain/response/Response.h"
#include "material/Registry.h"

namespace velmora {
namespace {

Registry<DamageModel>& registry() {
    // Created on first use, so it does not depend on the order in which static objects are
    // initialised.
    static Registry<DamageModel> instance("DamageModel");
    return instance;
}

class DamageResponse final : public Response {
public:
    template <class Value>
    DamageResponse(DamageModel& model, int responseID, const Value& initial)
        : Response(initial), model(model), responseID(responseID) {}

    int getResponse() override { return model.getResponse(responseID, info); }

private:
    DamageModel& model;
    int responseID;
};

} // namespace

std::unique_ptr<Response> DamageModel::setResponse(Words words) {
    return isOneOf(wordAt(words, 0), "damage", "damageindex") ? scalarResponse(damageResponse)
                                                              : nullptr;
}

int DamageModel::getResponse(int responseID, Information& info) {
    // Any id but damageResponse is refused with -1.
    return responseID == damageResponse ? info.setDouble(getDamage()) : -1;
}

std::unique_ptr<Response> DamageModel::scalarResponse(int responseID) {
    return std::make_unique<DamageResponse>(*this, responseID, 0.0);
}

std::unique_ptr<Response> DamageModel::vectorResponse(int responseID, int size) {
    // The vector passed here sets the kind and size of the result.
    return std::make_unique<DamageResponse>(*this, responseID, Vector(size));
}

bool addDamageModel(std::unique_ptr<DamageModel>&& model) {
    return registry().add(std::move(model));
}

DamageModel* getDamageModel(int tag) {
    return registry().get(tag);
}

void clearAllDamageModels() {
    registry().clear();
}

} // namespace velmora
