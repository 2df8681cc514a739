/*
 * Runs the routines matl01, matl02 and matl03 as NDMaterial laws. Strain, stress and tangent are
 * held in full six-component form, and `positions` picks the entries that the current formulation
 * shows to its caller. A trial widens the given strain, restarts the trial history from the
 * committed one and calls the routine through `invokeSubroutine`; committing and reverting move
 * history and results together. The parameter block and the getters' work areas are shared by all
 * instances, so the block is written just before a call.
 */
#include "material/nd/external/ZundMaterial.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "material/nd/external/MaterialRoutines.h"

namespace velmora {

namespace {

/// The process-wide block that routines may read beside their arguments.
std::array<double, 10> parameterBlock{};

// No such material holds another.
WorkArea<Vector> strainResults, stressResults;
// Both tangent getters draw on this area, so a caller that needs the two at once should copy the
// first before asking for the second.
WorkArea<Matrix> tangentResults;

// Indices into the order 11, 22, 33, 12, 23, 31: plane strain keeps 11, 22 and 12, and axial
// symmetry adds 33.
const std::vector<int> solidPositions{0, 1, 2, 3, 4, 5}, planeStrainPositions{0, 1, 3},
    axiSymmetricPositions{0, 1, 2, 3};

} // namespace

ZundMaterial::ZundMaterial(int tag, int classTag, int numHistory, std::vector<double> ud,
                           double rho)
    : NDMaterial(tag, classTag), ud(std::move(ud)), rho(rho), numHistory(numHistory),
      committedHistory(static_cast<std::size_t>(numHistory)),
      trialHistory(static_cast<std::size_t>(numHistory)) {
    committed.tangent = {};
    // The first call works on copies, so whatever the routine writes to its history arguments
    // leaves both member histories at zero.
    std::vector<double> scratch = committedHistory, unused = trialHistory;
    Result start;
    invokeSubroutine({}, scratch, unused, start, false);
    committed.tangent = start.tangent;
    trial = committed;
}

int ZundMaterial::invokeSubroutine(const std::array<double, 6>& strain,
                                   std::vector<double>& committedValues,
                                   std::vector<double>& trialValues, Result& result,
                                   bool plasticity) const {
    result.strain = strain;
    // The routines add into stress and tangent. Without this clearing, a result used for trial
    // after trial would pile up their contributions.
    result.stress = {};
    result.tangent = {};
    fillParameterBlock();
    double timeStep = currentTimeStep;
    int plasticitySwitch = plasticity ? 1 : 0;
    setMaterialCommon(&timeStep, &plasticitySwitch);
    double volumetric = strain[0] + strain[1] + strain[2], temperature = 0;
    int count = numHistory, task = 3;
    // The choice goes by the class tag, which the base constructor has already set, so it also
    // works for the call made inside this class's constructor.
    const auto routine = getClassTag() == ZundMaterial01::classTag   ? matl01
                         : getClassTag() == ZundMaterial02::classTag ? matl02
                         : getClassTag() == ZundMaterial03::classTag ? matl03
                                                                     : nullptr;
    if (!routine)
        return fail(-1, "ZundMaterial::invokeSubroutine -- unknown material type\n");
    // The routine takes non-const addresses, so it gets a copy of the strain; `result.strain`
    // keeps what was asked for.
    std::array<double, 6> given = strain;
    // The routines read their constants only.
    routine(given.data(), &volumetric, &temperature, parameterBlock.data(),
            const_cast<double*>(ud.data()), committedValues.data(), trialValues.data(), &count,
            result.stress.data(), result.tangent.data(), &task);
    return 0;
}

const std::vector<int>& ZundMaterial::positions() const {
    switch (formulation) {
    case Formulation::PlaneStrain: return planeStrainPositions;
    case Formulation::AxiSymmetric: return axiSymmetricPositions;
    default: return solidPositions;
    }
}

int ZundMaterial::setTrialStrain(const Vector& strain) {
    const std::vector<int>& at = positions();
    if (strain.Size() != static_cast<int>(at.size()))
        return fail(-1, "ZundMaterial::setTrialStrain -- a strain of ", strain.Size(),
                    " entries for a ", getType(), " material\n");
    // Components outside the formulation keep their committed values. For plane strain begun from
    // zero, 33, 23 and 31 therefore stay zero.
    std::array<double, 6> full = committed.strain;
    for (std::size_t i = 0; i < at.size(); ++i)
        full[static_cast<std::size_t>(at[i])] = strain(static_cast<int>(i));
    // Each trial starts from the last commit, so the outcome does not depend on earlier trials of
    // the same step.
    trialHistory = committedHistory;
    return invokeSubroutine(full, committedHistory, trialHistory, trial, true);
}

const Vector& ZundMaterial::getStrain() const {
    const std::vector<int>& at = positions();
    Vector& result = strainResults.get(static_cast<int>(at.size()));
    for (std::size_t i = 0; i < at.size(); ++i)
        result(static_cast<int>(i)) = trial.strain[static_cast<std::size_t>(at[i])];
    return result;
}

const Vector& ZundMaterial::getStress() const {
    const std::vector<int>& at = positions();
    Vector& result = stressResults.get(static_cast<int>(at.size()));
    for (std::size_t i = 0; i < at.size(); ++i)
        result(static_cast<int>(i)) = trial.stress[static_cast<std::size_t>(at[i])];
    return result;
}

const Matrix& ZundMaterial::getTangent() const {
    const std::vector<int>& at = positions();
    const int n = static_cast<int>(at.size());
    Matrix& result = tangentResults.get(n);
    // The stored tangent is column-major, so entry (row, column) lies at column * 6 + row. In
    // plane strain, result(2, 0) reads index 0 * 6 + 3 = 3 and result(0, 2) reads 3 * 6 + 0 = 18.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            result(i, j) = trial.tangent[static_cast<std::size_t>(at[j] * 6 + at[i])];
    return result;
}

const Matrix& ZundMaterial::getInitialTangent() const {
    // The routine at zero strain and history, with plasticity off.
    std::vector<double> zero(static_cast<std::size_t>(numHistory)), unused = zero;
    Result start;
    invokeSubroutine({}, zero, unused, start, false);
    const std::vector<int>& at = positions();
    const int n = static_cast<int>(at.size());
    Matrix& result = tangentResults.get(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            result(i, j) = start.tangent[static_cast<std::size_t>(at[j] * 6 + at[i])];
    return result;
}

int ZundMaterial::commitState() {
    // History and results must move together: the next trial takes its history from one and its
    // unlisted strain components from the other.
    committedHistory = trialHistory;
    committed = trial;
    return 0;
}

int ZundMaterial::revertToLastCommit() {
    trialHistory = committedHistory;
    trial = committed;
    return 0;
}

int ZundMaterial::revertToStart() {
    std::fill(committedHistory.begin(), committedHistory.end(), 0.0);
    trialHistory = committedHistory;
    committed.strain = {};
    committed.stress = {};
    std::vector<double> unused = trialHistory;
    Result start;
    // The tangent is all that is kept from this call; strain and stress stay at the zeros set
    // above.
    invokeSubroutine({}, committedHistory, unused, start, false);
    committed.tangent = start.tangent;
    trial = committed;
    return 0;
}

std::unique_ptr<NDMaterial> ZundMaterial::getCopy(std::string_view type) const {
    Formulation chosen;
    if (type == "ThreeDimensional" || type == "3D")
        chosen = Formulation::ThreeDimensional;
    else if (type == "PlaneStrain" || type == "PlaneStrain2D")
        chosen = Formulation::PlaneStrain;
    else if (type == "AxiSymmetric" || type == "AxiSymmetric2D")
        chosen = Formulation::AxiSymmetric;
    else {
        report("ZundMaterial::getCopy -- Invalid type (", type, ") for ZundMaterial\n");
        return nullptr;
    }
    // The copy takes the constants, histories and results along, and then its formulation alone is
    // changed. The cast holds because the `getCopy` overrides below each build a class derived
    // from ZundMaterial.
    auto copy = getCopy();
    static_cast<ZundMaterial&>(*copy).formulation = chosen;
    return copy;
}

std::string_view ZundMaterial::getType() const {
    switch (formulation) {
    case Formulation::PlaneStrain: return "PlaneStrain";
    case Formulation::AxiSymmetric: return "AxiSymmetric";
    default: return "ThreeDimensional";
    }
}

int ZundMaterial::getOrder() const {
    // Gives 6 for three dimensions, 4 for axial symmetry and 3 for plane strain, the length that
    // `setTrialStrain` demands.
    return static_cast<int>(positions().size());
}

void ZundMaterial::Print(VLM_Stream& stream, int) {
    stream << "ZundMaterial, tag: " << getTag() << "\n"
           << "Material formulation: " << getType() << "\n"
           << "Material subroutine: ";
    switch (getClassTag()) {
    case ZundMaterial01::classTag: stream << "matl01"; break;
    case ZundMaterial02::classTag: stream << "matl02"; break;
    case ZundMaterial03::classTag: stream << "matl03"; break;
    default: stream << getClassTag();
    }
    stream << "\n"
           << "Material density: " << rho << "\n";
}

int ZundMaterial::transfer(Transfer& io) {
    int historyCount = numHistory, dataCount = static_cast<int>(ud.size());
    // The formulation travels as its number, 1 to 3. The range check below makes sure that the
    // cast back on receipt yields a named value.
    int form = static_cast<int>(formulation);
    if (io.id(getDbTag(), tagField(), historyCount, dataCount, form) < 0)
        return fail(-1, io.pick("ZundMaterial::sendSelf() - failed to send ID data\n",
                                "ZundMaterial::recvSelf() - failed to receive ID data\n"));
    // A record must fit the class it is received into.
    if (io.receiving() && (historyCount != numHistory || dataCount != static_cast<int>(ud.size()) ||
                           form < 1 || form > 3))
        return fail(-1, "ZundMaterial::recvSelf() - failed to receive ID data\n");
    // The committed history and the constants, then the density and the committed results.
    if (io.vector(getDbTag(), committedHistory, ud, rho, committed.strain, committed.stress,
                  committed.tangent) < 0)
        return fail(-1, io.pick("ZundMaterial::sendSelf() - failed to send Vector data\n",
                                "ZundMaterial::recvSelf() - failed to receive Vector data\n"));
    // The trial half is not in the record, so a receiver resumes exactly at the sender's last
    // commit, and any trial in progress is dropped.
    if (io.receiving()) {
        formulation = static_cast<Formulation>(form);
        trialHistory = committedHistory;
        trial = committed;
    }
    return 0;
}

void ZundMaterial01::fillParameterBlock() const {
    // Entry 2 is not written and keeps what it held.
    parameterBlock[0] = ud[0];
    parameterBlock[1] = ud[1];
    parameterBlock[3] = rho;
}

std::unique_ptr<NDMaterial> ZundMaterial01::getCopy() const {
    // The copy constructor brings histories, results and formulation along, so the copy continues
    // from the present state instead of starting anew.
    return std::make_unique<ZundMaterial01>(*this);
}

std::unique_ptr<NDMaterial> ZundMaterial02::getCopy() const {
    return std::make_unique<ZundMaterial02>(*this);
}

std::unique_ptr<NDMaterial> ZundMaterial03::getCopy() const {
    return std::make_unique<ZundMaterial03>(*this);
}

} // namespace velmora
