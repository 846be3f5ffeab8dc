#pragma once
// A fresh program environment without Qt: analysis state, captured console,
// generator, fixed clock, dialog model, graphics on recording canvases.
#include <string>
#include <vector>

#include "context/context.h"
#include "numerics/complex_optimiser.h"
#include "resources/dialog_resources.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "runtime/uniform.h"
#include "sample_files/sample_files.h"
#include "state/analysis_state.h"
#include "support/recording_canvas.h"
#include "support/traced_graphics.h"
#include "toolkit/dialog.h"

namespace tess::test {

struct Environment {
  Environment();
  AnalysisState state;
  CaptureConsole console;
  UniformGenerator uniform;
  FixedClock clock;
  Dialog dialog{res::main_dialog()};
  TracedGraphics graphics;
  RecordingCanvas screen{1.5, false};
  RecordingHardcopy printer;
  std::vector<GraphicsCall> calls;
  OptimiserWork optimiser;
  Context ctx;

  // The start-up settings of the main program: form 2, four parameters.
  void start_form(int modopt);
};

// A sample data set and its parameter inputs, as tab-separated text.
using samples::sample_data;
using samples::sample_parameters;

}  // namespace tess::test
