// Parameters, and the response sensitivities stored under their gradient indices.

#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
#include "element/frame/TriadRotations.h"
#include "interpreter/Command.h"
#include "interpreter/query/Answers.h"
#include "interpreter/query/ElementQuery.h"

#include <algorithm>

namespace velmora {

namespace {

// The complaint begins with the command's own name, args[0], so every command here can share this
// lookup.
Parameter& findParameter(const Arguments& args, int tag) {
    return args.found(args.domain().getParameter(tag), args[0], ": parameter ", tag,
                      " not found\n");
}

void getParamValueCommand(Arguments& args) {
    args.require(1, "Insufficient arguments to getParamValue\n");
    const int tag = args.integer("WARNING getParamValue -- could not read paramTag \n");
    while (args.more())
        args.skipUnknown("getParamValue");
    const Parameter& parameter = findParameter(args, tag);
    // An empty text means that the value is known. This has to be asked before getValue, whose
    // number would otherwise be answered without a meaning.
    const std::string why = parameter.whyValueUnknown();
    args.check(why.empty(), "WARNING getParamValue -- parameter ", tag, " has no value: ", why,
               "\n");
    args.setResult(wideNumber, parameter.getValue());
}

// The getter is a template argument, which makes one body serve displacement, velocity and
// acceleration. It takes the dof counted from 1, as typed, and the gradient index.
template <double (Node::*sensitivity)(int, int) const>
void sensNodeCommand(Arguments& args) {
    constexpr const char* usage = " nodeTag? dof? paramTag?";
    const std::string name(args[0]);
    if (args.remaining() < 3)
        args.failWithResult("WARNING want - " + name + usage + "\n");
    const int tag = args.integer("WARNING ", name, usage, " - could not read nodeTag? \n");
    const int dof = args.integer("WARNING ", name, usage, " - could not read dof? \n");
    const int parameterTag =
        args.integer("WARNING ", name == "sensNodeAccel" ? "sendNodeAccel" : name, usage,
                     " - could not read paramTag? \n");
    while (args.more())
        args.skipUnknown(name);

    const Node& node = args.found(args.domain().getNode(tag), name, ": node ", tag, " not found\n");
    // Scripts name a parameter by its tag, but nodes store sensitivities by gradient index, so the
    // tag is translated first. An unknown parameter is reported before a dof out of range.
    const int gradIndex = findParameter(args, parameterTag).getGradIndex();
    args.check(dof >= 1 && dof <= node.getNumberDOF(), name, ": dof ", dof, " not in range\n");
    // Stands after the range check, so it gets only a dof that the node has, and before the value
    // is read.
    noteTriadRotationGradient(args.domain(), node, dof);
    args.setResult(wideNumber, (node.*sensitivity)(dof, gradIndex));
}

void sensNodePressureCommand(Arguments& args) {
    constexpr const char* usage = "WARNING sensNodePressure nodeTag? paramTag?- could not read ";
    if (args.remaining() < 2)
        args.failWithResult("WARNING want - sensNodePressure nodeTag? paramTag?\n");
    const int tag = args.integer(usage, "nodeTag? ");
    const int parameterTag = args.integer(usage, "paramTag? \n");
    while (args.more())
        args.skipUnknown("sensNodePressure");

    // The parameter must be there whether or not the node has a pressure to differentiate.
    const int gradIndex = findParameter(args, parameterTag).getGradIndex();
    const Pressure_Constraint* constraint = args.domain().getPressure_Constraint(tag);
    if (constraint == nullptr && args.domain().getNode(tag) == nullptr)
        report("WARNING sensNodePressure - node ", tag, " does not exist\n");
    // A pressure is the first velocity of the pressure node.
    double value = 0.0;
    // With no constraint, or with one that has no pressure node, the value stays 0 and is still
    // answered.
    if (constraint != nullptr)
        if (const Node* node = constraint->getPressureNode())
            value = node->getVelSensitivity(1, gradIndex);
    args.setResult(wideNumber, value);
}

/// Keeps one parameter as the only active one, and leaves none active.
class SoleActivation {
public:
    // The loop also switches off the chosen parameter if the domain holds it, so the activation
    // has to come last; the other way round none would be active.
    SoleActivation(Domain& domain, Parameter& parameter) : parameter(parameter) {
        for (Parameter& other : domain.getParameters())
            other.activate(false);
        parameter.activate(true);
    }
    // Runs on every way out of the command, including the early return and a failed check that
    // throws. Parameters that were active before are not switched on again.
    ~SoleActivation() { parameter.activate(false); }
    // A copy would switch the parameter off when it is destroyed, while the first object still
    // counts on it being active.
    SoleActivation(const SoleActivation&) = delete;
    SoleActivation& operator=(const SoleActivation&) = delete;

private:
    // Only referred to, so the parameter must outlive this object.
    Parameter& parameter;
};

void sensSectionForceCommand(Arguments& args) {
    const ElementQuery query(args, {"eleTag", "secNum", "dof", "paramTag"},
                             "eleTag? secNum? dof? paramTag?", "\n");
    Parameter& parameter = findParameter(args, query[3]);
    // Needs a name: an unnamed object would be destroyed at the end of this line and leave the
    // parameter inactive for the rest of the command. It is in place before the response is
    // requested and its sensitivity computed.
    const SoleActivation activation(args.domain(), parameter);
    // An element without the response fails rather than answer a gradient of 0.
    const auto response = query.requireOfSection("dsdh");
    // A section's gradient adds to what its sections give at fixed deformations what the nodes'
    // gradients deform them by: before any gradient of the parameter is computed it is 0, as the
    // nodes' are, and not the first part alone.
    const int gradIndex = parameter.getGradIndex();
    const auto nodes = query.element().getNodePtrs();
    // One node that holds a gradient under this index is enough to go on. Null nodes are passed
    // over, and an element without nodes answers 0.
    if (std::none_of(nodes.begin(), nodes.end(), [gradIndex](const Node* node) {
            return node != nullptr && node->holdsSensitivity(gradIndex);
        })) {
        args.setResult("%12.8g", 0.0);
        return;
    }
    // Fills the response with the gradient, so it must come before answerEntry, which reads the
    // entry from there.
    args.check(response->getResponseSensitivity(gradIndex) >= 0,
               "WARNING sensSectionForce - the element failed to give its sensitivity\n");
    query.answerEntry(*response, query[2]);
}

} // namespace

Commands sensitivityQueries() {
    // The three node commands differ only in the getter that they pass.
    static const Command commands[] = {
        {"getParamTags", [](Arguments& args) { answerTags(args, args.domain().getParameters()); }},
        {"getParamValue", getParamValueCommand},
        {"sensNodeDisp", sensNodeCommand<&Node::getDispSensitivity>},
        {"sensNodeVel", sensNodeCommand<&Node::getVelSensitivity>},
        {"sensNodeAccel", sensNodeCommand<&Node::getAccSensitivity>},
        {"sensNodePressure", sensNodePressureCommand},
        {"sensSectionForce", sensSectionForceCommand},
    };
    return commands;
}

} // namespace velmora
