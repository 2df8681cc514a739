/*
 * Defaults for fibers: no responses, and a sensitivity vector with one entry for each code in
 * getType, resized at every call.
 */
#include "material/section/fiber/single/Fiber.h"

#include "domain/response/Response.h"

namespace velmora {

int Fiber::getOrder() const {
    return getType().Size();
}

std::unique_ptr<Response> Fiber::setResponse(Words, VLM_Stream&) {
    return nullptr;
}

void Fiber::getFiberLocation(double& y, double& z) const {
    y = place.y;
    z = place.z;
}

const Vector& Fiber::getFiberSensitivity(int, bool) {
    sensitivity.resize(getOrder());
    return sensitivity;
}

} // namespace velmora
