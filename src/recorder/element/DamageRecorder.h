#pragma once

#include "core/ID.h"
#include "material/DamageModel.h"
#include "recorder/StreamRecorder.h"
#include "recorder/element/WatchedResponse.h"

#include <vector>

namespace velmora {

/// The history of the damage index of some sections of one element. Each section has a copy of
/// the damage model, which sees its deformation and force at every call, written or not.
class DamageRecorder final : public StreamRecorder {
public:
    static constexpr int classTag = 12;

    struct Selection {
        int elementTag = 0;
        ID sectionNumbers;
        /// The position in each section's deformations and forces, from 0.
        int dof = 0;
    };

    /// Abandons the command when the element does not give the sections' responses.
    DamageRecorder(const Selection& selection, const DamageModel& prototype, Domain& domain,
                   RecorderOutput output);

    int record(int commitTag, double timeStamp) override;
    int restart() override;

private:
    int describeColumns() override;
    int sample(double time) override;
    std::vector<WatchedResponse> watchSections(Element& element, std::string_view quantity);

    Selection selection;
    std::vector<std::unique_ptr<DamageModel>> models;
    std::vector<WatchedResponse> deformations, forces;
    Vector trialData = Vector(DamageModel::trialSize);
};

} // namespace velmora
