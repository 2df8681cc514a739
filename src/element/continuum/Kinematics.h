#pragma once

#include "element/QuadratureRule.h"

#include <memory>

namespace velmora {

class Matrix;
class NDMaterial;
class Node;
class Vector;

/// The geometry of one continuum element, and the integrals that go through its strain operator.
/// A node's displacements are its first DOFs; any others, such as a pore pressure, are passed over.
class Kinematics {
public:
    using Nodes = std::span<Node* const>;
    using Materials = std::span<const std::unique_ptr<NDMaterial>>;
    /// The matrix of each material that a stiffness integrates: one of its getters,
    /// `&NDMaterial::getTangent` or `&NDMaterial::getInitialTangent`, or, made from a gradient
    /// index, the sensitivity of its initial tangent in that gradient.
    class TangentOf {
    public:
        using Getter = const Matrix& (NDMaterial::*)() const;

        TangentOf(Getter getter) : getter(getter) {}
        explicit TangentOf(int gradIndex) : gradIndex(gradIndex) {}

        const Matrix& operator()(NDMaterial& material) const;

    private:
        Getter getter = nullptr;
        int gradIndex = 0;
    };

    virtual ~Kinematics() = default;

    virtual int dimension() const = 0;
    /// The number of strain components that the materials work in.
    virtual int strainOrder() const = 0;
    virtual QuadratureRule rule() const = 0;

    /// Maps the rule onto the nodes; false when the Jacobian is not positive at one of its points.
    virtual bool measure(Nodes nodes, double thickness) = 0;
    /// Whether the last `measure` succeeded, with the nodes where they are now.
    virtual bool isMeasured(Nodes nodes) const = 0;

    /// The position of each node's first DOF in the element's vectors.
    virtual std::span<const int> firstDOFs() const = 0;
    /// The global direction, and so the node's DOF, of each of the element's own directions.
    virtual std::span<const int> directions() const = 0;
    /// The volume that a point stands for.
    virtual double volume(int point) const = 0;
    /// How that volume is shared between the nodes.
    virtual std::span<const double> shapeValues(int point) const = 0;
    /// ∂N/∂x at a point, node by node.
    virtual std::span<const double> shapeGradients(int point) const = 0;

    // A pore pressure lives on the first nodes, all of them unless it has a shape of its own, and
    // its terms are integrated at points of their own, those of the strains unless it has a rule
    // of its own.

    virtual int numPressurePoints() const { return static_cast<int>(rule().size()); }
    /// The volume that a pressure point stands for.
    virtual double pressureVolume(int point) const { return volume(point); }
    /// The functions that interpolate a pore pressure at a pressure point.
    virtual std::span<const double> pressureShapeValues(int point) const {
        return shapeValues(point);
    }
    /// The gradients that drive the flow of a pore fluid at a pressure point.
    virtual std::span<const double> flowGradients(int point) const { return shapeGradients(point); }
    /// The gradients of the displacements through which the volume change meets a pore pressure
    /// at a pressure point: ∂N/∂x, or those that the strain operator puts in their place.
    virtual std::span<const double> couplingGradients(int point) const {
        return shapeGradients(point);
    }
    /// The volume that a pressure point stands for in the coupling.
    virtual double couplingVolume(int point) const { return pressureVolume(point); }

    /// Nodal displacements that strain nothing, such as those that the nodes had when the element
    /// joined them: for each node its displacements in the element's directions, node by node.
    virtual std::span<double> restingDisplacements() = 0;

    /// Hands B u to each material and sums the results.
    virtual int setTrialStrains(Nodes nodes, Materials materials) = 0;
    /// P += ∫ Bᵀ σ dV
    virtual void addInternalForce(Materials materials, Vector& P) const = 0;
    /// K += ∫ Bᵀ D B dV
    virtual void addStiffness(Materials materials, TangentOf tangentOf, Matrix& K) const = 0;
    /// f = ∫ Bᵀ D B dV u for sets of `numDOF` displacements of the element's DOFs, one after
    /// another in `u`, with B and dV formed again in extended precision from the nodes'
    /// coordinates: false where the kinematics cannot form them so. D is each material's tangent
    /// as it stands.
    virtual bool multiplyStiffness(Materials, TangentOf, double /*thickness*/, int /*numDOF*/,
                                   std::span<const long double> /*u*/,
                                   std::span<long double> /*f*/) const {
        return false;
    }

    /// P += ∫ Bᵀ dσ dV, dσ each material's stress sensitivity at fixed strain in gradient
    /// `gradIndex`, and, where `formsCoordinateSensitivity`, what moving the nodes by their
    /// coordinates' sensitivities does to B, dV and the strains at fixed displacements; false,
    /// with P untouched, when the strain operator has no such sensitivity.
    virtual bool addForceSensitivity(Nodes, Materials, int /*gradIndex*/, Vector&) const {
        return false;
    }
    /// Whether `addForceSensitivity` adds anything.
    virtual bool formsForceSensitivity() const { return false; }
    /// Whether the force sensitivity and the strain sensitivities follow a change of the nodes'
    /// coordinates, and `volumeSensitivity` gives how the points' volumes do.
    virtual bool formsCoordinateSensitivity() const { return false; }
    /// The derivative of the volume that a point stands for as the nodes move by their
    /// coordinates' sensitivities; 0 where the kinematics do not form it.
    virtual double volumeSensitivity(Nodes, int /*point*/) const { return 0; }
    /// Hands B du, du the nodes' displacement sensitivities in gradient `gradIndex`, to each
    /// material's `commitSensitivity`: the first negative result, -1 when the strain operator has
    /// no such sensitivity.
    virtual int commitStrainSensitivities(Nodes, Materials, int /*gradIndex*/, int /*numGrads*/) {
        return -1;
    }
};

} // namespace velmora
