#pragma once

#include "material/section/fiber/NDFiberSection.h"

namespace velmora {

/// P, Mz and Vy, from fibers in the form "BeamFiber2d".
class NDFiberSection2d final : public NDFiberSection<PlanarKinematics> {
public:
    static constexpr int classTag = 900;

    explicit NDFiberSection2d(int tag = 0, Fibers givenFibers = {}, double alpha = rectangleAlpha);
    NDFiberSection2d(int tag, std::span<const NDMaterial* const> materials,
                     const SectionIntegration& layout, double alpha);

    int revertToStart() override;
    std::unique_ptr<SectionForceDeformation> getCopy() const override;
};

/// P, Mz, My, Vy, Vz and T, from fibers in the form "BeamFiber". The section twists without
/// warping.
class NDFiberSection3d final : public NDFiberSection<SpatialKinematics> {
public:
    static constexpr int classTag = 1000;

    explicit NDFiberSection3d(int tag = 0, Fibers givenFibers = {}, double alpha = rectangleAlpha);

    std::unique_ptr<SectionForceDeformation> getCopy() const override;
};

/// `NDFiberSection2d` with a cubic warping of the section: the amplitude of the warping goes with
/// the warping shear, its gradient with the bimoment.
class NDFiberSectionWarping2d final : public NDFiberSection<WarpingKinematics> {
public:
    static constexpr int classTag = 30;

    explicit NDFiberSectionWarping2d(int tag = 0, Fibers givenFibers = {}, double alpha = 1.0);
    NDFiberSectionWarping2d(int tag, std::span<const NDMaterial* const> materials,
                            const SectionIntegration& layout, double alpha);

    int commitState() override;
    int revertToLastCommit() override;
    std::unique_ptr<SectionForceDeformation> getCopy() const override;

private:
    int transferRecords(Transfer& io) override;

    Vector committedDeformation;
};

} // namespace velmora
