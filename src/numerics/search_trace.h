#pragma once
// Observers of the trace lines a search produces while TRACE is on. The
// numerics hand over the raw values; how a line looks is the caller's
// concern, so the kernel knows no console and no edit format. A caller that
// traces nothing passes nullptr.
#include <span>

namespace tess {

// COMPLEXOPT's trace: one call per parameter of the start complex, one per
// start vertex, one at the top of every iteration.
class OptimiserTrace {
 public:
  virtual ~OptimiserTrace() = default;
  // Parameter i: its start value, spread and bounds.
  virtual void start(int i, double x0, double delta, double xmin, double xmax) = 0;
  // Start vertex j: its objective value and its coordinates 1..N.
  virtual void vertex(int j, double value, std::span<const double> x) = 0;
  // Iteration iter begins at the best vertex `best`: its value and coordinates.
  virtual void iteration(int iter, int best, double value, std::span<const double> x) = 0;
};

// FUNC's trace on the fixed-parameter path: the number of points, the value,
// PT(1..4) and the prediction of the last point.
class LikelihoodTrace {
 public:
  virtual ~LikelihoodTrace() = default;
  virtual void fixed_parameter(int ndata, double value, std::span<const double, 4> pt,
                               double last_prediction) = 0;
};

}  // namespace tess
