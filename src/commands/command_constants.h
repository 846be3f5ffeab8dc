#pragma once
// Constants that more than one command uses.

namespace tess {

// NVERT of every search: the estimation's, the limit search's and the
// simulation's.
inline constexpr int kVertices = 10;

}  // namespace tess
