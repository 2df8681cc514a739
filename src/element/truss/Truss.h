#pragma once

#include "element/truss/MaterialBar.h"

namespace velmora {

/// The small-displacement bar of a uniaxial material. Added to displaced nodes, it starts
/// unstressed. Its response can be differentiated by area, mass density, the material's parameters
/// and the coordinates of its nodes.
class Truss : public MaterialBar {
public:
    static constexpr int classTag = 12;

    Truss();
    Truss(int tag, const Parameters& parameters, double A, const UniaxialMaterial& material);

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    int addInertiaLoadSensitivityToUnbalance(const Vector& accel, bool useMass) override;
    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    bool givesSensitivity(int) const override { return true; }
    bool givesCoordinateSensitivity() const override { return true; }
    /// By the area, the material's parameters and the nodes' coordinates.
    const Matrix& getInitialStiffSensitivity(int gradIndex) override;
    bool formsInitialStiffSensitivity() const override { return true; }
    bool formsInitialStiffCoordinateSensitivity() const override { return true; }
    const Matrix& getMassSensitivity(int gradIndex) override;
    int commitSensitivity(int gradIndex, int numGrads) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    using MaterialBar::MaterialBar;

    /// What print flag 0 shows after the bar's own data.
    void printState(VLM_Stream& out) const;

private:
    /// Derivatives by the active parameter, with the nodal displacements held fixed.
    struct ShapeDerivatives {
        double length = 0;
        Vec3 direction;
        double strain = 0;
    };

    static const Kind kind;

    ShapeDerivatives shapeDerivatives() const;
    double totalMassSensitivity() const;

    /// Empty until a ground motion is differentiated.
    Vector loadSensitivity;
};

} // namespace velmora
