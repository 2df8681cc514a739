#pragma once

#include "domain/loads/pattern/LoadPattern.h"

#include <map>

namespace velmora {

/// Holds ground motions by tag and the constraints that impose them on single supports, so that
/// the nodes' responses are total ones. It follows the time even when the loads are held.
class MultiSupportPattern final : public LoadPattern {
public:
    static constexpr int classTag = 3;

    explicit MultiSupportPattern(int tag = 0) : LoadPattern(tag, classTag, 1.0) {}

    /// The copy shares the motions and has no constraints.
    std::unique_ptr<LoadPattern> getCopy() const override;

    bool addNodalLoad(std::unique_ptr<NodalLoad>&& load) override;
    bool addElementalLoad(std::unique_ptr<ElementalLoad>&& load) override;
    int addMotion(std::shared_ptr<GroundMotion> motion, int tag) override;
    GroundMotion* getMotion(int tag) const override;

    int applyLoad(double pseudoTime) override { return applyConstraints(pseudoTime); }

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    int transferMotions(Transfer& io, int count);

    std::map<int, std::shared_ptr<GroundMotion>> motions;
    int motionListDbTag = 0;
};

} // namespace velmora
