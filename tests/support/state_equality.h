#pragma once
// Member-by-member comparison of two analysis states, bit for bit (a NaN
// equals the same NaN, -0 differs from +0), naming every member that
// differs. The likelihood's x_pow10 cache is left out: it only ever holds
// 10^XDATA(i), whichever points it has seen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "model/analysis_state.h"
#include "toolkit/dialog.h"

namespace tess::test {

template <class T>
bool same_bits(const T& a, const T& b) {
  if constexpr (std::is_trivially_copyable_v<T>)
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  else
    return a == b;
}

inline ::testing::AssertionResult same_state(const AnalysisState& a, const AnalysisState& b) {
  std::string differ;
  auto check = [&differ](bool same, const char* name) {
    if (!same) differ += std::string(differ.empty() ? "" : ", ") + name;
  };
#define TESS_SAME(m) check(same_bits(a.m, b.m), #m)
  TESS_SAME(NDATA);
  TESS_SAME(XDATA);
  TESS_SAME(YDATA);
  TESS_SAME(MODOPT);
  TESS_SAME(NPARM);
  TESS_SAME(GUESS);
  TESS_SAME(DELTA);
  TESS_SAME(PMIN);
  TESS_SAME(PMAX);
  TESS_SAME(PEST);
  TESS_SAME(PT);
  TESS_SAME(FBEST);
  TESS_SAME(AIC);
  TESS_SAME(AICNULL);
  TESS_SAME(IERR);
  TESS_SAME(NITER);
  TESS_SAME(MEAN);
  TESS_SAME(STDV);
  TESS_SAME(NLLNULL);
  TESS_SAME(NHIST);
  TESS_SAME(HISTITER);
  TESS_SAME(HISTBEST);
  TESS_SAME(HISTWORST);
  TESS_SAME(HIST);
  TESS_SAME(SNAPITER);
  TESS_SAME(SNAPBEST);
  TESS_SAME(SNAPWORST);
  TESS_SAME(SNAPLO);
  TESS_SAME(SNAPHI);
  TESS_SAME(KFIX);
  TESS_SAME(CLVALUE);
  TESS_SAME(CLLIKETARGET);
  TESS_SAME(LCL);
  TESS_SAME(UCL);
  TESS_SAME(LCLLIKE);
  TESS_SAME(UCLLIKE);
  TESS_SAME(LCLOTHER);
  TESS_SAME(UCLOTHER);
  TESS_SAME(LCLFLAG);
  TESS_SAME(UCLFLAG);
  TESS_SAME(PREDX);
  TESS_SAME(PREDY);
  TESS_SAME(MODE);
  TESS_SAME(NVERT);
  TESS_SAME(TRACE);
  TESS_SAME(NSIM);
  TESS_SAME(GRAPHSHOWN);
  TESS_SAME(PRINTING);
  TESS_SAME(HDRPREFIX);
  TESS_SAME(SPECIES);
  TESS_SAME(ISPECIES);
  TESS_SAME(TITLE);
  TESS_SAME(PARMTRUE);
  TESS_SAME(SIMCOUNT);
  TESS_SAME(SIMAVG);
  TESS_SAME(PSIM);
  TESS_SAME(fitted);
#undef TESS_SAME
  if (differ.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "members differ: " << differ;
}

// Every cell of a grid: its state, its number and the text it shows.
inline ::testing::AssertionResult same_grid(const GridModel& a, const GridModel& b) {
  if (a.columns != b.columns || a.rows != b.rows)
    return ::testing::AssertionFailure() << "grid shapes differ";
  for (int row = 1; row <= a.rows; ++row)
    for (int col = 1; col <= a.columns; ++col) {
      const Cell& x = a.at(col, row);
      const Cell& y = b.at(col, row);
      if (x.state != y.state || x.text != y.text || (x.state == Cell::State::Number && x.value != y.value))
        return ::testing::AssertionFailure() << "grid " << a.id << " cell (" << col << ", " << row << "): \""
                                             << x.text << "\" vs \"" << y.text << "\"";
    }
  return ::testing::AssertionSuccess();
}

}  // namespace tess::test
