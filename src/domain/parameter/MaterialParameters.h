#pragma once

#include "domain/parameter/Parameter.h"

#include <string>

namespace velmora {

/// A named property of every material with a given tag, in every element of the domain.
class MatParameter final : public Parameter {
public:
    static constexpr int classTag = 3;

    MatParameter() : Parameter(0, classTag) {}
    MatParameter(int tag, int materialTag, std::string_view name);

    using Parameter::addObject;
    /// Passes over everything but a material with the tag.
    int addObject(int parameterID, MovableObject& object) override;
    int setDomain(Domain* domain) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    int materialTag = 0;
    std::string name;
    int nameDbTag = 0;
};

/// The stage (elastic, plastic) of the material with a given tag. The copies of such a material
/// share their stage, so only the first element that has one is bound.
class MaterialStageParameter final : public Parameter {
public:
    static constexpr int classTag = 2;

    MaterialStageParameter() : Parameter(0, classTag) {}
    MaterialStageParameter(int tag, int materialTag);

    int setDomain(Domain* domain) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    int materialTag = 0;
};

} // namespace velmora
