#pragma once
// COMPLEXOPT: Box's bounded complex method, the program's one minimiser.
#include "model/analysis_state.h"
#include "model/farray.h"
#include "model/function_ref.h"
#include "model/optimisation_history.h"
#include "numerics/search_trace.h"
#include "runtime/clock.h"
#include "runtime/uniform.h"

namespace tess {

inline constexpr int MAXVERT = 200;
// History rows one call writes at most: one every ten of its 2000 iterations
// and the final one.
inline constexpr int MAXHISTROWS = 201;

// Working storage of one optimiser; every call writes it before reading it.
// The generator of the random start complex is the optimiser's own: the
// clock reseeds it at every call (the seeding arguments 0 and 1 carry on
// from the call before), and no other draw, the simulated data's in
// particular, hangs on a clock reading.
struct OptimiserWork {
  UniformGenerator uniform;
  FArray2<double, 1, 6, 1, MAXVERT> XC;  // XC(i, j): coordinate i of vertex j
  FArray<double, 1, MAXVERT> FV;
  int IWORST = 0;
  int IBEST = 0;
  FArray<int, 1, 6> IMINP;
  FArray<int, 1, 6> IMAXP;
  FArray<double, 1, 6> CENT;
  int ITER = 0;
  bool converged = false;
};

// The objective: the N coordinates of one vertex (pointer to coordinate 1).
using Objective = FunctionRef<double(const double*)>;

// X0, DELTA, XMIN, XMAX and XBEST point at element 1 of N values. The clock
// seeds w.uniform at every call; `trace` (nullptr while TRACE is off) sees
// the start complex and every iteration. Allocates nothing itself. Not
// re-entrant on one OptimiserWork: the objective must not call it.
void COMPLEXOPT(OptimiserWork& w, Clock& clock, OptimiserTrace* trace, Objective objective, int NV, int N,
                const double* X0, const double* DELTA, const double* XMIN, const double* XMAX, double* XBEST,
                double& FBEST, FArray<int, 0, 7>& IERR, int& NITER, OptimisationHistory& history);

}  // namespace tess
