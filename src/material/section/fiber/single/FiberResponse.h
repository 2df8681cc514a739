#pragma once

#include "domain/response/Response.h"
#include "material/section/fiber/single/Fiber.h"

namespace velmora {

/// A result of a fiber, fetched under the id that the fiber gave it.
class FiberResponse final : public Response {
public:
    FiberResponse(Fiber& fiber, int responseID, const Vector& initial)
        : Response(initial), fiber(fiber), responseID(responseID) {}

    int getResponse() override { return fiber.getResponse(responseID, getInformation()); }

private:
    Fiber& fiber;
    int responseID;
};

} // namespace velmora
