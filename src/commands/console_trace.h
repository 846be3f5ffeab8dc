#pragma once
// The trace lines of a search on a console, each in its fixed edit format:
// the optimiser's and the likelihood's lines are read column by column, so
// their widths and decimals are part of what they say.
#include <span>

#include "numerics/search_trace.h"
#include "runtime/console.h"

namespace tess {

class ConsoleTrace final : public OptimiserTrace, public LikelihoodTrace {
 public:
  explicit ConsoleTrace(Console& console) : console_(console) {}

  void start(int i, double x0, double delta, double xmin, double xmax) override;
  void vertex(int j, double value, std::span<const double> x) override;
  void iteration(int iter, int best, double value, std::span<const double> x) override;
  void fixed_parameter(int ndata, double value, std::span<const double, 4> pt,
                       double last_prediction) override;

 private:
  Console& console_;
};

}  // namespace tess
