#pragma once

#include "element/continuum/BbarBrick.h"

namespace velmora {

/// The B-bar brick for response sensitivity by direct differentiation: its resisting force is
/// differentiated through the materials' stress sensitivities, and its points are handed the
/// sensitivities of their strains. Its parameters are its materials' only.
class BbarBrickWithSensitivity final : public BbarBrick {
public:
    static constexpr int classTag = 1984587234;

    BbarBrickWithSensitivity() : BbarBrickWithSensitivity(0, {}, {}) {}
    BbarBrickWithSensitivity(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                             const Vec3& bodyForce);

    /// The class has no type name of its own.
    const char* getClassType() const override { return "UnknownMovableObject"; }

    /// Takes `SelfWeight` and `BrickSelfWeight`.
    int addLoad(ElementalLoad& load, double loadFactor) override;
    using BbarBrick::addLoad;

    /// Described as a "BbarBrick": "force", a point's "material", and "stresses".
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    /// Every material's, for a first word that mentions "material".
    int setParameter(Words words, Parameter& parameter) override;
    /// Refuses: the materials update their own parameters.
    int updateParameter(int parameterID, Information& info) override;
    /// 0 to every material, and id - 100 for an id above 100.
    int activateParameter(int parameterID) override;

    /// One line of the tag and the nodes, whatever the flag.
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    BbarBrickWithSensitivity(int tag, const NodeTags& nodeTags, const Vec3& bodyForce);
};

} // namespace velmora
