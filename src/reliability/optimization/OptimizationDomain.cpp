/*
 * Builds the parts of an optimization model and stores them by tag in the domain; no script is run
 * here. Order matters: a positioner records its tag with its design variable while it is being
 * constructed, and the objective and constraint functions size their gradients and linear terms
 * from the number of variables at that moment. Design variables therefore have to be added to the
 * domain before the parts that refer to them. Constructing a part does not store it; the add
 * methods do.
 */
#include "reliability/optimization/OptimizationDomain.h"

#include "core/Error.h"

#include <cmath>

namespace velmora {

// The upper bound comes before the lower one, and neither is checked against the start value. A
// start value of -4 gives scale 4.
DesignVariable::DesignVariable(int tag, std::string name, double startValue, double upperBound,
                               double lowerBound, OptimizationDomain& domain)
    : OptimizationDomainComponent(tag, classTag), upperBound(upperBound), lowerBound(lowerBound),
      name(std::move(name)), startValue(startValue), currentValue(startValue),
      scale(startValue == 0.0 ? 1.0 : std::fabs(startValue)) {
    setDomain(&domain);
}

int DesignVariable::addDVPositioner(int positionerTag) {
    // The capacity is only a threshold for the message, since the vector grows by itself. The
    // 257th tag doubles it from 256 to 512; no tag is turned away, and duplicates are kept.
    if (positionerTags.size() == positionerCapacity) {
        positionerCapacity *= 2;
        report("enlarge maxNumOfMyDVPositioners by ", static_cast<int>(positionerCapacity), "\n");
    }
    positionerTags.push_back(positionerTag);
    return 0;
}

namespace {

// A variable number unknown to the domain is passed over silently; the positioner still keeps that
// number.
void announce(OptimizationDomain& domain, int designVariable, int positionerTag) {
    if (DesignVariable* variable = domain.getDesignVariable(designVariable))
        variable->addDVPositioner(positionerTag);
}

} // namespace

// The parameter takes the positioner's own tag, not that of the design variable.
DesignVariablePositioner::DesignVariablePositioner(int tag, OptimizationDomain& domain,
                                                   int designVariable, DomainComponent& component,
                                                   Words words)
    : OptimizationDomainComponent(tag, classTag), designVariable(designVariable),
      parameter(tag, &component, words) {
    announce(domain, designVariable, tag);
}

DesignVariablePositioner::DesignVariablePositioner(int tag, OptimizationDomain& domain,
                                                   int designVariable, const Parameter& parameter)
    : OptimizationDomainComponent(tag, classTag), designVariable(designVariable),
      parameter(parameter) {
    announce(domain, designVariable, tag);
}

ObjectiveFunction::ObjectiveFunction(int tag, OptimizationDomain& domain, const Settings& given)
    : OptimizationDomainComponent(tag, classTag), settings(given) {
    setDomain(&domain);
    const int numVariables = domain.getNumberOfDesignVariables();
    if (settings.gradientName)
        gradient.emplace(numVariables);
    // The terms are read from `given` because emplace has just replaced the copy in settings. The
    // new vector has one entry per variable whatever was passed: with 3 variables, 5 given terms
    // lose the last two, and of 2 given terms both are copied.
    if (given.linearAdd) {
        settings.linearAdd.emplace(numVariables);
        for (int i = 0; i < std::min(numVariables, given.linearAdd->Size()); ++i)
            (*settings.linearAdd)(i) = (*given.linearAdd)(i);
    }
}

ConstraintFunction::ConstraintFunction(int tag, int numConstraints, OptimizationDomain& domain,
                                       const Settings& given)
    : OptimizationDomainComponent(tag, classTag), settings(given), values(numConstraints),
      lowerBounds(numConstraints), upperBounds(numConstraints) {
    setDomain(&domain);
    const int numVariables = domain.getNumberOfDesignVariables();
    for (int i = 0; i < numConstraints; ++i) {
        // Given bounds must hold at least numConstraints entries, as they are read by index up to
        // that count. Each side falls back on its own, so lower bounds alone leave every upper
        // bound at 1e20.
        lowerBounds(i) = given.lowerBounds ? (*given.lowerBounds)(i) : -1e20;
        upperBounds(i) = given.upperBounds ? (*given.upperBounds)(i) : 1e20;
    }
    if (settings.gradientName)
        gradient.emplace(numConstraints, numVariables);
    // The given matrix must cover numConstraints rows and one column per variable, 2 by 3 for two
    // constraints on three variables; unlike the objective's terms, it is not cut to fit.
    if (given.linearAdd) {
        settings.linearAdd.emplace(numConstraints, numVariables);
        for (int i = 0; i < numConstraints; ++i)
            for (int j = 0; j < numVariables; ++j)
                (*settings.linearAdd)(i, j) = (*given.linearAdd)(i, j);
    }
}

// std::move here is only a cast, so the caller's pointer is emptied only if the storage takes the
// object.
bool OptimizationDomain::addDesignVariable(std::unique_ptr<DesignVariable>&& variable) {
    return designVariables.addComponent(std::move(variable));
}

bool OptimizationDomain::addDesignVariablePositioner(
    std::unique_ptr<DesignVariablePositioner>&& positioner) {
    return positioners.addComponent(std::move(positioner));
}

bool OptimizationDomain::addObjectiveFunction(std::unique_ptr<ObjectiveFunction>&& function) {
    return objectiveFunctions.addComponent(std::move(function));
}

bool OptimizationDomain::addConstraintFunction(std::unique_ptr<ConstraintFunction>&& function) {
    return constraintFunctions.addComponent(std::move(function));
}

void OptimizationDomain::Print(VLM_Stream& stream, int flag) const {
    stream << "Current Optimization Domain Information\n"
           << getNumberOfDesignVariables() << " design variables\n";
    // Any flag other than 1 prints just the count of design variables.
    if (flag == 1)
        designVariables.Print(stream, flag);
}

} // namespace velmora
