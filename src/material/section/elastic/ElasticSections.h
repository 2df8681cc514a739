#pragma once

#include "material/section/elastic/ElasticFrameSection.h"

namespace velmora {

/// Axial force and bending in the plane, from E, A and Iz.
class ElasticSection2d final : public ElasticFrameSection {
public:
    static constexpr int classTag = 3;

    ElasticSection2d() : ElasticFrameSection(0, classTag, describe(), {}) {}
    ElasticSection2d(int tag, const Properties& properties);

    std::unique_ptr<SectionForceDeformation> getCopy() const override {
        return std::make_unique<ElasticSection2d>(*this);
    }

private:
    static const Description& describe();
};

/// Axial force, bending about z and y, and torsion, from E, A, Iz, Iy, G and J.
class ElasticSection3d final : public ElasticFrameSection {
public:
    static constexpr int classTag = 4;

    ElasticSection3d() : ElasticFrameSection(0, classTag, describe(), {}) {}
    ElasticSection3d(int tag, const Properties& properties);

    std::unique_ptr<SectionForceDeformation> getCopy() const override {
        return std::make_unique<ElasticSection3d>(*this);
    }

private:
    static const Description& describe();
};

/// `ElasticSection2d` with the shear rigidity alphaY G A.
class ElasticShearSection2d final : public ElasticFrameSection {
public:
    static constexpr int classTag = 23;

    ElasticShearSection2d() : ElasticFrameSection(0, classTag, describe(), {}) {}
    ElasticShearSection2d(int tag, const Properties& properties);

    std::unique_ptr<SectionForceDeformation> getCopy() const override {
        return std::make_unique<ElasticShearSection2d>(*this);
    }

private:
    static const Description& describe();
};

/// `ElasticSection3d` with two shear rigidities, in the order P, Mz, Vy, My, Vz, T.
class ElasticShearSection3d final : public ElasticFrameSection {
public:
    static constexpr int classTag = 24;

    ElasticShearSection3d() : ElasticFrameSection(0, classTag, describe(), {}) {}
    ElasticShearSection3d(int tag, const Properties& properties);

    std::unique_ptr<SectionForceDeformation> getCopy() const override {
        return std::make_unique<ElasticShearSection3d>(*this);
    }

private:
    static const Description& describe();
};

/// A circular tube, from E, d, tw and G.
class ElasticTubeSection3d final : public ElasticFrameSection {
public:
    static constexpr int classTag = 1976;

    ElasticTubeSection3d() : ElasticFrameSection(0, classTag, describe(), {}) {}
    ElasticTubeSection3d(int tag, const Properties& properties);

    std::unique_ptr<SectionForceDeformation> getCopy() const override {
        return std::make_unique<ElasticTubeSection3d>(*this);
    }

private:
    static const Description& describe();

    double rigidity(int code) const override;
    double rigiditySensitivity(int code) const override;
};

/// `ElasticShearSection2d` with a warping shear G C, coupled to the shear by G B, and a
/// bimoment E J.
class ElasticWarpingShearSection2d final : public ElasticFrameSection {
public:
    static constexpr int classTag = 28;

    ElasticWarpingShearSection2d()
        : ElasticFrameSection(0, classTag, describe(), {}), committedDeformation(getOrder()) {}
    ElasticWarpingShearSection2d(int tag, const Properties& properties);

    std::unique_ptr<SectionForceDeformation> getCopy() const override {
        return std::make_unique<ElasticWarpingShearSection2d>(*this);
    }

    const Matrix& getSectionTangent() const override;
    const Matrix& getSectionFlexibility() const override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int transfer(Transfer& io) override;

private:
    static const Description& describe();

    Matrix& tangentSensitivity() const override;

    Vector committedDeformation;
};

} // namespace velmora
