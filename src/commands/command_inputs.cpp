#include "commands/command_inputs.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "dataset/read_data.h"
#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "toolkit/dialog_text.h"

namespace tess {
namespace {

const std::string_view kEstimate = res::command_text(id::CMD_ESTIMATE);
const std::string_view kLimits = res::command_text(id::CMD_CONFLIM);
const std::string_view kSimulation = res::command_text(id::CMD_QASIM);

std::string trimmed(const std::string& s) { return std::string(dialog_text::trim(s)); }

std::string row_name(const GridModel& g, int row) {
  const std::string label = trimmed(g.row_labels[static_cast<std::size_t>(row - 1)]);
  return label.empty() ? "Row " + std::to_string(row) : label;
}

std::string heading(const GridModel& g, int column) {
  return trimmed(g.column_labels[static_cast<std::size_t>(column - 1)]);
}

// The value of an input cell, or a problem named by row and column.
struct Input {
  bool ok = false;
  double value = 0;
  std::string text;  // as the cell shows it
};

Input read_input(const GridModel& g, int column, int row, std::vector<std::string>& problems) {
  const Cell& c = g.at(column, row);
  const std::string where = row_name(g, row) + ", " + heading(g, column) + ": ";
  Input in;
  switch (c.state) {
    case Cell::State::Empty:
      problems.push_back(where + "empty");
      return in;
    case Cell::State::Text:
      problems.push_back(where + dialog_text::why_not_a_number(c.text, g.column(column).kind));
      return in;
    case Cell::State::Number:
      break;
  }
  in.text = trimmed(c.text);
  if (!std::isfinite(c.value)) {
    problems.push_back(where + in.text + " is not a finite number");
    return in;
  }
  in.ok = true;
  in.value = c.value;
  return in;
}

// Rows 1..NPARM of the parameter grid, the Guess column only when asked.
void check_parameter_rows(const AnalysisState& s, const Dialog& dialog, bool with_guess,
                          std::vector<std::string>& problems) {
  const GridModel& g = dialog.grid(id::GRID_PARMS);
  for (int row = 1; row <= s.NPARM && row <= g.rows; ++row) {
    const std::string name = row_name(g, row);
    Input guess;
    if (with_guess) guess = read_input(g, id::parms::GUESS, row, problems);
    const Input spread = read_input(g, id::parms::INITSPREAD, row, problems);
    const Input lo = read_input(g, id::parms::PARMMIN, row, problems);
    const Input hi = read_input(g, id::parms::PARMMAX, row, problems);
    bool bounds = lo.ok && hi.ok;
    if (bounds && !(lo.value < hi.value)) {
      problems.push_back(name + ": " + heading(g, id::parms::PARMMIN) + " " + lo.text + " is not below " +
                         heading(g, id::parms::PARMMAX) + " " + hi.text);
      bounds = false;
    } else if (bounds && !std::isfinite(hi.value - lo.value)) {
      problems.push_back(name + ": the span from " + heading(g, id::parms::PARMMIN) + " to " +
                         heading(g, id::parms::PARMMAX) + " is too large");
      bounds = false;
    }
    if (bounds && guess.ok && !(lo.value <= guess.value && guess.value <= hi.value))
      problems.push_back(name + ", " + heading(g, id::parms::GUESS) + ": " + guess.text + " lies outside " +
                         heading(g, id::parms::PARMMIN) + " to " + heading(g, id::parms::PARMMAX) + " (" +
                         lo.text + " to " + hi.text + ")");
    if (spread.ok && !(spread.value > 0))
      problems.push_back(name + ", " + heading(g, id::parms::INITSPREAD) + ": " + spread.text +
                         " is not above 0");
  }
}

std::string form_name(const AnalysisState& s, const Dialog& dialog) {
  const ListModel& list = dialog.list(id::LIST_MODEL);
  if (s.MODOPT >= 1 && static_cast<std::size_t>(s.MODOPT) <= list.items.size())
    return trimmed(list.items[static_cast<std::size_t>(s.MODOPT - 1)]);
  return "the model form";
}

void check_data_set(const AnalysisState& s, const Dialog& dialog, std::vector<std::string>& problems) {
  const DataSetScan scan = scan_data_set(dialog);
  const int needed = s.NPARM + 1;
  if (scan.points >= needed) return;
  std::string p = "Data Set: " + std::to_string(scan.points) + (scan.points == 1 ? " point" : " points") +
                  " with a number in both cells; " + form_name(s, dialog) + " needs at least " +
                  std::to_string(needed) + ".";
  if (!scan.left_out.empty()) {
    std::string rows = left_out_rows_text(scan);
    if (!rows.empty() && rows.back() == '\n') rows.pop_back();
    p += "\n" + rows;
  }
  problems.push_back(p);
}

void check_estimate(const AnalysisState& s, const Dialog& dialog, std::string_view command,
                    std::vector<std::string>& problems) {
  if (estimate_is_current(s)) return;
  const std::string form = form_name(s, dialog);
  std::string p = std::string(command) + " works around the estimates of " + form +
                  " on the data set last read, and there are none";
  if (s.fitted.form == s.MODOPT) p += ": the data set has been read again since they were made";
  p += ". Run Estimate Parameters first.";
  problems.push_back(p);
}

std::string refusal(std::string_view command, const std::vector<std::string>& problems) {
  if (problems.empty()) return "";
  std::string text = std::string(command) + " was not run. Please correct:\n";
  for (const std::string& p : problems) text += "\n" + p;
  return text;
}

}  // namespace

bool estimate_is_current(const AnalysisState& s) {
  const FitRecord& f = s.fitted;
  if (f.form == 0 || f.form != s.MODOPT || f.ndata != s.NDATA) return false;
  for (int i = 1; i <= s.NDATA; ++i)
    if (f.x(i) != s.XDATA(i) || f.y(i) != s.YDATA(i)) return false;
  return true;
}

std::string estimate_refusal(const AnalysisState& s, const Dialog& dialog) {
  std::vector<std::string> problems;
  check_parameter_rows(s, dialog, true, problems);
  check_data_set(s, dialog, problems);
  return refusal(kEstimate, problems);
}

std::string limits_refusal(const AnalysisState& s, const Dialog& dialog) {
  std::vector<std::string> problems;
  check_estimate(s, dialog, kLimits, problems);
  check_parameter_rows(s, dialog, false, problems);
  return refusal(kLimits, problems);
}

std::string simulation_refusal(const AnalysisState& s, const Dialog& dialog) {
  std::vector<std::string> problems;
  check_estimate(s, dialog, kSimulation, problems);
  check_parameter_rows(s, dialog, true, problems);
  check_data_set(s, dialog, problems);
  return refusal(kSimulation, problems);
}

}  // namespace tess
