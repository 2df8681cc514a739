#pragma once

#include "element/frame/FrameLayout.h"

#include <array>
#include <optional>
#include <tuple>

namespace velmora {

class ElementalLoad;

/// A force on a beam between its ends, in local axes and with its load factor applied, and the
/// statics of that force. Its reactions and section forces are those of the simply supported
/// member, held axially at end I.
struct MemberLoad {
    enum class Shape { Uniform, Partial, Point };

    /// Nothing for a type that is no beam force of this layout.
    static std::optional<MemberLoad> read(const ElementalLoad& load, double loadFactor,
                                          const FrameLayout& layout);
    /// The derivative of every value of the same by the active parameter.
    static std::optional<MemberLoad> readSensitivity(const ElementalLoad& load, double loadFactor,
                                                     const FrameLayout& layout, int gradIndex);

    /// A point load beyond the ends is ignored.
    bool isOnMember() const { return shape != Shape::Point || (start >= 0 && start <= 1); }

    void addReactions(const FrameLayout& layout, double L, Vector& p0) const;
    /// The basic forces that hold a prismatic member's ends fixed; not for a partial load.
    void addFixedEndForces(const FrameLayout& layout, double L, Vector& q0) const;
    /// The stress resultant with the given section code at the fraction `xi` of the length.
    double sectionForce(const FrameLayout& layout, double L, int code, double xi) const;

    // Their derivatives, from those of the load, the length and the location.
    void addReactionSensitivity(const FrameLayout& layout, double L, const MemberLoad& dLoad,
                                double dL, Vector& dp0) const;
    double sectionForceSensitivity(const FrameLayout& layout, double L, int code, double xi,
                                   const MemberLoad& dLoad, double dL, double dxi) const;
    void addFixedEndForceSensitivity(const FrameLayout& layout, double L, const MemberLoad& dLoad,
                                     double dL, Vector& dq0) const;

    bool operator==(const MemberLoad&) const = default;
    /// A received load whose shape is one of the three.
    bool hasShape() const {
        return shape == Shape::Uniform || shape == Shape::Partial || shape == Shape::Point;
    }
    auto fields() { return std::tie(shape, force, start, end); }

    Shape shape = Shape::Uniform;
    /// Along x, y and z; per length unless at a point.
    std::array<double, 3> force{};
    /// Fractions of the length; the same for a point load.
    double start = 0, end = 0;
};

} // namespace velmora
