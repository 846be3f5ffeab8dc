#pragma once
// What every search of the likelihood is handed besides its problem: the
// optimiser's working storage, the clock that reseeds its start complex, the
// console its lines go to, and the trace that writes the search's and the
// likelihood's trace lines there while TRACE is set. The trace formats lines
// in this layer's edit formats, so the struct lives here and not in the
// context, which knows no line of a search.
#include "commands/console_trace.h"
#include "context/context.h"
#include "numerics/complex_optimiser.h"
#include "runtime/clock.h"
#include "runtime/console.h"

namespace tess {

struct SearchServices {
  SearchServices(OptimiserWork& optimiser, Clock& clock, Console& console)
      : optimiser(optimiser), clock(clock), console(console), trace(console) {}
  // A command's: the context's storage, clock and console.
  explicit SearchServices(Context& ctx) : SearchServices(ctx.optimiser, ctx.clock, ctx.console) {}
  // Handed on by reference: a copy would be a second set of the same services.
  SearchServices(const SearchServices&) = delete;
  SearchServices& operator=(const SearchServices&) = delete;

  OptimiserWork& optimiser;
  Clock& clock;
  Console& console;
  ConsoleTrace trace;
};

}  // namespace tess
