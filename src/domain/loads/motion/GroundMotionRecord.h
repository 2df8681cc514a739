#pragma once

#include "domain/loads/motion/GroundMotion.h"

#include <string>

namespace velmora {

/// A ground motion whose accelerations are read from a file, at a constant time step.
class GroundMotionRecord final : public GroundMotion {
public:
    static constexpr int classTag = 2;

    GroundMotionRecord() : GroundMotion(classTag) {}

    /// Null, after a message, when the file gives no record.
    static std::unique_ptr<GroundMotionRecord> fromFile(const std::string& fileName,
                                                        double timeStep, double factor);

    int transfer(Transfer& io) override;

private:
    /// Integration is what a record is expected to need.
    void announceIntegration() const override {}
};

} // namespace velmora
