#pragma once

#include "core/channel/Transfer.h"
#include "core/numeric/Dual.h"
#include "domain/parameter/Parameter.h"
#include "material/NamedParameter.h"
#include "material/section/layout/SectionIntegration.h"

#include <array>
#include <vector>

namespace velmora {

/// A layout that consists of a few bands of equal, evenly spaced fibers.
class BandedLayout : public SectionIntegration {
public:
    using SectionIntegration::SectionIntegration;

    int getNumFibers(FiberKind kind = FiberKind::All) const override;
    void getFiberLocations(std::span<double> y) const override;
    void getFiberWeights(std::span<double> areas) const override;
    void getLocationsDeriv(std::span<double> dy) const override;
    void getWeightsDeriv(std::span<double> dAreas) const override;

    /// The material of each fiber. One that no fiber has may be null.
    template <class FiberMaterial>
    std::vector<const FiberMaterial*> arrangeFibers(const FiberMaterial* core,
                                                    const FiberMaterial* cover,
                                                    const FiberMaterial* steel) const {
        const std::array byRole{core, cover, steel};
        std::vector<const FiberMaterial*> materials;
        for (const Band& band : bands())
            materials.insert(materials.end(), band.count, byRole[band.role]);
        return materials;
    }

protected:
    enum Role { Core, Cover, Steel };

    struct Band {
        Role role = Steel;
        int count = 0;
        Dual firstY = {};
        Dual area = {}; ///< of one fiber
        Dual spacing = {};
    };
    using Bands = std::array<Band, 7>;

    /// A rectangle cut into slices from the height `start` on; downwards for a negative `height`.
    static Band rectangle(Role role, int count, Dual start, Dual height, Dual area);

    /// In fiber order.
    virtual Bands bands() const = 0;
    /// The derivative of the height that the section measures its fibers from.
    virtual double axisDerivative() const { return 0; }

private:
    template <class Quantity>
    void tabulate(std::span<double> values, Quantity quantity) const;
};

/// The bookkeeping of a layout whose dimensions and counts are the struct `Shape`. `Layout` derives
/// from this class and supplies `classTag`, `namedParameters`, `bands`, `Print` and `transfer`.
template <class Layout, class Shape>
class ShapeLayout : public BandedLayout {
public:
    std::unique_ptr<SectionIntegration> getCopy() const override {
        return std::make_unique<Layout>(shape);
    }

    int setParameter(Words words, Parameter& parameter) override {
        return bindNamedParameter(Layout::namedParameters(), words, shape, parameter, *this);
    }

    int updateParameter(int parameterID, Information& info) override {
        ++revision;
        const ParameterTable<Shape> table = Layout::namedParameters();
        return assignParameter(table, parameterID, info.doubleValue, shape) ? 0 : -1;
    }

    int activateParameter(int parameterID) override {
        active.activate(parameterID);
        slopes = parameterDerivatives(Layout::namedParameters(), active);
        return 0;
    }
    bool activatesSeveral() const override { return true; }

protected:
    explicit ShapeLayout(const Shape& shape) : BandedLayout(Layout::classTag), shape(shape) {}

    Dual dimension(double Shape::*field) const { return {shape.*field, slopes.*field}; }

    template <class... Fields>
    int transferRecord(Transfer& io, const char* name, Fields&... fields) {
        if (io.vector(getDbTag(), fields...) < 0)
            return fail(
                -1, name,
                io.pick("::sendSelf() - failed to send", "::recvSelf() - failed to receive"),
                " Vector data\n");
        if (io.receiving())
            ++revision;
        return 0;
    }

    Shape shape;

private:
    Shape slopes; ///< the derivative of each dimension with respect to the active parameter
    ActiveParameters active;
};

} // namespace velmora
