/*
 * Holds a separate field for each kind of value and reads back the one that type selects. The
 * setters fill their own field and leave type alone, so a value set for another kind does not show
 * in getData() or Print(). getData() gives numbers of any kind as a vector.
 */
#include "core/Information.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

int Information::setInt(int value) {
    intValue = value;
    return 0;
}

int Information::setDouble(double value) {
    doubleValue = value;
    return 0;
}

int Information::setID(const ID& value) {
    idValue = value;
    return 0;
}

int Information::setVector(const Vector& value) {
    vectorValue = value;
    return 0;
}

int Information::setVector(std::initializer_list<double> values) {
    vectorValue = values;
    return 0;
}

int Information::setMatrix(const Matrix& value) {
    matrixValue = value;
    return 0;
}

int Information::setString(std::string_view value) {
    // Neither getData() nor Print() reads the text.
    text = value;
    return 0;
}

// The result is built in vectorValue, so for the other kinds a call overwrites a vector set
// earlier, and the returned reference shows later changes.
const Vector& Information::getData() {
    switch (type) {
    case Type::Int: vectorValue = {static_cast<double>(intValue)}; break;
    case Type::Double: vectorValue = {doubleValue}; break;
    case Type::ID:
        // The copy writes into existing entries, so the size must be right first.
        vectorValue.resize(idValue.Size());
        std::copy(idValue.begin(), idValue.end(), vectorValue.begin());
        break;
    case Type::Matrix:
        vectorValue.resize(matrixValue.noRows() * matrixValue.noCols());
        // Lays the matrix out row by row: in a 2 by 3 matrix, entry (1, 2) goes to 1 * 3 + 2 = 5.
        for (int i = 0; i < matrixValue.noRows(); ++i)
            for (int j = 0; j < matrixValue.noCols(); ++j)
                vectorValue(i * matrixValue.noCols() + j) = matrixValue(i, j);
        break;
    case Type::None:
    case Type::Vector: break;
    }
    return vectorValue;
}

void Information::Print(VLM_Stream& stream, int) const {
    switch (type) {
    case Type::Int: stream << intValue << " "; break;
    case Type::Double: stream << doubleValue << " "; break;
    case Type::ID:
        for (int entry : idValue)
            stream << entry << " ";
        break;
    case Type::Vector:
        for (double entry : vectorValue)
            stream << entry << " ";
        break;
    case Type::Matrix: matrixValue.Output(stream); break;
    case Type::None: break;
    }
}

} // namespace velmora
