#pragma once

#include "interpreter/Command.h"
#include "interpreter/model/TclModelBuilder.h"

namespace velmora {

/// A one-dimensional builder with four more commands, which drive a copy of one material or
/// section along a strain history. The copy is committed at every `stepsPerCommit`-th step.
class TclTester : public TclModelBuilder {
public:
    ~TclTester() override;

    void restartCount() { step = 1; }
    /// Counts a step; true when it is one to commit.
    bool countStep();
    /// Whether the next step counted is one to commit.
    bool stepCommits() const { return step == stepsPerCommit; }

protected:
    TclTester(Interpreter& interpreter, int stepsPerCommit, Commands commands);

private:
    Commands commands;
    int stepsPerCommit;
    int step = 1;
};

class TclUniaxialMaterialTester final : public TclTester {
public:
    TclUniaxialMaterialTester(Interpreter& interpreter, int stepsPerCommit);
};

class TclSectionTester final : public TclTester {
public:
    TclSectionTester(Interpreter& interpreter, int stepsPerCommit);
};

} // namespace velmora
