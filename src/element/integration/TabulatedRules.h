#pragma once

#include "element/integration/BeamIntegration.h"

namespace velmora {

/// A classical quadrature rule of up to ten points, read from a table. The constants have eight to
/// fifteen digits, so the weights sum to one only within about 2e-10.
class TabulatedBeamIntegration : public BeamIntegration {
public:
    struct Table;

    bool accepts(int numSections) const override;
    void getSectionLocations(double L, std::span<double> xi) const override;
    void getSectionWeights(double L, std::span<double> wt) const override;

    void Print(VLM_Stream& out, int flag) const override;
    int transfer(Transfer&) override { return 0; }

protected:
    TabulatedBeamIntegration(int classTag, const Table& table)
        : BeamIntegration(classTag), table(table) {}

private:
    const Table& table;
};

/// Gauss-Lobatto: both ends are points; exact to degree 2n - 3.
class LobattoBeamIntegration final : public TabulatedBeamIntegration {
public:
    static constexpr int classTag = 1;

    LobattoBeamIntegration();
    std::unique_ptr<BeamIntegration> getCopy() const override;
};

/// Gauss-Legendre: interior points only; exact to degree 2n - 1.
class LegendreBeamIntegration final : public TabulatedBeamIntegration {
public:
    static constexpr int classTag = 2;

    LegendreBeamIntegration();
    std::unique_ptr<BeamIntegration> getCopy() const override;
};

/// Gauss-Radau: end I is a point; exact to degree 2n - 2.
class RadauBeamIntegration final : public TabulatedBeamIntegration {
public:
    static constexpr int classTag = 3;

    RadauBeamIntegration();
    std::unique_ptr<BeamIntegration> getCopy() const override;
};

/// Closed Newton-Cotes: equally spaced points; exact to degree n - 1 at least.
class NewtonCotesBeamIntegration final : public TabulatedBeamIntegration {
public:
    static constexpr int classTag = 4;

    NewtonCotesBeamIntegration();
    std::unique_ptr<BeamIntegration> getCopy() const override;
};

} // namespace velmora
