#pragma once
// A plausible analysis of model B for report tests: 36 points, estimates,
// limits with mixed flags, history snapshots and a prediction line. Numbers
// are made up but of the sizes a real fit gives.
#include <cmath>

#include "state/analysis_state.h"

namespace tess::test {

inline void fill_plausible_state(AnalysisState& s) {
  s.MODOPT = 2;
  s.NPARM = 4;
  s.NDATA = 36;
  for (int i = 1; i <= s.NDATA; ++i) {
    const float x = -1.8f + 0.09f * float(i - 1);
    const float y = 1.9f - 0.8f * std::log10(1.0f + std::pow(10.0f, -(x + 0.3f) * 0.8f));
    s.XDATA(i) = double(x);
    s.YDATA(i) = double(y);
  }
  const double guess[] = {1.8, 0.8, -0.3, 0.1};
  const double pmin[] = {1, 0.1, -2, 0.01};
  const double pmax[] = {3, 3, 1, 0.5};
  const double pest[] = {1.91234, 0.78123, -0.31234, 0.05432};
  for (int i = 1; i <= 4; ++i) {
    s.GUESS(i) = guess[i - 1];
    s.DELTA(i) = 0.2;
    s.PMIN(i) = pmin[i - 1];
    s.PMAX(i) = pmax[i - 1];
    s.PEST(i) = pest[i - 1];
    s.LCL(i) = pest[i - 1] - 0.05 * i;
    s.UCL(i) = pest[i - 1] + 0.04 * i;
    s.LCLLIKE(i) = -49.1234;
    s.UCLLIKE(i) = -49.1243;
    for (int m = 1; m <= 3; ++m) {
      s.LCLOTHER(i, m) = 0.1 * i + 0.01 * m;
      s.UCLOTHER(i, m) = -0.1 * i - 0.01 * m;
    }
  }
  s.LCLFLAG(1, 0) = 1;
  s.UCLFLAG(2, 0) = -1;
  s.UCLFLAG(2, 3) = -1;
  s.FBEST = -51.0432;
  s.AIC = 2 * 4 + 2 * s.FBEST;
  s.AICNULL = 21.5678;
  s.CLLIKETARGET = s.FBEST + double(1.92f);
  const int iters[] = {0, 50, 100, 150, 187};
  for (int l = 0; l <= 4; ++l) {
    s.SNAPITER(l) = iters[l];
    s.SNAPBEST(l) = -20.0 - 7.5 * l;
    s.SNAPWORST(l) = 35.0 - 21.0 * l;
    for (int k = 1; k <= 4; ++k) {
      s.SNAPLO(l, k) = pest[k - 1] - 0.5 / (l + 1);
      s.SNAPHI(l, k) = pest[k - 1] + 0.5 / (l + 1);
    }
  }
  for (int i = 1; i <= NPRED; ++i) {
    const float x = -2.0f + 3.5f * float(i - 1) / 99.0f;
    s.PREDX(i) = x;
    s.PREDY(i) = 1.9f - 0.8f * std::log10(1.0f + std::pow(10.0f, -(x + 0.3f) * 0.8f));
  }
}

}  // namespace tess::test
