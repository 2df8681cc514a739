#pragma once

#include "core/Words.h"
#include "domain/ComponentPtr.h"
#include "domain/Element.h"
#include "domain/response/Response.h"

#include <memory>

namespace velmora {

/// A response of an element, which is no longer asked once the element has left the domain.
class WatchedResponse {
public:
    /// The element describes the columns on `output`.
    WatchedResponse(Element& element, Words words, VLM_Stream& output)
        : element(&element), elementTag(element.getTag()),
          response(element.setResponse(words, output)) {}

    /// Whether the element knew the words.
    explicit operator bool() const { return response != nullptr; }
    bool isRemoved() const { return !element; }
    /// Of the element, also once it has gone.
    int getElementTag() const { return elementTag; }
    Information& information() { return response->getInformation(); }

    /// Brings the information up to date; negative on failure.
    int refresh() { return element ? response->getResponse() : 0; }

    /// The present values; none, with a failure's code added to `status`, when there are none.
    const Vector& evaluate(int& status) {
        static const Vector none;
        const int result = refresh();
        status += std::min(result, 0);
        return element && result >= 0 ? information().getData() : none;
    }

private:
    ComponentPtr<Element> element;
    int elementTag;
    std::unique_ptr<Response> response;
};

} // namespace velmora
