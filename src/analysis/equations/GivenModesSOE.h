#pragma once

#include "analysis/equations/EigenSOE.h"

#include <span>
#include <vector>

namespace velmora {

/// Of a bar that a solution held apart in its own axis, its ends' equations as its element gives
/// them, its w = (n, -n) at each, and of each mode (from 1) its stretch w·u as the solution held
/// it.
struct GivenStretch {
    std::vector<int> equations;
    std::vector<double> along;
    std::vector<double> ofMode;
};

/// An eigen system that assembles nothing and gives the modes it was handed, as a solution of the
/// whole pencil would have left them, for the check to judge as any solver's: the modes of a model
/// solved elsewhere, taken back to this model's equations.
class GivenModesSOE : public EigenSOE {
public:
    /// `values` and `shapes` (one column a mode), named `classType` in what the check says of
    /// them, of a modal mass of 1 where `unitModalMass`.
    GivenModesSOE(Vector values, Matrix shapes, const char* classType, bool unitModalMass,
                  std::vector<GivenStretch> stretches = {});

    const char* getClassType() const override { return classType; }
    bool solvesWholePencil() const override { return true; }
    bool givesUnitModalMass() const override { return unitModalMass; }
    int setSize(const Graph&) override { return 0; }
    void zeroA() override {}
    void zeroM() override {}
    int addA(const Matrix&, const ID&, double) override { return 0; }
    int addM(const Matrix&, const ID&, double) override { return 0; }
    bool heldBarsApart() const override { return !stretches.empty(); }
    std::optional<double> heldStretch(std::span<const int> equations, int mode,
                                      std::vector<double>& along) const override;

private:
    const char* classType;
    bool unitModalMass;
    std::vector<GivenStretch> stretches;
};

} // namespace velmora
