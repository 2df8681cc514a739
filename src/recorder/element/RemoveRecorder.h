#pragma once

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/response/Recorder.h"
#include "recorder/RecordingInterval.h"
#include "recorder/element/WatchedResponse.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Removals;

/// Progressive collapse. It takes out of the domain each watched element that meets a criterion,
/// and once all have gone, a group of secondary elements with their nodes. Given a node instead,
/// it takes that out once other recorders have removed all the watched elements.
///
/// An element is asked through its response "getRemCriteria1", or "getRemCriteria2" once a file
/// of infill-wall capacities has been named. The response's `ID` is given the section, the
/// criterion, the three check nodes and the gravity axis; its `Vector` answers with the
/// criterion's value, followed for an infill wall by the capacity.
class RemoveRecorder final : public Recorder {
public:
    static constexpr int classTag = 15;

    enum class Criterion {
        MinStrain = 1,
        MaxStrain,
        AxialDI,
        FlexureDI,
        AxialLS,
        ShearLS,
        InfillWall
    };

    struct Limit {
        Criterion criterion;
        double value;
    };

    struct Parameters {
        /// 0 to remove elements.
        int nodeTag = 0;
        ID elementTags, secondaryTags;
        /// Every criterion is checked once for each of these.
        ID sectionTags;
        std::vector<Limit> limits;
        /// The mass that leaves with each watched element, half from each node.
        Vector elementMass;
        /// Unless `gAcc` is 0, the weight of that mass becomes a constant load in DOF `gDir`, from
        /// 1, of pattern `gPat`.
        double gAcc = 0.0;
        int gDir = 0, gPat = 0;
        int bottomNode = 0, middleNode = 0, topNode = 0, gravityAxis = 0;
        double deltaT = 0.0;
        /// Announces each removed node on the console.
        bool echoTime = false;
        /// All recorders write to the first log named.
        std::string logFileName;
        std::string infillFileName;
    };

    /// Abandons the command when the node or a secondary element is missing, or the log cannot be
    /// created.
    RemoveRecorder(Parameters parameters, Domain& domain);

    int record(int commitTag, double timeStamp) override;
    /// Begins the log again; what has been removed stays removed.
    int restart() override;
    /// The log that all collapse recorders share.
    std::string writtenFile() const override;

private:
    struct Watched {
        int tag;
        double mass;
        std::optional<WatchedResponse> response;
        /// A bit for each criterion that the element has been reported not to answer.
        unsigned unanswered = 0;
    };

    void checkComponentsExist() const;
    void watchElements();
    bool allWatchedRemoved() const;
    /// The number of criteria that the element meets, over all sections.
    int checkRemoval(Watched& element);
    bool exceeds(Watched& element, int section, const Limit& limit);
    void removeElementMass(const Element& element, double mass);
    void addWeight(const Node& node, int loadTag, double weight);
    void elimSecondaries(double time);
    void elimElem(int tag, double time);
    void elimNode(int tag, double time);

    Parameters parameters;
    Domain& domain;
    RecordingInterval interval;
    std::shared_ptr<Removals> removals;
    std::vector<Watched> watched;
};

} // namespace velmora
