#pragma once

#include "core/ArrayOfTaggedObjects.h"
#include "core/Matrix.h"
#include "core/MovableObject.h"
#include "core/TaggedObject.h"
#include "core/Vector.h"
#include "domain/parameter/Parameter.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class OptimizationDomain;

/// A part of the optimization model. Nothing is sent: the components are data for an optimizer.
class OptimizationDomainComponent : public TaggedObject, public MovableObject {
public:
    OptimizationDomainComponent(int tag, int classTag)
        : TaggedObject(tag), MovableObject(classTag) {}

    void Print(VLM_Stream&, int) override {}
    virtual void setDomain(OptimizationDomain* domain) { theDomain = domain; }
    OptimizationDomain* getDomain() const { return theDomain; }
    int transfer(Transfer&) override { return 0; }

private:
    OptimizationDomain* theDomain = nullptr;
};

/// A named scalar of the design, with its start point and bounds. Its scale is the magnitude of
/// the start point, or 1 at a start point of 0.
class DesignVariable final : public OptimizationDomainComponent {
public:
    static constexpr int classTag = 10007567;

    DesignVariable(int tag, std::string name, double startValue, double upperBound,
                   double lowerBound, OptimizationDomain& domain);

    const std::string& getName() const { return name; }
    double getStartValue() const { return startValue; }
    double getCurrentValue() const { return currentValue; }
    double getUpperBound() const { return upperBound; }
    double getLowerBound() const { return lowerBound; }
    double getScale() const { return scale; }
    /// Records a positioner of this variable; 0.
    int addDVPositioner(int positionerTag);
    const std::vector<int>& getPositionerTags() const { return positionerTags; }

private:
    double upperBound, lowerBound;
    std::string name;
    double startValue, currentValue, scale;
    std::vector<int> positionerTags;
    /// The size of the list before it must be enlarged, which is announced.
    std::size_t positionerCapacity = 256;
};

/// Binds a design variable to a quantity of the structural model through a parameter of its own.
class DesignVariablePositioner final : public OptimizationDomainComponent {
public:
    static constexpr int classTag = 100078734;

    /// The component is asked to recognise the words.
    DesignVariablePositioner(int tag, OptimizationDomain& domain, int designVariable,
                             DomainComponent& component, Words words);
    /// With a copy of a parameter of the structural domain.
    DesignVariablePositioner(int tag, OptimizationDomain& domain, int designVariable,
                             const Parameter& parameter);

    int getDesignVariableNumber() const { return designVariable; }
    const Parameter& getParameter() const { return parameter; }

private:
    int designVariable;
    Parameter parameter;
};

/// The function that the optimizer minimises, evaluated by a script.
class ObjectiveFunction final : public OptimizationDomainComponent {
public:
    static constexpr int classTag = 1001;

    struct Settings {
        std::string tclFile, name;
        std::optional<std::string> gradientName;
        /// One term per design variable of the domain.
        std::optional<Vector> linearAdd;
        double lowerBound = -1e20, upperBound = 1e20, multiplier = 0.0, state = 0.0;
    };

    ObjectiveFunction(int tag, OptimizationDomain& domain, const Settings& settings);

    const Settings& getSettings() const { return settings; }
    /// One entry per design variable when there is a gradient name.
    const std::optional<Vector>& getGradient() const { return gradient; }

private:
    Settings settings;
    std::optional<Vector> gradient;
};

/// The constraints on the design, n of them, evaluated by a script.
class ConstraintFunction final : public OptimizationDomainComponent {
public:
    static constexpr int classTag = 10045650;

    struct Settings {
        std::string tclFile, name;
        std::optional<std::string> gradientName;
        /// n rows, one column per design variable of the domain.
        std::optional<Matrix> linearAdd;
        std::optional<Vector> lowerBounds, upperBounds, multipliers, states;
    };

    ConstraintFunction(int tag, int numConstraints, OptimizationDomain& domain,
                       const Settings& settings);

    int getNumberOfConstraints() const { return values.Size(); }
    const Vector& getLowerBounds() const { return lowerBounds; }
    const Vector& getUpperBounds() const { return upperBounds; }
    const Settings& getSettings() const { return settings; }
    const std::optional<Matrix>& getGradient() const { return gradient; }

private:
    Settings settings;
    Vector values, lowerBounds, upperBounds;
    std::optional<Matrix> gradient;
};

/// The optimization model: design variables, their positioners, the objective and the
/// constraints.
class OptimizationDomain {
public:
    OptimizationDomain() = default;
    OptimizationDomain(const OptimizationDomain&) = delete;
    OptimizationDomain& operator=(const OptimizationDomain&) = delete;

    // Each refuses a tag in use, with the storage's warning; the caller then keeps the object.
    bool addDesignVariable(std::unique_ptr<DesignVariable>&& variable);
    bool addDesignVariablePositioner(std::unique_ptr<DesignVariablePositioner>&& positioner);
    bool addObjectiveFunction(std::unique_ptr<ObjectiveFunction>&& function);
    bool addConstraintFunction(std::unique_ptr<ConstraintFunction>&& function);

    DesignVariable* getDesignVariable(int tag) const {
        return designVariables.getComponentPtr(tag);
    }
    int getNumberOfDesignVariables() const { return designVariables.getNumComponents(); }
    DesignVariablePositioner* getDesignVariablePositioner(int tag) const {
        return positioners.getComponentPtr(tag);
    }
    ObjectiveFunction* getObjectiveFunction(int tag) const {
        return objectiveFunctions.getComponentPtr(tag);
    }
    ConstraintFunction* getConstraintFunction(int tag) const {
        return constraintFunctions.getComponentPtr(tag);
    }

    void Print(VLM_Stream& stream, int flag) const;

private:
    ArrayOfTaggedObjects<DesignVariable> designVariables{256};
    ArrayOfTaggedObjects<DesignVariablePositioner> positioners{256};
    ArrayOfTaggedObjects<ObjectiveFunction> objectiveFunctions{256};
    ArrayOfTaggedObjects<ConstraintFunction> constraintFunctions{256};
};

} // namespace velmora
