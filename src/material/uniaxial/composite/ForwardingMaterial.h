#pragma once

#include "core/channel/Transfer.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <memory>

namespace velmora {

/// Base of the materials that change how another material is driven. It owns a copy of that
/// material and passes every operation on the state to it; a wrapper overrides what it changes.
class ForwardingMaterial : public UniaxialMaterial {
public:
    using UniaxialMaterial::setTrialStrain;
    int setTrialStrain(double strain, double strainRate = 0) override {
        return wrapped->setTrialStrain(strain, strainRate);
    }

    double getStrain() const override { return wrapped->getStrain(); }
    double getStrainRate() const override { return wrapped->getStrainRate(); }
    double getStress() const override { return wrapped->getStress(); }
    double getTangent() const override { return wrapped->getTangent(); }
    double getInitialTangent() const override { return wrapped->getInitialTangent(); }
    double getDampTangent() const override { return wrapped->getDampTangent(); }

    int commitState() override { return wrapped->commitState(); }
    int revertToLastCommit() override { return wrapped->revertToLastCommit(); }
    int revertToStart() override { return wrapped->revertToStart(); }

protected:
    explicit ForwardingMaterial(int classTag) : UniaxialMaterial(0, classTag) {}
    ForwardingMaterial(int tag, int classTag, const UniaxialMaterial& material)
        : UniaxialMaterial(tag, classTag), wrapped(material.getCopy()) {}
    ForwardingMaterial(const ForwardingMaterial& other)
        : UniaxialMaterial(other), wrapped(other.wrapped->getCopy()) {}

    /// The usual records of a wrapper: an `ID` with its tag and the key of the wrapped material, a
    /// `Vector` of `fields`, and the wrapped material's own.
    template <class... Fields>
    int transferWith(Transfer& io, Fields&... fields) {
        if (const int result = transferKey(io); result < 0)
            return result;
        if (io.vector(getDbTag(), fields...) < 0)
            return failRecord(io, "Vector", -2);
        return wrapped->transfer(io) < 0 ? failRecord(io, "Material", -3) : 0;
    }

    std::unique_ptr<UniaxialMaterial> wrapped;

private:
    int transferKey(Transfer& io);
    int failRecord(const Transfer& io, const char* record, int sendCode) const;
};

} // namespace velmora
