#pragma once

#include "domain/ComponentPtr.h"
#include "domain/response/Response.h"

#include <memory>
#include <string_view>

namespace velmora {

class Domain;
class Element;
class Node;
class Vector;

/// The element a limit curve watches, found by its tag at every check, and the two responses the
/// curve reads of it, kept for as long as the lookup finds the same element.
class WatchedElement {
public:
    explicit WatchedElement(int eleTag) : eleTag(eleTag) {}
    /// A copy finds the element again at its first check.
    WatchedElement(const WatchedElement& other) : eleTag(other.eleTag) {}
    WatchedElement& operator=(const WatchedElement&) = delete;

    int tag() const { return eleTag; }

    /// The element, or null when the domain has none with the tag.
    Element* find(Domain& domain);

    /// The vector of a response of the element found last ("basicDeformation" or "localForce"),
    /// or null when the element has no such response or gives fewer than `minimum` values.
    const Vector* deformation(int minimum) {
        return read(deformationResponse, "basicDeformation", minimum);
    }
    const Vector* localForce(int minimum) { return read(forceResponse, "localForce", minimum); }

private:
    const Vector* read(std::unique_ptr<Response>& response, std::string_view word, int minimum);

    int eleTag;
    ComponentPtr<Element> element;
    std::unique_ptr<Response> deformationResponse, forceResponse;
};

/// The displacement difference uJ[dof] - uI[dof] of two nodes found by tag; false, with nothing
/// written, when a node is missing or has no such component.
bool trialDispDifference(Domain& domain, int ndI, int ndJ, int dof, double& difference);

} // namespace velmora
