#pragma once

#include "core/Words.h"

namespace velmora {

class Element;
class Renderer;

/// Has an element draw itself, and says so when it cannot. Returns the element's result.
int displayElement(Element& element, Renderer& renderer, int displayMode, float fact, Words words);

} // namespace velmora
