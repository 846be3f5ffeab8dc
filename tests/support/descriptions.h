#pragma once
// Plain-text descriptions of what the program produced, for comparing in
// tests: graphics calls, dialog cells and grids, and the graph PLOTDATA (and
// PLOTPREDLINE) draw for a state.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "graph/plot_data.h"
#include "support/environment.h"
#include "support/traced_graphics.h"
#include "toolkit/dialog.h"
#include "toolkit/graphics.h"

namespace tess::test {

inline std::string describe(const GraphicsCall& c) {
  std::string s = c.op;
  for (double a : c.args) {
    char b[40];
    std::snprintf(b, sizeof b, " %.17g", a);
    s += b;
  }
  if (!c.text.empty()) s += " '" + c.text + "'";
  if (!c.option.empty()) s += " [" + c.option + "]";
  return s;
}

inline std::string call(std::string op, std::vector<double> args = {}, std::string text = {},
                        std::string option = {}) {
  return describe(GraphicsCall{std::move(op), std::move(args), std::move(text), std::move(option)});
}

inline std::vector<std::string> describe(const std::vector<GraphicsCall>& calls) {
  std::vector<std::string> out;
  for (const GraphicsCall& c : calls) out.push_back(describe(c));
  return out;
}

inline std::vector<std::string> ops(const std::vector<GraphicsCall>& calls) {
  std::vector<std::string> out;
  for (const GraphicsCall& c : calls) out.push_back(c.op);
  return out;
}

inline std::string describe(const Cell& c) {
  char b[40];
  switch (c.state) {
    case Cell::State::Empty:
      return c.text.empty() ? "" : "E '" + c.text + "'";
    case Cell::State::Number:
      std::snprintf(b, sizeof b, "%.17g", c.value);
      return std::string("N ") + b + " '" + c.text + "'";
    case Cell::State::Text:
      return "T '" + c.text + "'";
  }
  return "?";
}

inline bool empty_cell(const Cell& c) { return c.state == Cell::State::Empty && c.text.empty(); }

// The cells of a grid, row by row.
inline std::vector<std::string> cells(const Dialog& d, int grid) {
  const GridModel& g = d.grid(grid);
  std::vector<std::string> out;
  for (int r = 1; r <= g.rows; ++r)
    for (int c = 1; c <= g.columns; ++c) out.push_back(describe(g.at(c, r)));
  return out;
}

inline bool all_empty(const Dialog& d, int grid) {
  const GridModel& g = d.grid(grid);
  for (const Cell& c : g.cells)
    if (!empty_cell(c)) return false;
  return true;
}

inline std::vector<std::string> row_labels(const Dialog& d, int grid) {
  const GridModel& g = d.grid(grid);
  return std::vector<std::string>(g.row_labels.begin(), g.row_labels.begin() + g.rows);
}

inline std::string field_text(const Dialog& d, int field) { return describe(d.field(field).content); }

// The trace that PLOTDATA (and PLOTPREDLINE) give for a state, drawn apart.
inline std::vector<std::string> graph_trace(const AnalysisState& s, bool with_line) {
  auto other = std::make_unique<Environment>();
  other->state = s;
  PLOTDATA(other->state, other->ctx);
  if (with_line) PLOTPREDLINE(other->state, other->ctx);
  return describe(other->calls);
}

}  // namespace tess::test
