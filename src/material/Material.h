#pragma once

#include "core/MovableObject.h"
#include "core/TaggedObject.h"
#include "core/Words.h"

#include <memory>

namespace velmora {

class Information;
class Response;
class VLM_Stream;

/// Base of every constitutive law: uniaxial and multi-dimensional materials, and sections.
class Material : public TaggedObject, public MovableObject {
public:
    Material(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}

    /// Describes the result that `words` name on `output` and returns the response that fetches
    /// it; null when the words name none.
    virtual std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output);
    virtual int getResponse(int responseID, Information& info);
    virtual int getResponseSensitivity(int responseID, int gradIndex, Information& info);

    virtual void update() {}

    bool givesSensitivity(int /*parameterID*/) const override { return false; }
    bool differentiatesInitialTangent(int /*parameterID*/) const override { return false; }

protected:
    /// Opens the output element `name` with this material's type and tag as attributes.
    void beginOutput(VLM_Stream& output, const char* name) const;
};

} // namespace velmora
