#pragma once

#include "element/frame/elastic/ElasticFrame.h"

namespace velmora {

/// The prismatic Euler-Bernoulli beam-column of space frames, with uniform torsion.
class ElasticBeam3d final : public ElasticFrame {
public:
    static constexpr int classTag = 5;

    struct Parameters {
        double A = 0, E = 0, G = 0, Jx = 0, Iy = 0, Iz = 0;
    };

    ElasticBeam3d();
    ElasticBeam3d(int tag, const Member& member, const Parameters& parameters,
                  const CrdTransf& transformation);

    /// Takes its rigidities from the diagonal of the section's initial tangent, with unit moduli.
    ElasticBeam3d(int tag, const Member& member, const SectionForceDeformation& section,
                  const CrdTransf& transformation);
    /// Made of a section, it has no moduli: a parameter may name its rigidities, as A, Iz, Iy and
    /// J, but not E or G, whose gradient would be that of a unit factor on them.
    int setParameter(Words words, Parameter& parameter) override;
    /// Differentiates the stiffness with respect to the property that a parameter names.
    int activateParameter(int parameterID) override {
        activeProperties.activate(parameterID);
        return 0;
    }
    bool activatesSeveral() const override { return true; }
    const Vector& getResistingForceSensitivity(int gradIndex) override {
        return stiffnessForceSensitivity(gradIndex);
    }
    bool formsForceSensitivity() const override { return true; }
    const Matrix& getInitialStiffSensitivity(int) override { return initialStiffnessSensitivity(); }
    bool formsInitialStiffSensitivity() const override { return true; }
    bool givesSensitivity(int) const override { return true; }

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    static constexpr Kind kind{classTag, "ElasticBeam3d", spaceFrame};

    BasicMatrix basicStiffness() const override;
    double polarInertiaPerMass() const override;
    void beginDefectReport() const override;
    std::span<const FrameResponse> responses() const override;
    std::vector<Property> properties() override;

    Parameters parameters;
    int sectionTag = 0;
    /// Its A, Iz, Iy and J are the section's EA, EIz, EIy and GJ.
    bool madeOfSection = false;
};

} // namespace velmora
