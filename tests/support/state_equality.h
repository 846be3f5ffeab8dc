#pragma once
// Member-by-member comparison of two analysis states, bit for bit (a NaN
// equals the same NaN, -0 differs from +0), naming every member that
// differs. The likelihood's x_pow10 cache is left out: it only ever holds
// 10^XDATA(i), whichever points it has seen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "commands/simulated_members.h"
#include "state/analysis_state.h"
#include "toolkit/dialog.h"

namespace tess::test {

template <class T>
bool same_bits(const T& a, const T& b) {
  if constexpr (std::is_trivially_copyable_v<T>)
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  else
    return a == b;
}

// The members of a and b that differ, bit for bit: every member, or only
// those a simulation does not write.
inline std::string differing_members(const AnalysisState& a, const AnalysisState& b, bool simulated = true) {
  std::string differ;
  auto check = [&differ](const char* name, const auto& x, const auto& y) {
    if (!same_bits(x, y)) differ += std::string(differ.empty() ? "" : ", ") + name;
  };
  // The lists of commands/simulated_members.h name every member; the
  // derived cache is left out.
  if (simulated)
    for_each_simulated_member(
        a, b, [&](const char* name, const auto& x, const auto& y, auto) { check(name, x, y); });
  for_each_unsimulated_member(a, b, check);
  return differ;
}

inline ::testing::AssertionResult no_member_differs(const std::string& differ) {
  if (differ.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "members differ: " << differ;
}

inline ::testing::AssertionResult same_state(const AnalysisState& a, const AnalysisState& b) {
  return no_member_differs(differing_members(a, b));
}

// Every member a simulation leaves alone.
inline ::testing::AssertionResult same_unsimulated_members(const AnalysisState& a, const AnalysisState& b) {
  return no_member_differs(differing_members(a, b, false));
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
