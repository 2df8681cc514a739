#pragma once

#include "domain/ComponentPtr.h"
#include "element/experimental/ExperimentalElement.h"

namespace velmora {

/// A second instance of another element of the domain, the source, at other nodes: it takes the
/// source's stiffness, damping, mass and resisting force as its own. Its own nodes supply only
/// the velocities and accelerations of its damping and inertia forces. The initial stiffness and
/// the mass are taken once.
class GenericCopy final : public ExperimentalElement {
public:
    static constexpr int classTag = 111;

    GenericCopy() : GenericCopy(0, ID(), 0) {}
    GenericCopy(int tag, const ID& nodes, int sourceTag);

    const char* getClassType() const override { return "GenericCopy"; }
    int sourceTag() const { return srcTag; }

    int commitState() override { return 0; }
    int update() override { return 0; }

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    const Matrix& getDamp() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;
    const Vector& getResistingForceIncInertia() const override;
    int addInertiaLoadToUnbalance(const Vector& accel) override;
    /// The damping is the source's, with the source's Rayleigh factors.
    bool takesRayleighDamping() const override { return false; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { GlobalForce = 1, LocalForce };

    int connect() override;
    const char* revertRefusal() const override { return nullptr; }

    int srcTag;
    ComponentPtr<Element> source;

    mutable Matrix work, initialStiff, mass;
    mutable Vector force, forceIncInertia;
    mutable bool initialStiffFetched = false, massFetched = false;
    int secondDbTag = 0;
};

} // namespace velmora
