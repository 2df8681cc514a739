#pragma once

#include "domain/response/Response.h"
#include "material/Material.h"

#include <initializer_list>
#include <memory>

namespace velmora {

/// A result of a material or section, fetched under the id that the material gave it.
class MaterialResponse final : public Response {
public:
    /// `initial`, an int, a double, a `Vector` or a `Matrix`, fixes the kind and size of the
    /// result.
    template <class Value>
    MaterialResponse(Material& material, int responseID, const Value& initial)
        : Response(initial), material(material), responseID(responseID) {}

    int getResponse() override { return material.getResponse(responseID, getInformation()); }

    int getResponseSensitivity(int gradNumber) override {
        return material.getResponseSensitivity(responseID, gradNumber, getInformation());
    }

private:
    Material& material;
    int responseID;
};

/// Writes one "ResponseType" entry for each label.
void describeColumns(VLM_Stream& output, std::initializer_list<const char*> labels);

/// Describes the columns of a result and makes the response that fetches it.
template <class Value>
std::unique_ptr<Response> describeResponse(Material& material, VLM_Stream& output,
                                           std::initializer_list<const char*> labels,
                                           int responseID, const Value& initial) {
    describeColumns(output, labels);
    return std::make_unique<MaterialResponse>(material, responseID, initial);
}

} // namespace velmora
