/*
 * Decides from the dialog's grids and the analysis state whether a command can start, and words
 * the refusal when it can't. Each refusal function passes one list of problems through several
 * checks, which append to it, so that the user can correct several cells at once. An empty list at
 * the end becomes the empty string, which means the command may run. Estimates are compared with
 * the bounds last, and only when nothing else was found, because that needs a usable estimate and
 * usable bounds. The data set is judged from a scan of the grid, and also against the record of
 * the points the estimates were fitted to.
 */
#include "commands/command_inputs.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "dataset/read_data.h"
#include "numerics/complex_optimiser.h"
#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "runtime/edit_format.h"
#include "runtime/text.h"
#include "toolkit/dialog_text.h"

namespace tess {
namespace {

// Views, not copies, set at start-up: the text behind them has to last as long as the program.
const std::string_view kEstimate = res::command_text(id::CMD_ESTIMATE);
const std::string_view kLimits = res::command_text(id::CMD_CONFLIM);
const std::string_view kSimulation = res::command_text(id::CMD_QASIM);

// Bounds must leave room for the margin the search keeps inside each.
constexpr double kNarrowestSpan = 2 * kBoundMargin;

std::string trimmed(std::string_view s) { return std::string(text::trim_whitespace(s)); }

// "1 point", "2 points".
std::string points(int n) { return std::to_string(n) + (n == 1 ? " point" : " points"); }

// Rows count from 1 and labels from 0, so row must be at least 1. A blank label in row 3 gives
// "Row 3".
std::string row_name(const GridModel& g, int row) {
  const std::string label = trimmed(g.row_labels[static_cast<std::size_t>(row - 1)]);
  return label.empty() ? "Row " + std::to_string(row) : label;
}

// The value of an input cell, or a problem named by row and column.
struct Input {
  // While this is false, value is only the default 0 and must not be compared with anything.
  bool ok = false;
  double value = 0;
  std::string text;  // as the cell shows it
};

// Appends exactly one problem when the cell is unusable and none otherwise, so callers need only
// skip an input that isn't ok.
Input read_input(const GridModel& g, int column, int row, std::vector<std::string>& problems) {
  const Cell& c = g.at(column, row);
  const std::string where = row_name(g, row) + ", " + g.heading(column) + ": ";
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
  // A cell can count as a number and still hold an infinity or NaN. Stopping it here lets the
  // comparisons in check_parameter_rows assume finite values.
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
    // Left as it is when the Guess column isn't asked for: ok stays false, and the range test
    // further down is skipped.
    Input guess;
    if (with_guess) guess = read_input(g, id::parms::GUESS, row, problems);
    const Input spread = read_input(g, id::parms::INITSPREAD, row, problems);
    const Input lo = read_input(g, id::parms::PARMMIN, row, problems);
    const Input hi = read_input(g, id::parms::PARMMAX, row, problems);
    // Turns false at the first thing wrong with the pair. The pair is then reported once, and the
    // Guess isn't measured against bounds that are themselves wrong.
    bool bounds = lo.ok && hi.ok;
    if (bounds && !(lo.value < hi.value)) {
      problems.push_back(name + ": " + g.heading(id::parms::PARMMIN) + " " + lo.text + " is not below " +
                         g.heading(id::parms::PARMMAX) + " " + hi.text);
      bounds = false;
    } else if (bounds && !std::isfinite(hi.value - lo.value)) {
      // Two finite bounds can still have a span that overflows: from -1e308 to 1e308 is 2e308,
      // beyond the largest double of about 1.8e308.
      problems.push_back(name + ": the span from " + g.heading(id::parms::PARMMIN) + " to " +
                         g.heading(id::parms::PARMMAX) + " is too large");
      bounds = false;
    } else if (bounds && !(hi.value - lo.value > kNarrowestSpan)) {
      // The search keeps 1e-6 inside each bound: closer bounds leave it no
      // room, and it would return a value outside them.
      problems.push_back(name + ": " + g.heading(id::parms::PARMMIN) + " " + lo.text + " and " +
                         g.heading(id::parms::PARMMAX) + " " + hi.text +
                         " are too close together for the search (they must be more than 2e-6 apart). "
                         "To hold " +
                         name + " at one value, set its " + g.heading(id::parms::GUESS) +
                         " to that value and its " + g.heading(id::parms::INITSPREAD) + " to 0.");
      bounds = false;
    }
    // The ends belong to the range, so a Guess equal to ParmMin or ParmMax is accepted.
    if (bounds && guess.ok && !(lo.value <= guess.value && guess.value <= hi.value))
      problems.push_back(name + ", " + g.heading(id::parms::GUESS) + ": " + guess.text + " lies outside " +
                         g.heading(id::parms::PARMMIN) + " to " + g.heading(id::parms::PARMMAX) + " (" +
                         lo.text + " to " + hi.text + ")");
    // A spread of 0 holds the parameter at its Guess.
    if (spread.ok && !(spread.value >= 0))
      problems.push_back(name + ", " + g.heading(id::parms::INITSPREAD) + ": " + spread.text +
                         " is below 0 (0 holds " + name + " at its " + g.heading(id::parms::GUESS) + ")");
  }
}

std::string form_name(const AnalysisState& s, const Dialog& dialog) {
  const ListModel& list = dialog.list(id::LIST_MODEL);
  // MODOPT counts from 1. Without the first test a value of 0 would pass the second and index the
  // list at -1.
  if (s.MODOPT >= 1 && static_cast<std::size_t>(s.MODOPT) <= list.items.size())
    return trimmed(list.items[static_cast<std::size_t>(s.MODOPT - 1)]);
  return "the model form";
}

void check_data_set(const AnalysisState& s, const Dialog& dialog, const DataSetScan& scan,
                    std::vector<std::string>& problems) {
  // One point more than the form has parameters: with NPARM = 4, five points are enough and four
  // are refused.
  const int needed = s.NPARM + 1;
  if (scan.points >= needed) return;
  std::string p = "Data Set: " + points(scan.points) + " with a number in both cells; " +
                  form_name(s, dialog) + " needs at least " + std::to_string(needed) + ".";
  if (!scan.left_out.empty()) {
    std::string rows = left_out_rows_text(scan);
    // refusal puts its own line break before each problem, so one left at the end here would show
    // as an empty line.
    if (!rows.empty() && rows.back() == '\n') rows.pop_back();
    p += "\n" + rows;
  }
  problems.push_back(p);
}

// The format is the column's, known at run time.
std::string shown(double v, std::string_view format) {
  // Values appear with the digits the grid shows. Two that differ only beyond those digits can
  // read alike in a message, although they were compared exactly.
  return trimmed(edit_line(EditFormat::at_run_time(format), {v}));
}

// "" when the Data Set grid, and the data set last read, hold the data the
// estimates were fitted to; else what differs and what to do, to follow
// "...the estimates of ModelB, ". The grid is compared as READDATA would read
// it, without reading it.
std::string data_change(const AnalysisState& s, const Dialog& dialog, const DataSetScan& scan) {
  const FitRecord& f = s.fitted;
  // The counts are compared first because the loop below indexes both the scan and the record up
  // to f.ndata.
  if (scan.points != f.ndata)
    return "but the Data Set now holds " + points(scan.points) + " and they were made on " + points(f.ndata) +
           ". Run Estimate Parameters again.";
  const GridModel& g = dialog.grid(id::GRID_DATA);
  const std::string_view format = g.column(id::dataset::LOGCA).format;
  for (int i = 1; i <= f.ndata; ++i) {
    // Exact equality, with no tolerance, and only the first difference is reported. The point's
    // number is not its grid row: if row 2 is left out, point 3 stands in row 4, which is why the
    // message asks scan.row.
    if (scan.x(i) == f.x(i) && scan.y(i) == f.y(i)) continue;
    return "but the Data Set has changed since they were made: row " + std::to_string(scan.row(i)) +
           " now holds " + g.heading(id::dataset::LOGCA) + " " + shown(scan.x(i), format) + ", " +
           g.heading(id::dataset::LOGTION) + " " + shown(scan.y(i), format) + " where the estimates used " +
           shown(f.x(i), format) + ", " + shown(f.y(i), format) + ". Run Estimate Parameters again.";
  }
  // Reached only when the grid agrees with the record. The points in the state can still be
  // others, and the likelihood is computed from those, not from the grid.
  if (!estimate_is_current(s))
    return "but the data set last read by Graph Data is not the one they were made on (the Data Set grid "
           "holds that one again). Choose Graph Data to read it, or run Estimate Parameters again.";
  return "";
}

// Estimates that lie outside the bounds the grid now gives, by cell.
void check_estimates_within_bounds(const AnalysisState& s, const Dialog& dialog,
                                   std::vector<std::string>& problems) {
  const GridModel& g = dialog.grid(id::GRID_PARMS);
  const std::string_view format = g.column(id::parms::PARMEST).format;
  for (int row = 1; row <= s.NPARM && row <= g.rows; ++row) {
    const double est = s.PEST(row);
    for (const int column : {id::parms::PARMMIN, id::parms::PARMMAX}) {
      const Cell& c = g.at(column, row);
      if (c.state != Cell::State::Number || !std::isfinite(c.value)) continue;  // named elsewhere
      // An estimate equal to a bound passes. A ParmMin of 1.5 with an estimate of 1.2 is reported
      // as above the estimate.
      const bool outside = column == id::parms::PARMMIN ? c.value > est : c.value < est;
      if (!outside) continue;
      problems.push_back(row_name(g, row) + ", " + g.heading(column) + ": " + trimmed(c.text) + " is " +
                         (column == id::parms::PARMMIN ? "above" : "below") + " the estimate " +
                         shown(est, format) + " (" + g.heading(id::parms::PARMEST) +
                         "): limits around it would contradict the bounds. Set the bounds to include "
                         "the estimate, or run Estimate Parameters again.");
    }
  }
}

// An estimation of the current form, with a finite likelihood, on the data
// the grid shows.
void check_estimate(const AnalysisState& s, const Dialog& dialog, const DataSetScan& scan,
                    std::string_view command, std::vector<std::string>& problems) {
  const std::string lead = std::string(command) + " works around the estimates of " + form_name(s, dialog);
  const FitRecord& f = s.fitted;
  // Form 0 means no estimation has been made, and estimates of another form count as none. Each
  // return here matters, as the tests after it read values that mean something only once this one
  // has passed.
  if (f.form == 0 || f.form != s.MODOPT) {
    problems.push_back(lead + ", and there are none yet. Run Estimate Parameters first.");
    return;
  }
  // The limit search adds a fixed amount to FBEST to get its target. With an infinite FBEST no
  // likelihood could exceed that target, and no limit would be found.
  if (!std::isfinite(s.FBEST)) {
    problems.push_back(lead +
                       ", but the last estimation found no finite likelihood: its estimates are not "
                       "a fit. Check the Data Set and the bounds, then run Estimate Parameters again.");
    return;
  }
  if (const std::string changed = data_change(s, dialog, scan); !changed.empty())
    problems.push_back(lead + ", " + changed);
}

// The heading ends in a line break and each problem begins with one, which leaves a blank line
// between the heading and the first problem.
std::string refusal(std::string_view command, const std::vector<std::string>& problems) {
  if (problems.empty()) return "";
  std::string text = std::string(command) + " was not run. Please correct:\n";
  for (const std::string& p : problems) text += "\n" + p;
  return text;
}

}  // namespace

// Compares the record with the state, not with the grid; data_change does the latter. Matching the
// counts first keeps the loop within the points the record holds.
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
  check_data_set(s, dialog, scan_data_set(dialog), problems);
  return refusal(kEstimate, problems);
}

// Guess is not checked, because the search steps outward from the estimates and never reads that
// column. The number of points needs no test either, since check_estimate requires the very data
// the estimates were made on.
std::string limits_refusal(const AnalysisState& s, const Dialog& dialog) {
  std::vector<std::string> problems;
  check_estimate(s, dialog, scan_data_set(dialog), kLimits, problems);
  check_parameter_rows(s, dialog, false, problems);
  // Bounds that are themselves wrong are named above, not compared.
  if (problems.empty()) check_estimates_within_bounds(s, dialog, problems);
  return refusal(kLimits, problems);
}

std::string simulation_refusal(const AnalysisState& s, const Dialog& dialog) {
  std::vector<std::string> problems;
  // Scanned once, so that both checks below judge the same points.
  const DataSetScan scan = scan_data_set(dialog);
  check_estimate(s, dialog, scan, kSimulation, problems);
  check_parameter_rows(s, dialog, true, problems);
  check_data_set(s, dialog, scan, problems);
  if (problems.empty()) check_estimates_within_bounds(s, dialog, problems);
  return refusal(kSimulation, problems);
}

}  // namespace tess
