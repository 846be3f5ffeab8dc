// Commands that cannot use their inputs say so in a warning that names the
// cells at fault, and change nothing: not the state, the grids, the fields,
// the graph or the console.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "resources/ids.h"
#include "runtime/edit_format.h"
#include "shell/main_program.h"
#include "shell/shell_fixture.h"
#include "support/environment.h"
#include "support/scripted_window.h"
#include "support/state_equality.h"

namespace tess {
namespace {

using test::cells;
using test::field_text;

// What a refused command must leave alone, taken just before it runs. The state is a copy held on
// the heap, while the console and the screen are compared by their counts.
struct Snapshot {
  std::unique_ptr<AnalysisState> state;
  std::vector<std::vector<std::string>> grids;
  std::vector<std::string> fields;
  std::size_t console_lines = 0, screen_primitives = 0;
};

constexpr int kGrids[] = {id::GRID_DATA, id::GRID_PARMS, id::GRID_PREDLINE, id::GRID_HISTORY};
constexpr int kFields[] = {id::FIELD_AIC, id::FIELD_AICNULL, id::FIELD_FBEST, id::FIELD_CONVERGE};

// Runs the whole program on scripted messages with ModelB's sample data and inputs already in the
// grids. A test edits cells, directly or between two commands, and hands the command to refused(),
// which checks the single warning and that nothing else moved.
class CommandRefusal : public ::testing::Test {
 protected:
  CommandRefusal() {
    env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data('B'));
    env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('B'));
  }

  // Columns 1 to 4 are Guess, InitSpread, ParmMin and ParmMax; rows 1 to 4 are logLCMax, logSlope,
  // logCaBrk and StdDev. An empty text clears the cell instead of typing into it.
  void set(int column, int row, const char* text) {
    if (*text)
      ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_PARMS, column, row, text));
    else
      env.dialog.user_clear_cells(id::GRID_PARMS, column, row, column, row);
  }

  Snapshot snapshot() {
    Snapshot s;
    s.state = std::make_unique<AnalysisState>(env.state);
    for (int g : kGrids) s.grids.push_back(cells(env.dialog, g));
    for (int f : kFields) s.fields.push_back(field_text(env.dialog, f));
    s.console_lines = env.console.lines.size();
    s.screen_primitives = env.screen.primitives.size();
    // Emptied so that the graphics calls found later are the command's own.
    env.calls.clear();
    return s;
  }

  void expect_unchanged(const Snapshot& s) {
    EXPECT_TRUE(test::same_state(*s.state, env.state));
    for (std::size_t i = 0; i < std::size(kGrids); ++i)
      EXPECT_EQ(cells(env.dialog, kGrids[i]), s.grids[i]) << "grid " << kGrids[i];
    for (std::size_t i = 0; i < std::size(kFields); ++i)
      EXPECT_EQ(field_text(env.dialog, kFields[i]), s.fields[i]) << "field " << kFields[i];
    EXPECT_EQ(env.console.lines.size(), s.console_lines);
    EXPECT_EQ(env.screen.primitives.size(), s.screen_primitives);
    EXPECT_TRUE(env.calls.empty());
  }

  // Runs the program through `before`, then `command`; the command must be
  // refused with one warning and leave everything as it found it. Returns
  // the warning's text.
  std::string refused(int command, const std::vector<int>& before = {}) {
    for (int c : before) window.then(msg::MENU, c);
    Snapshot s;
    std::size_t boxes_before = 0;
    // An action runs when the loop asks for its message, before the message is handled. The
    // snapshot is therefore taken after the earlier messages and just before the command.
    window.then(msg::MENU, command, [&] {
      s = snapshot();
      boxes_before = window.boxes.size();
    });
    // The resize does nothing in the program; its action is the first point after the command has
    // finished.
    window.then(msg::RESIZE, 0, [&] { expect_unchanged(s); });
    EXPECT_EQ(MAIN(env.state, env.ctx, window), 0);
    // The refusal, then the quit question of the closing script.
    EXPECT_EQ(window.boxes.size(), boxes_before + 2);
    // EXPECT lets the test go on, so this return keeps the index below within the vector.
    if (window.boxes.size() < boxes_before + 2) return "";
    const test::ScriptedWindow::Box& b = window.boxes[boxes_before];
    EXPECT_EQ(b.buttons, box::OK);
    EXPECT_EQ(b.icon, box::WARNING_ICON);
    return b.title + "|" + b.text;
  }

  // env is bound to *owner, so owner has to stay declared first: members are initialised in the
  // order of their declaration.
  std::unique_ptr<test::Environment> owner = std::make_unique<test::Environment>();
  test::Environment& env = *owner;
  test::ScriptedWindow window;
};

// A cell of the parameter grid and the text typed into it.
struct CellEdit {
  int column = 0, row = 0;
  const char* text = nullptr;  // no edit
};

// What one parameter-grid edit makes of Estimate Parameters: the lines the
// warning must hold (and one it must not). A case may need a second cell
// typed to set the first one's fault up.
struct InputCase {
  // Also the name of the generated test, so it has to be unique and alphanumeric.
  const char* name;
  int column, row;
  const char* text;
  std::vector<std::string> lines;
  CellEdit also = {};
};

// The edits start from the sample's valid inputs, so a row makes one fault. InvertedBounds leaves
// the Guess below its new ParmMin too, yet the bounds alone are reported. InfiniteSpan needs both
// bounds moved: -1.7e308 and 1.7e308 fit a cell each, but they lie 3.4e308 apart, beyond the
// largest double. BoundsTooClose leaves 1.9e-6 between the bounds, under the 2e-6 asked for.
const InputCase kInputCases[] = {
    {"EmptyGuess", 1, 1, "", {"logLCMax, Guess: empty"}},
    {"TextInInitSpread", 2, 2, "abc", {"logSlope, InitSpread: \"abc\" is not a number"}},
    {"DecimalComma",
     3,
     3,
     "-2,0",
     {"logCaBrk, ParmMin: \"-2,0\" is not a number (a decimal comma; type -2.0)"}},
    {"NotANumberTyped", 4, 4, "NaN", {"StdDev, ParmMax: \"NaN\" is not a number"}},
    {"InfinityTyped", 4, 1, "Inf", {"logLCMax, ParmMax: \"Inf\" is not a number"}},
    {"TooLarge",
     1,
     2,
     "1e400",
     {"logSlope, Guess: \"1e400\" is too large for the cell (it holds numbers up to about 1.8e308 in size)"}},
    {"TooSmallForTheCell",
     2,
     3,
     "1e-320",
     {"logCaBrk, InitSpread: \"1e-320\" is too small for the cell: it would be read as 0 (it holds numbers "
      "down to about 2.2e-308 in size; type 0 for zero)"}},
    {"InvertedBounds", 3, 4, "0.6", {"StdDev: ParmMin 0.6 is not below ParmMax 0.5"}},
    {"EqualBounds", 4, 2, "0.1", {"logSlope: ParmMin 0.1 is not below ParmMax 0.1"}},
    {"InfiniteSpan",
     3,
     1,
     "-1.7e308",
     {"logLCMax: the span from ParmMin to ParmMax is too large"},
     {4, 1, "1.7e308"}},
    {"GuessBelowItsBound", 1, 3, "-2.5", {"logCaBrk, Guess: -2.5 lies outside ParmMin to ParmMax (-2 to 1)"}},
    {"GuessAboveItsBound", 1, 4, "0.6", {"StdDev, Guess: 0.6 lies outside ParmMin to ParmMax (0.01 to 0.5)"}},
    {"BoundsTooClose",
     4,
     2,
     "0.1000019",
     {"logSlope: ParmMin 0.1 and ParmMax 0.1000019 are too close together for the search (they must be more "
      "than 2e-6 apart). To hold logSlope at one value, set its Guess to that value and its InitSpread to "
      "0."}},
    {"NegativeSpread", 2, 4, "-0.2", {"StdDev, InitSpread: -0.2 is below 0 (0 holds StdDev at its Guess)"}},
};

class EstimateInputs : public CommandRefusal, public ::testing::WithParamInterface<InputCase> {};

// The box reads heading, blank line, one fault, which makes two line breaks; a third would mean
// that a second cell was named.
TEST_P(EstimateInputs, AreRefusedByName) {
  const InputCase& c = GetParam();
  set(c.column, c.row, c.text);
  if (c.also.text) set(c.also.column, c.also.row, c.also.text);
  const std::string box = refused(id::CMD_ESTIMATE);
  // The first line holds the title and the heading; the faults follow after a blank line.
  EXPECT_EQ(box.substr(0, box.find('\n')),
            "Estimate Parameters|Estimate Parameters was not run. Please correct:");
  // The leading line break ties the text to the start of a line in the box.
  for (const std::string& l : c.lines) EXPECT_NE(box.find("\n" + l), std::string::npos) << box;
  // Only the offending cell is named.
  EXPECT_EQ(std::count(box.begin(), box.end(), '\n'), 2) << box;
}

INSTANTIATE_TEST_SUITE_P(Cases, EstimateInputs, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandRefusal, EveryEmptyInputIsNamed) {
  // Clears the 4 by 4 block of inputs, so the box has to hold 16 lines, one for each cell.
  env.dialog.user_clear_cells(id::GRID_PARMS, 1, 1, 4, 4);
  const std::string box = refused(id::CMD_ESTIMATE);
  for (const char* row : {"logLCMax", "logSlope", "logCaBrk", "StdDev"})
    for (const char* column : {"Guess", "InitSpread", "ParmMin", "ParmMax"})
      EXPECT_NE(box.find(std::string("\n") + row + ", " + column + ": empty"), std::string::npos)
          << row << column;
}

TEST_F(CommandRefusal, AnEmptyDataSetIsRefused) {
  // Both data columns are cleared over 200 rows, well past the 36 points of the sample.
  env.dialog.user_clear_cells(id::GRID_DATA, 1, 1, 2, 200);
  const std::string box = refused(id::CMD_ESTIMATE);
  EXPECT_NE(box.find("\nData Set: 0 points with a number in both cells; ModelB needs at least 5."),
            std::string::npos)
      << box;
}

TEST_F(CommandRefusal, TooFewPointsAreRefusedWithTheRowsLeftOut) {
  env.dialog.user_clear_cells(id::GRID_DATA, 1, 1, 2, 200);
  // Five rows go in, but row 3 has a decimal comma and does not count, which leaves 4 points, one
  // under the 5 that ModelB needs.
  env.dialog.user_paste(id::GRID_DATA, 1, 1, "-1.5\t0.5\n-1\t0.75\n-0,5\t1\n0\t1.5\n0.5\t2\n");
  const std::string box = refused(id::CMD_ESTIMATE);
  EXPECT_NE(
      box.find("\nData Set: 4 points with a number in both cells; ModelB needs at least 5.\nRow 3: logCa "
               "\"-0,5\" is not a number (a decimal comma; type -0.5)"),
      std::string::npos)
      << box;
}

// No estimate was run, so this is refused on the valid sample inputs. The whole box is compared,
// which shows that no other fault is listed with it.
TEST_F(CommandRefusal, LimitsNeedAnEstimateOfThisFormOnThisData) {
  const std::string box = refused(id::CMD_CONFLIM);
  EXPECT_EQ(
      box,
      "Confidence Limits|Confidence Limits was not run. Please correct:\n\nConfidence Limits works around "
      "the estimates of ModelB, and there are none yet. Run Estimate Parameters first.");
}

TEST_F(CommandRefusal, LimitsAfterTheDataSetWasReadAgainAreRefused) {
  window.then(msg::MENU, id::CMD_ESTIMATE, [&] {});
  // The edit comes before Graph Data is handled, so the program reads the new value: grid and
  // state agree with each other, but not with the data kept from the estimation.
  window.then(msg::MENU, id::CMD_GRAPH,
              [&] { ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_DATA, 2, 1, "1.1")); });
  const std::string box = refused(id::CMD_CONFLIM);
  EXPECT_NE(box.find("\nConfidence Limits works around the estimates of ModelB, but the Data Set has changed "
                     "since they were made: row 1 now holds logCa -1.788158, logTIon 1.100000 where the "
                     "estimates used -1.788158, 1.037319. Run Estimate Parameters again."),
            std::string::npos)
      << box;
}

TEST_F(CommandRefusal, LimitsAfterAModelChangeAreRefused) {
  window.then(msg::MENU, id::CMD_ESTIMATE);
  // Going to form 3 and back to form 2 drops the estimates, although the form is again the one
  // they were made for.
  window.then(msg::FIELD_CHANGED, id::LIST_MODEL, [&] { env.dialog.user_select_item(id::LIST_MODEL, 3); });
  window.then(msg::FIELD_CHANGED, id::LIST_MODEL, [&] { env.dialog.user_select_item(id::LIST_MODEL, 2); });
  // A model change empties the parameter grid; without the inputs pasted back, the refusal could
  // be about empty cells instead.
  window.then(msg::RESIZE, 0,
              [&] { env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('B')); });
  const std::string box = refused(id::CMD_CONFLIM);
  EXPECT_NE(box.find("estimates of ModelB, and there are none yet."), std::string::npos) << box;
}

TEST_F(CommandRefusal, LimitsCheckTheColumnsTheyRead) {
  // The Guess column plays no part in the limits.
  window.then(msg::MENU, id::CMD_ESTIMATE, [&] {});
  // Three faults are typed and two are reported: the Guess of logLCMax is passed over, the cleared
  // InitSpread of logSlope is named, and ParmMax -3 falls below logCaBrk's ParmMin of -2.
  window.then(msg::RESIZE, 0, [&] {
    set(1, 1, "abc");
    set(2, 2, "");
    set(4, 3, "-3");
  });
  const std::string box = refused(id::CMD_CONFLIM);
  EXPECT_EQ(
      box,
      "Confidence Limits|Confidence Limits was not run. Please correct:\n\nlogSlope, InitSpread: empty\n"
      "logCaBrk: ParmMin -2 is not below ParmMax -3");
}

TEST_F(CommandRefusal, SimulationNeedsAnEstimate) {
  const std::string box = refused(id::CMD_QASIM);
  EXPECT_NE(
      box.find("QASimulation|QASimulation was not run. Please correct:\n\nQASimulation works around the "
               "estimates of ModelB, and there are none yet."),
      std::string::npos)
      << box;
}

// A spread of 0 holds a parameter at its Guess: every command runs with it.
TEST_F(CommandRefusal, ASpreadOfZeroIsNotRefused) {
  set(2, 1, "0");
  window.then(msg::MENU, id::CMD_ESTIMATE);
  window.then(msg::MENU, id::CMD_CONFLIM);
  EXPECT_EQ(MAIN(env.state, env.ctx, window), 0);
  ASSERT_EQ(window.boxes.size(), 1u);  // the quit question
  // Set once Confidence Limits has run, so both commands got through.
  EXPECT_TRUE(env.state.GRAPHSHOWN);
  // 1.8 is the sample's Guess for logLCMax; with no spread the search may not move it.
  EXPECT_NEAR(env.state.PEST(1), 1.8, 1e-14);
}

// A data cell edited after the estimate, without Graph Data: the limits
// would work on the data last read while the grid shows other data.
TEST_F(CommandRefusal, LimitsOnDataTheGridNoLongerShowsAreRefused) {
  window.then(msg::MENU, id::CMD_ESTIMATE, [&] {});
  // Column 1 is logCa. The state still holds the old value, so comparing it with the estimation's
  // data would find no difference; the refusal comes from looking at the grid.
  window.then(msg::RESIZE, 0, [&] { ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_DATA, 1, 2, "-1.7")); });
  const std::string box = refused(id::CMD_CONFLIM);
  EXPECT_NE(box.find("but the Data Set has changed since they were made: row 2 now holds logCa -1.700000, "
                     "logTIon 0.967862 where the estimates used -1.765899, 0.967862."),
            std::string::npos)
      << box;
}

TEST_F(CommandRefusal, LimitsAfterARowWasAddedAreRefused) {
  window.then(msg::MENU, id::CMD_ESTIMATE, [&] {});
  // Row 60 lies past the sample's 36 rows. The gap is no obstacle: the new point makes 37.
  window.then(msg::RESIZE, 0, [&] { env.dialog.user_paste(id::GRID_DATA, 1, 60, "0.1\t2\n"); });
  const std::string box = refused(id::CMD_QASIM);
  EXPECT_NE(box.find("\nQASimulation works around the estimates of ModelB, but the Data Set now holds 37 "
                     "points and they were made on 36 points. Run Estimate Parameters again."),
            std::string::npos)
      << box;
}

// Graph Data read changed data, then the grid was put back: the grid holds
// the estimates' data, the state does not.
TEST_F(CommandRefusal, LimitsWhileTheDataLastReadDifferAreRefused) {
  window.then(msg::MENU, id::CMD_ESTIMATE, [&] {});
  window.then(msg::MENU, id::CMD_GRAPH,
              [&] { ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_DATA, 2, 1, "1.1")); });
  // Typing the first value back makes the grid match the estimation again, while the state keeps
  // the 1.1 read by Graph Data.
  window.then(msg::RESIZE, 0,
              [&] { ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_DATA, 2, 1, "1.037319")); });
  const std::string box = refused(id::CMD_CONFLIM);
  EXPECT_NE(
      box.find("but the data set last read by Graph Data is not the one they were made on (the Data Set "
               "grid holds that one again). Choose Graph Data to read it, or run Estimate Parameters "
               "again."),
      std::string::npos)
      << box;
}

// Bounds edited after the estimate so that they exclude it: limits around
// an estimate outside its own bounds are refused, by cell.
class EstimateOutsideTheBounds : public CommandRefusal, public ::testing::WithParamInterface<int> {};

TEST_P(EstimateOutsideTheBounds, IsRefusedByCell) {
  // Filled in during the run and used after it, since the bounds depend on an estimate that exists
  // once the estimation is done.
  std::string lcmax_max, slope_min;
  window.then(msg::MENU, id::CMD_ESTIMATE, [&] {});
  window.then(msg::RESIZE, 0, [&] {
    // Just below logLCMax's estimate and just above logSlope's (and its Guess
    // with it, which the simulation also checks).
    lcmax_max = edit_line("(F8.6)", {env.state.PEST(1) - 0.01});
    // The Guess goes 0.02 above the estimate and ParmMin 0.01 above it, so the Guess stays inside
    // its bounds and adds no line of its own.
    slope_min = edit_line("(F8.6)", {env.state.PEST(2) + 0.01});
    set(4, 1, lcmax_max.c_str());
    set(3, 2, slope_min.c_str());
    set(1, 2, edit_line("(F8.6)", {env.state.PEST(2) + 0.02}).c_str());
  });
  const std::string box = refused(GetParam());
  // The warning prints values with six decimals and no leading blanks: 1.8 is edited to "
  // 1.800000" and cut to "1.800000".
  const auto shown = [](double v) {
    const std::string t = edit_line("(F12.6)", {v});
    return t.substr(t.find_first_not_of(' '));
  };
  EXPECT_NE(
      box.find("\nlogLCMax, ParmMax: " + lcmax_max + " is below the estimate " + shown(env.state.PEST(1)) +
               " (ParmEst): limits around it would contradict the bounds. Set the bounds to include the "
               "estimate, or run Estimate Parameters again."),
      std::string::npos)
      << box;
  EXPECT_NE(box.find("\nlogSlope, ParmMin: " + slope_min + " is above the estimate " +
                     shown(env.state.PEST(2)) + " (ParmEst)"),
            std::string::npos)
      << box;
  // Two breaks before the first fault and one between the two.
  EXPECT_EQ(std::count(box.begin(), box.end(), '\n'), 3) << box;
}

INSTANTIATE_TEST_SUITE_P(Commands, EstimateOutsideTheBounds,
                         ::testing::Values(id::CMD_CONFLIM, id::CMD_QASIM), [](const auto& info) {
                           return info.param == id::CMD_CONFLIM ? "Limits" : "Simulation";
                         });

// A search that never found a finite likelihood says so when it ends, and
// its numbers are not worked around.
TEST_F(CommandRefusal, AnEstimateWithNoFiniteLikelihoodIsWarnedOfAndNotWorkedAround) {
  // 1e38 is a valid cell, so the inputs pass the checks and the trouble shows up in the search
  // itself.
  ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_DATA, 2, 3, "1e38"));
  window.then(msg::MENU, id::CMD_ESTIMATE, [&] {});
  std::size_t after_estimate = 0;
  window.then(msg::RESIZE, 0, [&] {
    // The warning of the estimation is the one box up to here, so refused() finds its own box at
    // index 1.
    after_estimate = window.boxes.size();
    EXPECT_FALSE(std::isfinite(env.state.FBEST));
  });
  const std::string box = refused(id::CMD_CONFLIM);
  ASSERT_EQ(after_estimate, 1u);
  EXPECT_EQ(window.boxes[0].title, "Estimate Parameters");
  EXPECT_EQ(window.boxes[0].icon, box::WARNING_ICON);
  EXPECT_NE(window.boxes[0].text.find("The search found no finite likelihood"), std::string::npos);
  EXPECT_NE(window.boxes[0].text.find("not estimates"), std::string::npos);
  EXPECT_NE(
      box.find("\nConfidence Limits works around the estimates of ModelB, but the last estimation found "
               "no finite likelihood: its estimates are not a fit."),
      std::string::npos)
      << box;
}

// Valid inputs run as they always have: no box, and the estimate is what
// the limits then work from.
TEST_F(CommandRefusal, UsableInputsRunWithoutAWord) {
  window.then(msg::MENU, id::CMD_ESTIMATE);
  window.then(msg::MENU, id::CMD_CONFLIM);
  EXPECT_EQ(MAIN(env.state, env.ctx, window), 0);
  ASSERT_EQ(window.boxes.size(), 1u);  // the quit question
  EXPECT_EQ(window.boxes[0].title, "Exit Program");
  EXPECT_TRUE(env.state.GRAPHSHOWN);
  // Form 2 is ModelB: the estimation records the form it fitted.
  EXPECT_EQ(env.state.fitted.form, 2);
}

}  // namespace
}  // namespace tess
