#pragma once

#include "core/ID.h"
#include "domain/DomainComponent.h"

namespace velmora {

class Node;

/// Links a node of a particle-based fluid model to the extra node that carries its pressure, and
/// lists the elements around it. Its tag is the tag of its node. It makes the pressure node when
/// it joins a domain and removes it when it is destroyed.
class Pressure_Constraint final : public DomainComponent {
public:
    static constexpr ClassFamily family = ClassFamily::Pressure_Constraint;
    static constexpr int classTag = 8;

    Pressure_Constraint();
    Pressure_Constraint(int nodeTag, int pressureNodeTag, int pndf);
    /// The pressure node takes a tag below all those in the domain.
    Pressure_Constraint(int nodeTag, int pndf);
    ~Pressure_Constraint() override;

    int setDomain(Domain* domain) override;

    Node* getPressureNode() const;
    /// The committed pressure when `last` is 1, otherwise 0.
    double getPressure(int last = 1) const;

    const ID& getFluidElementTags() const;
    const ID& getOtherElementTags() const;
    void connect(int eleTag, bool fluid = true);
    int disconnectFluidElement(int eleTag);
    void clearOtherElements();
    /// Whether `nodeTag` is the tag of this constraint's pressure node.
    bool isPressureNode(int nodeTag) const { return hasPressureNode() && pTag == nodeTag; }
    /// Told that the pressure node has left the domain: a new one, with a tag of its own, is made
    /// when a fluid element joins again, so that the tag, which another node may take, is not kept.
    void pressureNodeRemoved() { pTag = getTag(); }

    bool isFluidNode() const { return hasFluid() && !hasOther(); }
    bool isInterfaceNode() const { return hasFluid() && hasOther(); }
    bool isStructureNode() const { return !hasFluid() && hasOther(); }
    bool isIsolatedNode() const { return !hasFluid() && !hasOther(); }

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    bool hasFluid() const { return fluidEles.Size() > 0; }
    bool hasOther() const { return otherEles.Size() > 0; }
    bool hasPressureNode() const { return pndf > 0 && pTag != getTag(); }
    bool checkDomain(const char* operation) const;
    int makePressureNode(Domain& domain);

    int pTag = 0;
    int pndf = 0;
    ID fluidEles, otherEles;
};

} // namespace velmora
