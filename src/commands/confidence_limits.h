#pragma once
#include "commands/search_services.h"
#include "context/context.h"
#include "state/analysis_state.h"
#include "state/farray.h"
#include "toolkit/dialog.h"

namespace tess {

// The 95% profile-likelihood limits of every parameter around the last
// estimation, into the state and the parameter grid; sets GRAPHSHOWN. The
// three steps below, in order.
void CLCALC(AnalysisState& s, Context& ctx);

// What the limit search reads of the parameter grid: the spreads (column
// 2) and bounds (columns 3 and 4) of rows 1..4, read as WGridGetCellDouble
// reads them (an empty cell gives -999 and records its error).
struct LimitGrid {
  FArray<double, 1, MAXPARM> CLDELTA, CLMIN, CLMAX;
};
LimitGrid read_limit_grid(Dialog& dialog);

// How the limit search runs on those values. With `early_stops` (the
// simulation's searches of simulated data, which write no step or bisection
// line) an optimisation that is not its side's last ends as soon as it is
// known to lie at or below the target, and the further search of one that
// ended above it once it has settled above: the step is decided then.
struct LimitOptions {
  bool early_stops = false;
};

// The search itself on those values: the limits, their likelihoods, the
// other parameters at them and the flags of parameters 1..NPARM into s, KFIX
// back to 0, GRAPHSHOWN set; its lines to the services' console. Reads no
// dialog, so a simulation can run it on a worker's services.
void limit_search(AnalysisState& s, const LimitGrid& grid, SearchServices& services,
                  LimitOptions options = {});

// What CLCALC writes into the parameter grid: rows 1..NPARM, the limits in
// columns 7 and 13, their flags in columns 8..12 and 14..18.
void write_limits_to_grid(const AnalysisState& s, Dialog& dialog);

}  // namespace tess
