#pragma once

#include "core/ActiveParameters.h"
#include "core/Vector.h"
#include "domain/ComponentPtr.h"
#include "domain/loads/Load.h"

namespace velmora {

class Node;

/// A reference load on one node, one entry for each DOF. A constant load ignores the load factor.
class NodalLoad final : public Load {
public:
    static constexpr ClassFamily family = ClassFamily::NodalLoad;
    static constexpr int classTag = 1;

    NodalLoad() : Load(0, classTag) {}
    NodalLoad(int tag, int nodeTag, Vector load, bool isLoadConstant = false);

    int getNodeTag() const { return nodeTag; }
    const Vector& getLoad() const { return load; }
    bool isConstant() const { return konstant; }

    int setDomain(Domain* domain) override;
    /// A load whose node has been removed only warns.
    int applyLoad(double loadFactor) override;
    /// Applies the derivative of `loadFactor` times the load, given the derivative of the factor.
    int applyLoadSensitivity(double loadFactor, double factorSensitivity);

    /// The words "1" to "6" name a component of the load.
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int id, Information& info) override;
    int activateParameter(int id) override;
    bool activatesSeveral() const override { return true; }
    /// The components, from 1, that the active parameter maps.
    const ActiveParameters& getExternalForceSensitivity(int /*gradIndex*/) const {
        return activeComponents;
    }

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    int addToNode(const Vector& forces, double factor);

    int nodeTag = 0;
    ComponentPtr<Node> theNode;
    Vector load;
    bool konstant = false;
    ActiveParameters activeComponents;
};

} // namespace velmora
