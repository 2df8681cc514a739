#pragma once

#include "domain/response/Response.h"
#include "material/section/fiber/single/Fiber.h"

namespace velmora {

/// A result of a fiber, fetched under the id that the fiber gave it.
class FiberResponse final : public Response {
public:
    FiberResponse(Fiber& fiber, int responseId, const Vector& initial)
        : Response(initial), fiber(fiber), responseId(responseId) {}

    int getResponse() override { return fiber.getResponse(responseId, getInformation()); }

private:
    Fiber& fiber;
    int responseId;
};

} // namespace velmora
