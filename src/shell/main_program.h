#pragma once
#include <functional>
#include <string>

#include "context/context.h"
#include "state/analysis_state.h"
#include "toolkit/window.h"

namespace tess {

// The analysis commands that the menu starts. MAIN uses the engine's and the
// report's routines; tests put recorders in their place.
struct Commands {
  using Routine = std::function<void(AnalysisState&, Context&)>;
  Routine estimate;     // ESTIMATE
  Routine conf_limits;  // CLCALC
  Routine qa_sim;       // QASIM
  Routine output;       // OUTPUTRESULTS
  // Checked before a command changes anything: the text of a refusal, shown
  // in a warning box, or "" to run. Unset, the command always runs.
  using Check = std::function<std::string(const AnalysisState&, const Dialog&)>;
  Check estimate_check = nullptr, limits_check = nullptr, simulation_check = nullptr;
};
Commands program_commands();

// Start-up, the event loop and close-down; returns the exit status (0).
int MAIN(AnalysisState& s, Context& ctx, Window& window);
int MAIN(AnalysisState& s, Context& ctx, Window& window, const Commands& commands);

// The quit question; flag false when the answer is No, true otherwise.
void CONFIRMQUIT(Window& window, bool& flag);

}  // namespace tess
