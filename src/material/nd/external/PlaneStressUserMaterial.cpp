/*
 * Puts a plane-stress law written as a plain function behind the NDMaterial interface. One
 * process-wide pointer holds the installed function, and every instance calls through it. A trial
 * strain is sent out with the committed stress and state variables, and whatever comes back
 * becomes the trial state; committing and reverting then copy whole states between `trial` and
 * `committed`. The tangent at zero strain is taken once at construction, and again after a
 * receipt, and is stored for later resets.
 */
#include "material/nd/external/PlaneStressUserMaterial.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"

namespace velmora {

namespace {

// Shared by all instances, so a change takes effect at the next call of each existing material.
// The initial tangents already stored are not recomputed.
PlaneStressUserRoutine installedRoutine = nullptr;

/// A count that a record may carry.
constexpr int largestCount = 100000;

} // namespace

void PSUMAT(int*, int*, double*, double*, double*, double*, double*, double*, double*) {
    report("PSUMAT - NOT DEFINED IN THIS VERSION, SOURCE CODE RESTRICTED\n");
}

PlaneStressUserRoutine installPlaneStressUserRoutine(PlaneStressUserRoutine routine) {
    return std::exchange(installedRoutine, routine);
}

PlaneStressUserMaterial::PlaneStressUserMaterial(int tag, int nstatevs,
                                                 const std::vector<double>& props)
    : NDMaterial(tag, classTag), props(props) {
    // At least one entry is kept, so the routine gets the address of a real element: an `nstatevs`
    // of 0 or -3 gives one state variable of 0.
    committed.stateVariables.assign(static_cast<std::size_t>(std::max(nstatevs, 1)), 0.0);
    if (this->props.empty())
        this->props.push_back(0);
    initialState();
}

bool PlaneStressUserMaterial::callRoutine() {
    int nstatevs = static_cast<int>(committed.stateVariables.size());
    int nprops = static_cast<int>(props.size());
    Vector committedStrain = committed.strain, increment = trial.strain;
    increment -= committed.strain;
    // The routine overwrites stress and state variables in place. Starting again from the
    // committed values keeps repeated trials within one step from building on each other.
    trial.stress = committed.stress;
    trial.stateVariables = committed.stateVariables;
    // Entry i is row i / 3, column i % 3, so entry 5 is (1, 2). The routine finds the last trial
    // tangent here; if it writes nothing, that tangent stands.
    double tangent[9];
    for (int i = 0; i < 9; ++i)
        tangent[i] = trial.tangent(i / 3, i % 3);
    const PlaneStressUserRoutine routine = installedRoutine ? installedRoutine : PSUMAT;
    routine(&nstatevs, &nprops, props.data(), trial.stress.data(), committedStrain.data(),
            trial.strain.data(), increment.data(), trial.stateVariables.data(), tangent);
    for (int i = 0; i < 9; ++i)
        trial.tangent(i / 3, i % 3) = tangent[i];
    return installedRoutine != nullptr;
}

void PlaneStressUserMaterial::initialState() {
    // The count is saved first because `State{}` empties the state variables.
    const std::size_t count = committed.stateVariables.size();
    committed = State{};
    committed.stateVariables.assign(count, 0.0);
    trial = committed;
    callRoutine();
    initialTangent = trial.tangent;
    // The call may have written stress and state variables too. They are dropped here and the
    // tangent alone is kept, so the material starts from zero.
    trial = committed;
    trial.tangent = committed.tangent = initialTangent;
}

int PlaneStressUserMaterial::setTrialStrain(const Vector& strain) {
    if (strain.Size() != 3)
        return fail(-1, "PlaneStressUserMaterial::setTrialStrain - a strain of ", strain.Size(),
                    " entries\n");
    trial.strain = strain;
    // Without a routine no analysis may pass for an answer.
    return callRoutine() ? 0 : -1;
}

int PlaneStressUserMaterial::commitState() {
    committed = trial;
    return 0;
}

int PlaneStressUserMaterial::revertToLastCommit() {
    trial = committed;
    return 0;
}

int PlaneStressUserMaterial::revertToStart() {
    const std::size_t count = committed.stateVariables.size();
    committed = State{};
    committed.stateVariables.assign(count, 0.0);
    // The stored tangent is reused, so a reset does not call the routine.
    committed.tangent = initialTangent;
    trial = committed;
    return 0;
}

std::unique_ptr<NDMaterial> PlaneStressUserMaterial::getCopy() const {
    // The copy goes through the constructor and so starts at zero strain and state; it takes over
    // the constants and the number of state variables, not the history.
    return std::make_unique<PlaneStressUserMaterial>(
        getTag(), static_cast<int>(committed.stateVariables.size()), props);
}

std::unique_ptr<NDMaterial> PlaneStressUserMaterial::getCopy(std::string_view type) const {
    return type == "PlaneStress" ? getCopy() : nullptr;
}

void PlaneStressUserMaterial::Print(VLM_Stream& stream, int) {
    stream << "PlaneStressUserMaterial Material tag: " << getTag() << "\n";
    for (std::size_t i = 0; i < props.size(); ++i)
        stream << "prop" << static_cast<int>(i) << ":  " << props[i] << " ";
}

int PlaneStressUserMaterial::transfer(Transfer& io) {
    int nstatevs = static_cast<int>(committed.stateVariables.size());
    int nprops = static_cast<int>(props.size());
    if (io.id(getDbTag(), tagField(), nstatevs, nprops) < 0)
        return fail(-1, io.pick("PlaneStressUserMaterial::sendSelf() - failed to send ID\n",
                                "PlaneStressUserMaterial::recvSelf -- could not recv ID\n"));
    if (io.receiving()) {
        // The counts are checked before they size the two vectors that the second record fills.
        if (nstatevs < 1 || nprops < 1 || nstatevs > largestCount || nprops > largestCount)
            return fail(-1, "PlaneStressUserMaterial::recvSelf -- could not recv ID\n");
        committed.stateVariables.assign(static_cast<std::size_t>(nstatevs), 0.0);
        props.assign(static_cast<std::size_t>(nprops), 0.0);
    }
    if (io.vector(getDbTag(), committed.strain, committed.stress, committed.stateVariables, props) <
        0)
        return fail(-1, io.pick("PlaneStressUserMaterial::sendSelf() - failed to send data\n",
                                "PlaneStressUserMaterial::recvSelf -- could not recv data\n"));
    if (io.receiving()) {
        // The initial tangent comes from the routine; the received state stands.
        State received = committed;
        // This call clears `committed`, which is why the received state was set aside and is put
        // back afterwards.
        initialState();
        received.tangent = initialTangent;
        committed = trial = received;
    }
    return 0;
}

} // namespace velmora
