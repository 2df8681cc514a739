#pragma once

#include "material/uniaxial/UniaxialMaterial.h"

#include <memory>
#include <span>
#include <vector>

namespace velmora {

struct MemberKey;

/// Base of the materials made of several others, of which it owns copies.
class CombinedMaterial : public UniaxialMaterial {
public:
    using Prototypes = std::span<const UniaxialMaterial* const>;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

protected:
    explicit CombinedMaterial(int classTag) : UniaxialMaterial(0, classTag) {}
    CombinedMaterial(int tag, int classTag, Prototypes materials);
    CombinedMaterial(const CombinedMaterial& other);

    /// The response word and column label of the quantity in which the components differ.
    struct ComponentResult {
        const char* word;
        const char* label;
    };
    virtual ComponentResult componentResult() const = 0;
    virtual double componentValue(int index) const = 0;

    /// The class tags of the `count` components, then their database tags, as one record.
    int transferKeys(Transfer& io, int count, std::vector<MemberKey>& keys);

    int numComponents() const { return static_cast<int>(components.size()); }

    std::vector<std::unique_ptr<UniaxialMaterial>> components;

private:
    static constexpr int ComponentsResponse = 100;
};

} // namespace velmora
