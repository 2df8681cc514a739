#pragma once

#include "material/OwnedCopy.h"
#include "material/nd/NDMaterial.h"
#include "material/section/fiber/single/Fiber.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace velmora {

/// A fiber whose whole state is that of its own `UniaxialMaterial` or `NDMaterial`.
template <class FiberMaterial>
class MaterialFiber : public Fiber {
public:
    int commitState() override { return material->commitState(); }
    int revertToLastCommit() override { return material->revertToLastCommit(); }
    int revertToStart() override { return material->revertToStart(); }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    /// "A" and "y" are the fiber's own; other words go to the material.
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int) override { return -1; }
    /// The sections differentiate the fiber's material, not its area or place.
    bool givesSensitivity(int) const override { return false; }

protected:
    enum ResponseID { ForceResponse = 1 };
    enum ParameterID { AreaParameter = 1, YParameter = 2, ZParameter = 3 };
    enum class Stage { Tags, Place, NewMaterial, Material, Done };

    MaterialFiber(int tag, int classTag, std::unique_ptr<FiberMaterial> material,
                  const FiberPlace& place)
        : Fiber(tag, classTag, place), material(std::move(material)) {}

    void printWith(VLM_Stream& stream, const char* name, const char* label,
                   std::initializer_list<double> values) const;

    /// Transfers the records, with `ySign` times y in them, and gives the stage that failed.
    Stage transferRecords(Transfer& io, const char* name, double ySign, bool hasZ);
    /// Reports the stage that failed, if one did. `receiving` is the name of that operation in the
    /// first message.
    static int conclude(const Transfer& io, Stage stage, const char* name,
                        const char* receiving = "::recvSelf");

    OwnedCopy<FiberMaterial> material;
};

extern template class MaterialFiber<UniaxialMaterial>;
extern template class MaterialFiber<NDMaterial>;

} // namespace velmora
