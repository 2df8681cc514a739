/*
 * Passes each request to the element with the stored id and the information to fill, or gives -1
 * when the element pointer is empty.
 */
#include "domain/response/ElementResponse.h"

namespace velmora {

int ElementResponse::getResponse() {
    return element ? element->getResponse(responseID, info) : -1;
}

int ElementResponse::getResponseSensitivity(int gradNumber) {
    return element ? element->getResponseSensitivity(responseID, gradNumber, info) : -1;
}

} // namespace velmora
