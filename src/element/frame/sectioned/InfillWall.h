#pragma once

namespace velmora {

class Domain;
class Information;

inline constexpr int infillWallRequestSize = 6;
inline constexpr int infillWallNumResults = 2;

/// The collapse criterion of an infill wall. The request is the information's `ID`: from entry 1,
/// the criterion number, the nodes at the bottom, middle and top of the wall, and the gravity axis
/// from 1. Its text names a file of pairs: out-of-plane deformation, in-plane drift capacity.
///
/// Answers with the in-plane drift and the capacity at the present out-of-plane deformation, which
/// is 0 beyond the file's range.
int checkInfillWall(const Domain& domain, Information& info);

} // namespace velmora
