#pragma once

#include "material/section/fiber/single/Fiber.h"
#include "material/section/geometry/Patches.h"
#include "material/section/geometry/ReinfLayers.h"

#include <utility>

namespace velmora {

/// The description of a cross-section from which a section is built.
class SectionRepres : public TaggedObject {
public:
    enum class Type { Fiber = 1 };

    using TaggedObject::TaggedObject;

    virtual Type getType() const = 0;
};

/// The patches, layers and single fibers of a fiber section, in the order they were given.
/// H-fibers stand for transverse reinforcement.
class FiberSectionRepr final : public SectionRepres {
public:
    using FiberList = std::vector<std::unique_ptr<Fiber>>;

    explicit FiberSectionRepr(int sectionTag);

    void addPatch(const Patch& patch) { patches.push_back(patch.getCopy()); }
    void addReinLayer(const ReinfLayer& layer) { layers.push_back(layer.getCopy()); }
    void addFiber(std::unique_ptr<Fiber> fiber) { fibers.push_back(std::move(fiber)); }
    void addHFiber(std::unique_ptr<Fiber> fiber) { hFibers.push_back(std::move(fiber)); }

    std::span<const std::unique_ptr<Patch>> getPatches() const { return patches; }
    std::span<const std::unique_ptr<ReinfLayer>> getReinfLayers() const { return layers; }
    int getNumFibers() const { return static_cast<int>(fibers.size()); }
    int getNumHFibers() const { return static_cast<int>(hFibers.size()); }
    /// Building the section consumes the fibers; the patches and layers stay.
    FiberList takeFibers() { return std::exchange(fibers, {}); }
    FiberList takeHFibers() { return std::exchange(hFibers, {}); }

    Type getType() const override { return Type::Fiber; }
    void Print(VLM_Stream& stream, int flag) override;

private:
    std::vector<std::unique_ptr<Patch>> patches;
    std::vector<std::unique_ptr<ReinfLayer>> layers;
    FiberList fibers;
    FiberList hFibers;
};

} // namespace velmora
