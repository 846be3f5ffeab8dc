#pragma once
// The optimisation-history table one search writes: a row every ten
// iterations and the final one, rows 1..NHIST. HIST(row, k, 1) and
// HIST(row, k, 2) are the smallest and the largest coordinate k over the
// complex at that row. Row 0 holds zeros; rows above NHIST keep what an
// earlier, longer search left there.
#include "state/farray.h"
#include "state/sizes.h"

namespace tess {

using HistoryTable = FArray3<double, 0, MAXHIST, 1, MAXCOORD, 1, 2>;

struct OptimisationHistory {
  int NHIST = 0;
  FArray<int, 0, MAXHIST> HISTITER;
  FArray<double, 0, MAXHIST> HISTBEST;
  FArray<double, 0, MAXHIST> HISTWORST;
  HistoryTable HIST;
};

// What a search of nparm coordinates that kept nhist rows wrote of HIST: row
// 0 for every coordinate, rows 1..nhist for coordinates 1..nparm. Copies
// that part alone, so `to` holds what the search would have left in it.
inline void copy_written_table(const HistoryTable& from, HistoryTable& to, int nhist, int nparm) {
  for (int c = 1; c <= 2; ++c) {
    for (int k = 1; k <= MAXCOORD; ++k) to(0, k, c) = from(0, k, c);
    for (int k = 1; k <= nparm; ++k)
      for (int r = 1; r <= nhist; ++r) to(r, k, c) = from(r, k, c);
  }
}

}  // namespace tess
