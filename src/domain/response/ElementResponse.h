#pragma once

#include "domain/ComponentPtr.h"
#include "domain/Element.h"
#include "domain/response/Response.h"

namespace velmora {

/// Asks an element for the result it knows under a response id. Fails once the element is gone.
class ElementResponse final : public Response {
public:
    /// `initialValue` is anything a Response can be made from.
    template <class... Value>
    ElementResponse(Element& element, int responseID, const Value&... initialValue)
        : Response(initialValue...), element(&element), responseID(responseID) {}

    int getResponse() override;
    int getResponseSensitivity(int gradNumber) override;

private:
    ComponentPtr<Element> element;
    int responseID;
};

} // namespace velmora
