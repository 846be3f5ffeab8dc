#pragma once
// The optimisation-history table one search writes: a row every ten
// iterations and the final one, rows 1..NHIST. HIST(row, k, 1) and
// HIST(row, k, 2) are the smallest and the largest coordinate k over the
// complex at that row. Row 0 holds zeros; rows above NHIST keep what an
// earlier, longer search left there.
#include "state/farray.h"
#include "state/sizes.h"

namespace tess {

struct OptimisationHistory {
  int NHIST = 0;
  FArray<int, 0, MAXHIST> HISTITER;
  FArray<double, 0, MAXHIST> HISTBEST;
  FArray<double, 0, MAXHIST> HISTWORST;
  FArray3<double, 0, MAXHIST, 1, MAXCOORD, 1, 2> HIST;
};

}  // namespace tess
