#pragma once

#include "material/nd/NDLaw.h"

#include <optional>

namespace velmora {

struct ElasticOrthotropicParameters {
    double Ex = 0, Ey = 0, Ez = 0;    ///< Young's moduli along the axes
    double vxy = 0, vyz = 0, vzx = 0; ///< Poisson's ratios
    double Gxy = 0, Gyz = 0, Gzx = 0; ///< shear moduli
    double rho = 0;
};

/// Linear elasticity with three orthogonal planes of symmetry. The generic object has one form of
/// its own, in three dimensions; plane-stress, plate-fibre and beam-fibre copies come from the
/// adapters around it.
class ElasticOrthotropicMaterial
    : public NDLaw<ElasticOrthotropicMaterial, ElasticOrthotropicParameters> {
public:
    static constexpr int classTag = 31;

    explicit ElasticOrthotropicMaterial(int tag = 0, const Parameters& parameters = {},
                                        const Identity& identity = generic);

    /// The stiffness on engineering shear strains, column by column; none when the constants
    /// give no finite one.
    static std::optional<SolidStiffness> stiffnessOf(const Parameters& parameters);

    double getRho() const override { return parameters.rho; }

    using NDLaw::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    const Vector& getStressSensitivity(int gradIndex, bool conditional) override;
    const Matrix& getTangentSensitivity(int gradIndex) override;
    const Matrix& getInitialTangentSensitivity(int gradIndex) override;
    bool givesInitialTangentSensitivity() const override { return !isGeneric(); }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend NDLaw;
    static constexpr Identity generic{classTag, "ElasticOrthotropicMaterial"};

    static ParameterTable<Parameters> namedParameters();

    SolidStiffness initialStiffness() const;
    int determineState();
    /// The derivative of the stiffness by the active parameter; zero where there is none.
    SolidStiffness stiffnessSensitivity() const;
};

using ElasticOrthotropicThreeDimensional =
    MaterialForm<ElasticOrthotropicMaterial, forms::threeDimensional, 37,
                 "ElasticOrthotropicThreeDimensional">;

} // namespace velmora
