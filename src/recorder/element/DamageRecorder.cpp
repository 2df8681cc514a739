#include "recorder/element/DamageRecorder.h"

#include "core/Error.h"
#include "domain/Domain.h"

#include <array>

namespace velmora {

DamageRecorder::DamageRecorder(const Selection& selection, const DamageModel& prototype,
                               Domain& domain, RecorderOutput output)
    : StreamRecorder({classTag, "DamageRecorder", Rows::History}, &domain, std::move(output)),
      selection(selection) {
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

    for (WatchedResponse& deformation : deformations)
        if (selection.dof < 0 || selection.dof >= deformation.information().getData().Size())
            fatalError("WARNING DamageRecorder::DamageRecorder() - the sections of element ",
                       selection.elementTag, " have no dof ", selection.dof, " (counted from 0)\n");
    return selection.sectionNumbers.Size();
}

std::vector<WatchedResponse> DamageRecorder::watchSections(Element& element,
                                                           std::string_view quantity) {
    std::vector<WatchedResponse> responses;
    for (const int section : selection.sectionNumbers) {
        const std::string number = std::to_string(section);
        const std::array<std::string_view, 3> words{"section", number, quantity};
        // The element lacks the section, or the section the quantity; memory is not the cause.
        if (!responses.emplace_back(element, words, *output))
            fatalError("DamageRecorder::DamageRecorder - out of memory creating ", quantity,
                       " response - element ", element.getTag(), " gives no response to section ",
                       section, " ", quantity, "\n");
    }
    return responses;
}

int DamageRecorder::record(int commitTag, double timeStamp) {
    // Every column is one of the element's sections.
    if (!deformations.empty() && deformations.front().isRemoved())
        markLeft(0, static_cast<int>(deformations.size()),
                 "element " + std::to_string(selection.elementTag));
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (deformations[i].isRemoved()) {
            values[i] = 0.0;
            continue;
        }
        int ignored = 0;
        trialData(0) = entryOrZero(deformations[i].evaluate(ignored), selection.dof);
        trialData(1) = entryOrZero(forces[i].evaluate(ignored), selection.dof);
        models[i]->setTrial(trialData);
        models[i]->commitState();
        values[i] = models[i]->getDamage();
    }
    return StreamRecorder::record(commitTag, timeStamp);
}

int DamageRecorder::sample(double time) {
    return store(time);
}

int DamageRecorder::restart() {
    for (const auto& model : models)
        model->revertToStart();
    return StreamRecorder::restart();
}

} // namespace velmora
