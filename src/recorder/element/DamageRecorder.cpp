/*
 * Feeds the deformation and force of chosen sections of one element to damage models and records
 * the resulting indices. The constructor makes the models, and describeColumns finds the element
 * and sets up the watched responses. From then on models, deformations, forces and values share
 * one index, the position in sectionNumbers. On each call record brings the models up to date and
 * fills values before the base class takes over.
 */
#include "recorder/element/DamageRecorder.h"

#include "core/Error.h"
#include "core/stream/DummyStream.h"
#include "domain/Domain.h"

#include <array>
#include <optional>

namespace velmora {

namespace {

/// How many sections the element integrates, where it says.
std::optional<int> sectionCount(Element& element) {
    // The element's description of this query goes to a dummy stream, so that it does not appear
    // among the recorder's columns.
    DummyStream ignored;
    const std::array<std::string_view, 1> words{"integrationPoints"};
    WatchedResponse points(element, words, ignored);
    if (!points || points.refresh() < 0)
        return std::nullopt;
    return points.information().getData().Size();
}

} // namespace

DamageRecorder::DamageRecorder(const Selection& selection, const DamageModel& prototype,
                               Domain& domain, RecorderOutput output)
    : StreamRecorder({classTag, "DamageRecorder", Rows::History}, &domain, std::move(output)),
      selection(selection) {
    // Each section needs a model of its own because damage depends on that section's history.
    // Reverting the copy drops any state the prototype had gathered.
    for (int i = 0; i < selection.sectionNumbers.Size(); ++i)
        models.emplace_back(prototype.getCopy())->revertToStart();
    initialize();
}

int DamageRecorder::describeColumns() {
    openTag("VelmoraOutput");
    if (echoTime) {
        output->tag("TimeOutput");
        output->attr("ResponseType", "time");
        output->endTag();
    }
    Element* element = domain->getElement(selection.elementTag);
    if (!element)
        fatalError("WARNING DamageRecorder::DamageRecorder() - no element with tag: ",
                   selection.elementTag, " exists in Domain\n");

    // The models are fed without a stiffness, so a section need not give one.
    deformations = watchSections(*element, "deformation");
    forces = watchSections(*element, "force");

    // Positions count from 0: with three deformations, 0 to 2 pass and 3 abandons the command.
    for (WatchedResponse& deformation : deformations)
        if (selection.dof < 0 || selection.dof >= deformation.information().getData().Size())
            fatalError("WARNING DamageRecorder::DamageRecorder() - the sections of element ",
                       selection.elementTag, " have no dof ", selection.dof, " (counted from 0)\n");
    return selection.sectionNumbers.Size();
}

std::vector<WatchedResponse> DamageRecorder::watchSections(Element& element,
                                                           std::string_view quantity) {
    std::vector<WatchedResponse> responses;
    const std::optional<int> count = sectionCount(element);
    // Sections count from 1: of an element with five, 1 to 5 pass while 0 and 6 are refused. If
    // the element gives no count, only the test of the response below remains.
    for (const int section : selection.sectionNumbers) {
        // A beam in space answers a section 0 with all its sections.
        if (count && (section < 1 || section > *count))
            fatalError("WARNING DamageRecorder::DamageRecorder() - element ", element.getTag(),
                       " has no section ", section, ": it has ", *count, " sections\n");
        // A named string, since words holds only a view of it and the view must stay valid while
        // the response is set up.
        const std::string number = std::to_string(section);
        const std::array<std::string_view, 3> words{"section", number, quantity};
        if (!responses.emplace_back(element, words, *output))
            fatalError("WARNING DamageRecorder::DamageRecorder() - element ", element.getTag(),
                       " gives no ", quantity, " of section ", section, "\n");
    }
    return responses;
}

int DamageRecorder::record(int commitTag, double timeStamp) {
    // Every column is one of the element's sections.
    if (!deformations.empty() && deformations.front().isRemoved())
        markLeft(0, static_cast<int>(deformations.size()),
                 "element " + std::to_string(selection.elementTag));
    // Runs before the base class is called, whether or not a row is due: a model that keeps the
    // largest deformation would otherwise miss a peak between two rows.
    for (std::size_t i = 0; i < models.size(); ++i) {
        // The model of a removed element is left as it was, and its column shows 0.
        if (deformations[i].isRemoved()) {
            values[i] = 0.0;
            continue;
        }
        int ignored = 0;
        // The order is fixed: deformation first, then force, both at the same dof.
        trialData(0) = entryOrZero(deformations[i].evaluate(ignored), selection.dof);
        trialData(1) = entryOrZero(forces[i].evaluate(ignored), selection.dof);
        models[i]->setTrial(trialData);
        // Makes this step part of the model's history, on which the next trial builds.
        models[i]->commitState();
        values[i] = models[i]->getDamage();
    }
    return StreamRecorder::record(commitTag, timeStamp);
}

int DamageRecorder::sample(double time) {
    // Nothing is left to evaluate here, since record has already filled values.
    return store(time);
}

int DamageRecorder::restart() {
    // The damage gathered so far belongs to the run before, so every section starts afresh.
    for (const auto& model : models)
        model->revertToStart();
    return StreamRecorder::restart();
}

} // namespace velmora
