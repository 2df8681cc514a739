/*
 * Lists graph numberers, linear systems and eigen systems in one constant table. They can share it
 * because a row is a plain BlankClass whatever the class it stands for. The function makes none of
 * these objects; it only hands out the rows.
 */
#include "core/graph/AMD.h"
#include "core/graph/MyRCM.h"
#include "core/graph/RCM.h"
#include "core/graph/SimpleNumberer.h"
#include "persistence/BlankClass.h"
#include "system/cholesky/SymSparseLinSOE.h"
#include "system/dense/BandGenLinSOE.h"
#include "system/dense/DiagonalSOE.h"
#include "system/dense/FullGenLinSOE.h"
#include "system/eigen/ArpackSOE.h"
#include "system/eigen/FullGenEigenSOE.h"
#include "system/eigen/SymBandEigenSOE.h"
#include "system/profile/ProfileSPDLinSOE.h"
#include "system/profile/SProfileSPDLinSOE.h"
#include "system/sparse/SparseGenColLinSOE.h"
#include "system/sparse/SparseGenRowLinSOE.h"
#include "system/sparse/UmfpackGenLinSOE.h"

namespace velmora {

ClassTable systemClasses() {
    // Static, so that the rows outlive the call. The groups are for the reader only: the array is
    // flat, and nothing in it marks where one group ends and the next begins.
    static constexpr BlankClass classes[] = {
        // Graph numberers
        blank<AMD>(),
        blank<MyRCM>(),
        blank<RCM>(),
        blank<SimpleNumberer>(),
        // Linear systems
        blank<BandGenLinSOE>(),
        blank<DiagonalSOE>(),
        blank<FullGenLinSOE>(),
        blank<ProfileSPDLinSOE>(),
        blank<SProfileSPDLinSOE>(),
        blank<SparseGenColLinSOE>(),
        blank<SparseGenRowLinSOE>(),
        blank<SymSparseLinSOE>(),
        blank<UmfpackGenLinSOE>(),
        // Eigen systems
        blank<ArpackSOE>(),
        blank<FullGenEigenSOE>(),
        blank<SymBandEigenSOE>(),
    };
    return classes;
}

} // namespace velmora
