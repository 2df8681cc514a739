#pragma once

#include "domain/loads/elemental/ParametricLoad.h"

namespace velmora {

/// A load per length over the whole of a plane beam, in its local axes.
class Beam2dUniformLoad final : public ParametricLoad {
public:
    static constexpr int classTag = Type::Beam2dUniform;

    Beam2dUniformLoad() : Beam2dUniformLoad(0, 0, 0, 0) {}
    Beam2dUniformLoad(int tag, double wTrans, double wAxial, int eleTag)
        : ParametricLoad(tag, classTag, eleTag, {wTrans, wAxial}) {}

    const char* getClassType() const override { return "Beam2dUniformLoad"; }
    int setParameter(Words words, Parameter& parameter) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum Value { Trans, Axial };
};

/// A load per length over the part of a plane beam from `aOverL` to `bOverL`.
class Beam2dPartialUniformLoad final : public ParametricLoad {
public:
    static constexpr int classTag = Type::Beam2dPartialUniform;

    Beam2dPartialUniformLoad() : Beam2dPartialUniformLoad(0, 0, 0, 0, 0, 0) {}
    Beam2dPartialUniformLoad(int tag, double wTrans, double wAxial, double aOverL, double bOverL,
                             int eleTag)
        : ParametricLoad(tag, classTag, eleTag, {wTrans, wAxial, aOverL, bOverL}) {}

    const char* getClassType() const override { return "Beam2dPartialUniformLoad"; }
    int setParameter(Words words, Parameter& parameter) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum Value { Trans, Axial, Start, End };

    bool admits(int index, double value) const override;
};

/// Whether the fraction `x` of a beam's length places a point load on it, as the command takes it.
constexpr bool isPlaceOnMember(double x) {
    return x >= 0.0 && x <= 1.0;
}

/// Whether the fractions `a` and `b` of a beam's length bound a part of it, from `a` to `b`, that
/// a distributed load covers, as the command takes them.
constexpr bool isPartOfMember(double a, double b) {
    return isPlaceOnMember(a) && isPlaceOnMember(b) && a <= b;
}

/// A transverse and an axial force at the fraction `x` of a plane beam's length.
class Beam2dPointLoad final : public ParametricLoad {
public:
    static constexpr int classTag = Type::Beam2dPoint;

    Beam2dPointLoad() : Beam2dPointLoad(0, 0, 0, 0) {}
    Beam2dPointLoad(int tag, double Pt, double x, int eleTag, double Pa = 0)
        : ParametricLoad(tag, classTag, eleTag, {Pt, Pa, x}) {}

    const char* getClassType() const override { return "Beam2dPointLoad"; }
    int setParameter(Words words, Parameter& parameter) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum Value { Trans, Axial, Position };

    bool admits(int index, double value) const override;
};

/// A load per length over the whole of a space beam, in its local axes.
class Beam3dUniformLoad final : public ElementalLoad {
public:
    static constexpr int classTag = Type::Beam3dUniform;

    Beam3dUniformLoad() : Beam3dUniformLoad(0, 0, 0, 0, 0) {}
    Beam3dUniformLoad(int tag, double wy, double wz, double wx, int eleTag)
        : ElementalLoad(tag, classTag, eleTag, {wy, wz, wx}) {}

    const char* getClassType() const override { return "Beam3dUniformLoad"; }
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum Value { Y, Z, Axial };
};

/// A force at the fraction `x` of a space beam's length, in its local axes.
class Beam3dPointLoad final : public ElementalLoad {
public:
    static constexpr int classTag = Type::Beam3dPoint;

    Beam3dPointLoad() : Beam3dPointLoad(0, 0, 0, 0, 0) {}
    Beam3dPointLoad(int tag, double Py, double Pz, double x, int eleTag, double N = 0)
        : ElementalLoad(tag, classTag, eleTag, {Py, Pz, N, x}) {}

    const char* getClassType() const override { return "Beam3dPointLoad"; }
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum Value { Y, Z, Axial, Position };
};

} // namespace velmora
