// The commands that define parameters and give them values.

#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "domain/parameter/ElementParameter.h"
#include "domain/parameter/MaterialParameters.h"
#include "domain/parameter/NodeResponseParameter.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/Interpreter.h"
#include "interpreter/reliability/ReliabilityState.h"
#include "reliability/RVParameter.h"

namespace velmora {

namespace {

int readParameterTag(Arguments& args) {
    args.require(1, "WARNING need to specify a parameter tag\nWant: parameter tag <specific "
                    "parameter args> .. see manual for valid parameter types and arguments\n");
    return args.integer();
}

/// The random variable that "randomVariable" and a tag name; null without the word.
std::shared_ptr<RandomVariable> readRandomVariable(Arguments& args, int tag) {
    if (!mentions(args.peek(), "randomVariable"))
        return nullptr;
    args.skip();
    const int variableTag = args.integer();
    const ReliabilityDomain* reliability = args.interpreter().state<ReliabilityState>().domain();
    args.check(reliability != nullptr, "ERROR parameter ", tag,
               " -- reliability domain has not been created\n");
    std::shared_ptr<RandomVariable> variable = reliability->shareRandomVariable(variableTag);
    args.check(variable != nullptr, "ERROR parameter ", tag, " -- random variable with tag ",
               variableTag, " not defined\n");
    return variable;
}

template <class Component>
Component& readComponent(Arguments& args, int tag, const char* kind,
                         Component* (Domain::*find)(int) const) {
    args.require(1, "WARNING parameter -- insufficient number of arguments for parameter with tag ",
                 tag, "\n");
    const int componentTag = args.integer("WARNING parameter -- invalid ", kind, " tag\n");
    return args.found((args.domain().*find)(componentTag), "WARNING parameter -- ", kind,
                      " with tag ", componentTag, " not found in domain\n");
}

/// The element, node or load pattern that the next two words name; null when no word is left.
/// A random variable named before them is kept in `variable` when it is given.
DomainComponent* readTarget(Arguments& args, int tag,
                            std::shared_ptr<RandomVariable>* variable = nullptr) {
    std::shared_ptr<RandomVariable> named = readRandomVariable(args, tag);
    if (variable)
        *variable = std::move(named);
    if (!args.more())
        return nullptr;
    const std::string_view kind = args.word();
    if (mentions(kind, "element"))
        return &readComponent(args, tag, "element", &Domain::getElement);
    if (mentions(kind, "node"))
        return &readComponent(args, tag, "node", &Domain::getNode);
    if (mentions(kind, "loadPattern"))
        return &readComponent(args, tag, "load pattern", &Domain::getLoadPattern);
    args.fail("WARNING - unable to assign parameter to object of type ", kind, "\n");
}

std::unique_ptr<Parameter> readUnboundParameter(Arguments& args, int tag) {
    auto parameter = std::make_unique<Parameter>(tag);
    parameter->setValue(args.optionalReal(0.0));
    return parameter;
}

std::unique_ptr<Parameter> readDisplacementParameter(Arguments& args, int tag) {
    args.skip();
    Node& node = readComponent(args, tag, "node", &Domain::getNode);
    args.skip();
    const int dof = args.integerIn(1, node.getNumberDOF(), "WARNING parameter -- invalid dof\n");
    while (args.more())
        args.skipUnknown();
    return std::make_unique<NodeResponseParameter>(tag, node, NodeResponseType::Disp, dof);
}

std::unique_ptr<Parameter> readObjectParameter(Arguments& args, int tag, DomainComponent* target);

std::unique_ptr<Parameter> readBoundParameter(Arguments& args, int tag) {
    std::shared_ptr<RandomVariable> variable;
    DomainComponent* target = readTarget(args, tag, &variable);
    args.check(!args.domain().getParameter(tag), "WARNING parameter -- parameter with tag ", tag,
               " already exists in domain\n");
    std::unique_ptr<Parameter> parameter = readObjectParameter(args, tag, target);
    if (variable)
        return std::make_unique<RVParameter>(tag, variable, std::move(parameter));
    return parameter;
}

std::unique_ptr<Parameter> readObjectParameter(Arguments& args, int tag, DomainComponent* target) {
    if (!args.more())
        return std::make_unique<Parameter>(tag);

    std::unique_ptr<Parameter> parameter;
    // What a restore can bind again by tag is made so that a save keeps it; it binds once here,
    // and stays bound when it joins the domain.
    if (dynamic_cast<Element*>(target))
        parameter = std::make_unique<ElementParameter>(tag, target->getTag(), args.rest());
    else if (dynamic_cast<Node*>(target))
        parameter = std::make_unique<NodeParameter>(tag, target->getTag(), args.rest());
    else if (dynamic_cast<LoadPattern*>(target))
        parameter = std::make_unique<LoadPatternParameter>(tag, target->getTag(), args.rest());
    if (parameter) {
        parameter->setDomain(&args.domain());
    } else {
        parameter = std::make_unique<Parameter>(tag, target, args.rest());
    }
    args.check(parameter->getNumObjects() > 0, "WARNING parameter -- parameter with tag ", tag,
               " names nothing in the model\n");
    return parameter;
}

void TclParameterCommand(Arguments& args) {
    const int tag = readParameterTag(args);
    const bool isDisplacement = args.remaining() >= 4 && args[2] == "node" && args[4] == "disp";
    std::unique_ptr<Parameter> made = args.remaining() <= 1 ? readUnboundParameter(args, tag)
                                      : isDisplacement      ? readDisplacementParameter(args, tag)
                                                            : readBoundParameter(args, tag);
    args.check(args.domain().addParameter(std::move(made)));
    args.setResult(tag);
}

Parameter& existingParameter(const Arguments& args, int tag) {
    return args.found(args.domain().getParameter(tag), "WARNING ", args[0],
                      " -- parameter with tag ", tag, " not found in domain\n");
}

void addToParameterCommand(Arguments& args) {
    const int tag = readParameterTag(args);
    Parameter& parameter = existingParameter(args, tag);
    DomainComponent* target = readTarget(args, tag);
    args.check(parameter.addComponent(target, args.rest()) >= 0);
}

void updateParameterCommand(Arguments& args) {
    Parameter& parameter = existingParameter(args, readParameterTag(args));
    const double value = args.real("WARNING updateParameter -- invalid parameter value\n");
    while (args.more())
        args.skipUnknown("updateParameter");
    // What refuses the value says why.
    args.check(args.domain().updateParameter(parameter, value) >= 0);
}

void TclUpdateMaterialsCommand(Arguments& args) {
    args.require(4, "WARNING insufficient number of UpdateMaterialStage arguments\n"
                    "Want: UpdateMaterialStage material matTag? stage value?\n");
    args.check(args.accept("-material"),
               "WARNING UpdateMaterialStage: Only accept parameter '-material' for now\n");
    const int materialTag = args.integer("WARNING MYSstage: invalid material tag\n");
    const std::string_view name = args.word();
    const std::optional<int> whole = args.tryInteger();
    const double value =
        whole ? *whole : args.real("WARNING UpdateMaterialStage: could not read value\n");
    const int tag = args.accept("-parameter")
                        ? args.integer("WARNING UpdateMaterialStage: invalid parameter tag\n")
                        : 0;
    while (args.more())
        args.skipUnknown("updateMaterials");

    Domain& domain = args.domain();
    MatParameter temporary(tag, materialTag, name);
    temporary.setDomain(&domain);
    if (const int code = whole ? domain.updateParameter(temporary, *whole)
                               : domain.updateParameter(temporary, value);
        code != 0)
        args.failWithCode(code, "WARNING updateMaterials: material ", materialTag, " refused ",
                          name, "\n");
}

} // namespace

Commands parameterCommands() {
    static const Command commands[] = {
        {"parameter", TclParameterCommand},
        {"addToParameter", addToParameterCommand},
        {"updateParameter", updateParameterCommand},
        {"updateMaterials", TclUpdateMaterialsCommand},
    };
    return commands;
}

} // namespace velmora
