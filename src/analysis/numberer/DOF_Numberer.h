#pragma once

#include "core/MovableObject.h"

#include <memory>

namespace velmora {

class AnalysisModel;
class GraphNumberer;
class ID;

/// Gives every free DOF of the model an equation, group by group in the order that a graph numberer
/// chooses. DOFs marked to be last follow all others; a tied DOF shares its retained DOF's
/// equation.
class DOF_Numberer : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::DOF_Numberer;
    static constexpr int classTag = 1;
    static constexpr int noGroup = -1;

    DOF_Numberer();
    explicit DOF_Numberer(std::unique_ptr<GraphNumberer> graphNumberer);
    ~DOF_Numberer() override;

    void setLinks(AnalysisModel& model) { theModel = &model; }

    /// Returns the number of equations or a negative code. The arguments are tags of DOF groups
    /// that should come last.
    virtual int numberDOF(int lastDOF = noGroup);
    virtual int numberDOF(const ID& lastDOFs);

    int transfer(Transfer& io) override;

protected:
    explicit DOF_Numberer(int classTag);

    bool isLinked() const;
    AnalysisModel& model() const { return *theModel; }
    /// Numbers the groups whose tags `order` lists.
    int numberInOrder(const ID& order);

private:
    template <class Last>
    int numberByGraph(const Last& last);
    int numberTiedDOFs();

    AnalysisModel* theModel = nullptr;
    std::unique_ptr<GraphNumberer> theGraphNumberer;
};

} // namespace velmora
