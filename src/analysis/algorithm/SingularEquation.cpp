/*
 * Turns the equation at which a solve failed into a warning that names the node, the DOF and the
 * likely cause. The equation is traced back through the model's DOF groups: a multiplier group by
 * its own ID, another group by the DOFs of its node. reportSingularEquation takes the finding from
 * the solver and either blames the multipliers or hands it to reportSingularUnknown. That writes
 * what was met, the place and the advice as parts of one sentence, so their order must hold.
 */
#include "analysis/algorithm/SingularEquation.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/handler/weighted/LagrangeDOF_Group.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"

#include <vector>

namespace velmora {

namespace {

/// The element, if any, of which a DOF of a node is a pore pressure.
const Element* porePressureElement(const Domain& domain, int nodeTag, int dof) {
    // An element knows its nodes by local position, so the tag is looked up in its node list and
    // the position i, not the tag, goes to isPorePressure. The first element that matches is
    // returned, even where several share the pressure.
    for (const Element& element : domain.getElements()) {
        const ID& nodes = element.getExternalNodes();
        for (int i = 0; i < nodes.Size(); ++i)
            if (nodes(i) == nodeTag && element.isPorePressure(i, dof))
                return &element;
    }
    return nullptr;
}

/// A DOF of a node, from 0, and whether the equation is that of the multiplier that holds it.
struct Place {
    int node, dof;
    bool multiplier;
};

/// The DOFs whose unknown is `equation`; a Lagrange multiplier's is the DOF that its constraint
/// holds.
std::vector<Place> placesOf(AnalysisModel& model, int equation) {
    // Tied DOFs share an equation, so there may be several places, in the order of the model's
    // groups.
    std::vector<Place> places;
    if (equation < 0)
        return places;
    const Domain* domain = model.getDomain();
    for (const DOF_Group& group : model.getDOFs()) {
        // Entry k of a multiplier group's ID belongs to the constraint on getHeldDOF(k). The group
        // is then done with, so that its equations are not looked up as DOFs of a node as well.
        if (const auto* multipliers = dynamic_cast<const LagrangeDOF_Group*>(&group)) {
            for (int k = 0; k < group.getID().Size(); ++k)
                if (group.getID()(k) == equation)
                    places.push_back(
                        {multipliers->getHeldNode(), multipliers->getHeldDOF(k), true});
            continue;
        }
        // Without a domain, or where the group's tag finds no node, the pointer is null and the
        // loop below does not run.
        const Node* node = domain ? domain->getNode(group.getNodeTag()) : nullptr;
        for (int dof = 0; node && dof < node->getNumberDOF(); ++dof)
            if (group.getEquationOf(dof) == equation)
                places.push_back({node->getTag(), dof, false});
    }
    return places;
}

} // namespace

namespace {

/// What a solution met at the unknown named.
void reportWhatWasMet(Singularity what, double growth) {
    // None of these texts ends its line, since the caller adds the place and the advice. ZeroPivot
    // takes the default.
    switch (what) {
    case Singularity::RoundOffPivot:
        report("WARNING the factorisation met a pivot of round-off, not zero,");
        break;
    case Singularity::Growth:
        report("WARNING the solution grew ", growth,
               " times the load, as only a matrix singular to round-off makes it grow,");
        break;
    case Singularity::Refinement:
        report("WARNING refined in double precision, the solution of the single-precision factors "
               "did not settle, as where they keep too few digits of the matrix,");
        break;
    case Singularity::LostStiffness: report("WARNING round-off has eaten the stiffness"); break;
    case Singularity::BeyondRange:
        report("WARNING the matrix holds a stiffness beyond the range of the single-precision "
               "factors");
        break;
    default: report("WARNING the factorisation met a zero pivot"); break;
    }
}

} // namespace

bool hasMultipliers(AnalysisModel& model) {
    for (const DOF_Group& group : model.getDOFs())
        if (dynamic_cast<const LagrangeDOF_Group*>(&group))
            return true;
    return false;
}

ID multiplierEquations(AnalysisModel& model) {
    ID equations(0, 16);
    for (const DOF_Group& group : model.getDOFs())
        if (dynamic_cast<const LagrangeDOF_Group*>(&group))
            for (const int equation : group.getID())
                equations.append(equation);
    return equations;
}

void reportSingularEquation(AnalysisModel* model, const LinearSOE& system) {
    const LinearSOESolver* solver = system.getSolver();
    const int equation = solver ? solver->getSingularEquation() : -1;
    if (equation < 0 || !model || !model->getDomain())
        return;
    // Without pivoting, a symmetric factorisation cannot take the zero diagonal of a multiplier,
    // wherever the singular unknown falls; and where the multipliers come after the unknowns that
    // they hold, those of a model held by its supports alone meet the pivots of round-off of the
    // free model first.
    const Singularity what = solver->getSingularity();
    // A pivot is blamed on the multipliers only where the system is symmetric too. Other findings,
    // such as Growth or BeyondRange, go on to the report of the unknown itself, with multipliers
    // or without.
    if ((what == Singularity::ZeroPivot || what == Singularity::RoundOffPivot) &&
        system.isSymmetric() && hasMultipliers(*model)) {
        report("WARNING the factorisation met ",
               what == Singularity::ZeroPivot ? "a zero pivot" : "a pivot of round-off",
               ": the Lagrange multipliers make the system indefinite, which ",
               system.getClassType(),
               " factors without pivoting; they need a general system (BandGeneral, FullGeneral, "
               "SparseGeneral or UmfPack)\n");
        return;
    }
    reportSingularUnknown(model, equation, what, solver->getGrowth());
}

void reportPlaceOf(AnalysisModel& model, int equation) {
    const std::vector<Place> places = placesOf(model, equation);
    // The first place is tested before the last, so a single one gets " at ". Three places read "
    // at node 9 DOF 1, node 10 DOF 1 and node 11 DOF 1", with the DOFs, held from 0, written from
    // 1.
    for (std::size_t k = 0; k < places.size(); ++k) {
        report(k == 0                   ? " at "
               : k + 1 == places.size() ? " and "
                                        : ", ",
               places[k].multiplier ? "the multiplier that holds node " : "node ", places[k].node,
               " DOF ", places[k].dof + 1);
    }
}

void reportSingularUnknown(AnalysisModel* model, int equation, Singularity what, double growth) {
    if (equation < 0 || !model || !model->getDomain())
        return;
    // A multiplier's pivot is that of its constraint.
    if (const std::vector<Place> places = placesOf(*model, equation);
        !places.empty() && places.front().multiplier) {
        // The first place decides: where it is a multiplier's, the cause lies in the constraints,
        // and the search of the nodes below, with its advice on stiffness, is left out.
        reportWhatWasMet(what, growth);
        reportPlaceOf(*model, equation);
        report(": the constraints hold that DOF twice, as a fix and a tie of it or two ties of it "
               "do, or nothing holds the model where they leave it free\n");
        return;
    }
    const Domain& domain = *model->getDomain();
    // Stops at the first DOF with this equation, unlike reportPlaceOf: if nodes 9 and 10 are tied,
    // just the one whose group comes first is named.
    for (const DOF_Group& group : model->getDOFs()) {
        const Node* node = domain.getNode(group.getNodeTag());
        for (int dof = 0; node && dof < node->getNumberDOF(); ++dof) {
            if (group.getEquationOf(dof) != equation)
                continue;
            // Written only after a match, so an equation that no node's DOF carries leaves no half
            // sentence behind.
            reportWhatWasMet(what, growth);
            report(" at node ", node->getTag(), " DOF ", dof + 1);
            // A pore pressure is asked about first, whatever was met, since its cure is to hold a
            // pressure and not to add stiffness.
            if (const Element* element = porePressureElement(domain, node->getTag(), dof))
                report(", a pore pressure of ", element->getClassType(), " ", element->getTag(),
                       ": a static analysis needs the pressures fixed, and a transient one whose "
                       "pressures are all free one pressure held (fix the last DOF of a node, or "
                       "tie the pressures with equalDOF)\n");
            else if (what == Singularity::BeyondRange)
                report(": a system that factors in double precision takes it\n");
            else if (what == Singularity::LostStiffness) {
                reportBeside(growth);
                // A double holds about 16 digits, so beside a part 1e12 times stiffer the softer
                // one keeps some 4 of them.
                report(", and the solution moves it: tie such nodes with equalDOF or rigidLink, or "
                       "keep a stiff part within some 1e12 times the stiffness beside it\n");
            } else
                report(": nothing holds the model there, or what held it has no stiffness left "
                       "(it has yielded or buckled, or the load is beyond its capacity)",
                       what != Singularity::ZeroPivot
                           ? ", or a stiffness or penalty there is so much larger than the rest "
                             "that round-off has eaten them\n"
                           : "\n");
            return;
        }
    }
}

} // namespace velmora
