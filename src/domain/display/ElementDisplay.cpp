/*
 * Passes the drawing request to the element, reports the element's tag when the result is
 * negative, and returns that result unchanged either way.
 */
#include "domain/display/ElementDisplay.h"

#include "core/Error.h"
#include "domain/Element.h"

namespace velmora {

int displayElement(Element& element, Renderer& renderer, int displayMode, float fact, Words words) {
    const int result = element.displaySelf(renderer, displayMode, fact, words);
    if (result < 0)
        report("Renderer::displayModel() - Element: \n", element.getTag(),
               " failed to display itself\n");
    return result;
}

} // namespace velmora
