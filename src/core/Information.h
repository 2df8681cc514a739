#pragma once

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

#include <string>
#include <string_view>

namespace velmora {

/// One result or parameter value on its way between objects that know nothing of each other. The
/// constructor fixes which field counts; the setters never change that, and allocate only when a
/// value grows.
class Information {
public:
    enum class Type { None, Int, Double, ID, Vector, Matrix };

    Information() = default;
    explicit Information(int value) : type(Type::Int), intValue(value) {}
    explicit Information(double value) : type(Type::Double), doubleValue(value) {}
    Information(const ID& id, const Vector& companion)
        : type(Type::ID), idValue(id), vectorValue(companion) {}
    explicit Information(const Vector& value) : type(Type::Vector), vectorValue(value) {}
    explicit Information(const Matrix& value) : type(Type::Matrix), matrixValue(value) {}

    /// The setters give 0, so that `getResponse` can return them.
    int setInt(int value);
    int setDouble(double value);
    int setID(const ID& value);
    int setVector(const Vector& value);
    int setVector(std::initializer_list<double> values);
    int setMatrix(const Matrix& value);
    int setString(std::string_view value);

    /// The value as a vector, a matrix row by row. It lives in `vectorValue`.
    const Vector& getData();
    void Print(VLM_Stream& stream, int flag = 0) const;

    Type type = Type::None;
    int intValue = 0;
    double doubleValue = 0.0;
    ID idValue;
    Vector vectorValue;
    Matrix matrixValue;
    std::string text;
};

} // namespace velmora
