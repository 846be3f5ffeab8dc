#pragma once
// COMPLEXOPT: Box's bounded complex method, the program's one minimiser.
#include <optional>

#include "numerics/search_trace.h"
#include "runtime/clock.h"
#include "runtime/function_ref.h"
#include "runtime/uniform.h"
#include "state/farray.h"
#include "state/optimisation_history.h"

namespace tess {

inline constexpr int MAXVERT = 200;
// How far inside a bound a reflected coordinate is held. Bounds this close
// together twice over leave the search no room between them.
inline constexpr double kBoundMargin = 1e-6;
// History rows one call writes at most: one every ten of its 2000 iterations
// and the final one.
inline constexpr int MAXHISTROWS = 201;

// Working storage of one optimiser; every call writes it before reading it.
// The generator of the random start complex is the optimiser's own: the
// clock reseeds it at every call that asks for it (the seeding arguments 0
// and 1 carry on from the call before), and no other draw, the simulated
// data's in particular, hangs on a clock reading.
struct OptimiserWork {
  UniformGenerator uniform;
  FArray2<double, 1, MAXCOORD, 1, MAXVERT> XC;  // XC(i, j): coordinate i of vertex j
  FArray<double, 1, MAXVERT> FV;
  int IWORST = 0;
  int IBEST = 0;
  FArray<int, 1, MAXCOORD> IMINP;
  FArray<int, 1, MAXCOORD> IMAXP;
  FArray<double, 1, MAXCOORD> CENT;
  int ITER = 0;
  bool converged = false;
};

// The objective: the N coordinates of one vertex (pointer to coordinate 1).
using Objective = FunctionRef<double(const double*)>;

// How a search starts and ends besides its problem. By default the clock
// reseeds the start complex's generator and the search runs until it
// converges or reaches the iteration limit.
struct SearchControl {
  // Off for a further search of the same problem: within one clock tick a
  // reseeded search would repeat the first draw for draw, so it continues
  // the generator where the last call left it.
  bool seed_from_clock = true;
  // Set when the caller only needs to know whether the minimum lies at or
  // below this value: the search ends in the first iteration whose best
  // value is there (IERR(0) 0), since the best value never rises.
  std::optional<double> stop_at;
  // With stop_at: also end once the complex has settled above it, its
  // values spread by less than this fraction of their distance above it.
  double settled_above = 0;
};

// What a search is asked: the minimum of `objective` over N coordinates,
// from a start complex of NV vertices around X0 spread by DELTA, within XMIN
// and XMAX (each points at element 1 of N values), started and ended as
// `control` says; `trace` (nullptr while TRACE is off) sees the start
// complex and every iteration.
struct OptimiserProblem {
  Objective objective;
  int NV = 0;
  int N = 0;
  const double* X0 = nullptr;
  const double* DELTA = nullptr;
  const double* XMIN = nullptr;
  const double* XMAX = nullptr;
  Clock& clock;
  OptimiserTrace* trace = nullptr;
  SearchControl control{};
};

// What a search leaves: the best vertex XBEST(1..N) and its value, the flags
// IERR (0: 1 when not converged; 1..N: -1 or +1 for a coordinate held at its
// lower or upper bound; the rest 0) and the iteration count. The history is
// the caller's table, written in place: the analysis state's own for an
// estimation, so nothing is copied, and rows above NHIST keep what an
// earlier search left there.
struct OptimiserResult {
  FArray<double, 1, MAXCOORD> XBEST{};
  double FBEST = 0;
  FArray<int, 0, MAXIERR> IERR{};
  int NITER = 0;
  OptimisationHistory& history;
};

// Allocates nothing (an observer may). Not re-entrant on one OptimiserWork:
// the objective must not call it.
void COMPLEXOPT(OptimiserWork& w, const OptimiserProblem& problem, OptimiserResult& result);

}  // namespace tess
