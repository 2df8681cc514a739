#pragma once

#include "element/transformation/CorotCrdTransf2d.h"

namespace velmora {

/// The corotational transformation of a plane member whose nodes also carry a warping DOF, after
/// ux, uy and rz. The chord follows displacements and rotations of any size as for members
/// without warping; the warping at each end is a scalar that passes to the basic system as it
/// is. The basic order is the elongation, then the rotation and the warping at I, then at J.
class CorotCrdTransfWarping2d final : public CorotCrdTransf2d {
public:
    static constexpr int classTag = 31;

    CorotCrdTransfWarping2d() : CorotCrdTransf2d(0, kind) {}
    CorotCrdTransfWarping2d(int tag, const Vector& offsetI, const Vector& offsetJ)
        : CorotCrdTransf2d(tag, kind, offsetI, offsetJ) {}

    /// It keeps the name of an object of no known class.
    const char* getClassType() const override { return "UnknownMovableObject"; }

    std::unique_ptr<CrdTransf> getCopy2d() const override { return freshCopy(*this); }

    /// The local axes of the warping DOFs are the global ones; the matrix is given back as it is.
    const Matrix& getGlobalMatrixFromLocal(const Matrix& local) const override { return local; }

    int transfer(Transfer& io) override;

private:
    static const Kind kind;
};

} // namespace velmora
