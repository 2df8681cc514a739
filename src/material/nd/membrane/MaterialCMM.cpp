#include "material/nd/membrane/MaterialCMM.h"

#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "core/stream/VLM_Stream.h"

namespace velmora {

int MAT_CMM(double*, double*, double*, int*, double*, double*, double*, double*) {
    theErrorStream << "MAT_CMM - NOT DEFINED IN THIS VERSION, SOURCE CODE RESTRICTED\n";
    return -1;
}

namespace {

WorkArea<Vector> strainResults, stressResults;
WorkArea<Matrix> tangentResults;

} // namespace

// Every trial starts from the committed block; the routine writes the trial one.
int MaterialCMM::setTrialStrain(const Vector& strain) {
    if (strain.Size() != order)
        return -1;
    trial = committed;
    std::array<double, order> increment{};
    for (int k = 0; k < order; ++k) {
        trial.strain[k] = strain(k);
        increment[k] = strain(k) - committed.strain[k];
    }
    int layer = parameters.layer;
    // Without a routine that computes, the stress would stay the committed one and the tangent
    // zero, which no analysis may take for an answer.
    return MAT_CMM(committed.stress.data(), committed.strain.data(), increment.data(), &layer,
                   parameters.values.data(), trial.stress.data(), trial.tangent.data(),
                   trial.stateVars.data()) < 0
               ? -1
               : 0;
}

const Vector& MaterialCMM::getStrain() const {
    Vector& vector = strainResults.get(order);
    for (int k = 0; k < order; ++k)
        vector(k) = trial.strain[k];
    return vector;
}

const Vector& MaterialCMM::getStress() const {
    Vector& vector = stressResults.get(order);
    for (int k = 0; k < order; ++k)
        vector(k) = trial.stress[k];
    return vector;
}

const Matrix& MaterialCMM::getTangent() const {
    Matrix& matrix = tangentResults.get(order);
    for (int k = 0; k < order; ++k)
        for (int j = 0; j < order; ++j)
            matrix(k, j) = trial.tangent[order * k + j];
    return matrix;
}

// Nothing gives this material an initial tangent.
const Matrix& MaterialCMM::getInitialTangent() const {
    return tangentResults.zeroed(order);
}

void MaterialCMM::Print(VLM_Stream& stream, int) {
    stream << "MaterialCMM Material tag: " << getTag() << "\n";
}

// The tag, the layer, the parameters and the committed block.
int MaterialCMM::transfer(Transfer& io) {
    const int result =
        io.vector(getDbTag(), tagField(), parameters.layer, parameters.values, committed.fields());
    if (result < 0)
        return io.fail(result, "MaterialCMM::sendSelf() - failed to send data\n",
                       "MaterialCMM::recvSelf() - failed to receive data\n");
    if (io.receiving())
        trial = committed;
    return 0;
}

} // namespace velmora
