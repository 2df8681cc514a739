/*
 * Gives section tests a material whose stress is a constant matrix times the strain, so that
 * coupled and unsymmetric moduli can be put through a section. A trial overwrites the stress, and
 * commits and reverts do nothing, as there is no history to keep.
 */
#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

/// A linear material with any matrix of moduli, which serves every form of its order.
class CoupledMaterial final : public NDMaterial {
public:
    explicit CoupledMaterial(const Matrix& moduli)
        : NDMaterial(1, 0), moduli(moduli), stress(moduli.noRows()) {}

    int setTrialStrain(const Vector& strain) override {
        return stress.addMatrixVector(0, moduli, strain, 1);
    }
    const Vector& getStress() const override { return stress; }
    const Matrix& getTangent() const override { return moduli; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    std::unique_ptr<NDMaterial> getCopy() const override {
        return std::make_unique<CoupledMaterial>(*this);
    }
    // The form asked for is not checked: the order comes from the matrix alone, so the caller has
    // to supply one that fits.
    std::unique_ptr<NDMaterial> getCopy(std::string_view) const override { return getCopy(); }
    std::string_view getType() const override { return "Coupled"; }
    int getOrder() const override { return moduli.noRows(); }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }

private:
    Matrix moduli;
    Vector stress;
};

} // namespace velmora
