#pragma once
// What a command works with besides the analysis state: the console, the
// uniform generator, the clock, the dialog, the graphics and the optimiser's
// working storage. No mutable globals: tests make fresh ones.
#include <functional>
#include <string_view>

#include "runtime/clock.h"
#include "runtime/console.h"
#include "runtime/uniform.h"
#include "toolkit/dialog.h"
#include "toolkit/graphics.h"

namespace tess {

struct OptimiserWork;  // numerics/complex_optimiser.h

struct Context {
  Console& console;
  UniformGenerator& uniform;
  Clock& clock;
  Dialog& dialog;
  Graphics& graphics;
  OptimiserWork& optimiser;
  // Called between the steps of a long command so the window can repaint.
  std::function<void()> keep_alive;
  // Threads the simulation runs its data sets on; 0 for one per core.
  int simulation_workers = 0;
  // Tells the user in the window what the console alone would hide (rows
  // left out of the data set): a warning with an OK button. Unset, nothing
  // is shown.
  std::function<void(std::string_view title, std::string_view text)> warn = nullptr;
};

}  // namespace tess
