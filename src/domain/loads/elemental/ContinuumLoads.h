#pragma once

#include "domain/loads/ElementalLoad.h"

namespace velmora {

/// A load that switches on the body forces or the pressure that an element was given.
class ContinuumLoad : public ElementalLoad {
public:
    void Print(VLM_Stream& out, int flag) override;

protected:
    using ElementalLoad::ElementalLoad;

    /// The one record of a load that can be sent: its data, its element and its tag.
    int transferData(Transfer& io);
};

/// The body forces of an element, each direction with a factor of its own.
class SelfWeight final : public ContinuumLoad {
public:
    static constexpr int classTag = Type::SelfWeight;

    SelfWeight() : SelfWeight(0, 0, 0, 0, 0) {}
    SelfWeight(int tag, double xFactor, double yFactor, double zFactor, int eleTag)
        : ContinuumLoad(tag, classTag, eleTag, {xFactor, yFactor, zFactor}) {}

    const char* getClassType() const override { return "SelfWeight"; }
    int transfer(Transfer& io) override { return transferData(io); }
};

/// The body forces of a brick.
class BrickSelfWeight final : public ContinuumLoad {
public:
    static constexpr int classTag = Type::BrickSelfWeight;

    BrickSelfWeight() : BrickSelfWeight(0, 0) {}
    BrickSelfWeight(int tag, int eleTag) : ContinuumLoad(tag, classTag, eleTag, Vector(1)) {}

    const char* getClassType() const override { return "BrickSelfWeight"; }
    int transfer(Transfer& io) override { return transferData(io); }
};

/// The pressure of a surface element.
class SurfaceLoader final : public ContinuumLoad {
public:
    static constexpr int classTag = Type::Surface;

    SurfaceLoader(int tag, int eleTag) : ContinuumLoad(tag, classTag, eleTag, Vector(1)) {}

    const char* getClassType() const override { return "SurfaceLoader"; }
};

} // namespace velmora
