#pragma once
// The program on one sample data set after one estimation, for the
// benchmarks of the commands: the dialog model, no screen, a console that
// drops its lines and a clock of the benchmark's choosing.
#include <string>
#include <string_view>

#include "commands/estimate.h"
#include "context/context.h"
#include "numerics/complex_optimiser.h"
#include "numerics/model_forms.h"
#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "runtime/uniform.h"
#include "sample_files/sample_files.h"
#include "state/analysis_state.h"
#include "toolkit/dialog.h"
#include "toolkit/graphics.h"

namespace tess::bench {

class NullConsole final : public Console {
 public:
  void line(std::string_view) override {}
};

template <class ClockType>
struct SampleProgram {
  explicit SampleProgram(char model) {
    const int modopt = model - 'A' + 1;  // 'E' is form 5
    s.MODOPT = modopt;
    s.NPARM = NPARMS(modopt);
    dialog.user_paste(id::GRID_DATA, 1, 1, samples::sample_data(model));
    dialog.user_paste(id::GRID_PARMS, 1, 1, samples::sample_parameters(model));
    s.MODE = 1;
    ESTIMATE(s, ctx);
  }
  AnalysisState s;
  NullConsole console;
  UniformGenerator uniform;
  ClockType clock;
  Dialog dialog{res::main_dialog()};
  Graphics graphics;
  OptimiserWork optimiser;
  Context ctx{console, uniform, clock, dialog, graphics, optimiser, {}};
};

}  // namespace tess::bench
