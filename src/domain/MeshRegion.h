#pragma once

#include "core/ID.h"
#include "domain/DomainComponent.h"
#include "domain/Element.h"

#include <optional>

namespace velmora {

/// A named set of elements and nodes that can be given Rayleigh damping of its own.
class MeshRegion final : public DomainComponent {
public:
    static constexpr int classTag = 1;

    explicit MeshRegion(int tag);

    /// The listed nodes that exist, and every element that lies wholly among them.
    int setNodes(const ID& nodeTags);
    /// The listed elements that exist, and their nodes.
    int setElements(const ID& eleTags);
    /// Null, with a message, until a list has been set.
    const ID* getNodes() const;
    const ID* getElements() const;

    int setRayleighDampingFactors(const RayleighFactors& factors);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    RayleighFactors rayleigh;
    std::optional<ID> nodes, elements;
    int nodeListDbTag = 0;
    int elementListDbTag = 0;
};

} // namespace velmora
