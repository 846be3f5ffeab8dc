#pragma once
#include <string>

#include "commands/search_services.h"
#include "context/context.h"
#include "state/analysis_state.h"

namespace tess {

// The "Estimate Parameters" command: data and graph, null model, the fit,
// estimates, flags, fields, history, snapshots, prediction line and the
// sensitivity scan.
void ESTIMATE(AnalysisState& s, Context& ctx);

// The history row that report snapshot l (0..4) copies: row 1, then
// 0.25, 0.5 and 0.75 of NHIST (single precision, truncated), then NHIST.
// Small histories give row 0, which holds zeros.
int snapshot_row(int l, int nhist);

// x of point i (1..100) of the prediction line for the estimate PEST(1),
// rounded to single precision.
float prediction_x(int i, double pest1);

// The fit of every estimation: the best of kEstimationSearches searches of
// FUNC over the whole parameter vector, each with NVERT vertices from GUESS
// with the spreads DELTA, within PMIN and PMAX, into PEST, FBEST, IERR,
// NITER and the history, which are all the winning search's; one console
// line when a later search wins. The caller sets NVERT and TRACE. It reads
// no dialog, so a simulation can run it on a worker's services.
void fit_whole_vector(AnalysisState& s, SearchServices& services);

// The console line of parameter i after the fit, with " ***Convergence
// Error" when the estimate ended at a bound (IERR(i) != 0).
std::string parameter_line(const AnalysisState& s, int i);

}  // namespace tess
