#pragma once
// The program on one sample data set after one estimation, for the
// benchmarks of the commands: the dialog model, no screen, a console that
// drops its lines and a clock of the benchmark's choosing.
#include <fstream>
#include <sstream>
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
#include "state/analysis_state.h"
#include "toolkit/dialog.h"
#include "toolkit/graphics.h"

namespace tess::bench {

class NullConsole final : public Console {
 public:
  void line(std::string_view) override {}
};

inline std::string without_header(const std::string& path) {
  std::ifstream in(path);
  std::string header;
  std::getline(in, header);
  std::ostringstream rest;
  rest << in.rdbuf();
  return rest.str();
}

template <class ClockType>
struct SampleProgram {
  explicit SampleProgram(char model) {
    const int modopt = model - 'A' + 1;  // 'E' is form 5
    s.MODOPT = modopt;
    s.NPARM = NPARMS(modopt);
    const std::string base = std::string(TESS_SAMPLES) + "/model" + model;
    dialog.user_paste(id::GRID_DATA, 1, 1, without_header(base + "-data.tsv"));
    dialog.user_paste(id::GRID_PARMS, 1, 1, without_header(base + "-parameters.tsv"));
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
